// What the workbench features share: configuration, factory, previous shape, result, scope, and raising and clearing
// update errors.

#include "Workbench/Features/WbFeatureServices.h"

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Kernel/QORCurve.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace Workbench {

// Carries the steps the feature builds share: finding the shape a feature works on, reading its
// body, running a kernel operator and turning its failure into an update error, and picking cells
// by a point. A build takes PreviousShape, gives it to ResultOf for the body, and passes its
// operators to Run. FactoryOf, GetObject and ResultOf answer null where a link is absent, so
// callers test the end result. RaiseUpdate leaves by throwing. The one state kept here is the
// configuration, made on the first call and shared by later ones.
QORSoftwareConfiguration* WbFeatureServices::Configuration() {
  static const QORSoftwareConfiguration_var configuration = QORMake<QORSoftwareConfiguration>();
  return configuration.Get();
}

// Goes from the feature's container to its document, then to that document's "QORMFBRP" container,
// which holds the factory. A null feature or a container of another class ends in null.
QORGeoFactory* WbFeatureServices::FactoryOf(const QORISpecObject_var& feature) {
  const QORIContainer_var container = feature ? feature->GetFeatContainer() : QORIContainer_var();
  auto* specifications = dynamic_cast<QORContainer*>(container.Get());
  QORDocument* document = specifications ? specifications->Document() : nullptr;
  const auto access = document ? As<QORIBrpGraphAccess>(document->Container("QORMFBRP")) : QORIBrpGraphAccess_var();
  return access ? access->GetGeoFactory() : nullptr;
}

QORBrpScope* WbFeatureServices::ScopeOf(const QORISpecObject_var& feature) { return ::ScopeOf(feature); }

QORBody_var WbFeatureServices::ResultOf(const QORISpecObject_var& feature) {
  QORBrpScope* scope = ScopeOf(feature);
  return scope ? QORMfGNServices::GetBody(scope) : QORBody_var();
}

// An attribute the feature lacks and one that holds no value both give null, so a caller cannot
// tell them apart.
QORISpecObject_var WbFeatureServices::GetObject(const QORISpecObject_var& feature, const char* attribute) {
  const auto access = Access(feature);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, attribute);
  return key && access->TestAttributeValue(key) ? access->GetSpecObject(key) : QORISpecObject_var();
}

QORISpecObject_var WbFeatureServices::PreviousShape(const QORISpecObject_var& feature) {
  const auto shape = As<QORIShapeFeatureBody>(feature);
  // A deactivated shape lets its input run through its ResultOUT: the shape at the end of the chain of
  // links is the one whose result comes in.
  const auto access = Access(feature);
  const QORISpecAttrKey_var in = access ? QORKeySetKivo::GetKeyMechanicalShapeFeatureResultIN(access) : nullptr;
  const QORISpecAttribute_var final = in ? access->GetFinalAttribute(in) : QORISpecAttribute_var();
  const QORISpecObject_var source = final ? final->GetOwner() : QORISpecObject_var();
  // The chain can end on the feature itself or on an owner that is no shape feature. Without these
  // tests a feature could become its own input; the direct previous shape is taken instead.
  if (source && !(source == feature) && As<QORIShapeFeatureBody>(source)) return source;
  return As<QORISpecObject>(shape ? shape->GetPreviousShape() : QORIShapeFeatureBody_var());
}

void WbFeatureServices::RaiseUpdate(const QORISpecObject_var& feature, const wchar_t* why) {
  auto error = QORMake<QORMfErrUpdate>();
  // The name and the reason are joined with nothing between, so the reason brings its own ": " or
  // space: "Pad.1" and L" has no profile." give "Pad.1 has no profile."
  error->SetDiagnostic((feature ? feature->GetName() : QORUnicodeString()) + QORUnicodeString(why));
  // The feature carries its error, and the part's update names it as the sick one.
  error->SetAssociatedFeature(feature);
  // Set before the throw, since nothing after Throw is reached.
  if (const auto errors = As<QORIUpdateError>(feature)) errors->SetUpdateError(error.Get());
  error->Throw(__FILE__, __LINE__, 0);
}

