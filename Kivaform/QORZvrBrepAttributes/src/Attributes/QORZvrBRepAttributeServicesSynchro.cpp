// Carrying colours and applicative attributes over to imports and pasted copies: whether the scope copied
// from has holders of them upstream (through its ancestor scopes, and for attributes through the elements
// that specific elements use), and the synchronisation itself after an import's update or a paste.

#include <memory>
#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Modeler/BRepAccess/QORIMfGeometryAccess.h"
#include "Host/Modeler/Colors/QORIZviVisPropertiesDelegation.h"
#include "Host/Modeler/ExternalLinks/QORIExternalView.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/UserFeatures/QORISpecificElement.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Naming/QORBrpBucketTable.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpScopeSorter.h"
#include "Host/Product/QORISketch.h"
#include "Host/Product/QORZviUdfServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORMfGeomGPReportDataOnCCP.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBrepAttributesError.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/src/QORZvrAttributeManager.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

// Decides whether colours or attributes are held upstream of a scope, and carries them over to
// imports and pasted copies. The decision builds one search object that takes the facts of the
// copied scope's master, walks the scopes with that master's scope in front, and last looks behind
// the elements that specific elements use by calling the decision again. These nested searches
// share the two result flags and the table of masters seen. The synchronisation methods clean the
// target feature, set the reference feature on a data object and let that object do the copy; they
// do not consult the decision themselves.
constexpr int kColours = 1;
constexpr int kAttributes = 2;
constexpr int kBoth = 3;

bool WantsColours(int mode) { return mode == kColours || mode == kBoth; }
bool WantsAttributes(int mode) { return mode == kAttributes || mode == kBoth; }

/// One decision of IsSynchronizationNecessary: a walk from the master of the copied scope up through its
/// ancestor scopes, which sets the colour and attribute flags as it meets their holders.
class SynchronisationSearch {
 public:
  // The flags and the table are held by reference, so a search started for a used element adds to
  // the results and the seen masters of the search that started it.
  SynchronisationSearch(int mode, int& colour, int& attributes, QORBrpBucketTable& seen)
      : mode_(mode), colour_(colour), attributes_(attributes), seen_(seen) {}

  /// The master of the scope's feature and what it tells of the colours' continuity.
  void TakeMaster(QORBrpScope* scope) {
    // Has to run before Walk, whose visits test the facts set here. Without a master these stay
    // false, and the walk then puts no limit on colours.
    master_ = QORZvrMasterOf(As<QORISpecObject>(QORMfBRepServices::FindFeatureFromSpecID(scope)));
    if (!master_) return;
    unsigned char breaks = 0;
    // Only a successful answer of exactly 1 counts as a break in continuity; a failed call leaves
    // the colours unlimited.
    if (const auto delegation = As<QORIZviVisPropertiesDelegation>(master_))
      if (SUCCEEDED(delegation->BreaksGPContinuity(breaks))) breaksContinuity_ = breaks == 1;
    userFeature_ = QORZviUdfServices::IsAUserFeature(QORBaseUnknown_var(master_)) == S_OK;
    const auto behaviour = As<QORIMf3DBehavior>(master_);
    shape_ = behaviour && SUCCEEDED(behaviour->IsAShape());
  }
  QORBrpScope* MasterScope() const { return master_ ? QORMfGNServices::GetScope(master_, nullptr, 0) : nullptr; }

  void Walk(const QORListPtrQORBrpScope& scopes) {
    // Position 1 is the copied scope's own master. The limits on colours apply from position 2 on,
    // because they concern what comes through that master from upstream.
    for (int position = 1; position <= scopes.Size(); ++position)
      if (!Visit(scopes[position], position == 1)) return;
  }

  /// After the walk, the attributes still missing are looked for upstream of the elements that specific
  /// elements use, each examined once.
  void SearchUsedElements(int option, QORBrpScopeSorter* sorter) {
    if (attributes_ != 0 || !WantsAttributes(mode_)) return;
    for (const QORISpecObject_var& element : used_) {
      QORBrpScope* scope = QORMfGNServices::GetScope(element, nullptr, 0);
      int known = 0;
      if (!scope || seen_.Find(QORMfBRepServices::GetDiezele(QORBaseUnknown_var(element)), known)) continue;
      // The nested search asks for attributes only, so the colour flag stays as it is. The nesting
      // comes to an end because elements are remembered only from masters newly entered in the
      // shared table.
      QORZvrBRepAttributeServices::IsSynchronizationNecessary(scope, kAttributes, colour_, attributes_, option, &seen_,
                                                              sorter);
      if (attributes_ == 1) return;
    }
  }

