// The geometry container of a part document: the factory of its geometry and the members it lists.

#include "Host/Kernel/QORGeometryContainer.h"

#include <cstring>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Runtime/QORAnswerer.h"

// Registers a document container kind whose members are the objects of its geometry factory. The
// factory is reached by querying the container itself, and ListMembers filters its objects by
// interface name.
QOR_REGISTER(QORGeometryContainer).Base("QORContainer");

namespace {
constexpr const char* kGeometryKind = "RZLGeom";

// Runs during static initialization; the constant exists only for that effect.
const bool registered = [] {
  QORDocumentServices::RegisterContainerKind(
      kGeometryKind, [](const char* name) { return QORContainer_var(QORMake<QORGeometryContainer>(name)); });
  return true;
}();
}  // namespace

QORGeometryContainer::QORGeometryContainer() : QORGeometryContainer(kGeometryKind) {}
QORGeometryContainer::QORGeometryContainer(const char* name) : QORContainer(name, kGeometryKind) {}

QORListValQORBaseUnknown_var QORGeometryContainer::ListMembers(const char* interfaceName) {
  QORListValQORBaseUnknown_var members;
  // An unloaded container gives an empty list, as does one without a factory.
  if (GetLoadState() == 0) return members;
  const QORGeoFactory_var factory = As<QORGeoFactory>(QORBaseUnknown_var(this));
  if (!factory) return members;
  // A null or empty name, or the base interface, takes all objects unasked; otherwise the list
  // holds each object's answer, and objects giving none are left out.
  const bool any = !interfaceName || !*interfaceName || std::strcmp(interfaceName, "QORBaseUnknown") == 0;
  for (const QORHandle<QORGeometry>& object : factory->ListObjects()) {
    if (any)
      members.Append(object);
    else if (QORBaseUnknown_var answer = QORQueryAnswerer(object.Get(), interfaceName))
      members.Append(answer);
  }
  return members;
}
