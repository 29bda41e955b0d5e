// A cell access standing in for the geometry of its cells: the geometry it delegates to, its answers as a
// connector, the orientation and favourite point of its topology, and its place in an axis system.

#include "Host/Kernel/QORGeometry.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepInternalPriv.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORMfDelegServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

/// Runs one computation of a stored value; a failure of the host's error class leaves the value as it was.
template <class Computation>
void KeepOnFailure(Computation computation) {
  try {
    computation();
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
}

void CopyPoint(const QORMathPoint& point, double out[3]) {
  out[0] = point.GetX();
  out[1] = point.GetY();
  out[2] = point.GetZ();
}

}  // namespace

QORBaseUnknown_var QORBRepAccessImpl::GetGeometryToDelegate() {
  const double version = GetVersion();
  const bool allVersions = QORMfBRepInternalPriv::QORMFBREPINTERNALPRIV_ACTIVE_CONTROLE_DELEGATION_ALL_VERSION() != 0;
  const bool inactive = QORMfBRepInternalPriv::QORMFBREPINTERNALPRIV_INACTIVE_CONTROLE_DELEGATION() != 0;
  // The single cell's geometry is used below BRepAccessVersion_KVL15 or when the control is
  // inactive. The all-versions setting overrides both conditions and leads to the path below.
  if ((version < BRepAccessVersion_KVL15 || inactive) && !allVersions)
    return QORMfTopoServices::GetCellGeometry(GetCell());
  QORSysBftier(static_cast<int>(version),
               "QORBRepAccessImpl::GetGeometryToDelegate BRepAccessVersion non autorisee mais on assume le passe", 0);
  const QORListValQORCell_var cells = GetBRepCells();
  // This path hands over all the cells together; with none there is nothing to delegate to and the
  // result is null.
  if (cells.IsEmpty()) return {};
  QORListValQORBaseUnknown_var objects;
  for (const QORCell_var& cell : cells) objects.Append(cell);
  return QORMfDelegServices::GetCellGeometryForDelegation(objects, 1);
}

HRESULT QORBRepAccessImpl::RestoreDelegatedInterfaces() {
  const QORBaseUnknown_var object = ImplementationOf(this);
  // An implementation that already answers as geometry is left alone, so InitializeAccess,
  // Evaluate and GetConnectedObject can each call this without delegating twice.
  if (As<QORGeometry>(object)) return 0;
  return QORMfDelegServices::RestoreDelegatedInterfaces(object, GetGeometryToDelegate());
}

HRESULT QORBRepAccessImpl::RemoveDelegatedGeometry() {
  const QORBaseUnknown_var object = ImplementationOf(this);
  // The reverse test of RestoreDelegatedInterfaces: without a geometry answer there is nothing to
  // remove, and that counts as success.
  if (!As<QORGeometry>(object)) return 0;
  return QORMfDelegServices::RemoveDelegatedGeometry(object, GetGeometryToDelegate());
}

QORListValQORBaseUnknown_var& QORBRepAccessImpl::Evaluate(QORListValQORBaseUnknown_var& list,
                                                          const QORUnicodeString& context,
                                                          const QORMathTransformation* transformation) {
  list = {};
  // The transformation is a pointer but not optional: the trace below dereferences it.
  if (!transformation) QORMfRaiseInternal(L"Matrice is Null");
  // Brings the validity flag and the caches up to date before the geometry is looked up. The
  // answer is not tested, so evaluation goes on either way.
  CheckValidity();
  RestoreDelegatedInterfaces();
  const QORBaseUnknown_var self(static_cast<QORIBRepAccess*>(this));
  QORMfBRepUtils::Evaluate(self, nullptr, context, transformation, list);
  if (QORZvrBrepDump::Debug(ZVRDebug_Evaluate)) {
    // A copy, because the dump is given a pointer to a modifiable matrix while the caller's is
    // const.
    QORMathTransformation shown = *transformation;
    QORZvrBrepDump::DumpEvaluate(self, As<QORGeometry>(self), context.ConvertToChar().c_str(), &shown, list);
  }
  return list;
}

QORBaseUnknown_var QORBRepAccessImpl::GetConnectedObject() {
  CheckValidity();
  RestoreDelegatedInterfaces();
  return QORBaseUnknown_var(static_cast<QORIBRepAccess*>(this));
}

