// The core of a cell access: its initialization, its naming nodes and topology node, its supporting access,
// its validity and featurize mode, its move and the drop of its caches.

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORBorderFVertexImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORBorderREdgeImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORDomainImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORFVertexImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORREdgeImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORRSurImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORVolumeImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORWireFVertexImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORWireREdgeImpl.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

// Registers the cell access classes with the interfaces they answer, and implements the state they
// share: the naming nodes, an optional topology node and the results cached from them. The
// constructor fills both kinds of node; InitializeAccess then completes scope and topology,
// registers the access in the manager and computes its resolution key. Readers go through
// GetNodes, which resolves the nodes again from the selector when the list is empty. CheckValidity
// compares the live state of scope and nodes with the stored flag and leaves changes to
// SwapValidity, which drops the caches so that later reads rebuild them.
QOR_REGISTER(QORBRepAccessImpl).Kind(1).Base("QORBRepAccessRootImpl").Component("Kivaform");

// The arguments after the class name are the interfaces particular to that class, placed ahead of
// the shared ones. At least one must be given, because a comma follows __VA_ARGS__ in the template
// argument list. An interface added to the shared part is declared for all nine classes below.
#define QOR_CELL_ACCESS(Class, ...)                                                                              \
  QOR_REGISTER(Class)                                                                                            \
      .Kind(1)                                                                                                   \
      .Base("QORBRepAccessImpl")                                                                                 \
      .Component("Kivaform")                                                                                     \
      .Answers<__VA_ARGS__, QORIBRepAccess, QORIBRepAccessPriv, QORIFeaturize, QORIZviFeaturize, QORIPathAccess, \
               QORIConnector, QORIOrientation, QORIMove, QORIDump, QORIAlias, QORIAccessReferenceObject>()

QOR_CELL_ACCESS(QORRSurImpl, QORIRSur, QORIZviUseRSur);
QOR_CELL_ACCESS(QORREdgeImpl, QORIREdge, QORIZviUseREdge, QORIZviUseREdgeAccess);
QOR_CELL_ACCESS(QORFVertexImpl, QORIFVertex, QORIZviUseFVertex, QORIZviUseFVertexAccess);
QOR_CELL_ACCESS(QORBorderREdgeImpl, QORIBorderREdge, QORIZviUseBorderREdge, QORIZviUseREdgeAccess);
QOR_CELL_ACCESS(QORBorderFVertexImpl, QORIBorderFVertex, QORIZviUseBorderFVertex, QORIZviUseFVertexAccess);
QOR_CELL_ACCESS(QORWireREdgeImpl, QORIWireREdge, QORIZviUseWireREdge, QORIZviUseREdgeAccess);
QOR_CELL_ACCESS(QORWireFVertexImpl, QORIWireFVertex, QORIZviUseWireFVertex, QORIZviUseFVertexAccess);
QOR_CELL_ACCESS(QORVolumeImpl, QORIZviUseVolumeAccess);
QOR_CELL_ACCESS(QORDomainImpl, QORIZviUseDomainAccess);

namespace {

/// The element types whose topology has a naming node of its own.
bool HasOwnNode(QORMfBRepAccessElementType type) {
  // MfVolumeElement is absent on purpose of the test: InitTopologyNode handles a volume on a path
  // of its own, and any other type left out here gets no topology node.
  return type == MfRSurElement || type == MfBorderREdgeElement || type == MfBorderFVertexElement ||
         type == MfWireREdgeElement || type == MfDomainElement;
}

}  // namespace

QORBRepAccessImpl::QORBRepAccessImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology,
                                     QORReportSelect* selector, QORBrpScope* scope, const QORListPtrQORBrpObject& nodes,
                                     QORMfBRepAccessElementType type, QORMfBRepSelectInitMode initMode, double version)
    : QORBRepAccessRootImpl(namingContext, topology, scope, type, initMode, version), selector_(selector) {
  if (selector_) {
    // Only an access built at the last naming configuration may be reused.
    SetReusableFromConfig(selector_->GetSoftConfig(), GetLastConfig());
  }
  // Needs the topology, scope and element type that the base constructor has stored by now.
  InitTopologyNode();
  SetNodes(nodes);
}

