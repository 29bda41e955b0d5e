#pragma once
// The implementation checks: for each interface of a fixed list, whether the objects that should answer it
// do (adhesion) and whether what they answer holds (results).

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Kivaform/QORZvrChecks/QORZvrCheckInvalidity.h"

class QORZvrImplementationCheck {
 public:
  QORZvrImplementationCheck() = delete;

  /// The names of the checked interfaces and their identifiers, in the same order.
  static HRESULT GetListOfInterfaces(QORList<QORString>& names, QORList<QORIID>& interfaces);
  /// 0 when nothing was found, 1 when findings were appended, a negative code on failure.
  static HRESULT CheckAdhesion(const QORIID& interface, const QORListValQORBaseUnknown_var& objects,
                               QORListValQORZvrCheckInvalidity& findings);
  static HRESULT CheckResults(const QORIID& interface, const QORListValQORBaseUnknown_var& objects,
                              QORListValQORZvrCheckInvalidity& findings);
  /// Releases what the checks cached between two runs.
  static void CleanData();
};
