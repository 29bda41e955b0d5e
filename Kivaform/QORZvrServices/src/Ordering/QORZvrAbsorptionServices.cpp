// The absorption of features in ordered bodies: following the absorbed and absorbing features, gathering
// them, comparing positions and cutting to limits.

#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/Delegation/QORZvrDelegateFLAGS.h"
#include "Host/Modeler/Errors/QORZvrErrors.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORIInputDescriptionPro.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingCache.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrSpecificationServices.h"
#include "Kivaform/QORZvrServices/QORZvrTypeServices.h"
#include "Kivaform/QORZvrServices/QORZvrVirtualPositioning.h"

namespace {

constexpr const char* kBackUpType = "FeatureBackUpGeoElem3D";
constexpr QORTrail kFullAbsorbings{"QORZvrAbsorptionServices::GetFullAbsorbings"};
/// The walks take this many steps on trust; beyond it every feature met is recorded and a repeat is a cycle.
constexpr int kUncheckedSteps = 40;

/// A kind by late type or, for features, by feature type: start-up types need not be late types.
bool IsBackUp(const QORBaseUnknown_var& feature) { return feature && IsKindOrSubType(feature, kBackUpType); }

/// The feature's own description when it declares a modification, else null.
QORIInputDescription_var OwnModification(const QORBaseUnknown_var& feature) {
  // A type that cannot be read counts as no modification, just like a missing description.
  const auto description = As<QORIInputDescription>(feature);
  QORIInputDescription::FeatureType type = QORIInputDescription::FeatureType_Creation;
  if (!description || FAILED(description->GetFeatureType(type))) return {};
  return type == QORIInputDescription::FeatureType_Modification ? description : QORIInputDescription_var();
}

// A failed read gives an empty list, so that entries written before the failure are not used.
QORListValQORBaseUnknown_var ModifiedFeatures(const QORIInputDescription_var& description) {
  QORListValQORBaseUnknown_var modified;
  if (FAILED(description->GetListOfModifiedFeatures(modified))) modified.RemoveAll();
  return modified;
}

/// Appends what was found, once each; S_OK when something was found.
HRESULT AppendFound(QORListValQORBaseUnknown_var& found, QORListValQORBaseUnknown_var& output) {
  found.RemoveDuplicates();
  output.Append(found);
  output.RemoveDuplicates();
  return found.Size() ? S_OK : S_FALSE;
}

/// The walks' guard: counts the steps and, past the trusted number, reports a feature met twice.
class CycleGuard {
 public:
  /// False when the feature was met before, once the walk has gone on long enough to check.
  bool Step(const QORBaseUnknown_var& feature) {
    if (++steps_ <= kUncheckedSteps) return true;
    if (seen_.Locate(feature)) return false;
    seen_.Append(feature);
    return true;
  }
  /// For walks that count expansions apart from the features they meet.
  void Expand() { ++steps_; }
  bool Meet(const QORBaseUnknown_var& feature) {
    if (steps_ <= kUncheckedSteps) return true;
    if (seen_.Locate(feature)) return false;
    seen_.Append(feature);
    return true;
  }

 private:
  int steps_ = 0;
  QORListValQORBaseUnknown_var seen_;
};

bool Has(QORZviLimitingPosition mask, QORZviLimitingPosition bit) { return (mask & bit) != 0; }

}  // namespace

