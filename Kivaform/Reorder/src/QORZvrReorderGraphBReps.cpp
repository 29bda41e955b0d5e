// The reorder's questions on B-rep features: which ones a feature points through, which ones a change of a
// feature impacts, which feature of the ordered list a B-rep feature really designates, and which later
// feature uses a B-rep feature that designates a given one.

#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecScan.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportGNAccess.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORListMembership.h"
#include "Kivaform/MF0STARTUP/QORHBNavigServices.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/Reorder/QORZvrReorderGraphServices.h"

using List = QORListValQORBaseUnknown_var;
using Features = QORListValQORISpecObject_var;
using Nav = QORHBNavigServices;

namespace {

// Works out which visible master features a B-rep feature rests on, from its accesses, support and
// necessary features, and matches them against a one-based ordered list. FindBRepReference keeps
// the references placed before the asking feature and walks them backwards, under one of two
// stopping rules picked by recordMode. The caller's records can spare it and
// GetBRepReferencedFeatures a second collection of the references. GetFirstDependentAfter goes the
// other way: from the B-rep features a change impacts to their owners in the list, then back to a
// candidate's own B-rep features to confirm it.
constexpr int kSolvable = 1;
constexpr int kPlainFeatures = 2;

/// test(b, C): whether the B-rep feature resolves in the result of the feature.
bool Resolves(const QORBaseUnknown_var& brep, const QORBaseUnknown_var& feature) {
  // Exactly the answer 1 counts as resolving; another value, or an object that is no B-rep
  // feature, gives false.
  const auto access = As<QORIMfBRep>(brep);
  return access && access->IsSolvable(feature) == kSolvable;
}

// A null feature comes back as null without a call to the service. Callers that compare the result
// with a feature rely on null when there is no master, where VisibleMasterOrSelf would hand back
// the feature itself.
QORISpecObject_var Master(const QORISpecObject_var& feature) {
  return feature ? QORMfProceduralServices::GetMasterFeature(feature, 1) : QORISpecObject_var();
}

/// The feature's visible master (master type 1), or the feature itself when it has none.
QORISpecObject_var VisibleMasterOrSelf(const QORISpecObject_var& feature) {
  const QORISpecObject_var master = Master(feature);
  return master ? master : feature;
}

bool CarriesProperty(const QORBaseUnknown_var& object, const char* name) {
  const auto property = As<QORIProperty>(object);
  return property && property->HasProperty(name);
}

/// A B-rep feature kept for attributes or colours, or held by a reroute feature, designates nothing the
/// reorder must respect.
bool IsKeptForOthers(const QORBaseUnknown_var& brep) {
  const auto spec = As<QORISpecObject>(brep);
  const QORISpecObject_var father = spec ? spec->GetFather() : QORISpecObject_var();
  if (father && father->IsSubTypeOf("QORZvrRGE")) return true;
  return CarriesProperty(brep, "FeatureForAttributes") || CarriesProperty(brep, "FeatureForColor");
}

using QORMfFamilyErrors::Guarded;

/// The referenced features of a B-rep feature, by master feature: first those of its accesses (the
/// initial ones), then those of its reference list.
struct References {
  Features initials;
  Features referenced;
};

References ReferencesOf(const QORBaseUnknown_var& brep) {
  References references;
  List accesses;
  QORZvrReorderGraphServices::GetBRepAccesses(brep, accesses);
  for (const auto& object : accesses) {
    const auto access = As<QORIBRepAccess>(object);
    const QORISpecObject_var master = access ? VisibleMasterOrSelf(access->GetFeature()) : QORISpecObject_var();
    if (master && !references.initials.Locate(master)) references.initials.Append(master);
  }
  // Starting from a copy puts the initials first and makes them a subset of the references. The
  // scans count on this: they look for initials among ordered elements, which OrderedBefore picks
  // from the references alone.
  references.referenced = references.initials;
  Features listed;
  if (const auto access = As<QORIMfBRep>(brep)) access->ListNecessaryFeatures(listed);
  for (const auto& feature : listed) {
    const QORISpecObject_var master = VisibleMasterOrSelf(feature);
    if (master && !references.referenced.Locate(master)) references.referenced.Append(master);
  }
  return references;
}

/// The features of `referenced` that lie in the list before `feature`, in list order.
Features OrderedBefore(const Features& referenced, const List& list, const QORBaseUnknown_var& feature) {
  // The position is 0 when the feature is not in the list; the cut below is then off and the whole
  // list is searched. With the feature at 4, positions 1 to 3 are looked at.
  const int limit = list.Locate(feature);
  Features ordered;
  for (const auto& element : list) {
    if (limit > 0 && list.Locate(element) >= limit) break;
    const auto spec = As<QORISpecObject>(element);
    if (spec && referenced.Locate(spec)) ordered.Append(spec);
  }
  return ordered;
}

// The pointer leads into the caller's records, so read it before anything is appended to them.
const QORZvrReorderBRepInfo* FindRecord(const QORListValQORZvrReorderBRepInfo& records, const QORBaseUnknown_var& brep,
                                        bool orderedOnly) {
  for (const auto& record : records)
    if (record.GetBRep() == brep && (!orderedOnly || record.OrderedComputed() == 1)) return &record;
  return nullptr;
}

/// What FindBRepReference knows of the feature it answers for and of the B-rep feature.
struct Scan {
  // These three are references, not copies: a scan must not outlive the arguments of the call that
  // built it.
  const QORBaseUnknown_var& feature;
  const QORBaseUnknown_var& brep;
  const List& list;
  bool modification = false;
  bool solid = false;
  QORBaseUnknown_var initialSupport;
  Features initials;
  List mains;
  List inverseModified;
};

/// The master of the B-rep feature's support when it rests on an initial support.
QORBaseUnknown_var InitialSupportMaster(const QORBaseUnknown_var& brep) {
  const auto priv = As<QORIMfBRepPriv>(brep);
  const auto access = As<QORIMfBRep>(brep);
  if (!priv || !access) return {};
  if (QORMfBRepUtils::GetBRepSupportType(priv->GetFeaturizeMode()) != MfInitialSupportType) return {};
  return Master(access->GetSupport());
}

/// The scan from the last ordered reference back; true when it reached its end.
bool ScanWithoutRecords(const Scan& scan, const QORBaseUnknown_var& element, QORBaseUnknown_var& out) {
  const bool resolves = Resolves(scan.brep, element);
  const bool onMain = scan.mains.Locate(element) != 0;
  const bool initial = scan.initials.Locate(As<QORISpecObject>(element)) != 0;
  // `out` is left alone here, so the answer is the element visited just before, or the last
  // ordered one when the scan stops at once. With A, B, C ordered, C unresolved and neither
  // initial nor modified by the feature, and B resolving on the main inputs, the answer is C.
  if (resolves && onMain) return true;
  if (!resolves) {
    List modifiers;
    Nav::GetInverseModifyingAll(scan.list, element, modifiers);
    const bool modifiedByFeature = !onMain && !scan.solid && modifiers.Locate(scan.feature);
    // The junction takes the place of the element as the answer and ends the scan. Outside an
    // ordered root set none is sought, and the element goes on to the test for initials.
    if (modifiedByFeature && IsOrderedSet(RootSetOf(element))) {
      Nav::GetJunction(scan.list, element, scan.feature, out);
      return true;
    }
    // For a modification, an initial feature off its main inputs does not end the scan: it is the
    // answer so far, and an earlier element may still replace it.
    if (initial && (onMain || !scan.modification)) {
      out = element;
      return true;
    }
  }
  out = element;
  return false;
}

// Stopping rule of recordMode 1. Unlike ScanWithoutRecords it can end on an element that resolves
// off the main inputs, and an initial feature ends it on whichever path it takes.
bool ScanWithRecords(const Scan& scan, const QORBaseUnknown_var& element, QORBaseUnknown_var& out, bool& junction) {
  const bool resolves = Resolves(scan.brep, element);
  const bool initial = scan.initials.Locate(As<QORISpecObject>(element)) != 0;
  if (!resolves) {
    out = element;
    return initial;
  }
  const bool rootOrdered = IsOrderedSet(RootSetOf(element));
  if (!rootOrdered || scan.solid) {
    out = element;
    return true;
  }
  const bool onMain = scan.mains.Locate(element) != 0;
  List modifiers;
  Nav::GetInverseModifyingAll(scan.list, element, modifiers);
  const bool modifiedByFeature = !onMain && modifiers.Locate(scan.feature);
  // The element resolves but modifies none of the initial features, so it is passed over without
  // becoming the answer. When no modifiers of initials are known the list tells nothing about the
  // element, and this rule is off.
  if ((onMain || modifiedByFeature) && !initial && !scan.inverseModified.IsEmpty() &&
      !scan.inverseModified.Locate(element)) {
    junction = true;
    return false;
  }
  out = element;
  return true;
}

void AddScopeInitialFeatures(const QORBaseUnknown_var& feature, List& gathered) {
  const auto behaviour = As<QORIMf3DBehavior2>(feature);
  if (!As<QORIPrtBooleanOperation>(feature) || !behaviour || FAILED(behaviour->IsAVolume())) return;
  // GetImpactedBRepFeatures has already turned away a feature without this interface, which is why
  // the conversion is used unchecked; a new caller must make the same test.
  QORBrpScope* scope = As<QORIGeometricalElement>(feature)->GetScope();
  if (!scope) return;
  // Gathered apart and merged at the end, so a walk that fails part way adds nothing. The inner
  // guard keeps the failure of one node from ending the walk.
  List found;
  const bool visited = Guarded([&] {
    for (QORBrpObject* node : scope->GetNodes()) {
      const int type = QORReportGNAccess::GetNodeType(node);
      if (type == 1 || type == 2 || type == 5) continue;
      QORISpecObject_var initial;
      Guarded(
          [&] { initial = QORMfGNServices::GetInitialFeature(node, MfNodeModification, MfFathersOrSons_InitialOnly); });
      AppendOnce(found, initial);
    }
  });
  if (!visited) return;
  for (const auto& initial : found) AppendOnce(gathered, initial);
}

// The lookup is made once, at the first call, and its answer holds for the life of the process.
// When the variable is defined, a trim also brings in the masters of the parts AnalyseSubElem
// lists, so their impact is counted with its own.
void AddTrimExtension(const QORBaseUnknown_var& feature, List& gathered) {
  // The status of the lookup is kept, not the value: 0 says the variable is defined.
  static const int status = QORGetEnvValue("QLX_REORDER_TEST_YELLOWGUARD", nullptr);
  const auto spec = As<QORISpecObject>(feature);
  if (status != 0 || !spec || !spec->IsSubTypeOf("WFSTrim")) return;
  Features parts;
  Guarded([&] { QORMfRerouteUtils::AnalyseSubElem(spec, parts); });
  for (const auto& part : parts) AppendOnce(gathered, Master(part));
}

// A father shape feature, when there is one, is the sole owner; the pointing objects are asked
// just in its absence, and sets among them do not count as owners.
List OwnersOf(const QORBaseUnknown_var& brep) {
  List owners;
  const auto priv = As<QORIMfBRepPriv>(brep);
  if (!priv) return owners;
  if (const QORISpecObject_var shape = priv->GetFatherShapeFeature()) {
    owners.Append(shape);
    return owners;
  }
  // A B-rep feature kept outside the features that use it belongs to those that hold it by a link.
  const auto access = As<QORISpecAttrAccess>(brep);
  if (!access) return owners;
  for (const auto& pointing : access->ListPointingObjects(QORIID(), 0, QORISpecAttrKey_var()))
    if (QORZvrSetServices::IsASet(pointing) != S_OK) AppendOnce(owners, pointing);
  return owners;
}

// Tries three ways in turn: the initial support as placed in the list, the initial features of the
// accesses, and last whether DependsOnOtherThan finds nothing else that is needed. One hit on one
// B-rep feature is enough.
bool UsesBRepDesignating(const QORBaseUnknown_var& user, const QORBaseUnknown_var& feature, const List& list,
                         const List& skip) {
  List breps;
  QORZvrReorderGraphServices::GetPointingBRepFeatures(user, breps);
  for (const auto& brep : breps) {
    const auto priv = As<QORIMfBRepPriv>(brep);
    const auto access = As<QORIMfBRep>(brep);
    if (!priv || !access) continue;
    if (QORMfBRepUtils::GetBRepSupportType(priv->GetFeaturizeMode()) == MfInitialSupportType) {
      const QORBaseUnknown_var master = Master(access->GetSupport());
      int index = 0;
      QORBaseUnknown_var holder;
      const HRESULT located = QORZvrReorderGraphServices::LocateInList(master, list, skip, index, holder);
      // S_OK means the master itself is in the list, and 1 that `holder` stands for it there. With
      // another answer nothing is placed and this test cannot succeed.
      const QORBaseUnknown_var placed = located == S_OK ? master : located == 1 ? holder : QORBaseUnknown_var();
      if (placed && placed == feature) return true;
    }
    if (!priv->IsAFeatureOfOtherKind()) {
      List accesses;
      QORZvrReorderGraphServices::GetBRepAccesses(brep, accesses);
      for (const auto& object : accesses) {
        const auto designated = As<QORIBRepAccess>(object);
        if (designated && Master(designated->GetBRepInitialFeature(kPlainFeatures)) == feature) return true;
      }
    }
    // Both interfaces are known to be present here, so a false answer cannot come from the early
    // return DependsOnOtherThan makes for objects that lack them.
    if (!QORZvrReorderGraphServices::DependsOnOtherThan(brep, feature)) return true;
  }
  return false;
}

}  // namespace

