// The base of the characteristic sub-element accesses: their selector and support, labels and names,
// features and scopes, cells and geometry, featurization, views and validity, and its answers as a
// connector, a movable and an oriented object.

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessSubElemImpl.h"

#include "Host/Kernel/QORGeometry.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessManager.h"
#include "Kivaform/QORZvrBrepAccess/QORMfDelegServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfApplyMove.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

// Lets a sub-element answer as a BRep access by leaning on the access that supports it.
// InitializeAccess decodes that support, has the kind build its characteristic geometry and
// registers the access in the manager. Two fields carry the state: `support_`, which receives the
// forwarded questions about features, cells, scopes, selector and modes, and `geometry_`, dropped
// when the access turns invalid and built again when it turns valid. Forwarders either demand the
// support or give an empty answer without it. Geometry, letter, naming reference and featurization
// must come from the derived kind, as the base raises for them.
QOR_REGISTER(QORBRepAccessSubElemImpl).Kind(1).Base("QORBRepAccessRootImpl").Component("Kivaform");

namespace {

constexpr const char* kSource = "Kivaform/QORZvrBrepAccess/src/QORBRepAccessSubElemImpl";
constexpr const char* kNoSupport = "!!rsur";
// Tells a demand for the private side from one marked `!!rsur`, though some private forwarders
// below use the latter text as well.
constexpr const char* kNoSupportPriv = "!!rsurPriv";

}  // namespace

// The report selector argument is left unnamed and dropped: the selector methods below work on the
// support's selector. Support and geometry are not set here but in InitializeAccess, which has to
// run before the forwarders that demand a support can be used.
QORBRepAccessSubElemImpl::QORBRepAccessSubElemImpl(const QORBaseUnknown_var& namingContext,
                                                   const QORTopology_var& topology, QORReportSelect*,
                                                   QORBrpScope* scope, QORMfBRepAccessElementType type,
                                                   QORMfBRepSelectInitMode initMode, double version)
    : QORBRepAccessRootImpl(namingContext, topology, scope, type, initMode, version) {}

// The handles are released in the body, support first, and so before the destructor of
// QORBRepAccessRootImpl runs.
QORBRepAccessSubElemImpl::~QORBRepAccessSubElemImpl() {
  support_ = nullptr;
  geometry_ = nullptr;
}

// Supporting access.

QORIBRepAccess_var QORBRepAccessSubElemImpl::SupportOrRaise(const char* text) {
  // HasSupport is asked before `support_` is converted, as in the other accessors, so an absent
  // support and one that does not answer the interface both end in the same failed demand.
  const QORIBRepAccess_var support = HasSupport() ? As<QORIBRepAccess>(support_) : QORIBRepAccess_var();
  QORMfAssume(static_cast<bool>(support), text, kSource, __LINE__);
  return support;
}

QORIBRepAccessPriv_var QORBRepAccessSubElemImpl::SupportPrivOrRaise(const char* text) {
  const QORIBRepAccessPriv_var support = SupportPriv();
  QORMfAssume(static_cast<bool>(support), text, kSource, __LINE__);
  return support;
}

// The tolerant counterpart of SupportPrivOrRaise: callers get an empty handle and must test it.
QORIBRepAccessPriv_var QORBRepAccessSubElemImpl::SupportPriv() {
  return HasSupport() ? As<QORIBRepAccessPriv>(support_) : QORIBRepAccessPriv_var();
}

QORIBRepAccess_var QORBRepAccessSubElemImpl::GetSupportingBRepAccess() {
  return HasSupport() ? As<QORIBRepAccess>(support_) : QORIBRepAccess_var();
}

// Stores the handle and nothing more. `geometry_` is neither cleared nor rebuilt, and
// ComputeCharacteristicGeometry returns at once while an old geometry is held, so a change of
// support does not by itself change the geometry.
HRESULT QORBRepAccessSubElemImpl::SetSupportingBRepAccess(const QORIBRepAccess_var& support) {
  support_ = support;
  return S_OK;
}

// S_OK tells that nothing was thrown, not that a face was found, so callers must test `face` as
// well.
HRESULT QORBRepAccessSubElemImpl::GetSupportingFace(QORIZviUseRSur_var& face) {
  try {
    face = As<QORIZviUseRSur>(support_);
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return E_FAIL;
  }
}

// Initialisation, validity and characteristic geometry.

HRESULT QORBRepAccessSubElemImpl::InitializeAccess() {
  // The support must be stored before the geometry is computed, because the kinds read it back
  // through GetSupportingBRepAccess while they build.
  if (QORBRepAccessFactory* factory = GetFactory()) {
    const QORIBRepAccess_var support = factory->DecodeInScope(GetTopology(), GetScope(), MfSelectInitReuse);
    support_ = support;
    ComputeCharacteristicGeometry();
  }
  RegisterInManager();
  const QORIDump_var dump = As<QORIDump>(QORBaseUnknown_var(this));
  if (!dump) return S_OK;
  // Each pair is a debug mask and the dump mode it asks for. The gates are tested one by one
  // without stopping at the first hit: with 8192 and 4096 both on, mode 2 is dumped twice.
  const std::pair<unsigned long, int> gates[] = {{8192, 2}, {16384, 3}, {32768, 4}, {4096, 2}};
  for (const auto& [mask, mode] : gates)
    if (QORZvrBrepDump::Debug(mask)) dump->Dump(mode);
  return S_OK;
}

// Builds once and then keeps the result; SwapValidity(false) clears `geometry_` so that a later
// call builds anew. The number returned by CreateTemporaryGeometry is ignored: if the kind leaves
// `made` empty, `geometry_` stays empty and the next call tries again.
void QORBRepAccessSubElemImpl::ComputeCharacteristicGeometry() {
  if (geometry_) return;
  QORBaseUnknown_var made;
  CreateTemporaryGeometry(made);
  geometry_ = made;
  // Comes after the assignment because RestoreDelegatedInterfaces passes `geometry_` on.
  if (IsReuseMode()) RestoreDelegatedInterfaces();
}