 private:
  /// False when the walk ends here.
  bool Visit(QORBrpScope* scope, bool first) {
    // The order of the steps matters. A master is recorded before it is examined, so one reached
    // through several scopes is looked at once, and the colour limits come before the scope check,
    // so that colours beyond a limit are not picked up. A missing scope, a missing master or a
    // known one is passed over without ending the walk.
    if (!scope) return true;
    const auto feature = As<QORISpecObject>(QORMfBRepServices::FindFeatureFromSpecID(scope));
    const QORISpecObject_var master = QORZvrMasterOf(feature);
    if (!master || !Record(master)) return true;
    if (!first && !KeepsColoursUpstream(feature)) return false;
    if (!first && breaksContinuity_ && !NarrowToAttributes()) return false;
    CheckScope(*scope);
    if (Done()) return false;
    // An upstream sketch counts through its scope only: its own colour, its B-rep features and the
    // elements it uses are not looked at, and the walk goes on.
    if (!first && As<QORISketch>(master)) return true;
    if (!trueColour_ && WantsColours(mode_)) {
      CheckFeatureColour(master);
      if (Done()) return false;
    }
    CheckBRepFeatures(master);
    if (Done()) return false;
    if (WantsAttributes(mode_)) RememberUsedElements(master);
    return true;
  }

  /// The elements a specific element uses under one of its roles: their attributes come through it.
  void RememberUsedElements(const QORISpecObject_var& master) {
    const auto specific = As<QORISpecificElement>(master);
    const auto view = As<QORIExternalView>(master);
    if (!specific || !view) return;
    QORListValQORISpecObject_var pointing, elements;
    view->GetExternalSpecifications(pointing, elements);
    // An element qualifies when it is geometry, has a naming scope, which the later search needs
    // as its starting point, and is used under at least one role.
    for (const QORISpecObject_var& element : elements)
      if (element && As<QORIMfGeometryAccess>(element) && As<QORIGeometricalElement>(element) &&
          QORMfGNServices::GetScope(element, nullptr, 0) && IsUsed(specific, element))
        used_.push_back(element);
  }

  static bool IsUsed(const QORISpecificElement_var& specific, const QORISpecObject_var& element) {
    const QORBaseUnknown_var object = element;
    QORListValQORUnicodeString roles;
    specific->GetRoleNames(object, roles);
    for (const QORUnicodeString& role : roles)
      if (specific->IsUsedUnder(object, role) != 0) return true;
    return false;
  }

  // Enters the master under its number and tells whether it is new. Later tests ask only whether
  // the number is present; the stored value is a running count, 1 for the first entry of an empty
  // table and 2 for the next.
  bool Record(const QORISpecObject_var& master) {
    const std::uint32_t number = QORMfBRepServices::GetDiezele(QORBaseUnknown_var(master));
    int known = 0;
    if (seen_.Find(number, known)) return false;
    seen_.Put(number, seen_.Size() + 1);
    return true;
  }

  /// Past a shape master, colours kept on features do not come through: the colour search ends there. Where
  /// colours live on nodes, the master's true-colour mode decides for the rest of the walk. False when the
  /// walk ends.
  bool KeepsColoursUpstream(const QORISpecObject_var& feature) {
    // Without a shape master, or when colours are not wanted, there is nothing to limit.
    if (!shape_ || !WantsColours(mode_)) return true;
    if (!QORZvrColorOnNodeServices::COLORS_ON_NODES(feature)) return NarrowToAttributes();
    if (QORZvrColorOnNodeServices::GetTrueColorMode(QORBaseUnknown_var(master_), nullptr, nullptr) == S_OK)
      trueColour_ = true;
    return true;
  }

  /// Stops looking for colours: false when nothing else was looked for. A user feature keeps both.
  bool NarrowToAttributes() {
    // Mode 1 ends the walk, for a user feature too. Mode 3 becomes mode 2 and the walk goes on for
    // attributes, unless the master is a user feature; mode 2 is left as it is. The change lasts
    // for the rest of this search, so Done then waits for attributes alone.
    if (mode_ == kColours) return false;
    if (mode_ == kBoth && !userFeature_) mode_ = kAttributes;
    return true;
  }

