// Checks, repairs and compaction of the stored data of B-rep features. A broken selection is replaced by
// the access of the support that the feature's cells map onto, geometrically or exactly; a spec label whose
// location lists have grown too large is replaced by a compacted copy.

#include <memory>

#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/FindBRepAccessFromCellUtils.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepZip.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

namespace {

/// @name Result words.
///@{
constexpr int kNothing = 0;
// Set when a feature has neither selector nor support and no update error yet, or when
// RecreateFBOnProblem fails; the HRESULT is still S_OK in both cases.
constexpr int kProblemLeft = 1;
// Dry runs report this value too: CheckFB, and SeekAndDestroy with compact 0, give it when a
// replacement was found but not applied.
constexpr int kReplaced = 2;
///@}

/// A location list of this many entries or more asks for compaction.
constexpr int kZipThreshold = 10000;

/// The mapping filters: bounding box, vivacity, tangency, near-edge test factor, cell confusion.
const QORRawCollint kMappingFilters{2, 0, 1, 1, 0};

constexpr int kMasterOfFather = 1;
constexpr int kResultOutUnchanged = 0;

// Each trail reports under its own hundred of codes: 91 for the location walk, 92 for the zip
// test, 93 for compaction, 94 and 95 for the two mappings, 96 for recreation. CheckFB and CleanFB
// share 97, so only the trail text tells them apart. The code ending in 99 is the one handed to
// Guard.
constexpr QORTrail kCheckTrail{"Erreur QORMfBRepZip::CheckFB;"};
constexpr QORTrail kCleanTrail{"Erreur QORMfBRepZip::CleanFB;"};
constexpr QORTrail kSeekTrail{"Erreur QORMfBRepZip::SeekAndDestroy;"};
constexpr QORTrail kZipTrail{"Erreur QORMfBRepZip::IsLabelNotZip;"};
constexpr QORTrail kLocationsTrail{"Erreur QORMfBRepZip::GetAllBrpLocationUnderLabel;"};
constexpr QORTrail kRecreateTrail{"Erreur QORMfBRepZip::RecreateFBOnProblem;"};
constexpr QORTrail kCleanMappingTrail{"Erreur QORMfBRepZip::GetBRepAccessFromFtrBRepByMapping_Clean;"};
constexpr QORTrail kExactMappingTrail{"Erreur QORMfBRepZip::GetBRepAccessFromFtrBRepByMapping_Exactly;"};

/// A selector handed out by a B-rep feature, given back to it on every path.
class HeldSelector {
 public:
  // The owner is kept as a plain pointer, so the holder must not outlive the feature interface it
  // was built on.
  explicit HeldSelector(QORIMfBRepPriv* owner) : owner_(owner) {}
  // Copying is ruled out because two holders would give the same selector back twice.
  HeldSelector(const HeldSelector&) = delete;
  HeldSelector& operator=(const HeldSelector&) = delete;
  // Release may already have been called by hand, so giving back a second time has to be harmless.
  ~HeldSelector() { Release(); }
  /// Asks the feature for its selector; an error of the host's error class leaves none.
  void Fetch() {
    try {
      selector_.Hold(*owner_, owner_->GetSelector());
    } catch (const QORThrown& thrown) {
      // Only the host's own error class is read as "no selector"; anything else travels on to the
      // Guard of the calling method.
      if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
      thrown.Flush();
      selector_.GiveBack();
    }
  }
  QORReportSelect* Get() const { return selector_.Get(); }
  void Release() { selector_.GiveBack(); }