// Does nothing when the implementation already answers QORGeometry, so a repeated call does not
// delegate twice. Without support an empty handle is passed in place of the geometry.
HRESULT QORBRepAccessSubElemImpl::RestoreDelegatedInterfaces() {
  if (As<QORGeometry>(ImplementationOf(this))) return 0;
  return QORMfDelegServices::RestoreDelegatedInterfaces(QORBaseUnknown_var(this),
                                                        HasSupport() ? geometry_ : QORBaseUnknown_var());
}

// The mirror of RestoreDelegatedInterfaces: it acts when the implementation does answer
// QORGeometry, and otherwise returns 0 at once.
HRESULT QORBRepAccessSubElemImpl::RemoveDelegatedGeometry() {
  if (!As<QORGeometry>(ImplementationOf(this))) return 0;
  return QORMfDelegServices::RemoveDelegatedGeometry(QORBaseUnknown_var(this),
                                                     HasSupport() ? geometry_ : QORBaseUnknown_var());
}

// Callers trace before they change the fields, so the dump shows the access as it was before the
// swap, with the geometry still held on the way to FALSE.
void QORBRepAccessSubElemImpl::TraceSwap(const char* state) {
  if (!QORZvrBrepDump::Debug(8192)) return;
  QORMfTrace::trace << " --> "
                    << "Swap Validity " << state << " : ";
  QORZvrBrepDump::DumpOBJ(QORBaseUnknown_var(this), 1);
  QORMfTrace::trace << QORMfTraceManip::endl;
}

// Moves the access and its support between valid and invalid together. A call for the state
// already held is a no-op, and so is one without `support_`. On the way to false the geometry goes
// but `support_` stays, which is what lets a later call with true bring the access back.
void QORBRepAccessSubElemImpl::SwapValidity(bool valid) {
  if (valid == (IsValid() != 0)) return;
  if (!support_) return;
  const QORIBRepAccessPriv_var priv = As<QORIBRepAccessPriv>(support_);
  // The support swaps first, since the way to true then asks whether it really became valid.
  if (priv) priv->SwapValidity(valid);
  if (valid) {
    const QORIBRepAccess_var support = As<QORIBRepAccess>(support_);
    // If the support could not become valid, the access stays invalid and no geometry is built on
    // it.
    if (!support || !support->IsValid()) return;
    TraceSwap("TRUE");
    SetValid(true);
    // The geometry was dropped when the access turned invalid, so this builds it afresh from the
    // support as it is now.
    ComputeCharacteristicGeometry();
    return;
  }
  TraceSwap("FALSE");
  geometry_ = nullptr;
  SetValid(false);
}

// An access already marked invalid is not checked further, so it does not recover through this
// call; SwapValidity(true) is needed for that. A marked valid one holds as long as its support
// does, and otherwise is asked to swap itself to invalid before false is returned.
bool QORBRepAccessSubElemImpl::CheckValidity() {
  if (!IsValid()) return false;
  const QORIBRepAccess_var support = GetSupportingBRepAccess();
  if (support && support->CheckValidity()) return true;
  if (const auto self = As<QORIBRepAccessPriv>(QORBaseUnknown_var(this))) self->SwapValidity(false);
  return false;
}

// Not a plain query: through CheckValidity it may turn the access invalid and drop its geometry.
int QORBRepAccessSubElemImpl::IsNull() { return CheckValidity() ? 0 : 1; }

// Goes further than SwapValidity(false): the support and the scope are let go too. With `support_`
// empty, SwapValidity returns early, so the access cannot be revived that way until a support is
// set again.
void QORBRepAccessSubElemImpl::Invalidate() {
  TraceSwap("FALSE");
  support_ = nullptr;
  geometry_ = nullptr;
  ReleaseScope();
}

// The support is demanded and set first, so a missing one fails before the level of the access
// itself changes.
void QORBRepAccessSubElemImpl::SetModelerLevel(std::int32_t level) {
  SupportPrivOrRaise(kNoSupport)->SetModelerLevel(level);
  QORBRepAccessRootImpl::SetModelerLevel(level);
}

// What the support answers, or nothing without support.

void QORBRepAccessSubElemImpl::GetNodes(QORListPtrQORBrpObject& nodes) {
  // Without support `nodes` is left as it came, not emptied.
  if (const QORIBRepAccess_var support = GetSupportingBRepAccess()) support->GetNodes(nodes);
}

QORISpecObject_var QORBRepAccessSubElemImpl::GetSupportFeature() {
  const auto priv = SupportPriv();
  return priv ? priv->GetSupportFeature() : QORISpecObject_var();
}
bool QORBRepAccessSubElemImpl::IsDynamic() {
  const auto priv = SupportPriv();
  return priv && priv->IsDynamic();
}
// The four scope getters below give a null scope without support, so callers must test the
// pointer.
QORBrpScope* QORBRepAccessSubElemImpl::GetCachedResolutionScope() {
  const auto priv = SupportPriv();
  return priv ? priv->GetCachedResolutionScope() : nullptr;
}
QORBrpScope* QORBRepAccessSubElemImpl::GetCurrentResolutionScope() {
  const auto priv = SupportPriv();
  return priv ? priv->GetCurrentResolutionScope() : nullptr;
}
QORBrpScope* QORBRepAccessSubElemImpl::GetCreatingScope() {
  const auto priv = SupportPriv();
  return priv ? priv->GetCreatingScope() : nullptr;
}
QORBrpScope* QORBRepAccessSubElemImpl::GetInitialScope() {
  const auto priv = SupportPriv();
  return priv ? priv->GetInitialScope() : nullptr;
}
// 0 stands for no support here, but a support may answer 0 as well, so the value alone does not
// tell the two apart.
std::uint32_t QORBRepAccessSubElemImpl::GetResolutionKey() {
  const auto priv = SupportPriv();
  return priv ? priv->GetResolutionKey() : 0;
}
/// The key is the support's: there is none of its own to compute.
void QORBRepAccessSubElemImpl::ComputeResolutionKey(int) {}
void QORBRepAccessSubElemImpl::SetSelectorFromScope(std::uint32_t mode, QORBrpScope* scope) {
  if (const auto priv = SupportPriv()) priv->SetSelectorFromScope(mode, scope);
}
QORBrpScope* QORBRepAccessSubElemImpl::GetResultOutScopeOfScope(QORBrpScope* scope) {
  const auto priv = SupportPriv();
  return priv ? priv->GetResultOutScopeOfScope(scope) : nullptr;
}

