// The removal of a group, warning its references first unless the document is closing.

#include "Kivaform/SymbolicGroups/QOREZvrLifeCycleObjectSymbolicGroup.h"

#include "Host/Modeler/Groups/QORIZviSymbolicGroup.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIRedrawEvent.h"
#include "Kivaform/MF0STARTUP/QORZvrGlobalDispatcher.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupWarnings.h"

QOR_REGISTER(QOREZvrLifeCycleObjectSymbolicGroup)
    .Kind(4)
    .Base("QORSpecLifeCycleObjectExt")
    .Component("Kivaform")
    .Extends("SymbolicGroup")
    .Answers<LifeCycleObject>();

// The order matters: listeners look the group up by its path and compare it with the sender, so
// the warning must go out while the group still exists. The base removal comes last, and runs in
// every mode.
void QOREZvrLifeCycleObjectSymbolicGroup::remove(int mode) {
  constexpr QORTrail trail{"Erreur QOREZvrLifeCycleObjectSymbolicGroup::remove"};
  if (mode == 0 && As<QORIZviSymbolicGroup>(Identity())) {
    if (const QORIRedrawEvent_var redraw = As<QORIRedrawEvent>(Identity())) redraw->RedrawChildren();
    if (const QORIZviGlobalDispatcher_var dispatcher = As<QORIZviGlobalDispatcher>(Identity())) {
      // The warning lives on the stack and ends with this block, so a listener must not keep its
      // pointer. A failed warning is only recorded, and the removal goes on.
      QORZvrWarning warning(SGWarning::GroupRemoved, dispatcher);
      if (FAILED(QORZvrGlobalDispatcher::WarnListenersFromSpecifiedWarning(&warning))) trail.Leave(1001);
    }
  }
  QORSpecLifeCycleObjectExt::remove(mode);
}
