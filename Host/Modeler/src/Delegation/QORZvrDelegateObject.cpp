// Delegates: their target, contract, identifier, cells and topologies, the feature and B-rep access they stand for, and
// their dump.

#include "Host/Modeler/Delegation/QORZvrDelegateObject.h"

#include <string>

#include "Host/Documents/QORContainer.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Modeler/Delegation/QORIZvrDelegateTarget.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Runtime/QORTrace.h"

QOR_REGISTER(QORZvrDelegateObject)
    .LateType("QORZvrDelegateObject")
    .Base("QORZvrDelegateObjectRoot")
    .Answers<QORIZviDelegateDispatcher, QORIZviGeometryAccess, QORIZviDelegateAccess, QORIZviDelegateObject,
             QORIZvrDelegateObjectPrivate, QORIOmbFunctionCall, QORILinkableObject, QORIDump>();

namespace {

QORTrace& DelegateTrace() {
  static QORTrace trace("QORZvrDelegateDump", "Dumps of delegates", 0, "STDERR", 1024);
  return trace;
}

/// The B-rep type of an element of a B-rep access (0 vertex, 1 edge, 2 face, 3 volume) from its
/// dimension; volumes and domains keep no dimension of their own.
int TypeOfDimension(int dimension) { return dimension >= 0 && dimension <= 2 ? dimension : 3; }

}  // namespace

QORZvrDelegateObject::QORZvrDelegateObject(const QORBaseUnknown_var& namingContext,
                                           const QORILinkableObject_var& target, int namingMode,
                                           const QORIZviContract_var& contract,
                                           const QORIZvlDelegateIdentifier_var& identifier)
    : namingContext_(namingContext ? namingContext->Identity() : nullptr),
      target_(target ? QORBaseUnknown_var(target->Identity()) : QORBaseUnknown_var()),
      namingMode_(namingMode),
      contract_(contract),
      identifier_(identifier) {}

QORZvrDelegateObject::QORZvrDelegateObject(const QORIZvlDelegateIdentifier_var& identifier,
                                           const QORBaseUnknown_var& namingContext)
    : namingContext_(namingContext ? namingContext->Identity() : nullptr), identifier_(identifier) {
  if (identifier_) identifier_->GetContract(contract_);
}

QORBaseUnknown_var QORZvrDelegateObject::Target() {
  // An access whose element went with a rebuild of its feature is found again from the identifier.
  if (target_ && identifier_ && target_->IsNull()) target_ = nullptr;
  if (!target_ && identifier_) identifier_->GetObject(nullptr, namingContext_.Get(), target_);
  return target_;
}

QORIZvrDelegateTarget_var QORZvrDelegateObject::TargetInterface() { return As<QORIZvrDelegateTarget>(Target()); }

HRESULT QORZvrDelegateObject::ResolutionLevel(QORZvrSpecLevel& level) {
  level.Reset();
  const auto contract = As<QORIZvrContractPrivate>(contract_);
  if (!contract) return E_FAIL;
  contract->GetCacheResolutionLevel(level);
  if (level.HasInformation()) return S_OK;
  contract->ComputeDataLevel(nullptr, nullptr, nullptr);
  contract->GetCacheResolutionLevel(level);
  return level.HasInformation() ? S_OK : E_FAIL;
}

QORBrpScope* QORZvrDelegateObject::ResolutionScope(const QORIGeometricalElement_var& element) {
  if (element) return element->GetScope();
  QORZvrSpecLevel level;
  if (SUCCEEDED(ResolutionLevel(level))) {
    QORZvrViewEnum view = ZvrViewMain;
    if (const auto contract = As<QORIZvrContractPrivate>(contract_)) contract->GetResolutionView(view);
    return level.GetScopeResultOut(view);
  }
  // Without a contract, the target is resolved where it was designated.
  if (const auto access = As<QORIBRepAccess>(Target())) return access->GetScope();
  return nullptr;
}

HRESULT QORZvrDelegateObject::GetContract(QORIZviContract_var& contract) {
  contract = contract_;
  return contract ? S_OK : E_FAIL;
}

HRESULT QORZvrDelegateObject::GetAccessType(int& type) {
  type = 0;
  const QORIZvrDelegateTarget_var target = TargetInterface();
  if (target) return target->GetTargetType(type);
  if (As<QORIBRepAccess>(Target()))
    type = 2;
  else if (As<QORISpecObject>(Target()))
    type = 1;
  return type != 0 ? S_OK : E_FAIL;
}