// Appends to `breps` without clearing it. Keeping nothing gives E_FAIL, just like an object that
// cannot be scanned; the callers here ignore the result and go by the list.
HRESULT QORZvrReorderGraphServices::GetPointingBRepFeatures(const QORBaseUnknown_var& feature, List& breps) {
  if (!feature) return E_INVALIDARG;
  const auto scan = As<QORISpecScan>(feature);
  if (!scan) return E_FAIL;
  const std::unique_ptr<List> scanned = scan->ScanFeatures();
  bool appended = false;
  for (const auto& object : *scanned) {
    if (!As<QORIMfBRep>(object) || IsKeptForOthers(object)) continue;
    breps.Append(object);
    appended = true;
  }
  return appended ? S_OK : E_FAIL;
}

// The answer of Guarded is dropped, so S_OK says that the object is a B-rep feature, not that its
// accesses could be read.
HRESULT QORZvrReorderGraphServices::GetBRepAccesses(const QORBaseUnknown_var& brep, List& accesses) {
  accesses.RemoveAll();
  const auto access = As<QORIMfBRep>(brep);
  if (!access) return E_FAIL;
  Guarded([&] { accesses = access->GetBRep(QORBaseUnknown_var()); });
  return S_OK;
}

// Asks for the impact of the feature and of those that stand behind it as a boolean operation or a
// trim, and merges the answers without duplicates. The result is the size of `out`, entries the
// caller had put there included.
int QORZvrReorderGraphServices::GetImpactedBRepFeatures(const QORBaseUnknown_var& feature, List& out) {
  const auto element = As<QORIGeometricalElement>(feature);
  if (!feature || !element) return 0;
  List gathered;
  AddScopeInitialFeatures(feature, gathered);
  AddTrimExtension(feature, gathered);
  AppendOnce(gathered, feature);
  for (const auto& source : gathered) {
    const auto access = As<QORISpecAttrAccess>(source);
    if (!access) continue;
    List impacted;
    Guarded([&] { QORMfBRepServices::BRepAnalyseImpact(access, impacted); });
    for (const auto& brep : impacted) AppendOnce(out, brep);
  }
  return out.Size();
}

