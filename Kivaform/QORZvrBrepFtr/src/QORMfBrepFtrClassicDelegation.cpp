// The classic contract B-rep feature as a proxy of its delegate: the geometry access forwarded, the delegate
// listeners relayed or kept until a delegate exists, and the B-rep feature queries that the delegate and the
// resolution feature answer.

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORTopology.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepFtr/QORMfBrepFtrClassic.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"

namespace {

/// The B-rep type of a feature whose delegate cannot be had.
constexpr int kUnknownBRepType = 65535;
/// The master type of a support's shape feature.
constexpr int kShapeMaster = 1;
/// The only resolution mode with parameters a feature with contract answers.
constexpr int kResolveMode = 2;
// A request with connexity 2 skips the comparison with GetConnexity, so 2 acts as "no filter" and
// not as a value to match.
constexpr int kAnyConnexity = 2;
// A request with dimension -1 takes the delegate's topologies as they are, whatever the B-rep
// type.
constexpr int kAnyDimension = -1;

using QORMfFamilyErrors::IsFamilyError;

// The result is empty when the object is not a topology, and callers test for that:
// GetBrepFtrTopologies skips such an object, while GetBRep and ResolveWithParameters fail on it.
QORTopology_var AsTopology(const QORBaseUnknown_var& object) { return QORMfKernelCast<QORTopology>(object); }

}  // namespace

// ---- Geometry access --------------------------------------------------------------------------------------

HRESULT QORMfBrepFtrClassic::GetContract(QORIZviContract_var& contract) {
  // The lambda captures the caller's output by reference, so the delegate writes straight into it
  // and nothing is kept here. The other forwarders below work the same way.
  return ForwardToDelegate([&](QORIZviGeometryAccess& delegate) { return delegate.GetContract(contract); });
}
HRESULT QORMfBrepFtrClassic::GetAccessType(int& type) {
  return ForwardToDelegate([&](QORIZviGeometryAccess& delegate) { return delegate.GetAccessType(type); });
}
HRESULT QORMfBrepFtrClassic::GetFeature(QORISpecObject_var& feature) {
  return ForwardToDelegate([&](QORIZviGeometryAccess& delegate) { return delegate.GetFeature(feature); });
}
HRESULT QORMfBrepFtrClassic::GetBRepType(int& type, int& category) {
  return ForwardToDelegate([&](QORIZviGeometryAccess& delegate) { return delegate.GetBRepType(type, category); });
}
HRESULT QORMfBrepFtrClassic::GetBRepAccess(QORIBRepAccess_var& access) {
  return ForwardToDelegate([&](QORIZviGeometryAccess& delegate) { return delegate.GetBRepAccess(access); });
}
HRESULT QORMfBrepFtrClassic::GetDelegateResolutionFeature(QORISpecObject_var& feature) {
  return ForwardToDelegate([&](QORIZviGeometryAccess& delegate) { return delegate.GetResolutionFeature(feature); });
}
HRESULT QORMfBrepFtrClassic::GetCells(const QORIGeometricalElement_var& element, QORListValQORBaseUnknown_var& cells) {
  return ForwardToDelegate([&](QORIZviGeometryAccess& delegate) { return delegate.GetCells(element, cells); });
}
HRESULT QORMfBrepFtrClassic::GetCells(QORListValQORBaseUnknown_var& cells) {
  return ForwardToDelegate([&](QORIZviGeometryAccess& delegate) { return delegate.GetCells(cells); });
}
HRESULT QORMfBrepFtrClassic::GetDimension(int& dimension) {
  return ForwardToDelegate([&](QORIZviGeometryAccess& delegate) { return delegate.GetDimension(dimension); });
}
HRESULT QORMfBrepFtrClassic::GetUpdateStamp(int& stamp) {
  return ForwardToDelegate([&](QORIZviGeometryAccess& delegate) { return delegate.GetUpdateStamp(stamp); });
}
HRESULT QORMfBrepFtrClassic::GetTopologies(const QORIGeometricalElement_var& element,
                                           QORListValQORBaseUnknown_var& topologies) {
  return ForwardToDelegate(
      [&](QORIZviGeometryAccess& delegate) { return delegate.GetTopologies(element, topologies); });
}
HRESULT QORMfBrepFtrClassic::GetTopologies(QORListValQORBaseUnknown_var& topologies) {
  return ForwardToDelegate([&](QORIZviGeometryAccess& delegate) { return delegate.GetTopologies(topologies); });
}

