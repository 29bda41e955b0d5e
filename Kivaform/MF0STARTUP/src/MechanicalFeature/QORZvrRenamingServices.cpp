// The renaming of features by the rules of their part.

#include "Kivaform/MF0STARTUP/QORZvrRenamingServices.h"

#include <cstdint>

#include "Host/Features/QORIAlias.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIZviRenamingCheckServices.h"

namespace {
/// 1 while renaming is active, 0 while a batch switched it off.
std::int32_t renamingActive = 1;
}  // namespace

void QORZvrRenamingServices::DeactivateRenaming() { renamingActive = 0; }

void QORZvrRenamingServices::ReactivateRenaming() { renamingActive = 1; }

HRESULT QORZvrRenamingServices::CheckNameProposalForFeature(const QORISpecObject_var& feature,
                                                            const QORUnicodeString& proposal, QORUnicodeString& name) {
  if (!feature) return E_FAIL;
  if (!renamingActive) return S_OK;
  const auto container = As<QORIPrtContainer>(feature->GetFeatContainer());
  const QORISpecObject_var part = container ? container->GetPart() : QORISpecObject_var();
  const auto rules = As<QORIZviRenamingCheckServices>(part);
  if (!rules) return E_FAIL;
  return rules->CheckNameProposalForFeature(feature, proposal, name);
}

HRESULT QORZvrRenamingServices::CheckAndChangeFeatureName(const QORISpecObject_var& feature,
                                                          QORUnicodeString& newName) {
  if (!renamingActive) return S_OK;
  const auto alias = As<QORIAlias>(feature);
  if (!alias) return E_FAIL;
  const HRESULT checked = CheckNameProposalForFeature(feature, alias->GetAlias(), newName);
  if (checked == S_FALSE) {
    if (!newName.IsEmpty()) alias->SetAlias(newName);
  } else {
    newName = QORUnicodeString();
  }
  return checked;
}
