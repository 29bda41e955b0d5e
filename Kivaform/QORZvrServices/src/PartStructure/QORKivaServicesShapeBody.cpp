// Taking a feature out of a shape body and validating one placed into it, so that the body's result chain
// stays consistent: users of a feature that leaves are re-pointed to its main input, users of the features
// that an inserted feature modifies to the inserted feature.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORICutAndPastable.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Services/QORZviServicesAccess.h"
#include "Host/Modeler/Structure/QORIFeatureRoles.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORError.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

constexpr const char* kInsertLevel2 = "ZV_INSERT_LEVEL_2";
constexpr int kPartialReplace = 1;
constexpr int kPartialReplaceOfSolidBooleans = 2;
constexpr int kPartialReplaceInOrderedRoot = 3;
constexpr int kCycleDetectionInOrderedRoot = 2;
constexpr int kRebuild = 1;
constexpr int kRecursive = 1;

/// Whether insertions are validated by the replace engine rather than by the insertion operation.
bool InsertsByReplace() {
  static const bool byReplace = QORGetEnvValue(kInsertLevel2, nullptr) == 0;
  return byReplace;
}

/// Inside an ordered root, the users of a modification feature are re-pointed to its main input.
HRESULT RepointUsersToMainInput(const QORISpecObject_var& feature) {
  const auto description = As<QORIInputDescription>(feature);
  if (!IsModification(description)) return S_OK;
  QORBaseUnknown_var input;
  if (FAILED(description->GetMainInput(input))) return E_FAIL;
  const auto replace = NewReplace(feature);
  const auto path = PathOf(input);
  if (!replace || !path) return E_FAIL;
  replace->SetPartialReplace(kPartialReplace);
  replace->SetForReplacePath(path.Get(), kRebuild);
  replace->DoReplace(kRecursive);
  return replace->GetReplaceStatus(1) == QORMcoReplaceObject::NotReplaced ? S_FALSE : S_OK;
}

/// The feature leaves its container through the container's cut and paste.
bool RemoveThroughContainer(const QORISpecObject_var& feature) {
  const auto container = As<QORICutAndPastable>(feature->GetFeatContainer());
  if (!container) return false;
  QORListValQORBaseUnknown_var boundary;
  container->BoundaryRemove(boundary, {feature}, nullptr);
  container->Remove(boundary, nullptr);
  return true;
}

HRESULT ValidateInsertByOperation(const QORISpecObject_var& feature, const QORListValQORBaseUnknown_var* modified) {
  QORIZviInsertionOperation_var operation;
  const HRESULT created = QORZviServicesAccess::CreateZviInsertionOperation(operation);
  // An insertion that cannot be validated has failed: reporting it as done would leave the chain broken.
  if (FAILED(created) || !operation) return FAILED(created) ? created : E_FAIL;
  operation->Begin();
  if (SUCCEEDED(operation->SetObjectToInsert(feature))) {
    if (const auto priv = As<QORIZviInsertionOperationPriv>(operation)) {
      priv->AllowOutsideOrderedRoot();
      if (modified) priv->SetInputsToReroute(*modified);
    }
  }
  const HRESULT status = operation->End();
  if (status == E_FAIL || status == S_FALSE) return E_FAIL;
  return FAILED(status) ? status : S_OK;
}

int IsASolidBooleanOperation(const QORBaseUnknown_var& object) {
  return As<QORIPrtBooleanOperation>(object) && IsASolid(object) ? 1 : 0;
}

QORISpecObject_var GetFederatingFeature(const QORBaseUnknown_var& object) {
  QORISpecObject_var current = As<QORISpecObject>(object);
  while (current && !As<QORIFederate>(current)) current = current->GetFather();
  return current;
}

QORListValQORBaseUnknown_var CandidatesToRepoint(const QORISpecObject_var& feature,
                                                 const QORListValQORBaseUnknown_var* modified) {
  QORListValQORBaseUnknown_var candidates;
  if (modified) {
    candidates = *modified;
  } else {
    const auto description = As<QORIInputDescription>(feature);
    if (IsModification(description)) description->GetListOfModifiedFeatures(candidates);
  }
  const auto root = QORZvrSetServices::GetOrderedRoot(feature);
  QORListValQORBaseUnknown_var kept;
  for (const auto& candidate : candidates)
    if (candidate && (!root || QORZvrSetServices::GetOrderedRoot(candidate) == root)) kept.Append(candidate);
  return kept;
}

