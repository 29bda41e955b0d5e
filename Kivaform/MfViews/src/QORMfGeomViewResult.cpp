// What a geometrical element shows in each view: its shape, result, symbol and cells in the default 3D,
// unfolded and simulation views, a solid's result being what its shape body designates.

#include "Kivaform/MfViews/QORMfGeomViewResult.h"

#include "Host/Modeler/BRepAccess/QORIMfGeometryAccess.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Runtime/QORError.h"
#include "Host/Visualization/QORViews.h"

QOR_REGISTER(QORMfGeomViewResult).Kind(1).Base("QORBaseUnknown").Component("Kivaform");

namespace {

/// The default 3D, unfolded and simulation views: the only ones in which a geometrical element shows.
bool IsAGeometryView(const QORUnicodeString& view) {
  return view == MfDefault3DView || view == MfUnfoldedView || view == MfViewForSimulation;
}

/// What a solid's shape body designates as its result; the solid itself when it has no shape body.
QORISpecObject_var ShapeBodyResult(const QORISpecObject_var& solid) {
  const auto body = As<QORIShapeFeatureBody>(solid);
  return body ? body->GetResultOUT() : solid;
}

}  // namespace

QORISpecObject_var QORMfGeomViewResult::Feature() const { return As<QORISpecObject>(Identity()); }

bool QORMfGeomViewResult::IsASolidFeature() const {
  const auto behaviour = As<QORIMf3DBehavior>(Identity());
  return behaviour && SUCCEEDED(behaviour->IsASolid());
}

QORISpecObject_var QORMfGeomViewResult::GetShapeInView(const QORUnicodeString& view) {
  if (!IsAGeometryView(view)) return {};
  if (IsASolidFeature() && view == MfUnfoldedView) return {};
  return Feature();
}

QORISpecObject_var QORMfGeomViewResult::GetResultInView(const QORUnicodeString& view) {
  if (!IsAGeometryView(view)) return {};
  if (!IsASolidFeature()) return Feature();
  if (view == MfUnfoldedView) return {};
  return ShapeBodyResult(Feature());
}

QORBaseUnknown_var QORMfGeomViewResult::GetSymbolInView(const QORUnicodeString&) { return {}; }

HRESULT QORMfGeomViewResult::GetCellsInView(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& cells,
                                            const QORUnicodeString& view) {
  cells.RemoveAll();
  if (!object) return E_FAIL;
  if (view != MfDefault3DView && view != MfUnfoldedView) return E_FAIL;
  if (const auto element = As<QORIGeometricalElement>(object)) return GetCells(element, cells, view);
  if (const auto access = As<QORIBRepAccess>(object)) return GetCells(access, cells, view);
  return E_FAIL;
}

HRESULT QORMfGeomViewResult::GetCells(const QORIBRepAccess_var& access, QORListValQORBaseUnknown_var& cells,
                                      const QORUnicodeString&) {
  try {
    cells.RemoveAll();
    for (const auto& cell : access->GetBRepCells()) cells.Append(QORBaseUnknown_var(cell));
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    try {
      if (const auto cell = access->GetCell()) cells.Append(QORBaseUnknown_var(cell));
    } catch (const QORThrown& again) {
      again.Flush();
    }
  }
  return cells.IsEmpty() ? E_FAIL : S_OK;
}

HRESULT QORMfGeomViewResult::GetCells(const QORIGeometricalElement_var& element, QORListValQORBaseUnknown_var& cells,
                                      const QORUnicodeString&) {
  const auto geometry = As<QORIMfGeometryAccess>(Identity());
  if (!geometry) return E_FAIL;
  try {
    geometry->GetCells(element, cells);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
  return cells.IsEmpty() ? E_FAIL : S_OK;
}