QORBRepAccessImpl::~QORBRepAccessImpl() {
  topologyNode_ = nullptr;
  selector_ = nullptr;
  initialFeature_ = {};
  lastFeature_ = {};
  resolutionScope_ = nullptr;
  supportFeature_ = {};
  resolutionKey_ = 0;
  cells_ = {};
  orientations_ = {};
  domains_ = {};
  ReleaseNodes();
  featurizeMode_ = 0;
}

void QORBRepAccessImpl::InitTopologyNode() {
  // The constructor gets here, so the call names the root class outright: virtual dispatch at that
  // stage would not reach a class derived from this one.
  const QORMfBRepAccessElementType type = QORBRepAccessRootImpl::GetElementType();
  QORTopology_var topology = GetTopology();
  QORBrpScope* scope = GetScope();
  if (!topology || !scope) return;
  if (type == MfVolumeElement) {
    // A volume has a topology node only when it is named by its domain. The first domain of its
    // cell then takes the place of the topology; lists count from 1, so domains[1] is that first
    // one.
    if (!IsDefinedByDomainName()) return;
    QORListValQORBaseUnknown_var domains;
    QORMfBRepUtils::GetDomain(GetCell(), scope, domains);
    if (domains.IsEmpty()) return;
    topology = As<QORTopology>(domains[1]);
  } else if (!HasOwnNode(type)) {
    return;
  }
  // Tested a second time because the cast of the domain can leave the topology null.
  if (!topology) return;
  topologyNode_ = QORHandle<QORBrpObject>(QORMfBRepUtils::GetBrpObject(topology, scope));
}

void QORBRepAccessImpl::SetNodes(const QORListPtrQORBrpObject& nodes) {
  // The loop below appends, so the list has to be empty, as it is after construction or
  // ReleaseNodes; otherwise the nodes of two resolutions would mix.
  QORMfAssume(nodes_.Size() == 0, "_nodes.Size() == 0");
  for (QORBrpObject* node : nodes) nodes_.Append(QORHandle<QORBrpObject>(node));
}

void QORBRepAccessImpl::ReleaseNodes() { nodes_ = {}; }

void QORBRepAccessImpl::CopyNodes(QORListPtrQORBrpObject& nodes) const {
  nodes = QORListPtrQORBrpObject();
  for (const QORHandle<QORBrpObject>& node : nodes_) nodes.Append(node.Get());
}

bool QORBRepAccessImpl::HasFeaturizeMode(std::uint32_t bits) {
  // Bits present in the word settle the question first. With a word of 0, a request for
  // MfSelectingFeatureSupport is still true, since neither last nor initial feature support is
  // set. When a request holds both implied defaults, the selecting-feature test alone decides.
  if (HasEveryBit(featurizeMode_, bits)) return true;
  // Selecting-feature support and relimited featurization are the defaults the word leaves implied.
  if (HasEveryBit(bits, MfSelectingFeatureSupport))
    return !HasEveryBit(featurizeMode_, MfLastFeatureSupport) && !HasEveryBit(featurizeMode_, MfInitialFeatureSupport);
  if (HasEveryBit(bits, MfRelimitedFeaturization)) return !HasEveryBit(featurizeMode_, MfFunctionalFeaturization);
  return false;
}

bool QORBRepAccessImpl::IsDynamic() { return HasFeaturizeMode(MfDynamicFeatureSupport); }

// Looks at the raw word, so it is false for an access that rests on the implied defaults, although
// HasFeaturizeMode answers true for them.
bool QORBRepAccessImpl::HasAnyFeaturizeMode() { return featurizeMode_ != 0; }

std::uint32_t QORBRepAccessImpl::GetFeaturizeMode() { return featurizeMode_; }

