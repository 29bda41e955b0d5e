// The mechanical feature base: its registration, its fathers, its part and container, its neighbours in
// the father's feature list, its path and the reset of its external specifications.

#include "Kivaform/MF0STARTUP/QORMfMechanicalFeature.h"

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"

// Registers the base implementation of a mechanical feature and supplies its default answers. Each
// method starts from Identity() or Self() and asks that object for the interface it needs, so the
// class shows no data of its own here. Fathers come from the aggregation chain, the part from the
// feature's container, and neighbours from a place looked up afresh in the father's list at each
// call. BuildPathElement trims a path to the part before extending it below and above, and the
// reset of external specifications hands their removal to the container.
QOR_REGISTER(QORMfMechanicalFeature)
    .Kind(2)
    .Base("QORSpecObjectExt")
    .Extends("MechanicalFeature")
    .Answers<QORISpecObject, QORISpecUpdate, LifeCycleObject, QORIMechanicalFeature, QORIZviMechanicalFeature>();

namespace {

constexpr const char* kFeatureList = "_FtrList";

/// A father's list in which a feature sits, and the feature's place in it.
struct ListPlace {
  QORISpecAttrAccess_var father;
  QORISpecAttrKey_var key;
  // Positions count from 1, and 0 means that the feature is not in the list; father and key may
  // then be empty and must not be used.
  int position = 0;
  int size = 0;
};

ListPlace PlaceIn(const QORISpecAttrAccess_var& father, const QORISpecAttrKey_var& key, QORBaseUnknown* feature) {
  if (!key) return {};
  return {father, key, father->LocateSpecObject(key, feature), father->GetListSize(key)};
}

/// The place of `feature` in its father's "_FtrList", or else in the list that aggregates it.
ListPlace ListPlaceOf(const QORISpecObject_var& feature) {
  // The feature list is tried first. With the feature absent there, the aggregating attribute is
  // used only if it is another list: the feature list was already searched, and an attribute that
  // is no list gives no neighbours.
  const QORISpecObject_var father = feature->GetFather();
  const auto access = As<QORISpecAttrAccess>(father);
  if (!access) return {};
  ListPlace place = PlaceIn(access, access->GetAttrKey(kFeatureList), feature->Identity());
  if (place.position) return place;
  const QORISpecAttrKey_var aggregating = QORKivaInternalServices::GetAggregatingKey(feature);
  if (!aggregating || aggregating->GetName() == kFeatureList || aggregating->GetType() != QORAttr::List) return {};
  return PlaceIn(access, aggregating, feature->Identity());
}

/// The context's objects above the part (its instances) go above the path, nearest first.
void AddContextAbove(QORPathElement& path, QORPathElement& context) {
  // The top is read once, before fathers are added, since each addition changes what stands at the
  // top.
  const QORBaseUnknown_var part = path.GetTop();
  bool abovePart = false;
  context.InitToLeafElement();
  // Climbs from the context's leaf. The part only flips the flag and is not added, because the
  // path already begins with it. With a context I2, I1, part, pad and a path part, sketch, the
  // result is I2, I1, part, sketch. A context that does not contain the part adds nothing.
  while (const QORBaseUnknown_var object = context.NextFatherObject()) {
    if (abovePart)
      path.AddFatherElement(object.Get());
    else
      abovePart = part && object == part;
  }
}

}  // namespace

QORMfMechanicalFeature::QORMfMechanicalFeature() = default;
QORMfMechanicalFeature::~QORMfMechanicalFeature() = default;

QORISpecObject_var QORMfMechanicalFeature::Self() { return As<QORISpecObject>(Identity()); }

std::unique_ptr<QORListValQORBaseUnknown_var> QORMfMechanicalFeature::GetImplementationValue(const char*) {
  return nullptr;
}

int QORMfMechanicalFeature::SetImplementationValue(QORListValQORBaseUnknown_var*) { return 0; }

// Fathers.

QORIMechanicalFeature_var QORMfMechanicalFeature::GetMechanicalFather() {
  // Only the direct father is considered; one that is no mechanical feature gives null, and the
  // search does not go on above it.
  const QORISpecObject_var self = Self();
  return self ? As<QORIMechanicalFeature>(self->GetFather()) : QORIMechanicalFeature_var();
}

HRESULT QORMfMechanicalFeature::GetMechanicalFather(QORIZviMechanicalFeature_var& father) {
  father = nullptr;
  const QORIMechanicalFeature_var mechanical = GetMechanicalFather();
  if (!mechanical) return E_FAIL;
  father = As<QORIZviMechanicalFeature>(mechanical);
  return S_OK;
}

