// The base of every B-rep access: its scope, features, body, cell, containers and dimensions, its naming
// context and its placement as a connector, its registration in the manager and reuse table, and the check of
// its specification container.

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessRootImpl.h"

#include <atomic>
#include <cstdio>

#include "Host/Documents/QORDocument.h"
#include "Host/Kernel/QORDomain.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORLeakTracker.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessManager.h"
#include "Kivaform/QORZvrBrepAccess/QORDimensionTables.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

QOR_REGISTER(QORBRepAccessRootImpl).Kind(1).Base("QORImplementationAdapter").Component("Kivaform");

namespace {

/// Serial numbers are never given back: the first access gets 1.
std::int32_t serialCounter = 0;
std::atomic<std::int32_t> instanceCount{0};

/// The geometric modeler's level, a short widened with its sign.
std::int32_t CurrentModelerLevel() { return static_cast<std::int32_t>(static_cast<short>(QORRZLCurrentLevel)); }

/// Constructions are counted for the process; the leak tracker also sees destructions.
void CountConstruction() {
  QORLeakTracker::Add("QORBRepAccessRootImpl");
  ++instanceCount;
}

}  // namespace

QORBRepAccessRootImpl::QORBRepAccessRootImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology,
                                             QORBrpScope* scope, QORMfBRepAccessElementType type,
                                             QORMfBRepSelectInitMode initMode, double version)
    : version_(BRepAccessVersion_UNKNOWN), type_(type), initMode_(initMode) {
  CountConstruction();
  // A version from the future is never kept.
  version_ = BRepAccessVersion_CURRENT >= version ? version : BRepAccessVersion_UNKNOWN;
  if (scope) {
    HoldScope(scope);
    scopeKey_ = scope->GetKey();
  }
  topology_ = topology;
  if (topology_) topologyTag_ = topology_->GetTag();
  namingContext_ = QORWeakRef<QORBaseUnknown>(namingContext.Get());
  serialNumber_ = ++serialCounter;
  modelerLevel_ = CurrentModelerLevel();
}

QORBRepAccessRootImpl::~QORBRepAccessRootImpl() {
  QORLeakTracker::Remove("QORBRepAccessRootImpl");
  if (QORBRepAccessFactory* factory = GetFactory())
    if (QORBRepAccessManager* manager = factory->GetBRepAccessManager()) manager->Unregister(this, true);
  ReleaseHeldScope();
  feature_ = {};
  namingContext_ = {};
  topology_ = {};
  valid_ = 0;
  type_ = MfUndeterminedElement;
  serialNumber_ = 0;
  version_ = BRepAccessVersion_UNKNOWN;
  scopeKey_ = 0;
  topologyTag_ = 0;
  reusable_ = 0;
  initMode_ = MfSelectInitReuseForDecode;
  alias_ = QORUnicodeString();
  aliasSet_ = 0;
  document_ = {};
}

bool QORBRepAccessRootImpl::IsReuseMode() const {
  return initMode_ == MfSelectInitReuse || initMode_ == MfSelectInitReuseForDecode;
}

void QORBRepAccessRootImpl::SetAlias(const QORUnicodeString& alias) {
  alias_ = alias;
  aliasSet_ = 1;
}

QORMfBRepAccessElementType QORBRepAccessRootImpl::GetElementType() {
  switch (type_) {
    case MfRSurElement:
    case MfREdgeElement:
    case MfFVertexElement:
    case MfBorderREdgeElement:
    case MfBorderFVertexElement:
    case MfWireREdgeElement:
    case MfWireFVertexElement:
    case MfVolumeElement:
    case MfDomainElement:
      return type_;
    default:
      break;
  }
  const QORCell_var cell = GetCell();
  if (!cell) return MfUndeterminedElement;
  QORMfBRepAccessElementType derived = MfUndeterminedElement;
  const short dimension = cell->GetDimension();
  if (const QORDimensionTables::CellKinds* kinds = QORDimensionTables::CellKindsOf(dimension)) {
    const QORBody_var body = GetBody();
    if (!body) return MfUndeterminedElement;
    // The wire test comes before the border test.
    derived = kinds->isWire(cell, body) ? kinds->wire : kinds->isBorder(cell, body) ? kinds->border : kinds->plain;
  } else if (dimension == QORCellDimension::Face || dimension == QORCellDimension::Volume) {
    // A volume cell never reaches here from the factory, which stores 10 for it.
    derived = MfRSurElement;
  }
  if (derived != MfUndeterminedElement) type_ = derived;
  return derived;
}

QORCell_var QORBRepAccessRootImpl::GetCell() { return As<QORCell>(topology_); }

QORBrpScope* QORBRepAccessRootImpl::GetScope() {
  if (scope_) return scope_->IsLive() ? scope_.Get() : nullptr;
  const QORISpecObject_var feature = feature_.Get();
  if (!feature) {
    valid_ = 0;
    return nullptr;
  }
  QORBrpScope* found = QORMfGNServices::GetScope(feature, nullptr, 0);
  if (!found || found->GetKey() != scopeKey_) return nullptr;
  HoldScope(found);
  return found;
}

