// The geometrical element base: its naming scope, made, found and deleted, and the copies of another
// feature's result into the element.

#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0GEOM/QORIGeometricalElementProtected.h"
#include "Kivaform/MF0GEOM/QORMfGeometricalElement.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

constexpr const char* kSource = "Kivaform/MF0GEOM/src/QORMfGeometricalElement";
/// The check code under which a scope copied from a geometry feature is checked.
constexpr int kScopeFromGeomCheck = 9;

}  // namespace

QORBrpGraph* QORMfGeometricalElement::GetGraph() {
  // The graph of the element's container, asked of the element as a feature: a container asked itself
  // would first be tried as a feature and as a document, which it is not.
  const QORISpecObject_var spec = Spec();
  return spec ? QORMfGNServices::GetGraph(QORBaseUnknown_var(spec)) : nullptr;
}

QORBrpScope* QORMfGeometricalElement::GetScope() {
  QORBrpGraph* graph = GetGraph();
  return graph ? QORMfGNServices::FindScope(Spec(), graph) : nullptr;
}

void QORMfGeometricalElement::SetScope(QORBrpScope*) {}

QORBrpScope* QORMfGeometricalElement::CreateScope(QORListValQORBaseUnknown_var* cells) {
  QORBrpGraph* graph = GetGraph();
  const QORListValQORBaseUnknown_var none;
  return graph ? QORMfGNServices::CreateScope(Spec(), graph, cells ? *cells : none) : nullptr;
}

QORBrpScope* QORMfGeometricalElement::CreateScopeAndNodes(QORListValQORBaseUnknown_var& cells,
                                                          QORListValQORUnicodeString& names, QORBody_var& body,
                                                          int mode) {
  QORBrpGraph* graph = GetGraph();
  return graph ? QORMfGNServices::CreateScopeAndNodes(mode, Spec(), graph, cells, names, body, nullptr) : nullptr;
}

QORBrpScope* QORMfGeometricalElement::CreateScopeAndNodes(QORListValQORBaseUnknown_var& cells,
                                                          QORListValQORUnicodeString& names, QORBody_var& body) {
  return CreateScopeAndNodes(cells, names, body, 0);
}

QORBrpScope* QORMfGeometricalElement::CreateScopeAndNodes(QORBody_var& body) {
  QORListValQORBaseUnknown_var cells;
  cells.Append(body);
  return QORZvlGNServices::CreateScopeAndNodes(QORBaseUnknown_var(Identity()), nullptr, cells);
}

QORBrpScope* QORMfGeometricalElement::CreateScopeAndNodes(QORListValQORBaseUnknown_var* cells) {
  const QORListValQORBaseUnknown_var none;
  return QORZvlGNServices::CreateScopeAndNodes(QORBaseUnknown_var(Identity()), nullptr, cells ? *cells : none);
}

QORBrpScope* QORMfGeometricalElement::CreateScopeAndNodesFromGeom(QORISpecObject_var& geometryFeature) {
  QORBrpScope* scope = nullptr;
  if (QORBrpGraph* graph = GetGraph())
    scope = QORMfGNServices::CreateScopeAndNodesFromGeom(Spec(), graph, geometryFeature);
  if (const QORISpecObject_var self = Spec()) QORMfGNServices::CheckNbNodesNbCellsofScope(kScopeFromGeomCheck, self, 1);
  return scope;
}

void QORMfGeometricalElement::DeleteScope() {
  QORBrpGraph* graph = nullptr;
  QORBrpScope* scope = nullptr;
  try {
    graph = GetGraph();
    if (graph) scope = GetScope();
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
  if (graph && scope) QORMfGNServices::DeleteAllActivesScope(Spec(), graph, scope, nullptr);
}

void QORMfGeometricalElement::CopyBodyResultOf(const QORBaseUnknown_var& source,
                                               const QORMathTransformation& transformation,
                                               QORMfStoreProcReportNamingType namingType,
                                               QORSoftwareConfiguration* configuration) {
  const QORMathBox noSubBody;
  try {
    if (const auto copier = As<QORIGeometricalElementProtected>(Identity()))
      copier->NewCopyBodyResultOf(source, transformation, noSubBody, namingType, configuration);
  } catch (const QORThrown& thrown) {
    QORSysBftier(12345, "QORMfGeometricalElement::CopyBodyResultOf ayayay", 0);
    thrown.Rethrow();
  }
}

void QORMfGeometricalElement::CopyGeometryResultOf(const QORBaseUnknown_var& source,
                                                   const QORMathTransformation& transformation,
                                                   QORSoftwareConfiguration* configuration) {
  if (!source) QORMfRaiseNull(kSource, L"iFeatureReference");
  QORBrpScope* sourceScope = QORMfBRepServices::GetElementScope(source);
  if (!sourceScope) QORMfRaiseNull(kSource, L"scopeReference");
  const QORBaseUnknown_var geometry = QORMfGNServices::GetAssociatedGeometry(sourceScope);
  if (!geometry) return;
  QORGeoFactory* factory = QORMfBRepServices::GetGeoFactory(Spec());
  if (!factory) QORMfRaiseNull(kSource, L"geoFactory");
  const QORGeometry_var copy =
      QORMfTopoServices::DuplicateGeometryWithThrow(geometry, transformation, factory, 0, configuration);
  if (!copy) QORMfRaiseNull(kSource, L"geometryDupli");
  const auto scopeAccess = As<QORIMfScopeAccess>(Identity());
  if (!scopeAccess) QORMfRaiseNull(kSource, L"ScopeAccess");
  scopeAccess->DeleteScope();
  auto cells = std::make_unique<QORListValQORBaseUnknown_var>();
  cells->Append(copy);
  scopeAccess->CreateScopeAndNodes(cells.get());
}
