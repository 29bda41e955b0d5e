// Resolution of a B-rep feature's selector in its resolution scope: the scope and its guard, the selector
// and its cache, the resolutions into cells, accesses, naming objects and nodes, and the queries built on
// them.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Kernel/QORRZLOutput.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfSuperBRepFeature.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORReportConnexityError.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrBRep.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"

namespace {

/// Kinds of identify context whose containers may resolve in one another's graphs.
constexpr std::int32_t kSharedContextKinds[] = {2, 4};

/// The selector of a resolution was given by the cache (1) or is held by the output list (0).
constexpr int kHeldByList = 0;
constexpr int kHeldByCache = 1;

/// The attribute of a spec label that holds its text.
constexpr const char* kLabelTextAttribute = "_Label";

/// The init mode of the accesses a feature resolves into: reuse accesses, decode what is missing.
constexpr QORMfBRepSelectInitMode kAccessInitMode = static_cast<QORMfBRepSelectInitMode>(3);

bool IsSharedContextKind(std::int32_t kind) {
  return std::find(std::begin(kSharedContextKinds), std::end(kSharedContextKinds), kind) !=
         std::end(kSharedContextKinds);
}

/// The identify-context kind of a feature's container; 0 when it tells none.
std::int32_t ContextKind(const QORISpecObject_var& feature) {
  const QORIContainer_var container = feature ? feature->GetFeatContainer() : QORIContainer_var();
  const auto context = container ? As<QORIIdentifyContext>(container) : QORIIdentifyContext_var();
  // Kind 0 is not among the shared kinds, so a feature without a container or an identify context
  // never opens the guard of CheckOtherContainer by itself.
  std::int32_t kind = 0;
  if (context) context->GetFirstValue(kind);
  return kind;
}

/// The graph a feature's naming data lives in.
QORBrpGraph* AssociatedGraph(const QORISpecObject_var& feature) {
  QORIContainer_var specContainer, brepContainer, geoContainer;
  QORBrpGraph* graph = nullptr;
  QORMfBRepUtils::GetAssociatedContainers(feature, specContainer, graph, brepContainer, geoContainer);
  return graph;
}

void DumpResolutionError(QORMfBRep& feature, int line) {
  // The line comes from the caller because __LINE__ taken here would name this helper instead of
  // the resolution that failed.
  if (!QORZvrBrepDump::Debug(ZVRDebug_Error | ZVRDebug_ResolutionGNKO)) return;
  QORMfTrace::trace << QORMfTraceManip::comError << "Resolution GN KO" << QORMfTraceManip::endl;
  feature.Dump(1);
  QORMfTrace::trace << " (" << __FILE__ << " " << line << ")" << QORMfTraceManip::endl;
}

void DumpResolutionStart(QORMfBRep& feature) {
  if (!QORZvrBrepDump::Debug(ZVRDebug_ResolutionGN)) return;
  QORMfTrace::trace << "*** Resolution GN *** ";
  feature.Dump(1);
  QORMfTrace::trace << QORMfTraceManip::endl;
}

/// The version of the accesses a feature resolves into: the current one from the version that made access
/// versions part of the feature.
double AccessVersion(double brepVersion) {
  return brepVersion >= MFBRepVersion_KVL15 ? BRepAccessVersion_CURRENT : BRepAccessVersion_UNKNOWN;
}

// A missing configuration counts as level -1, and a negative level falls back to the current
// kernel level; level 0 is a real level and is kept.
int KernelLevel(QORSoftwareConfiguration* configuration) {
  const int level = configuration ? configuration->GetLevel(QORRZLModificationId) : -1;
  return level < 0 ? QORRZLCurrentLevel : level;
}

/// The super B-rep feature of a feature in super-B-rep mode; raises when it has none.
QORIMfSuperBRepFeature_var RequireSuperBRep(QORMfBRep& feature) {
  const QORBaseUnknown_var superBRep = feature.GetSuperBRepFeature();
  const auto super = superBRep ? As<QORIMfSuperBRepFeature>(superBRep) : QORIMfSuperBRepFeature_var();
  if (!super) QORMfRaiseNull(L"SuperBRepFeature");
  return super;
}

/// The configuration as the super B-rep feature takes it.
QORBaseUnknown_var AsContext(QORSoftwareConfiguration* configuration) { return QORBaseUnknown_var(configuration); }

// Works only under its flag, and changes the selector itself rather than a copy. GNResolve calls
// it before resolving, so that the resolution already sees the new level.
void AlignSelectorLevel(QORReportSelect* selector) {
  if (!QORMfBRepFLAGS::FBSELECTOR_CHANGE_VERSION_TO_CURRENT() || !selector) return;
  const int stored = selector->GetSoftConfig();
  const int current = GetLastConfig();
  if (stored == current) return;
  selector->SetSoftConfig(current);
  QORRZLOutput::GetOut() << "==============> QORMfBRep::GNResolve special VERSIONNING OFF -> selector resolved "
                            "with last config: "
                         << current << " instead of former config: " << stored << "\n";
}

// Wraps the dimension error in the feature's own update error and raises that one. CheckFaceCells,
// which serves the other resolutions, raises the unresolved error directly.
[[noreturn]] void RaiseWrongDimensionForFace(QORMfBRep& feature) {
  const auto unresolved = QORMake<QORMfErrUnresolveBRep>(
      QORUnicodeString(L"Les Topologies de la R ou Fsur ne sont pas de la bonne dimension"));
  QORMfErrBRepUpdate* update = feature.BuildUpdateError(unresolved.Get());
  if (!update) QORMfRaiseNull(L"UpdateError");
  QORMfRaise(QORRaiseSite::General, __FILE__, __LINE__, *update);
}

}  // namespace