// Recursive and nearest first. The list ends at the first father that is no mechanical feature,
// even if mechanical ones stand higher up.
QORListValQORISpecObject_var QORMfMechanicalFeature::ListMechanicalFathers() {
  QORListValQORISpecObject_var fathers;
  const QORIMechanicalFeature_var father = GetMechanicalFather();
  if (!father) return fathers;
  fathers.Append(As<QORISpecObject>(father));
  fathers.Append(father->ListMechanicalFathers());
  return fathers;
}

// Part and container.

HRESULT QORMfMechanicalFeature::GetPrtContainer(QORIZviPrtContainer_var& container) {
  const QORISpecObject_var self = Self();
  if (!self) return E_FAIL;
  container = As<QORIZviPrtContainer>(self->GetFeatContainer());
  return container ? S_OK : E_FAIL;
}

// The part comes from the container, not from a climb through the fathers, so the depth of the
// feature makes no difference.
QORISpecObject_var QORMfMechanicalFeature::GetPart() {
  const auto container = As<QORIPrtContainer>(Self()->GetFeatContainer());
  return container ? container->GetPart() : QORISpecObject_var();
}

HRESULT QORMfMechanicalFeature::GetMechanicalPart(QORIZviMechanicalFeature_var& part) {
  part = nullptr;
  if (const QORISpecObject_var self = Self())
    if (const auto container = As<QORIPrtContainer>(self->GetFeatContainer()))
      part = As<QORIZviMechanicalFeature>(container->GetPart());
  return part ? S_OK : E_FAIL;
}

// Neighbours.

QORIMechanicalFeature_var QORMfMechanicalFeature::Neighbour(int step) {
  // `step` gives the direction and must not be 0, or the loop could stay on one item. From
  // position 3 of 5, a step of -1 tries 2 and then 1; past either end the answer is null, without
  // wrapping round.
  const QORISpecObject_var self = Self();
  if (!self) return {};
  const ListPlace place = ListPlaceOf(self);
  if (!place.position) return {};
  // Items that are no mechanical feature are stepped over.
  for (int position = place.position + step; position >= 1 && position <= place.size; position += step)
    if (auto feature = As<QORIMechanicalFeature>(place.father->GetSpecObject(place.key, position))) return feature;
  return {};
}

QORIMechanicalFeature_var QORMfMechanicalFeature::GetNext() { return Neighbour(+1); }
QORIMechanicalFeature_var QORMfMechanicalFeature::GetPrevious() { return Neighbour(-1); }

// Search and old analysis hooks that this base leaves empty.

void QORMfMechanicalFeature::SearchByName(const QORUnicodeString&, QORListValQORISpecObject_var&) {}
void QORMfMechanicalFeature::Analyse(const char*, QORListValQORBaseUnknown_var&, int) {}
void QORMfMechanicalFeature::Analyse(const char*, QORListValQORBaseUnknown_var&, int, int) {}
// Adds nothing, so a feature that keeps this version gives ResetAllExternalSpecifications no
// externals to remove.
void QORMfMechanicalFeature::GetExternalSpecifications(QORListValQORISpecObject_var&, QORListValQORISpecObject_var&) {}

// Path.

QORPathElement_var QORMfMechanicalFeature::BuildPathElement(QORPathElement* context, QORBaseUnknown* object) {
  QORPathElement_var path = As<QORIPathAccess>(Identity())->GetPathElement();
  if (!path) return {};
  // The path starts at the part.
  for (QORBaseUnknown_var top = path->GetTop(); top && !As<QORIPrtPart>(top); top = path->GetTop())
    path->RemoveElement(top.Get());
  if (object) {
    // The path is set to its leaf first, so that `object` goes in below the last element.
    path->InitToLeafElement();
    path->AddChildElement(object);
  }
  // Must come after the trimming, because AddContextAbove looks for the path's top in the context
  // and that top has to be the part.
  if (context) AddContextAbove(*path, *context);
  return path;
}

// External specifications.

void QORMfMechanicalFeature::ResetAllExternalSpecifications(QORListValQORISpecObject_var& features) {
  QORListValQORISpecObject_var externals;
  // Called through the interface and not directly, so that a derived feature's own answer is used
  // instead of the empty one here.
  As<QORIMechanicalFeature>(Identity())->GetExternalSpecifications(features, externals);
  QORListValQORBaseUnknown_var doomed;
  for (const QORISpecObject_var& external : externals) doomed.Append(external);
  const auto container = As<QORICutAndPastable>(Self()->GetFeatContainer());
  if (!container) return;
  QORListValQORBaseUnknown_var removed;
  // The list passed to Remove is `removed`, which starts empty and goes through BoundaryRemove
  // first, so the two calls must keep this order.
  container->BoundaryRemove(removed, doomed, nullptr);
  container->Remove(removed, nullptr);
}
