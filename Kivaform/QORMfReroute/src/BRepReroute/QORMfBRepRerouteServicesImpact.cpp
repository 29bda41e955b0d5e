// Services over the B-rep features that a feature impacts: the one-shot geometric reroute granted to them,
// the move of their support, the B-rep features one of them impacts, what their reroute needs, the
// attributes that point at them, and the release of lists of accesses.

#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecObject.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccessFactory.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"
#include "Kivaform/QORMfReroute/QORMfBRepRerouteServices.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

namespace {

constexpr QORTrail kAllow{"QORMfBRepRerouteServices::AllowGeomRerouteOnFeatureBrepImpactedByFeature"};
constexpr QORTrail kAllowList{"QORMfBRepRerouteServices::AllowGeomRerouteOnListOfFeatureBrepImpactedByFeature"};
constexpr QORTrail kChange{"QORMfBRepRerouteServices::ChangeSupportOnFeatureBrepImpactedByFeature"};
constexpr const char* kSetSupportKo =
    "QORMfBRepRerouteServices::ChangeSupportOnFeatureBrepImpactedByFeature warning SetSupport KO";
constexpr QORTrail kNecessary{"Erreur QORMfBRepRerouteServices::GetNecessaryFeaturesForReroute;"};

/// The impact analysis that a grant or a move of support stands on: both lists, in mode 1.
HRESULT ImpactedInMode1(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& first,
                        QORListValQORBaseUnknown_var& second) {
  // The call has to be given a list of analysed features, but neither the grants nor the move of
  // support needs it, so it is dropped on return.
  QORListValQORISpecObject_var specs;
  return QORMfRerouteUtils::GetAllFeatureBrepImpacted(1, feature, specs, first, second);
}

/// Grants the geometric reroute to the entry when it is a B-rep feature; one already granted keeps the
/// orientation recorded then.
void Grant(const QORBaseUnknown_var& entry) {
  // Both tests must pass. An entry that is not a QORISpecObject is left alone, and a feature
  // without QORIMfBRepPriv is skipped silently, so callers can hand over mixed lists.
  if (!As<QORISpecObject>(entry)) return;
  if (const auto brep = As<QORIMfBRepPriv>(entry)) brep->AuthorizeGeomReroute();
}

// Entries are converted to QORISpecObject before the comparison, so one that is not a feature
// cannot match. The scan is linear, and callers that ask once per candidate pay for the whole list
// each time.
bool HoldsFeature(const QORListValQORBaseUnknown_var& list, const QORISpecObject_var& feature) {
  for (const QORBaseUnknown_var& entry : list)
    if (const auto other = As<QORISpecObject>(entry); other && other == feature) return true;
  return false;
}

/// Whether the B-rep feature's support is connected to the result the shape body takes in.
bool StandsOnImportedResult(const QORIMfBRep_var& brep) {
  const auto priv = As<QORIMfBRepPriv>(brep);
  if (!priv) return false;
  QORBaseUnknown_var raw;
  // GetSupport yields a feature; the raw object is asked for here because the answer depends on
  // which attribute the support is.
  priv->GetObjSupport(raw);
  const auto attribute = As<QORISpecAttribute>(raw);
  // A support that is itself a feature gives false, even if its name happens to be MaResultIN.
  return attribute && !As<QORISpecObject>(raw) && attribute->GetName() == QORString(MaResultIN);
}

// GetFeatureBrepImpactedByFeatureBrep refuses these kinds and IsAMfSubElem reports them, so a kind
// added here changes both answers.
bool IsSubElementKind(const QORBaseUnknown_var& feature) {
  return As<QORIMfAxis>(feature) || As<QORIMfExtremity>(feature) || As<QORIMfPlanarSubElement>(feature);
}

/// The B-rep features, among those the visible feature of the B-rep feature's father impacts, whose
/// selection the B-rep feature's selection impacts.
void ImpactedThroughVisibleFather(const QORIMfBRep_var& brep, const QORListValQORISpecObject_var* specs,
                                  QORListValQORBaseUnknown_var& impacted) {
  const auto feature = As<QORISpecObject>(brep);
  const QORISpecObject_var father = feature ? feature->GetFather() : QORISpecObject_var();
  const auto visible = As<QORISpecVisible>(father);
  QORBaseUnknown_var shown;
  // A missing link on the way from father to visible representative returns with impacted
  // untouched, which the caller sees as nothing found.
  if (!visible || FAILED(visible->GetVisibleRepresentative(nullptr, shown))) return;
  const auto shownFeature = As<QORISpecObject>(shown);
  if (!shownFeature) return;
  QORListValQORISpecObject_var analysed;
  QORListValQORBaseUnknown_var first, second;
  // The test is for S_OK exactly, so another success code such as S_FALSE also ends the search
  // here.
  if (QORMfRerouteUtils::GetAllFeatureBrepImpacted(0, shownFeature, analysed, first, second) != S_OK) return;
  // The helper wants a non-const pointer to specs, hence the cast. The second list is not passed
  // on, so what is found comes from the first.
  QORMfRerouteUtils::GetFeatureBrepImpactedByFeatureBrep(brep, const_cast<QORListValQORISpecObject_var*>(specs), &first,
                                                         &impacted);
}

}  // namespace