// ---- Resolution scope ---------------------------------------------------------------------------------------

QORISpecObject_var QORMfBRep::GetResolveScopeAccess(const QORBaseUnknown_var& context) {
  return QORMfProceduralServices::GetResolveScopeAccess(GetBRepType(), GetBRepResolutionType(), GetSupport(),
                                                        As<QORISpecObject>(context));
}

// Null is a normal answer here, given when no feature provides the scope. The GNResolve family
// raises on a null scope, so callers test the result first, as ResolveInContext and GetConnexity
// do.
QORBrpScope* QORMfBRep::GetResolutionScope(const QORBaseUnknown_var& context) {
  const QORISpecObject_var access = GetResolveScopeAccess(context);
  return access ? QORMfGNServices::GetScope(access, nullptr, 0) : nullptr;
}

// ---- Selector -----------------------------------------------------------------------------------------------

QORReportSelect_var QORMfBRep::GetSelector() {
  const QORISpecAttrAccess_var access = RequireAccess(QORRaiseSite::ErrorTrace);
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyGeometricalSubElementLabel(access);
  const QORISpecObject_var label = access->TestAttributeValue(key) ? access->GetSpecObject(key) : QORISpecObject_var();
  if (!label) QORMfRaiseInternal(QORRaiseSite::ErrorTrace, L"SpecLabel  doesnt exist");
  // The stored text is tried first because its parsed tree is kept between calls; the resolution
  // services are asked only when this way gives nothing.
  if (QORReportSelect_var selector = SelectorOfStoredText(label)) return selector;
  // A label that gives no selector fails as the resolution services say.
  return QORMfBRepResolve::GetSelector(label);
}

// Keeps the last text read together with its parsed tree in _readLabel, and parses again only when
// the stored text differs. The answer is null when the label has no text attribute, no value in
// it, or a text that cannot be parsed.
QORReportSelect_var QORMfBRep::SelectorOfStoredText(const QORISpecObject_var& specLabel) {
  const auto access = As<QORISpecAttrAccess>(specLabel);
  const QORISpecAttrKey_var key = access ? AttributeKeyOf(access, kLabelTextAttribute) : QORISpecAttrKey_var();
  if (!key || !access->TestAttributeValue(key)) return {};
  // The text is compared rather than the spec label: a relabelling may rewrite the text in place, and an
  // undo may put back another label or another text.
  const QOROctets octets = access->GetOctets(key);
  // The text ends at its first zero byte, as the selector services read it.
  const auto end = std::find(octets.begin(), octets.end(), std::uint8_t{0});
  // Both sides are compared as unsigned bytes: where char is signed, the byte 0xE9 is held as -23
  // and would otherwise never match, forcing a new parse at each call.
  const auto same = [](std::uint8_t byte, char held) { return byte == static_cast<std::uint8_t>(held); };
  // Passing both ends makes the comparison cover the lengths too: a stored "AB" does not match a
  // held "ABC", although all its bytes agree.
  if (!_readLabel || !std::equal(octets.begin(), end, _readLabel->text.begin(), _readLabel->text.end(), same)) {
    auto read = std::make_unique<ReadLabel>();
    read->text.assign(octets.begin(), end);
    // The old entry goes before the parse, and the new one is stored only after it succeeds. A
    // text that cannot be parsed therefore leaves no entry, and the next call tries again instead
    // of using the tree of another text.
    _readLabel.reset();
    if (!QORGNLabel::Read(read->text, read->tree)) return {};
    _readLabel = std::move(read);
  }
  return QORReportSelect::FromLabel(_readLabel->tree);
}