 private:
  QORIMfBRepPriv* owner_;
  QORZvrHandedSelector selector_;
};

using QORMfFamilyErrors::Guarded;

/// The feature's spec label; none when it has none, which its getter tells by raising.
QORISpecObject_var SpecLabelOf(QORIMfBRepPriv* priv) {
  QORISpecObject_var label;
  Guarded([&] { label = priv->GetSpecLabel(); });
  return label;
}

bool PropertyIsOne(QORIProperty* properties, const char* name) {
  QORPropertyValue value;
  // A property that cannot be read counts as not being one, the same as a property with another
  // value.
  return SUCCEEDED(properties->GetProperty(name, value)) && value == QORPropertyValue(std::int64_t{1});
}

/// 1 when a feature without support is a colour or attribute holder, 0 when not, -1 when it cannot say.
int IsColourOrAttributeHolder(const QORISpecObject_var& feature) {
  const auto properties = As<QORIProperty>(feature);
  // Both callers turn -1 into failure 97041 instead of treating the feature as an ordinary one.
  if (!properties) return -1;
  return PropertyIsOne(properties.Get(), "FeatureForColor") || PropertyIsOne(properties.Get(), "FeatureForAttributes");
}

bool UnderInactiveFather(const QORISpecObject_var& feature) {
  // The climb starts at the father, so the feature's own inactivity is not looked at here.
  for (QORISpecObject_var father = feature->GetFather(); father; father = father->GetFather())
    if (IsInactive(father)) return true;
  return false;
}

/// Whether the master of the feature's father keeps the check away: in error, or hidden and not up to date.
bool MasterSaysSkip(const QORISpecObject_var& father) {
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(father, kMasterOfFather);
  if (!master) return false;
  if (const auto errors = As<QORIUpdateError>(master); errors && errors->TestExistingUpdateError() == 1) return true;
  // Starts as visible, so a status that GetVisibleStatus leaves untouched does not make the master
  // count as hidden.
  int visible = 1;
  const auto visibility = As<QORISpecVisible>(master);
  if (visibility) visibility->GetVisibleStatus(nullptr, visible);
  // All three conditions are needed: a hidden master that is up to date still lets the check run,
  // and so does a master without a visibility interface.
  return visibility && visible == 0 && !master->IsUpToDate(QORBaseUnknown_var());
}

/// What a check or a clean does once the filters let the feature through.
enum class Mode { Check, Clean };

/// The steps that CheckFB and CleanFB share, from the selector on.
HRESULT CheckOrClean(Mode mode, const QORISpecObject_var& feature, const QORIMfBRep_var& brep, QORIMfBRepPriv* priv,
                     int& result) {
  const QORTrail& trail = mode == Mode::Check ? kCheckTrail : kCleanTrail;
  const QORISpecObject_var support = brep->GetSupport();
  HeldSelector selector(priv);
  selector.Fetch();
  // Selector and support together choose the path. With both, there is nothing to replace. With
  // neither, nothing is left to rebuild from, and the problem is reported. With just one of them,
  // the code goes on to RecreateFBOnProblem, using the support if there is one and otherwise the
  // one found through the selector.
  if (!selector.Get()) {
    if (!support) {
      // A feature already carrying an update error is not reported a second time; its result stays
      // kNothing.
      if (priv->HasUpdateError() != 1) {
        QORSysBftier(1111,
                     mode == Mode::Check ? "Erreur QORMfBRepZip::SeekAndDestroyFB Pas de Support et de Label;"
                                         : "Erreur QORMfBRepZip::CleanFB Pas de Support et de Label;",
                     0);
        result = kProblemLeft;
      }
      return S_OK;
    }
  } else {
    if (priv->HasUpdateError() == 1) return S_OK;
    // A feature with both selector and support ends here with kNothing, provided it offers
    // QORIFeaturize; otherwise the call fails with 9705.
    if (support) return As<QORIFeaturize>(feature) ? S_OK : trail.Fail(9705);
    // Given back before the recreation, because SupportToRecreateOn fetches the selector of this
    // same feature again and the two holds would otherwise overlap.
    selector.Release();
  }
  // Set ahead of the attempt and lowered to kProblemLeft if it fails, so callers must read the
  // result and not just the HRESULT.
  result = kReplaced;
  // RecreateFBOnProblem takes a non-const reference, hence the local handle.
  QORIMfBRep_var target = brep;
  if (mode == Mode::Check) {
    // With modify at 0 the recreation stops once an access is found, so the check leaves the
    // selection as it was.
    if (FAILED(QORMfBRepZip::RecreateFBOnProblem(target, 0))) result = kProblemLeft;
    return S_OK;
  }
  if (FAILED(QORMfBRepZip::RecreateFBOnProblem(target, 1))) {
    result = kProblemLeft;
    return S_OK;
  }
  // Reached only after the new selection was accepted: the feature must be computed again from it.
  // A failed clean leaves the update state alone.
  feature->SetUpToDate(0);
  priv->AuthorizeGeomReroute();
  return S_OK;
}

/// The feature's cells, else its sick cells; empty when it gives neither.
QORListValQORBaseUnknown_var FeatureCells(const QORIMfBRep_var& feature) {
  QORListValQORBaseUnknown_var cells;
  // An error in GetCells and an empty answer lead to the same fallback on the sick cells, so
  // callers only have to test for an empty list.
  Guarded([&] { cells = feature->GetCells(QORISpecObject_var()); });
  if (cells.IsEmpty()) Guarded([&] { feature->GetSickCells(cells); });
  return cells;
}

/// The cells a candidate access resolves to in the support's scope; false when it cannot be resolved.
bool CandidateCells(const QORIBRepAccess_var& candidate, QORBrpScope* scope, QORListValQORBaseUnknown_var& cells,
                    int& code) {
  const auto priv = As<QORIBRepAccessPriv>(candidate);
  // The comma expression stores the code and then yields false. Codes 9406 to 9408 belong to the
  // 94 range of the mapping method that calls this one.
  if (!priv) return code = 9406, false;
  QORZvrHandedSelector selector(*priv, priv->GetSelector());
  if (!selector) return code = 9407, false;
  const bool resolved = Guarded([&] { QORMfBRepResolve::Resolve(selector, scope, MfResolveMode_Default, cells); });
  // Given back before the outcome is tested, so that a failed resolution releases it as well.
  selector.GiveBack();
  if (!resolved) return code = 9408, false;
  return true;
}

bool AllAmong(const QORListValQORBaseUnknown_var& cells, const QORListValQORBaseUnknown_var& among) {
  // Inclusion is tested one way only; the caller compares the number of cells first, which is what
  // makes this stand for equality. An empty first list gives true.
  for (const auto& cell : cells)
    if (!among.Locate(cell)) return false;
  return true;
}

/// Maps each cell, last to first, onto the support; the accesses found, and whether the first cell mapped
/// onto itself.
QORListValQORBaseUnknown_var MappedCandidates(QORListValQORBaseUnknown_var& cells, QORBrpScope* scope,
                                              const QORISpecObject_var& support, bool& firstOnItself) {
  QORListValQORBaseUnknown_var candidates;
  // Positions are counted from 1. Going backwards lets each cell be removed without shifting those
  // still to be visited, and the list is empty at the end, so a caller that needs the number of
  // cells must take it beforehand.
  for (int position = cells.Size(); position >= 1; --position) {
    const auto cell = As<QORCell>(cells[position]);
    QORListPtrQORCell searchIn;
    QORCell* matched = nullptr;
    QORIBRepAccess_var access;
    const HRESULT mapped = FindBRepAccessFromCellUtils::OldCall_GetBRepAccessFromCellAndSpecByMapping(
        0, &kMappingFilters, 0, scope, cell.Get(), 0, support, &searchIn, nullptr, nullptr, matched, access);
    // Overwritten on each pass; since position 1 comes last, the value that remains is the one for
    // the first cell.
    firstOnItself = matched && cell && matched == cell.Get();
    cells.RemovePosition(position);
    // A cell that does not map adds nothing, so there can be fewer candidates than cells. Two
    // cells can also give the same access twice; the caller sorts that out.
    if (mapped == S_OK && access) candidates.Append(access);
  }
  return candidates;
}

}  // namespace

