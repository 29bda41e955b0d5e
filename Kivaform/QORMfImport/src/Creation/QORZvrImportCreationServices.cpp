// The feature type of a copy without link, chosen from the body it will hold and that body's geometry.

#include "Kivaform/QORMfImport/QORZvrImportCreationServices.h"
#include "Host/Runtime/QORAnswerer.h"

#include <string>

#include "Host/Features/QORSpecStartUps.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORIRepBRepAccess.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORIMfScopeAccess.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Product/QORIWFSFactory.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

// The same name serves as the type and as the name of the start-up. An unknown name gives a null
// feature rather than an error.
QORISpecObject_var InstantiateInPart(const QORIContainer_var& container, const char* name) {
  const QORISpecObject_var startUp = FindStartUp(QORISpecObject::InterfaceName(), name, name, container);
  return startUp ? startUp->Instanciate(QORUnicodeString(), container, 0) : QORISpecObject_var();
}

// A null factory or a dimension outside 0 to 3, such as the -1 of an unknown one, gives null.
QORISpecObject_var DatumOfDimension(QORIWFSFactory* factory, int dimension) {
  if (!factory) return {};
  switch (dimension) {
    case 0:
      return factory->CreateDatumPoint();
    case 1:
      return factory->CreateDatumCurve();
    case 2:
      return factory->CreateDatumSurface();
    case 3:
      return factory->CreateDatumVolume();
    default:
      return {};
  }
}

/// The feature of a B-rep access or a representation access, by the dimension of what it designates.
QORISpecObject_var FeatureOfAccess(const QORIContainer_var& container, QORIWFSFactory* factory,
                                   const QORIBRepAccess_var& access, const QORBaseUnknown_var& geometry,
                                   int dimension) {
  // Points and curves need no look at the access itself; their dimension is enough.
  if (dimension == 0 || dimension == 1) return DatumOfDimension(factory, dimension);
  if (dimension == 2) {
    const QORBody_var body = access ? access->GetBody() : QORBody_var();
    // A datum plane needs an access, planar geometry and an infinite body together. A bounded
    // planar face therefore becomes a datum surface, as does a representation without a B-rep
    // access.
    const bool infinitePlane = access && As<QORPlane>(geometry) && body && QORMfTopoServices::IsInfinite(body);
    if (infinitePlane && factory) return factory->CreateDatumPlane();
    return DatumOfDimension(factory, 2);
  }
  if (dimension == 3 && access) {
    // Only a master feature that answers that it is a volume leads to a datum volume. A missing
    // behaviour counts as a solid.
    const auto behavior = As<QORIMf3DBehavior2>(access->GetMasterFeature());
    if (!behavior || FAILED(behavior->IsAVolume())) {
      QORSysBftier(3, "QORZvrImportCreationServices::CreateFeature nouveaute, on cree un Solid", 0);
      return InstantiateInPart(container, MfSolidGeom);
    }
    QORSysBftier(3, "QORZvrImportCreationServices::CreateFeature nouveaute, on cree un Volume", 0);
    return DatumOfDimension(factory, 3);
  }
  return {};
}

/// The feature of bare kernel geometry, by its kind.
QORISpecObject_var FeatureOfGeometry(QORIWFSFactory* factory, const QORGeometry& geometry, const QORBody_var& body,
                                     bool straight) {
  // Null is a normal answer here, for a kind without a datum of its own: CreateFeature then
  // chooses by the dimension of the body.
  if (!factory) return {};
  if (geometry.IsATypeOf(QORGeometryType::Point)) return factory->CreateDatumPoint();
  // A body of one straight edge gives a line even when the geometry passed with it is of another
  // type.
  if (geometry.IsATypeOf(QORGeometryType::Line) || straight) return factory->CreateDatumLine();
  // Every plane of this kernel is its own plane object, which makes a plane only on an infinite body.
  if (geometry.IsATypeOf(QORGeometryType::Plane) && body && QORMfTopoServices::IsInfinite(body))
    return factory->CreateDatumPlane();
  if (geometry.IsATypeOf(QORGeometryType::Circle)) return factory->CreateDatumCircle();
  return {};
}