QORReportSelect_var QORMfBRep::GetSelector(QORBrpScope* scope) {
  // A stale cache is dropped before anything is read from it. The cached selector is then given
  // only for the very scope it was cached with, a null scope standing for the feature's resolution
  // scope without context; otherwise the selector is read from the label.
  if (_cacheScope && CachedScopeIsStale()) ReleaseSelectorCache();
  if (_cacheScope && _cacheSelector) {
    if (!scope) scope = GetResolutionScope(QORBaseUnknown_var());
    if (scope && scope == _cacheScope.Get()) {
      // The caller's own reference, given back through DeleteSelector.
      return _cacheSelector;
    }
  }
  return GetSelector();
}

// The pointer is borrowed from the cache and may be null. It adds no reference, so a caller that
// goes on to resolve with it takes its own handle first, since ReleaseSelectorCache gives up the
// cache's one.
QORReportSelect* QORMfBRep::GetCacheCurrentSelector() {
  if (_cacheScope && CachedScopeIsStale()) ReleaseSelectorCache();
  return _cacheSelector.Get();
}

// ---- Scope guard --------------------------------------------------------------------------------------------

HRESULT QORMfBRep::CheckScopeContainer(QORBrpScope* scope) {
  if (!scope) return S_OK;
  // The owner of the scope is searched for only when the two graphs are known and differ. A scope
  // in the feature's own graph, or one without a graph, passes at once.
  QORBrpGraph* own = GetGraph();
  QORBrpGraph* graph = scope->GetGraph();
  if (!own || !graph || graph == own) return S_OK;
  const QORISpecObject_var owner = QORMfFindFeature(scope);
  return CheckOtherContainer(owner);
}

HRESULT QORMfBRep::CheckOtherContainer(const QORISpecObject_var& other) {
  if (!other) return S_OK;
  QORBrpGraph* own = GetGraph();
  QORBrpGraph* theirs = AssociatedGraph(other);
  if (!own || !theirs || own == theirs) return S_OK;
  const QORISpecObject_var self = As<QORISpecObject>(Identity());
  // One side of a shared kind is enough. Kinds 2 and 0 pass, as do 1 and 4, while 1 and 3 or 0 and
  // 0 fail.
  if (!IsSharedContextKind(ContextKind(other)) && !IsSharedContextKind(ContextKind(self))) return E_FAIL;
  return S_OK;
}

// ---- Resolution into cells ----------------------------------------------------------------------------------