// Climbs from the feature through its federators and returns the set within which absorption is
// judged. A qualifying MechanicalTool ends the climb at once; a HybridBody or WFSTool is only
// remembered, so the outermost one wins. For a feature in H1, itself in H2 directly under the
// part, the answer is H2. Null means that no absorption applies, and the callers here treat it as
// nothing found.
QORBaseUnknown_var QORZvrAbsorptionServices::GetAbsorptionRoot(const QORBaseUnknown_var& feature,
                                                               const QORZvrVirtualPositioning* positioning) {
  QORBaseUnknown_var candidate;
  QORBaseUnknown_var current = feature;
  QORBaseUnknown_var federator = current ? QORZvrSetServices::GetFederator(current, positioning) : QORBaseUnknown_var();
  while (federator) {
    if (IsKindOrSubType(current, "MechanicalTool")) {
      // A body is a root unless a solid feature consumes it; then the enclosing body is looked for.
      const auto behaviour = As<QORIMf3DBehavior>(federator);
      if (!behaviour || FAILED(behaviour->IsASolid())) return current;
    }
    // Without a meta object the kinds cannot be told, so the climb gives up, even on a candidate
    // already remembered.
    if (!current->GetMetaObject()) return {};
    if (IsKindOrSubType(current, "MechanicalPart")) return candidate;
    if (IsKindOrSubType(current, "HybridBody")) candidate = current;
    if (IsKindOrSubType(current, "WFSTool")) {
      const auto set = As<QORIWFSTool>(current);
      int type = 0;
      // A tool of type 0, or one whose type cannot be read, rules out a root altogether and does
      // not fall back on an inner candidate.
      if (!set || FAILED(set->GetType(type)) || type == 0) return {};
      candidate = current;
    }
    current = federator;
    federator = QORZvrSetServices::GetFederator(current, positioning);
  }
  return candidate;
}

// A negative order means that first comes before second, 0 the same position, and a positive one
// that it comes after. With a virtual positioning the supposed places are compared, otherwise the
// real ones.
HRESULT QORZvrAbsorptionServices::ComparePosition(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second,
                                                  int& order, const QORZvrVirtualPositioning* positioning) {
  return positioning ? positioning->ComparePosition(first, second, order)
                     : QORZvrOrderingServices::ComparePosition(first, second, order);
}

// A feature may hand its description over to another object; carrier is then that object,
// otherwise the feature itself. S_FALSE says that nobody was asked or that the question is not
// implemented. The description can be null even after a success, so callers have to test it.
HRESULT QORZvrAbsorptionServices::GetFinalInputDescription(const QORBaseUnknown_var& feature,
                                                           QORIInputDescription_var& description,
                                                           QORBaseUnknown_var& carrier) {
  description = As<QORIInputDescription>(feature);
  carrier = feature;
  const auto pro = As<QORIInputDescriptionPro>(feature);
  if (!pro) return S_FALSE;
  QORBaseUnknown_var handed;
  const HRESULT status = pro->GetInputDescriptionObject(handed);
  // E_NOTIMPL is itself a failure code, so it must be caught before the general test; otherwise a
  // feature that merely does not hand over would count as an error.
  if (status == E_NOTIMPL) return S_FALSE;
  if (FAILED(status)) return status;
  if (handed) {
    description = As<QORIInputDescription>(handed);
    carrier = handed;
  }
  return S_OK;
}

// Looks for a modification in two places: the final description of the feature, then that of its
// result-out feature. In the second case description and carrier both move to the result-out side,
// so callers must go on with carrier and not with the feature they passed.
HRESULT QORZvrAbsorptionServices::GetModificationTypeFinalInputDescription(const QORBaseUnknown_var& feature,
                                                                           QORIInputDescription_var& description,
                                                                           QORBaseUnknown_var& carrier) {
  if (FAILED(GetFinalInputDescription(feature, description, carrier)) || !description) return E_FAIL;
  QORIInputDescription::FeatureType type = QORIInputDescription::FeatureType_Creation;
  if (FAILED(description->GetFeatureType(type))) return E_FAIL;
  if (type != QORIInputDescription::FeatureType_Modification) {
    const QORBaseUnknown_var resultOut = QORZvrDelegateFLAGS::DELEGATE_CONVERGENCE_VDQ()
                                             ? QORZvlGNServices::GetFeatRO_or_ROC(feature, 0)
                                             : QORZvlGNServices::GetFeatResultOut(feature, 0, 0);
    // A result-out feature that is the feature itself would only repeat the answer already read.
    if (resultOut && !(resultOut == feature)) {
      if (FAILED(GetFinalInputDescription(resultOut, description, carrier)) || !description) return E_FAIL;
      if (FAILED(description->GetFeatureType(type))) return E_FAIL;
    }
  }
  return type == QORIInputDescription::FeatureType_Modification ? S_OK : E_FAIL;
}

