// The storage state of every container, kept apart from the container's own class.

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORIPersistStorage.h"
#include "Host/Runtime/QORMetaClass.h"

/// A container is loaded for as long as it belongs to an open document.
class QORContainerPersistStorage : public QORIPersistStorage {
  QOR_CLASS(QORContainerPersistStorage);

 public:
  int GetStorageState() override {
    const auto* container = dynamic_cast<QORContainer*>(Identity());
    return container && container->Document() ? 0 : 1;
  }
};

QOR_REGISTER(QORContainerPersistStorage).Kind(3).Extends("QORContainer").Answers<QORIPersistStorage>();
