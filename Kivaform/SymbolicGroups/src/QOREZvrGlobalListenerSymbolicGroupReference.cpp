// A reference's reaction to the warnings of the group or set it listens on.

#include "Kivaform/SymbolicGroups/QOREZvrGlobalListenerSymbolicGroupReference.h"

#include "Host/Modeler/Groups/QORIZviSymbolicGroup.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupServices.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupWarnings.h"

QOR_REGISTER(QOREZvrGlobalListenerSymbolicGroupReference)
    .Kind(4)
    .Component("Kivaform")
    .Extends("SymbolicGroupReference")
    .Answers<QORIZviGlobalListener>();

// Reconnection takes two steps. A group's own warning only moves the reference over to the set;
// the set's later warning then resolves the path again. After a rename, for example, type 12 leads
// to ConnectReferenceToSGSet and the following type 13 to ConnectReferenceToRightInputs.
HRESULT QOREZvrGlobalListenerSymbolicGroupReference::Warn(QORZvrWarning* warning) {
  constexpr QORTrail trail{"Erreur QOREZvrGlobalListenerSymbolicGroupReference::Warn"};
  const QORIZviSymbolicGroupReference_var reference = As<QORIZviSymbolicGroupReference>(Identity());
  if (!warning || !reference) return trail.Fail(1001);
  QORZvrWarningType type = 0;
  QORIZviGlobalDispatcher_var dispatcher;
  if (FAILED(warning->GetWarningType(type))) return trail.Fail(1002);
  if (FAILED(warning->GetWarningDispatcher(dispatcher)) || !dispatcher) return trail.Fail(1003);
  const QORBaseUnknown_var self(Identity());
  switch (type) {
    case SGWarning::GroupRemoved:
    case SGWarning::GroupRenamed:
    case SGWarning::GroupMoved: {
      QORIZviSymbolicGroup_var current;
      // S_FALSE is refused here as well as a failure: the path must still lead to a group, so the
      // sender has to warn before its removal, renaming or move takes effect.
      if (reference->GetSymbolicGroup(current) != S_OK) return trail.Fail(1004);
      const QORIZviSymbolicGroup_var sender = As<QORIZviSymbolicGroup>(dispatcher);
      // Only the group that the path designates now may detach the reference; a warning from
      // another sender fails and leaves the connection as it is.
      if (!sender || !(sender == current)) return trail.Fail(1005);
      return FAILED(QORZvrSymbolicGroupServices::ConnectReferenceToSGSet(self)) ? trail.Fail(1006) : S_OK;
    }
    case SGWarning::SetStructureChanged:
      if (!As<QORIZviSymbolicGroupSet>(dispatcher)) return trail.Fail(1007);
      return FAILED(QORZvrSymbolicGroupServices::ConnectReferenceToRightInputs(self)) ? trail.Fail(1008) : S_OK;
    // Other warning types are accepted without any effect.
    default:
      return S_OK;
  }
}
