#include "Host/Product/QORPrdContextInput.h"

#include "Host/Features/QORISpecEvents.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Product/QORIMovable.h"
#include "Host/Product/QORPrdPublications.h"
#include "Host/Product/QORProductConnector.h"
#include "Host/Runtime/QORCallbackManager.h"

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
  context = QORBaseUnknown_var(context_.Get().Get());
  return context ? S_OK : E_FAIL;
}

HRESULT QORPrdContextInputExt::GetConnector(QORBaseUnknown_var& connector) {
  connector = connector_;
  return connector ? S_OK : E_FAIL;
}

HRESULT QORPrdContextInputExt::LinkToConnector(const QORBaseUnknown_var& connector) {
  const QORIProductConnector_var linked = ConnectorOf(connector);
  if (!linked) return E_INVALIDARG;
  if (QORBaseUnknown_var(linked.Get()) == connector_) return S_OK;
  connector_ = QORBaseUnknown_var(linked.Get());
  takenOnce_ = false;
  Follow();
  MarkForRebuild();
  return S_OK;
}

void QORPrdContextInputExt::SetContext(const QORIProduct_var& context) {
  context_ = QORWeakRef<QORIProduct>(context);
  takenOnce_ = false;
  Follow();
  MarkForRebuild();
}

void QORPrdContextInputExt::Follow() {
  for (const QORBaseUnknown_WR& object : followed_)
    if (const QORBaseUnknown_var alive = object.Get()) GetDefaultCallbackManager(alive.Get())->RemoveCallbacksOf(this);
  followed_.clear();
  const auto connector = As<QORIProductConnector>(connector_);
  const QORIProduct_var product = connector ? connector->GetProduct() : QORIProduct_var();
  const QORBaseUnknown_var element = connector ? connector->GetConnectedElement() : QORBaseUnknown_var();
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

QORPrdContextInputExt::Placement QORPrdContextInputExt::Current() {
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
  return now.stamp == taken_.stamp && (taken_.position.Inverse() * now.position).IsIdentity(1e-9);
}

int QORPrdContextInputExt::IsUpToDate(QORBaseUnknown_var context) {
  return QORSpecObjectExt::IsUpToDate(context) && StandsAsTaken() ? 1 : 0;
}

void QORPrdContextInputExt::SetUpToDate(int upToDate) {
  if (upToDate) {
    taken_ = Current();
    takenOnce_ = true;
  }
  QORSpecObjectExt::SetUpToDate(upToDate);
}