  void CheckScope(const QORBrpScope& scope) {
    // In true-colour mode the visual property of a scope no longer counts: mode 3 is read as 2,
    // and mode 1 as 0, for which neither test below applies. mode_ itself is not changed, so Done
    // still waits for the colours asked for.
    const int mode = trueColour_ ? (WantsAttributes(mode_) ? kAttributes : 0) : mode_;
    if (WantsColours(mode) && scope.HasVisualProperty()) colour_ = 1;
    if (WantsAttributes(mode) && scope.HasKNQ()) attributes_ = 1;
  }

  void CheckFeatureColour(const QORISpecObject_var& feature) {
    const auto properties = As<QORIVisProperties>(feature);
    if (!properties || QORMfBRepServices::GetDiezele(QORBaseUnknown_var(feature)) == 0) return;
    QORVisPropertiesValues values;
    // Either property is enough, and only S_OK counts; any other success code is not taken as a
    // colour of the feature.
    if (properties->GetPropertiesAtt(values, QORVPColor, QORVPMesh) == S_OK ||
        properties->GetPropertiesAtt(values, QORVPOpacity, QORVPMesh) == S_OK)
      colour_ = 1;
  }

  void CheckBRepFeatures(const QORISpecObject_var& feature) {
    const auto descendants = As<QORIDescendants>(feature);
    if (!descendants) return;
    // The children are taken in turn until the flags wanted are set; a flag already raised is not
    // tested again.
    for (const QORISpecObject_var& brep : descendants->GetAllChildren("QORIMfBRep")) {
      if (WantsAttributes(mode_) && !attributes_ && HasProperty(brep, "FeatureForAttributes"))
        attributes_ = 1;
      else if (WantsColours(mode_) && !colour_ && HasProperty(brep, "FeatureForColor"))
        colour_ = 1;
      if (Done()) return;
    }
  }

  // Lets the walk stop as soon as the flags asked for are raised: mode 3 needs both. A mode other
  // than 1, 2 or 3 is never done.
  bool Done() const {
    if (mode_ == kBoth) return colour_ == 1 && attributes_ == 1;
    if (mode_ == kAttributes) return attributes_ == 1;
    return mode_ == kColours && colour_ == 1;
  }

  int mode_;
  int& colour_;
  int& attributes_;
  QORBrpBucketTable& seen_;
  QORISpecObject_var master_;
  bool breaksContinuity_ = false;
  bool userFeature_ = false;
  bool shape_ = false;
  bool trueColour_ = false;
  std::vector<QORISpecObject_var> used_;
};

}  // namespace

// The flags are raised to 1 but never cleared, and their incoming values are read, so the caller
// has to set them to 0 for a fresh decision. S_OK says that the search ran, not that a
// synchronisation is needed: the flags tell that. A table handed in by the caller is filled with
// the masters seen.
HRESULT QORZvrBRepAttributeServices::IsSynchronizationNecessary(QORBrpScope* scope, int mode, int& colour,
                                                                int& attributes, int option, QORBrpBucketTable* seen,
                                                                QORBrpScopeSorter* sorter) {
  if (!scope) return E_FAIL;
  if (!sorter && scope->GetGraph()) sorter = scope->GetGraph()->GetOrCreateCacheScopeSorter(0);
  std::unique_ptr<QORBrpBucketTable> ownSeen;
  if (!seen) {
    ownSeen = std::make_unique<QORBrpBucketTable>();
    seen = ownSeen.get();
  }
  SynchronisationSearch search(mode, colour, attributes, *seen);
  search.TakeMaster(scope);
  QORListPtrQORBrpScope scopes;
  if (!sorter || FAILED(sorter->GetScopeAncestorsList(scope, scopes))) return E_FAIL;
  // The master's scope takes position 1 even when it is null. An ancestor must not stand there, as
  // it would escape the limits on colours.
  scopes.InsertAt(1, search.MasterScope());
  search.Walk(scopes);
  search.SearchUsedElements(option, sorter);
  return S_OK;
}

namespace {

/// The refusal of a synchronisation that the user must see.
HRESULT Refuse(const char* key, int line) {
  return QORZvrBrepAttributesError::Report(QORZvrBrepAttributesError::Make(key), __FILE__, line);
}

/// A source without a result stands for its children: it has none, or all of them are inactive.
const char* RefusalOfChildren(const QORISpecObject_var& source, const QORTrail& trail, HRESULT& failed) {
  // A null return has two meanings, told apart by failed: a failure code when the children could
  // not be read, S_OK when at least one child is active and the synchronisation may go on.
  failed = S_OK;
  const auto descendants = As<QORIDescendants>(source);
  if (!descendants) {
    failed = trail.Fail(700);
    return nullptr;
  }
  const QORListValQORISpecObject_var children = descendants->GetDirectChildren("QORISpecObject");
  if (children.IsEmpty()) return QORZvrBrepAttributesError::kEmptySource;
  bool anyActive = false;
  for (const QORISpecObject_var& child : children) {
    if (!child) {
      failed = trail.Fail(800);
      return nullptr;
    }
    // The loop goes on after an active child, so a null child anywhere in the list is still
    // reported as a failure.
    anyActive = anyActive || !HasInactiveStatus(QORBaseUnknown_var(child));
  }
  return anyActive ? nullptr : QORZvrBrepAttributesError::kInactiveSource;
}

}  // namespace