int QORMfBRep::GNResolve(QORBrpScope* scope, QORSoftwareConfiguration* configuration,
                         QORListValQORBaseUnknown_var& cells, QORListValQORReportSelect_var& selectors,
                         QORRawCollint& flags, int mode) {
  if (!scope) QORMfRaiseNull(L"scope");
  // A scope refused by the guard answers 0 without raising and leaves the three lists as they came
  // in, whereas a null scope raises.
  if (FAILED(CheckScopeContainer(scope))) return 0;
  if (IsSuperBRepMode(MfSuperBRep)) {
    const QORIMfSuperBRepFeature_var super = RequireSuperBRep(*this);
    try {
      // The super feature fills the caller's lists itself. This path neither reads nor changes the
      // selector cache of this feature, and on a failure it leaves the lists as the super feature
      // left them.
      super->GNResolve(scope, AsContext(configuration), cells, selectors, flags, mode);
    } catch (const QORThrown&) {
      DumpResolutionError(*this, __LINE__);
      throw;
    }
    return cells.Size();
  }

  QORReportSelect_var selector;
  // The resolution's own reference on a selector it made, until the cache takes the selector.
  bool owned = false;
  try {
    // The armed flag serves one resolution: it lets the cached selector be used once and is
    // cleared right away. Unarmed, the cache is emptied first, so the selector is read again from
    // the label. An armed flag over an empty or stale cache also ends in that reading, through the
    // null test below.
    if (_cachedSelectorArmed) {
      selector = QORReportSelect_var(GetCacheCurrentSelector());
      _cachedSelectorArmed = 0;
    } else {
      ReleaseSelectorCache();
    }
    if (!selector) {
      selector = GetSelector();
      owned = true;
    }
    const bool cached = SetCacheSelectorAndScope(selector.Get(), scope) != 0;
    // Once the cache has taken the selector, a later failure releases it with the cache, and the
    // breadcrumb about a selector still to be released must not be left.
    if (cached) owned = false;
    // Every entry of the list holds its own reference; the flag says whether the cache holds one too.
    const int flag = cached ? kHeldByCache : kHeldByList;
    DumpResolutionStart(*this);
    AlignSelectorLevel(selector.Get());
    // The list counts from 1 and may already hold cells. With 2 cells on entry and 3 found, first
    // is 3 and the loop visits 3 to 5, so the selectors and flags gain one entry for each new cell
    // and none for the older ones.
    const int first = cells.Size() + 1;
    QORMfBRepResolve::Resolve(selector.Get(), scope, GetBRepResolveMode(), cells);
    for (int index = first; index <= cells.Size(); ++index) {
      // The raise happens inside the try block, so one cell of the wrong dimension discards the
      // whole resolution, the cells already accepted included.
      if (GetDimension() == QORCellDimension::Face &&
          QORZvlTopoServices::GetTopoDimension(cells[index]) != QORCellDimension::Face)
        RaiseWrongDimensionForFace(*this);
      selectors.Append(selector);
      flags.Append(flag);
    }
  } catch (const QORThrown&) {
    if (owned && selector) QORSysBftier(-451, "QORMfBRep::GNResolve SelectorToBeReleased", 0);
    selector.Reset();
    // The lists are emptied completely, including what they held before the call, so that cells,
    // selectors and flags stay in step after a failure. The cache is dropped as well, and the next
    // resolution starts from the label.
    selectors.RemoveAll();
    flags.RemoveAll();
    cells.RemoveAll();
    ReleaseSelectorCache();
    DumpResolutionError(*this, __LINE__);
    throw;
  }
  // This is the size of the whole list, not the number of cells found: entries present before the
  // call count too.
  return cells.Size();
}

// ---- The other resolutions ----------------------------------------------------------------------------------