// Forwarded to the support's public side; the support must be there.

QORISpecObject_var QORBRepAccessSubElemImpl::GetBRepInitialFeature() {
  return SupportOrRaise(kNoSupport)->GetBRepInitialFeature();
}
QORISpecObject_var QORBRepAccessSubElemImpl::GetBRepLastFeature() {
  return SupportOrRaise(kNoSupport)->GetBRepLastFeature();
}
QORISpecObject_var QORBRepAccessSubElemImpl::GetBRepInitialFeature(int option) {
  return SupportOrRaise(kNoSupport)->GetBRepInitialFeature(option);
}
QORISpecObject_var QORBRepAccessSubElemImpl::GetBRepInitialMasterFeature() {
  return SupportOrRaise(kNoSupport)->GetBRepInitialMasterFeature();
}
// The accesses returned are the support's own answer, passed on as they are: they are not turned
// into sub-elements of this kind. The same holds for the ancestors and the BRep lists below.
QORList<QORHandle<QORIBRepAccess>> QORBRepAccessSubElemImpl::UnGroup(const QORISpecObject_var& feature,
                                                                     int navigationMode, int kind) {
  return SupportOrRaise(kNoSupport)->UnGroup(feature, navigationMode, kind);
}
QORList<QORHandle<QORIBRepAccess>> QORBRepAccessSubElemImpl::UnGroup(const QORISpecObject_var& feature,
                                                                     int navigationMode) {
  return SupportOrRaise(kNoSupport)->UnGroup(feature, navigationMode);
}
QORList<QORHandle<QORIBRepAccess>> QORBRepAccessSubElemImpl::GetBRepAncestors(const QORISpecObject_var& feature,
                                                                              int navigationMode, int kind) {
  return SupportOrRaise(kNoSupport)->GetBRepAncestors(feature, navigationMode, kind);
}
QORList<QORHandle<QORIBRepAccess>> QORBRepAccessSubElemImpl::GetBRepAncestors(const QORISpecObject_var& feature,
                                                                              int navigationMode) {
  return SupportOrRaise(kNoSupport)->GetBRepAncestors(feature, navigationMode);
}
// `dimension` goes to the support unchanged and has nothing to do with GetDimension of the
// sub-element.
QORListValQORBaseUnknown_var QORBRepAccessSubElemImpl::GetBRepsOfDimension(QORBrpScope* scope, int dimension,
                                                                           QORMfBRepType type) {
  return SupportOrRaise(kNoSupport)->GetBRepsOfDimension(scope, dimension, type);
}
QORListValQORBaseUnknown_var QORBRepAccessSubElemImpl::GetBReps(QORBrpScope* scope, QORMfBRepType type) {
  return SupportOrRaise(kNoSupport)->GetBReps(scope, type);
}
QORListValQORBaseUnknown_var QORBRepAccessSubElemImpl::GetBRepsOfDimension(const QORISpecObject_var& feature,
                                                                           int dimension, QORMfBRepType type) {
  return SupportOrRaise(kNoSupport)->GetBRepsOfDimension(feature, dimension, type);
}
QORListValQORBaseUnknown_var QORBRepAccessSubElemImpl::GetBRepsOfDimension(int dimension) {
  return SupportOrRaise(kNoSupport)->GetBRepsOfDimension(dimension);
}
QORListValQORBaseUnknown_var QORBRepAccessSubElemImpl::GetBReps(const QORISpecObject_var& feature, QORMfBRepType type) {
  return SupportOrRaise(kNoSupport)->GetBReps(feature, type);
}
QORListValQORBaseUnknown_var QORBRepAccessSubElemImpl::GetBReps() { return SupportOrRaise(kNoSupport)->GetBReps(); }
int QORBRepAccessSubElemImpl::GetConnexity(QORBrpScope* scope, QORMfBRepType type) {
  return SupportOrRaise(kNoSupport)->GetConnexity(scope, type);
}
int QORBRepAccessSubElemImpl::GetConnexity(const QORISpecObject_var& feature, QORMfBRepType type) {
  return SupportOrRaise(kNoSupport)->GetConnexity(feature, type);
}
int QORBRepAccessSubElemImpl::GetConnexity() { return SupportOrRaise(kNoSupport)->GetConnexity(); }
// -1 is the answer of a kind that does not override this, and it needs no support; QORAxisImpl
// gives 1.
int QORBRepAccessSubElemImpl::GetDimension() { return -1; }
int QORBRepAccessSubElemImpl::IsAxisSystemElement() { return SupportOrRaise(kNoSupport)->IsAxisSystemElement(); }
bool QORBRepAccessSubElemImpl::IsSolvable(const QORISpecObject_var& feature, QORMfBRepType type) {
  return SupportOrRaise(kNoSupport)->IsSolvable(feature, type);
}
QORListValQORCell_var QORBRepAccessSubElemImpl::GetCellsOfDimension(QORBrpScope* scope, int dimension,
                                                                    QORMfBRepType type) {
  return SupportOrRaise(kNoSupport)->GetCellsOfDimension(scope, dimension, type);
}
QORListValQORCell_var QORBRepAccessSubElemImpl::GetBRepCells(QORBrpScope* scope, QORMfBRepType type) {
  return SupportOrRaise(kNoSupport)->GetBRepCells(scope, type);
}
QORListValQORCell_var QORBRepAccessSubElemImpl::GetCellsOfDimension(const QORISpecObject_var& feature, int dimension,
                                                                    QORMfBRepType type) {
  return SupportOrRaise(kNoSupport)->GetCellsOfDimension(feature, dimension, type);
}
QORListValQORCell_var QORBRepAccessSubElemImpl::GetCellsOfDimension(int dimension) {
  return SupportOrRaise(kNoSupport)->GetCellsOfDimension(dimension);
}
QORListValQORCell_var QORBRepAccessSubElemImpl::GetBRepCells(const QORISpecObject_var& feature, QORMfBRepType type) {
  return SupportOrRaise(kNoSupport)->GetBRepCells(feature, type);
}
QORListValQORCell_var QORBRepAccessSubElemImpl::GetBRepCells() { return SupportOrRaise(kNoSupport)->GetBRepCells(); }
// `counts` is passed by reference and belongs to the support's answer, so read it together with
// the returned list.
QORListValQORBaseUnknown_var QORBRepAccessSubElemImpl::GetNeighbourFaces(QORBrpScope* scope, QORRawCollint& counts,
                                                                         QORMfBRepType type) {
  return SupportOrRaise(kNoSupport)->GetNeighbourFaces(scope, counts, type);
}
QORListValQORBaseUnknown_var QORBRepAccessSubElemImpl::GetNeighbourFaces(const QORISpecObject_var& feature,
                                                                         QORRawCollint& counts) {
  return SupportOrRaise(kNoSupport)->GetNeighbourFaces(feature, counts);
}
QORListValQORBaseUnknown_var QORBRepAccessSubElemImpl::GetNeighbourFaces(QORRawCollint& counts) {
  return SupportOrRaise(kNoSupport)->GetNeighbourFaces(counts);
}
// The sub-element follows its support: a feature that impacts the supporting BRep impacts it as
// well, and its own geometry is not looked at.
bool QORBRepAccessSubElemImpl::IsImpactedBy(const QORISpecObject_var& feature, QORMfBRepType type) {
  return SupportOrRaise(kNoSupport)->IsImpactedBy(feature, type);
}
bool QORBRepAccessSubElemImpl::IsImpactedBy(const QORISpecObject_var& feature) {
  return SupportOrRaise(kNoSupport)->IsImpactedBy(feature);
}
HRESULT QORBRepAccessSubElemImpl::GetNecessaryFeatures(QORMfBRepType type, QORListValQORISpecObject_var& list) {
  return SupportOrRaise(kNoSupport)->GetNecessaryFeatures(type, list);
}
HRESULT QORBRepAccessSubElemImpl::GetNecessaryFeatures(QORListValQORISpecObject_var& list) {
  return SupportOrRaise(kNoSupport)->GetNecessaryFeatures(list);
}
// This is the bare label of the support, without the kind's letter, so an axis and an extremity on
// one support get equal labels here. GetMechanicalExtendedLabel tells them apart.
QORUnicodeString QORBRepAccessSubElemImpl::GetExtendedLabel(QORMfBRepType type) {
  return SupportOrRaise(kNoSupport)->GetExtendedLabel(type);
}
QORUnicodeString QORBRepAccessSubElemImpl::GetExtendedLabel() { return SupportOrRaise(kNoSupport)->GetExtendedLabel(); }
int QORBRepAccessSubElemImpl::GetAncestorsFeatures(int option, int navigationMode, QORListValQORISpecObject_var& list) {
  return SupportOrRaise(kNoSupport)->GetAncestorsFeatures(option, navigationMode, list);
}
int QORBRepAccessSubElemImpl::GetAncestorsFeatures(int navigationMode, QORListValQORISpecObject_var& list) {
  return SupportOrRaise(kNoSupport)->GetAncestorsFeatures(navigationMode, list);
}
int QORBRepAccessSubElemImpl::GetAncestorsFeatures(QORListValQORISpecObject_var& list) {
  return SupportOrRaise(kNoSupport)->GetAncestorsFeatures(list);
}
int QORBRepAccessSubElemImpl::IsAdhesion() { return SupportOrRaise(kNoSupport)->IsAdhesion(); }
QORListValQORBaseUnknown_var QORBRepAccessSubElemImpl::GetNodeBReps(const QORISpecObject_var& feature,
                                                                    QORMfBRepType type) {
  return SupportOrRaise(kNoSupport)->GetNodeBReps(feature, type);
}
QORListValQORBaseUnknown_var QORBRepAccessSubElemImpl::GetNodeBReps(QORBrpScope* scope, QORMfBRepType type) {
  return SupportOrRaise(kNoSupport)->GetNodeBReps(scope, type);
}
QORListValQORBaseUnknown_var QORBRepAccessSubElemImpl::GetNodeBReps() {
  return SupportOrRaise(kNoSupport)->GetNodeBReps();
}
// The mode is kept by the support, not here. Sub-elements on one support object therefore read the
// same mode, and SetFeaturizeMode on one of them changes it for the others.
std::uint32_t QORBRepAccessSubElemImpl::GetFeaturizeMode() { return SupportOrRaise(kNoSupport)->GetFeaturizeMode(); }
bool QORBRepAccessSubElemImpl::HasFeaturizeMode(std::uint32_t bits) {
  return SupportOrRaise(kNoSupport)->HasFeaturizeMode(bits);
}
// Writes to the support, so its view name changes along with that of the sub-element.
void QORBRepAccessSubElemImpl::SetViewName(const QORUnicodeString& viewName) {
  SupportOrRaise(kNoSupport)->SetViewName(viewName);
}
QORUnicodeString QORBRepAccessSubElemImpl::GetViewName() { return SupportOrRaise(kNoSupport)->GetViewName(); }
bool QORBRepAccessSubElemImpl::IsInView(const QORUnicodeString& viewName) {
  return SupportOrRaise(kNoSupport)->IsInView(viewName);
}
QORBrpScope* QORBRepAccessSubElemImpl::GetTopologyNodeScope() {
  return SupportOrRaise(kNoSupport)->GetTopologyNodeScope();
}
// Null even with a support, while GetTopologyNodeScope does ask the support; a scope from there
// does not mean that a node can be had here.
QORBrpObject* QORBRepAccessSubElemImpl::GetTopologyNode() { return nullptr; }
bool QORBRepAccessSubElemImpl::IsInScope(const QORISpecObject_var& feature) {
  return SupportOrRaise(kNoSupport)->IsInScope(feature);
}
bool QORBRepAccessSubElemImpl::IsInScope(QORBrpScope* scope) { return SupportOrRaise(kNoSupport)->IsInScope(scope); }
// Raises whether or not there is a support.
void QORBRepAccessSubElemImpl::ThrowOnlyForAdhesion() {
  QORMfRaise<QORMfErrImpossibleOperation>(QORRaiseSite::General, kSource, __LINE__,
                                          QORUnicodeString(L"only for QORBRepAccessImpl "));
}

