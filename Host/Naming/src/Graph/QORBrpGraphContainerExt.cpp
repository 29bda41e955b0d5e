// The naming graph of a B-rep container: making it on first use, its factory, and streaming it with the document.

#include "Host/Naming/QORBrpGraphContainerExt.h"

#include <algorithm>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORStreamReader.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Kernel/QORKernelStream.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"

QOR_REGISTER(QORBrpGraphContainerExt).Kind(2).Extends("QORMFBRP").Answers<QORIBrpGraphAccess, QORIContainerStream>();

namespace {
constexpr std::uint32_t kPayloadVersion = 1;

/// Results and their cells are written by their kernel tags, which their stream keeps.
class TagCodec : public QORBrpTopologyCodec {
 public:
  explicit TagCodec(QORGeoFactory* factory) : factory_(factory) {}
  bool Encode(const QORBaseUnknown_var& object, std::uint64_t& code) const override {
    auto* geometry = dynamic_cast<QORGeometry*>(object.Get());
    if (!geometry || geometry->GetPersistentTag() <= 0) return false;
    code = static_cast<std::uint64_t>(geometry->GetPersistentTag());
    return true;
  }
  QORBaseUnknown_var Decode(std::uint64_t code) const override {
    if (!factory_ || code == 0 || code > 0x7FFFFFFFu) return {};
    return factory_->FindObjectFromTag(static_cast<std::int32_t>(code));
  }

 private:
  QORGeoFactory* factory_;
};
}  // namespace

QORBrpGraph* QORBrpGraphContainerExt::GetGraph() {
  if (!graph_) {
    graph_ = QORMake<QORBrpGraph>();
    graph_->SetNamingContext(Identity());
  }
  return graph_.Get();
}

namespace {
/// The geometry container beside the B-rep container: the document's, or its owner's member for a structure
/// that lives inside a container.
QORContainer_var GeometryContainerBeside(QORBaseUnknown* brep) {
  auto* container = dynamic_cast<QORContainer*>(brep);
  return container ? container->Sibling("RZLGeom") : QORContainer_var();
}

/// The geometry container answers the factory in which the results named beside it are made.
void PublishOnGeometryContainer(QORBaseUnknown* brep, QORGeoFactory* factory) {
  const QORContainer_var geometry = GeometryContainerBeside(brep);
  if (!geometry) return;
  const QORGeoFactory_var published = As<QORGeoFactory>(geometry);
  if (published.Get() == factory) return;
  if (published) geometry->RemoveDelegatedInterface(published.Get(), 0);
  geometry->AddDelegatedInterface(factory);
}
}  // namespace

/// Kept on a factory: the B-rep container it makes results for. Weak, since the container holds the factory.
class QORBrpFactoryOwner : public QORBaseUnknown {
  QOR_CLASS(QORBrpFactoryOwner);

 public:
  QORWeakRef<QORBaseUnknown> container;
};
QOR_REGISTER(QORBrpFactoryOwner);

namespace {
const char kFactoryOwner = 0;
}  // namespace

void QORBrpGraphContainerExt::MarkFactory() {
  if (!factory_) return;
  auto* owner = dynamic_cast<QORBrpFactoryOwner*>(factory_->GetAttachment(&kFactoryOwner));
  if (owner && owner->container.GetRaw() == Identity()) return;
  auto marked = QORMake<QORBrpFactoryOwner>();
  marked->container = QORWeakRef<QORBaseUnknown>(Identity());
  factory_->SetAttachment(&kFactoryOwner, marked.Get());
}

QORGeoFactory* QORBrpGraphContainerExt::GetGeoFactory() {
  if (!factory_) factory_ = QORCreateGeoFactory();
  MarkFactory();
  PublishOnGeometryContainer(Identity(), factory_.Get());
  return factory_.Get();
}

void QORBrpGraphContainerExt::SetGeoFactory(QORGeoFactory* factory) {
  factory_ = QORGeoFactory_var(factory);
  MarkFactory();
}

QORBrpGraph* QORBrpGraphContainerExt::FindGraphOfFactory(const QORGeoFactory* factory) {
  const auto access = As<QORIBrpGraphAccess>(FindContainerOfFactory(factory));
  return access ? access->GetGraph() : nullptr;
}

QORBaseUnknown_var QORBrpGraphContainerExt::FindContainerOfFactory(const QORGeoFactory* factory) {
  const auto* owner =
      factory ? dynamic_cast<const QORBrpFactoryOwner*>(factory->GetAttachment(&kFactoryOwner)) : nullptr;
  return owner ? owner->container.Get() : QORBaseUnknown_var();
}

namespace {
/// A private scope (the internal scope of a reference feature) goes with the document as long as the feature
/// of its number lives in the document's feature container: the feature finds it again on opening, without
/// a rebuild. The scope of a feature that is gone is left behind.
QORBrpGraph::KeepPrivate PrivateScopesOfLiveFeatures(QORBaseUnknown* brep) {
  auto* container = dynamic_cast<QORContainer*>(brep);
  QORDocument* document = container ? container->Document() : nullptr;
  const QORContainer_var features = document ? document->Container("QORPrtCont") : QORContainer_var();
  if (!features) return {};
  return [features](const QORBrpScope& scope) {
    const std::uint32_t number = scope.GetIdentifier().GetULong32();
    return number != 0 && number <= 0x7FFFFFFFu &&
           static_cast<bool>(QORSpecFindByNumber(features.Get(), static_cast<std::int32_t>(number)));
  };
}
}  // namespace

HRESULT QORBrpGraphContainerExt::StreamPayload(QORStreamWriter& out) {
  QORBrpGraph* graph = GetGraph();
  const QORBrpGraph::KeepPrivate keep = PrivateScopesOfLiveFeatures(Identity());
  QORListPtrQORBody bodies;
  for (const QORBrpScope* scope : graph->ScopesToSave(keep)) {
    for (int object = 1; object <= scope->GetNbAssociatedObjects(); ++object)
      if (auto* body = dynamic_cast<QORBody*>(scope->GetAssociatedObject(object).Get()); body && !bodies.Locate(body))
        bodies.Append(body);
  }
  out.WriteU32(kPayloadVersion);
  out.WriteBlock(QORKernelStream::Stream(bodies));
  QORBrpStream stream;
  TagCodec codec(nullptr);
  graph->Save(stream, &codec, keep);
  out.WriteBlock(stream.Bytes());
  return S_OK;
}

HRESULT QORBrpGraphContainerExt::UnstreamPayload(QORStreamReader& in) {
  if (in.ReadU32() != kPayloadVersion) return E_FAIL;
  const std::vector<std::uint8_t> bodies = in.ReadBlock();
  const std::vector<std::uint8_t> graphBytes = in.ReadBlock();
  QORGeoFactory* factory = GetGeoFactory();
  const QORListValQORBody_var read = QORKernelStream::Unstream(bodies, factory);
  TagCodec codec(factory);
  QORBrpStream stream(graphBytes);
  auto graph = QORMake<QORBrpGraph>();
  if (FAILED(graph->Load(stream, &codec))) return E_FAIL;
  graph->SetNamingContext(Identity());
  graph_ = graph;
  return S_OK;
}