/// The host's solid management, which is looked up by its name: a geometry may answer it without this
/// library knowing the interface.
bool AnswersSolidManagement(const QORBaseUnknown_var& geometry) {
  return Answers(geometry.Get(), QORIID::Find("QORISolidManagement"));
}

/// The body is one straight edge.
bool IsStraightLine(const QORBody_var& body) {
  // Exactly one edge is allowed, with nothing of higher or lower dimension beside it. A triangle
  // of three lines has three edges and is no straight line.
  if (!body || body->GetNbCells(1) != 1 || body->GetLowDimension() != 1 || body->GetHighDimension() != 1) return false;
  const QORGeometry_var geometry = QORMfTopoServices::GetBodyGeometry(body, 1);
  return geometry && geometry->IsATypeOf(QORGeometryType::Line);
}

}  // namespace

// Chooses in two stages: first by the geometry, if there is one, then by the dimension of the body
// alone. The second stage runs whenever the first gives no feature, so a geometry of an unknown
// kind is no error.
QORISpecObject_var QORZvrImportCreationServices::CreateFeature(const QORIContainer_var& container,
                                                               const QORBody_var& body,
                                                               const QORBaseUnknown_var& geometry) {
  const auto wireframe = As<QORIWFSFactory>(container);
  QORISpecObject_var feature;
  if (geometry) {
    const auto access = As<QORIBRepAccess>(geometry);
    const bool representation = static_cast<bool>(As<QORIRepBRepAccess>(geometry));
    const bool solidManaged = AnswersSolidManagement(geometry);
    int dimension = -1;
    bool straight = false;
    // The body decides the dimension when there is one, and the access is asked only without it.
    // With neither, the dimension stays -1 and the access stage gives nothing.
    if (body) {
      dimension = QORMfTopoServices::GetLowDimension(body);
      straight = IsStraightLine(body);
    } else if (access) {
      dimension = access->GetDimension();
    }
    if (access || representation || solidManaged) {
      feature = FeatureOfAccess(container, wireframe.Get(), access, geometry, dimension);
    } else if (const auto kernel = As<QORGeometry>(geometry)) {
      feature = FeatureOfGeometry(wireframe.Get(), *kernel, body, straight);
    }
  }
  if (feature) return feature;
  const int dimension = body ? QORMfTopoServices::GetLowDimension(body) : -1;
  // An ellipse with a body of dimension 1 matches no kind above and becomes a datum curve here.
  // Without a wireframe factory these dimensions give null and do not go on to the start-ups
  // below.
  if (dimension >= 0 && dimension <= 2) return DatumOfDimension(wireframe.Get(), dimension);
  // A body of dimension 3 becomes a solid. No body at all leaves -1, which ends in the general
  // start-up.
  return InstantiateInPart(container, dimension == 3 ? MfSolidGeom : MfGeom3DWF);
}

void QORZvrImportCreationServices::NameGeometryCopy(const QORISpecObject_var& feature, QORBody_var body) {
  const auto scope = As<QORIMfScopeAccess>(feature);
  if (!scope || !body) return;
  // A body of volumes is named as a whole; the keys by cell below are only made for lower
  // dimensions.
  if (QORMfTopoServices::GetLowDimension(body) >= 3) {
    scope->CreateScopeAndNodes(body);
    return;
  }
  QORListValQORBaseUnknown_var cells;
  QORMfTopoServices::GetBodyGNCells(body, cells);
  QORListValQORUnicodeString keys;
  QORListValQORBaseUnknown_var keyed;
  for (const QORBaseUnknown_var& object : cells) {
    const auto cell = As<QORCell>(object);
    QORMfAssume(static_cast<bool>(cell), "!!cell", __FILE__, __LINE__);
    const short dimension = cell->GetDimension();
    // The test stands before both appends, so that keyed and keys stay the same length and each
    // key belongs to the cell at its position.
    if (dimension < 0 || dimension > 2) continue;
    keyed.Append(object);
    // The key is just the dimension, so keys repeat: an edge with its two vertices gives one "1"
    // and two "0".
    keys.Append(QORUnicodeString(std::to_wstring(dimension).c_str()));
  }
  scope->CreateScopeAndNodes(keyed, keys, body, 0);
}