// S_OK with kNothing covers both a feature in order and one that the filters turn away. A failing
// HRESULT means the check itself could not be carried out.
HRESULT QORMfBRepZip::CheckFB(QORISpecObject_var feature, int& result) {
  result = kNothing;
  return kCheckTrail.Guard(9799, [&]() -> HRESULT {
    if (!feature) return kCheckTrail.Fail(9701);
    const auto brep = As<QORIMfBRep>(feature);
    if (!brep) return S_OK;
    const auto priv = As<QORIMfBRepPriv>(feature);
    if (!priv) return kCheckTrail.Fail(9702);
    // A feature waiting for an update is not judged, since its stored data may still change.
    // CleanFB has no such filter, nor those on the label, the father and the master, so it also
    // acts on features that the check passes over.
    if (!feature->IsUpToDate(QORBaseUnknown_var())) return S_OK;
    if (!SpecLabelOf(priv.Get())) return S_OK;
    if (!feature->GetFeatContainer()) return kCheckTrail.Fail(9704);
    if (!brep->GetSupport()) {
      const int holder = IsColourOrAttributeHolder(feature);
      if (holder < 0) return kCheckTrail.Fail(97041);
      if (holder) return S_OK;
    }
    const QORISpecObject_var father = feature->GetFather();
    if (!father || MasterSaysSkip(father) || UnderInactiveFather(feature)) return S_OK;
    return CheckOrClean(Mode::Check, feature, brep, priv.Get(), result);
  });
}