// Unlike the overload with an output argument, this one answers with the delegate's B-rep type and
// drops the category. Any failure gives 65535, so callers get no separate error status.
int QORMfBrepFtrClassic::GetDimension() {
  if (FAILED(EnsureDelegate()) || !delegate_) return kUnknownBRepType;
  int type = kUnknownBRepType;
  int category = 0;
  if (FAILED(delegate_->GetBRepType(type, category))) return kUnknownBRepType;
  // Only the low 16 bits are kept, so a type of -1 comes back as 65535, the same value as an
  // unknown type.
  return static_cast<std::uint16_t>(type);
}

// ---- Delegate listeners -----------------------------------------------------------------------------------

HRESULT QORMfBrepFtrClassic::AddDelegateListener(const QORBaseUnknown_var& listener) {
  constexpr QORTrail trail{"QORMfBrepFtrClassic::AddDelegateListener en echec"};
  if (!listener) return trail.Fail(9901, E_INVALIDARG);
  try {
    if (SUCCEEDED(EnsureDelegate()) && delegate_) {
      const auto dispatcher = As<QORIZviDelegateDispatcher>(delegate_);
      if (!dispatcher) return trail.Fail(9903);
      // The waiting listeners are handed over before the new one is added. If that step fails, the
      // new listener is not registered at all.
      if (FAILED(HandOverPendingListeners(*dispatcher))) return trail.Fail(9904);
      if (FAILED(dispatcher->AddDelegateListener(listener))) return trail.Fail(9905);
      return S_OK;
    }
    // The list is created on first need and dropped again when RemoveDelegateListener empties it,
    // so a null pointer also means that nothing is waiting.
    if (!pendingListeners_) pendingListeners_ = std::make_unique<QORListValQORBaseUnknown_var>();
    // A listener already waiting is not stored twice, and adding it again still counts as success.
    // Otherwise NotifyListenersOnModify would call it once per entry.
    for (const QORBaseUnknown_var& pending : *pendingListeners_)
      if (pending == listener) return S_OK;
    pendingListeners_->Append(listener);
    return S_OK;
  } catch (const QORThrown& thrown) {
    // Only errors of the family become a failure status; any other error goes on to the caller.
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    thrown.Flush();
    return trail.Fail(9999);
  }
}

HRESULT QORMfBrepFtrClassic::RemoveDelegateListener(const QORBaseUnknown_var& listener) {
  constexpr QORTrail trail{"QORMfBrepFtrClassic::RemoveDelegateListener en echec"};
  if (!listener) return trail.Fail(91001, E_INVALIDARG);
  try {
    if (SUCCEEDED(EnsureDelegate()) && delegate_) {
      const auto dispatcher = As<QORIZviDelegateDispatcher>(delegate_);
      if (!dispatcher) return trail.Fail(91003);
      // Waiting listeners are handed over first, so that a removal also applies to a listener that
      // was added before the delegate existed.
      if (FAILED(HandOverPendingListeners(*dispatcher))) return trail.Fail(91004);
      if (FAILED(dispatcher->RemoveDelegateListener(listener))) return trail.Fail(91005);
      return S_OK;
    }
    if (pendingListeners_) {
      // Positions start at 1 and the walk goes backwards because a removal shifts the later
      // entries. With matches at 2 and 3, removing 3 and then 2 finds both; going upwards, the
      // entry from 3 would slide into 2 and be missed.
      for (int index = pendingListeners_->Size(); index >= 1; --index)
        if ((*pendingListeners_)[index] == listener) pendingListeners_->RemovePosition(index);
      if (pendingListeners_->IsEmpty()) pendingListeners_.reset();
    }
    // A listener that was not waiting is no error: the call succeeds without changing anything.
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    thrown.Flush();
    return trail.Fail(91099);
  }
}

// Takes this feature itself off the delegate's dispatcher. Having no delegate after a successful
// EnsureDelegate means there is nothing to undo, so that is a success.
HRESULT QORMfBrepFtrClassic::OnDelegateRemove() {
  if (const HRESULT ensured = EnsureDelegate(); FAILED(ensured)) return ensured;
  if (!delegate_) return S_OK;
  const auto dispatcher = As<QORIZviDelegateDispatcher>(delegate_);
  if (!dispatcher) return E_FAIL;
  // The status of the removal is not looked at, so S_OK here does not tell whether the feature was
  // registered.
  dispatcher->RemoveDelegateListener(As<QORIZviDelegateListener>(this));
  return S_OK;
}