void WbFeatureServices::Run(const QORISpecObject_var& feature, QORTopOperator& operation) {
  try {
    operation.Run();
  } catch (const QORThrown& thrown) {
    // Only kernel errors become update errors; others, such as an update error already raised, go
    // on to the caller unchanged.
    if (!thrown->IsAKindOf(QORKernelError::InterfaceName())) thrown.Rethrow();
    // Read while the error is still held, before Flush.
    const QORUnicodeString sentence = thrown->GetMessageText();
    thrown.Flush();
    RaiseUpdate(feature, (QORUnicodeString(L": ") + sentence).Str().c_str());
  }
}

void WbFeatureServices::ClearUpdateError(const QORISpecObject_var& feature) {
  const auto errors = As<QORIUpdateError>(feature);
  if (errors && errors->TestExistingUpdateError() == 1) errors->UnsetUpdateError();
}

bool WbFeatureServices::IsOn(const QORCell* cell, const QORMathPoint& point, double tolerance) {
  if (const auto* vertex = dynamic_cast<const QORVertex*>(cell))
    return vertex->GetMathPoint().DistanceTo(point) < tolerance;
  // The face decides by its own test; the tolerance plays no part here.
  if (const auto* face = dynamic_cast<const QORFace*>(cell)) return face->IsPointInside(point) != 0;
  if (const auto* edge = dynamic_cast<const QOREdge*>(cell)) {
    const QORCurve_var curve = edge->GetCurve();
    const double parameter = curve->GetParam(point);
    double start = 0, end = 0;
    edge->GetParams(start, end);
    // Being near the curve is not enough, as the curve can run on past the edge: on an edge from 0
    // to 10, a point at parameter 12 is refused. The 1e-9 is slack in the parameter, not a
    // distance.
    return curve->Eval(parameter).DistanceTo(point) < tolerance && parameter >= start - 1e-9 && parameter <= end + 1e-9;
  }
  return false;
}

namespace {
// The box test comes first and spares the exact test for cells away from the point.
std::vector<QORCell*> Through(const WbFeatureServices::BoxedCells& cells, const QORMathPoint& point) {
  std::vector<QORCell*> through;
  for (const auto& [cell, box] : cells)
    if (box.IsContaining(point, 1e-6) && WbFeatureServices::IsOn(cell, point)) through.push_back(cell);
  return through;
}
}  // namespace

// Computes the boxes of the whole body at each call; to look up many points, call CellsWithBoxes
// once and use the other overload.
QORCell* WbFeatureServices::CellThrough(const QORBody_var& body, short dimension, const QORMathPoint& point) {
  return CellThrough(CellsWithBoxes(body, dimension), point);
}

std::vector<QORCell*> WbFeatureServices::CellsThrough(const QORBody_var& body, short dimension,
                                                      const QORMathPoint& point) {
  return Through(CellsWithBoxes(body, dimension), point);
}

WbFeatureServices::BoxedCells WbFeatureServices::CellsWithBoxes(const QORBody_var& body, short dimension) {
  BoxedCells cells;
  if (!body) return cells;
  for (QORCell* cell : body->GetAllCells(dimension)) cells.emplace_back(cell, cell->GetBoundingBox());
  return cells;
}

QORCell* WbFeatureServices::CellThrough(const BoxedCells& cells, const QORMathPoint& point) {
  const std::vector<QORCell*> through = Through(cells, point);
  // Gives a cell only when it is the sole one: at a corner where three edges meet, a search among
  // edges finds three and returns null. CellsThrough returns them all.
  return through.size() == 1 ? through.front() : nullptr;
}

double WbFeatureServices::Volume(const QORBody_var& body) {
  return body ? QORDynCreateMassProperties3D(body.Get())->GetVolume() : 0;
}

}  // namespace Workbench