// Forwarded to the support's private side.

bool QORBRepAccessSubElemImpl::HasAnyFeaturizeMode() { return SupportPrivOrRaise(kNoSupport)->HasAnyFeaturizeMode(); }
// The prefix comes from the support because the modes are kept there; the two mechanical label
// methods put it in front of the kind's letter.
void QORBRepAccessSubElemImpl::AppendModePrefix(QORUnicodeString& label) {
  SupportPrivOrRaise(kNoSupport)->AppendModePrefix(label);
}
int QORBRepAccessSubElemImpl::GetViewNumber() { return SupportPrivOrRaise(kNoSupport)->GetViewNumber(); }
void QORBRepAccessSubElemImpl::SetViewNumber(int view) { SupportPrivOrRaise(kNoSupport)->SetViewNumber(view); }
int QORBRepAccessSubElemImpl::GetCells(QORBrpScope* scope, QORMfBRepType type, QORListValQORCell_var& cells,
                                       QORRawCollint& orientations, QORListValQORBaseUnknown_var& domains) {
  return SupportPrivOrRaise(kNoSupport)->GetCells(scope, type, cells, orientations, domains);
}
QORISpecObject_var QORBRepAccessSubElemImpl::GetSupportSpec(QORMfBRepType type, const QORISpecObject_var& feature,
                                                            std::uint32_t supportMode) {
  return SupportPrivOrRaise(kNoSupport)->GetSupportSpec(type, feature, supportMode);
}
QORISpecObject_var QORBRepAccessSubElemImpl::GetInitialFeature(const QORISpecObject_var& feature,
                                                               std::uint32_t supportMode) {
  return SupportPrivOrRaise(kNoSupport)->GetInitialFeature(feature, supportMode);
}
QORBaseUnknown_var QORBRepAccessSubElemImpl::GetRelimitedSupport(const QORISpecObject_var& feature,
                                                                 std::uint32_t supportMode) {
  return SupportPrivOrRaise(kNoSupport)->GetRelimitedSupport(feature, supportMode);
}
HRESULT QORBRepAccessSubElemImpl::PrivateGetInitialFeature(int kind, int mode, int level, QORISpecObject_var& feature,
                                                           int option) {
  return SupportPrivOrRaise(kNoSupport)->PrivateGetInitialFeature(kind, mode, level, feature, option);
}
HRESULT QORBRepAccessSubElemImpl::GetBetterInitialFeature(QORISpecObject_var& feature, int option) {
  return SupportPrivOrRaise(kNoSupport)->GetBetterInitialFeature(feature, option);
}
HRESULT QORBRepAccessSubElemImpl::GetBetterInitialFeature(QORISpecObject_var& feature) {
  return SupportPrivOrRaise(kNoSupport)->GetBetterInitialFeature(feature);
}
HRESULT QORBRepAccessSubElemImpl::GetBetterInitialMasterFeature(QORISpecObject_var& feature) {
  return SupportPrivOrRaise(kNoSupport)->GetBetterInitialMasterFeature(feature);
}
/// A sub-element has no result of its own to compare.
HRESULT QORBRepAccessSubElemImpl::IsSameResult(const QORIBRepAccess_var&, QORBrpScope*, int&) { return E_FAIL; }

