// The access object of an edge: its alias, its edges and faces, its sharpness and whether it is an
// intersection edge.

#include "Kivaform/QORZvrBrepAccess/QORREdgeImpl.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessKindAlias.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessSemantic.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

constexpr int kUndeterminedSharpness = 2;
constexpr int kBranchEdge = 1;
// Leaves the choice between standard and better detection to the setting read by IsBranchEdge.
constexpr std::uint32_t kAutomaticDetection = 0;

/// Runs a query of the public edge interface: S_OK, or E_FAIL when a modeler error was caught and flushed.
template <class Query>
HRESULT QueryStatus(Query query) {
  try {
    query();
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!dynamic_cast<const QORMfError*>(thrown.Get())) thrown.Rethrow();
    thrown.Flush();
    return E_FAIL;
  }
}

}  // namespace

// The edges are gathered apart first, so that a cell that is not an edge throws before the
// caller's list has changed.
void QORREdgeImpl::GetEdges(QORList<QORHandle<QOREdge>>& edges) {
  QORList<QORHandle<QOREdge>> found;
  for (const QORCell_var& cell : GetBRepCells()) {
    auto* edge = dynamic_cast<QOREdge*>(cell.Get());
    if (!edge) QORThrowNullHandle("QOREdge");
    found.Append(QORHandle<QOREdge>(edge));
  }
  for (const auto& edge : found) edges.Append(edge);
}

// The index counts from 1, and a value other than 1 or 2 raises an out-of-range error. The faces
// come from the node accesses; the answer is empty when there are too few of them or when the one
// chosen is not a QORIRSur.
QORIRSur_var QORREdgeImpl::GetRSur(unsigned int index) {
  if (index != 1 && index != 2)
    QORMfRaise<QORMfErrOutOfRange>(QORRaiseSite::General, __FILE__, __LINE__, QORUnicodeString(L"Value"),
                                   static_cast<int>(index), 1, 2);
  const QORListValQORBaseUnknown_var faces = GetNodeAccesses();
  if (index == 1) return faces.IsEmpty() ? QORIRSur_var() : As<QORIRSur>(faces[1]);
  if (faces.Size() < 2) return {};
  if (faces.Size() == 2) return As<QORIRSur>(faces[2]);
  // More than two nodes: the first face that is not the same as the first one.
  const auto reference = As<QORIBRepAccess>(faces[1]);
  // For three nodes A, A, B the search passes the second A and returns B; if all match A, the
  // answer is empty.
  for (int position = 2; position <= faces.Size(); ++position) {
    const auto priv = As<QORIBRepAccessPriv>(faces[position]);
    // Starts as same, so a node whose comparison fails or cannot be made is passed over.
    int same = 1;
    if (priv && SUCCEEDED(priv->IsSameResult(reference, nullptr, same)) && same == 0)
      return As<QORIRSur>(faces[position]);
  }
  return {};
}

// Both GetSharpness queries end here, one with the feature's scope and one with the access's own;
// without a scope the answer is 2, undetermined.
int QORREdgeImpl::SharpnessIn(QORBrpScope* scope) {
  if (!scope) return kUndeterminedSharpness;
  QORZvrHandedSelector selector(*this, GetSelector());
  const int sharpness = QORMfBRepResolve::IsSharp(selector, scope);
  selector.GiveBack();
  return sharpness;
}

int QORREdgeImpl::GetSharpness(const QORISpecObject_var& feature) {
  return SharpnessIn(QORMfGNServices::GetScope(feature, nullptr, 0));
}

int QORREdgeImpl::GetSharpness() { return SharpnessIn(GetScope()); }

// The mode and version are local copies because IsBranchEdge takes them by reference. Its return
// code is not used: it sets the status to NotBranch before computing, so a failure answers false.
bool QORREdgeImpl::IsIntersectionEdge(unsigned int mode) {
  const auto semantic = As<QORIBRepAccessSemantic>(this);
  if (!semantic) return false;
  int status = 0;
  std::uint32_t featurizeMode = mode;
  int version = MfIE_Current;
  semantic->IsBranchEdge(status, QORISpecObject_var(), featurizeMode, version, kAutomaticDetection, nullptr, nullptr,
                         nullptr);
  return status == kBranchEdge;
}

HRESULT QORREdgeImpl::GetRSur(unsigned int index, QORIZviUseRSur_var& face) {
  // Emptied before the query, so that E_FAIL comes with an empty face.
  face = {};
  return QueryStatus([&] { face = As<QORIZviUseRSur>(GetRSur(index)); });
}

HRESULT QORREdgeImpl::GetSharpness(int& sharpness, const QORISpecObject_var& feature) {
  return QueryStatus([&] { sharpness = GetSharpness(feature); });
}

HRESULT QORREdgeImpl::IsIntersectionEdge(bool& intersection, unsigned int mode) {
  return QueryStatus([&] { intersection = IsIntersectionEdge(mode); });
}

QORUnicodeString QORREdgeImpl::GetAlias() { return QORBRepAccessKindAlias(*this, "FeatureREDGE", true); }
