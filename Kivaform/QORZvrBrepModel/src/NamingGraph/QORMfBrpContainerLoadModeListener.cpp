// The loading of a B-rep container's naming graph on its document's load events.

#include "Kivaform/QORZvrBrepModel/QORMfBrpContainerLoadModeListener.h"

#include <cstring>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORRZLExtensionsForPart.h"
#include "Host/Modeler/Naming/QORIMfBrepContainer.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORMetaClass.h"

// Makes sure that a part's B-rep container has its naming graph once the geometry is loaded. The
// class is registered as an extension of "QORMFBRP" that answers the load-mode listener interface.
// Both active events look up the geometry and B-rep containers associated with the given one,
// check the geometry and then ask the B-rep container for its graph.
QOR_REGISTER(QORMfBrpContainerLoadModeListener)
    .Kind(3)
    .Base("QORBaseUnknown")
    .Extends("QORMFBRP")
    .Answers<QORILoadModeListener>();

namespace {

struct Associated {
  QORIContainer_var geometry;
  QORIMfBrepContainer_var brep;
};

// `brep` is null both when there is no such container and when it does not answer
// QORIMfBrepContainer.
Associated AssociatedContainers(QORIContainer* container) {
  QORIContainer_var specification, geometry, brep;
  QORZvlGNServices::GetInternalAssociatedContainers(QORBaseUnknown_var(container), specification, geometry, brep);
  return {geometry, brep ? As<QORIMfBrepContainer>(brep) : QORIMfBrepContainer_var()};
}

QORRZLExtensionsForPart* Gateway() {
  return QORRZLExtensionsForPart::_alreadyInitialised ? QORRZLExtensionsForPart::_Gateway
                                                      : QORRZLExtensionsForPart::FindRZLImplement();
}

}  // namespace

int QORMfBrpContainerLoadModeListener::LightDesignMode() {
  // Read once per process: the variable's presence counts, not its value, and later changes are
  // not seen.
  static const int set = QORGetEnv("LIGHT_DESIGN_MODE") != nullptr ? 1 : 0;
  return set;
}

// Events of another document or of a container that is not a part's answer S_OK, as they do not
// concern this listener.
HRESULT QORMfBrpContainerLoadModeListener::ContainerLoaded(QORDocument* document, QORIContainer* container) {
  const auto linkable = As<QORILinkableObject>(QORBaseUnknown_var(Identity()));
  if (!linkable || !document || linkable->GetDocument().Get() != document) return S_OK;
  if (!container || !As<QORIPrtContainer>(QORBaseUnknown_var(container))) return S_OK;
  const Associated associated = AssociatedContainers(container);
  if (LightDesignMode()) return S_OK;
  const QORGeoFactory_var factory = As<QORGeoFactory>(associated.geometry);
  // Loading is completed before the graph is asked for; without a gateway this step is skipped.
  if (factory && !QORRZLExtensionsForPart::IsFullLoaded(factory.Get()))
    if (QORRZLExtensionsForPart* gateway = Gateway()) gateway->CompleteLoading(factory.Get());
  if (!associated.brep) return E_FAIL;
  associated.brep->ProvideNamingGraph();
  return S_OK;
}

HRESULT QORMfBrpContainerLoadModeListener::ContainerLoaded(QORIContainer*) { return E_FAIL; }

HRESULT QORMfBrpContainerLoadModeListener::SpecificChange(QORDocument*, QORIContainer* container, const char* change) {
  if (!change || std::strcmp(change, QORRZLExtensionsForPart::kDualLoading) != 0) return S_OK;
  const Associated associated = AssociatedContainers(container);
  const QORGeoFactory_var factory = As<QORGeoFactory>(associated.geometry);
  // Here a geometry that is not fully loaded is refused, whereas ContainerLoaded tries to complete
  // it.
  if (!associated.brep || !factory || !QORRZLExtensionsForPart::IsFullLoaded(factory.Get())) return E_FAIL;
  associated.brep->ProvideNamingGraph();
  return S_OK;
}