namespace {

/// Empties the outputs and raises when a face kind resolved into something that is not a face.
void CheckFaceCells(int dimension, const QORListValQORBaseUnknown_var& cells, QORListValQORBaseUnknown_var& outputs) {
  // Only the face kind is checked; a feature of another dimension keeps whatever cells it resolved
  // into.
  if (dimension != QORCellDimension::Face) return;
  for (const QORBaseUnknown_var& cell : cells)
    if (QORZvlTopoServices::GetTopoDimension(cell) != QORCellDimension::Face) {
      outputs.RemoveAll();
      QORMfRaise<QORMfErrUnresolveBRep>(
          QORRaiseSite::General, __FILE__, __LINE__,
          QORUnicodeString(L"Les Cellules de la R ou Fsur ne sont pas de la bonne dimension"));
    }
}

/// The cells that each access gives.
QORListValQORBaseUnknown_var CellsOfAccesses(const QORListValQORBaseUnknown_var& accesses) {
  QORListValQORBaseUnknown_var cells;
  // An access may give several cells and each is checked, so a single cell that is not a face
  // rejects all the accesses. Objects that are not accesses are skipped.
  for (const QORBaseUnknown_var& object : accesses)
    if (const auto access = As<QORIBRepAccess>(object))
      for (const QORCell_var& cell : access->GetBRepCells()) cells.Append(cell);
  return cells;
}

/// Resolves with a selector of the feature and gives it back; a resolution error is dumped and thrown on.
template <class Resolution>
int ResolveWithHeldSelector(QORMfBRep& feature, QORReportSelect_var held, Resolution&& resolution) {
  // Declared outside the try block so that the selector is still held while the handler dumps the
  // error, and is given back on return as well as on a throw.
  QORZvrHandedSelector selector(feature, std::move(held));
  try {
    DumpResolutionStart(feature);
    return resolution(selector.Get());
  } catch (const QORThrown&) {
    DumpResolutionError(feature, __LINE__);
    throw;
  }
}

/// Resolves with the selector that the feature gives for the scope.
template <class Resolution>
int ResolveWithSelector(QORMfBRep& feature, QORBrpScope* scope, Resolution&& resolution) {
  return ResolveWithHeldSelector(feature, feature.GetSelector(scope), std::forward<Resolution>(resolution));
}

/// Resolves the cells with the selector and the feature's resolve mode; a failure empties them.
int ResolveCells(QORMfBRep& feature, QORReportSelect* selector, QORBrpScope* scope,
                 QORListValQORBaseUnknown_var& cells) {
  try {
    QORMfBRepResolve::Resolve(selector, scope, feature.GetBRepResolveMode(), cells);
  } catch (const QORThrown&) {
    // Empties the caller's list before the error travels on, since the helpers above it only dump
    // and rethrow and know nothing of the outputs.
    cells.RemoveAll();
    throw;
  }
  return cells.Size();
}

/// A colour or attribute feature resolved in its father's scope reuses its cached selector, or its internal
/// cells, before it resolves as a build would.
void ResolveColorFeatureCells(QORMfBRep& feature, QORBrpScope* scope, QORSoftwareConfiguration* configuration,
                              QORListValQORBaseUnknown_var& cells, QORRawCollint& flags, int mode) {
  // Three ways are tried in order: the cached selector, the internal cells, then the build's own
  // resolution. Only the last one receives the flags; the first two leave them unchanged.
  if (QORReportSelect* cachedSelector = feature.GetCacheCurrentSelector()) {
    // The cache keeps its own reference; the one added here is given back at the end.
    ResolveWithHeldSelector(feature, QORReportSelect_var(cachedSelector),
                            [&](QORReportSelect* selector) { return ResolveCells(feature, selector, scope, cells); });
    return;
  }
  // A positive count means the cells are already in the list. Zero or a negative answer goes on to
  // the full resolution.
  if (feature.GetInternalCells(cells, 1, -2, 1) > 0) return;
  // Through the private interface, as any other caller of the build's resolution.
  QORListValQORReportSelect_var selectors;
  // The selectors list is local, as the caller has no place for it: its references end with this
  // function, while the cells and flags go out.
  try {
    As<QORIMfBRepPriv>(QORBaseUnknown_var(feature.Identity()))
        ->GNResolve(scope, configuration, cells, selectors, flags, mode);
  } catch (const QORThrown& thrown) {
    // A family error is absorbed and turns into empty lists, so GNResolveCells answers 0 instead
    // of raising. Other errors pass on to the caller.
    if (!QORMfFamilyErrors::IsFamilyError(thrown)) throw;
    cells.RemoveAll();
    flags.RemoveAll();
    thrown.Flush();
  }
}

}  // namespace

int QORMfBRep::GNResolveBReps(QORBrpScope* scope, QORSoftwareConfiguration* configuration,
                              QORListValQORBaseUnknown_var& accesses, std::uint32_t flags, int mode) {
  if (!scope) QORMfRaiseNull(L"scope");
  if (FAILED(CheckScopeContainer(scope))) return 0;
  if (IsSuperBRepMode(MfSuperBRep)) {
    QORRawCollint kinds;
    // The super feature reports kinds that this method has no output for, so they are dropped on
    // return.
    RequireSuperBRep(*this)->GNResolveBReps(scope, AsContext(configuration), accesses, kinds, mode);
  } else {
    ResolveWithSelector(*this, scope, [&](QORReportSelect* selector) {
      // Resolving and initialising share one try block: accesses that resolve but fail to
      // initialise are removed too, and no half-prepared access reaches the caller.
      try {
        QORMfBRepResolve::ResolveBRep(selector, scope, GetBRepResolveMode(), kAccessInitMode,
                                      AccessVersion(GetBRepVersion()), accesses);
        QORMfBRepUtils::InitializeBReps(0, 0, KernelLevel(configuration), 0, accesses);
      } catch (const QORThrown&) {
        accesses.RemoveAll();
        throw;
      }
      return accesses.Size();
    });
  }
  // Placed after both branches, so that the accesses given by a super feature pass the same check.
  // The dimension is read from cells, hence the conversion; on a mismatch the accesses are what
  // gets emptied.
  CheckFaceCells(GetDimension(), CellsOfAccesses(accesses), accesses);
  return accesses.Size();
}

