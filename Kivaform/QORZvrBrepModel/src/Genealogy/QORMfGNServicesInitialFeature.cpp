// The feature that created a piece of topology: the initial feature of a set of support nodes and of one node,
// with or without its initial node. The node's "IF" (feature number) and "IN" (node tag) attributes cache the
// answer, so that repeated questions on one node do not walk the naming graph again.

#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

/// Whether the three-argument form may read and write the node's cached feature number.
bool UsesCache(QORMfNodeReportType type, std::uint32_t mode) {
  return type == MfNodeModification && HasEveryBit(mode, MfFathersOrSons_InitialOnly) &&
         !HasEveryBit(mode, MfFathersOrSons_VisibleOnly) && !HasEveryBit(mode, MfFathersOrSons_CrossingBridge) &&
         !HasEveryBit(mode, MfFathersOrSons_StopAtSimplif) && !HasEveryBit(mode, MfFathersOrSons_SameConnexity);
}

/// The feature of the number cached on the node, in the specification container of the node's graph.
QORISpecObject_var CachedFeature(QORBrpObject* node, int number) {
  QORBrpScope* scope = node->GetScope();
  QORBrpGraph* graph = scope ? scope->GetGraph() : nullptr;
  if (number == 0 || !graph) return {};
  const auto context = As<QORINamingContext>(QORMfBRepServices::FindSpecContainer(graph));
  if (!context) return {};
  return As<QORISpecObject>(
      QORMfBRepServices::FindFeature(static_cast<std::uint32_t>(number), context, QORMfBRepServices::FindAlways, 0));
}

std::uint32_t NumberOf(const QORISpecObject_var& feature) { return QORMfBRepServices::GetDiezele(feature); }

/// The node's initial node in the scope of the feature number: the node of the cached tag, or with no tag
/// its first grandfather in that scope.
QORBrpObject* InitialNodeInScope(QORBrpObject* node, std::uint32_t number, unsigned int tag) {
  QORBrpGraph* graph = node->GetScope() ? node->GetScope()->GetGraph() : nullptr;
  QORBrpScope* scope = graph ? graph->FindScope(number) : nullptr;
  if (!scope) return nullptr;
  if (tag == 0) {
    QORListPtrQORBrpObject fathers;
    QORMfGNServices::SearchGranFathers(node, MfNodeModification, scope, MfFathersOrSons_InitialOnly, fathers, 0,
                                       nullptr);
    return fathers.IsEmpty() ? nullptr : fathers[1];
  }
  for (int position = 1; position <= scope->GetNbNodes(QORBrpScope::Cells); ++position) {
    QORBrpObject* candidate = scope->GetNode(position, QORBrpScope::Cells);
    if (candidate && candidate->GetKey() == tag) return candidate;
  }
  return nullptr;
}

/// Runs an ancestor search: one that finds no feature answers nothing found, as these forms do.
template <class Search>
void FindingNothingQuietly(Search&& search) {
  try {
    search();
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORMfErrInternalError")) thrown.Rethrow();
    thrown.Flush();
  }
}

}  // namespace

QORISpecObject_var QORMfGNServices::GetInitialFeature(QORListPtrQORBrpObject& nodes, QORReportSelect* selector,
                                                      QORMfNodeReportType type, std::uint32_t mode,
                                                      QORMfBRepType brepType) {
  QORListValQORISpecObject_var features;
  FindingNothingQuietly([&] { GetAncestorsFeatures(nodes, selector, features, type, mode, brepType); });
  return features.IsEmpty() ? QORISpecObject_var() : features[1];
}

QORISpecObject_var QORMfGNServices::GetInitialFeature(QORBrpObject* node, QORMfNodeReportType type,
                                                      std::uint32_t mode) {
  if (!node) return {};
  const bool cached = UsesCache(type, mode);
  if (cached) {
    if (QORISpecObject_var feature = CachedFeature(node, GetDiezeleIFOnNode(node))) return feature;
  }
  QORListValQORISpecObject_var features;
  FindingNothingQuietly([&] { GetAncestorsFeatures(node, type, mode, features); });
  if (features.IsEmpty()) return {};
  const QORISpecObject_var feature = features[1];
  if (cached && feature && NumberOf(feature) != 0) PutDiezeleIFOnNode(node, static_cast<int>(NumberOf(feature)));
  return feature;
}

QORISpecObject_var QORMfGNServices::GetInitialFeature(QORBrpObject* node, QORMfNodeReportType type,
                                                      QORBrpObject*& initialNode) {
  if (!node) return {};
  QORISpecObject_var feature;
  if (type == MfNodeModification) {
    const int number = GetDiezeleIFOnNode(node);
    feature = CachedFeature(node, number);
    if (feature) {
      const unsigned int tag = GetBrpeleINOnNode(node);
      initialNode = InitialNodeInScope(node, static_cast<std::uint32_t>(number), tag);
      if (initialNode && tag == 0) PutBrpeleINOnNode(node, static_cast<int>(initialNode->GetKey()));
    }
  }
  if (feature || initialNode) return feature;

  QORListValQORISpecObject_var features;
  QORListPtrQORBrpObject ancestors;
  FindingNothingQuietly(
      [&] { GetAncestorsFeatures(node, type, MfFathersOrSons_InitialOnly, features, &ancestors, nullptr, nullptr); });
  if (features.IsEmpty()) return {};
  feature = features[1];
  if (!feature) QORMfRaiseNull(QORRaiseSite::ErrorTrace, L"Specs[1]");
  const std::uint32_t number = NumberOf(feature);
  if (number == 0) return feature;
  PutDiezeleIFOnNode(node, static_cast<int>(number));
  for (QORBrpObject* ancestor : ancestors) {
    if (!ancestor || !ancestor->GetScope() || ancestor->GetScope()->GetIdentifier().GetULong32() != number) continue;
    initialNode = ancestor;
    PutBrpeleINOnNode(node, static_cast<int>(ancestor->GetKey()));
    break;
  }
  return feature;
}