// The delegate's change is handled by running Check; the number of changes it counts is dropped
// and only its status goes back.
HRESULT QORMfBrepFtrClassic::OnDelegateModify() {
  int changeCount = 0;
  return Check(changeCount);
}

HRESULT QORMfBrepFtrClassic::OnDelegateUpdate() { return S_OK; }

// Relays a modification to the waiting listeners only while there is no delegate. Once one exists,
// the call succeeds at once and touches neither the contract nor the list.
HRESULT QORMfBrepFtrClassic::NotifyListenersOnModify() {
  constexpr QORTrail trail{"QORMfBrepFtrClassic::NotifyListenersOnModify en echec"};
  try {
    if (SUCCEEDED(EnsureDelegate()) && delegate_) return S_OK;
    RefreshSubscriptions();
    QORIZviContract_var contract;
    QORMfBrepFtr::GetResolutionContract(contract);
    if (contract) {
      // This comes before the notification mode is read, so the flag is set to 0 even when mode 0
      // then stops the relay.
      if (const auto priv = As<QORIZvrContractPrivate>(contract)) priv->SetCacheModified(0);
      // Starting from 0 means that a contract which leaves the mode unset is treated like mode 0:
      // E_FAIL, with no listener called. Without a contract, no mode is tested and the listeners
      // are called.
      int mode = 0;
      contract->GetNotificationMode(mode);
      if (mode == 0) return E_FAIL;
    }
    if (pendingListeners_)
      for (const QORBaseUnknown_var& pending : *pendingListeners_) {
        const auto listener = pending ? As<QORIZviDelegateListener>(pending) : QORIZviDelegateListener_var();
        // The first entry that is null, is not a delegate listener or reports a failure ends the
        // relay. With three entries and a failure at the second, the first has been notified and
        // the third has not.
        if (!listener || FAILED(listener->OnDelegateModify())) return trail.Fail(91004);
      }
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    thrown.Flush();
    return trail.Fail(91099);
  }
}

// ---- Queries from the delegate and the resolution feature -------------------------------------------------

QORISpecObject_var QORMfBrepFtrClassic::GetSupport() {
  EnsureDelegate();
  QORISpecObject_var resolution;
  if (FAILED(GetStoredResolutionFeature(resolution))) return {};
  return resolution;
}

// Answers with the shape master of the support, or with the support itself when it has no such
// master. The output is empty when there is no support or when finding it raised a family error.
void QORMfBrepFtrClassic::GetMasterSupport(QORISpecObject_var& support) {
  QORISpecObject_var resolution;
  try {
    resolution = GetSupport();
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    thrown.Flush();
    resolution = QORISpecObject_var();
  }
  // Clearing the output only after GetSupport has returned leaves the caller's value untouched if
  // another kind of error is passed on.
  support = QORISpecObject_var();
  if (!resolution) return;
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(resolution, kShapeMaster);
  support = master ? master : resolution;
}

QORReportSelect_var QORMfBrepFtrClassic::GetSelector() {
  if (FAILED(EnsureDelegate()) || !delegate_) return nullptr;
  QORISpecObject_var label;
  if (FAILED(GetLabel(label))) return nullptr;
  return QORMfBRepResolve::GetSelector(label);
}

// The first argument is not used. A context that is not a geometrical element is treated like no
// context, so all the delegate's cells are asked for.
HRESULT QORMfBrepFtrClassic::GetBrepFtrCells(int, const QORBaseUnknown_var& context,
                                             QORListValQORBaseUnknown_var& cells) {
  constexpr QORTrail trail{"Erreur QORMfBrepFtrClassic::GetBrepFtrCells;"};
  // A feature in error answers with its resolution error rather than with an empty list.
  const auto fail = [&](int code, HRESULT status) {
    QORMfThrowIfUnresolved();
    return trail.Fail(code, status);
  };
  // The output is cleared first and filled only after the conversion has succeeded, so a failure
  // leaves it empty rather than partly filled.
  cells.RemoveAll();
  if (const HRESULT ensured = EnsureDelegate(); FAILED(ensured)) return fail(91601, ensured);
  if (!delegate_) return fail(91601, S_OK);
  QORListValQORBaseUnknown_var found;
  const auto element = context ? As<QORIGeometricalElement>(context) : QORIGeometricalElement_var();
  if (FAILED(element ? delegate_->GetCells(element, found) : delegate_->GetCells(found))) return fail(91602, E_FAIL);
  QORListValQORCell_var converted;
  if (FAILED(QORZvrZNDConversionsServices::ConvertListForZND(found, converted, 0))) return fail(91603, E_FAIL);
  for (const QORCell_var& cell : converted) cells.Append(cell);
  return S_OK;
}

