// The end of an insertion: the users of what an inserted feature modifies are re-pointed to it, so that the
// feature really sits in the history.

#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Runtime/QORError.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"
#include "Kivaform/QORZvrServices/QORZvrInsertObject.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

constexpr int kPartialReplaceDirect = 1;
constexpr int kPartialReplaceOfSolidBooleans = 2;
constexpr int kPartialReplaceInOrderedRoot = 3;
constexpr int kCycleDetectionInOrderedRoot = 2;
constexpr int kReplaceWithoutUpdate = 1;
constexpr int kRecursive = 1;

bool IsASolidBooleanOperation(const QORBaseUnknown_var& object) {
  return As<QORIPrtBooleanOperation>(object) && IsASolid(object);
}

// A missing description, a type that cannot be read and a type other than modification all give an
// empty list, so such an object has no candidates of its own.
QORListValQORBaseUnknown_var ModifiedFeaturesOf(const QORBaseUnknown_var& object) {
  QORListValQORBaseUnknown_var modified;
  const auto description = As<QORIInputDescription>(object);
  QORIInputDescription::FeatureType type = QORIInputDescription::FeatureType_Creation;
  if (description && SUCCEEDED(description->GetFeatureType(type)) &&
      type == QORIInputDescription::FeatureType_Modification)
    description->GetListOfModifiedFeatures(modified);
  return modified;
}

/// A solid whose own set is a solid body: the body's chain of plugs already carries it.
bool IsCarriedByItsBody(const QORBaseUnknown_var& object) {
  if (!IsASolid(object)) return false;
  QORBaseUnknown_var set;
  QORZvrSetServices::GetDirectSet(object, set);
  return set && QORZvrSetServices::IsASolidBody(set) == S_OK;
}

bool IsItsOwnVisibleFeature(const QORBaseUnknown_var& object) {
  const auto feature = As<QORISpecObject>(object);
  return feature && QORKivaServices::GetVisibleFeature(feature) == feature;
}

}  // namespace

// Tries every object even after one fails. A later status replaces an earlier one unless it is
// S_OK, so callers have to compare with S_OK: the value 1 passes a SUCCEEDED test.
HRESULT QORZvrInsertObject::RerouteLinks() {
  HRESULT result = S_OK;
  for (const auto& object : objects_) {
    const HRESULT rerouted = RerouteTo(object);
    if (rerouted != S_OK) result = rerouted;
  }
  return result;
}

// Explicit inputs win over the modified features, but count only for an insertion of one object;
// with several, nobody gets candidates from them. Outside an ordered root the modified features
// are taken unfiltered.
QORListValQORBaseUnknown_var QORZvrInsertObject::CandidatesOf(const QORBaseUnknown_var& object,
                                                              const QORBaseUnknown_var& root, bool direct) {
  if (explicitInputsGiven_) return objects_.Size() == 1 ? explicitInputs_ : QORListValQORBaseUnknown_var();
  const auto modified = ModifiedFeaturesOf(object);
  if (direct) return modified;
  QORListValQORBaseUnknown_var candidates;
  // Features inserted together must not be replaced by one another, and those of another root are
  // left alone. If the object modifies A and B and B is inserted too, only A remains.
  for (const auto& feature : modified)
    if (feature && !objects_.Locate(feature) && QORZvrSetServices::GetOrderedRoot(feature) == root)
      candidates.Append(feature);
  return candidates;
}

// Climbs from the object through the absorbing features that belong to the same insertion. If X is
// absorbed by Y, Y by Z, and only X and Y are inserted, the source is Y and absorbing comes out as
// Z.
QORBaseUnknown_var QORZvrInsertObject::SourceOf(const QORBaseUnknown_var& object, QORBaseUnknown_var& absorbing) {
  QORBaseUnknown_var source = object;
  while (QORZvrAbsorptionServices::GetAbsorbing(source, absorbing, 0) == S_OK && objects_.Locate(absorbing))
    source = absorbing;
  return source;
}

