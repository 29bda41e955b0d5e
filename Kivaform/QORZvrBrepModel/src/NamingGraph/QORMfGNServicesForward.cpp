// What the live modeler answers about scopes and nodes, passed on unchanged.

#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORReportGNAccess.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {}  // namespace

QORBrpScope* QORMfGNServices::GetScope(const QORISpecObject_var& feature, QORBrpGraph* graph, int flag) {
  return QORZvlGNServices::GetScope(feature, graph, flag);
}
QORBrpScope* QORMfGNServices::GetScope(std::uint32_t number, QORBrpGraph* graph) {
  return QORZvlGNServices::GetScope(number, graph);
}
QORBrpScope* QORMfGNServices::FindScope(const QORISpecObject_var& feature, QORBrpGraph* graph) {
  return QORZvlGNServices::FindScope(feature, graph);
}
QORBrpScope* QORMfGNServices::CreateScope(const QORISpecObject_var& feature, QORBrpGraph* graph,
                                          const QORListValQORBaseUnknown_var& objects) {
  return QORZvlGNServices::CreateScope(feature, graph, objects);
}
QORBrpScope* QORMfGNServices::CreateScope(std::uint32_t number, QORBrpGraph* graph,
                                          const QORListValQORBaseUnknown_var& objects) {
  return QORZvlGNServices::CreateScope(number, graph, objects);
}
HRESULT QORMfGNServices::CreateNodes(QORBrpScope* scope, const QORListValQORBaseUnknown_var& cells) {
  return QORZvlGNServices::CreateNodes(scope, cells);
}
HRESULT QORMfGNServices::CreateNodes(QORBrpScope* scope, const QORListValQORBaseUnknown_var& cells,
                                     const QORListValQORUnicodeString& names, const QORBody_var& body,
                                     const _SEQUENCE_octet* keys) {
  return QORZvlGNServices::CreateNodes(0, scope, cells, names, body, keys);
}
QORBody_var QORMfGNServices::GetBody(QORBrpScope* scope) { return QORZvlGNServices::GetBody(scope); }
QORBaseUnknown_var QORMfGNServices::GetAssociatedGeometry(const QORBrpScope* scope) {
  return QORZvlGNServices::GetAssociatedGeometry(scope);
}
int QORMfGNServices::GetCellDimension(const QORBrpObject* node) { return QORZvlGNServices::GetCellDimension(node); }
unsigned char QORMfGNServices::ScopeWithSameNodes(const QORBrpScope* first, const QORBrpScope* second) {
  return QORZvlGNServices::ScopeWithSameNodes(first, second);
}
unsigned char QORMfGNServices::Scope1IncluedScope2Nodes(const QORBrpScope* first, const QORBrpScope* second) {
  return QORZvlGNServices::Scope1IncluedScope2Nodes(first, second);
}
int QORMfGNServices::GetNodesOfSameLabel(const QORBrpObject* node, const QORBrpScope* scope,
                                         QORListPtrQORBrpObject& nodes) {
  return QORReportGNAccess::GetNodesOfSameLabel(node, scope, nodes);
}