QORBrpObject* QORBRepAccessImpl::GetTopologyNode() { return topologyNode_.Get(); }

QORBrpScope* QORBRepAccessImpl::GetTopologyNodeScope() { return topologyNode_ ? topologyNode_->GetScope() : nullptr; }

void QORBRepAccessImpl::GetNodeScopes(QORList<QORBrpScope*>& scopes) {
  QORListPtrQORBrpObject nodes;
  GetNodes(nodes);
  for (QORBrpObject* node : nodes) {
    if (!node || node->IsDeleted()) continue;
    QORBrpScope* scope = node->GetScope();
    bool known = false;
    // The search covers whatever the caller already had in the list, so a scope passed in is not
    // added again.
    for (QORBrpScope* listed : scopes) known = known || listed == scope;
    if (!known) scopes.Append(scope);
  }
}

void QORBRepAccessImpl::GetNodes(QORListPtrQORBrpObject& nodes) {
  // A filled list is served as it stands; whether its nodes are still alive is for CheckValidity
  // to find out.
  if (!nodes_.IsEmpty()) {
    CopyNodes(nodes);
    return;
  }
  QORBrpScope* scope = GetScope();
  // Without a live scope nothing is resolved and the caller's list stays as it was passed, which
  // is why the callers here pass a fresh one.
  if (!scope || !scope->IsLive()) return;
  QORZvrHandedSelector selector;
  try {
    selector.Hold(*this, GetSelector());
    QORListPtrQORBrpObject resolved;
    QORMfBRepResolve::ResolveUniqueBrpObjects(selector, scope, resolved);
    SetNodes(resolved);
    // Given back exactly once, even when what follows fails.
    selector.GiveBack();
    CopyNodes(nodes);
  } catch (const QORThrown& thrown) {
    selector.GiveBack();
    if (QORZvrBrepDump::Debug(ZVRDebug_Error)) Dump(1);
    // The error ends here, so a caller learns of a failed resolution only from the nodes it does
    // not get.
    thrown.Flush();
  }
}

bool QORBRepAccessImpl::CheckValidity() {
  try {
    QORBrpScope* scope = GetScope();
    const bool scopeAlive = scope && scope->IsLive();
    bool elementsAlive = false;
    // A topology node speaks for the access alone, and the naming nodes are then not resolved.
    // Without one, every naming node has to be live: with three nodes of which one is deleted,
    // live is 2 against a size of 3 and the access is not alive.
    if (topologyNode_) {
      elementsAlive = !topologyNode_->IsDeleted();
    } else {
      QORListPtrQORBrpObject nodes;
      GetNodes(nodes);
      // An empty list needs its own exit: 0 live nodes out of 0 would compare equal and pass as
      // alive.
      if (nodes.IsEmpty()) {
        SwapValidity(false);
        return false;
      }
      int live = 0;
      for (QORBrpObject* node : nodes) live += node && !node->IsDeleted() ? 1 : 0;
      elementsAlive = live == nodes.Size();
    }
    const bool alive = scopeAlive && elementsAlive;
    // The flag is touched only where it disagrees with the live state, because each change can
    // drop the caches. After a change to valid, the flag is read back and its value is the answer.
    if (IsValid()) {
      if (alive) return true;
      SwapValidity(false);
      return false;
    }
    if (!alive) return false;
    SwapValidity(true);
    return IsValid() != 0;
  } catch (const QORThrown& thrown) {
    SwapValidity(false);
    thrown.Flush();
    return false;
  }
}

void QORBRepAccessImpl::TraceValidity(const char* state) {
  if (!QORZvrBrepDump::Debug(ZVRDebug_InitSelect)) return;
  QORMfTrace::trace << " --> "
                    << "Swap Validity " << state << " : ";
  QORZvrBrepDump::DumpOBJ(QORBaseUnknown_var(static_cast<QORIBRepAccess*>(this)), 1);
  QORMfTrace::trace << QORMfTraceManip::endl;
}