// The status of GetBrepFtrCells is dropped, so a failure it returns shows up as an empty list. A
// resolution contract is required even though the limitation read from it does not change which
// cells are collected.
QORListValQORBaseUnknown_var QORMfBrepFtrClassic::GetCells(const QORISpecObject_var& result) {
  QORListValQORBaseUnknown_var cells;
  if (FAILED(EnsureDelegate()) || !delegate_) return cells;
  QORIZviContract_var contract;
  QORMfBrepFtr::GetResolutionContract(contract);
  if (!contract) return cells;
  int limitation = 0;
  contract->GetLimitationManagement(limitation);
  GetBrepFtrCells(limitation, result, cells);
  return cells;
}

// Gives the delegate's cells as they come, without the conversion that GetBrepFtrCells applies.
HRESULT QORMfBrepFtrClassic::GetGeometryAccessCells(QORListValQORBaseUnknown_var& cells) {
  if (const HRESULT ensured = EnsureDelegate(); FAILED(ensured)) return ensured;
  if (!delegate_) return E_FAIL;
  return delegate_->GetCells(cells);
}

// Builds one B-rep access per topology of the delegate, in the same order.
QORListValQORBaseUnknown_var QORMfBrepFtrClassic::GetBRep(const QORBaseUnknown_var& context) {
  constexpr QORTrail trail{"Erreur QORMfBrepFtrClassic::GetBRep;"};
  QORListValQORBaseUnknown_var accesses;
  const auto fail = [&](int code) {
    QORMfThrowIfUnresolved();
    trail.Leave(code);
    // The list is returned as filled so far. If the third of three topologies cannot be decoded,
    // the caller gets two accesses, so a non-empty result does not prove that all were decoded.
    return accesses;
  };
  if (FAILED(EnsureDelegate()) || !delegate_) return fail(9401);
  QORISpecObject_var resolution;
  if (FAILED(GetStoredResolutionFeature(resolution)) || !resolution) return fail(9402);
  QORListValQORBaseUnknown_var topologies;
  const auto element = context ? As<QORIGeometricalElement>(context) : QORIGeometricalElement_var();
  QORIGeometricalElement_var decodedIn = As<QORIGeometricalElement>(resolution);
  HRESULT read = E_FAIL;
  // A context equal to the resolution feature is handled like no context, and decodedIn then stays
  // the resolution feature.
  if (!element || element == resolution) {
    read = delegate_->GetTopologies(topologies);
  } else {
    read = delegate_->GetTopologies(element, topologies);
    // Each topology must be decoded in the element it was read from, so both change together.
    decodedIn = element;
  }
  // An empty list counts as a failure here, whereas GetBrepFtrTopologies accepts it.
  if (FAILED(read) || topologies.IsEmpty()) return fail(9403);
  for (const QORBaseUnknown_var& object : topologies) {
    const QORTopology_var topology = AsTopology(object);
    if (!topology) return fail(9404);
    QORIBRepAccess_var access;
    if (FAILED(QORBRepDecodeTopologyInGeomElt(access, topology, decodedIn))) return fail(9405);
    if (!access) return fail(9406);
    accesses.Append(access);
  }
  return accesses;
}

// Appends to the caller's list without clearing it, so entries already there remain. Objects that
// are not topologies are left out silently.
HRESULT QORMfBrepFtrClassic::GetBrepFtrTopologies(QORListValQORBaseUnknown_var& topologies,
                                                  const QORBaseUnknown_var& element) {
  constexpr QORTrail trail{"Erreur QORMfBrepFtrClassic::GetBrepFtrTopologies;"};
  const auto fail = [&](int code, HRESULT status) {
    QORMfThrowIfUnresolved();
    return trail.Fail(code, status);
  };
  if (const HRESULT ensured = EnsureDelegate(); FAILED(ensured)) return fail(9601, ensured);
  if (!delegate_) return fail(9601, S_OK);
  QORListValQORBaseUnknown_var found;
  const auto geometrical = element ? As<QORIGeometricalElement>(element) : QORIGeometricalElement_var();
  if (FAILED(geometrical ? delegate_->GetTopologies(geometrical, found) : delegate_->GetTopologies(found)))
    return fail(9602, E_FAIL);
  for (const QORBaseUnknown_var& object : found)
    if (AsTopology(object)) topologies.Append(object);
  return S_OK;
}