// Gives the features that this one modifies within its own absorption root, added to the caller's
// list. If F modifies A in the same root and B in another body, only A is absorbed.
HRESULT QORZvrAbsorptionServices::GetAbsorbed(const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var& absorbed,
                                              const QORZvrVirtualPositioning* positioning) {
  // The cache is asked only for real positions. S_OK is its answer, a failure goes back to the
  // caller, and any other success means that it has none, so the answer is worked out below. The
  // other queries follow the same pattern.
  if (!positioning) {
    QORListValQORBaseUnknown_var cached;
    const HRESULT answer = QORZvrOrderingCache::GetAbsorbed(feature, cached);
    if (answer == S_OK) return AppendFound(cached, absorbed);
    if (FAILED(answer)) return answer;
  }
  const QORBaseUnknown_var root = GetAbsorptionRoot(feature, positioning);
  if (!root) return S_FALSE;
  const auto description = OwnModification(feature);
  if (!description) return S_FALSE;
  QORListValQORBaseUnknown_var found;
  for (const QORBaseUnknown_var& modified : ModifiedFeatures(description))
    if (modified && GetAbsorptionRoot(modified, positioning) == root) found.Append(modified);
  return AppendFound(found, absorbed);
}

// Returns the first modified feature that shares the root, in the order of the description: for X
// in another root, then A and B, the answer is A. Unlike the list queries it overwrites its
// output.
HRESULT QORZvrAbsorptionServices::GetMainInput(const QORBaseUnknown_var& feature, QORBaseUnknown_var& input,
                                               const QORZvrVirtualPositioning* positioning) {
  if (!positioning) {
    QORBaseUnknown_var cached;
    const HRESULT answer = QORZvrOrderingCache::GetMainInput(feature, cached);
    if (answer == S_OK) {
      input = cached;
      // A null kept in the cache is an answer too: it says that there is no main input, so nothing
      // is computed again.
      return input ? S_OK : S_FALSE;
    }
    if (FAILED(answer)) return answer;
  }
  input = {};
  const QORBaseUnknown_var root = GetAbsorptionRoot(feature, positioning);
  if (!root) return S_FALSE;
  const auto description = OwnModification(feature);
  if (!description) return S_FALSE;
  for (const QORBaseUnknown_var& modified : ModifiedFeatures(description))
    if (modified && GetAbsorptionRoot(modified, positioning) == root) {
      input = modified;
      return S_OK;
    }
  return S_FALSE;
}

HRESULT QORZvrAbsorptionServices::IsAbsorbing(const QORBaseUnknown_var& feature,
                                              const QORZvrVirtualPositioning* positioning) {
  if (!positioning) {
    int absorbing = 0;
    const HRESULT answer = QORZvrOrderingCache::IsAbsorbing(feature, absorbing);
    if (answer == S_OK) return absorbing ? S_OK : S_FALSE;
    if (FAILED(answer)) return answer;
  }
  // A feature that declares no modification absorbs nothing, which spares the search for its root.
  if (!OwnModification(feature)) return S_FALSE;
  QORListValQORBaseUnknown_var absorbed;
  const HRESULT status = GetAbsorbed(feature, absorbed, positioning);
  return FAILED(status) ? status : status == S_OK ? S_OK : S_FALSE;
}

// Works against the direction of the links: starts from the features that point to this one and
// keeps those whose final description is a modification listing it as an input. What is added is
// the carrier of the description, which can differ from the pointing feature. rootPositioning
// serves only to find the root of a carrier.
HRESULT QORZvrAbsorptionServices::GatherAbsorbings(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& root,
                                                   QORListValQORBaseUnknown_var& absorbings,
                                                   unsigned char mainInputOnly,
                                                   const QORZvrVirtualPositioning* rootPositioning) {
  QORListValQORBaseUnknown_var pointings;
  if (FAILED(QORZvrSpecificationServices::GetPublicPointings(feature, pointings))) return S_FALSE;
  const auto inRoot = [&](const QORBaseUnknown_var& absorbing) {
    // A null root lets every carrier through.
    return !root || GetAbsorptionRoot(absorbing, rootPositioning) == root;
  };
  QORListValQORBaseUnknown_var found;
  for (const QORBaseUnknown_var& pointing : pointings) {
    QORIInputDescription_var description;
    QORBaseUnknown_var carrier;
    if (GetModificationTypeFinalInputDescription(pointing, description, carrier) == S_OK) {
      // Pointing to the feature is not enough: a modification can use it as a mere reference, so
      // it has to appear among the inputs read here.
      QORListValQORBaseUnknown_var inputs;
      HRESULT read = S_OK;
      if (mainInputOnly) {
        QORBaseUnknown_var mainInput;
        read = description->GetMainInput(mainInput);
        inputs.Append(mainInput);
      } else {
        read = description->GetListOfModifiedFeatures(inputs);
      }
      if (SUCCEEDED(read)) {
        if (inputs.Locate(feature) && inRoot(carrier)) found.Append(carrier);
      } else if (QORUILevelManager::IRD_BACKUP_STARTUP() && IsBackUp(carrier) && inRoot(carrier)) {
        // A back-up feature cannot say what it modifies; pointing at F as a modification, it absorbs F.
        found.Append(carrier);
      }
    } else if (QORUILevelManager::PRT_INSERT_ADD_MODIFIER()) {
      QORBaseUnknown_var volume;
      if (QORZvrSpecificationServices::IsInputOfInsertAddedVolume(feature, pointing, volume) == S_OK && volume)
        found.Append(volume);
    }
  }
  return AppendFound(found, absorbings);
}

