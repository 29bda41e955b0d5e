// The B-rep services on elements: their dimension, class and naming scope, the cells an access designates,
// and the operations of a B-rep feature's private interface.

#include "Host/Kernel/QORCircle.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/Delegation/QORIFeatureAccess.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORIZviAccess.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

// Answers questions about B-rep elements by asking a handle for one interface after another and
// taking the first that fits, so the order of the tests decides the answer. Where no direct answer
// exists, the dimension and the class are worked out from the body result of a geometrical
// element. The operations on a B-rep feature reach its implementation through one shared helper
// and fail when it finds none. The corrected dimension takes two steps: the facts are gathered in
// a structure, then its cells are judged, and the caller's variables are filled at the end.
constexpr const char* kCellsError = "QORMfBRepServices::GetCells, erreur";
constexpr const char* kCellsSizeError = "QORMfBRepServices::GetCells, erreur taille";

/// The body result of a geometrical element; null for anything else.
QORBody_var ResultBodyOf(const QORBaseUnknown_var& element) {
  const auto geometrical = As<QORIGeometricalElement>(element);
  return geometrical ? geometrical->GetBodyResult() : QORBody_var();
}

/// The B-rep feature behind a handle that answers the private interface; null otherwise.
QORMfBRep* PrivateFeature(const QORIMfBRep_var& feature) {
  // Answering the private interface is not enough, the implementation must also be a QORMfBRep.
  // The pointer returned is raw, so callers use it while they still hold their own handle on the
  // feature.
  const auto priv = As<QORIMfBRepPriv>(feature);
  return priv ? dynamic_cast<QORMfBRep*>(priv.Get()) : nullptr;
}

using Type = QORMfBRepServices::QORMfTypeFtr;

/// The class of a geometry, most particular kind first.
Type TypeOfGeometry(const QORGeometry* geometry) {
  if (dynamic_cast<const QORPoint*>(geometry)) return QORMfBRepServices::MfTypePoint;
  if (dynamic_cast<const QORLine*>(geometry)) return QORMfBRepServices::MfTypeLine;
  if (dynamic_cast<const QORCircle*>(geometry)) return QORMfBRepServices::MfTypeCircle;
  if (dynamic_cast<const QORCurve*>(geometry)) return QORMfBRepServices::MfTypeCurve;
  if (dynamic_cast<const QORPlane*>(geometry)) return QORMfBRepServices::MfTypePlane;
  if (dynamic_cast<const QORSurface*>(geometry)) return QORMfBRepServices::MfTypeSurface;
  // A null geometry fails each cast above and ends here too.
  return QORMfBRepServices::MfTypeUnclassified;
}

/// A plane feature is an unbounded plane: its face has no edge to bound it, unlike a planar surface.
bool IsUnboundedPlane(const QORBody_var& body) { return body->GetAllCells(QORCellDimension::Edge).IsEmpty(); }

/// The class of a body by its lowest cells.
Type TypeOfBody(const QORBody_var& body) {
  switch (QORMfTopoServices::GetLowDimension(body)) {
    case QORCellDimension::Volume:
      return QORMfBRepServices::MfTypeVolume;
    case QORCellDimension::Face: {
      const QORGeometry_var surface = QORZvlTopoServices::GetBodyGeometry(body, 1, 2);
      return dynamic_cast<QORPlane*>(surface.Get()) && IsUnboundedPlane(body) ? QORMfBRepServices::MfTypePlane
                                                                              : QORMfBRepServices::MfTypeSurface;
    }
    case QORCellDimension::Edge: {
      const QORGeometry_var curve = QORZvlTopoServices::GetBodyGeometry(body, 1, 1);
      // One straight geometry does not prove a straight body, so the edges are counted: a line
      // with 1 edge cell gives MfTypeLine, a chain of 3 edges whose geometry read here is a line
      // gives MfTypeCurve.
      if (dynamic_cast<QORLine*>(curve.Get()))
        return body->GetAllCells(QORCellDimension::Edge).Size() == 1 ? QORMfBRepServices::MfTypeLine
                                                                     : QORMfBRepServices::MfTypeCurve;
      if (dynamic_cast<QORCircle*>(curve.Get())) return QORMfBRepServices::MfTypeCircle;
      return QORMfBRepServices::MfTypeCurve;
    }
    case QORCellDimension::Vertex:
      return QORMfBRepServices::MfTypePoint;
    default:
      return QORMfBRepServices::MfTypeUnclassified;
  }
}

}  // namespace

// The answer of an access or of the private interface is final; the body is measured only for an
// element that has neither. -1 means that no dimension could be found.
short QORMfBRepServices::GetDimension(const QORBaseUnknown_var& element) {
  if (const auto access = As<QORIBRepAccess>(element)) return static_cast<short>(access->GetDimension());
  if (const auto priv = As<QORIMfBRepPriv>(element)) return static_cast<short>(priv->GetDimension());
  if (As<QORIGeometricalElement>(element))
    if (const QORBody_var body = ResultBodyOf(element)) return QORMfTopoServices::GetLowDimension(body);
  return -1;
}

