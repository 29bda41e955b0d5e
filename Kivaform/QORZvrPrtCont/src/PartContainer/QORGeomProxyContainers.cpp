// The geometry and B-rep containers of a proxy structure, found among its container's members or made there.

#include "Kivaform/QORZvrPrtCont/QORGeomProxyContainers.h"

#include "Host/Documents/QORContainerOfContainers.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORIFactoryOfContainers.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Documents/QORInit.h"
#include "Host/Features/QORProxyContainer.h"
#include "Host/Kernel/QORGeoFactoryProtected.h"

namespace {

constexpr const char* kBRepType = "QORMFBRP";
constexpr const char* kGeometryType = "RZLGeom";

/// The proxy container keeps its proxies, and the containers of its structure as its own members. The maker
/// is withdrawn when the library is unloaded: its code goes with the library.
struct ProxyContainerKind {
  ProxyContainerKind() {
    QORDocumentServices::RegisterContainerKind("QORCtorProxyCont", [](const char* name) {
      return QORContainer_var(QORMake<QORProxyContainer>(name, "QORCtorProxyCont"));
    });
  }
  ~ProxyContainerKind() { QORDocumentServices::UnregisterContainerKind("QORCtorProxyCont"); }
};
const ProxyContainerKind proxyContainerKind;

/// The last member of the container whose implementation is a kind of `type`.
QORIContainer_var FindMemberOfKind(QORIContainer* container, const char* type) {
  QORIContainer_var found;
  for (const auto& member : container->ListMembers(QORIContainer::InterfaceName()))
    if (member->GetImpl(0)->IsAKindOf(type)) found = As<QORIContainer>(member);
  return found;
}

/// A new member of that type, initialised and announced by the host.
QORIContainer_var CreateMember(QORIContainer* container, const char* type) {
  const auto factory = As<QORIFactoryOfContainers>(container);
  QORBaseUnknown_var made;
  if (!factory || FAILED(factory->CreateContainer(type, QORIContainer::InterfaceName(), "", made))) return {};
  const auto created = As<QORIContainer>(made);
  if (!created) return {};
  if (const auto init = As<QORInit>(created)) init->Init(1);
  QOROmbPerformAfterContainerCreation(created.Get());
  return created;
}

HRESULT FindOrCreate(QORIContainer* container, int create, const char* type, QORIContainer_var& output) {
  output = {};
  if (!container) return E_POINTER;
  output = FindMemberOfKind(container, type);
  if (output) return S_OK;
  if (!create) return E_FAIL;
  output = CreateMember(container, type);
  return output ? S_OK : E_FAIL;
}

/// The geometry factory of the linkable object's document: its result container's.
QORGeoFactory_var DocumentFactory(QORBaseUnknown* linkable) {
  const auto object = linkable ? As<QORILinkableObject>(linkable) : QORILinkableObject_var();
  const QORDocument_var document = object ? object->GetDocument() : QORDocument_var();
  const QORContainer_var results = document ? document->Container(kGeometryType) : QORContainer_var();
  return results ? As<QORGeoFactory>(results) : QORGeoFactory_var();
}

bool SameSettings(const QORGeoFactory& one, const QORGeoFactory& other) {
  return one.GetResolution() == other.GetResolution() && one.GetScaleCategory() == other.GetScaleCategory();
}

/// A new geometry container takes the settings of the linkable object's document; a found one takes them when
/// they differ from its own.
void BindSettings(const QORIContainer_var& geometry, bool created, QORBaseUnknown* linkable) {
  const QORGeoFactory_var own = As<QORGeoFactory>(geometry);
  const QORGeoFactory_var reference = DocumentFactory(linkable);
  if (!own || !reference) return;
  if (!created && SameSettings(*own, *reference)) return;
  QORGeoFactoryProtected::SetSettings(*own, reference->GetResolution(), 1, reference->GetScaleCategory());
}

}  // namespace

HRESULT GetGeomProxyBRepCont(QORIContainer* container, int create, QORIContainer_var& brep) {
  return FindOrCreate(container, create, kBRepType, brep);
}

HRESULT GetGeomProxyGeomCont(QORIContainer* container, int create, QORIContainer_var& geometry,
                             QORBaseUnknown* linkable) {
  const bool existed = container && FindMemberOfKind(container, kGeometryType);
  const HRESULT status = FindOrCreate(container, create, kGeometryType, geometry);
  if (status == S_OK && create) BindSettings(geometry, !existed, linkable);
  return status;
}
