// The place of a shape feature in its body's chain: its body in and out, its previous and next shapes, read
// from and written to its ResultIN and ResultOUT.

#include "Kivaform/QORMfShape/QORMfShapeBodyImpl.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Runtime/QORTrace.h"

namespace {
QORTrace MfShapeTrace("ZVShape", "QORMfShape trace", 0, "STDERR", 1024);

/// The shape feature that the feature's ResultIN designates: the owner of the attribute it links to, else
/// the feature it holds.
QORIShapeFeatureBody_var ResultInTarget(const QORISpecObject_var& feature) {
  const auto access = As<QORISpecAttrAccess>(feature);
  if (!access) return {};
  const auto key = QORKeySetKivo::GetKeyMechanicalShapeFeatureResultIN(access);
  if (const auto linked = access->GetLinkedAttribute(key)) return As<QORIShapeFeatureBody>(linked->GetOwner());
  return As<QORIShapeFeatureBody>(access->GetSpecObject(key));
}

/// The shape feature whose input links to one of the feature's out plugs; a later plug with users wins.
QORIShapeFeatureBody_var ResultOutUser(const QORISpecObject_var& feature) {
  QORListValQORISpecAttribute_var plugs;
  if (const auto plugging = As<QORIShapeInOutPlugs>(feature)) plugging->GetOutPlugs(plugs);
  QORIShapeFeatureBody_var user;
  for (const auto& plug : plugs) {
    if (!AttributeKeyOf(plug->GetOwner(), plug->GetName().c_str())) continue;
    const auto linking = plug->InverseAttrLink(QORIShapeFeatureBody::InterfaceName());
    if (linking.Size()) user = As<QORIShapeFeatureBody>(linking[1]->GetOwner());
  }
  return user;
}

using Step = std::function<QORIMechanicalFeature_var(const QORIMechanicalFeature_var&)>;

bool Met(const std::vector<QORBaseUnknown*>& met, QORBaseUnknown* object) {
  return std::find(met.begin(), met.end(), object->Identity()) != met.end();
}

/// Walks the owner's feature list from the feature in one direction, to `expected`. A feature that is its
/// own neighbour in the list is its own neighbour shape; a list that loops ends the walk.
QORIShapeFeatureBody_var FindNeighbour(QORBaseUnknown* self, const Step& step,
                                       const QORIShapeFeatureBody_var& expected) {
  auto current = step(As<QORIMechanicalFeature>(self));
  if (SameObject(current.Get(), self)) return As<QORIShapeFeatureBody>(self);
  std::vector<QORBaseUnknown*> met{self->Identity()};
  for (; current && !Met(met, current.Get()); current = step(current)) {
    met.push_back(current->Identity());
    const auto shape = As<QORIShapeFeatureBody>(current);
    if (shape && expected && SameObject(shape.Get(), expected.Get())) return shape;
  }
  return {};
}

using Neighbour = QORIShapeFeatureBody_var (QORIShapeFeatureBody::*)();

/// Follows neighbour after neighbour, each answered by its own feature, until none comes or one comes back:
/// a feature that is its own neighbour, or a loop of links, would never end the walk.
QORListValQORISpecObject_var ChainFrom(QORBaseUnknown* self, Neighbour neighbour) {
  QORListValQORISpecObject_var chain;
  std::vector<QORBaseUnknown*> met{self->Identity()};
  for (auto current = (As<QORIShapeFeatureBody>(self).Get()->*neighbour)(); current && !Met(met, current.Get());
       current = (current.Get()->*neighbour)()) {
    met.push_back(current->Identity());
    chain.Append(As<QORISpecObject>(current.Get()));
  }
  return chain;
}

QORISpecAttribute_var AttributeNamed(const QORISpecObject_var& feature, const char* name) {
  return feature->GetAttribute(name);
}
}  // namespace

QORISpecObject_var QORMfShapeBodyImpl::Feature() const { return As<QORISpecObject>(Identity()); }
QORISpecAttrAccess_var QORMfShapeBodyImpl::Access() const { return As<QORISpecAttrAccess>(Identity()); }