void QORBRepAccessRootImpl::SetScope(QORBrpScope* scope) {
  // The reuse hash follows the scope key: the access leaves the reuse table before its key changes and
  // is offered again afterwards, so that the table never holds it under a stale hash.
  QORBRepAccessManager* manager = managerHold_ ? GetManager() : nullptr;
  const QORHandle<QORBaseUnknown> keepAlive(static_cast<QORIBRepAccess*>(this));
  if (manager) manager->RemoveBRepAccess(this, false);
  ReleaseHeldScope();
  scopeKey_ = 0;
  feature_ = {};
  if (scope && scope->IsLive()) {
    HoldScope(scope);
    scopeKey_ = scope->GetKey();
    if (!IsDocumentUnauthorized()) RefindFeature();
  }
  if (manager && IsEligibleForReuse()) manager->InsertInReuseTable(this);
}

QORBrpGraph* QORBRepAccessRootImpl::GetGraph() {
  GetScope();
  return scope_ ? scope_->GetGraph() : nullptr;
}

QORISpecObject_var QORBRepAccessRootImpl::GetFeature() {
  CheckSpecContainer();
  QORISpecObject_var feature = feature_.Get();
  if (feature) return feature;
  RefindFeature();
  return feature_.Get();
}

void QORBRepAccessRootImpl::RefindFeature() {
  if (!scope_) return;
  if (const auto found = QORMfFindFeature(scope_.Get())) feature_ = QORWeakRef<QORISpecObject>(found.Get());
}

QORISpecObject_var QORBRepAccessRootImpl::GetMasterFeature() {
  const QORISpecObject_var feature = GetFeature();
  return feature ? QORMfProceduralServices::GetMasterFeature(feature, 0) : QORISpecObject_var();
}

QORBaseUnknown_var QORBRepAccessRootImpl::GetPart() {
  const auto mechanical = As<QORIMechanicalFeature>(GetFeature());
  return mechanical ? mechanical->GetPart() : QORBaseUnknown_var();
}

QORBody_var QORBRepAccessRootImpl::GetBody() {
  QORBrpScope* scope = GetScope();
  return scope ? QORMfGNServices::GetBody(scope) : QORBody_var();
}

std::uint16_t QORBRepAccessRootImpl::GetLowDimension() {
  if (const QORCell_var cell = GetCell())
    return static_cast<std::uint16_t>(QORMfTopoServices::GetLowDimension(cell, GetBody()));
  if (const auto domain = As<QORDomain>(topology_)) return static_cast<std::uint16_t>(domain->GetLowDimension());
  return 0xFFFF;
}

std::uint16_t QORBRepAccessRootImpl::GetHighDimension() {
  if (const QORCell_var cell = GetCell())
    return static_cast<std::uint16_t>(QORMfTopoServices::GetHighDimension(cell, GetBody()));
  if (const auto domain = As<QORDomain>(topology_)) return static_cast<std::uint16_t>(domain->GetHighDimension());
  return 0xFFFF;
}

QORBaseUnknown_var QORBRepAccessRootImpl::QueryNamingContext(const char* interfaceName) {
  QORBaseUnknown_var context = namingContext_.Get();
  if (!context) {
    QORBrpScope* scope = GetScope();
    if (!scope) return {};
    context = QORMfSymbolicLinkServices::GetNamingContext(scope);
    if (!context) return {};
    namingContext_ = QORWeakRef<QORBaseUnknown>(context.Get());
  }
  return QORQueryAnswerer(context.Get(), interfaceName);
}

QORIConnectable_var QORBRepAccessRootImpl::GetConnectable() {
  return As<QORIConnectable>(QueryNamingContext(QORIConnectable::InterfaceName()));
}

std::unique_ptr<QORMathTransformation> QORBRepAccessRootImpl::GetConnectorTransformation() {
  return std::make_unique<QORMathTransformation>();
}

QORIContainer_var QORBRepAccessRootImpl::GetContainer() {
  return As<QORIContainer>(QueryNamingContext("QORBaseUnknown"));
}

QORBaseUnknown_var QORBRepAccessRootImpl::GetSpecContainer() {
  return QORMfBRepUtils::GetSpecContainer(GetContainer());
}

QORGeoFactory_var QORBRepAccessRootImpl::GetGeoFactory() {
  const QORIContainer_var container = GetContainer();
  if (!container) return {};
  return As<QORGeoFactory>(QORMfBRepUtils::GetGeoContainer(container));
}

QORBRepAccessFactory* QORBRepAccessRootImpl::GetFactory() {
  const auto priv = As<QORIBRepAccessFactoryPriv>(QueryNamingContext("QORBaseUnknown"));
  return priv ? priv->GetBRepAccessFactory() : nullptr;
}

QORBRepAccessManager* QORBRepAccessRootImpl::GetManager() {
  QORBRepAccessFactory* factory = GetFactory();
  return factory ? factory->GetBRepAccessManager() : nullptr;
}

