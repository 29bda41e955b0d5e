// The containers, graph, scopes and views of an object, as the live modeler's naming services give them.

#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

void QORMfBRepUtils::GetAssociatedContainers(const QORBaseUnknown_var& object, QORIContainer_var& specification,
                                             QORBrpGraph*& graph, QORIContainer_var& brep,
                                             QORIContainer_var& geometry) {
  QORZvlGNServices::GetAssociatedContainers(object, specification, graph, brep, geometry);
}

void QORMfBRepUtils::GetInternalAssociatedContainers(const QORBaseUnknown_var& object, QORIContainer_var& specification,
                                                     QORIContainer_var& geometry, QORIContainer_var& brep) {
  QORZvlGNServices::GetInternalAssociatedContainers(object, specification, geometry, brep);
}

QORIContainer_var QORMfBRepUtils::GetBRepContainer(const QORBaseUnknown_var& object) {
  return QORZvlGNServices::GetBRepContainer(object);
}

QORBaseUnknown_var QORMfBRepUtils::GetSpecContainer(const QORBaseUnknown_var& object) {
  return QORZvlGNServices::GetSpecContainer(object);
}

QORBaseUnknown_var QORMfBRepUtils::GetGeoContainer(const QORBaseUnknown_var& object) {
  if (!object) return {};
  QORIContainer_var specification, brep, geometry;
  QORBrpGraph* graph = nullptr;
  GetAssociatedContainers(object, specification, graph, brep, geometry);
  return geometry;
}

QORBrpGraph* QORMfBRepUtils::GetGraph(const QORIContainer_var& container) {
  return QORMfGNServices::GetGraph(container);
}

QORBrpScope* QORMfBRepUtils::GetScopeResultOut(const QORBaseUnknown_var& object, int view) {
  return QORZvlGNServices::GetScopeResultOut(object, view);
}

HRESULT QORMfBRepUtils::GetNameView(int number, QORUnicodeString& name) {
  return QORZvlGNServices::GetNameView(number, name);
}

HRESULT QORMfBRepUtils::GetNumView(const QORUnicodeString& name, int& number) {
  return QORZvlGNServices::GetNumView(name, number);
}

QORISpecObject_var QORMfBRepUtils::GetFatherGeomElemEquivalent(const QORIMfBRep_var& brep) {
  return QORZvlGNServices::GetFatherGeomElemEquivalent(brep);
}