// A spec object is settled by its own scope, even when that is null; the two access interfaces are
// asked only for elements that are no spec object. A null result therefore means either no
// element, no fitting interface or no scope.
QORBrpScope* QORMfBRepServices::GetElementScope(const QORBaseUnknown_var& element) {
  if (!element) return nullptr;
  if (const auto feature = As<QORISpecObject>(element)) return QORMfGNServices::GetScope(feature, nullptr, 0);
  if (const auto access = As<QORIFeatureAccess>(element)) return access->GetScope();
  QORBrpScope* scope = nullptr;
  if (const auto access = As<QORIZviAccess>(element)) access->GetScope(scope);
  return scope;
}

void QORMfBRepServices::GetFeatureType(const QORBaseUnknown_var& object, QORMfTypeFtr& type) {
  // Set first, so that each early return and a missing body leave a defined class.
  type = MfTypeUnclassified;
  if (!As<QORISpecObject>(object)) return;
  // Has to come before the body is read: from its cells alone, a solid could be answered as
  // MfTypeVolume.
  if (const auto behaviour = As<QORIMf3DBehavior>(object); behaviour && SUCCEEDED(behaviour->IsASolid())) {
    type = MfTypeSolid;
    return;
  }
  // The implementation object may itself be a geometry; it is then classified directly, without a
  // body result.
  if (const auto* geometry = dynamic_cast<const QORGeometry*>(object->Identity())) {
    type = TypeOfGeometry(geometry);
    return;
  }
  if (const QORBody_var body = ResultBodyOf(object)) type = TypeOfBody(body);
}

bool QORMfBRepServices::IsInsideBRepFeature(QORISpecObject* spec) {
  // The identity is dereferenced below for the class names, so it is tested along with the
  // pointer.
  if (!spec || !spec->Identity()) return false;
  const QORBaseUnknown_var object(spec);
  if (As<QORIMfBRep>(object)) return true;
  const QORBaseUnknown* implementation = spec->Identity();
  return implementation->IsAKindOf("ShortBrpLocation") || implementation->IsAKindOf("BrpLocation") ||
         implementation->IsAKindOf("QOREarlySpecBrpLocation");
}

// Returns the number of cells designated. 0 stands alike for a null access, one without private
// interface, a missing scope and lists refused for their sizes, and both lists are then empty.
int QORMfBRepServices::GetCells(const QORIBRepAccess_var& access, const QORISpecObject_var& feature,
                                QORListValQORCell_var& cells, QORRawCollint& orientations, QORMfBRepType type) {
  cells.RemoveAll();
  orientations.RemoveAll();
  if (!access) return 0;
  const auto priv = As<QORIBRepAccessPriv>(access);
  if (!priv) {
    QORSysBftier(8001, kCellsError, 0);
    return 0;
  }
  // A given feature moves the search to its own result scope; the scope of the access serves only
  // when no feature is given.
  QORBrpScope* scope = feature ? QORMfBRepUtils::GetScopeResultOut(feature, 0) : access->GetScope();
  if (!scope) return 0;
  QORListValQORBaseUnknown_var work;
  priv->GetCells(scope, type, cells, orientations, work);
  // The lists are read in parallel, so 3 cells with 2 orientations cannot be paired and both are
  // dropped. 3 cells with no orientation at all are accepted, and callers must expect that.
  if (!cells.IsEmpty() && !orientations.IsEmpty() && cells.Size() != orientations.Size()) {
    cells.RemoveAll();
    orientations.RemoveAll();
    QORSysBftier(8010, kCellsSizeError, 0);
  }
  return cells.Size();
}

HRESULT QORMfBRepServices::ForbidAllowGeomReroute(const QORIMfBRep_var& feature) {
  QORMfBRep* brep = PrivateFeature(feature);
  if (!brep) return E_FAIL;
  brep->ForbidGeomReroute();
  return S_OK;
}

// The caller is not told whether the reroute had been allowed before.
HRESULT QORMfBRepServices::SuspendAllowGeomReroute(const QORIMfBRep_var& feature) {
  QORMfBRep* brep = PrivateFeature(feature);
  if (!brep) return E_FAIL;
  brep->ConsumeGeomRerouteAllowed();
  return S_OK;
}

HRESULT QORMfBRepServices::InvertFeatureBrep(const QORIMfBRep_var& feature) {
  QORMfBRep* brep = PrivateFeature(feature);
  if (!brep) return E_FAIL;
  brep->Inverse(0);
  return S_OK;
}

