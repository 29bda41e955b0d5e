// The check of the B-rep features that a replace must reroute: among those that lean on the replaced
// feature, the ones whose support is one of its results or whose selection needs it, then, pass after
// pass, those reached through the visible features of the fathers of the first ones.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"
#include "Kivaform/QORMfReroute/QORMfBRepRerouteServices.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

namespace {

// Narrows a list of B-rep features in place, working outwards from one feature. BRepListCheck
// gives each pass one entry of a growing list of features. IsFBImpactedByFeature leaves the kept
// B-rep features in its list, moves the open ones to undecided and may add features for later
// passes. What is still open at the end goes to KeepsUndecided. A failure that ends the check
// empties the list, so a partial result is not handed back. The last two methods stand apart from
// the passes: they compare selectors and search father chains.
constexpr QORTrail kCheck{"Erreur QORMfRerouteUtils::BRepListCheck;"};
constexpr QORTrail kImpacted{"Erreur QORMfRerouteUtils::IsFBImpactedByFeature;"};
constexpr const char* kForColor = "FeatureForColor";
constexpr int kSetSize = 31;

bool CarriesColor(const QORBaseUnknown_var& brep) {
  const auto properties = As<QORIProperty>(brep);
  return properties && properties->HasProperty(kForColor) != 0;
}

/// The 3D geometrical elements that the feature's structure relates to it, the feature itself, and the
/// result of each of them.
QORListValQORBaseUnknown_var ResultsOf(const QORISpecObject_var& feature) {
  QORListValQORBaseUnknown_var results;
  if (const auto analyse = As<QORIStructureAnalyse>(feature)) {
    try {
      analyse->AnalyseChildren("QORI3DGeometricalElement", results);
    } catch (const QORThrown& thrown) {
      // A failed analysis is noted but does not end the check; the feature itself is still added
      // below and judged with.
      kImpacted.Leave(9204);
      thrown.Flush();
    }
  }
  results.Append(feature);
  // The count is fixed before the loop because the loop appends to the same list. Results added
  // here are not asked for their own results in turn.
  const int count = results.Size();
  for (int position = 1; position <= count; ++position) {
    const auto entry = As<QORISpecObject>(results[position]);
    const QORISpecObject_var result = QORMfProceduralServices::GetFeatResultOut(entry, 0);
    // A feature that is its own result is already in the list and is not added twice.
    if (result && result != entry) results.Append(result);
  }
  return results;
}

/// The visible feature of the B-rep feature's father; null when there is none.
QORISpecObject_var VisibleFeatureOfFather(const QORISpecObject_var& brep) {
  const auto visible = As<QORISpecVisible>(brep->GetFather());
  QORBaseUnknown_var shown;
  if (!visible || FAILED(visible->GetVisibleRepresentative(nullptr, shown))) return {};
  return As<QORISpecObject>(shown);
}

/// Whether the feature's reroute of the B-rep feature goes through its selection.
bool SelectionNeeds(const QORIMfBRep_var& brep, const QORISpecObject_var& feature) {
  QORSysSimpleHashTable necessary(kSetSize, QORSimpleHashIt, QORSimpleHashCompare);
  if (FAILED(QORMfBRepRerouteServices::GetNecessaryFeaturesForReroute(brep, feature, &necessary, 0))) return false;
  // The table is searched by the implementation pointer of the feature, not by the interface
  // handle.
  const bool needed = necessary.Locate(feature->GetImpl(0)) != nullptr;
  necessary.RemoveAll();
  return needed;
}

enum class Verdict { Kept, Removed, Undecided };

/// What the check makes of a B-rep feature that stands on a support, against the feature's results.
Verdict JudgeSupported(const QORIMfBRep_var& brep, const QORISpecObject_var& support, const QORISpecObject_var& feature,
                       const QORListValQORBaseUnknown_var& results, QORListValQORISpecObject_var& specs) {
  // The support matches either directly or through its own result. Only when both miss is the more
  // indirect question asked, whether the selection needs the feature. A miss there too means
  // undecided, not removed, because a later pass may try another feature.
  if (!Holds(results, support) && !Holds(results, QORMfProceduralServices::GetFeatResultOut(support, 0)))
    return SelectionNeeds(brep, feature) ? Verdict::Kept : Verdict::Undecided;
  const QORISpecObject_var next = VisibleFeatureOfFather(As<QORISpecObject>(brep));
  // The feature shown for the father becomes the subject of a later pass. The two tests keep out
  // what this pass already covers and what is already queued, so the same feature is not tried
  // again and the passes come to an end.
  if (next && !Holds(results, next) && !Holds(specs, next)) specs.Append(next);
  return Verdict::Kept;
}

/// Whether the feature is among the 3D geometrical elements that the object's structure uses; `missing`
/// is left when the object has no structure analysis.
bool IsAParentOf(const QORISpecObject_var& object, const QORISpecObject_var& feature, int missing, bool& analysed) {
  const auto analyse = As<QORIStructureAnalyse>(object);
  analysed = static_cast<bool>(analyse);
  // A missing analysis counts as no, with the code given by the caller telling which of the two
  // objects lacked it.
  if (!analyse) {
    kCheck.Leave(missing);
    return false;
  }
  QORListValQORBaseUnknown_var parents;
  analyse->AnalyseParents("QORI3DGeometricalElement", parents);
  return Holds(parents, feature);
}

/// The last pass: whether an undecided entry, from another container than the feature's, still leans on
/// the feature through its structure or its master support's. False with `failed` set when the entry is
/// not checkable.
bool KeepsUndecided(const QORBaseUnknown_var& entry, const QORISpecObject_var& feature, bool& failed) {
  // Each of these three refusals sets failed, and BRepListCheck then empties its whole result. An
  // entry that is merely not dependent answers false without it and is dropped alone.
  const auto entryFeature = As<QORISpecObject>(entry);
  if (!entryFeature) return (failed = true, kCheck.Leave(9305), false);
  const auto brep = As<QORIMfBRep>(entry);
  if (!brep) return (failed = true, kCheck.Leave(9306), false);
  QORISpecObject_var master;
  brep->GetMasterSupport(master);
  if (!master) return (failed = true, kCheck.Leave(9307), false);
  try {
    if (entryFeature->GetFeatContainer() == feature->GetFeatContainer()) return false;
    bool analysed = false;
    if (IsAParentOf(entryFeature, feature, 9308, analysed)) return true;
    // Asked only when the entry's own structure does not name the feature: the link may run
    // through the master support instead.
    return IsAParentOf(master, feature, 9309, analysed);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return false;
  }
}

}  // namespace

