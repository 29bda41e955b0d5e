// Before a group of features moves into a body, the group is cut loose from the chain of modifications it
// lives in: each branch of group features that modify each other is recorded with the input outside the
// group it stands on, and the links from outside features to what the group modifies are cut.

#include <unordered_set>

#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"
#include "Kivaform/QORZvrServices/QORZvrListManager.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

constexpr HRESULT kCutMade = S_FALSE;

/// Identities already met on a walk, so that a chain of inputs that loops ends at the repeat.
class Walked {
 public:
  /// False when the object was met before.
  bool Enter(const QORBaseUnknown_var& object) { return object && met_.insert(object->GetImpl(0)).second; }

 private:
  std::unordered_set<const QORBaseUnknown*> met_;
};

bool IsMember(QORZvrIsolatePerfoManager& cache, const QORBaseUnknown_var& object) {
  unsigned short inList = 0;
  return SUCCEEDED(cache.GetInListFlag(object, inList)) && inList == 1;
}

/// The main input of a modification feature, through the cache; empty for any other feature.
QORBaseUnknown_var ModifiedInputOf(const QORBaseUnknown_var& feature, QORZvrIsolatePerfoManager* cache) {
  QORBaseUnknown_var input;
  if (cache) {
    unsigned char described = 0, modification = 0;
    if (FAILED(cache->GetMainInput(feature, described, modification, input)) || !described || !modification) return {};
    return input;
  }
  const auto description = As<QORIInputDescription>(feature);
  QORIInputDescription::FeatureType type = QORIInputDescription::FeatureType_Creation;
  if (!description || FAILED(description->GetFeatureType(type)) ||
      type != QORIInputDescription::FeatureType_Modification || FAILED(description->GetMainInput(input)))
    return {};
  return input;
}

/// The feature that modifies the given one directly: among those that depend on it and the next shape of
/// its body, the first modification whose main input it is.
QORBaseUnknown_var GetModifyingFeature(const QORBaseUnknown_var& feature, QORZvrIsolatePerfoManager* cache) {
  if (!feature) return {};
  QORListValQORBaseUnknown_var candidates;
  if (const auto analysis = As<QORIStructureAnalyse>(feature))
    analysis->AnalyseDirectChildren(QORBaseUnknown::InterfaceName(), candidates);
  if (const auto shapeBody = As<QORIShapeFeatureBody>(feature)) {
    const QORBaseUnknown_var next = shapeBody->GetNextShape();
    if (next && candidates.Locate(next) == 0) candidates.Append(next);
  }
  for (const auto& candidate : candidates) {
    const auto input = ModifiedInputOf(candidate, cache);
    if (input && input == feature) return candidate;
  }
  return {};
}

/// Down the main inputs from the feature, the first input that is no member of the group.
QORBaseUnknown_var FindOutsideInput(const QORBaseUnknown_var& feature, QORZvrIsolatePerfoManager& cache) {
  Walked walked;
  QORBaseUnknown_var current = feature;
  while (current && As<QORIInputDescription>(current) && walked.Enter(current)) {
    const auto input = ModifiedInputOf(current, &cache);
    if (!input) return {};
    if (!IsMember(cache, input)) return input;
    if (input == current) return {};
    current = input;
  }
  return {};
}

/// Up the modifying features from the feature, the last one that is a member of the group; empty when that
/// is the outside input itself.
QORBaseUnknown_var FindLastFeature(QORBaseUnknown_var feature, const QORBaseUnknown_var& outside,
                                   QORZvrIsolatePerfoManager& cache) {
  Walked walked;
  walked.Enter(feature);
  for (;;) {
    QORBaseUnknown_var linked;
    unsigned short recorded = 0, linkedInList = 0;
    cache.GetLinkedObject(feature, linked, recorded, linkedInList);
    if (recorded != 1) {
      linked = GetModifyingFeature(feature, &cache);
      cache.SetLinkedObject(feature, linked, linkedInList);
    }
    if (!linked) break;
    if (!IsMember(cache, linked)) return feature;
    if (!walked.Enter(linked)) break;
    feature = linked;
  }
  return feature == outside ? QORBaseUnknown_var() : feature;
}