// `mode` is written only with S_OK; on E_FAIL it keeps the caller's value, so the result has to be
// tested first.
HRESULT QORMfBRepServices::GetFeatureBrepInverseMode(const QORIMfBRep_var& feature, QORMfBRepInverseMode& mode) {
  QORMfBRep* brep = PrivateFeature(feature);
  if (!brep) return E_FAIL;
  mode = brep->GetBRepInverseMode();
  return S_OK;
}

// Needs just the private interface, not a QORMfBRep behind it, and hands on that interface's own
// result.
HRESULT QORMfBRepServices::UpgradeBRepVersion(QORIMfBRep_var& feature) {
  const auto priv = As<QORIMfBRepPriv>(feature);
  return priv ? priv->UpgradeBRepVersion() : E_FAIL;
}

namespace {

/// What the corrected dimension reads of an element: its dimension, its cells and the body they lie in;
/// `sameFond` and `connex` are set directly for a geometrical element, which gives no cells.
struct CorrectedDimension {
  int dimension = -1;
  // -1 is not judged, 0 is compared and different, 1 is one common geometry.
  int sameFond = -1;
  // 0 covers both not connected and not known.
  int connex = 0;
  QORListValQORBaseUnknown_var cells;
  QORBody_var body;
};

using QORMfFamilyErrors::Guarded;

// Fails for an object with none of the three interfaces and for a geometrical element without
// body. An access or a B-rep feature gives S_OK even when no cell could be read.
HRESULT ReadCorrectedDimension(const QORBaseUnknown_var& object, CorrectedDimension& read) {
  if (const auto access = As<QORIBRepAccess>(object)) {
    read.dimension = access->GetDimension();
    read.body = access->GetBody();
    // The outcome of this guard is dropped on purpose of the flow: a failure it catches ends the
    // loop, while the dimension, the body and the cells appended so far stay in use.
    Guarded([&] {
      for (const QORCell_var& cell : access->GetBRepCells()) read.cells.Append(cell);
    });
    return S_OK;
  }
  if (const auto brep = As<QORIMfBRep>(object)) {
    if (const auto priv = As<QORIMfBRepPriv>(object)) read.dimension = priv->GetDimension();
    read.body = brep->GetBody();
    Guarded([&] {
      // Null entries are left out because JudgeCells goes by the count: one cell and one null
      // would make 2 and lead to a comparison instead of the single-cell answer.
      for (const QORBaseUnknown_var& cell : brep->GetCells(QORISpecObject_var()))
        if (cell) read.cells.Append(cell);
    });
    return S_OK;
  }
  if (!As<QORIGeometricalElement>(object)) return E_FAIL;
  const QORBody_var body = ResultBodyOf(object);
  if (!body) return E_FAIL;
  read.dimension = QORMfTopoServices::GetLowDimension(body);
  // The geometry is asked for vertices, edges and faces only, so a volume keeps -1.
  if (read.dimension >= QORCellDimension::Vertex && read.dimension <= QORCellDimension::Face &&
      QORZvlTopoServices::GetBodyGeometry(body, 1, read.dimension))
    read.sameFond = 1;
  if (body->GetNbDomains() == 1) read.connex = 1;
  return S_OK;
}

// With no cells nothing is changed, which preserves the values set directly for a geometrical
// element. A single cell is trivially on one geometry and connected, so the topology services are
// asked from 2 cells on.
void JudgeCells(CorrectedDimension& read) {
  if (read.cells.Size() == 1) {
    read.sameFond = 1;
    read.connex = 1;
  } else if (read.cells.Size() >= 2) {
    QORGeometry_var fond;
    read.sameFond = QORMfTopoServices::WithSameFond(read.cells, fond) ? 1 : 0;
    read.connex = QORMfTopoServices::AllCellsConnex(read.cells, read.body) ? 1 : 0;
  }
}

}  // namespace

HRESULT QORMfBRepServices::GetCorrectedDimension(const QORBaseUnknown_var& object, int& lowDimension, int& sameFond,
                                                 int& connex) {
  // The outputs are reset here and filled after all reading has succeeded, so a failure leaves -1,
  // -1 and 0, not a partial answer.
  lowDimension = -1;
  sameFond = -1;
  connex = 0;
  CorrectedDimension read;
  HRESULT result = E_FAIL;
  const bool readWhole = Guarded([&] {
    result = ReadCorrectedDimension(object, read);
    JudgeCells(read);
  });
  // Two separate failures: `readWhole` is false when an error cut the work short, `result` fails
  // when the object is of no usable kind.
  if (!readWhole || FAILED(result)) return E_FAIL;
  lowDimension = read.dimension;
  sameFond = read.sameFond;
  connex = read.connex;
  return S_OK;
}

HRESULT QORMfBRepServices::GetCorrectedDimension(const QORBaseUnknown_var& object, int& lowDimension, int& sameFond) {
  int connex = 0;
  return GetCorrectedDimension(object, lowDimension, sameFond, connex);
}
