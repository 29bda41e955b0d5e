#pragma once
// The B-rep container's ear on its document's load events: once the part's container is loaded, and once
// the geometry that the naming graph names is there in full, it asks the B-rep container to load its graph.

#include "Host/Documents/QORILoadModeListener.h"

class QORMfBrpContainerLoadModeListener : public QORLoadModeListenerAdapter {
  QOR_CLASS(QORMfBrpContainerLoadModeListener);

 public:
  HRESULT ContainerLoaded(QORDocument* document, QORIContainer* container) override;
  /// Without its document the event says too little: E_FAIL.
  HRESULT ContainerLoaded(QORIContainer* container) override;
  /// Only the dual loading of the geometry ("RZLDualLoadingJustOccured") concerns it.
  HRESULT SpecificChange(QORDocument* document, QORIContainer* container, const char* change) override;

  /// Whether "LIGHT_DESIGN_MODE" is set: the graph then waits for the light design mode to ask for it.
  static int LightDesignMode();
};