QORUnicodeString QORBRepAccessSubElemImpl::GetExtendedLabel(const QORISpecObject_var& feature, QORMfBRepType type) {
  return SupportPrivOrRaise(kNoSupportPriv)->GetExtendedLabel(feature, type);
}
void QORBRepAccessSubElemImpl::GetLabelInFeature(int featureId, QORMfBRepType type, QORUnicodeString& label) {
  SupportPrivOrRaise(kNoSupportPriv)->GetLabelInFeature(featureId, type, label);
}
QORISpecObject_var QORBRepAccessSubElemImpl::GetSpecLabel() {
  return SupportPrivOrRaise(kNoSupportPriv)->GetSpecLabel();
}
QORISpecObject_var QORBRepAccessSubElemImpl::GetSpecLabel(QORMfBRepType type) {
  return SupportPrivOrRaise(kNoSupportPriv)->GetSpecLabel(type);
}
QORISpecObject_var QORBRepAccessSubElemImpl::GetSpecLabel(const QORISpecObject_var& feature, QORMfBRepType type) {
  return SupportPrivOrRaise(kNoSupportPriv)->GetSpecLabel(feature, type);
}
// The selector read, set or deleted by this group is the support's. Setting one here affects the
// support and whatever else reads its selector.
QORReportSelect_var QORBRepAccessSubElemImpl::GetSelector(QORMfBRepType type) {
  return SupportPrivOrRaise(kNoSupportPriv)->GetSelector(type);
}
QORReportSelect_var QORBRepAccessSubElemImpl::GetSelector() {
  return SupportPrivOrRaise(kNoSupportPriv)->GetSelector();
}
void QORBRepAccessSubElemImpl::SetSelector(QORReportSelect* selector) {
  SupportPrivOrRaise(kNoSupportPriv)->SetSelector(selector);
}
void QORBRepAccessSubElemImpl::DeleteSelector(QORReportSelect_var selector) {
  // The handle is taken by value and moved on, so this forwarder does not hold on to it beside the
  // support.
  SupportPrivOrRaise(kNoSupportPriv)->DeleteSelector(std::move(selector));
}
bool QORBRepAccessSubElemImpl::IsSolvableForSupport(QORMfBRepType type, const QORISpecObject_var& feature,
                                                    std::uint32_t mode, const QORISpecObject_var& support) {
  return SupportPrivOrRaise(kNoSupportPriv)->IsSolvableForSupport(type, feature, mode, support);
}
void QORBRepAccessSubElemImpl::GetNodeScopes(QORList<QORBrpScope*>& scopes) {
  // An absent support leaves `scopes` as it came; a support that is present but has no private
  // side still fails the demand on the next line.
  if (!HasSupport()) return;
  SupportPrivOrRaise(kNoSupportPriv)->GetNodeScopes(scopes);
}