HRESULT QORZvrDelegateObject::GetFeature(QORISpecObject_var& feature) {
  feature = nullptr;
  if (SUCCEEDED(GetResolutionFeature(feature)) && feature) return S_OK;
  const QORBaseUnknown_var target = Target();
  if (const auto access = As<QORIBRepAccess>(target))
    feature = access->GetFeature();
  else
    feature = As<QORISpecObject>(target);
  return feature ? S_OK : E_FAIL;
}

HRESULT QORZvrDelegateObject::GetBRepType(int& type, int& category) {
  type = -1;
  category = 0;
  const QORIZvrDelegateTarget_var target = TargetInterface();
  if (!target) return E_FAIL;
  int dimension = -1;
  const HRESULT status = target->GetTargetDimension(dimension, category);
  if (FAILED(status)) return status;
  type = TypeOfDimension(dimension);
  return S_OK;
}

HRESULT QORZvrDelegateObject::GetBRepAccess(QORIBRepAccess_var& access) {
  access = nullptr;
  const QORIZvrDelegateTarget_var target = TargetInterface();
  if (target) return target->GetFormattedBRepAccess(contract_, access);
  access = As<QORIBRepAccess>(Target());
  return access ? S_OK : E_FAIL;
}

HRESULT QORZvrDelegateObject::GetResolutionFeature(QORISpecObject_var& feature) {
  feature = nullptr;
  QORZvrSpecLevel level;
  if (FAILED(ResolutionLevel(level))) return E_FAIL;
  feature = level.GetSpecLevelFeature();
  return feature ? S_OK : E_FAIL;
}

HRESULT QORZvrDelegateObject::GetCells(const QORIGeometricalElement_var& element, QORListValQORBaseUnknown_var& cells) {
  const QORIZvrDelegateTarget_var target = TargetInterface();
  QORBrpScope* scope = ResolutionScope(element);
  if (!target || !scope) return E_FAIL;
  return target->GetTargetCells(scope, cells);
}

HRESULT QORZvrDelegateObject::GetCells(QORListValQORBaseUnknown_var& cells) { return GetCells({}, cells); }

HRESULT QORZvrDelegateObject::GetDimension(int& dimension) {
  int category = 0;
  dimension = -1;
  const QORIZvrDelegateTarget_var target = TargetInterface();
  return target ? target->GetTargetDimension(dimension, category) : E_FAIL;
}

HRESULT QORZvrDelegateObject::GetUpdateStamp(int& stamp) {
  stamp = 0;
  const auto contract = As<QORIZvrContractPrivate>(contract_);
  return contract ? contract->GetUpdateStamp(stamp) : E_FAIL;
}

HRESULT QORZvrDelegateObject::GetTopologies(const QORIGeometricalElement_var& element,
                                            QORListValQORBaseUnknown_var& topologies) {
  // The naming graph's cells are the kernel's topologies.
  return GetCells(element, topologies);
}

HRESULT QORZvrDelegateObject::GetTopologies(QORListValQORBaseUnknown_var& topologies) {
  return GetTopologies({}, topologies);
}

HRESULT QORZvrDelegateObject::SetContract(QORIZviContract_var contract) {
  if (!contract) return E_INVALIDARG;
  contract_ = contract;
  RemoveZvrSubscriptions();
  return S_OK;
}

HRESULT QORZvrDelegateObject::SetSelector(QORReportSelect* selector) {
  if (!selector) return E_INVALIDARG;
  const auto access = As<QORIBRepAccess>(Target());
  if (!access) return E_FAIL;
  access->SetSelector(selector);
  return S_OK;
}

HRESULT QORZvrDelegateObject::GetLabel(QORISpecObject_var& label) {
  label = nullptr;
  const QORBaseUnknown_var target = Target();
  const auto featurize = As<QORIFeaturize>(target);
  const auto access = As<QORIBRepAccess>(target);
  if (!featurize || !access) return E_FAIL;
  std::uint32_t modes = 0;
  QORMfBRepAccessElementType type = access->GetElementType();
  if (const auto contract = As<QORIZvrContractPrivate>(contract_)) contract->GetBRepAccessModes(modes, type);
  const QORISpecObject_var support = access->GetFeature();
  label = support ? featurize->FeaturizeR(support, modes) : featurize->FeaturizeR(modes);
  return label ? S_OK : E_FAIL;
}

HRESULT QORZvrDelegateObject::SetModified() {
  const auto contract = As<QORIZvrContractPrivate>(contract_);
  if (!contract) return E_FAIL;
  return contract->SetCacheModified(1);
}

