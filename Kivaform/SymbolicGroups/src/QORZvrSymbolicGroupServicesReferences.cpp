// The connection of references to the group their path names, and the warnings sent to them.

#include "Host/Modeler/Groups/QORIZviPartAccess.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0STARTUP/QORZvrGlobalDispatcher.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupServices.h"
#include "Kivaform/SymbolicGroups/src/QORZvrSymbolicGroupAttributes.h"

using namespace SGAttributes;

namespace {

/// What a connection works on: the reference's access, its listener and its part's set.
struct Connection {
  QORISpecAttrAccess_var access;
  QORIZviGlobalListener_var listener;
  QORIZviSymbolicGroupSet_var set;
  HRESULT found = E_FAIL;
};

Connection Prepare(const QORBaseUnknown_var& reference) {
  Connection connection;
  const QORISpecObject_var feature = As<QORISpecObject>(reference);
  connection.access = Access(reference);
  connection.listener = As<QORIZviGlobalListener>(reference);
  if (!feature || !connection.access || !connection.listener) return connection;
  const QORIPrtContainer_var container = As<QORIPrtContainer>(feature->GetFeatContainer());
  const QORIZviPartAccess_var part = container ? As<QORIZviPartAccess>(container->GetPart()) : QORIZviPartAccess_var();
  if (part) connection.found = part->GetSymbolicGroupSet(connection.set);
  return connection;
}

QORISpecObject_var HeldGroup(const Connection& connection) {
  return Feature(connection.access, Keys::GetKeySymbolicGroupReference_SymbolicGroup(connection.access));
}

void StopListening(const QORBaseUnknown_var& dispatcherObject, QORIZviGlobalListener_var listener) {
  if (const QORIZviGlobalDispatcher_var dispatcher = As<QORIZviGlobalDispatcher>(dispatcherObject))
    dispatcher->RemoveZvrListener(listener);
}

HRESULT StartListening(const QORBaseUnknown_var& dispatcherObject, QORIZviGlobalListener_var listener) {
  const QORIZviGlobalDispatcher_var dispatcher = As<QORIZviGlobalDispatcher>(dispatcherObject);
  return dispatcher ? dispatcher->AddZvrListener(listener) : E_FAIL;
}

/// Drops the group the reference held and makes it listen on the set.
HRESULT FallBackOnSet(const Connection& connection) {
  if (const QORISpecObject_var held = HeldGroup(connection)) StopListening(held, connection.listener);
  const QORISpecAttrKey_var key = Keys::GetKeySymbolicGroupReference_SymbolicGroup(connection.access);
  if (connection.access->TestAttributeValue(key) && FAILED(connection.access->UnsetAttributeValue(key))) return E_FAIL;
  return FAILED(StartListening(connection.set, connection.listener)) ? E_FAIL : S_OK;
}

}  // namespace

HRESULT QORZvrSymbolicGroupServices::ConnectReferenceToRightInputs(const QORBaseUnknown_var& reference) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupServices::ConnectReferenceToRightInputs"};
  const Connection connection = Prepare(reference);
  if (FAILED(connection.found)) return trail.Fail(1001);
  if (connection.found == S_FALSE) return S_FALSE;
  QORListValQORUnicodeString path;
  const auto read = As<QORIZviSymbolicGroupReference>(reference);
  if (!read || FAILED(read->GetReferencedPathName(path))) return trail.Fail(1002);
  QORIZviSymbolicGroup_var group;
  if (FAILED(connection.set->GetGroup(path, group))) return trail.Fail(1003);
  if (!group) return FAILED(FallBackOnSet(connection)) ? trail.Fail(1004) : S_OK;
  StopListening(connection.set, connection.listener);
  const QORISpecObject_var held = HeldGroup(connection);
  if (held && !(held == group)) StopListening(held, connection.listener);
  if (FAILED(connection.access->SetSpecObject(Keys::GetKeySymbolicGroupReference_SymbolicGroup(connection.access),
                                              group.Get())))
    return trail.Fail(1005);
  if (FAILED(StartListening(group, connection.listener))) return trail.Fail(1006);
  return S_OK;
}

HRESULT QORZvrSymbolicGroupServices::ConnectReferenceToSGSet(const QORBaseUnknown_var& reference) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupServices::ConnectReferenceToSGSet"};
  const Connection connection = Prepare(reference);
  if (connection.found != S_OK) return trail.Fail(1001);
  if (FAILED(FallBackOnSet(connection))) return trail.Fail(1002);
  return S_OK;
}

HRESULT QORZvrSymbolicGroupServices::WarnReferencesPointingSGs(const QORListValQORIZviSymbolicGroup_var& groups,
                                                               QORZvrWarningType type) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupServices::WarnReferencesPointingSGs"};
  if (type == 0) return trail.Fail(1001);
  for (const QORIZviSymbolicGroup_var& group : groups) {
    const QORIZviGlobalDispatcher_var dispatcher = As<QORIZviGlobalDispatcher>(group);
    if (!dispatcher) continue;
    QORZvrWarning warning(type, dispatcher);
    if (FAILED(QORZvrGlobalDispatcher::WarnListenersFromSpecifiedWarning(&warning))) return trail.Fail(1002);
  }
  return S_OK;
}
