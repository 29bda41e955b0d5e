// The small questions the reroute asks about selections: how two accesses run relative to each other, and
// which single access stands for a whole feature used as a selection.

#include <utility>

#include "Host/Kernel/QORCurve.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Kernel/QORSurface.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfBRepRerouteServices.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessSemantic.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

namespace {

constexpr QORTrail kOrientation{"QORMfBRepRerouteServices::CompareOrientationBA"};
constexpr QORTrail kSemantic{"QORMfBRepRerouteServices::CompareOrientationSemanticBA"};

/// The selector an access made for its caller, given back to the access when the holder goes.
class AccessSelector {
 public:
  AccessSelector() = default;
  // A copy would hold the same selector and give it back a second time.
  AccessSelector(const AccessSelector&) = delete;
  AccessSelector& operator=(const AccessSelector&) = delete;
  ~AccessSelector() { selector_.GiveBack(); }
  /// 0, or the breadcrumb code of what was missing: no private interface, no selector.
  int Take(const QORIBRepAccess_var& access, int noPrivate, int noSelector) {
    access_ = As<QORIBRepAccessPriv>(access);
    if (!access_) return noPrivate;
    selector_.Hold(*access_, access_->GetSelector());
    return selector_ ? 0 : noSelector;
  }
  // The pointer is borrowed and must not be used once this holder is gone.
  QORReportSelect* Get() const { return selector_; }

 private:
  // Declared before the selector so that it is destroyed after it: the access given to Hold is
  // still referenced while the selector goes.
  QORIBRepAccessPriv_var access_;
  QORZvrHandedSelector selector_;
};

/// The selector, in the scope, of the first of the access's cells in the feature that names what `first`
/// names; 0 with none found, or the breadcrumb code of what was missing.
int MatchingCellSelector(const QORIBRepAccess_var& access, QORReportSelect* first, const QORISpecObject_var& feature,
                         QORBrpScope* scope, QORReportSelect_var& match) {
  // Candidates are requested with the type of the first selector, so that like is compared with
  // like.
  const int brepType = QORMfBRepResolve::GetBRepType(first, scope);
  const QORListValQORCell_var cells = access->GetBRepCells(feature, MfDefaultBRepType);
  if (cells.IsEmpty()) return 9303;
  for (const QORCell_var& cell : cells) {
    if (!cell) return 9304;
    QORReportSelect_var candidate = QORMfBRepResolve::GetSelector(scope, QORTopology_var(cell.Get()), brepType);
    // A cell without a selector ends the search with 9305, even if a later cell would have
    // matched.
    if (!candidate) return 9305;
    if (first->IsEqual(candidate.Get())) {
      match = std::move(candidate);
      return 0;
    }
  }
  // Reaching the end without a match is no error; the caller then leaves the orientation at 0.
  return 0;
}

bool AnswersAsGeometry(const QORIBRepAccess_var& access) {
  return access && (As<QORPoint>(access) || As<QORCurve>(access) || As<QORSurface>(access));
}

/// The nodes of the scope whose one associated object is a cell of the dimension, in node order.
QORListPtrQORBrpObject NodesOfOneCell(QORBrpScope* scope, short dimension) {
  QORListPtrQORBrpObject found;
  for (QORBrpObject* node : scope->GetNodes()) {
    // A node with two or more associated objects is passed over, even if one of them is a cell of
    // the right dimension.
    if (!node || node->GetNbAssociatedObjects() != 1) continue;
    const auto cell = As<QORCell>(node->GetAssociatedObject(1));
    if (cell && cell->GetDimension() == dimension) found.Append(node);
  }
  return found;
}

/// The access that stands for a geometrical element: its one cell of lowest dimension, or, when several
/// nodes carry such cells, the first one when it covers every cell of that dimension. False when the
/// lowest dimension is undetermined.
bool EquivalentOfGeometricalElement(const QORIGeometricalElement_var& element, QORIBRepAccess_var& access) {
  QORBrpScope* scope = element->GetScope();
  QORBRepAccessFactory* factory = scope ? QORMfBRepUtils::GetInternalBRepAccessFactory(element) : nullptr;
  const QORBody_var body = factory ? QORMfGNServices::GetBody(scope) : QORBody_var();
  // A missing scope, factory or body ends up here. The access stays as the caller passed it, and
  // EquivalentObjSel goes on to judge that value.
  if (!body) return true;
  const short dimension = QORMfTopoServices::GetLowDimension(body);
  if (dimension == -1) return false;
  const QORListPtrQORBrpObject nodes = NodesOfOneCell(scope, dimension);
  if (nodes.IsEmpty()) return true;
  access =
      factory->DecodeNodeInScope(nodes[1], scope, QORCell_var(), MfUndeterminedElement, MfSelectInitReuseForDecode);
  // A single node needs no coverage check, and a failed decode leaves nothing to check.
  if (nodes.Size() == 1 || !access) return true;
  const QORISpecObject_var selecting = access->GetFeature();
  const auto selectingElement = selecting ? As<QORIGeometricalElement>(selecting) : QORIGeometricalElement_var();
  QORBrpScope* selectingScope = selectingElement ? selectingElement->GetScope() : nullptr;
  const QORBody_var selectingBody = selectingScope ? QORMfGNServices::GetBody(selectingScope) : QORBody_var();
  const int inBody = selectingBody ? selectingBody->GetNbCells(dimension) : 0;
  // If the body of the access's own feature has 4 cells of this dimension, an access with 4 cells
  // is kept and one with 3 is emptied. A missing body counts as 0 cells.
  if (access->GetBRepCells().Size() != inBody) access = {};
  return true;
}

}  // namespace

