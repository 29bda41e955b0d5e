// The attributes that link to a given attribute, for migration code.

#include "Kivaform/QORZvrServices/QORZvrOsmMigrServices.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"

namespace {
bool OwnerHoldsItByName(const QORISpecAttribute_var& attribute) {
  return static_cast<bool>(AttributeKeyOf(attribute->GetOwner(), attribute->GetName().c_str()));
}

}  // namespace

std::unique_ptr<QORListValQORISpecAttribute_var> QORZvrOsmMigrServices::InverseAttrLink(
    const QORISpecAttribute_var& attribute, const char* interfaceName) {
  if (!interfaceName || !attribute || !attribute->GetOwner() || !OwnerHoldsItByName(attribute)) return nullptr;
  auto kept = std::make_unique<QORListValQORISpecAttribute_var>();
  // The modeler keeps only linking attributes whose owner answers the interface.
  for (const auto& pointing : attribute->InverseAttrLink(interfaceName))
    if (pointing->GetOwner() && pointing->GetName().c_str()[0]) kept->Append(pointing);
  return kept->Size() ? std::move(kept) : nullptr;
}