int QORMfBRep::GNResolveBrpObjects(QORBrpScope* scope, const QORBaseUnknown_var& context, int cardIndex,
                                   QORListPtrQORBrpObject& objects, int mode, int option) {
  if (!scope) QORMfRaiseNull(L"scope");
  if (FAILED(CheckScopeContainer(scope))) return 0;
  if (IsSuperBRepMode(MfSuperBRep)) {
    QORRawCollint kinds;
    RequireSuperBRep(*this)->GNResolveBrpObjects(scope, context, cardIndex, objects, kinds, mode);
  } else {
    ResolveWithSelector(*this, scope, [&](QORReportSelect* selector) {
      try {
        QORMfBRepResolve::ResolveBrpObjects(selector, scope, cardIndex, objects);
      } catch (const QORThrown&) {
        objects.RemoveAll();
        throw;
      }
      return objects.Size();
    });
  }
  // Naming objects carry no dimension that CheckFaceCells can read, so the objects associated with
  // them are gathered as cells first. Null nodes are skipped.
  if (GetDimension() == QORCellDimension::Face) {
    QORListValQORBaseUnknown_var cells;
    for (QORBrpObject* node : objects)
      if (node) QORMfGNServices::GetAssociatedObject(node, cells);
    QORListValQORBaseUnknown_var none;
    // The check can only empty a list of handles, so it is given a dummy one, and the raw node
    // list is emptied here before the error goes on.
    try {
      CheckFaceCells(QORCellDimension::Face, cells, none);
    } catch (const QORThrown&) {
      objects.RemoveAll();
      throw;
    }
  }
  return objects.Size();
}

int QORMfBRep::GNResolveNodes(QORBrpScope* scope, QORSoftwareConfiguration* configuration, int cardIndex,
                              QORListValQORBaseUnknown_var& accesses, std::uint32_t flags, int mode) {
  if (!scope) QORMfRaiseNull(L"scope");
  if (FAILED(CheckScopeContainer(scope))) return 0;
  if (IsSuperBRepMode(MfSuperBRep)) {
    QORRawCollint kinds;
    RequireSuperBRep(*this)->GNResolveNodes(scope, AsContext(configuration), cardIndex, accesses, kinds, mode);
  } else {
    // Follows the same pattern as GNResolveBReps, with cardIndex handed through to the services,
    // but without the initialisation step that uses the kernel level.
    ResolveWithSelector(*this, scope, [&](QORReportSelect* selector) {
      try {
        QORMfBRepResolve::ResolveNodes(selector, scope, cardIndex, kAccessInitMode, AccessVersion(GetBRepVersion()),
                                       accesses);
      } catch (const QORThrown&) {
        accesses.RemoveAll();
        throw;
      }
      return accesses.Size();
    });
  }
  CheckFaceCells(GetDimension(), CellsOfAccesses(accesses), accesses);
  return accesses.Size();
}

int QORMfBRep::GNResolveCells(QORBrpScope* scope, QORSoftwareConfiguration* configuration,
                              QORListValQORBaseUnknown_var& cells, QORRawCollint& flags, int mode) {
  if (!scope) QORMfRaiseNull(L"scope");
  if (FAILED(CheckScopeContainer(scope))) return 0;
  if (IsSuperBRepMode(MfSuperBRep)) {
    RequireSuperBRep(*this)->GNResolveCells(scope, AsContext(configuration), cells, flags, mode);
  } else {
    // The answer of the scope query is in its byte; its result is always 0.
    unsigned char colorScope = 0;
    IsColorFeatureScope(scope, colorScope);
    if (colorScope) {
      ResolveColorFeatureCells(*this, scope, configuration, cells, flags, mode);
    } else {
      // This way fills the cells only; the flags stay as the caller gave them.
      ResolveWithSelector(*this, scope,
                          [&](QORReportSelect* selector) { return ResolveCells(*this, selector, scope, cells); });
    }
  }
  // The check walks this copy while it empties the caller's list on a mismatch. Passing the same
  // list twice would clear the one being iterated.
  QORListValQORBaseUnknown_var resolved = cells;
  CheckFaceCells(GetDimension(), resolved, cells);
  return cells.Size();
}