QORDocument* QORBRepAccessRootImpl::GetDocument() {
  if (QORBaseUnknown_var cached = document_.Get()) return dynamic_cast<QORDocument*>(cached.Get());
  const auto linkable = As<QORILinkableObject>(GetContainer());
  if (!linkable) return nullptr;
  const QORHandle<QORDocument> document = linkable->GetDocument();
  document_ = QORWeakRef<QORBaseUnknown>(document.Get());
  return document.Get();
}

bool QORBRepAccessRootImpl::IsSpecContainerAuthorized() {
  QORDocument* document = GetDocument();
  return !document || QORMfBRepServices::SpecContainerAuthorized(QORBaseUnknown_var(document));
}

bool QORBRepAccessRootImpl::IsDocumentUnauthorized() {
  QORDocument* document = GetDocument();
  return document && !QORMfBRepServices::SpecContainerAuthorized(QORBaseUnknown_var(document));
}

bool QORBRepAccessRootImpl::CheckSpecContainer() {
  if (!IsDocumentUnauthorized()) return false;
  if (QORMfBRepFLAGS::BREP_MODE_DEBUG()) {
    std::fprintf(stderr, "Spec Container Not Authorised: access %d\n", serialNumber_);
    QORMfRaiseInternal(L"Spec Container Not Authorised");
  }
  return true;
}

void QORBRepAccessRootImpl::GetReuseKey(std::uint32_t& tag, std::uint32_t& scopeKey, std::int32_t& type) const {
  tag = topologyTag_;
  scopeKey = scopeKey_;
  type = type_;
}

bool QORBRepAccessRootImpl::IsEligibleForReuse() {
  return IsReuseMode() && reusable_ && version_ == BRepAccessVersion_CURRENT &&
         (modelerLevel_ == 0 || modelerLevel_ == CurrentModelerLevel());
}

HRESULT QORBRepAccessRootImpl::SetReusableFromConfig(int configuration, int lastConfiguration) {
  if (lastConfiguration >= 0 && configuration >= 0 && configuration <= lastConfiguration) {
    reusable_ = configuration == lastConfiguration;
    return S_OK;
  }
  reusable_ = 0;
  return E_FAIL;
}

void QORBRepAccessRootImpl::SetHeldByManager() {
  if (!managerHold_) managerHold_ = QORHandle<QORIBRepAccess>(static_cast<QORIBRepAccess*>(this));
}

void QORBRepAccessRootImpl::ReleaseByManager() {
  // The last reference may go here: the member is empty before the access is released.
  managerHold_.Reset();
}

void QORBRepAccessRootImpl::SetValid(bool valid) {
  if (valid) {
    if (!topology_ || !feature_.Get() || !GetScope()) return;
    valid_ = 1;
    if (QORBRepAccessManager* manager = GetManager()) manager->Register(this);
    return;
  }
  valid_ = 0;
  ReleaseHeldScope();
  if (QORBRepAccessManager* manager = GetManager()) manager->Unregister(this, false);
}

void QORBRepAccessRootImpl::ReleaseScope() {
  valid_ = 0;
  ReleaseHeldScope();
}

void QORBRepAccessRootImpl::RegisterInManager() {
  if (!IsDocumentUnauthorized()) RefindFeature();
  if (QORBRepAccessManager* manager = GetManager()) manager->Register(this);
}

void QORBRepAccessRootImpl::RemoveFromReuseTable() {
  if (QORBRepAccessManager* manager = GetManager()) manager->RemoveBRepAccess(this, false);
}

bool QORBRepAccessRootImpl::BelongsToScope(QORBrpScope* scope) {
  if (!scope) return false;
  if (!valid_) return true;
  try {
    QORBrpScope* own = GetScope();
    if (!own) return false;
    return own == scope || own->GetIdentifier() == scope->GetIdentifier();
  } catch (const QORThrown& thrown) {
    if (QORZvrBrepDump::Debug(ZVRDebug_InitSelect)) QORZvrBrepDump::DumpERR("unset/delete brepAccess KO", thrown.Get());
    thrown.Flush();
    return true;
  }
}

void QORBRepAccessRootImpl::DumpRegistration() {
  if (QORBRepAccessManager* manager = GetManager())
    manager->DumpRegistration(serialNumber_, QORBRepAccessManager::InAllTables);
}

_SEQUENCE_octet QORBRepAccessRootImpl::GetName_B(int argument) {
  const QORBaseUnknown_var link = GetSymbolicLink();
  if (!link) return {};
  return QORMfSymbolicLinkServices::GetLinkIdentifier(link, argument);
}

QORISpecObject_var QORBRepAccessRootImpl::OwnBRepInitialFeature() {
  QORMfRaiseInternal(L"impossible sur classe de base --> doit etre surchargee");
}

QORISpecObject_var QORBRepAccessRootImpl::OwnBRepLastFeature() {
  QORMfRaiseInternal(L"impossible sur classe de base --> doit etre surchargee");
}

void QORBRepAccessRootImpl::HoldScope(QORBrpScope* scope) { scope_ = QORHandle<QORBrpScope>(scope); }

void QORBRepAccessRootImpl::ReleaseHeldScope() { scope_.Reset(); }