bool QORBRepAccessImpl::HasStoredOrientation() const {
  // Zero everywhere means nothing stored. An orientation of 0 with a favourite point at the origin
  // therefore looks unset and is computed again at each request.
  return orientation_ != 0 || favoritePoint_[0] != 0.0 || favoritePoint_[1] != 0.0 || favoritePoint_[2] != 0.0;
}

QORCell_var QORBRepAccessImpl::CellInBody(const QORBody_var& body) {
  QORBrpScope* scope = nullptr;
  // The scope that names this access in the given body is found from the topology node, else from
  // the naming nodes. With neither, a null scope is passed on to GetTopologyInScope.
  if (topologyNode_) {
    scope = QORMfGNServices::GetScopeBody(topologyNode_.Get(), body, GetGraph());
  } else {
    QORListPtrQORBrpObject nodes;
    GetNodes(nodes);
    if (!nodes.IsEmpty()) scope = QORMfGNServices::GetScopeBody(nodes, body, GetGraph());
  }
  return As<QORCell>(GetTopologyInScope(scope));
}

int QORBRepAccessImpl::GetOrientation(const QORBody_var& body) {
  int orientation = 0;
  // A given body bypasses the stored value, which was computed for the access's own body.
  if (body) {
    const QORCell_var cell = CellInBody(body);
    QORMfTopoServices::GetOrientation(cell, body, orientation);
    return orientation;
  }
  if (HasStoredOrientation()) return orientation_;
  const QORBody_var own = GetBody();
  const QORTopology_var topology = GetFirstTopology();
  if (own && topology) QORMfTopoServices::GetOrientation(topology, own, orientation);
  return orientation;
}

void QORBRepAccessImpl::GetFavoritePoint(double point[3], const QORBody_var& body) {
  // Zeroed first, so a caller reads the origin when no point can be found.
  point[0] = point[1] = point[2] = 0.0;
  QORMathPoint found;
  if (body) {
    const QORCell_var cell = CellInBody(body);
    if (SUCCEEDED(QORMfTopoServices::GetFavoritePoint(cell, body, found))) CopyPoint(found, point);
    return;
  }
  if (HasStoredOrientation()) {
    for (int axis = 0; axis < 3; ++axis) point[axis] = favoritePoint_[axis];
    return;
  }
  const QORBody_var own = GetBody();
  const QORTopology_var topology = GetFirstTopology();
  if (own && topology && SUCCEEDED(QORMfTopoServices::GetFavoritePoint(topology, own, found))) CopyPoint(found, point);
}

void QORBRepAccessImpl::StoreOrientationAndFavoritePoint() {
  if (!CheckValidity()) return;
  const QORBody_var body = GetBody();
  const QORCell_var cell = As<QORCell>(GetFirstTopology());
  if (!body || !cell) return;
  const QORBaseUnknown_var cellObject = cell;
  const QORBaseUnknown_var bodyObject = body;
  // Orientation and point are guarded separately, so a failure of the first does not prevent the
  // second.
  KeepOnFailure([&] {
    // Works on a copy and writes back only on success, so a failure keeps the earlier orientation.
    int orientation = orientation_;
    if (SUCCEEDED(QORMfTopoServices::GetOrientation(cellObject, bodyObject, orientation))) orientation_ = orientation;
  });
  // Unlike the orientation, the point is cleared beforehand: a failure leaves the origin, not the
  // point of an earlier topology.
  favoritePoint_[0] = favoritePoint_[1] = favoritePoint_[2] = 0.0;
  KeepOnFailure([&] {
    QORMathPoint point;
    if (SUCCEEDED(QORMfTopoServices::GetFavoritePoint(cellObject, bodyObject, point))) CopyPoint(point, favoritePoint_);
  });
}

int QORBRepAccessImpl::IsAxisSystemElement() {
  // The kernel keeps the axis-system mark on the body alone: a cell of an axis system is one of its body's.
  return QORMfTopoServices::IsAxisSystem(GetBody()) ? 1 : 0;
}

bool QORBRepAccessImpl::GetAxisSystemName(QORUnicodeString& name) {
  // The feature is reached only once the container is authorized. Either false return leaves the
  // caller's name untouched.
  if (!IsSpecContainerAuthorized()) return false;
  const auto axisSystem = As<QORIMf3DAxisSystem>(GetFeature());
  if (!axisSystem) return false;
  axisSystem->GetCellName(GetCell(), name);
  return true;
}
