#pragma once
// The geometry container of a part document ("RZLGeom"). It answers the factory in which the document's
// results are made, once the naming container beside it has published that factory on it, and its members
// are that factory's live objects.

#include "Host/Documents/QORContainer.h"

class QORGeometryContainer : public QORContainer {
  QOR_CLASS(QORGeometryContainer);

 public:
  QORGeometryContainer();
  explicit QORGeometryContainer(const char* name);

  /// The objects of the factory that answer the interface or class of that name, in the order of their tags;
  /// none while no factory answers or the container is not loaded.
  QORListValQORBaseUnknown_var ListMembers(const char* interfaceName) override;
};
using QORGeometryContainer_var = QORHandle<QORGeometryContainer>;
