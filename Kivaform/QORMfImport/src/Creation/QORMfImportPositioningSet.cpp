// The positioning set of an imported solid: a geometrical set hung under the import, holding an axis system at
// the centre of gravity of its body.

#include "Kivaform/QORMfImport/QORMfImportPositioningSet.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

// Gives an imported solid one positioning set and lets callers ask for it. The set is known only
// through the solid's "PositionedAxis" list, which the queries and the creation read through the
// same helper, so a set counts as present once entry 1 of that list is filled. Creation first
// makes the set beside the solid, then moves it into that list, and last puts an axis system
// inside it.
QOR_REGISTER(QORMfImportPositioningSet).Kind(2).Component("Kivaform").Extends("Solid").Answers<QORIZviPositioningSet>();

namespace {

constexpr const char* kPositionedAxis = "PositionedAxis";
constexpr const char* kAxisMarker = "AxisMarker";
constexpr const wchar_t* kSetName = L"Positioning Set";

/// The first entry of the feature's "PositionedAxis"; null when it has none.
QORISpecObject_var PositioningSetOf(const QORISpecObject_var& feature) {
  const auto access = feature ? As<QORISpecAttrAccess>(feature) : QORISpecAttrAccess_var();
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kPositionedAxis);
  // List entries count from 1. A missing attribute and an empty list both end as null, so callers
  // cannot tell the two apart.
  if (!key || access->GetListSize(key) < 1) return {};
  return access->GetSpecObject(key, 1);
}

/// Whether the feature has the attribute once it was asked to add it: a solid's start-up may declare it
/// already, with a value kind of its own.
bool HasOrAdds(const QORISpecObject_var& feature, const char* name, int kind, int listKind, int quality) {
  return SUCCEEDED(feature->AddAttribute(name, kind, listKind, quality)) || feature->GetAttribute(name);
}

}  // namespace

QORISpecObject_var QORMfImportPositioningSet::Feature() { return As<QORISpecObject>(QORBaseUnknown_var(Identity())); }

HRESULT QORMfImportPositioningSet::HasPositioningSet() { return PositioningSetOf(Feature()) ? S_OK : S_FALSE; }

// Without a set the answer is S_FALSE and oSet keeps the caller's value. S_FALSE passes SUCCEEDED,
// so callers must compare with S_OK.
HRESULT QORMfImportPositioningSet::GetPositioningSet(QORISpecObject_var& oSet) {
  const QORISpecObject_var found = PositioningSetOf(Feature());
  if (!found) return S_FALSE;
  oSet = found;
  return S_OK;
}

// Works only on a feature that answers QORIMechanicalImportInternal. The output pointer may be
// null, and it is written only when the answer is S_OK.
HRESULT QORMfImportPositioningSet::CreatePositioningSet(QORISpecObject_var* set) {
  const QORISpecObject_var feature = Feature();
  if (!feature || !As<QORIMechanicalImportInternal>(feature)) return E_FAIL;
  // A repeated call stops here with S_FALSE, which keeps the solid at one set; the existing set is
  // not handed back, GetPositioningSet does that.
  if (PositioningSetOf(feature)) return S_FALSE;
  const QORISpecObject_var made = CreateSetBeside(feature);
  if (!made) return E_FAIL;
  // The set still sits under the solid's father at this point. This step moves it to the list
  // where PositioningSetOf looks for it.
  HangUnder(made, feature);

  const auto factory = As<QORIMf3DAxisSystemFactory>(feature->GetFeatContainer());
  const QORISpecObject_var axisSystem =
      factory ? factory->CreateAxisSystem(AxisAtCentreOfGravity(feature)) : QORISpecObject_var();
  const auto mechanical = As<QORIMechanicalFeature>(axisSystem);
  if (!mechanical) return E_FAIL;
  // The kind is optional: an axis system without this interface is still placed in the set. The
  // move under the set just below is not optional.
  if (const auto axis = As<QORIMf3DAxisSystem>(axisSystem)) axis->SetKind(QORIMf3DAxisSystem::kPositioningKind);
  if (FAILED(mechanical->ChangeMechanicalFather(As<QORIMechanicalFeature>(made)))) return E_FAIL;
  if (set) *set = made;
  return S_OK;
}

QORISpecObject_var QORMfImportPositioningSet::CreateSetBeside(const QORISpecObject_var& feature) {
  const auto factory = As<QORIMechanicalRootFactory>(feature->GetFeatContainer());
  const QORISpecObject_var father = feature->GetFather();
  const auto children = As<QORIDescendants>(father);
  if (!factory || !children) return {};
  // The position passed is one less than the solid's own among its father's children: for a solid
  // at 5, the factory receives 4.
  const auto position = static_cast<std::uint32_t>(children->GetPosition(feature) - 1);
  // The answer has three outcomes: S_OK makes an ordered set, S_FALSE an ordinary one, and a
  // failure code leaves made at E_FAIL, so null is returned.
  const HRESULT ordered = QORZvrSetServices::IsInsideOrderedRoot(QORBaseUnknown_var(feature));
  QORISpecObject_var set;
  HRESULT made = E_FAIL;
  if (ordered == S_OK)
    made = factory->CreateOrderedGeometricalSet(kSetName, father, set, position);
  else if (ordered == S_FALSE)
    made = factory->CreateGeometricalSet(kSetName, father, set, position);
  return SUCCEEDED(made) ? set : QORISpecObject_var();
}

void QORMfImportPositioningSet::HangUnder(const QORISpecObject_var& set, const QORISpecObject_var& feature) {
  const auto access = As<QORISpecAttrAccess>(feature);
  if (!access) return;
  // The attribute has to exist before the move, because its key is the destination given to
  // ChangeFather. The source is the father's MaFtrList, where the set was created.
  if (HasOrAdds(feature, kPositionedAxis, QORAttr::List, QORAttr::Component, QORAttr::In)) {
    const auto fatherAccess = As<QORISpecAttrAccess>(set->GetFather());
    if (fatherAccess)
      set->ChangeFather(fatherAccess->GetAttrKey(MaFtrList), feature, access->GetAttrKey(kPositionedAxis));
  }
  if (HasOrAdds(feature, kAxisMarker, QORAttr::Boolean, 0, QORAttr::Neutral))
    access->SetBoolean(access->GetAttrKey(kAxisMarker), 1);
}

// Only the origin depends on the body; the directions stay X, Y and Z. With a centre of gravity at
// (10, 0, 5) the axis system starts there, parallel to the global axes.
QORMathAxis QORMfImportPositioningSet::AxisAtCentreOfGravity(const QORISpecObject_var& feature) {
  QORMathAxis axis(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1));
  const auto element = As<QORIGeometricalElement>(feature);
  const QORBody_var body = element ? element->GetBodyResult() : QORBody_var();
  QORSoftwareConfiguration_var held;
  int toStore = 0;
  QORMfAlgoConfigServices::GetConfiguration(feature, held, toStore);
  // Without a body or a configuration the axis at the global origin is returned, so the creation
  // goes on instead of failing.
  if (!body || !held) return axis;
  return QORMathAxis(QORDynMassProperties3D(body.Get()).GetCenterOfGravity(), axis.GetFirstDirection(),
                     axis.GetSecondDirection(), axis.GetThirdDirection());
}
