// A B-rep access as an object of its document: its container, its document and its persistent identifier.

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessLinkableExt.h"

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessRootImpl.h"

QOR_REGISTER(QORBRepAccessLinkableExt)
    .Kind(3)
    .Component("Kivaform")
    .Extends("QORAxisImpl", "QORExtremityImpl", "QORPlanarSubElementImpl", "QORBorderFVertexImpl", "QORBorderREdgeImpl",
             "QORFVertexImpl", "QORREdgeImpl", "QORRSurImpl", "QORDomainImpl", "QORVolumeImpl", "QORWireFVertexImpl",
             "QORWireREdgeImpl")
    .Answers<QORILinkableObject>();

namespace {

/// The B-rep access an extension extends, as its implementation class; null for any other object.
QORBRepAccessRootImpl* AccessImplOf(QORBaseUnknown* identity) { return dynamic_cast<QORBRepAccessRootImpl*>(identity); }

}  // namespace

QORHandle<QORDocument> QORBRepAccessLinkableExt::GetDocument() {
  QORBRepAccessRootImpl* access = AccessImplOf(Identity());
  return QORHandle<QORDocument>(access ? access->GetDocument() : nullptr);
}

QORHandle<QORContainer> QORBRepAccessLinkableExt::GetContainer() {
  QORBRepAccessRootImpl* access = AccessImplOf(Identity());
  if (!access) return {};
  return QORHandle<QORContainer>(dynamic_cast<QORContainer*>(access->GetContainer().Get()));
}

std::vector<unsigned char> QORBRepAccessLinkableExt::GetPersistentIdentifier() {
  QORBRepAccessRootImpl* access = AccessImplOf(Identity());
  _SEQUENCE_octet octets;
  std::uint8_t flag = 0;
  if (access) access->GetIdentifier(octets, flag);
  return octets;
}