// The unnamed int has no effect, since ImpactedInMode1 fixes the mode. The two lists are granted
// one after the other without being merged, so a feature in both is authorized twice, and the
// second time keeps the recorded orientation. A failed analysis returns before anything is
// granted.
HRESULT QORMfBRepRerouteServices::AllowGeomRerouteOnFeatureBrepImpactedByFeature(const QORISpecObject_var& feature,
                                                                                 int) {
  if (!feature) return kAllow.Fail(9101);
  return kAllow.Guard(9108, [&] {
    QORListValQORBaseUnknown_var first, second;
    if (FAILED(ImpactedInMode1(feature, first, second))) return kAllow.Fail(9102);
    for (const QORBaseUnknown_var& entry : first) Grant(entry);
    for (const QORBaseUnknown_var& entry : second) Grant(entry);
    return S_OK;
  });
}

// Grants the reroute to those candidates that the analysis of the feature also lists. The
// candidates list is just read: entries that are passed over stay in it and are not reported, and
// the result is S_OK even when nothing was granted.
HRESULT QORMfBRepRerouteServices::AllowGeomRerouteOnListOfFeatureBrepImpactedByFeature(
    const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& candidates) {
  if (!feature) return kAllowList.Fail(9101);
  return kAllowList.Guard(9108, [&] {
    QORListValQORBaseUnknown_var impacted, second;
    if (FAILED(ImpactedInMode1(feature, impacted, second))) return kAllowList.Fail(9102);
    // A candidate counts as impacted whichever list holds it. Duplicates can stay, because the
    // merged list is only searched.
    impacted.Append(second);
    QORListValQORBaseUnknown_var granted;
    for (const QORBaseUnknown_var& candidate : candidates) {
      const auto candidateFeature = As<QORISpecObject>(candidate);
      // With candidates A, B, A, C and impacted features A and C, granted ends up as A, C: B is
      // not impacted and the second A is already held.
      if (!candidateFeature || HoldsFeature(granted, candidateFeature) || !HoldsFeature(impacted, candidateFeature))
        continue;
      granted.Append(candidateFeature);
    }
    for (const QORBaseUnknown_var& entry : granted) Grant(entry);
    return S_OK;
  });
}

// Gives the impacted B-rep features a new support. Mode 1 spares those that stand on the imported
// result; any other mode moves them too. A refused SetSupport is logged and the loop goes on, so a
// success code does not prove that all of them moved.
HRESULT QORMfBRepRerouteServices::ChangeSupportOnFeatureBrepImpactedByFeature(int mode,
                                                                              const QORISpecObject_var& feature,
                                                                              const QORBaseUnknown_var& newSupport) {
  if (!feature) return kChange.Fail(9201);
  return kChange.Guard(9299, [&] {
    QORListValQORBaseUnknown_var impacted, second;
    // The code is kept because the method returns it at the end, so a success other than S_OK
    // still reaches the caller.
    const HRESULT analysis = ImpactedInMode1(feature, impacted, second);
    if (analysis < 0) return kChange.Fail(9202);
    impacted.Append(second);
    // A feature present in both lists would otherwise have its support set twice.
    impacted.RemoveDuplicates();
    const auto support = As<QORISpecObject>(newSupport);
    for (const QORBaseUnknown_var& entry : impacted) {
      const auto brep = As<QORIMfBRep>(entry);
      if (!brep || (mode == 1 && StandsOnImportedResult(brep))) continue;
      if (brep->SetSupport(support) < 0) {
        // The warning carries the negated feature number, so feature 42 is logged as -42, or 0
        // when the identity is not a QORSpecObject.
        const auto* object = dynamic_cast<QORSpecObject*>(entry->Identity());
        QORSysBftier(object ? -object->Number() : 0, kSetSupportKo, 0);
      }
    }
    return analysis;
  });
}