void QORBRepAccessSubElemImpl::SetFeaturizeMode(std::uint32_t mode, int keep) {
  // The support is fetched first, so a missing one fails before the access has been taken out of
  // the manager.
  const QORIBRepAccessPriv_var support = SupportPrivOrRaise(kNoSupportPriv);
  // The access leaves the manager before its mode changes, and this method does not register it
  // again; RegisterInManager is called from InitializeAccess.
  if (QORBRepAccessManager* manager = GetManager()) manager->RemoveBRepAccess(this, false);
  support->SetFeaturizeMode(mode, keep);
}
// The short form passes 0 for `keep`.
void QORBRepAccessSubElemImpl::SetFeaturizeMode(std::uint32_t mode) { SetFeaturizeMode(mode, 0); }

// Geometry of the support, with the characteristic geometry after it.

int QORBRepAccessSubElemImpl::GetGeometries(QORBrpScope* scope, QORMfBRepType type,
                                            QORListValQORBaseUnknown_var& list) {
  // The support is reached by way of QORIRSur, so being a BRep access is not enough: it must also
  // answer as QORIRSur or the demand fails. The three overloads below ask the same.
  const auto face = As<QORIBRepAccess>(As<QORIRSur>(support_));
  QORMfAssume(static_cast<bool>(face), kNoSupport, kSource, __LINE__);
  // The support fills the list first and the characteristic geometry goes last. If the support
  // gives 3, the result is 4 and the last entry is `geometry_`; with no geometry the result stays
  // 3.
  const int count = face->GetGeometries(scope, type, list);
  if (!geometry_) return count;
  list.Append(geometry_);
  return count + 1;
}
int QORBRepAccessSubElemImpl::GetGeometries(const QORISpecObject_var& feature, QORMfBRepType type,
                                            QORListValQORBaseUnknown_var& list) {
  const auto face = As<QORIBRepAccess>(As<QORIRSur>(support_));
  QORMfAssume(static_cast<bool>(face), kNoSupport, kSource, __LINE__);
  const int count = face->GetGeometries(feature, type, list);
  if (!geometry_) return count;
  list.Append(geometry_);
  return count + 1;
}
int QORBRepAccessSubElemImpl::GetGeometries(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& list) {
  const auto face = As<QORIBRepAccess>(As<QORIRSur>(support_));
  QORMfAssume(static_cast<bool>(face), kNoSupport, kSource, __LINE__);
  const int count = face->GetGeometries(feature, list);
  if (!geometry_) return count;
  list.Append(geometry_);
  return count + 1;
}
int QORBRepAccessSubElemImpl::GetGeometries(QORListValQORBaseUnknown_var& list) {
  const auto face = As<QORIBRepAccess>(As<QORIRSur>(support_));
  QORMfAssume(static_cast<bool>(face), kNoSupport, kSource, __LINE__);
  const int count = face->GetGeometries(list);
  if (!geometry_) return count;
  list.Append(geometry_);
  return count + 1;
}

QORBody_var QORBRepAccessSubElemImpl::CreateInternalBody(QORBrpScope*, QORMfBRepType) {
  QORMfAssume(HasSupport(), kNoSupport, kSource, __LINE__);
  // A support is demanded, yet the body is empty: a sub-element has none of its own. The kinds
  // call CreateInternalBody on their support instead, and a sub-element used as such a support
  // would make them stop at their test for a body.
  return {};
}
QORBody_var QORBRepAccessSubElemImpl::CreateInternalBody(const QORISpecObject_var&, QORMfBRepType) {
  QORMfAssume(HasSupport(), kNoSupport, kSource, __LINE__);
  return {};
}
QORBody_var QORBRepAccessSubElemImpl::CreateInternalBody() {
  QORMfAssume(HasSupport(), kNoSupport, kSource, __LINE__);
  return {};
}