/// Returns the status this object leaves: S_OK, E_FAIL after a failed replace, 1 after broken pointings.
HRESULT QORZvrInsertObject::RerouteTo(const QORBaseUnknown_var& object) {
  if (IsCarriedByItsBody(object)) return S_OK;
  const QORBaseUnknown_var root = QORZvrSetServices::GetOrderedRoot(object);
  // An object without an ordered root is handled only when outsideRoot_ is set, and then in the
  // direct way.
  if (!root && !outsideRoot_) return S_OK;
  const bool direct = !root;
  if (!IsItsOwnVisibleFeature(object)) return S_OK;
  const auto candidates = CandidatesOf(object, root, direct);
  if (candidates.IsEmpty()) return S_OK;

  HRESULT result = S_OK;
  QORBaseUnknown_var absorbing;
  const QORBaseUnknown_var source = SourceOf(object, absorbing);
  bool updated = false;
  // A source without a path can replace nothing, but the pointings are still examined below.
  if (PathOf(source)) {
    for (const auto& candidate : candidates) {
      if (!ReplaceBySource(candidate, source, direct, updated)) result = E_FAIL;
      // Asked after a replace, since a user that has just been re-pointed to the source may now be
      // what absorbs it.
      if (!absorbing) {
        QORZvrAbsorptionServices::GetAbsorbing(source, absorbing, 0);
        QORBaseUnknown_var further;
        // Only an absorbing that nothing absorbs in turn takes the source's place.
        if (absorbing && QORZvrAbsorptionServices::GetAbsorbing(absorbing, further, 0) == S_OK) absorbing = {};
      }
    }
  }
  if (absorbing) ReplaceSourceByAbsorbing(source, absorbing);
  // Comes last, so broken pointings are reported as 1 even when a replace has failed.
  if (BreakBadPointings(source, candidates)) result = 1;
  return result;
}

// Returns false only when the status says that nothing was replaced. The caller owns the updated
// flag and shares it between the candidates, so three candidates bring the source up to date once,
// before the first replace.
bool QORZvrInsertObject::ReplaceBySource(const QORBaseUnknown_var& candidate, const QORBaseUnknown_var& source,
                                         bool direct, bool& updated) {
  const auto replace = NewReplace(candidate);
  if (direct) {
    replace->SetPartialReplace(kPartialReplaceDirect);
  } else {
    replace->SetCycleDetection(kCycleDetectionInOrderedRoot);
    replace->SetPartialReplace(kPartialReplaceInOrderedRoot);
  }
  if (IsASolidBooleanOperation(source) && IsASolidBooleanOperation(candidate))
    replace->SetPartialReplace(kPartialReplaceOfSolidBooleans);
  if (QORZvrLevelManagerCommon::ZVR_REPLACE_WITHOUT_UPDATE() || replaceWithoutUpdate_) {
    replace->SetReplaceMode(kReplaceWithoutUpdate);
  } else if (!updated) {
    updated = true;
    UpdateBeforeReplace(source);
  }
  // The path stays in a local because the replace receives a raw pointer to it and uses it until
  // DoReplace has run.
  const auto path = PathOf(source);
  replace->SetForReplacePath(path.Get(), kRecursive);
  replace->DoReplace(kRecursive);
  return replace->GetReplaceStatus(elementOnlyStatus_ ? 0 : 1) != QORMcoReplaceObject::NotReplaced;
}

/// The source is brought up to date before its path replaces anything; a host error there only means that
/// the replace works from what the source has.
void QORZvrInsertObject::UpdateBeforeReplace(const QORBaseUnknown_var& source) {
  const auto errors = As<QORIUpdateError>(source);
  // A source already marked with an update error is not updated again.
  if (errors && errors->TestExistingUpdateError() == 1) return;
  const auto feature = As<QORISpecObject>(source);
  if (!feature) return;
  try {
    feature->Update(QORBaseUnknown_var());
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
}

// The earlier replaces made the users of the candidates point to the source; this one passes them
// on to the feature that absorbs it. No status is read here, so the outcome does not change what
// RerouteTo returns.
void QORZvrInsertObject::ReplaceSourceByAbsorbing(const QORBaseUnknown_var& source,
                                                  const QORBaseUnknown_var& absorbing) {
  const auto replace = NewReplace(source);
  replace->SetCycleDetection(kCycleDetectionInOrderedRoot);
  replace->SetPartialReplace(kPartialReplaceInOrderedRoot);
  if (IsASolidBooleanOperation(absorbing) && IsASolidBooleanOperation(source))
    replace->SetPartialReplace(kPartialReplaceOfSolidBooleans);
  const auto path = PathOf(absorbing);
  replace->SetForReplacePath(path.Get(), kRecursive);
  replace->DoReplace(kRecursive);
}

// Handles the source first and then each candidate, with the source as the limit: two candidates
// make three passes. The loop does not stop at the first broken pointing, so that the remaining
// elements are treated too.
bool QORZvrInsertObject::BreakBadPointings(const QORBaseUnknown_var& source,
                                           const QORListValQORBaseUnknown_var& candidates) {
  QORListValQORBaseUnknown_var elements{source};
  for (const auto& candidate : candidates) elements.Append(candidate);
  bool broken = false;
  for (const auto& element : elements) {
    const auto repair = QORMake<QORMcoReplaceObject>(element, nullptr, nullptr, nullptr);
    repair->SetLimit(source, kRecursive);
    if (repair->BreakPointingBadLink() != 0) broken = true;
  }
  return broken;
}