void QORBRepAccessImpl::SwapValidity(bool valid) {
  // Without this return, repeating the current state would drop caches that are still good.
  if ((IsValid() != 0) == valid) return;
  if (!valid) {
    // The manager may drop the last reference while the access changes.
    const QORIBRepAccess_var keepAlive(static_cast<QORIBRepAccess*>(this));
    SetValid(false);
    TraceValidity("FALSE");
    DropCaches();
    return;
  }
  SetValid(true);
  if (IsValid()) DropCaches();
  TraceValidity("TRUE");
}

// Does not pass through SwapValidity: besides dropping the caches it notifies that the result is
// invalidated and lets go of the scope.
void QORBRepAccessImpl::Invalidate() {
  NotifyResultInvalidated();
  TraceValidity("FALSE");
  DropCaches();
  ReleaseScope();
}

// The topology node, the resolution scope and the featurize mode stay. The naming nodes can come
// back, as GetNodes resolves them again through GetSelector once the list is empty.
void QORBRepAccessImpl::DropCaches() {
  initialFeature_ = {};
  lastFeature_ = {};
  selector_ = nullptr;
  cells_ = {};
  orientations_ = {};
  domains_ = {};
  ReleaseNodes();
}

void QORBRepAccessImpl::Move(const QORMathTransformation&) {}

QORListValQORBaseUnknown_var QORBRepAccessImpl::GetMovable() {
  QORListValQORBaseUnknown_var movable;
  QORListPtrQORBrpObject nodes;
  GetNodes(nodes);
  if (!nodes.IsEmpty()) QORMfGNServices::GetMovable(nullptr, nodes, movable);
  return movable;
}

// At this level there is no supporting access: the getter gives null and the setter refuses with
// E_FAIL.
QORIBRepAccess_var QORBRepAccessImpl::GetSupportingBRepAccess() { return {}; }

HRESULT QORBRepAccessImpl::SetSupportingBRepAccess(const QORIBRepAccess_var&) { return E_FAIL; }

void QORBRepAccessImpl::ThrowOnlyForAdhesion() {
  QORMfRaise<QORMfErrImpossibleOperation>(QORRaiseSite::General, __FILE__, __LINE__,
                                          L"only for QORBRepAccessAdhesion ");
}

// The adhesion accesses are another kind: a cell access is never one, whatever extends it.
int QORBRepAccessImpl::IsAdhesion() { return 0; }

HRESULT QORBRepAccessImpl::InitializeAccess() {
  // A missing scope or topology is filled in only when there is a topology node to derive the
  // scope from; values already present are kept.
  if (topologyNode_) {
    if (!GetScope())
      HoldScope(QORMfBRepUtils::GetDefaultSelectingScope(topologyNode_.Get(), As<QORIPrtPart>(GetPart())));
    if (!GetTopology()) SetTopology(GetFirstTopology());
  }
  RegisterInManager();
  if (IsDynamic()) GetResolutionScope(nullptr, 1);
  ComputeResolutionKey(0);
  // Outside reuse mode nothing is stored here, and GetOrientation and GetFavoritePoint compute
  // their answers on demand.
  if (IsReuseMode()) {
    RestoreDelegatedInterfaces();
    StoreOrientationAndFavoritePoint();
  }
  if (QORZvrBrepDump::Debug(ZVRDebug_InitSelect)) Dump(2);
  if (QORZvrBrepDump::Debug(ZVRDebug_InitSelect2)) Dump(3);
  if (QORZvrBrepDump::Debug(ZVRDebug_InitSelect3)) Dump(4);
  if (QORZvrBrepDump::Debug(ZVRDebug_Select)) Dump(2);
  return S_OK;
}

// Not a plain query: CheckValidity may switch the flag and drop the caches. The dynamic result is
// examined only for an access found valid.
int QORBRepAccessImpl::IsNull() { return !CheckValidity() || !IsValidDynamicResult() ? 1 : 0; }