// Works in two passes: the analysis of the B-rep feature itself, then, if the list is still empty,
// the search through the visible feature of its father. The two unnamed lists are ignored. E_FAIL
// stands both for an input that is refused and for an empty result.
HRESULT QORMfBRepRerouteServices::GetFeatureBrepImpactedByFeatureBrep(
    const QORISpecObject_var& brepFeature, const QORListValQORISpecObject_var* specs,
    const QORListValQORISpecObject_var*, const QORListValQORISpecObject_var*,
    std::unique_ptr<QORListValQORBaseUnknown_var>& impacted) {
  const auto brep = As<QORIMfBRep>(brepFeature);
  // These refusals come before the list is created, so impacted may still be null after them; the
  // later failures leave a list in place.
  if (!brep || IsSubElementKind(brep) || As<QORIMf3DAxisSystem>(brep)) return E_FAIL;
  // A list supplied by the caller is added to, not cleared, and the emptiness tests below count
  // what it already held. Pass a null or empty one to learn about this call alone.
  if (!impacted) impacted = std::make_unique<QORListValQORBaseUnknown_var>();
  const QORISpecObject_var support = brep->GetSupport();
  if (!support || As<QORIMf3DAxisSystem>(support)) return E_FAIL;

  QORListValQORISpecObject_var analysed;
  QORListValQORBaseUnknown_var first, second;
  if (QORMfRerouteUtils::GetAllFeatureBrepImpacted(0, brepFeature, analysed, first, second) == S_OK) {
    // Positions start at 1 and are walked backwards, so qualifying entries 1, 2, 3 are appended as
    // 3, 2, 1.
    for (int position = first.Size(); position >= 1; --position) {
      const auto candidate = As<QORIMfBRep>(first[position]);
      // It is the candidate's support, not the candidate, that is checked against specs.
      if (candidate && QORMfRerouteUtils::IsAFatherInList(candidate->GetSupport(), specs))
        impacted->Append(first[position]);
    }
  }
  if (impacted->IsEmpty()) ImpactedThroughVisibleFather(brep, specs, *impacted);
  return impacted->IsEmpty() ? E_FAIL : S_OK;
}

// Collects the features that the selector of brep needs, resolved once in the naming context of
// brep and once in that of feature. The table is emptied as soon as the arguments are known to be
// non-null, and again when the guarded part fails, so a failure there does not leave a partial
// set.
HRESULT QORMfBRepRerouteServices::GetNecessaryFeaturesForReroute(QORIMfBRep_var brep, QORISpecObject_var feature,
                                                                 QORSysSimpleHashTable* features, int mode) {
  if (!brep || !feature || !features) return kNecessary.Fail(9701);
  features->RemoveAll();
  const auto brepFeature = As<QORISpecObject>(brep);
  if (!brepFeature) return kNecessary.Fail(9702);
  const auto priv = As<QORIMfBRepPriv>(brep);
  if (!priv) return kNecessary.Fail(97021);
  // Declared outside the guarded body so that the failure branch below can still give the selector
  // back.
  QORZvrHandedSelector selector;
  const HRESULT result = kNecessary.Guard(9706, [&] {
    const auto brepContext = NamingContextOf(brepFeature);
    if (!brepContext) return kNecessary.Fail(9703);
    selector.Hold(*priv, priv->GetSelector());
    if (!selector) return kNecessary.Fail(9704);
    QORListValQORBaseUnknown_var found;
    QORMfBRepResolve::GetNecessaryFeatures(selector, brepContext, found);
    const auto featureContext = NamingContextOf(feature);
    if (!featureContext) return kNecessary.Fail(9705);
    QORMfBRepResolve::GetNecessaryFeatures(selector, featureContext, found);
    selector.GiveBack();
    // Mode 0 alone adds the support, and not when the B-rep feature reports it as being on shape
    // in/out.
    if (mode == 0 && !brep->IsSupportOnShapeInOut())
      if (const QORISpecObject_var support = brep->GetSupport()) found.Append(support);
    // Both contexts can yield the same feature, and the support may be among them already.
    found.RemoveDuplicates();
    for (const QORBaseUnknown_var& entry : found)
      if (const auto necessary = As<QORISpecObject>(entry)) features->Insert(necessary->GetImpl(0));
    return S_OK;
  });
  if (FAILED(result)) {
    selector.GiveBack();
    features->RemoveAll();
  }
  return result;
}

