// The replace-aggregate answers of geometrical elements, bodies, sets and sketches: the boxes of their pointed
// sub-elements, a sub-element's counterpart on the replacing element, and its element in a replacing path.

#include "Kivaform/QORZvrReplace/QOREPartReplaceAggregate.h"

#include <utility>

#include "Host/Features/QORISpecObject.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfReroute/QORMfBRepReroute.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrReplace/QORMcoPathAnalyse.h"
#include "Kivaform/QORZvrReplace/src/QORZvrReplaceLinks.h"

QOR_REGISTER(QOREPartReplaceAggregate)
    .Kind(2)
    .Component("Kivaform")
    .Extends("GeometricalElement", "MechanicalTool", "HybridBody", "PRTSketch")
    .Answers<QORIPartReplaceAggregate>();
QOR_REGISTER(QOREPartReplaceAggregate2)
    .Kind(2)
    .Component("Kivaform")
    .Extends("GeometricalElement", "MechanicalTool", "HybridBody", "PRTSketch")
    .Answers<QORIPartReplaceAggregate2>();

namespace {

/// With the flag 1 the general box builder associates only the sub-elements pointed at as "Support".
enum class BoxFlag : int { All = 0, SupportOnly = 1 };

/// The boxes of the element's pointed sub-elements, by the builder that fits the element; a solid has
/// none while hybrid bodies are off.
void BuildBoxes(const QORBaseUnknown_var& element, QORListValQORBaseUnknown_var& boxes, BoxFlag flag) {
  if (const auto tool = As<QORIMechanicalTool>(element)) {
    QORMfBRepReroute::GetAggregatedBoxesInMechanicalTool(tool, boxes);
  } else if (!IsASolid(element)) {
    const int value = static_cast<int>(flag);
    QORMfBRepReroute::GetAggregatedBoxes(As<QORISpecObject>(element), boxes, value);
  } else if (QORUILevelManager::IRD_HYBRIDBODY()) {
    QORMfBRepReroute::GetAggregatedBoxesForSolid(As<QORISpecObject>(element), boxes);
  }
}

/// The list goes to the caller only when the builder raised no error of the host.
HRESULT AggregatedBoxes(const QORBaseUnknown_var& element, QORListValQORBaseUnknown_var& boxes, BoxFlag flag) {
  QORListValQORBaseUnknown_var list;
  try {
    BuildBoxes(element, list, flag);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return E_FAIL;
  }
  boxes = std::move(list);
  return S_OK;
}

HRESULT SearchSelections(const QORBaseUnknown_var& element, const QORBaseUnknown_var& aggregated,
                         const QORBaseUnknown_var& replacing, QORListValQORBaseUnknown_var& candidates) {
  const auto feature = As<QORISpecObject>(element);
  if (!feature || !aggregated || !replacing) return E_FAIL;
  return QORMfBRepReroute::FindValidSelectionForReplace(feature, replacing, aggregated, candidates);
}

HRESULT FirstCandidate(HRESULT searched, const QORListValQORBaseUnknown_var& candidates, QORBaseUnknown_var& result) {
  if (FAILED(searched) || candidates.IsEmpty() || !candidates[1]) return E_FAIL;
  result = candidates[1];
  return S_OK;
}

/// What the path holds for the element: one of its own type, or else one with a 3D behaviour that is a
/// solid or has the element's dimension. `compared` tells whether both 3D behaviours were there to compare.
QORBaseUnknown_var SameKindInPath(const QORBaseUnknown_var& element, const QORMcoPathAnalyse& path, bool& compared) {
  compared = false;
  if (auto same = path.SearchA(element->GetImpl(0)->IsA())) return same;
  const auto behavior = As<QORIMf3DBehavior>(element);
  const QORBaseUnknown_var found = path.Search(QORIMf3DBehavior::IID());
  if (!behavior || !found) return {};
  compared = true;
  if (IsASolid(found) || QORMfBRepServices::GetDimension(element) == QORMfBRepServices::GetDimension(found))
    return found;
  return {};
}

bool IsABody(const QORBaseUnknown_var& element) {
  const QORBaseUnknown* implementation = element->GetImpl(0);
  return implementation->IsAKindOf("MechanicalTool") || implementation->IsAKindOf("HybridBody");
}

}  // namespace

HRESULT QOREPartReplaceAggregate::GetAggregatedBoxes(QORListValQORBaseUnknown_var& boxes) {
  return AggregatedBoxes(QORBaseUnknown_var(this), boxes, BoxFlag::All);
}

HRESULT QOREPartReplaceAggregate2::GetAggregatedBoxes(QORListValQORBaseUnknown_var& boxes) {
  return AggregatedBoxes(QORBaseUnknown_var(this), boxes, BoxFlag::SupportOnly);
}

HRESULT QOREPartReplaceAggregate::GetAggregatedReplacingElement(QORBaseUnknown_var aggregated,
                                                                QORBaseUnknown_var replacing,
                                                                QORBaseUnknown_var& result) {
  const int shunted = QORMfBRepFLAGS::SEMANTIC_EDGE_DBG_SHUNTE_AUTOMATIC_SELECTION();
  QORListValQORBaseUnknown_var candidates;
  HRESULT searched = E_FAIL;
  try {
    searched = SearchSelections(QORBaseUnknown_var(this), aggregated, replacing, candidates);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    searched = E_FAIL;
  }
  // The switch turns the automatic selection off only once the search has run.
  if (shunted) {
    QORSysBftier(-1853, "QOREPartReplaceAggregate::GetAggregatedReplacingElement SHUNTE_AUTOMATIC_SELECTION", 0);
    candidates.RemoveAll();
    return E_FAIL;
  }
  if (FAILED(FirstCandidate(searched, candidates, result))) return E_FAIL;
  if (QORMfBRepFLAGS::SEMANTIC_EDGE_ORIENTATION_AUTOMATIC_SELECTION() > 0)
    QORMfIntersectEdgeServices::TransferSemanticContext(aggregated.Get(), result.Get(), 1);
  return S_OK;
}

HRESULT QOREPartReplaceAggregate2::GetAggregatedReplacingElement(QORBaseUnknown_var aggregated,
                                                                 QORBaseUnknown_var replacing,
                                                                 QORBaseUnknown_var& result) {
  QORListValQORBaseUnknown_var candidates;
  const HRESULT searched = SearchSelections(QORBaseUnknown_var(this), aggregated, replacing, candidates);
  return FirstCandidate(searched, candidates, result);
}

HRESULT QOREPartReplaceAggregate::FindReplacingElementInPath(const QORPathElement* path, QORBaseUnknown_var& result) {
  const QORBaseUnknown_var element(this);
  const QORMcoPathAnalyse analysed(path);
  bool compared = false;
  QORBaseUnknown_var found = SameKindInPath(element, analysed, compared);
  // A body falls back to the bodies of the path only when no 3D behaviour could be compared.
  if (!found && !compared && IsABody(element)) {
    found = analysed.SearchA("MechanicalTool");
    if (!found) found = analysed.SearchA("HybridBody");
  }
  if (!found) return E_FAIL;
  result = found;
  return S_OK;
}

HRESULT QOREPartReplaceAggregate2::FindReplacingElementInPath(const QORPathElement* path, QORBaseUnknown_var& result) {
  const QORMcoPathAnalyse analysed(path);
  bool compared = false;
  const QORBaseUnknown_var found = SameKindInPath(QORBaseUnknown_var(this), analysed, compared);
  if (!found) return E_FAIL;
  result = found;
  return S_OK;
}