// Chooses between the cache and a new gathering. The cache is used only when the root asked for is
// the feature's own; another root, a virtual positioning or the main input restriction leads to
// GatherAbsorbings.
HRESULT QORZvrAbsorptionServices::GetAbsorbings(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& root,
                                                QORListValQORBaseUnknown_var& absorbings, unsigned char mainInputOnly,
                                                const QORZvrVirtualPositioning* positioning) {
  // The cache keeps the absorbings of every modified input: it cannot answer for main inputs only.
  if (!positioning && !mainInputOnly && GetAbsorptionRoot(feature, nullptr) == root) {
    QORListValQORBaseUnknown_var cached;
    const HRESULT answer = QORZvrOrderingCache::GetAbsorbings(feature, cached);
    if (answer == S_OK) return AppendFound(cached, absorbings);
    if (FAILED(answer)) return answer;
  }
  return GatherAbsorbings(feature, root, absorbings, mainInputOnly, positioning);
}

// Reduces the absorbings to one. A single ordinary feature wins over any back-ups, and without it
// the earliest back-up is taken: back-ups at positions 5 and 3 with an ordinary feature at 9 give
// the one at 9, the back-ups alone give the one at 3.
HRESULT QORZvrAbsorptionServices::GetAbsorbing(const QORBaseUnknown_var& feature, QORBaseUnknown_var& absorbing,
                                               unsigned char mainInputOnly,
                                               const QORZvrVirtualPositioning* positioning) {
  QORListValQORBaseUnknown_var absorbings;
  bool answered = false;
  if (!positioning && !mainInputOnly) {
    const HRESULT answer = QORZvrOrderingCache::GetAbsorbings(feature, absorbings);
    if (FAILED(answer)) return answer;
    answered = answer == S_OK;
  }
  if (!answered) {
    const QORBaseUnknown_var root = GetAbsorptionRoot(feature, positioning);
    if (!root) {
      absorbing = {};
      return S_FALSE;
    }
    const HRESULT found = GetAbsorbings(feature, root, absorbings, mainInputOnly, positioning);
    if (found != S_OK) return found;
  }
  absorbing = {};
  QORBaseUnknown_var earliestBackUp;
  bool ordinary = false;
  for (const QORBaseUnknown_var& candidate : absorbings) {
    if (!IsBackUp(candidate)) {
      // Two ordinary absorbings make the answer ambiguous, which is an error: the output is
      // cleared and no choice is made between them.
      if (ordinary) {
        absorbing = {};
        return QORZvrErrors::RegisterFailure();
      }
      ordinary = true;
      absorbing = candidate;
      continue;
    }
    if (!earliestBackUp) {
      earliestBackUp = candidate;
      continue;
    }
    int order = 0;
    // Without a known order the earliest back-up cannot be told, so even a success other than S_OK
    // ends in a failure.
    if (ComparePosition(candidate, earliestBackUp, order, positioning) != S_OK) {
      absorbing = {};
      return QORZvrErrors::RegisterFailure();
    }
    // Kept apart from absorbing, because an ordinary feature may still follow in the list.
    if (order < 0) earliestBackUp = candidate;
  }
  if (ordinary) return S_OK;
  absorbing = earliestBackUp;
  return absorbing ? S_OK : S_FALSE;
}