bool ShareAnOrderedRoot(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second) {
  const auto root = QORZvrSetServices::GetOrderedRoot(first);
  return root && root == QORZvrSetServices::GetOrderedRoot(second);
}

/// The users of the external feature outside the group lose their pointing to it.
bool CutFromOutsideUsers(const QORBaseUnknown_var& external, QORZvrIsolatePerfoManager& cache) {
  QORListValQORBaseUnknown_var absorbings;
  QORZvrAbsorptionServices::GetAbsorbings(external, QORZvrSetServices::GetOrderedRoot(external), absorbings, 0,
                                          nullptr);
  QORListValQORBaseUnknown_var remaining;
  for (const auto& absorbing : absorbings)
    if (FAILED(cache.Locate(absorbing))) remaining.Append(absorbing);
  if (remaining.IsEmpty()) return false;
  const auto replace = NewReplace(external);
  if (!replace) return false;
  replace->SetForReplacePath(nullptr, 1);
  replace->SetAllowReplaceByNul(1, 1);
  replace->SetPartialReplace(1);
  replace->KeepPointingsBelongingTo(remaining, 1);
  replace->DoReplace(1);
  return true;
}

}  // namespace

HRESULT QORKivaInternalServices::AppendCoupleInMemoLists(const QORBaseUnknown_var& last,
                                                         const QORBaseUnknown_var& outside,
                                                         QORListValQORBaseUnknown_var& lastFeatures,
                                                         QORListValQORBaseUnknown_var& outsideInputs) {
  if (!last || !outside || lastFeatures.Size() != outsideInputs.Size()) return E_INVALIDARG;
  const int position = lastFeatures.Locate(last);
  if (position != 0 && outsideInputs.Locate(outside) == position) return E_FAIL;
  lastFeatures.Append(last);
  outsideInputs.Append(outside);
  return S_OK;
}

HRESULT QORKivaInternalServices::GellAllModifiedExternal(const QORListValQORBaseUnknown_var& group,
                                                         QORZvrIsolatePerfoManager& cache,
                                                         QORListValQORBaseUnknown_var& external) {
  if (group.IsEmpty()) return E_FAIL;
  bool appended = false;
  for (const auto& feature : group) {
    if (!ModifiedInputOf(feature, &cache)) continue;
    QORListValQORBaseUnknown_var modified;
    As<QORIInputDescription>(feature)->GetListOfModifiedFeatures(modified);
    for (const auto& candidate : modified) {
      if (!candidate || SUCCEEDED(cache.Locate(candidate)) || !ShareAnOrderedRoot(candidate, feature)) continue;
      external.Append(candidate);
      appended = true;
    }
  }
  return appended ? S_OK : E_FAIL;
}

HRESULT QORKivaInternalServices::IsolateBranchesForInsertion(const QORListValQORBaseUnknown_var& group,
                                                             QORListValQORBaseUnknown_var& lastFeatures,
                                                             QORListValQORBaseUnknown_var& outsideInputs) {
  if (group.IsEmpty()) return E_INVALIDARG;
  QORZvrIsolatePerfoManager cache;
  cache.InitializePerfoBoosterForList(group);
  HRESULT result = E_FAIL;
  for (const auto& element : group) {
    const QORBaseUnknown_var feature = As<QORISpecObject>(element);
    const auto outside = FindOutsideInput(feature, cache);
    if (!feature) continue;
    const auto last = FindLastFeature(feature, outside, cache);
    if (last) result = S_OK;
    if (last && outside && ShareAnOrderedRoot(last, outside))
      AppendCoupleInMemoLists(last, outside, lastFeatures, outsideInputs);
  }
  QORListValQORBaseUnknown_var external;
  if (SUCCEEDED(GellAllModifiedExternal(group, cache, external))) {
    for (const auto& modified : external)
      if (outsideInputs.Locate(modified) == 0 && CutFromOutsideUsers(modified, cache)) result = kCutMade;
  }
  return result;
}
