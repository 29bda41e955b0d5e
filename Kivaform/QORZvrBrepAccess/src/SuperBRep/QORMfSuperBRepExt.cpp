// The super B-rep extension of B-rep features: forwarding to the super B-rep feature, and the results in a
// context chosen by the single-body or several-body type.

#include "Kivaform/QORZvrBrepAccess/QORMfSuperBRepExt.h"

#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepPreConds.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

// Answers the super B-rep interface on B-rep features whose mode word says they are super B-reps.
// The extension holds no result of its own: edits and queries go through Feature() to the super
// B-rep feature that the B-rep carries. The calls that take a context compute results instead, and
// choose their route by IsMultiBody(): the several-body case goes to the super B-rep feature, the
// single-body case to the B-rep's private interface. Geometries are built on top of cells, so both
// share that choice.
QOR_REGISTER(QORMfSuperBRepExt)
    .Kind(2)
    .Component("Kivaform")
    .Extends("GeometricalSubElement")
    .AnswersWhen<QORIMfSuperBRep>(QORMfBRepSuperBRepPreCond);

namespace {

constexpr const char* kSource = "Kivaform/QORZvrBrepAccess/src/QORMfSuperBRepExt";

}  // namespace

// Any interface other than QORIMfSuperBRep gets 0 before the object is looked at, so the mode test
// below runs just for the one interface this condition guards.
int QORMfBRepSuperBRepPreCond(QORBaseUnknown* object, const QORIID& iid) {
  if (!(iid == QORIMfSuperBRep::IID())) return 0;
  // Only B-rep features are asked: a handle on anything else throws its null-pointer error here.
  const QORIMfBRep_var brep = object ? As<QORIMfBRep>(QORBaseUnknown_var(object)) : QORIMfBRep_var();
  return brep->IsSuperBRepMode(MfSuperBRep) ? 1 : 0;
}

QORIMfBRepPriv_var QORMfSuperBRepExt::BRepPriv() { return As<QORIMfBRepPriv>(Identity()); }

// The tolerant lookup: an object without the private interface, or a B-rep that carries no super
// B-rep feature, gives an empty handle. Callers that cannot work without the feature use Feature()
// instead.
QORIMfSuperBRepFeature_var QORMfSuperBRepExt::GetSuperBRepFeature() {
  const QORIMfBRepPriv_var brep = BRepPriv();
  if (!brep) return {};
  const QORBaseUnknown_var feature = brep->GetSuperBRepFeature();
  return feature ? As<QORIMfSuperBRepFeature>(feature) : QORIMfSuperBRepFeature_var();
}

// Turns the tolerant lookup into a precondition, which is why the forwarding methods below
// dereference the result without a test of their own.
QORIMfSuperBRepFeature_var QORMfSuperBRepExt::Feature() {
  QORIMfSuperBRepFeature_var feature = GetSuperBRepFeature();
  QORMfAssume(bool(feature), "!!SuperBRepFeature", kSource, __LINE__);
  return feature;
}

// The feature is looked up again on each of these calls and no handle is kept, so a feature
// replaced between two calls is picked up by the second.
QORIMfBRep_var QORMfSuperBRepExt::GetInitialBRep() { return Feature()->GetInitialBRep(); }
QORIMfPropagation_var QORMfSuperBRepExt::GetPropagation() { return Feature()->GetPropagation(); }
void QORMfSuperBRepExt::SetPropagation(const QORISpecObject_var& propagation) {
  Feature()->SetPropagation(propagation);
}
void QORMfSuperBRepExt::SetWithAutomaticSecours() { Feature()->SetWithAutomaticSecours(); }
void QORMfSuperBRepExt::SetWithoutSecours() { Feature()->SetWithoutSecours(); }
bool QORMfSuperBRepExt::IsWithAutomaticSecours() { return Feature()->IsWithAutomaticSecours(); }
bool QORMfSuperBRepExt::IsSecours(const QORBaseUnknown_var& element) { return Feature()->IsSecours(element); }
int QORMfSuperBRepExt::GetNbSecours() { return Feature()->GetNbSecours(); }
QORBaseUnknown_var QORMfSuperBRepExt::GetSecours(int position) { return Feature()->GetSecours(position); }
bool QORMfSuperBRepExt::IsWithAutomaticSecondaryInits() { return Feature()->IsWithAutomaticSecondaryInits(); }
void QORMfSuperBRepExt::AddInit(const QORBaseUnknown_var& element) { Feature()->AddInit(element); }
void QORMfSuperBRepExt::AddInit(const QORIMfBRep_var& brep, int mode) { Feature()->AddInit(brep, mode); }
void QORMfSuperBRepExt::RemoveInit(const QORBaseUnknown_var& element) { Feature()->RemoveInit(element); }
int QORMfSuperBRepExt::GetNbInits() { return Feature()->GetNbInits(); }
QORBaseUnknown_var QORMfSuperBRepExt::GetInit(int position) { return Feature()->GetInit(position); }
bool QORMfSuperBRepExt::IsInit(const QORBaseUnknown_var& element) { return Feature()->IsInit(element); }

