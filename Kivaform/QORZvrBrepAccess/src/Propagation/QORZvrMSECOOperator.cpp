// The SC factor of a propagated chain: the product of the propagated and the semantic orientation of its
// leader cell. By default (SEMANTIC_EDGE_MSECO at 0) it is 1 and nothing changes.

#include "Kivaform/QORZvrBrepAccess/QORZvrMSECOOperator.h"

#include <memory>
#include <new>

#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessSemantic.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBrepTools.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectResolve.h"
#include "Kivaform/QORZvrBrepAccess/src/QORStopCode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORZvrLeaderCellOperator.h"

namespace {

constexpr int kEdgeMode = 1;

// The setting is read once per process. 0 turns the computation off, 1 and above is the version of
// the leader cell algorithm, and -2 and below names a kernel edge by its tag. With -1 no leader is
// found, so RunMSECO fails with 9129.
int Algorithm() {
  static const int algorithm = QORMfBRepFLAGS::SEMANTIC_EDGE_MSECO();
  return algorithm;
}

int DebugSuccess() {
  static const int debug = QORMfBRepFLAGS::SEMANTIC_EDGE_DBG_SUCCESS_WITH_MSECO();
  return debug;
}

using QORStopCode::Failure;

}  // namespace

QORZvrMSECOOperator::~QORZvrMSECOOperator() { Reset(); }

// A factor of 0 stands for no result, and ServiceComputeSCFactorWithCells refuses it. The version
// is not touched here.
void QORZvrMSECOOperator::Reset() {
  _scope = nullptr;
  _selectingFeature = {};
  _initialEdges.RemoveAll();
  _propagatedEdges.RemoveAll();
  _propagatedOrientations.RemoveAll();
  _other.RemoveAll();
  _reversedOrientations.RemoveAll();
  _factor = 0;
}

// Finds the feature from the scope and prefers its master feature when there is another one. The
// scope is kept as well, because SemanticOrientation decodes the leader cell in it.
HRESULT QORZvrMSECOOperator::SetSelectingFeature(QORBrpScope* scope) {
  _scope = scope;
  int code = 0;
  if (!scope) {
    code = 9001;
  } else {
    auto feature = QORMfFindFeature(scope);
    if (!feature) {
      code = 9002;
    } else {
      const QORISpecObject_var master = QORMfBRepServices::GetMasterFeature(feature);
      _selectingFeature = master && master != feature ? master : feature;
      return S_OK;
    }
  }
  QORSysBftier(code, "QORZvrMSECOOperator::SetScopeOfResolution", 0);
  return E_FAIL;
}

// Edges are added to those already held, so a second call without Reset extends the list.
HRESULT QORZvrMSECOOperator::SetListOfEdgeInit(const QORListPtrQORCell& edges) {
  for (QORCell* edge : edges) _initialEdges.Append(edge);
  return S_OK;
}

// Orientations are matched to edges by position. Sizes are not compared here; RunMSECO checks that
// the leader's position exists in both lists.
HRESULT QORZvrMSECOOperator::SetListOfEdgePropagated(const QORListPtrQORCell& edges, const QORRawCollint& orientations,
                                                     const QORRawCollint& other) {
  for (QORCell* edge : edges) _propagatedEdges.Append(edge);
  for (int orientation : orientations) _propagatedOrientations.Append(orientation);
  for (int value : other) _other.Append(value);
  return S_OK;
}

HRESULT QORZvrMSECOOperator::GetSCFactor(int& factor) {
  factor = _factor;
  return S_OK;
}

// Appends to `out` without emptying it. After the shortcut of RunMSECO there is nothing to append,
// so the list is of use when the factor is -1.
HRESULT QORZvrMSECOOperator::GetListOfReversedOrientPropag(QORRawCollint& out) {
  for (int orientation : _reversedOrientations) out.Append(orientation);
  return S_OK;
}

