#pragma once
// The check of replace packets before a B-rep feature takes them, and the comparison of two selections
// that it rests on.

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORMfRerouteServices {
 public:
  QORMfRerouteServices() = delete;

  /// Cleans a packet of (role, old, new) triples: triples that change nothing go, features used as
  /// selections become accesses, an element is not rerouted twice. 1 the cleaned packet is ready, 2 every
  /// old element is the new one, 0 failure (the outputs emptied).
  static int CheckAndModifyPackets(const QORListValQORBaseUnknown_var& olds, const QORListValQORBaseUnknown_var& news,
                                   const QORListValQORUnicodeString& roles, QORListValQORBaseUnknown_var& cleanOlds,
                                   QORListValQORBaseUnknown_var& cleanNews, QORListValQORUnicodeString& cleanRoles,
                                   const QORIMfBRep_var& brep);
  /// 1 when both elements (accesses or B-rep features) designate one element in the mode, 0 when not, -1
  /// when it cannot be told.
  static int CompareSelections(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second, int mode);
  /// True when both accesses give a selector and the first's matches the second's.
  static bool HaveSameSelectors(const QORIBRepAccess_var& first, const QORIBRepAccess_var& second);
  /// 0 when a later old access has the selector of an earlier new one but is rerouted to another element
  /// than itself; 1 otherwise.
  static int CheckPacketConsistency(const QORListValQORBaseUnknown_var& olds, const QORListValQORBaseUnknown_var& news);
};