// ---- Solvability --------------------------------------------------------------------------------------------

int QORMfBRep::GNIsSolvable(QORBrpScope* scope, QORSoftwareConfiguration* configuration, int mode) {
  if (!scope) QORMfRaiseNull(L"scope");
  if (FAILED(CheckScopeContainer(scope))) return 0;
  if (IsSuperBRepMode(MfSuperBRep)) return RequireSuperBRep(*this)->IsSolvable(scope, AsContext(configuration), mode);
  // Obtained before the try block: a label that yields no selector raises straight to the caller
  // and is not read as an unsolvable feature.
  QORZvrHandedSelector selector(*this, GetSelector(scope));
  try {
    return QORMfBRepResolve::IsSolvable(selector.Get(), scope, GetBRepResolveMode());
  } catch (const QORThrown& thrown) {
    // A connexity error is the expected sign that the selector has no solution, so it becomes the
    // answer 0. The same 0 stands for a refused scope, and the caller cannot tell them apart.
    // Other errors are raised.
    if (thrown->IsAKindOf("QORReportConnexityError")) {
      thrown.Flush();
      return 0;
    }
    if (QORZvrBrepDump::Debug(ZVRDebug_Error)) Dump(1);
    throw;
  }
}

// ---- Queries in a context -----------------------------------------------------------------------------------

namespace {

/// Runs a query in the resolution scope of the context, with the feature's configuration.
template <class Query>
QORListValQORBaseUnknown_var ResolveInContext(QORMfBRep& feature, const QORBaseUnknown_var& context, Query&& query) {
  QORListValQORBaseUnknown_var accesses;
  int storeFlag = 0;
  // The handle keeps the configuration referenced while the query works with the raw pointer taken
  // from it.
  const QORSoftwareConfiguration_var configuration = feature.GetConfiguration(storeFlag);
  QORBrpScope* scope = feature.GetResolutionScope(context);
  // A missing or refused scope gives an empty list. Testing for null here keeps the query from
  // reaching the raise that the resolutions make on a null scope.
  if (scope && SUCCEEDED(feature.CheckScopeContainer(scope))) query(scope, configuration.Get(), accesses);
  return accesses;
}

}  // namespace

QORListValQORBaseUnknown_var QORMfBRep::GetBRep(const QORBaseUnknown_var& context) {
  return ResolveInContext(
      *this, context,
      [&](QORBrpScope* scope, QORSoftwareConfiguration* configuration, QORListValQORBaseUnknown_var& accesses) {
        GNResolveBReps(scope, configuration, accesses, 0, 0);
      });
}

QORListValQORBaseUnknown_var QORMfBRep::GetBRepNodes(const QORBaseUnknown_var& context, int cardIndex) {
  return ResolveInContext(
      *this, context,
      [&](QORBrpScope* scope, QORSoftwareConfiguration* configuration, QORListValQORBaseUnknown_var& accesses) {
        // GNResolveNodes raises when the selector fails, and the error passes through here: an
        // empty list therefore means no scope, a refused one or no node found, not a failed
        // resolution.
        GNResolveNodes(scope, configuration, cardIndex, accesses, 0, 0);
      });
}

int QORMfBRep::GetConnexity(const QORBaseUnknown_var& context) {
  // The guard looks at the context feature itself, before any scope is asked for; a null context
  // passes it. Both this refusal and a missing scope answer MfConnexityNotFound.
  if (FAILED(CheckOtherContainer(As<QORISpecObject>(context)))) return MfConnexityNotFound;
  QORBrpScope* scope = GetResolutionScope(context);
  if (!scope) return MfConnexityNotFound;
  QORZvrHandedSelector selector(*this, GetSelector(scope));
  try {
    return QORMfBRepResolve::GetConnexity(selector.Get(), scope);
  } catch (const QORThrown&) {
    // Unlike GNIsSolvable, no error is turned into an answer here: a connexity error also reaches
    // the caller, after an optional dump.
    if (QORZvrBrepDump::Debug(ZVRDebug_Error)) Dump(1);
    throw;
  }
}