// Unlike CheckFB, this applies the replacement it finds and marks the feature for update.
HRESULT QORMfBRepZip::CleanFB(QORISpecObject_var feature, int& result) {
  result = kNothing;
  return kCleanTrail.Guard(9799, [&]() -> HRESULT {
    if (!feature) return kCleanTrail.Fail(9701);
    const auto brep = As<QORIMfBRep>(feature);
    if (!brep) return S_OK;
    const auto priv = As<QORIMfBRepPriv>(feature);
    if (!priv) return kCleanTrail.Fail(9702);
    if (!brep->GetSupport()) {
      const int holder = IsColourOrAttributeHolder(feature);
      if (holder < 0) return kCleanTrail.Fail(97041);
      if (holder) return S_OK;
    }
    return CheckOrClean(Mode::Clean, feature, brep, priv.Get(), result);
  });
}

namespace {

/// The compaction of a spec label that needs one: the steps after the checks.
HRESULT Compact(const QORISpecObject_var& feature, QORIMfBRepPriv* priv, const QORIContainer_var& container,
                QORReportSelect* selector, int compact, int& result) {
  // Compaction is tried on a duplicate, so the feature's own selector stays as it was if a later
  // step fails or only a dry run was asked for.
  const QORReportSelect_var duplicate = selector->Duplicate();
  if (!duplicate) return kSeekTrail.Fail(93051);
  const QORString before = duplicate->GetExtendedLabel();
  if (duplicate->ZipSelector(1) < 0) return kSeekTrail.Fail(9306);
  const QORString after = duplicate->GetExtendedLabel();
  // Identical extended labels before and after mean that zipping had nothing to shorten; the
  // feature then keeps its label although a list passed the threshold.
  if (before == after) {
    result = kNothing;
    return S_OK;
  }
  if (compact == 0) {
    result = kReplaced;
    return S_OK;
  }
  QORISpecObject_var label;
  if (!Guarded([&] { label = QORMfBRepResolve::GetSpecLabel(duplicate.Get(), container); }))
    return kSeekTrail.Fail(9307);
  if (!label) return kSeekTrail.Fail(9308);
  // Only the success of this walk matters here: it shows that the new label's components can be
  // read before the label is given to the feature.
  int needsZip = 0;
  if (FAILED(QORMfBRepZip::IsLabelNotZip(label, needsZip))) {
    // The new label was just made and nothing refers to it yet, so it is taken out of its father
    // rather than left behind in the container.
    if (const QORISpecObject_var father = label->GetFather()) father->Remove(label, 0);
    return kSeekTrail.Fail(9309);
  }
  result = kReplaced;
  // The feature is touched only from here on, once the new label has passed its checks. The
  // selector cache is released after the label is set, so that what was cached for the old label
  // is not used with the new one.
  priv->SetSpecLabel(label);
  priv->ReleaseSelectorCache();
  feature->SetUpToDate(0);
  priv->AuthorizeGeomReroute();
  return S_OK;
}

}  // namespace