// Each check fails with its own trail number, rising with the steps, so a failure tells which step
// stopped the work. Inactive or empty sources and an inactive import are refused through an error
// report instead.
HRESULT QORZvrBRepAttributeServices::SynchroAttributes(const QORISpecObject_var& feature) {
  constexpr QORTrail trail{"QORZvrBRepAttributeServices::SynchroAttributes"};
  if (!feature) return trail.Fail(100);
  const QORBaseUnknown_var object(feature);
  const auto data = QORMake<QORMfGeomGPReportDataOnCCP>(object);
  const auto notifier = As<QORIZVNotifier>(feature);
  // The cleaning comes before the test of activity, so it has also run for an import that is then
  // refused as inactive.
  if (FAILED(Clean_FB_on_Feature(feature, 1, 0))) return trail.Fail(200);
  if (HasInactiveStatus(object)) return Refuse(QORZvrBrepAttributesError::kInactiveImport, __LINE__);

  QORISpecObject_var import;
  if (QORMfImportServices::GetImportedFeature(object, import) != 1 || !import) return trail.Fail(300);
  const auto link = As<QORIMechanicalImportInternal>(import);
  if (!link) return trail.Fail(400);
  const QORISpecObject_var source = link->GetSelectedFeatureInSourceProduct();
  if (!source) return trail.Fail(500);
  if (HasInactiveStatus(QORBaseUnknown_var(source)))
    return Refuse(QORZvrBrepAttributesError::kInactiveSource, __LINE__);
  if (!QORMfProceduralServices::GetFeatResultOut(source, 0)) {
    HRESULT failed = S_OK;
    if (const char* refusal = RefusalOfChildren(source, trail, failed)) return Refuse(refusal, __LINE__);
    if (FAILED(failed)) return failed;
  }

  // Attributes are copied only onto a result that the link reports as synchronised, and the data
  // object gets its reference feature before it is asked to copy.
  if (!link->IsResultSynchronized()) return trail.Fail(900);
  if (FAILED(data->SetFeatureReferenceForConfig(QORBaseUnknown_var(source)))) return trail.Fail(1000);
  if (FAILED(data->SynchroAttributes(object, kBoth, 0, 1))) return trail.Fail(1100);
  if (!notifier) return trail.Fail(1200);
  // Sent last, so that no change is announced when an earlier step has failed.
  notifier->IAmModified(1);
  return S_OK;
}

HRESULT QORZvrBRepAttributeServices::SynchroAttributesOnCopyPaste(QORBrpScope* source, QORBrpScope* target, int mode,
                                                                  int priorityLevel, int flag) {
  constexpr QORTrail trail{"QORZvrBRepAttributeServices::SynchroAttributesOnCopyPaste"};
  if (!source || !target) return trail.Fail(100);
  const auto targetFeature = QORMfFindFeature(target);
  if (!targetFeature) return trail.Fail(200);
  const QORBaseUnknown_var sourceFeature = QORMfBRepServices::FindFeature(source, 0);
  if (!sourceFeature) return trail.Fail(300);
  // Both features have been found by now, so a pair of scopes that does not lead to two features
  // leaves the target uncleaned.
  if (FAILED(Clean_FB_on_Feature(targetFeature, 1, 0))) return trail.Fail(400);
  const auto data = QORMake<QORMfGeomGPReportDataOnCCP>(QORBaseUnknown_var(targetFeature));
  if (!data) return trail.Fail(500);
  if (FAILED(data->SetFeatureReferenceForConfig(sourceFeature))) return trail.Fail(600);
  if (FAILED(data->SynchroAttributesOnCopyPaste(source, target, mode, priorityLevel, flag))) return trail.Fail(700);
  // Runs for modes 2 and 3 only; a paste of colours alone, mode 1, leaves the attribute status
  // untouched.
  if (WantsAttributes(mode) && FAILED(data->UpdateSynchroAttributesStatus(sourceFeature))) return trail.Fail(800);
  return S_OK;
}