QORListValQORBaseUnknown_var QORMfBRep::GetCellGeometries(const QORBaseUnknown_var& context) {
  QORListValQORBaseUnknown_var geometries;
  if (FAILED(CheckOtherContainer(As<QORISpecObject>(context)))) return geometries;
  for (const QORBaseUnknown_var& cell : GetCells(As<QORISpecObject>(context))) {
    const QORGeometry_var geometry = QORMfTopoServices::GetCellGeometry(cell);
    const QORBaseUnknown_var object = geometry;
    if (!geometry) continue;
    // Cells lying on one geometry give a single entry, in the order first met: geometries A, B, A
    // come out as A, B. Cells without a geometry were skipped above.
    const bool known = std::any_of(geometries.begin(), geometries.end(),
                                   [&](const QORBaseUnknown_var& held) { return held == object; });
    if (!known) geometries.Append(object);
  }
  return geometries;
}

QORBody_var QORMfBRep::GetBody() {
  // A feature carrying an update error answers no body, and its internal scope is not even asked
  // for.
  if (HasUpdateError()) return {};
  return SingleBodyOf(GetValidInternalScope(nullptr, 0));
}

// ---- Cells and inputs of the contract interfaces ------------------------------------------------------------

namespace {

constexpr QORTrail kBrepFtrCellsTrail{"Erreur QORMfBRep::GetBrepFtrCells;"};

/// Modes of the contract queries: 0 the relimited answer, 1 the functional one, 2 the functional one
/// whatever the feature.
constexpr int kContractRelimited = 0;
constexpr int kContractFunctional = 1;
constexpr int kContractAnyFunctional = 2;

}  // namespace

HRESULT QORMfBRep::GetBrepFtrCells(int mode, const QORBaseUnknown_var& context, QORListValQORBaseUnknown_var& cells) {
  const bool functionalFeature = GetBRepType() == MfFunctionalBRepType;
  int code = 0;
  HRESULT result = E_FAIL;
  if (mode == kContractRelimited && functionalFeature) {
    code = 8102;
    result = E_INVALIDARG;
  } else {
    // For a functional feature, mode 0 was refused above, and modes 1 and 2 pass 1 to the
    // resolution. For another feature, modes 0 and 2 pass 1 and mode 1 passes 0.
    const bool functional = mode == kContractAnyFunctional || (mode == kContractFunctional && functionalFeature) ||
                            (mode == kContractRelimited && !functionalFeature);
    try {
      // The cells are resolved into a local list and converted into the caller's one only on
      // success.
      QORListValQORBaseUnknown_var resolved;
      QORRawCollint counts;
      // Only a negative count is a failure. Zero cells is a valid answer and returns S_OK.
      if (ResolveBRepWithParameters(context, -1, 2, 2, functional ? 1 : 0, resolved, counts) >= 0) {
        QORZvrZNDConversionsServices::ConvertListForZND(resolved, cells, 0);
        result = S_OK;
      } else {
        code = 8103;
      }
    } catch (const QORThrown& thrown) {
      // The error is flushed and not raised again: callers of this contract query learn of it from
      // the result, and the trail code 8199 sets it apart from a refused mode (8102) or a negative
      // count (8103).
      thrown.Flush();
      code = 8199;
    }
  }
  if (SUCCEEDED(result)) return result;
  // Each failure ends here, so cells that the list held before the call are removed as well.
  cells.RemoveAll();
  kBrepFtrCellsTrail.Leave(code);
  return result;
}

int QORMfBRep::GetBrepFtrInputs(int mode, QORListValQORISpecObject_var& inputs) {
  const bool functionalFeature = GetBRepType() == MfFunctionalBRepType;
  // Inputs are listed only when the mode matches the feature: 1 for a functional one, 0 for
  // another. Any other pairing, mode 2 included, leaves the list untouched.
  if ((mode == kContractFunctional && functionalFeature) || (mode == kContractRelimited && !functionalFeature)) {
    try {
      ListNecessaryFeatures(inputs);
    } catch (const QORThrown& thrown) {
      thrown.Flush();
    }
  }
  // The answer is 0 whether the inputs were listed, skipped or cut short by a flushed error, so it
  // tells nothing about the list.
  return 0;
}