// Replaces the content of impacted with the features that must be rerouted. The mode is passed on
// to each pass, where it matters only for features without a master support.
void QORMfRerouteUtils::BRepListCheck(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& impacted,
                                      int mode) {
  if (!feature) {
    impacted.RemoveAll();
    return kCheck.Leave(9301);
  }
  if (impacted.IsEmpty()) return;
  if (!feature->GetFeatContainer()) {
    impacted.RemoveAll();
    return kCheck.Leave(9302);
  }
  try {
    // The input is copied and the list emptied at once, because impacted now collects the results
    // of the passes.
    QORListValQORBaseUnknown_var work = impacted, undecided;
    impacted.RemoveAll();
    QORListValQORISpecObject_var specs;
    specs.Append(feature);
    // The pass number is also the position in specs. Say specs starts as F, and pass 1 keeps A,
    // whose father shows P: specs is then F, P, and pass 2 judges the undecided ones against P.
    for (int pass = 1;; ++pass) {
      const QORISpecObject_var spec = specs[pass];
      if (!spec) {
        impacted.RemoveAll();
        return kCheck.Leave(9303);
      }
      if (FAILED(IsFBImpactedByFeature(spec, mode, work, specs, undecided))) {
        impacted.RemoveAll();
        return kCheck.Leave(9304);
      }
      // After the call, work holds only what this pass kept; the rest was removed or moved to
      // undecided.
      impacted.Append(work);
      // Stops when no further feature is queued or nothing is left to judge. The first test also
      // keeps specs[pass] within the list in the next round.
      if (pass >= specs.Size() || undecided.IsEmpty()) break;
      work = undecided;
      undecided.RemoveAll();
    }
    // Goes backwards, so removing an entry leaves the positions still to be visited unchanged.
    for (int position = undecided.Size(); position >= 1; --position) {
      bool failed = false;
      const bool kept = KeepsUndecided(undecided[position], feature, failed);
      if (failed) {
        impacted.RemoveAll();
        return;
      }
      if (!kept) undecided.RemovePosition(position);
    }
    impacted.Append(undecided);
  } catch (const QORThrown& thrown) {
    impacted.RemoveAll();
    kCheck.Leave(9399);
    thrown.Flush();
  }
}

