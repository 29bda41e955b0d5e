// The body of a solid, found from the feature the solid stands for.

#include "Kivaform/QORMfShape/QORMfSolidBodyAccessImpl.h"

#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/GeometricalElements/QORIMfHiddenGeomElt.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Runtime/QORTrace.h"

QOR_REGISTER(QORMfSolidBodyAccessImpl)
    .Kind(4)
    .Base("QORIMfSolidBodyAccess")
    .Component("Kivaform")
    .Extends("Solid")
    .Answers<QORIMfSolidBodyAccess>();

namespace {
QORTrace MfShapeTrace("ShpeToolAccess", "QORMfShape trace", 0, "STDERR", 1024);

/// The feature a hidden element stands for.
QORISpecObject_var HiddenFeature(const QORIMfHiddenGeomElt_var& hidden) { return hidden->GetFinalMasterFeature(); }

/// The feature whose body holds the solid: what hidden geometry stands for, the master of slave geometry,
/// or the solid itself; none for slave geometry without a master.
QORISpecObject_var AssociatedFeature(QORBaseUnknown* solid) {
  if (const auto hidden = As<QORIMfHiddenGeomElt>(solid)) return HiddenFeature(hidden);
  if (const auto slave = As<QORISlaveGeometry>(solid)) {
    const QORISpecObject_var master = slave->IsSlaveTo();
    if (!master) return {};
    if (const auto hiddenMaster = As<QORIMfHiddenGeomElt>(master)) return HiddenFeature(hiddenMaster);
    return master;
  }
  return As<QORISpecObject>(solid);
}

/// The feature's father when it is a body, else its grandfather when that is one.
QORISpecObject_var BodyAbove(const QORISpecObject_var& feature) {
  const QORISpecObject_var father = feature->GetFather();
  if (!father) return {};
  if (As<QORIMechanicalTool>(father)) return father;
  const QORISpecObject_var grandfather = father->GetFather();
  return As<QORIMechanicalTool>(grandfather) ? grandfather : QORISpecObject_var();
}
}  // namespace

HRESULT QORMfSolidBodyAccessImpl::GetSolidBody(QORISpecObject_var& body) {
  const QORISpecObject_var feature = AssociatedFeature(Identity());
  if (!feature) return E_FAIL;
  const QORISpecObject_var found = BodyAbove(feature);
  if (!found) return E_FAIL;
  body = found;
  return S_OK;
}