// S_OK is returned in every case, so test `out`: null means that no reference to follow was found
// before `feature` in the list.
HRESULT QORZvrReorderGraphServices::FindBRepReference(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& brep,
                                                      const List& list, QORBaseUnknown_var& out, int recordMode,
                                                      QORListValQORZvrReorderBRepInfo& records) {
  out = QORBaseUnknown_var();
  Scan scan{feature, brep, list, false, false, {}, {}, {}, {}};
  scan.modification = IsModification(feature);
  scan.solid = IsASolid(feature);
  scan.initialSupport = InitialSupportMaster(brep);
  Features ordered;
  // A record is found by the B-rep feature alone and in both record modes, so its ordered
  // references are those of the feature and list it was made for. A change of the list does not
  // refresh it.
  if (const QORZvrReorderBRepInfo* record = FindRecord(records, brep, true)) {
    ordered = record->GetListOfOrderedReferenced();
    scan.initials = record->GetListOfInitials();
  } else {
    const References references = ReferencesOf(brep);
    scan.initials = references.initials;
    ordered = OrderedBefore(references.referenced, list, feature);
    // An empty ordered list is not recorded, so the next call for this B-rep feature collects its
    // references again.
    if (recordMode == 1 && !ordered.IsEmpty()) {
      QORZvrReorderBRepInfo made;
      made.SetBRep(brep);
      made.SetListOfReferenced(references.referenced);
      made.SetListOfOrderedReferenced(ordered);
      made.SetListOfInitials(references.initials);
      records.Append(made);
    }
  }
  if (ordered.IsEmpty()) return S_OK;
  Nav::GetAllMainInputs(list, feature, scan.mains);
  // ScanWithRecords alone reads these modifiers, and it returns before reading them when the
  // feature is a solid.
  if (recordMode == 1 && !scan.solid)
    for (const auto& initial : scan.initials) {
      List modifiers;
      Nav::GetInverseModifyingAll(list, initial, modifiers);
      for (const auto& modifier : modifiers) AppendOnce(scan.inverseModified, modifier);
    }
  // Default answer for a scan that stops or passes on without writing `out`, as when the last
  // reference already resolves on the main inputs.
  out = ordered[ordered.Size()];
  bool junction = false;
  for (int index = ordered.Size(); index >= 1; --index) {
    const QORBaseUnknown_var element = ordered[index];
    // The initial support wins once the walk reaches it, before resolving is tested and even after
    // a junction. An element nearer to the feature can still end the walk first.
    if (scan.initialSupport && element == scan.initialSupport) {
      out = element;
      return S_OK;
    }
    // With A initial, B plain and C a junction, B is skipped and A becomes the answer. If no
    // initial feature is left, `out` keeps its earlier value.
    if (junction && !scan.initials.Locate(ordered[index])) continue;
    const bool ended =
        recordMode == 1 ? ScanWithRecords(scan, element, out, junction) : ScanWithoutRecords(scan, element, out);
    if (ended) return S_OK;
  }
  return S_OK;
}

