// Whether an import's result is its source placed by a transformation: by geometry for infinite results,
// by the cells of both bodies otherwise.

#include <cmath>
#include <memory>

#include "Host/Kernel/QORBodiesMapping.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Kernel/QORTolerance.h"
#include "Host/Kernel/QORTransfoManager.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

/// The level at which the transformation manager moves the copy of the source.
constexpr int kTransformationLevel = 10;

bool SameWithinEpsilon(const QORMathTriple& first, const QORMathTriple& second) {
  const double epsilon = QORFunctionEpsg();
  return std::fabs(first.GetX() - second.GetX()) <= epsilon && std::fabs(first.GetY() - second.GetY()) <= epsilon &&
         std::fabs(first.GetZ() - second.GetZ()) <= epsilon;
}

/// The source body placed by the transformation, made in the source's factory; null when the kernel
/// failed to move it.
QORBody_var TransformedBody(const QORBody_var& source, QORGeoFactory* factory,
                            const QORMathTransformation& transformation) {
  try {
    QORTransfoManager manager(transformation, factory, kTransformationLevel);
    manager.Add(source.Get());
    manager.Run();
    return As<QORBody>(manager.ReadImage(source.Get()));
  } catch (const QORThrown& error) {
    error.Flush();
    return {};
  }
}

/// Removes the moved copy of the source from its factory however the comparison ends.
struct RemovedAtEnd {
  QORGeoFactory* factory;
  QORBody_var body;
  ~RemovedAtEnd() {
    if (factory && body) factory->Remove(body.Get());
  }
};

QORGeometry_var FirstCellGeometry(const QORBody_var& body, short dimension) {
  if (!body) return {};
  const QORListPtrQORCell cells = body->GetAllCells(dimension);
  if (cells.Size() == 0) return {};
  if (dimension == 2)
    if (auto* face = dynamic_cast<QORFace*>(cells[1])) return face->GetSurface();
  if (dimension == 1)
    if (auto* edge = dynamic_cast<QOREdge*>(cells[1])) return edge->GetCurve();
  return {};
}

/// The geometric comparison of infinite results; `same` is set when a geometry of the moved source
/// was found.
HRESULT CompareInfinite(const QORGeometry_var& importGeometry, const QORBody_var& moved, int& same) {
  if (const auto plane = As<QORPlane>(importGeometry)) {
    const auto other = As<QORPlane>(FirstCellGeometry(moved, 2));
    if (!other) return E_FAIL;
    same = SameWithinEpsilon(plane->GetOrigin(), other->GetOrigin()) &&
           SameWithinEpsilon(plane->GetNormal().Vector(), other->GetNormal().Vector());
    return S_OK;
  }
  if (const auto line = As<QORLine>(importGeometry)) {
    const auto other = As<QORLine>(FirstCellGeometry(moved, 1));
    if (!other) return E_FAIL;
    same = SameWithinEpsilon(line->GetOrigin(), other->GetOrigin()) &&
           SameWithinEpsilon(line->GetDirection().Vector(), other->GetDirection().Vector());
    return S_OK;
  }
  return E_FAIL;
}

/// The topological comparison: the same number of cells, and a mapping that finds each in the other.
int CompareTopology(const QORBody_var& import, const QORBody_var& moved, double tolerance) {
  if (!moved || import == moved) return 0;
  const int count = import->GetNbCells(-1);
  if (count != moved->GetNbCells(-1)) return 0;
  if (count == 0) return 1;
  try {
    const std::unique_ptr<QORBodiesMapping> mapping = CreateBodiesMapping(import.Get(), moved.Get(), 0, tolerance);
    return mapping && mapping->GetStatus() == 1 ? 1 : 0;
  } catch (const QORThrown& error) {
    error.Flush();
    return 0;
  }
}

QORBody_var SourceBodyOf(const QORBaseUnknown_var& source) {
  if (const auto element = As<QORIGeometricalElement>(source)) return element->GetBodyResult();
  if (const auto access = As<QORIBRepAccess>(source)) return access->GetBody();
  return {};
}

}  // namespace

HRESULT QORMfImportServices::CompareGeometricalImport(const QORISpecObject_var& import,
                                                      const QORBaseUnknown_var& source,
                                                      const QORMathTransformation& transformation, int& same) {
  same = 0;
  const auto element = As<QORIGeometricalElement>(import);
  if (!element || !(As<QORIGeometricalElement>(source) || As<QORIBRepAccess>(source))) return E_FAIL;
  const QORBody_var importBody = element->GetBodyResult();
  const QORBody_var sourceBody = SourceBodyOf(source);
  if (!importBody && !sourceBody) {
    same = 1;
    return S_OK;
  }
  if (!importBody || !sourceBody) return E_FAIL;
  QORGeoFactory* factory = sourceBody->GetFactory();
  if (!factory) return E_FAIL;

  const RemovedAtEnd moved{factory, TransformedBody(sourceBody, factory, transformation)};
  if (QORMfTopoServices::IsInfinite(importBody) || QORMfTopoServices::IsInfinite(sourceBody)) {
    const HRESULT status = CompareInfinite(element->GetGeometryResult(), moved.body, same);
    if (FAILED(status)) same = 0;
    return status;
  }
  same = CompareTopology(importBody, moved.body, factory->GetResolution());
  return S_OK;
}
