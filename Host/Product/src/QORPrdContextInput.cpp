// The input of a product context: reaching its element through a connector, its up-to-date state and its stream.

#include "Host/Product/QORPrdContextInput.h"

#include "Host/Features/QORISpecEvents.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Product/QORIMovable.h"
#include "Host/Product/QORPrdPublications.h"
#include "Host/Product/QORProductConnector.h"
#include "Host/Product/src/QORPrdStreams.h"
#include "Host/Runtime/QORCallbackManager.h"

// Ties a product context to an element through a connector and remembers the placement in which
// the two were last taken. The context and the connector are held both as references and as stored
// names; Reach renews a reference from its name once its object is gone. Follow listens for moves
// and new update stamps of what is linked now, and the listener marks the input for rebuild when
// the present placement differs from the taken one. SetUpToDate takes that placement, while
// GetKept and Restore carry the names and the placement through a stream.
QOR_DECLARE_STARTUPS(ProductContextInputs, {kPrdContextInputType, "", "", "", {}});

QOR_REGISTER(QORPrdContextInputExt)
    .Kind(2)
    .Base("QORSpecObjectExt")
    .Extends(kPrdContextInputType)
    .Answers<QORISpecObject, QORISpecUpdate, LifeCycleObject, QORIPrdContextInput>();

namespace {

/// A connector of a product, given itself or through the publication that publishes it.
QORIProductConnector_var ConnectorOf(const QORBaseUnknown_var& object) {
  if (!object) return {};
  if (const auto connector = As<QORIProductConnector>(object)) return connector;
  const auto publication = As<QORIPrdPublication>(object);
  const QORBaseUnknown_var published = publication ? publication->GetPublishedObject() : QORBaseUnknown_var();
  return published ? As<QORIProductConnector>(published) : QORIProductConnector_var();
}

}  // namespace

HRESULT QORPrdContextInputExt::GetContext(QORBaseUnknown_var& context) {
  Reach();
  context = context_.Get();
  return context ? S_OK : E_FAIL;
}

HRESULT QORPrdContextInputExt::GetConnector(QORBaseUnknown_var& connector) {
  Reach();
  connector = connector_;
  return connector ? S_OK : E_FAIL;
}

// Takes a connector or a publication of one, and refuses anything else before the present link is
// touched. The product's name and the connector's number are noted at once, so that Reach can find
// the connector again when the reference no longer serves.
HRESULT QORPrdContextInputExt::LinkToConnector(const QORBaseUnknown_var& connector) {
  const QORIProductConnector_var linked = ConnectorOf(connector);
  if (!linked) return E_INVALIDARG;
  Reach();
  // Linking the same connector again keeps the taken placement, so it causes no rebuild.
  if (linked == connector_) return S_OK;
  connector_ = linked;
  connectorProduct_ = QORPrdProductName::Of(linked->GetProduct());
  connectorNumber_ = PrdConnectorNumber(linked->GetProduct(), connector_);
  // The taken placement belonged to the former connector. StandsAsTaken now fails until
  // SetUpToDate takes a new one.
  takenOnce_ = false;
  Follow();
  MarkForRebuild();
  return S_OK;
}

// PrdAddContextInput passes null here for a context known by its external name alone. The stored
// name is then unset as well, and Reach has nothing to look for.
void QORPrdContextInputExt::SetContext(const QORIProduct_var& context) {
  context_ = QORWeakRef<QORIProduct>(context);
  contextName_ = QORPrdProductName::Of(context);
  takenOnce_ = false;
  Follow();
  MarkForRebuild();
}

// Drops the callbacks on the objects followed so far before adding new ones, so an object that
// stays linked does not report twice. It has to run after the references change, since it reads
// them to learn what to follow.
void QORPrdContextInputExt::Follow() {
  for (const QORBaseUnknown_WR& object : followed_)
    if (const QORBaseUnknown_var alive = object.Get()) GetDefaultCallbackManager(alive.Get())->RemoveCallbacksOf(this);
  followed_.clear();
  const auto connector = As<QORIProductConnector>(connector_);
  const QORIProduct_var product = connector ? connector->GetProduct() : QORIProduct_var();
  const QORBaseUnknown_var element = connector ? connector->GetConnectedElement() : QORBaseUnknown_var();
  // An event alone does not force a rebuild: a move that leaves the relative position within the
  // tolerance of StandsAsTaken is ignored.
  const auto outOfDate = [this](auto...) {
    if (!StandsAsTaken()) MarkForRebuild();
  };
  for (const QORIProduct_var& placed : {product, context_.Get()})
    if (placed) {
      GetDefaultCallbackManager(placed.Get())->AddCallback(kQORMovedEvent, this, outOfDate);
      followed_.emplace_back(placed.Get());
    }
  if (element && As<QORISpecObject>(element)) {
    GetDefaultCallbackManager(element.Get())->AddCallback(QORSpecEventNames::UpdateStamp, this, outOfDate);
    followed_.emplace_back(element.Get());
  }
}