// Gathers the absorbings of the feature, then calls itself on each of them. visiting holds only
// the path from the start to the current feature, not everything met. If A and B absorb F and C
// absorbs both, C is reached on two branches without being taken for a cycle, and is then listed
// once for each branch.
HRESULT QORZvrAbsorptionServices::GatherFullAbsorbings(
    const QORBaseUnknown_var& feature, const QORBaseUnknown_var& root, QORListValQORBaseUnknown_var& absorbings,
    const QORListValQORBaseUnknown_var* stop, unsigned char mainInputOnly, const QORZvrVirtualPositioning* positioning,
    QORListValQORBaseUnknown_var& visiting) {
  QORListValQORBaseUnknown_var level;
  const HRESULT found = GetAbsorbings(feature, root, level, mainInputOnly, positioning);
  if (found == E_FAIL) return kFullAbsorbings.Fail(9001);
  if (found != S_OK) return found;
  QORListValQORBaseUnknown_var gathered = level;
  // A level that contains a stop feature is added whole, and this branch goes no further: with A
  // and B on the level and B as a stop, what absorbs A is not looked for either.
  if (stop && stop->Size())
    for (const QORBaseUnknown_var& member : level)
      if (stop->Locate(member)) {
        absorbings.Append(level);
        return S_OK;
      }
  // Pushed here and popped after the loop, so that the branches of a sibling do not see this
  // feature on their path.
  visiting.Append(feature);
  for (const QORBaseUnknown_var& member : level) {
    // A feature that absorbs one of the features it is reached from closes a cycle: the walk would not end.
    if (visiting.Locate(member)) return kFullAbsorbings.Fail(9002);
    QORListValQORBaseUnknown_var below;
    const HRESULT next = GatherFullAbsorbings(member, root, below, stop, mainInputOnly, positioning, visiting);
    // S_FALSE from below means that nothing absorbs the member; its branch ends there and the walk
    // goes on with the next one.
    if (next == S_OK) gathered.Append(below);
    if (next == E_FAIL) return kFullAbsorbings.Fail(9002);
  }
  visiting.RemovePosition(visiting.Size());
  absorbings.Append(gathered);
  return S_OK;
}

// The result is built in a list of its own, so absorbings stays as it was when the walk fails or
// throws.
HRESULT QORZvrAbsorptionServices::GetFullAbsorbings(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& root,
                                                    QORListValQORBaseUnknown_var& absorbings,
                                                    const QORListValQORBaseUnknown_var* stop,
                                                    unsigned char mainInputOnly,
                                                    const QORZvrVirtualPositioning* positioning) {
  QORListValQORBaseUnknown_var visiting;
  QORListValQORBaseUnknown_var gathered;
  try {
    const HRESULT status = GatherFullAbsorbings(feature, root, gathered, stop, mainInputOnly, positioning, visiting);
    absorbings.Append(gathered);
    return status;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return QORZvrErrors::RegisterFailure();
  }
}

// Follows the absorbing features one by one and keeps the last that limit and mask allow. For
// absorbings at 2, 4 and 6 and a limit at 4, the near-side bit alone gives 2, the limit bit gives
// 4 and the first-beyond bit gives 6. Without a limit, or with a mask of 0, the walk runs to the
// end of the chain.
HRESULT QORZvrAbsorptionServices::GetLastAbsorbing(const QORBaseUnknown_var& feature, QORBaseUnknown_var& last,
                                                   const QORBaseUnknown_var& limit, QORZviLimitingPosition mask,
                                                   const QORZvrVirtualPositioning* positioning) {
  last = {};
  CycleGuard guard;
  for (QORBaseUnknown_var current = feature;;) {
    QORBaseUnknown_var absorbing;
    const HRESULT found = GetAbsorbing(current, absorbing, 0, nullptr);
    if (FAILED(found)) return found;
    if (found != S_OK || !absorbing) break;
    if (!guard.Step(absorbing)) return QORZvrErrors::RegisterFailure();
    if (limit && mask) {
      int order = 0;
      if (ComparePosition(absorbing, limit, order, positioning) != S_OK) return QORZvrErrors::RegisterFailure();
      if (order > 0) {
        // The first feature beyond the limit replaces a near-side one kept earlier; without the
        // bit, the earlier one stands.
        if (Has(mask, QORZviLimitTakesFirstBeyond)) last = absorbing;
        return S_OK;
      }
      if (order < 0 && Has(mask, QORZviLimitTakesNearSide)) last = absorbing;
      // Without this bit the walk passes over the limit, so that the first feature beyond it can
      // still be met.
      if (order == 0 && Has(mask, QORZviLimitTakesLimit)) {
        last = absorbing;
        return S_OK;
      }
    } else {
      last = absorbing;
    }
    current = absorbing;
  }
  return last ? S_OK : S_FALSE;
}

