// The old entry points of the parents and children analysis, the family, and the order questions: which
// of a list of features come last or first in the part.

#include <algorithm>

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/MF0STARTUP/QORMfMechanicalFeature.h"

namespace {

/// Which end of the part's order a question wants.
enum class OrderMode : int { Last = 0, First = 1 };

/// The start-up name of the part feature.
constexpr const char* kMfPart = "MfPart";

QORIStructureAnalyse_var AnalyserOf(QORBaseUnknown* feature) {
  QORMfTrace::trace << " Warning : please use the new interface QORIStructureAnalyse " << QORMfTraceManip::endl;
  return As<QORIStructureAnalyse>(feature);
}

/// Whether position `candidate` beats `best` for the mode.
bool Beats(OrderMode mode, int candidate, int best) {
  return mode == OrderMode::Last ? candidate > best : candidate < best;
}

int PositionInFather(const QORISpecObject_var& feature) {
  return As<QORIDescendants>(feature->GetFather())->GetPosition(feature);
}

/// The ancestor of `father` just below the part (the topmost when no part is met); empty when `father`
/// is the part or null.
QORISpecObject_var AncestorBelowThePart(QORISpecObject_var father) {
  QORISpecObject_var below;
  while (father && !father->IsSubTypeOf(kMfPart)) {
    below = father;
    father = father->GetFather();
  }
  return below;
}

}  // namespace

void QORMfMechanicalFeature::AnalyseParents(const char* interfaceName, QORListValQORBaseUnknown_var& parents) {
  AnalyserOf(Identity())->AnalyseParents(interfaceName, parents);
}

void QORMfMechanicalFeature::AnalyseDirectParents(const char* interfaceName, QORListValQORBaseUnknown_var& parents) {
  AnalyserOf(Identity())->AnalyseDirectParents(interfaceName, parents);
}

void QORMfMechanicalFeature::AnalyseChildren(const char* interfaceName, QORListValQORBaseUnknown_var& children) {
  AnalyserOf(Identity())->AnalyseChildren(interfaceName, children);
}

void QORMfMechanicalFeature::AnalyseDirectChildren(const char* interfaceName, QORListValQORBaseUnknown_var& children) {
  AnalyserOf(Identity())->AnalyseDirectChildren(interfaceName, children);
}

namespace {
QORListValQORISpecObject_var AsFeatures(const QORListValQORBaseUnknown_var& objects) {
  QORListValQORISpecObject_var features;
  for (const QORBaseUnknown_var& object : objects) features.Append(As<QORISpecObject>(object));
  return features;
}
}  // namespace

QORListValQORISpecObject_var QORMfMechanicalFeature::ListParents() {
  QORListValQORBaseUnknown_var parents;
  As<QORIMechanicalFeature>(Identity())->AnalyseDirectParents(QORISpecObject::InterfaceName(), parents);
  return AsFeatures(parents);
}

QORListValQORISpecObject_var QORMfMechanicalFeature::ListChildren() {
  QORListValQORBaseUnknown_var children;
  As<QORIMechanicalFeature>(Identity())->AnalyseDirectChildren(QORISpecObject::InterfaceName(), children);
  return AsFeatures(children);
}

void QORMfMechanicalFeature::GetFamily(QORListValQORISpecObject_var& family) {
  if (const auto descendants = As<QORIDescendants>(Identity()))
    family.Append(descendants->GetAllChildren(QORISpecObject::InterfaceName()));
}

std::unique_ptr<QORListValQORISpecObject_var> QORMfMechanicalFeature::GetLastParents(
    const char* name, const QORListValQORBaseUnknown_var& elements) {
  return GetACoupleOfChildren(static_cast<int>(OrderMode::Last), name, elements);
}

std::unique_ptr<QORListValQORISpecObject_var> QORMfMechanicalFeature::GetFirstChildren(
    const char* name, const QORListValQORBaseUnknown_var& elements) {
  return GetACoupleOfChildren(static_cast<int>(OrderMode::First), name, elements);
}

std::unique_ptr<QORListValQORISpecObject_var> QORMfMechanicalFeature::GetACoupleOfChildren(
    int mode, const char*, const QORListValQORBaseUnknown_var& elements) {
  auto chosen = std::make_unique<QORListValQORISpecObject_var>();
  if (elements.IsEmpty()) return chosen;
  const OrderMode order = static_cast<OrderMode>(mode);
  const QORISpecObject_var father = Self()->GetFather();
  QORListValQORISpecObject_var siblings, outer;
  for (const QORBaseUnknown_var& element : elements) {
    const auto feature = As<QORISpecObject>(element);
    if (!feature) continue;
    const QORISpecObject_var elementFather = feature->GetFather();
    if (elementFather && elementFather == father)
      siblings.Append(feature);
    else if (const QORISpecObject_var below = AncestorBelowThePart(elementFather))
      outer.Append(below);
  }
  if (!siblings.IsEmpty()) {
    const auto descendants = As<QORIDescendants>(father);
    QORISpecObject_var best = siblings[1];
    int bestPosition = descendants->GetPosition(best);
    for (int index = 2; index <= siblings.Size(); ++index) {
      const int position = descendants->GetPosition(siblings[index]);
      if (!Beats(order, position, bestPosition)) continue;
      best = siblings[index];
      bestPosition = position;
    }
    chosen->Append(best);
  }
  if (outer.IsEmpty()) return chosen;
  QORISpecObject_var holder = outer[1];
  int holderPosition = PositionInFather(holder);
  for (int index = 2; index <= outer.Size(); ++index) {
    if (!outer[index]->GetFather()) continue;
    const int position = PositionInFather(outer[index]);
    if (!Beats(order, position, holderPosition)) continue;
    holder = outer[index];
    holderPosition = position;
  }
  // Among the elements that the chosen holder holds directly, the one furthest down it, in both modes; it
  // is appended once for each such element from the first on, as callers have always read it.
  const auto held = As<QORIDescendants>(holder);
  int furthest = 0;
  for (const QORBaseUnknown_var& element : elements) {
    const auto feature = As<QORISpecObject>(element);
    if (!feature || !(feature->GetFather() == holder)) continue;
    furthest = std::max(furthest, held->GetPosition(feature));
    chosen->Append(held->GetChildAtPosition(furthest));
  }
  return chosen;
}