/// The feature is brought up to date before its path replaces anything; a modeler error there only means
/// the replace works from what the feature has.
void UpdateBeforeReplace(const QORISpecObject_var& feature) {
  try {
    feature->Update(QORBaseUnknown_var());
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
}

HRESULT RepointModifiedToFeature(const QORISpecObject_var& feature, const QORListValQORBaseUnknown_var& kept,
                                 const QORPathElement_var& path) {
  const QORBaseUnknown_var self = feature;
  const bool inOrderedRoot = static_cast<bool>(QORZvrSetServices::GetOrderedRoot(self));
  const bool solidBoolean = IsASolidBooleanOperation(self);
  HRESULT result = S_OK;
  bool updated = false;
  for (const auto& candidate : kept) {
    const auto replace = NewReplace(candidate);
    if (!replace) continue;
    replace->SetPartialReplace(kPartialReplace);
    if (inOrderedRoot) {
      replace->SetCycleDetection(kCycleDetectionInOrderedRoot);
      replace->SetPartialReplace(kPartialReplaceInOrderedRoot);
    }
    if (solidBoolean && IsASolidBooleanOperation(candidate)) replace->SetPartialReplace(kPartialReplaceOfSolidBooleans);
    if (!updated) {
      UpdateBeforeReplace(feature);
      updated = true;
    }
    replace->SetForReplacePath(path.Get(), kRebuild);
    replace->DoReplace(kRecursive);
    if (replace->GetReplaceStatus(1) == QORMcoReplaceObject::NotReplaced) result = E_FAIL;
  }
  return result;
}

/// Pointings that the replace left wrong, on the feature and on each re-pointed element, are broken.
HRESULT BreakBadPointings(const QORISpecObject_var& feature, const QORListValQORBaseUnknown_var& kept) {
  const QORBaseUnknown_var self = feature;
  QORListValQORBaseUnknown_var elements{self};
  for (const auto& candidate : kept) elements.Append(candidate);
  HRESULT result = S_OK;
  for (const auto& element : elements) {
    const auto repair = QORMake<QORMcoReplaceObject>(element, nullptr, nullptr, nullptr);
    repair->SetLimit(self, kRecursive);
    if (repair->BreakPointingBadLink() != 0) result = E_FAIL;
  }
  return result;
}

HRESULT ValidateInsertByReplace(const QORISpecObject_var& feature, const QORListValQORBaseUnknown_var* modified) {
  const QORBaseUnknown_var self = feature;
  if (IsASolid(self)) {
    const auto federating = GetFederatingFeature(self);
    if (federating && federating->GetImpl(0)->IsAKindOf("MechanicalTool")) return E_INVALIDARG;
  }
  const auto kept = CandidatesToRepoint(feature, modified);
  HRESULT result = S_OK;
  if (!kept.IsEmpty()) {
    if (const auto path = PathOf(self)) result = RepointModifiedToFeature(feature, kept, path);
  }
  if (FAILED(BreakBadPointings(feature, kept))) result = E_FAIL;
  return result;
}

}  // namespace

HRESULT QORKivaServices::RemoveFromShapeBody(const QORISpecObject_var& feature) {
  if (!feature) return E_FAIL;
  HRESULT result = S_OK;
  if (QORZvrSetServices::IsInsideOrderedRoot(feature) == S_OK) result = RepointUsersToMainInput(feature);
  if (!RemoveThroughContainer(feature)) return E_FAIL;
  return result;
}

HRESULT QORKivaServices::ValidateInsertInShapeBody(const QORISpecObject_var& feature, const QORBaseUnknown_var&,
                                                   const QORListValQORBaseUnknown_var* modified) {
  if (!feature) return E_FAIL;
  return InsertsByReplace() ? ValidateInsertByReplace(feature, modified) : ValidateInsertByOperation(feature, modified);
}