// Mirrors GetLastAbsorbing towards the inputs, so positions fall and the signs change sides: a
// negative order is now beyond the limit. For main inputs at 6, 4 and 2 and a limit at 4, the
// near-side bit gives 6, the limit bit 4 and the first-beyond bit 2.
HRESULT QORZvrAbsorptionServices::GetInitialMainInput(const QORBaseUnknown_var& feature, QORBaseUnknown_var& initial,
                                                      const QORBaseUnknown_var& limit, QORZviLimitingPosition mask,
                                                      const QORZvrVirtualPositioning* positioning) {
  initial = {};
  if (!GetAbsorptionRoot(feature, positioning)) return S_FALSE;
  bool set = false;
  CycleGuard guard;
  for (QORBaseUnknown_var current = feature;;) {
    QORBaseUnknown_var input;
    // The end of the chain is the normal way out, and the input kept so far remains the answer.
    if (GetMainInput(current, input, positioning) != S_OK) break;
    // The output is cleared on a cycle, so a caller cannot take an input kept on the way for a
    // result.
    if (!guard.Step(input)) {
      initial = {};
      return QORZvrErrors::RegisterFailure();
    }
    if (limit && mask) {
      int order = 0;
      if (ComparePosition(input, limit, order, positioning) != S_OK) {
        initial = {};
        return QORZvrErrors::RegisterFailure();
      }
      if (order < 0) {
        if (Has(mask, QORZviLimitTakesFirstBeyond)) initial = input, set = true;
        break;
      }
      if (order > 0 && Has(mask, QORZviLimitTakesNearSide)) initial = input, set = true;
      if (order == 0 && Has(mask, QORZviLimitTakesLimit)) {
        initial = input;
        set = true;
        break;
      }
    } else {
      initial = input;
      set = true;
    }
    current = input;
  }
  return set ? S_OK : S_FALSE;
}

// Follows all absorbed features, not just the main input, and leaves those where the branches end.
// If F absorbs A and B and A absorbs C, the output is first A, B; expanding A takes it out and
// adds C, which leaves B, C.
HRESULT QORZvrAbsorptionServices::GetInitialAbsorbed(const QORBaseUnknown_var& feature,
                                                     QORListValQORBaseUnknown_var& initial,
                                                     const QORBaseUnknown_var& limit, QORZviLimitingPosition mask,
                                                     const QORZvrVirtualPositioning* positioning) {
  if (!GetAbsorptionRoot(feature, positioning)) return S_FALSE;
  const auto fail = [&] {
    initial.RemoveAll();
    return QORZvrErrors::RegisterFailure();
  };
  // Each taken feature replaces, in the output, the one it was reached from.
  const auto replace = [&](const QORBaseUnknown_var& from, const QORBaseUnknown_var& taken) {
    // For a second feature absorbed by the same one there is nothing left to remove, and the call
    // only appends.
    initial.RemoveValue(from);
    initial.Append(taken);
  };
  bool received = false;
  CycleGuard guard;
  QORListValQORBaseUnknown_var work;
  work.Append(feature);
  // Size() is read again on every turn, because the loop body adds the features still to be
  // expanded.
  for (int item = 1; item <= work.Size(); ++item) {
    const QORBaseUnknown_var expanded = work[item];
    QORListValQORBaseUnknown_var absorbed;
    // A feature that absorbs nothing is the end of its branch and stays in the output.
    if (GetAbsorbed(expanded, absorbed, positioning) != S_OK) continue;
    guard.Expand();
    for (const QORBaseUnknown_var& next : absorbed) {
      if (!guard.Meet(next)) return fail();
      if (limit && mask) {
        int order = 0;
        if (ComparePosition(next, limit, order, positioning) != S_OK) return fail();
        if (order > 0 && !Has(mask, QORZviLimitTakesNearSide)) continue;
        // A feature at or beyond the limit is not put in the work list, so its own absorbed
        // features are not visited.
        if (order < 0) {
          if (Has(mask, QORZviLimitTakesFirstBeyond)) replace(expanded, next), received = true;
          break;
        }
        if (order == 0) {
          if (!Has(mask, QORZviLimitTakesLimit)) continue;
          replace(expanded, next);
          received = true;
          break;
        }
      }
      work.Append(next);
      replace(expanded, next);
      received = true;
    }
  }
  return received && initial.Size() ? S_OK : S_FALSE;
}