// ---- Results in a context ---------------------------------------------------------------------------------

bool QORMfSuperBRepExt::IsMultiBody() {
  // An object that gives no B-rep counts as single-body. The callers then take their
  // private-interface branch, which has its own null test.
  const auto brep = As<QORIMfBRep>(Identity());
  return brep && brep->IsSuperBRepMode(MfSBWithMultiBody);
}

// An empty context is passed on as an empty element rather than refused, so the B-rep decides
// which scope that means. A null result tells GetBReps and GetNodes to return an empty list.
QORBrpScope* QORMfSuperBRepExt::ResolutionScope(const QORBaseUnknown_var& context) {
  const QORIMfBRepPriv_var brep = BRepPriv();
  if (!brep) return nullptr;
  const auto element = context ? As<QORIGeometricalElement>(context) : QORHandle<QORIGeometricalElement>();
  return brep->GetResolutionScope(element);
}

QORListValQORBaseUnknown_var QORMfSuperBRepExt::GetBReps(int mode, const QORBaseUnknown_var& context) {
  QORListValQORBaseUnknown_var accesses;
  QORBrpScope* scope = ResolutionScope(context);
  if (!scope) return accesses;
  if (IsMultiBody()) {
    // The several-body call needs a list for its flags; nothing here reads them, and they go away
    // with this block.
    QORRawCollint flags;
    Feature()->GNResolveBReps(scope, QORBaseUnknown_var(), accesses, flags, mode);
  } else if (const QORIMfBRepPriv_var brep = BRepPriv()) {
    brep->GNResolveBReps(scope, nullptr, accesses, 0, mode);
  }
  return accesses;
}

// The shorter form is the general one with value 0, so both share one resolution path.
QORListValQORBaseUnknown_var QORMfSuperBRepExt::GetNodes(int mode, const QORBaseUnknown_var& context) {
  return GetNodes(mode, context, 0);
}

QORListValQORBaseUnknown_var QORMfSuperBRepExt::GetNodes(int mode, const QORBaseUnknown_var& context, int value) {
  QORListValQORBaseUnknown_var accesses;
  QORBrpScope* scope = ResolutionScope(context);
  if (!scope) return accesses;
  if (IsMultiBody()) {
    QORRawCollint flags;
    Feature()->GNResolveNodes(scope, QORBaseUnknown_var(), value, accesses, flags, mode);
  } else if (const QORIMfBRepPriv_var brep = BRepPriv()) {
    brep->GNResolveNodes(scope, nullptr, value, accesses, 0, mode);
  }
  return accesses;
}

// Unlike GetBReps and GetNodes, this asks for no resolution scope: the context itself is handed
// over, as a spec object for several bodies and unchanged for a single one.
QORListValQORCell_var QORMfSuperBRepExt::GetCells(int mode, const QORBaseUnknown_var& context) {
  QORListValQORBaseUnknown_var found;
  if (IsMultiBody()) {
    const auto element = context ? As<QORIGeometricalElement>(context) : QORHandle<QORIGeometricalElement>();
    Feature()->GetCells(As<QORISpecObject>(element), found, mode);
  } else if (const QORIMfBRepPriv_var brep = BRepPriv()) {
    brep->Resolve(context, found, mode);
  }
  QORListValQORCell_var cells;
  // The resolved objects may be something other than cells. Those without a cell are skipped, so
  // the result can be shorter than found.
  for (const auto& object : found)
    if (auto* cell = CellOf(object)) cells.Append(QORCell_var(cell));
  return cells;
}

QORListValQORGeometry_var QORMfSuperBRepExt::GetGeometries(int mode, const QORBaseUnknown_var& context) {
  QORListValQORGeometry_var geometries;
  for (const QORCell_var& cell : GetCells(mode, context)) {
    if (!cell) continue;
    const QORGeometry_var geometry = QORMfTopoServices::GetCellGeometry(cell);
    // Several cells can lie on one geometry, so a geometry already in the list is not added again.
    // Cells on A, B and A give A, B, in the order of first appearance.
    if (geometry && !geometries.Locate(geometry)) geometries.Append(geometry);
  }
  return geometries;
}