HRESULT QORZvrDelegateObject::Refresh() {
  const auto contract = As<QORIZvrContractPrivate>(contract_);
  if (!contract) return E_FAIL;
  const HRESULT status = contract->ComputeDataLevel(nullptr, nullptr, nullptr);
  if (FAILED(status)) return status;
  contract->SetCacheModified(0);
  RemoveZvrSubscriptions();
  contract->SetSubscriptions(this);
  return S_OK;
}

HRESULT QORZvrDelegateObject::UpdateDelegate() {
  const HRESULT status = Refresh();
  if (FAILED(status)) return status;
  return NotifyListenersOnUpdate();
}

HRESULT QORZvrDelegateObject::GetSpecLevel(QORZvrSpecLevel& level) {
  level.Reset();
  QORListPtrQORBrpObject objects;
  const QORIZvrDelegateTarget_var target = TargetInterface();
  if (target) return target->GetTargetSpecLevel(GetDocument().Get(), level, objects);
  return level.SetSpecLevelFeature(As<QORISpecObject>(Target()));
}

HRESULT QORZvrDelegateObject::GetNamingObjects(QORListPtrQORBrpObject& objects) {
  objects.RemoveAll();
  QORZvrSpecLevel level;
  const QORIZvrDelegateTarget_var target = TargetInterface();
  if (!target) return E_FAIL;
  return target->GetTargetSpecLevel(GetDocument().Get(), level, objects);
}

HRESULT QORZvrDelegateObject::GetSelector(QORReportSelect_var& selector) {
  selector = nullptr;
  const QORIZvrDelegateTarget_var target = TargetInterface();
  if (!target) return E_FAIL;
  return target->GetTargetSelector(selector);
}

HRESULT QORZvrDelegateObject::GetDelegateIdentifier(QORIZvlDelegateIdentifier_var& identifier) {
  identifier = identifier_;
  return identifier ? S_OK : E_FAIL;
}

HRESULT QORZvrDelegateObject::GetTarget(QORBaseUnknown_var& target) {
  target = Target();
  return target ? S_OK : E_FAIL;
}

HRESULT QORZvrDelegateObject::GetCallFunction(QORIOmbFunction_var& function) {
  function = As<QORIOmbFunction>(contract_);
  return function ? S_OK : E_FAIL;
}

HRESULT QORZvrDelegateObject::GetCallTarget(QORBaseUnknown_var& target) { return GetTarget(target); }

HRESULT QORZvrDelegateObject::MarshallCall(std::vector<std::uint8_t>& identifier,
                                           std::vector<std::uint8_t>& arguments) {
  identifier.clear();
  arguments.clear();
  if (!identifier_ || FAILED(identifier_->GetOctets(1, namingContext_.Get(), identifier))) return E_FAIL;
  const QORIOmbFunction_var function = As<QORIOmbFunction>(contract_);
  return function ? function->MarshallFunction(arguments) : S_OK;
}

QORHandle<QORDocument> QORZvrDelegateObject::GetDocument() {
  const auto linkable = As<QORILinkableObject>(namingContext_.Get());
  return linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
}

QORHandle<QORContainer> QORZvrDelegateObject::GetContainer() { return As<QORContainer>(namingContext_.Get()); }

std::vector<unsigned char> QORZvrDelegateObject::GetPersistentIdentifier() {
  _SEQUENCE_octet octets;
  if (identifier_) identifier_->GetOctets(0, namingContext_.Get(), octets);
  return octets;
}

void QORZvrDelegateObject::Dump(int level) {
  QORTrace& trace = DelegateTrace();
  if (!trace.IsActive()) return;
  QORUnicodeString text;
  if (const auto contract = As<QORIZvrContractPrivate>(contract_)) contract->DumpContract(level, text);
  int type = 0;
  GetAccessType(type);
  trace.TraPut(1, ("delegate target=" + std::to_string(type) + " contract: " + text.ConvertToChar() + "\n").c_str());
}

// The updates of the tool and of the resolution feature are the events that must refresh the delegate: a
// feature added to the tool moves the level the contract resolves at. The delegate resolves again before its
// listeners hear of it; when it cannot, its contract stays marked as modified.
void QORZvrDelegateObject::OnToolEvent() {
  SetModified();
  Refresh();
  QORZvrDelegateObjectRoot::OnToolEvent();
}

void QORZvrDelegateObject::OnResolutionFeatureEvent() {
  SetModified();
  Refresh();
  QORZvrDelegateObjectRoot::OnResolutionFeatureEvent();
}

void QORZvrDelegateObject::OnResolutionFeatureDeleted() {
  if (const auto contract = As<QORIZvrContractPrivate>(contract_)) contract->ResetCaches();
  QORZvrDelegateObjectRoot::OnResolutionFeatureDeleted();
}