// Climbs from the feature to the last absorbing one. With side branches, the other features that
// each absorbing takes in go into both lists: if C absorbs A and B and the climb starts at A, the
// chain becomes B, C and B also waits in work for FollowAbsorbed to expand it.
HRESULT QORZvrAbsorptionServices::FollowAbsorbings(const QORBaseUnknown_var& feature, unsigned char sideBranches,
                                                   QORListValQORBaseUnknown_var& chain,
                                                   QORListValQORBaseUnknown_var& work,
                                                   const QORZvrVirtualPositioning* positioning) {
  for (QORBaseUnknown_var current = feature;;) {
    QORBaseUnknown_var absorbing;
    const HRESULT found = GetAbsorbing(current, absorbing, 0, positioning);
    if (FAILED(found)) return found;
    if (found != S_OK || !absorbing) return S_OK;
    // The chain doubles as the record of what was met, so an absorbing already in it means a cycle
    // and not a result.
    if (chain.Locate(absorbing)) return QORZvrErrors::RegisterFailure();
    if (sideBranches) {
      QORListValQORBaseUnknown_var absorbed;
      GetAbsorbed(absorbing, absorbed, positioning);
      for (const QORBaseUnknown_var& branch : absorbed)
        if (!(branch == current)) {
          work.Append(branch);
          chain.Append(branch);
        }
    }
    chain.Append(absorbing);
    current = absorbing;
  }
}

// Expands each feature of the work list towards what it absorbs, in the directions that the mask
// names. For a feature absorbing its main input A and also B, the main input bit gives A, the
// absorbed bit gives B, and both bits give A and B.
HRESULT QORZvrAbsorptionServices::FollowAbsorbed(QORZviAbsorptionPropagation mask, QORListValQORBaseUnknown_var& chain,
                                                 QORListValQORBaseUnknown_var& work,
                                                 const QORZvrVirtualPositioning* positioning) {
  const bool mainInputs = (mask & QORZviPropagateMainInputs) != 0;
  const bool allAbsorbed = (mask & QORZviPropagateAbsorbed) != 0;
  if (!mainInputs && !allAbsorbed) return S_OK;
  // The work list grows while it is walked.
  for (int item = 1; item <= work.Size(); ++item) {
    const QORBaseUnknown_var expanded = work[item];
    QORListValQORBaseUnknown_var listed;
    if (allAbsorbed) GetAbsorbed(expanded, listed, positioning);
    // With both bits set, the list from GetAbsorbed already covers the main input and is taken as
    // it is.
    if (mainInputs != allAbsorbed) {
      // One direction alone: the main input only, or every absorbed feature but the main input.
      QORBaseUnknown_var input;
      GetMainInput(expanded, input, positioning);
      if (allAbsorbed) {
        if (input) listed.RemoveValue(input);
      } else {
        listed.RemoveAll();
        if (input) listed.Append(input);
      }
    }
    for (const QORBaseUnknown_var& next : listed) {
      // Each feature may enter the chain once only; a second meeting is an error, which also keeps
      // the growing work list from running for ever.
      if (chain.Locate(next)) return QORZvrErrors::RegisterFailure();
      chain.Append(next);
      work.Append(next);
    }
  }
  return S_OK;
}