std::unique_ptr<QORListValQORBaseUnknown_var> QORMfShapeBodyImpl::GetBodyOUT(const char* type) {
  const auto result = As<QORIShapeFeatureBody>(Identity())->GetResultOUT();
  return result ? result->GetImplementationValue(type) : nullptr;
}

std::unique_ptr<QORListValQORBaseUnknown_var> QORMfShapeBodyImpl::GetShape(const char* type) {
  return Feature()->GetImplementationValue(type);
}

std::unique_ptr<QORListValQORBaseUnknown_var> QORMfShapeBodyImpl::GetBodyIN(const char* type) {
  const auto input = Access()->GetSpecObject(GetResultInKey());
  return input ? input->GetImplementationValue(type) : nullptr;
}

std::unique_ptr<QORListValQORISpecAttribute_var> QORMfShapeBodyImpl::GetBodyINAttributes() {
  auto attributes = std::make_unique<QORListValQORISpecAttribute_var>();
  if (const auto in = AttributeNamed(Feature(), MaResultIN)) attributes->Append(in);
  return attributes;
}

std::unique_ptr<QORListValQORISpecAttribute_var> QORMfShapeBodyImpl::GetBodyOUTAttributes() {
  // One entry always, a null one when the feature has no ResultOUT: callers read the first entry.
  auto attributes = std::make_unique<QORListValQORISpecAttribute_var>();
  attributes->Append(AttributeNamed(Feature(), MaResultOUT));
  return attributes;
}

QORIShapeFeatureBody_var QORMfShapeBodyImpl::GetNextShape() {
  const auto feature = Feature();
  if (!feature) return {};
  return FindNeighbour(
      Identity(), [](const QORIMechanicalFeature_var& at) { return at->GetNext(); }, ResultOutUser(feature));
}

QORIShapeFeatureBody_var QORMfShapeBodyImpl::GetPreviousShape() {
  const auto feature = Feature();
  if (!feature) return {};
  return FindNeighbour(
      Identity(), [](const QORIMechanicalFeature_var& at) { return at->GetPrevious(); }, ResultInTarget(feature));
}

QORListValQORISpecObject_var QORMfShapeBodyImpl::ListNextShapeFeatures() {
  return ChainFrom(Identity(), &QORIShapeFeatureBody::GetNextShape);
}

QORListValQORISpecObject_var QORMfShapeBodyImpl::ListPreviousShapeFeatures() {
  return ChainFrom(Identity(), &QORIShapeFeatureBody::GetPreviousShape);
}

int QORMfShapeBodyImpl::SetShape(const QORBaseUnknown_var& value) {
  if (!value) return 0;
  QORListValQORBaseUnknown_var values;
  values.Append(value);
  As<QORIShapeFeatureBody>(Identity())->SetShape(&values);
  return 0;
}

int QORMfShapeBodyImpl::SetShape(QORListValQORBaseUnknown_var* values) {
  Feature()->SetImplementationValue(values);
  return 0;
}

int QORMfShapeBodyImpl::SetBodyIN(const QORISpecAttribute_var& attribute) {
  const auto ownerAccess = As<QORISpecAttrAccess>(attribute->GetOwner());
  const auto target = ownerAccess->GetAttribute(ownerAccess->GetAttrKey(attribute->GetName().c_str()));
  Access()->SetLinkedAttribute(GetResultInKey(), target.Get());
  return 0;
}

int QORMfShapeBodyImpl::SetBodyIN(const QORISpecObject_var& feature) {
  const auto access = Access();
  const auto in = GetResultInKey();
  if (!feature) {
    access->UnsetAttributeValue(in);
    return 0;
  }
  const auto inputAccess = As<QORISpecAttrAccess>(feature);
  QORISpecAttrKey_var out;
  if (feature->IsSubTypeOf(MfShapeFeature))
    out = QORKeySetKivo::GetKeyMechanicalShapeFeatureResultOUT(inputAccess);
  else if (feature->GetAttribute(MaResultOUT))
    out = inputAccess->GetAttrKey(MaResultOUT);
  // A feature without a ResultOUT, such as a body's starting solid, is the input itself.
  if (out)
    access->SetLinkedAttribute(in, inputAccess->GetAttribute(out).Get());
  else
    access->SetSpecObject(in, feature.Get());
  return 0;
}
