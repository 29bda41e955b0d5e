// The start of a body's chain of shape features, a solid: no input, itself as its result, and as its next
// shape whichever shape feature links to it.

#include "Kivaform/QORMfShape/QORMfSolidShapeBody.h"

#include <algorithm>
#include <vector>

QOR_REGISTER(QORMfSolidShapeBody).Kind(3).Extends("Solid").Answers<QORIShapeFeatureBody, QORIPrtProceduralView>();

QORISpecObject_var QORMfSolidShapeBody::GetResultOUT() { return As<QORISpecObject>(Identity()); }

std::unique_ptr<QORListValQORISpecAttribute_var> QORMfSolidShapeBody::GetBodyOUTAttributes() {
  return std::make_unique<QORListValQORISpecAttribute_var>();
}

std::unique_ptr<QORListValQORISpecAttribute_var> QORMfSolidShapeBody::GetBodyINAttributes() {
  return std::make_unique<QORListValQORISpecAttribute_var>();
}

std::unique_ptr<QORListValQORBaseUnknown_var> QORMfSolidShapeBody::GetBodyOUT(const char* type) {
  return As<QORISpecObject>(Identity())->GetImplementationValue(type);
}

std::unique_ptr<QORListValQORBaseUnknown_var> QORMfSolidShapeBody::GetShape(const char* type) {
  return As<QORISpecObject>(Identity())->GetImplementationValue(type);
}

QORIShapeFeatureBody_var QORMfSolidShapeBody::GetNextShape() {
  // Whichever shape feature links to the solid is next, wherever it lies in the list.
  const auto linking = As<QORISpecObject>(Identity())->InverseAttrLink(QORIShapeFeatureBody::InterfaceName(), "", "");
  return linking.Size() ? As<QORIShapeFeatureBody>(linking[1]->GetOwner()) : QORIShapeFeatureBody_var();
}

QORListValQORISpecObject_var QORMfSolidShapeBody::ListNextShapeFeatures() {
  QORListValQORISpecObject_var chain;
  const auto next = GetNextShape();
  if (!next) return chain;
  chain.Append(As<QORISpecObject>(next));
  // The next feature's own walk stops at a repeat; a loop back to this solid ends it here too.
  for (const auto& feature : next->ListNextShapeFeatures()) {
    if (feature->Identity() == Identity()) break;
    chain.Append(feature);
  }
  return chain;
}