// Relies on a chain sorted by position, since it looks only at the two ends. Features level with a
// limit stay: positions 1, 3, 5 and 7 with lower 3 and upper 5 leave 3 and 5. A null limit leaves
// its side open.
HRESULT QORZvrAbsorptionServices::CutToLimits(QORListValQORBaseUnknown_var& chain, const QORBaseUnknown_var& lower,
                                              const QORBaseUnknown_var& upper,
                                              const QORZvrVirtualPositioning* positioning) {
  int order = 0;
  if (upper)
    while (chain.Size()) {
      if (ComparePosition(chain[chain.Size()], upper, order, positioning) != S_OK)
        return QORZvrErrors::RegisterFailure();
      if (order <= 0) break;
      chain.RemovePosition(chain.Size());
    }
  if (lower)
    while (chain.Size()) {
      // The front is always position 1, because each removal moves the next feature there.
      if (ComparePosition(chain[1], lower, order, positioning) != S_OK) return QORZvrErrors::RegisterFailure();
      if (order >= 0) break;
      chain.RemovePosition(1);
    }
  return S_OK;
}

// Climbs first and descends second, because the side branches found on the way up are part of the
// work for the way down. The chain should come in empty: entries already there count as features
// met, and are sorted and cut with the rest.
HRESULT QORZvrAbsorptionServices::GetAbsorptionChain(const QORBaseUnknown_var& feature,
                                                     QORZviAbsorptionPropagation mask, unsigned char sideBranches,
                                                     QORListValQORBaseUnknown_var& chain,
                                                     const QORBaseUnknown_var& lower, const QORBaseUnknown_var& upper,
                                                     const QORZvrVirtualPositioning* positioning) {
  QORListValQORBaseUnknown_var work;
  work.Append(feature);
  if (mask & QORZviPropagateAbsorbings)
    if (const HRESULT followed = FollowAbsorbings(feature, sideBranches, chain, work, positioning); FAILED(followed))
      return followed;
  if (const HRESULT followed = FollowAbsorbed(mask, chain, work, positioning); FAILED(followed)) return followed;
  // Tested before the feature itself is added, so that a feature without any relation gives
  // S_FALSE and not a chain of one.
  if (chain.Size() == 0) return S_FALSE;
  chain.Append(feature);
  chain.RemoveDuplicates();
  // Must come before the cut, which trusts the order of the list.
  if (FAILED(QORZvrOrderingServices::Sort(chain))) return QORZvrErrors::RegisterFailure();
  if (FAILED(CutToLimits(chain, lower, upper, positioning))) return E_FAIL;
  // The limits can remove everything, the feature itself included, and then there is no chain to
  // report.
  return chain.Size() ? S_OK : S_FALSE;
}

// Answers S_OK as soon as one absorbing lies before the reference, or level with it when inclusive
// is set: an absorbing at 4 counts for a reference at 4 only in the inclusive case. The one handed
// back is the first match in list order, which need not be the earliest by position.
HRESULT QORZvrAbsorptionServices::IsAbsorbedBefore(const QORBaseUnknown_var& feature,
                                                   const QORBaseUnknown_var& reference, unsigned char inclusive,
                                                   QORBaseUnknown_var* absorbing,
                                                   const QORZvrVirtualPositioning* positioning) {
  if (absorbing) *absorbing = {};
  const QORBaseUnknown_var root = GetAbsorptionRoot(feature, positioning);
  if (!root) return S_FALSE;
  QORListValQORBaseUnknown_var absorbings;
  bool cached = false;
  // The cache describes the real positions, so its absorbings are used only when the virtual root
  // and the real root are the same.
  if (GetAbsorptionRoot(feature, nullptr) == root) {
    const HRESULT answer = QORZvrOrderingCache::GetAbsorbings(feature, absorbings);
    if (FAILED(answer)) return S_FALSE;
    cached = answer == S_OK;
  }
  if (!cached) GatherAbsorbings(feature, root, absorbings, 0, nullptr);
  for (const QORBaseUnknown_var& candidate : absorbings) {
    int order = 0;
    const HRESULT compared = ComparePosition(candidate, reference, order, positioning);
    if (FAILED(compared)) return QORZvrErrors::RegisterFailure();
    // A success other than S_OK gives no order to rely on, so the candidate is passed over and the
    // search goes on.
    if (compared != S_OK) continue;
    if (order < 0 || (order == 0 && inclusive)) {
      if (absorbing) *absorbing = candidate;
      return S_OK;
    }
  }
  return S_FALSE;
}