// Finds the leader cell of the chain, compares its propagated orientation with its semantic one,
// and prepares the orientations to use if they disagree. The feature, version and propagated lists
// must be set beforehand.
HRESULT QORZvrMSECOOperator::RunMSECO() {
  const int algorithm = Algorithm();
  // With the setting at 0, or a chain of a single edge, no leader is sought and the factor is 1 at
  // once.
  if (algorithm == 0 || _propagatedEdges.Size() == 1) {
    _factor = 1;
    return S_OK;
  }
  const QORStopCode::Outcome outcome = QORStopCode::Run(9199, [&]() -> HRESULT {
    QORCell_var leader;
    if (const int failure = FindLeaderCell(algorithm, leader)) throw Failure{failure};
    if (!leader) throw Failure{9129};
    // The leader must belong to the chain itself, as its orientation is read at the same position.
    const int position = _propagatedEdges.Locate(leader.Get());
    if (position == 0 || position > _propagatedOrientations.Size()) throw Failure{9130};
    const int propagated = _propagatedOrientations[position];
    int semantic = 0;
    if (const int failure = SemanticOrientation(leader, semantic)) throw Failure{failure};
    // The product is 1 when the two agree and -1 when they differ. With semantic -1 and propagated
    // 1 the factor is -1, and a chain of 1, -1, 1 becomes -1, 1, -1, which gives the leader its
    // semantic orientation.
    _factor = semantic * propagated;
    for (int orientation : _propagatedOrientations)
      _reversedOrientations.Append(_factor == -1 ? -orientation : orientation);
    return S_OK;
  });
  if (!outcome.stopped) return outcome.status;
  QORSysBftier(outcome.code, "QORZvrMSECOOperator::RunMSECO", 0);
  if (DebugSuccess() != 0) QORSysBftier(outcome.code, "QORZvrMSECOOperator::RunMSECO assertion failed", 0);
  return E_FAIL;
}

// Returns 0 or a failure number. A return of 0 does not promise a leader, so RunMSECO tests the
// handle too.
int QORZvrMSECOOperator::FindLeaderCell(int algorithm, QORCell_var& leader) {
  if (algorithm >= 1) {
    const auto finder = QORMake<QORZvrLeaderCellOperator>();
    if (!finder) return 9101;
    if (FAILED(finder->SetSelectingFeatureAndCells(As<QORIZviMechanicalFeature>(_selectingFeature), _propagatedEdges)))
      return 9102;
    // Both versions have to be given before the finder runs.
    finder->SetIEVersion(_version);
    finder->SetAlgoVersion(static_cast<QORZvrLeaderCellOperator::AlgoVersion>(algorithm));
    if (FAILED(finder->Run())) return 9110;
    if (FAILED(finder->GetLeaderCell(leader))) return 9111;
    return 0;
  }
  if (algorithm <= -2) {
    // A debugging aid: the leader is the kernel edge whose tag is -F.
    QORGeoFactory* factory = QORMfBRepServices::GetGeoFactory(_selectingFeature);
    if (!factory) return 9121;
    // The sign is removed to get the tag: a setting of -57 looks for the object with tag 57, which
    // must be an edge.
    const auto object = factory->FindObjectFromTag(-algorithm);
    auto* edge = dynamic_cast<QOREdge*>(object.Get());
    if (!edge) return 9122;
    leader = QORCell_var(edge);
  }
  return 0;
}