HRESULT QORMfBRepZip::SeekAndDestroy(QORISpecObject_var feature, int compact, int& result) {
  result = kNothing;
  return kSeekTrail.Guard(9399, [&]() -> HRESULT {
    if (!feature) return kSeekTrail.Fail(9301);
    if (!As<QORIMfBRep>(feature)) return S_OK;
    const auto priv = As<QORIMfBRepPriv>(feature);
    if (!priv) return kSeekTrail.Fail(9301);
    // Tested before the label is fetched, so an intersection edge without a label gives S_OK and
    // not failure 9302.
    if (As<QORIMfIntersectionEdge>(feature)) return S_OK;
    const QORISpecObject_var label = SpecLabelOf(priv.Get());
    if (!label) return kSeekTrail.Fail(9302);
    int needsZip = 0;
    if (FAILED(IsLabelNotZip(label, needsZip))) return kSeekTrail.Fail(9303);
    const QORIContainer_var container = feature->GetFeatContainer();
    if (!container) return kSeekTrail.Fail(9304);
    HeldSelector selector(priv.Get());
    selector.Fetch();
    // Container and selector are required even when no list is too long: a feature lacking either
    // fails here rather than passing as having nothing to compact.
    if (!selector.Get()) return kSeekTrail.Fail(9305);
    if (!needsZip) return S_OK;
    return Compact(feature, priv.Get(), container, selector.Get(), compact, result);
  });
}

HRESULT QORMfBRepZip::IsLabelNotZip(QORISpecObject_var label, int& needsZip) {
  needsZip = 0;
  return kZipTrail.Guard(9299, [&]() -> HRESULT {
    if (!label) return kZipTrail.Fail(9201);
    QORListValQORISpecObject_var locations;
    if (FAILED(GetAllBrpLocationUnderLabel(label, locations))) return kZipTrail.Fail(9202);
    // Lists are judged one by one and not added up: two lists of 6,000 entries ask for nothing,
    // while a single one of 10,000 does, and one of 9,999 does not.
    for (const auto& location : locations) {
      const auto attributes = As<QORISpecAttrAccess>(location);
      // A location without attribute access, or without the list attribute, is passed over and
      // does not count as an error.
      if (!attributes) continue;
      const QORISpecAttrKey_var key = attributes->GetAttrKey("_SpecList");
      if (key && attributes->GetListSize(key) >= kZipThreshold) {
        needsZip = 1;
        break;
      }
    }
    return S_OK;
  });
}

// Walks the components depth first and appends to the list it is given, so nested locations come
// before the one that holds them. The list is not emptied at the start; callers pass an empty one.
HRESULT QORMfBRepZip::GetAllBrpLocationUnderLabel(QORISpecObject_var label, QORListValQORISpecObject_var& locations) {
  if (!label) {
    locations.RemoveAll();
    return kLocationsTrail.Fail(9101);
  }
  try {
    for (const auto& component : label->ListComponents("")) {
      // A null component must not reach the recursive call, which answers a null label by emptying
      // the list shared by the whole walk.
      if (!component) continue;
      GetAllBrpLocationUnderLabel(component, locations);
      if (component->IsAKindOf("ShortBrpLocation")) locations.Append(component);
    }
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    locations.RemoveAll();
    return kLocationsTrail.Fail(9199);
  }
}