// Compares the selector of the first access with that of the second or, when there is no second,
// with one rebuilt from the first access's own cells in the result scope. Orientation 0 with S_OK
// means that no counterpart was found or that the comparison gave no verdict, so callers must look
// at both.
HRESULT QORMfBRepRerouteServices::CompareOrientationBA(const QORIBRepAccess_var& first,
                                                       const QORIBRepAccess_var& second,
                                                       const QORISpecObject_var& feature, int& orientation) {
  orientation = 0;
  if (!first) return kOrientation.Fail(9301);
  try {
    // A feature given by the caller takes precedence; the feature of the first access is the
    // fallback.
    const QORISpecObject_var reference = feature ? feature : first->GetFeature();
    if (!reference) return kOrientation.Fail(9302);
    QORBrpScope* scope = QORMfBRepUtils::GetScopeResultOut(reference, 0);
    if (!scope) return kOrientation.Fail(9303);
    AccessSelector firstSelector;
    if (const int missing = firstSelector.Take(first, 9304, 9305)) return kOrientation.Fail(missing);
    AccessSelector secondSelector;
    // Holds the rebuilt selector at this level because the plain pointer below borrows from it
    // until the comparison is done.
    QORReportSelect_var matched;
    QORReportSelect* other = nullptr;
    if (second) {
      if (const int missing = secondSelector.Take(second, 9304, 9305)) return kOrientation.Fail(missing);
      other = secondSelector.Get();
    } else {
      if (const int missing = MatchingCellSelector(first, firstSelector.Get(), reference, scope, matched))
        return kOrientation.Fail(missing);
      other = matched.Get();
    }
    if (other)
      if (const int verdict = firstSelector.Get()->CompareOrientation(*other, 1)) orientation = verdict;
    return S_OK;
  } catch (const QORThrown& thrown) {
    // Whatever QORThrown carries is flushed and turned into a code, whereas
    // GetBRepAccessOnFeatureFromCellByMapping rethrows some kinds.
    thrown.Flush();
    return kOrientation.Fail(9399);
  }
}

// Looks up the access's first cell among the branch edges that its semantic interface lists and
// returns the orientation stored beside it. An access without that interface, or one that is not a
// branch edge, is a success with orientation 0; a missing access, feature or cell is a failure.
HRESULT QORMfBRepRerouteServices::CompareOrientationSemanticBA(const QORIBRepAccess_var& access, int& orientation) {
  orientation = 0;
  if (!access) return kSemantic.Fail(9401);
  try {
    const QORISpecObject_var selecting = access->GetFeature();
    if (!selecting) return kSemantic.Fail(9402);
    QORListValQORCell_var cells;
    QORRawCollint cellOrientations;
    // Zero is refused along with negative results, so that reading the first cell below has
    // something to read.
    if (QORMfBRepServices::GetCells(access, selecting, cells, cellOrientations, MfDefaultBRepType) <= 0)
      return kSemantic.Fail(9403);
    const QORCell_var firstCell = cells[1];
    const auto semantic = As<QORIBRepAccessSemantic>(access);
    if (!semantic) return S_OK;
    int status = 0;
    std::uint32_t mode = MfFeaturizeC1Intersection;
    int version = MfIE_Current;
    QORListValQORISpecObject_var operands;
    QORListValQORBaseUnknown_var edges;
    QORRawCollint edgeOrientations;
    if (FAILED(semantic->IsBranchEdge(status, QORISpecObject_var(), mode, version, 0, &operands, &edges,
                                      &edgeOrientations)) ||
        status != 1)
      return S_OK;
    // The two lists run in parallel, and testing both sizes avoids reading past the shorter one.
    // If the first cell is the second edge, the answer is the second orientation.
    for (int position = 1; position <= edges.Size() && position <= edgeOrientations.Size(); ++position)
      if (edges[position] == firstCell) {
        orientation = edgeOrientations[position];
        break;
      }
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kSemantic.Fail(9499);
  }
}

// The access is input as well as output: where no step replaces it, the caller's own value is
// tested at the end. The B-rep branch comes first, so a feature that is also a geometrical element
// is judged by its accesses alone. The answer is 1 when the final access can be read as a point,
// curve or surface.
unsigned char QORMfBRepRerouteServices::EquivalentObjSel(const QORISpecObject_var& feature,
                                                         QORIBRepAccess_var& access) {
  try {
    if (const auto brep = feature ? As<QORIMfBRep>(feature) : QORIMfBRep_var()) {
      const QORListValQORBaseUnknown_var accesses = brep->GetBRep(QORBaseUnknown_var());
      // With several accesses no single one can stand for the feature, so the caller's access is
      // left in place.
      if (accesses.Size() == 1)
        if (const auto single = As<QORIBRepAccess>(accesses[1])) access = single;
    } else if (const auto element = feature ? As<QORIGeometricalElement>(feature) : QORIGeometricalElement_var()) {
      if (!EquivalentOfGeometricalElement(element, access)) return 0;
    }
    return AnswersAsGeometry(access) ? 1 : 0;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    // The access may have been set before the throw, so it is cleared to go with the 0.
    access = {};
    return 0;
  }
}
