#pragma once
// The start of a document's or a container's data, and the root container through which a document is
// entered.

#include "Host/Runtime/QORBaseUnknown.h"

class QORInit : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORInit);

 public:
  /// Makes the data ready for use; with `destroyExistingData` whatever the object held first is freed.
  virtual void Init(int destroyExistingData) = 0;
  /// The first container of the document that answers the interface of that name, as that interface's
  /// answerer; a container answers itself when it answers that interface. Empty when there is none.
  virtual QORBaseUnknown_var GetRootContainer(const char* interfaceName) = 0;
};
using QORInit_var = QORHandle<QORInit>;

/// Finishes the creation of a container that a factory of containers made and that was initialised: its
/// owner's callback manager sends kEvtContainerCreated with the new container as information, so that those
/// who follow the owner learn of it. E_POINTER without container, E_FAIL for a container that has no owner.
HRESULT QOROmbPerformAfterContainerCreation(QORBaseUnknown* container);

/// The event that QOROmbPerformAfterContainerCreation sends.
inline constexpr const char* kEvtContainerCreated = "EvtContainerCreated";