HRESULT QORZvrReorderGraphServices::GetBRepReferencedFeatures(const QORBaseUnknown_var& feature,
                                                              QORListValQORZvrReorderBRepInfo& records, List& out) {
  if (QORZvrSetServices::IsASet(feature) == S_OK) return S_OK;
  List breps;
  GetPointingBRepFeatures(feature, breps);
  for (const auto& brep : breps) {
    // The plain references do not depend on a place in the list, so a record without an ordered
    // part will do. References collected here are not recorded.
    const QORZvrReorderBRepInfo* record = FindRecord(records, brep, false);
    const Features referenced = record ? record->GetListOfReferenced() : ReferencesOf(brep).referenced;
    for (const auto& reference : referenced) AppendOnce(out, reference);
  }
  return S_OK;
}

// True when `feature` is not among the needed masters, or when another of them does not resolve
// the B-rep feature. With masters F and G and a question on F, the answer is false if G resolves
// it, which UsesBRepDesignating takes as a use of F.
bool QORZvrReorderGraphServices::DependsOnOtherThan(const QORBaseUnknown_var& brep, const QORBaseUnknown_var& feature) {
  const auto priv = As<QORIMfBRepPriv>(brep);
  const auto access = As<QORIMfBRep>(brep);
  if (!priv || !access) return false;
  Features listed;
  access->ListNecessaryFeatures(listed);
  if (!priv->IsSupportOnShapeInOut()) listed.Append(access->GetSupport());
  List masters;
  // AppendOnce keeps a master from being listed twice, so taking out one position below removes
  // `feature` entirely.
  for (const auto& referenced : listed) AppendOnce(masters, VisibleMasterOrSelf(referenced));
  const int at = masters.Locate(feature);
  if (!at) return true;
  masters.RemovePosition(at);
  for (const auto& other : masters)
    if (!Resolves(brep, other)) return true;
  return false;
}

