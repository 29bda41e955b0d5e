// Among pasted or inserted features, the one to make current: the last one that is shown, not merely the
// body of another, and not inside another's delimitation, or the body or set that holds it.

#include <unordered_set>

#include "Host/Features/QORICCPInfo.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Knowledge/QORIKnqRelation.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/Bodies/QORZvlSetServices.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"

namespace {

// Keeps the first occurrence of each object in the given order, so A, B, A becomes A, B. Identity
// is the implementation pointer, so two handles on one object count once. Empty handles are
// dropped, which the later steps rely on when they use the features unchecked.
QORListValQORISpecObject_var WithoutDuplicates(const QORListValQORISpecObject_var& features) {
  QORListValQORISpecObject_var unique;
  std::unordered_set<const QORBaseUnknown*> met;
  for (const auto& feature : features)
    if (feature && met.insert(feature->GetImpl(0)).second) unique.Append(feature);
  return unique;
}

// A feature without QORICCPInfo counts as copied too; only one whose info answers 0 is left out.
bool IsCopied(const QORISpecObject_var& feature) {
  const auto info = As<QORICCPInfo>(feature);
  return !info || info->IsToolOrInOrderedSet() != 0;
}

/// A body or set that something of the shown features depends on stands only for them.
bool HoldsShownFeature(const QORISpecObject_var& feature, const QORListValQORISpecObject_var& shown) {
  if (!As<QORIBasicTool>(feature)) return false;
  const auto analysis = As<QORIStructureAnalyse>(feature);
  if (!analysis) return false;
  QORListValQORBaseUnknown_var dependents;
  analysis->AnalyseChildren(QORBaseUnknown::InterfaceName(), dependents);
  for (const auto& dependent : dependents)
    for (const auto& candidate : shown)
      if (dependent == candidate) return true;
  return false;
}

// A feature is not tested against itself, and the test runs one way: the other feature comes
// first, as the one whose delimitation is searched.
bool IsDelimitedByAnother(const QORISpecObject_var& feature, const QORListValQORISpecObject_var& features) {
  for (const auto& other : features)
    if (other != feature && QORMfGraphServices::IsInTreeDelimitation(other, feature)) return true;
  return false;
}

/// The object that a copy takes in the feature's place, or the feature itself.
QORISpecObject_var Replicated(const QORISpecObject_var& feature) {
  const auto info = As<QORICCPInfo>(feature);
  QORBaseUnknown_var replicated;
  if (!info || info->IsComponentToReplicate(replicated) != 1) return feature;
  const auto replacing = As<QORISpecObject>(replicated);
  return replacing ? replacing : feature;
}

// The predicate names what to remove, not what to keep. The result is a new list, so the predicate
// may look at the unfiltered one while it runs.
template <typename Drop>
QORListValQORISpecObject_var Kept(const QORListValQORISpecObject_var& features, Drop drop) {
  QORListValQORISpecObject_var kept;
  for (const auto& feature : features)
    if (!drop(feature)) kept.Append(feature);
  return kept;
}

bool IsSetOrBody(const QORISpecObject_var& feature) {
  const QORBaseUnknown_var object = feature;
  return QORZvlSetServices::IsAGSOrAnOGS(object, 0) == S_OK || QORZvlSetServices::IsASolidBody(object) == S_OK ||
         QORZvlSetServices::IsABody(object) == S_OK;
}

// Starts at the father, so the feature itself is never the answer, and gives empty when the top is
// reached without a tool.
QORISpecObject_var FirstBasicToolAbove(const QORISpecObject_var& feature) {
  QORISpecObject_var father = feature->GetFather();
  while (father && !As<QORIBasicTool>(father)) father = father->GetFather();
  return father;
}

/// The candidate itself, the body or set to make current in its place, or empty to look further back.
QORISpecObject_var CurrentFor(const QORISpecObject_var& candidate) {
  if (IsSetOrBody(candidate) || As<QORIShapeFeatureBody>(candidate)) return candidate;
  if (!As<QORI3DGeometricalElement>(candidate) && !As<QORIKnqRelation>(candidate)) return {};
  const auto tool = FirstBasicToolAbove(candidate);
  if (!tool) return {};
  // The ordered set is tested before the kinds of tool because it changes the answer: inside one
  // the candidate itself becomes current, elsewhere the tool that holds it.
  if (QORZvlSetServices::IsAnOrderedSet(tool, 0) == S_OK) return candidate;
  if (As<QORIWFSTool>(tool) || As<QORIMechanicalTool>(tool)) return tool;
  return {};
}

}  // namespace

QORISpecObject_var QORKivaInternalServices::FindFeatureToBeSetCurrent(const QORListValQORISpecObject_var& features) {
  auto candidates = Kept(WithoutDuplicates(features), [](const auto& feature) { return !IsCopied(feature); });
  // Runs from the end because a removal shifts the later positions down. Taking out position 3 of
  // 4 moves the last one to 3, and that one has already been tested.
  for (int position = candidates.Size(); position >= 1; --position)
    if (IsHidden(candidates[position])) candidates.RemovePosition(position);
  // The comparison is made against the shown features as they were before this filter, so a body
  // is dropped even when the feature depending on it is dropped as well.
  const auto shown = candidates;
  // A single candidate is not filtered, so a body or set that comes alone can still be made
  // current.
  if (candidates.Size() > 1)
    candidates = Kept(candidates, [&](const auto& feature) { return HoldsShownFeature(feature, shown); });
  if (candidates.Size() >= 2) {
    const auto remaining = candidates;
    candidates = Kept(candidates, [&](const auto& feature) { return IsDelimitedByAnother(feature, remaining); });
  }
  // Replacement comes after the filters, which therefore judge the original features. Two of them
  // may be replaced by the same object, hence the second removal of duplicates.
  for (auto& candidate : candidates) candidate = Replicated(candidate);
  candidates = WithoutDuplicates(candidates);
  // The last candidate has priority, and an empty answer passes the turn to the one before it. Of
  // three candidates where the third gives nothing, the second is tried next.
  for (int position = candidates.Size(); position >= 1; --position)
    if (const auto current = CurrentFor(candidates[position])) return current;
  return {};
}
