#pragma once
// Utilities of the reroute: the process-wide request, raised by a reroute, that the feature being updated
// be updated once more, and the B-rep features that a feature impacts.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/QORIMfBRep.h"
#include "Host/Runtime/QORList.h"

class QORMfRerouteUtils {
 public:
  /// Moves the "Support" of the B-rep feature from what the old element stands on to what the new one does:
  /// 1 when done.
  static int RerouteSupport(QORIMfBRep_var& brep, const QORBaseUnknown_var& oldElement,
                            const QORBaseUnknown_var& newElement);
  /// The same, giving the support the B-rep feature had and the one it has now when it changed.
  static int InternalRerouteSupport(QORIMfBRep_var& brep, const QORBaseUnknown_var& oldElement,
                                    const QORBaseUnknown_var& newElement, QORISpecObject_var& oldSupport,
                                    QORISpecObject_var& newSupport);
  static unsigned char GetUpdateRequest();
  static void SetUpdateRequest(unsigned char request);
  /// The features, B-rep features and B-rep accesses that the feature impacts, in the mode.
  static HRESULT GetAllFeatureBrepImpacted(int mode, const QORISpecObject_var& feature,
                                           QORListValQORBaseUnknown_var& features, QORListValQORBaseUnknown_var& breps,
                                           QORListValQORBaseUnknown_var& accesses);
  /// Sets `equivalent` when two selections designate the same element.
  static HRESULT IsEquivalentSelectionForFindValidSelection(const QORBaseUnknown_var& first,
                                                            const QORBaseUnknown_var& second,
                                                            unsigned char& equivalent);
};
