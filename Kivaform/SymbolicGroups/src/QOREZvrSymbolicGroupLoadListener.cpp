// What a part read from its file takes up again of its symbolic groups once its container is loaded.

#include "Kivaform/SymbolicGroups/QOREZvrSymbolicGroupLoadListener.h"

#include "Host/Documents/QORIContainer.h"
#include "Host/Modeler/Groups/QORIZviSymbolicGroup.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupServices.h"

QOR_REGISTER(QOREZvrSymbolicGroupLoadListener)
    .Kind(3)
    .Base("QORLoadModeListenerAdapter")
    .Extends("QORPrtCont")
    .Answers<QORILoadModeListener>();

HRESULT QOREZvrSymbolicGroupLoadListener::ContainerLoaded(QORDocument*, QORIContainer* container) {
  constexpr QORTrail trail{"Erreur QOREZvrSymbolicGroupLoadListener::ContainerLoaded"};
  const auto own = As<QORIContainer>(QORBaseUnknown_var(Identity()));
  if (!own || !container || QORBaseUnknown_var(container) != own) return S_OK;
  // Listeners and deletion callbacks are not saved: without them a reference would stay on a group renamed
  // away from its path, and a target with side would outlive its element.
  HRESULT result = S_OK;
  for (const QORBaseUnknown_var& reference : own->ListMembers(QORIZviSymbolicGroupReference::InterfaceName()))
    if (FAILED(QORZvrSymbolicGroupServices::ConnectReferenceToRightInputs(reference))) result = trail.Fail(1001);
  for (const QORBaseUnknown_var& target : own->ListMembers(QORIZviSGTargetWithSideSubscriber::InterfaceName()))
    if (FAILED(As<QORIZviSGTargetWithSideSubscriber>(target)->AddListenerOnTargetForDelete()))
      result = trail.Fail(1002);
  return result;
}