// Judges each entry of list against one feature. Kept entries stay in list, undecided ones move to
// undecided, and specs may grow. On failure list is emptied, but whatever was already added to the
// other two stays.
HRESULT QORMfRerouteUtils::IsFBImpactedByFeature(const QORISpecObject_var& feature, int mode,
                                                 QORListValQORBaseUnknown_var& list,
                                                 QORListValQORISpecObject_var& specs,
                                                 QORListValQORBaseUnknown_var& undecided) {
  const auto fail = [&](int code) {
    list.RemoveAll();
    return kImpacted.Fail(code);
  };
  if (!feature) return fail(9201);
  if (!feature->GetFeatContainer()) return fail(9202);
  try {
    const QORListValQORBaseUnknown_var results = ResultsOf(feature);
    if (results.IsEmpty()) return fail(9205);
    for (int position = list.Size(); position >= 1; --position) {
      const auto brep = As<QORIMfBRep>(list[position]);
      // An object that is not a B-rep feature is left in the list and so counts as kept.
      if (!brep) continue;
      QORISpecObject_var master;
      brep->GetMasterSupport(master);
      if (!master) {
        // Without a master support there is nothing to compare, so the entry goes for good. The
        // exception is a coloured feature in mode 1, which stays.
        if (mode != 1 || !CarriesColor(list[position])) list.RemovePosition(position);
        continue;
      }
      Verdict verdict = Verdict::Undecided;
      try {
        // If the judgement throws, the verdict keeps its starting value Undecided, so one entry
        // that can't be read is put off to a later pass and does not fail the whole call.
        verdict = JudgeSupported(brep, master, feature, results, specs);
      } catch (const QORThrown& thrown) {
        thrown.Flush();
      }
      if (verdict == Verdict::Kept) continue;
      if (verdict == Verdict::Undecided) undecided.Append(list[position]);
      list.RemovePosition(position);
    }
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return fail(9299);
  }
  return S_OK;
}

// Adds to out the candidates whose support lies at or below one of specs and whose selector is
// affected by that of brep. The answer depends on whether out is empty at the end, so the caller
// should pass it in empty for S_OK to mean that something was found.
HRESULT QORMfRerouteUtils::GetFeatureBrepImpactedByFeatureBrep(const QORIMfBRep_var& brep,
                                                               QORListValQORISpecObject_var* specs,
                                                               QORListValQORBaseUnknown_var* candidates,
                                                               QORListValQORBaseUnknown_var* out) {
  const auto priv = As<QORIMfBRepPriv>(brep);
  if (!brep || !specs || !candidates || !out) return E_FAIL;
  if (!candidates->IsEmpty() && priv) {
    QORZvrHandedSelector selector(*priv, priv->GetSelector());
    for (int position = candidates->Size(); position >= 1 && selector; --position) {
      const auto candidate = As<QORIMfBRepPriv>((*candidates)[position]);
      const auto candidateBRep = As<QORIMfBRep>((*candidates)[position]);
      // The father test comes before the candidate's selector is fetched, so selectors are taken
      // only for candidates that can count.
      if (!candidate || !candidateBRep || !IsAFatherInList(candidateBRep->GetSupport(), specs)) continue;
      QORZvrHandedSelector candidateSelector(*candidate, candidate->GetSelector());
      if (!candidateSelector) continue;
      if (selector->IsSelectorImpacted(*candidateSelector)) out->Append((*candidates)[position]);
      // Given back in each round, before the next candidate's selector is taken; the one of brep
      // is held until the loop is over.
      candidateSelector.GiveBack();
    }
    selector.GiveBack();
  }
  return out->IsEmpty() ? E_FAIL : S_OK;
}

// Climbs from the feature itself to its fathers and returns the 1-based position of the first
// match, or 0. The nearest one wins: with the list A, B and a feature under B, which is under A,
// the answer is 2.
int QORMfRerouteUtils::IsAFatherInList(const QORISpecObject_var& feature, const QORListValQORISpecObject_var* list) {
  if (!list) return 0;
  for (QORISpecObject_var current = feature; current; current = current->GetFather())
    for (int position = 1; position <= list->Size(); ++position)
      if ((*list)[position] == current) return position;
  return 0;
}
