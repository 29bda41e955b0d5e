// The chains of shapes of a body read forward, the feature that made an edge between two features' faces,
// and the answers about a feature's behaviour and visibility that the order of features depends on.

#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

// Walks the next shapes of features to find which feature an edge between two or more of them
// comes from, and answers what a feature is or shows for ordering purposes. GetInitialFeature
// relies on GetAllNextShapes: the pair form applies ordered rules to the two chains and raises
// when none fits, while the list form counts how often a candidate occurs and falls back on the
// first feature. The sort wraps a sort on specification objects and converts the lists on the way
// in and out.
constexpr const char* kSource = "Kivaform/QORZvrBrepModel/src/QORMfProceduralServices";
constexpr const char* kSortText = "QORMfProceduralServices::QuickSortFeature";

bool IsBooleanOperation(const QORISpecObject_var& feature) {
  return static_cast<bool>(As<QORIPrtBooleanOperation>(feature));
}

/// The feature a slave geometry stands for, else the feature.
QORISpecObject_var MasterOfSlave(const QORISpecObject_var& feature) {
  const auto slave = As<QORISlaveGeometry>(feature);
  return slave && slave->IsSlave() ? slave->IsSlaveTo() : feature;
}

/// The rules of one side having no next shape: the other side's next shapes lead to the lone feature.
QORISpecObject_var FromOneSide(const QORISpecObject_var& lone, const QORListValQORISpecObject_var& nexts) {
  // The three rules are tried on one next shape before the following one is looked at. A boolean
  // operation at the first place therefore wins even if the lone feature itself comes second.
  for (const auto& next : nexts) {
    if (next == lone) return QORMfProceduralServices::GetFeatResultOut(lone, 0);
    if (QORMfProceduralServices::GetFeatResultOut(next, 0) == lone) return lone;
    if (IsBooleanOperation(next)) return next;
  }
  return {};
}

// Pairs are tried with the first chain outside, so an early shape of the first side meets the
// whole second chain before the next one has its turn. Within a pair, a shared shape goes before a
// shared result, and that before a boolean operation.
QORISpecObject_var FromBothSides(const QORListValQORISpecObject_var& firsts,
                                 const QORListValQORISpecObject_var& seconds) {
  for (const auto& a : firsts) {
    for (const auto& b : seconds) {
      if (a == b) return QORMfProceduralServices::GetFeatResultOut(a, 0);
      const QORISpecObject_var out = QORMfProceduralServices::GetFeatResultOut(a, 0);
      if (out == QORMfProceduralServices::GetFeatResultOut(b, 0)) return out;
      if (IsBooleanOperation(a)) return a;
      if (IsBooleanOperation(b)) return b;
    }
  }
  return {};
}

// The head belongs in the chain so that a feature lying further along the other side's chain is
// met as a shared shape.
QORListValQORISpecObject_var Chain(const QORISpecObject_var& head, const QORListValQORISpecObject_var& nexts) {
  QORListValQORISpecObject_var chain;
  chain.Append(head);
  for (const auto& next : nexts) chain.Append(next);
  return chain;
}

}  // namespace

unsigned char QORMfProceduralServices::HasResultInOutBehavior(const QORISpecObject_var& feature) {
  if (!feature) return 0;
  if (feature->IsSubTypeOf(MfShapeFeature)) return 1;
  const auto behaviour = As<QORIMf3DBehavior>(feature);
  // An answer of 0 or above means yes, so 0 must not be read as false here.
  return behaviour && behaviour->IsASolid() >= 0 ? 1 : 0;
}

// The search starts at the father, so the feature's own access is never returned. The nearest
// ancestor that has one wins, and a null feature gives null.
QORIShapeInOutAccess_var QORMfProceduralServices::GetNextProcedural(const QORISpecObject_var& feature) {
  for (auto father = feature ? feature->GetFather() : QORISpecObject_var(); father; father = father->GetFather())
    if (auto access = As<QORIShapeInOutAccess>(father)) return access;
  return {};
}

// The starting feature is not put in first, and the shapes are appended to what the list holds,
// which the list form of GetInitialFeature relies on. In a loop from A to B and back to A, the
// walk from A gives B, then A, and stops at the second B.
void QORMfProceduralServices::GetAllNextShapes(const QORISpecObject_var& feature,
                                               QORListValQORISpecObject_var& shapes) {
  auto shape = As<QORIShapeFeatureBody>(feature);
  // A looped chain would never end: a shape met twice stops the walk.
  QORListValQORISpecObject_var seen;
  while (shape) {
    shape = shape->GetNextShape();
    const auto next = As<QORISpecObject>(shape);
    if (!next || seen.Locate(next)) break;
    seen.Append(next);
    shapes.Append(next);
  }
}