// Views.

HRESULT QORBRepAccessSubElemImpl::GetAccessInView(std::uint32_t, QORUnicodeString& viewName,
                                                  QORHandle<QORIBRepAccess>& access) {
  // Cleared at the start, so a call that fails later does not leave an old access in the output.
  access = nullptr;
  const QORBaseUnknown_var self(this);
  // These three demands stand outside the try block, so their failure reaches the caller as a
  // raise, while what is thrown further down as QORThrown is flushed and becomes E_FAIL.
  QORMfAssume(static_cast<bool>(As<QORIBRepAccess>(self)), "!!iBA", kSource, __LINE__);
  QORMfAssume(static_cast<bool>(As<QORIBRepAccessPriv>(self)), "!!iBAP", kSource, __LINE__);
  QORMfAssume(HasSupport(), "!!iBAS", kSource, __LINE__);
  try {
    // The support is asked for its counterpart in the view before a new sub-element is made, as
    // there would be nothing to put it on otherwise. The mode is that of the access; the unnamed
    // argument is not used.
    const QORIBRepAccess_var support = GetSupportingBRepAccess();
    QORIBRepAccess_var supportInView;
    if (!support || support->GetAccessInView(GetFeaturizeMode(), viewName, supportInView) != S_OK || !supportInView)
      return E_FAIL;
    QORUnicodeString name = GetViewName();
    // An access of the same element type and mode is fetched and then placed on the support found
    // for the view. `access` is assigned last, once that has been done.
    QORIBRepAccess_var made;
    GetBRepAccessForSupportMode(GetFeaturizeMode(), GetElementType(), name, made);
    const auto priv = As<QORIBRepAccessPriv>(made);
    if (!priv) return E_FAIL;
    priv->SetSupportingBRepAccess(supportInView);
    access = made;
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return E_FAIL;
  }
}

// Featurization.

std::uint32_t QORBRepAccessSubElemImpl::WithDefaultSupport(std::uint32_t mode) {
  // The bits to clear before the default goes in. A mode with MfLastFeatureSupport comes out with
  // MfDefaultFeatureSupport in its place, and its bits outside this mask are kept.
  const std::uint32_t supportBits =
      MfNoFeatureSupport | MfSelectingFeatureSupport | MfLastFeatureSupport | MfInitialFeatureSupport;
  return (mode & ~supportBits) | MfDefaultFeatureSupport;
}

// The common end of the FeaturizeF and FeaturizeR forms, which differ in what they pass: F gives
// an empty support and the mode as it is, R gives the other object and a mode reset by
// WithDefaultSupport. A kind must override this to be featurized.
QORISpecObject_var QORBRepAccessSubElemImpl::FeaturizeSubElement(const QORBaseUnknown_var&, std::uint32_t) {
  QORMfRaiseInternal(kSource, L"only for derived class");
}
QORISpecObject_var QORBRepAccessSubElemImpl::FeaturizeF(std::uint32_t mode) {
  return FeaturizeSubElement(QORBaseUnknown_var(), mode);
}
QORISpecObject_var QORBRepAccessSubElemImpl::FeaturizeF() { return FeaturizeF(MfNoDuplicateFeature); }
// Both numbers are ignored; the call equals FeaturizeF without arguments.
QORISpecObject_var QORBRepAccessSubElemImpl::FeaturizeF(int, int) { return FeaturizeF(); }
QORISpecObject_var QORBRepAccessSubElemImpl::FeaturizeR(const QORBaseUnknown_var& other, std::uint32_t mode) {
  return FeaturizeSubElement(other, WithDefaultSupport(mode));
}
QORISpecObject_var QORBRepAccessSubElemImpl::FeaturizeR(const QORBaseUnknown_var& other) {
  return FeaturizeR(other, MfNoDuplicateFeature);
}
// The number is ignored and the mode is MfNoDuplicateFeature, which still passes through
// WithDefaultSupport.
QORISpecObject_var QORBRepAccessSubElemImpl::FeaturizeR(int, const QORBaseUnknown_var& other) {
  return FeaturizeR(other, MfNoDuplicateFeature);
}
// Creates nothing, unlike the other R forms, so callers get an empty handle whatever the numbers.
QORISpecObject_var QORBRepAccessSubElemImpl::FeaturizeR(int, int) { return {}; }
// Though no object is given, the support bits are still replaced by the default, which is what
// separates this from FeaturizeF with the same mode.
QORISpecObject_var QORBRepAccessSubElemImpl::FeaturizeR(std::uint32_t mode) {
  return FeaturizeR(QORBaseUnknown_var(), mode);
}
QORISpecObject_var QORBRepAccessSubElemImpl::FeaturizeR() { return FeaturizeR(MfNoDuplicateFeature); }

// What only the kinds answer.

int QORBRepAccessSubElemImpl::CreateTemporaryGeometry(QORBaseUnknown_var&) {
  QORMfRaise<QORMfErrImpossibleOperation>(QORRaiseSite::General, kSource, __LINE__,
                                          QORUnicodeString(L"Not allowed in basic class"));
}
const QORUnicodeString& QORBRepAccessSubElemImpl::GetKindLetter() {
  QORMfRaiseInternal(kSource, L"only for derived class");
}
// GetAlias needs this key while no alias has been set, so a kind without its own key raises there
// until it gets an alias.
const char* QORBRepAccessSubElemImpl::GetAliasKey() { QORMfRaiseInternal(kSource, L"only for derived class"); }
QORList<QORUnicodeString> QORBRepAccessSubElemImpl::GetAlternateSelectionNames() {
  QORList<QORUnicodeString> names;
  // The alias serves as the one name; QORExtremityImpl and QORPlanarSubElementImpl give a fixed
  // name instead.
  names.Append(GetAlias());
  return names;
}
QORListValQORBaseUnknown_var QORBRepAccessSubElemImpl::GetAlternateSelectionObjects() { return {}; }
QORUnicodeString QORBRepAccessSubElemImpl::GetAlias() {
  // An alias that was set wins over the catalogue message of the kind.
  if (IsAliasSet()) return QORBRepAccessRootImpl::GetAlias();
  return QORMsgCatalog::BuildMessage("KivoNLS", GetAliasKey(), nullptr, 0, QORUnicodeString());
}

