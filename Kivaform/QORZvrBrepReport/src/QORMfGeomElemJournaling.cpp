// The journaling name of a geometrical element: its own name joined to those of the feature that owns it,
// under its master or final master.

#include "Kivaform/QORZvrBrepReport/QORMfGeomElemJournaling.h"

#include "Host/Frame/QORUILevelManager.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/GeometricalElements/QORIMfHiddenGeomElt.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

// Builds the name in two stages inside `GetJournalingName`. `BaseNameAndReference` first picks a
// base name and the reference feature, which is the element itself, its father or its master. One
// of two functions then looks for a higher master of that reference, not of the element, and puts
// its name in front. An interface level setting chooses between the two, and a raise in either
// stage becomes E_FAIL.
QOR_REGISTER(QORMfGeomElemJournaling).Kind(2).Extends("GeometricalElement").Answers<QORIJournalingSpec>();

namespace {

constexpr const char* kSource = "Kivaform/QORZvrBrepReport/src/QORMfGeomElemJournaling";

QORUnicodeString Joined(const QORUnicodeString& first, const QORUnicodeString& second) {
  QORUnicodeString name(first);
  name += QORUnicodeString(L"_");
  name += second;
  return name;
}

}  // namespace

QORISpecObject_var QORMfGeomElemJournaling::Feature() {
  return As<QORISpecObject>(static_cast<QORIJournalingSpec*>(this));
}

// An element that answers `QORISlaveGeometry` but is no slave, or has no master, keeps its own
// name, and the father lookup is not tried for it. With a master "A" and a slave "B" the base is
// "A_B", or "A_ResultOUT" when B is the very feature that `GetFeatResultOut` gives for A.
void QORMfGeomElemJournaling::BaseNameAndReference(const QORISpecObject_var& feature, QORUnicodeString& base,
                                                   QORISpecObject_var& reference) {
  base = feature->GetName();
  reference = feature;
  const auto slave = As<QORISlaveGeometry>(feature);
  if (!slave) {
    const auto brep = As<QORIMfBRep>(feature);
    if (!brep) return;
    const QORISpecObject_var father = QORMfBRepUtils::GetFatherGeomElemWithSameScope(brep);
    if (!father) return;
    base = Joined(father->GetName(), feature->GetName());
    reference = father;
    return;
  }
  if (slave->IsSlave() == 0) return;
  const QORISpecObject_var master = slave->IsSlaveTo();
  if (!master) return;
  reference = master;
  const QORISpecObject_var resultOut = QORMfProceduralServices::GetFeatResultOut(master, 0);
  if (resultOut && resultOut.Get() == feature.Get()) {
    base = master->GetName();
    base += QORUnicodeString(L"_ResultOUT");
  } else {
    base = Joined(master->GetName(), feature->GetName());
  }
}

// A reference that is its own master adds no prefix, which would otherwise double its name. With
// base "A_B" and a master "M" of A, the result is "M_A_B".
QORUnicodeString QORMfGeomElemJournaling::NameUnderMaster(const QORISpecObject_var& reference,
                                                          const QORUnicodeString& base) {
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(reference, 1);
  if (!master || master.Get() == reference.Get()) return base;
  return Joined(master->GetName(), base);
}

// A reference that is not a hidden element keeps the base name, but a hidden one without a final
// master is an error and raises.
QORUnicodeString QORMfGeomElemJournaling::NameUnderFinalMaster(const QORISpecObject_var& reference,
                                                               const QORUnicodeString& base) {
  const auto hidden = As<QORIMfHiddenGeomElt>(reference);
  if (!hidden) return base;
  const QORISpecObject_var finalMaster = hidden->GetFinalMasterFeature();
  if (!finalMaster) QORMfRaiseInternal(kSource, L"final master feature not found");
  return Joined(finalMaster->GetName(), base);
}

HRESULT QORMfGeomElemJournaling::GetJournalingName(QORUnicodeString& name) {
  const QORISpecObject_var feature = Feature();
  try {
    QORUnicodeString base;
    QORISpecObject_var reference;
    BaseNameAndReference(feature, base, reference);
    // The name is built in full before it is assigned, so a raise while building leaves the
    // caller's `name` as it was.
    name = QORUILevelManager::IRD_AUTONAME_FOR_UDF() ? NameUnderMaster(reference, base)
                                                     : NameUnderFinalMaster(reference, base);
    return S_OK;
  } catch (const QORThrown& thrown) {
    QORMfTrace::trace << QORMfTraceManip::comError << " Invalid JournalingName (#"
                      << static_cast<unsigned int>(QORMfBRepServices::GetDiezele(feature)) << ")"
                      << QORMfTraceManip::endl;
    thrown.Flush();
    return E_FAIL;
  }
}