// Asks the leader's own access first, and resolves the edge in the scope when that gives no
// answer. Either way the result is a list of cells with parallel orientations, in which the leader
// is then looked up.
int QORZvrMSECOOperator::SemanticOrientation(const QORCell_var& leader, int& orientation) {
  const QORIBRepAccess_var access = QORBRepDecode(leader, _scope);
  if (!access) return 9131;
  QORListValQORBaseUnknown_var cells;
  QORRawCollint orientations;
  int branch = 0;
  bool found = false;
  if (const auto semantic = As<QORIBRepAccessSemantic>(access)) {
    std::uint32_t mode = MfFeaturizeC1Intersection;
    int version = _version;
    // A success code is not enough: a branch of 0 also sends the leader to the resolution below.
    found = semantic->IsBranchEdge(branch, QORISpecObject_var(), mode, version, 0, nullptr, &cells, &orientations) ==
                S_OK &&
            branch != 0;
  }
  if (!found) {
    // The failed attempt may have left entries in these lists, and they must not mix with the new
    // ones.
    cells.RemoveAll();
    orientations.RemoveAll();
    QORListValQORBaseUnknown_var shells;
    QORListPtrQORCell explicitCells{leader.Get()};
    if (QORMfIntersectResolve::ResolveSimpleEdge(_version, QORIMfBRep_var(), _scope, cells, orientations, shells,
                                                 nullptr, nullptr, &explicitCells, 0) != S_OK)
      return 9135;
  }
  const int position = cells.Locate(leader);
  // The cell list may be longer than the orientation list, so the position is checked against the
  // latter before reading.
  if (position == 0 || position > orientations.Size()) return 9151;
  orientation = orientations[position];
  return 0;
}

// Runs a temporary operator over the chain and writes back the orientations when they have to be
// turned. With a factor of 1 they stay as given, and the edges keep their order in both cases.
HRESULT QORZvrMSECOOperator::ServiceComputeSCFactorWithCells(QORBrpScope* scope, int version,
                                                             const QORListPtrQORCell& initialEdges,
                                                             QORListPtrQORCell& propagatedEdges,
                                                             QORRawCollint& orientations, const QORRawCollint& other,
                                                             int& factor) {
  factor = 0;
  return QORStopCode::RunLeaving("QORZvrMSECOOperator::ServiceComputeSCFactorWithCells", 9599, [&]() -> HRESULT {
    const std::unique_ptr<QORZvrMSECOOperator> run(new (std::nothrow) QORZvrMSECOOperator());
    if (!run) throw Failure{9501};
    if (FAILED(run->SetSelectingFeature(scope))) throw Failure{9502};
    run->SetIEVersion(version);
    run->SetListOfEdgeInit(initialEdges);
    if (FAILED(run->SetListOfEdgePropagated(propagatedEdges, orientations, other))) throw Failure{9508};
    if (FAILED(run->RunMSECO())) throw Failure{9511};
    run->GetSCFactor(factor);
    // This also catches a factor of 0, which arises if either orientation of the leader was 0.
    if (factor != 1 && factor != -1) throw Failure{9516};
    if (factor == -1) {
      // The getter appends, so the old orientations must go first; the operator works from its own
      // copy of them.
      orientations.RemoveAll();
      run->GetListOfReversedOrientPropag(orientations);
    }
    return S_OK;
  });
}

// Converts both lists to edge cells and leaves the work to ServiceComputeSCFactorWithCells. The
// converted list is local, so the caller sees changes in `orientations` and `factor` but not in
// its edges.
HRESULT QORZvrMSECOOperator::ServiceComputeSCFactor(QORBrpScope* scope, int version,
                                                    const QORListValQORBaseUnknown_var& initialEdges,
                                                    QORListValQORBaseUnknown_var& propagatedEdges,
                                                    QORRawCollint& orientations, const QORRawCollint& groups,
                                                    int& factor) {
  factor = 0;
  return QORStopCode::RunLeaving("QORZvrMSECOOperator::ServiceComputeSCFactor", 9599, [&]() -> HRESULT {
    QORListPtrQORCell initial;
    if (FAILED(QORMfBrepTools::ListVUnknownToListPCell(initialEdges, initial, kEdgeMode))) throw Failure{9051};
    QORListPtrQORCell propagated;
    if (FAILED(QORMfBrepTools::ListVUnknownToListPCell(propagatedEdges, propagated, kEdgeMode))) throw Failure{9052};
    if (FAILED(ServiceComputeSCFactorWithCells(scope, version, initial, propagated, orientations, groups, factor)))
      throw Failure{9055};
    return S_OK;
  });
}