// Gathers key names from the links on the father, when it is of one of the two kinds tested, and
// then from those on the B-rep feature itself. The list is emptied first and stays empty without a
// father. Names are not made unique, so one can appear twice.
void QORMfBRepRerouteServices::GetPointingAttrsOnBRepFeature(const QORISpecObject_var& brepFeature,
                                                             QORListValQORUnicodeString& names) {
  names.RemoveAll();
  const QORISpecObject_var father = brepFeature ? brepFeature->GetFather() : QORISpecObject_var();
  if (!father) return;
  const bool relimited = father->GetImpl(0)->IsAKindOf("QORZvrRGE") != 0;
  if (relimited || father->GetImpl(0)->IsAKindOf("KGTRelayLT")) {
    if (const auto access = As<QORISpecAttrAccess>(father))
      for (const QORSpecPointing& link : access->ListPointing()) {
        // Component keys are dropped for a QORZvrRGE father but kept for a KGTRelayLT one.
        if (!link.object || !link.key || (relimited && IsComponentKey(link.key))) continue;
        names.Append(QORUnicodeString(link.key->GetName()));
      }
  }
  const auto access = As<QORISpecAttrAccess>(brepFeature);
  if (!access) return;
  for (const QORSpecPointing& link : access->ListPointing()) {
    if (!link.object || !link.key) continue;
    if (As<QORIMfBRep>(link.object) && IsComponentKey(link.key)) continue;
    // The father and its direct children count here; a link whose object sits one level deeper is
    // left out, because its father is another feature.
    if (link.object == father || link.object->GetFather() == father)
      names.Append(QORUnicodeString(link.key->GetName()));
  }
}

unsigned char QORMfBRepRerouteServices::IsAMfSubElem(const QORISpecObject_var& feature) {
  return feature && IsSubElementKind(feature) ? 1 : 0;
}

// Has the factory of the feature's B-rep container unset the accesses, then leaves the list empty.
// Without such a factory it returns early and the list keeps its handles.
void QORMfBRepRerouteServices::ClearBRepListP(const QORISpecObject_var& feature, QORListPtrQORIBRepAccess* list) {
  if (!feature || !list || list->IsEmpty()) return;
  const auto factory = As<QORIBRepAccessFactory>(QORMfBRepServices::GetBRepContainer(feature));
  if (!factory) return;
  QORListValQORBaseUnknown_var handles;
  for (QORIBRepAccess_var& access : *list)
    if (access) {
      // The access must be in the second list before its slot is cleared, or there would be
      // nothing left to pass to the factory.
      handles.Append(access);
      access = {};
    }
  list->RemoveAll();
  factory->UnsetBRepAccesses(handles);
}

// Passes the caller's own list to the factory, with no intermediate copy and no clearing step
// here.
void QORMfBRepRerouteServices::ClearBRepListV(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& list) {
  if (!feature || list.IsEmpty()) return;
  const auto factory = As<QORIBRepAccessFactory>(QORMfBRepServices::GetBRepContainer(feature));
  if (factory) factory->UnsetBRepAccesses(list);
}

// Drops the handles without going through a factory, so in contrast to ClearBRepListP the accesses
// are not unset and no feature is needed.
void QORMfBRepRerouteServices::ReleaseBRepListP(QORListPtrQORIBRepAccess* list) {
  if (!list) return;
  for (QORIBRepAccess_var& access : *list) access = {};
  list->RemoveAll();
}