// Returns true when a reference was replaced. What is not found keeps its old reference, and the
// next call tries again.
bool QORPrdContextInputExt::Reach() {
  bool changed = false;
  const QORIProduct_var context = context_.Get();
  // The null test has to come first, because PrdStillStands answers true for null.
  if ((!context || !PrdStillStands(context)) && contextName_.IsSet())
    if (const QORIProduct_var found = contextName_.Find(); found && found != context) {
      context_ = QORWeakRef<QORIProduct>(found);
      changed = true;
    }
  const auto connector = As<QORIProductConnector>(connector_);
  const QORIProduct_var product = connector ? connector->GetProduct() : QORIProduct_var();
  // A connector is judged by its product: when that is gone or no longer stands, the connector is
  // looked up by its number in the product found by name.
  if ((!product || !PrdStillStands(product)) && connectorProduct_.IsSet())
    if (const QORBaseUnknown_var found = PrdConnectorAt(connectorProduct_.Find(), connectorNumber_);
        found && found != connector_) {
      connector_ = found;
      changed = true;
    }
  // Follow does not call Reach, so this cannot recurse. Without the test, the callbacks would be
  // taken off and added again on each query.
  if (changed) Follow();
  return changed;
}

QORPrdContextInputExt::Kept QORPrdContextInputExt::GetKept() {
  Reach();
  Kept kept;
  const auto connector = As<QORIProductConnector>(connector_);
  const QORIProduct_var product = connector ? connector->GetProduct() : QORIProduct_var();
  const QORPrdProductName name = QORPrdProductName::Of(product);
  // A connector of a closed document is kept as it was read.
  kept.connectorProduct = name.IsSet() ? name : connectorProduct_;
  kept.connector = name.IsSet() ? PrdConnectorNumber(product, connector_) : connectorNumber_;
  // Read refuses a product's name without a connector number, so a number of 0 drops the name too.
  if (!kept.connector) kept.connectorProduct = {};
  kept.taken = takenOnce_;
  kept.placement = taken_;
  return kept;
}

QORBaseUnknown_var QORPrdContextInputExt::FindElement(int load) {
  // The products returned here are dropped. The calls serve to open the documents, so that Reach
  // finds the objects in them.
  if (load == 1 && connectorProduct_.IsSet()) connectorProduct_.Find(1);
  if (load == 1 && contextName_.IsSet()) contextName_.Find(1);
  Reach();
  auto* connector = dynamic_cast<QORProductConnector*>(connector_.Get());
  return connector ? connector->FindElement(load) : QORBaseUnknown_var();
}

std::string QORPrdContextInputExt::GetElementDocId() {
  Reach();
  auto* connector = dynamic_cast<QORProductConnector*>(connector_.Get());
  return connector ? connector->GetTarget().GetDocId() : std::string();
}

// Clears both references so that Reach looks them up by the restored names. The input is not
// marked for rebuild: if its placement still matches the restored one, it stays as taken.
void QORPrdContextInputExt::Restore(const QORPrdProductName& context, const Kept& kept) {
  context_ = {};
  contextName_ = context;
  connector_ = {};
  connectorProduct_ = kept.connectorProduct;
  connectorNumber_ = kept.connector;
  takenOnce_ = kept.taken;
  taken_ = kept.placement;
  Reach();
}

// After the product's name this writes 4 + 1 + 12 * 8 + 8 = 109 bytes. PrdReadContexts counts on
// that smallest size, so a field added here must be added there and in Read.
void QORPrdContextInputExt::Kept::Write(QORStreamWriter& out) const {
  connectorProduct.Write(out);
  out.WriteU32(connector);
  out.WriteU8(taken ? 1 : 0);
  PrdWriteTransformation(placement.position, out);
  out.WriteI64(placement.stamp);
}

void QORPrdContextInputExt::Kept::Read(QORStreamReader& in) {
  connectorProduct.Read(in);
  connector = in.ReadU32();
  if (connectorProduct.IsSet() != (connector > 0))
    QORThrowError<QORStreamError>(__FILE__, __LINE__, "a context input linked to half a connector");
  taken = in.ReadU8() != 0;
  placement.position = PrdReadTransformation(in);
  placement.stamp = in.ReadI64();
}

// Measures the product relative to the context. Without a connector the default placement is
// returned; without a context the position stays at its default, but the element's stamp is still
// read.
QORPrdContextInputExt::Placement QORPrdContextInputExt::Current() {
  Reach();
  Placement placement;
  const auto connector = As<QORIProductConnector>(connector_);
  if (!connector) return placement;
  const QORIProduct_var product = connector->GetProduct(), context = context_.Get();
  const auto placed = product ? As<QORIMovable>(product) : QORIMovable_var();
  if (placed && context) placed->GetRelativePosition(placement.position, As<QORIMovable>(context), 1);
  if (const auto element = As<QORISpecObject>(connector->GetConnectedElement()))
    placement.stamp = element->GetUpdateStamp();
  return placement;
}

bool QORPrdContextInputExt::StandsAsTaken() {
  if (!takenOnce_) return false;
  const Placement now = Current();
  // Stamps must match exactly, positions within a tolerance. If the product was taken at a shift
  // of 10 and now stands at 12, the product of the inverse and the new position is a shift of 2,
  // which is no identity.
  return now.stamp == taken_.stamp && (taken_.position.Inverse() * now.position).IsIdentity(1e-9);
}

int QORPrdContextInputExt::IsUpToDate(QORBaseUnknown_var context) {
  Reach();
  return QORSpecObjectExt::IsUpToDate(context) && StandsAsTaken() ? 1 : 0;
}

// Clearing the state leaves the taken placement alone; the base class then reports the input as
// out of date.
void QORPrdContextInputExt::SetUpToDate(int upToDate) {
  if (upToDate) {
    taken_ = Current();
    takenOnce_ = true;
  }
  QORSpecObjectExt::SetUpToDate(upToDate);
}
