// The mark that makes a feature's copy the stand-in of the feature while a synchronisation reroutes what
// leaned on it, and whether a reroute is needed before a synchronisation.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfBRepReroute.h"
#include "Kivaform/QORMfReroute/src/QORMfRerouteFacts.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

void QORMfBRepReroute::InitializeSynchronizeReroute(const QORISpecObject_var& feature,
                                                    const QORISpecObject_var& clone) {
  if (!clone) return;
  clone->AddAttribute(kRerouteSyncSpecAttribute, QORAttr::Specobject, QORAttr::Neutral);
  if (const auto attributes = As<QORISpecAttrAccess>(clone))
    attributes->SetSpecObject(attributes->GetAttrKey(kRerouteSyncSpecAttribute), feature.Get());
}

HRESULT QORMfBRepReroute::IsRerouteNecessaryBeforeSynchronization(QORISpecObject_var feature, QORISpecObject_var other,
                                                                  unsigned char& necessary) {
  constexpr QORTrail trail{"Erreur QORMfBRepReroute::IsRerouteNecessaryBeforeSynchronization;"};
  // Whether the synchronisation keeps the elements that lean on the feature cannot be told beforehand: the
  // reroute is always taken as necessary.
  necessary = 1;
  if (!feature || !other) return trail.Fail(9401);
  try {
    if (!QORMfGNServices::GetBridge(feature)) return trail.Fail(9302);
    if (!QORMfGNServices::GetScope(other, nullptr, 0)) return trail.Fail(9303);
    return trail.Fail(9304);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return trail.Fail(9399);
  }
}