// Clears both outputs, then turns the code from ResolveWithParameters into a status, where 0 means
// success. After a failure the outputs may still hold what was gathered before it.
HRESULT QORMfBrepFtrClassic::ResolveBRepWithParameters(const QORBaseUnknown_var& context, int dimension, int fondMode,
                                                       int connexity, int modeFlag,
                                                       QORListValQORBaseUnknown_var& resolved, QORRawCollint& counts) {
  constexpr QORTrail trail{"Erreur QORMfBrepFtrClassic::ResolveBRepWithParameters;"};
  resolved.RemoveAll();
  counts.RemoveAll();
  int failure = 0;
  try {
    failure = ResolveWithParameters(context, dimension, fondMode, connexity, modeFlag, resolved, counts);
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    thrown.Flush();
    return trail.Fail(91599);
  }
  if (failure == 0) return S_OK;
  // This stands outside the try block, so an error thrown here reaches the caller instead of being
  // turned into failure 91599.
  QORMfThrowIfUnresolved();
  return trail.Fail(failure);
}

// Returns 0 on success or the failure code to report. Success can also leave both lists empty, so
// callers must not take 0 to mean that something was resolved.
int QORMfBrepFtrClassic::ResolveWithParameters(const QORBaseUnknown_var& context, int dimension, int fondMode,
                                               int connexity, int modeFlag, QORListValQORBaseUnknown_var& resolved,
                                               QORRawCollint& counts) {
  if (!As<QORIMfBRep>(this) || !As<QORIMfBRepPriv>(this) || !As<QORIZviGeometryAccess>(this)) return 91501;
  if (fondMode != kResolveMode) return 91502;
  // Any other flag is a valid request that resolves to nothing.
  if (modeFlag != 1) return 0;
  QORListValQORBaseUnknown_var topologies;
  const auto element = context ? As<QORIGeometricalElement>(context) : QORIGeometricalElement_var();
  if (FAILED(element ? GetTopologies(element, topologies) : GetTopologies(topologies))) return 91503;
  if (connexity != kAnyConnexity && GetConnexity(context) != connexity) return 91504;
  const int brepType = GetDimension();
  if (dimension == kAnyDimension || dimension == brepType) {
    for (const QORBaseUnknown_var& topology : topologies) resolved.Append(topology);
    // One total is appended, not one count per topology: three topologies give a single entry of
    // 3.
    counts.Append(resolved.Size());
    return 0;
  }
  // Only a lower dimension can be reached through bounding cells. For a B-rep type of 2, dimension
  // 1 goes on, while dimension 3 ends in success with no count at all. Only the first topology is
  // tested for being a cell.
  if (topologies.IsEmpty() || !QORMfKernelCast<QORCell>(topologies[1]) || dimension >= brepType) return 0;
  QORBody_var body;
  GetInternalBody(body);
  for (const QORBaseUnknown_var& object : topologies) {
    if (!AsTopology(object)) return 91505;
    // The cells of the asked dimension that bound the element's cell.
    QORListValQORBaseUnknown_var bounding;
    QORZvlTopoServices::GetUpToDimBoundedOrBoundaryCells(object, body, dimension, bounding);
    for (const QORBaseUnknown_var& cell : bounding) {
      if (!QORMfKernelCast<QORCell>(cell)) return 91506;
      // Cells are not compared with those already gathered, so one returned for two neighbouring
      // topologies is listed and counted twice.
      resolved.Append(cell);
    }
  }
  // The total is appended even when no cell was found, which gives a count of 0 instead of an
  // empty count list.
  counts.Append(resolved.Size());
  return 0;
}

// ---- QORIMove ---------------------------------------------------------------------------------------------

void QORMfBrepFtrClassic::Move(const QORMathTransformation&) {}

// The list is empty, in keeping with Move, which ignores its transformation.
QORListValQORBaseUnknown_var QORMfBrepFtrClassic::GetMovable() { return {}; }