QORISpecObject_var QORMfProceduralServices::GetInitialFeature(const QORISpecObject_var& first,
                                                              const QORISpecObject_var& second) {
  if (first == second) return first;
  QORListValQORISpecObject_var nexts1, nexts2;
  // The walks start from the masters of slave geometries, but the rules below still compare with
  // the features as given.
  GetAllNextShapes(MasterOfSlave(first), nexts1);
  GetAllNextShapes(MasterOfSlave(second), nexts2);
  QORISpecObject_var found;
  if (nexts1.Size() == 0 && nexts2.Size() >= 1)
    found = FromOneSide(first, nexts2);
  else if (nexts2.Size() == 0 && nexts1.Size() >= 1)
    found = FromOneSide(second, nexts1);
  else if (nexts1.Size() && nexts2.Size())
    found = FromBothSides(Chain(first, nexts1), Chain(second, nexts2));
  // Two different features that both lack next shapes match no branch above and end here as well.
  if (!found) QORMfRaiseInternal(kSource, L"initial feature not found for this Fedge");
  return found;
}

QORISpecObject_var QORMfProceduralServices::GetInitialFeature(const QORListValQORISpecObject_var& features) {
  QORMfAssume(features.Size() >= 1, "nbFeatures >= 1", kSource, __LINE__);
  bool allFirst = true;
  for (const auto& feature : features) allFirst = allFirst && feature == features[1];
  if (allFirst) return features[1];
  QORSysBftier(99999, "QORMfProceduralServices::GetInitialFeature", 0);
  QORListValQORISpecObject_var allNexts;
  QORISpecObject_var candidate;
  int headless = 0;
  for (const auto& feature : features) {
    const int before = allNexts.Size();
    GetAllNextShapes(feature, allNexts);
    // An unchanged size means that the feature has no next shape. The last such feature becomes
    // the candidate.
    if (allNexts.Size() == before) {
      candidate = feature;
      ++headless;
    }
  }
  int occurrences = 0;
  for (const auto& next : allNexts) occurrences += candidate && next == candidate ? 1 : 0;
  // A walk lists a shape at most once, so the candidate must lie on the chain of each feature that
  // has one. For A, B and C, with C next after both A and B, there are 2 occurrences and 3 - 1 =
  // 2, so C is returned. If no feature has a next shape, 0 equals 0 and the last one is returned.
  if (candidate && occurrences == features.Size() - headless) return candidate;
  return features[1];
}

int QORMfProceduralServices::ValidFeature(const QORISpecObject_var& feature, std::uint32_t mode) {
  // Without the visible-only flag each feature is valid, and visibility is not even asked.
  if ((mode & MfFathersOrSons_VisibleOnly) != MfFathersOrSons_VisibleOnly) return 1;
  return GetVisibleFeature(feature, 1) == feature ? 1 : 0;
}

HRESULT QORMfProceduralServices::QuickSortFeature(const QORListValQORIZviMechanicalFeature_var& features,
                                                  QORListValQORIZviMechanicalFeature_var& sorted, int mode) {
  try {
    // The output is cleared before the input is read, so the two must not be the same list.
    sorted.RemoveAll();
    if (features.Size() <= 1) {
      for (const auto& feature : features) sorted.Append(feature);
      return S_OK;
    }
    QORListValQORISpecObject_var specs, sortedSpecs;
    // Features without the specification interface drop out here, which shows as a count mismatch
    // below.
    for (const auto& feature : features)
      if (const auto spec = As<QORISpecObject>(feature)) specs.Append(spec);
    if (specs.Size() == 0) {
      QORSysBftier(9101, kSortText, 0);
      return E_FAIL;
    }
    const int count = QuickSortFeature(specs, sortedSpecs, mode);
    // A mismatch is only recorded, and the sort goes on. The number packs both counts: 5 features
    // with 4 sorted give 5 + 40000 = 40005.
    if (count != features.Size())
      QORSysBftier(features.Size() + count * 10000, "QORMfProceduralServices::QuickSortFeature tri bizarroide", 0);
    for (const auto& spec : sortedSpecs)
      if (const auto feature = As<QORIZviMechanicalFeature>(spec)) sorted.Append(feature);
    if (sorted.Size() == 0) {
      QORSysBftier(9101, kSortText, 0);
      return E_FAIL;
    }
    return S_OK;
  } catch (const QORThrown& thrown) {
    // Only host errors become E_FAIL; another kind of exception goes on to the caller.
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    QORSysBftier(9199, kSortText, 0);
    return E_FAIL;
  }
}