namespace {

/// The support a feature without one is re-selected on: the result-out of its selector's initial feature,
/// else of its father.
QORISpecObject_var SupportToRecreateOn(const QORISpecObject_var& feature, QORIMfBRepPriv* priv,
                                       const QORIContainer_var& container, int& code) {
  QORISpecObject_var initial;
  HeldSelector selector(priv);
  selector.Fetch();
  if (selector.Get()) {
    const auto context = As<QORINamingContext>(container);
    // The selector names the feature it was first made on. If none is found, the father is not
    // tried instead, and the call ends with code 9607.
    QORMfGNServices::GetInitialFeatureFromSelector(selector.Get(), context, initial);
    selector.Release();
  } else {
    initial = feature->GetFather();
  }
  if (!initial) return code = 9607, QORISpecObject_var();
  QORISpecObject_var support = QORMfProceduralServices::GetFeatResultOut(initial, kResultOutUnchanged);
  // A code of its own separates an initial feature without result-out from a missing initial
  // feature, 9607.
  if (!support) code = 96071;
  return support;
}

// Everything up to ModifySelect only reads, so any earlier failure leaves the feature as it was.
// The cells are handed back through the reference for the caller to clear.
HRESULT Recreate(QORIMfBRep_var& brep, int modify, QORListValQORBaseUnknown_var& cells) {
  const QORTrail& trail = kRecreateTrail;
  if (!brep) return trail.Fail(9601);
  const auto priv = As<QORIMfBRepPriv>(brep);
  if (!priv) return trail.Fail(9602);
  const auto feature = As<QORISpecObject>(brep);
  if (!feature) return trail.Fail(9603);
  const QORIContainer_var container = feature->GetFeatContainer();
  if (!container) return trail.Fail(9604);
  if (!As<QORIPrtContainer>(container)) return trail.Fail(9605);
  if (!QORMfBRepUtils::GetGeoContainer(feature)) return trail.Fail(9606);

  QORISpecObject_var support = brep->GetSupport();
  // A support plugged into another feature's output, such as the result a body gives out, stays plugged there:
  // the element is found again in what that output gives now, and the feature giving it plugged in its place
  // would leave the reference on that feature's own result once the output moves on.
  QORBaseUnknown_var output;
  if (support) priv->GetObjSupport(output);
  // Only an output that is a spec attribute is kept; for any other, ModifySelect gets an empty
  // one.
  if (output && !As<QORISpecAttribute>(output)) output = {};
  if (!support) {
    int code = 0;
    support = SupportToRecreateOn(feature, priv.Get(), container, code);
    if (!support) return trail.Fail(code);
  }
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(support, kMasterOfFather);
  if (!master) return trail.Fail(9608);
  const auto properties = As<QORIMechanicalProperties>(master);
  if (!properties) return trail.Fail(9609);
  // An element is not re-selected on a support whose master feature is inactive.
  if (properties->IsInactive() == 1) return trail.Fail(9610);

  // Fetched here to stop early with 9611; both mapping methods ask the feature for its cells again
  // themselves.
  cells = FeatureCells(brep);
  if (cells.IsEmpty()) return trail.Fail(9611);
  QORIBRepAccess_var access;
  // The exact mapping runs only when the geometric one fails. If both fail, the answer is 9612,
  // and the codes of the two attempts are not passed on.
  if (FAILED(QORMfBRepZip::GetBRepAccessFromFtrBRepByMapping_Clean(brep, support, access)) &&
      FAILED(QORMfBRepZip::GetBRepAccessFromFtrBRepByMapping_Exactly(brep, support, access)))
    return trail.Fail(9612);
  if (!access) return trail.Fail(9613);
  if (modify == 0) return S_OK;
  int modified = 0;
  if (!Guarded([&] { modified = priv->ModifySelect(access, output, MfDefaultFeatureSupport, 1, 0); }))
    return trail.Fail(9614);
  // ModifySelect can also refuse without raising: a zero answer is a failure of its own, 9615,
  // apart from 9614 for an error raised.
  return modified ? S_OK : trail.Fail(9615);
}

}  // namespace

HRESULT QORMfBRepZip::RecreateFBOnProblem(QORIMfBRep_var& feature, int modify) {
  QORListValQORBaseUnknown_var cells;
  const HRESULT answer = kRecreateTrail.Guard(9699, [&] { return Recreate(feature, modify, cells); });
  // The list lives outside the guarded call, so the cells are let go whether the recreation
  // succeeded, failed or was cut short.
  cells.RemoveAll();
  return answer;
}