// Impact analysis names the possible users, then UsesBRepDesignating confirms a candidate from its
// own B-rep features. The first one confirmed in list order is returned, or null.
QORBaseUnknown_var QORZvrReorderGraphServices::GetFirstDependentAfter(const QORBaseUnknown_var& feature,
                                                                      const List& list, const List& moved,
                                                                      const List& skip) {
  List impacted;
  GetImpactedBRepFeatures(feature, impacted);
  List users;
  for (const auto& brep : impacted)
    for (const auto& owner : OwnersOf(brep)) {
      int index = 0;
      QORBaseUnknown_var holder;
      // An owner that is not in the list itself counts through the object that holds it there;
      // with another answer it is dropped.
      const HRESULT located = LocateInList(owner, list, skip, index, holder);
      if (located == S_OK) AppendOnce(users, owner);
      if (located == 1) AppendOnce(users, holder);
    }
  // With no user in the list the search ends here, even if the last moved feature is absorbed.
  if (users.IsEmpty()) return {};
  const QORBaseUnknown_var lastMoved = moved.IsEmpty() ? QORBaseUnknown_var() : moved[moved.Size()];
  // A feature missing from the list has position 0, so the search then covers the list from 1. For
  // a feature at 2 it starts at 3.
  for (int index = list.Locate(feature) + 1; index <= list.Size(); ++index) {
    const QORBaseUnknown_var element = list[index];
    if (QORZvrSetServices::IsASet(element) == S_OK) continue;
    QORBaseUnknown_var absorbing;
    const bool lastAbsorbed =
        element == lastMoved && QORZvrAbsorptionServices::GetAbsorbing(element, absorbing, 0, nullptr) == S_OK;
    // Moved features are no candidates, save the last one when something absorbs it; that one is
    // tested even if it is not among the users.
    if (!(users.Locate(element) && !moved.Locate(element)) && !lastAbsorbed) continue;
    if (UsesBRepDesignating(element, feature, list, skip)) return element;
  }
  return {};
}