// Labels, naming references and sameness, with the kind's letter.

QORUnicodeString QORBRepAccessSubElemImpl::GetMechanicalExtendedLabel(const QORISpecObject_var& feature,
                                                                      QORMfBRepType type) {
  // The support's label is fetched first but goes last. With mode prefix M, letter X and support
  // label S the result is MXS.
  const QORUnicodeString supportLabel = SupportPrivOrRaise(kNoSupportPriv)->GetExtendedLabel(feature, type);
  QORUnicodeString label;
  SupportPrivOrRaise(kNoSupport)->AppendModePrefix(label);
  label += GetKindLetter();
  label += supportLabel;
  return label;
}

void QORBRepAccessSubElemImpl::GetMechanicalLabelInFeature(int featureId, QORMfBRepType type, QORUnicodeString& label) {
  // The support writes into a string of its own, so that prefix and letter can be placed ahead of
  // its label. The caller's `label` is not cleared here: the pieces are added to what it already
  // holds.
  QORUnicodeString supportLabel;
  SupportPrivOrRaise(kNoSupportPriv)->GetLabelInFeature(featureId, type, supportLabel);
  SupportPrivOrRaise(kNoSupport)->AppendModePrefix(label);
  label += GetKindLetter();
  label += supportLabel;
}

void QORBRepAccessSubElemImpl::GetIdentifier(_SEQUENCE_octet& octets, std::uint8_t& flag) {
  QORMfSymbolicLinkServices::GetIdentifier(QORIBRepAccess_var(static_cast<QORIBRepAccess*>(this)), octets, flag);
}

QORHandle<QORNamingReference> QORBRepAccessSubElemImpl::GetNamingReference(QORMfBRepType, int) {
  QORMfRaiseInternal(kSource, L"only for derived class");
}
QORHandle<QORNamingReference> QORBRepAccessSubElemImpl::GetNamingReference() {
  // Calls the overridden form, so the kind's reference is returned for the relimited type. Kind 1
  // selects GetBRepSubElemNamingReference in the derived kinds.
  return GetNamingReference(MfRelimitedBRepType, 1);
}
// Only sub-elements of one kind compare: the kinds decide.
bool QORBRepAccessSubElemImpl::IsSameBRep(const QORHandle<QORIBRepAccess>&) { return false; }
bool QORBRepAccessSubElemImpl::IsSameBRepLabel(const QORHandle<QORIBRepAccess>&, QORMfBRepType) { return false; }

// Connector, move and orientation.

QORListValQORBaseUnknown_var& QORBRepAccessSubElemImpl::Evaluate(QORListValQORBaseUnknown_var& list,
                                                                 const QORUnicodeString& name,
                                                                 const QORMathTransformation* transformation) {
  // The caller's list is emptied before the matrix is tested, so earlier entries are gone even
  // when a null matrix raises.
  list = {};
  if (!transformation) QORMfRaiseInternal(kSource, L"Matrice is Null");
  // Called for its effect, not its answer: an access whose support has become invalid is swapped
  // before the evaluation, which then goes ahead in either case.
  CheckValidity();
  QORMfBRepUtils::Evaluate(QORBaseUnknown_var(static_cast<QORIBRepAccess*>(this)), nullptr, name, transformation, list);
  return list;
}

QORBaseUnknown_var QORBRepAccessSubElemImpl::GetConnectedObject() {
  // Brings the validity up to date; the access is returned even when it turns out invalid, so
  // callers that care must ask for it.
  CheckValidity();
  return QORBaseUnknown_var(static_cast<QORIBRepAccess*>(this));
}

void QORBRepAccessSubElemImpl::Move(const QORMathTransformation& transformation) {
  // The support is what moves. `geometry_` is not rebuilt here.
  QORMfApplyMove(support_, transformation);
}

QORListValQORBaseUnknown_var QORBRepAccessSubElemImpl::GetMovable() {
  QORListValQORBaseUnknown_var movable;
  // The objects offered come from the support, in line with Move, which acts on it as well.
  QORMfGetMovableObjects(support_, movable);
  return movable;
}

int QORBRepAccessSubElemImpl::GetOrientation(const QORBody_var& body) {
  // The starting value is the answer if the service leaves it unchanged; no error is passed on.
  int orientation = 0;
  QORMfTopoServices::GetOrientation(QORBaseUnknown_var(static_cast<QORIBRepAccess*>(this)), body, orientation);
  return orientation;
}

void QORBRepAccessSubElemImpl::GetFavoritePoint(double point[3], const QORBody_var& body) {
  // Zeroed before the search, so a failure leaves the point at 0, 0, 0 and not at the caller's old
  // values. With no return value, a failure looks the same as a point found at the origin.
  point[0] = point[1] = point[2] = 0.0;
  QORMathPoint found(0.0, 0.0, 0.0);
  if (FAILED(QORMfTopoServices::GetFavoritePoint(QORBaseUnknown_var(static_cast<QORIBRepAccess*>(this)), body, found)))
    return;
  point[0] = found.GetX();
  point[1] = found.GetY();
  point[2] = found.GetZ();
}
