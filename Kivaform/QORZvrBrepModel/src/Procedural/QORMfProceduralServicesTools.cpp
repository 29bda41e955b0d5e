// Masters, result-out features and the tools that hold features.

#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

/// The last-solid modes of the live modeler: deactivated features skipped, or taken into account.
constexpr int kSkipDeactivated = 0;
constexpr int kConsiderDeactivated = 1;

/// The feature's result out in a mode of deactivated features, as a feature.
QORISpecObject_var ResultOutInMode(const QORISpecObject_var& feature, int unchanged, int mode) {
  // The unchanged argument is passed through as received; only the mode is chosen by the two
  // callers below.
  const QORBaseUnknown_var found = QORZvlGNServices::GetFeatResultOut(feature, unchanged, mode);
  return As<QORISpecObject>(found);
}

// Takes a plain object pointer so that features, mechanical features and untyped fathers can all
// be tested; a null tool interface gives false.
bool IsTool(QORBaseUnknown* object) { return static_cast<bool>(As<QORIMechanicalTool>(object)); }

}  // namespace

QORISpecObject_var QORMfProceduralServices::GetMasterFeature(const QORISpecObject_var& feature, int type) {
  return QORZvlGNServices::GetMasterFeature(feature, type);
}

QORISpecObject_var QORMfProceduralServices::GetVisibleFeature(const QORISpecObject_var& feature, int type) {
  return QORZvlGNServices::GetVisibleFeature(feature, type);
}

// Skips deactivated features; the variant below takes them into account and is otherwise the same.
QORISpecObject_var QORMfProceduralServices::GetFeatResultOut(const QORISpecObject_var& feature, int unchanged) {
  return ResultOutInMode(feature, unchanged, kSkipDeactivated);
}

QORISpecObject_var QORMfProceduralServices::GetFeatResultOutConsideringDeactivatedFeature(
    const QORISpecObject_var& feature, int unchanged) {
  return ResultOutInMode(feature, unchanged, kConsiderDeactivated);
}

unsigned char QORMfProceduralServices::IsMasterFeature(const QORISpecObject_var& feature, int type) {
  return GetMasterFeature(feature, type) == feature ? 1 : 0;
}

// Returns the feature itself if it is a tool, otherwise the nearest tool above its master, or
// null. The unnamed argument has no effect.
QORISpecObject_var QORMfProceduralServices::GetMechanicalTool(const QORISpecObject_var& feature, unsigned char) {
  if (!feature) return {};
  if (IsTool(feature.Get())) return feature;
  // The climb starts from the master, so the tool found is the one holding the master, not
  // necessarily the direct father of the feature.
  const QORISpecObject_var master = GetMasterFeature(feature, 0);
  const QORIMechanicalFeature_var mechanical = As<QORIMechanicalFeature>(master);
  QORBaseUnknown_var father;
  if (QORIMechanicalFeature_var up = mechanical ? mechanical->GetMechanicalFather() : QORIMechanicalFeature_var()) {
    // Climbs mechanical fathers to the first tool; current ends null when none of them is one.
    QORIMechanicalFeature_var current = up;
    while (current && !IsTool(current.Get())) current = current->GetMechanicalFather();
    father = current;
  } else if (master) {
    // Without a mechanical father only the direct structural father is tried, with no further
    // climb.
    father = master->GetFather();
  }
  // This test matters for the structural father, which may be of another kind; the climb above can
  // only leave a tool or null.
  return IsTool(father.Get()) ? As<QORISpecObject>(father) : QORISpecObject_var();
}

// Null when the feature is null or no tool holds it.
QORISpecAttribute_var QORMfProceduralServices::GetMechanicalToolAttrResultOUT(const QORISpecObject_var& feature) {
  if (!feature) return {};
  const QORISpecObject_var tool = GetMechanicalTool(feature);
  return tool ? tool->GetAttribute(MaSupport) : QORISpecAttribute_var();
}

// For callers that need only the answer; the tools found are dropped.
unsigned char QORMfProceduralServices::IsSameTools(const QORISpecObject_var& first, const QORISpecObject_var& second) {
  QORISpecObject_var firstTool, secondTool;
  return IsSameTools(first, second, firstTool, secondTool);
}

unsigned char QORMfProceduralServices::IsSameTools(const QORISpecObject_var& first, const QORISpecObject_var& second,
                                                   QORISpecObject_var& firstTool, QORISpecObject_var& secondTool) {
  // The early returns here and below leave firstTool and secondTool untouched, so a result of 1
  // does not mean that they were filled. Two null features count as the same, a single null one as
  // different.
  if (first == second) return 1;
  if (!first || !second) return 0;
  const QORISpecObject_var a = QORZvlGNServices::GetMasterFeatForRO_or_ROC(first),
                           b = QORZvlGNServices::GetMasterFeatForRO_or_ROC(second);
  // A shared master settles the answer without looking for tools.
  if (a == b) return 1;
  firstTool = GetMechanicalTool(a);
  secondTool = GetMechanicalTool(b);
  // Two null tools compare equal as well, so features that both lie outside any tool give 1.
  return firstTool == secondTool ? 1 : 0;
}
