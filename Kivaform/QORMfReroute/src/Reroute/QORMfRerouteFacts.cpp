// Facts about features that several steps of the reroute ask: synchronise clones, classic B-rep features, what
// a support stands on, and which roles reroute a label.

#include "Kivaform/QORMfReroute/src/QORMfRerouteFacts.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

QORISpecObject_var QORMfRerouteSyncSourceOf(const QORISpecObject_var& feature) {
  const auto access = feature ? As<QORISpecAttrAccess>(feature) : QORISpecAttrAccess_var();
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kRerouteSyncSpecAttribute);
  return key ? access->GetSpecObject(key) : QORISpecObject_var();
}

bool QORMfRerouteIsClassicBRep(const QORBaseUnknown_var& object) {
  return static_cast<bool>(QORQueryAnswerer(object.Get(), "QORIZvrBrepFtrClassicPrivate"));
}

QORBaseUnknown_var QORMfRerouteSupportGeometry(const QORBaseUnknown_var& object) {
  const auto feature = As<QORISpecObject>(object);
  if (!feature || !feature->IsSubTypeOf("MechanicalShapeFeature")) return object;
  const QORISpecObject_var result = QORMfProceduralServices::GetFeatResultOut(feature, 0);
  return result ? result : object;
}

bool QORMfRerouteIsLabelRole(const QORUnicodeString& role) {
  for (const char* name : {"label", "labelNsupport", "labelNbridge", "labelNsupportNbridge"})
    if (role == QORUnicodeString(name)) return true;
  return false;
}