HRESULT QORMfBRepZip::GetBRepAccessFromFtrBRepByMapping_Clean(QORIMfBRep_var feature, QORISpecObject_var support,
                                                              QORIBRepAccess_var& access) {
  const QORTrail& trail = kCleanMappingTrail;
  access = {};
  const HRESULT answer = trail.Guard(9499, [&]() -> HRESULT {
    if (!feature) return trail.Fail(9401);
    QORListValQORBaseUnknown_var cells = FeatureCells(feature);
    if (cells.IsEmpty()) return trail.Fail(9402);
    // Taken now because MappedCandidates empties the list; the tests below compare against this
    // number.
    const int count = cells.Size();
    if (!support) return trail.Fail(9403);
    QORBrpScope* scope = QORMfGNServices::GetScope(support, nullptr, 0);
    if (!scope) return trail.Fail(94031);
    if (!As<QORIGeometricalElement>(support)) return trail.Fail(9404);

    bool firstOnItself = false;
    const QORListValQORBaseUnknown_var candidates = MappedCandidates(cells, scope, support, firstOnItself);
    if (candidates.IsEmpty()) return trail.Fail(9405);

    QORIBRepAccess_var chosen;
    QORListValQORBaseUnknown_var chosenCells;
    for (const auto& object : candidates) {
      const auto candidate = As<QORIBRepAccess>(object);
      // Several cells of one feature may map onto the same access, so a repeat of the chosen one
      // is skipped without being resolved again.
      if (!candidate || (chosen && candidate == chosen)) continue;
      QORListValQORBaseUnknown_var resolved;
      int code = 0;
      if (!CandidateCells(candidate, scope, resolved, code)) return trail.Fail(code);
      if (chosen) {
        // Once an access is chosen, a later candidate with as many cells must resolve to the same
        // ones, otherwise the mapping is ambiguous and fails. With two feature cells, A and B
        // chosen, a candidate giving A and C ends in 9409, while one giving three cells is
        // ignored.
        if (resolved.Size() == count && !AllAmong(resolved, chosenCells)) return trail.Fail(9409);
        continue;
      }
      // The access has to cover as many cells as the feature has: for a feature of two cells, a
      // first candidate that resolves to one cell ends in 94081.
      if (resolved.Size() == count) {
        chosen = candidate;
        chosenCells = resolved;
      } else if (count == 1 && firstOnItself) {
        // A lone cell that mapped onto itself is accepted whatever number of cells its access
        // resolves to. With one cell there is at most one candidate, so chosenCells can stay
        // empty.
        chosen = candidate;
      } else {
        return trail.Fail(94081);
      }
    }
    access = chosen;
    return S_OK;
  });
  // Callers never see a partial answer: on failure the access is empty.
  if (FAILED(answer)) access = {};
  return answer;
}

HRESULT QORMfBRepZip::GetBRepAccessFromFtrBRepByMapping_Exactly(QORIMfBRep_var feature, QORISpecObject_var support,
                                                                QORIBRepAccess_var& access) {
  const QORTrail& trail = kExactMappingTrail;
  access = {};
  QORListValQORBaseUnknown_var cells;
  const HRESULT answer = trail.Guard(9599, [&]() -> HRESULT {
    if (!feature) return trail.Fail(9501);
    if (!support) return trail.Fail(9502);
    const auto element = As<QORIGeometricalElement>(support);
    if (!element) return trail.Fail(9503);
    cells = FeatureCells(feature);
    if (cells.IsEmpty()) return trail.Fail(9504);
    const auto first = As<QORCell>(cells[1]);
    if (!first) return trail.Fail(9505);
    // The first cell sets the dimension for the whole search. A feature mixing faces and edges
    // therefore ends in 9508, as the cells of the other dimension are not in the body's list.
    const short dimension = first->GetDimension();
    if (dimension < 0) return trail.Fail(9506);
    const QORBody_var body = element->GetBodyResult();
    if (!body) return trail.Fail(9507);
    const QORListPtrQORCell bodyCells = body->GetAllCells(dimension);
    // No geometry is compared here: each feature cell must itself be one of the cells of the
    // support's current body, and a single one missing rejects the support.
    for (const auto& object : cells)
      if (!bodyCells.Locate(CellOf(object))) return trail.Fail(9508);
    QORListValQORBaseUnknown_var accesses;
    for (const auto& object : cells) {
      QORIBRepAccess_var decoded;
      // An error while decoding leaves the access empty and so ends in 9509; one cell that cannot
      // be decoded fails the whole feature.
      Guarded([&] { decoded = QORBRepDecode(As<QORCell>(object), element); });
      if (!decoded) return trail.Fail(9509);
      accesses.Append(decoded);
    }
    if (accesses.IsEmpty()) return trail.Fail(9510);
    if (accesses.Size() != cells.Size()) return trail.Fail(9511);
    // The access of the first cell is the one returned; the others have only been required to
    // decode.
    access = As<QORIBRepAccess>(accesses[1]);
    return S_OK;
  });
  cells.RemoveAll();
  if (FAILED(answer)) access = {};
  return answer;
}
