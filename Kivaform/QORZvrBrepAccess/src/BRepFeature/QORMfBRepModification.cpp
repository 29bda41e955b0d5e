// Re-pointing a B-rep feature: to another selection, to another support, or to the opposite orientation;
// its super B-rep feature; and the re-plugging of its support onto its shape body's input or onto the
// initial feature of its selection.

#include <algorithm>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Naming/QORReportSelect.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Kivaform/QORZvrServices/QORIOrientationFlag.h"

namespace {

/// The mode of Inverse that rebuilds the feature after the toggle.
constexpr int kInverseAndUpdate = 0;
/// Check modes of ModifySelect: the scope check of a support on the shape body, and keeping the support.
constexpr int kCheckScope = 1;
// ChooseSupport still works out the support in this mode but leaves the plug alone, so a selection
// can be taken without touching the link.
constexpr int kKeepSupport = 2;
/// Modes of ModifySupport: only a support of the same tool, and a cycle accepted.
constexpr int kSameToolOnly = 1;
// ModifySupport runs the cycle search in this mode too, but leaves the new support plugged
// whatever it finds.
constexpr int kAcceptCycle = 3;
/// Modes of the re-plugs onto the shape body's input.
constexpr int kPlugOnCurrentInput = 0;
// Unlike the current-input mode, this one does not ask that the input carry the present support:
// the first input that holds a shape feature is taken.
constexpr int kPlugOnFirstInput = 1;
/// The support kind of a selecting support.
constexpr int kSelectingSupportKind = 2;

using QORMfFamilyErrors::IsFamilyError;

/// Marks the feature out of date and updates it with recovery forbidden meanwhile; an intersection edge is
/// only marked.
void UpdateAfterInverse(QORMfBRep& feature, unsigned char& recoveryAllowed) {
  // The flag is a reference to the feature's own member, passed in by Inverse. It is 1 again on
  // both ways out of the update, so an update that throws cannot leave recovery forbidden.
  const auto spec = As<QORISpecObject>(&feature);
  if (!spec) return;
  spec->SetUpToDate(0);
  if (As<QORIMfIntersectionEdge>(&feature)) return;
  recoveryAllowed = 0;
  try {
    spec->Update(QORBaseUnknown_var());
  } catch (const QORThrown&) {
    recoveryAllowed = 1;
    throw;
  }
  recoveryAllowed = 1;
}

/// The element kinds that a B-rep type accepts.
bool KindFitsBRepType(int brepType, QORMfBRepAccessElementType kind) {
  // A kind may fit several types: an MfREdgeElement fits the functional and the relimited type,
  // but neither the border nor the wire one. A type without a case accepts nothing.
  switch (brepType) {
    case MfFunctionalBRepType:
      return kind == MfRSurElement || kind == MfREdgeElement || kind == MfFVertexElement ||
             kind == MfWireFVertexElement;
    case MfRelimitedBRepType:
      return kind == MfRSurElement || kind == MfREdgeElement || kind == MfBorderREdgeElement ||
             kind == MfWireREdgeElement;
    case MfBorderBRepType:
      return kind == MfBorderREdgeElement || kind == MfBorderFVertexElement;
    case MfWireBRepType:
      return kind == MfWireREdgeElement || kind == MfWireFVertexElement;
    default:
      return false;
  }
}

/// The feature a support handle stands for: the value of an attribute, or the feature itself.
QORISpecObject_var SupportFeatureOf(const QORBaseUnknown_var& support) {
  if (!support) return {};
  // An attribute is followed to the object it holds, so an attribute without a feature as its
  // value gives null, just like a null support.
  if (const auto attribute = As<QORISpecAttribute>(support)) return As<QORISpecObject>(attribute->GetObject());
  return As<QORISpecObject>(support);
}

/// The element is taken in its inverse orientation.
bool IsInversed(const QORBaseUnknown_var& element) {
  const auto flag = element ? As<QORIOrientationFlag>(element) : QORIOrientationFlag_var();
  return flag && flag->IsInversed() == 1;
}

/// Both features live in one container.
bool SameOwner(const QORISpecObject_var& first, const QORISpecObject_var& second) {
  // A null feature, one that is not linkable or one without a container makes the answer false, so
  // two detached features never count as having the same owner.
  const auto one = first ? As<QORILinkableObject>(first) : QORILinkableObject_var();
  const auto two = second ? As<QORILinkableObject>(second) : QORILinkableObject_var();
  if (!one || !two) return false;
  const auto container = one->GetContainer();
  return container && container == two->GetContainer();
}

/// The quality of the attribute in its owner; -1 when the owner does not list it.
int QualityInOwner(const QORISpecAttribute_var& attribute, const QORISpecAttrAccess_var& owner) {
  // The attribute is looked for by identity among the owner's keys, because the quality can only
  // be asked of the owner by key.
  for (const auto& key : owner->ListAttrKeys())
    if (owner->GetAttribute(key) == attribute) return owner->GetQuality(key);
  return -1;
}

}  // namespace

// ---- Compatibility of a selection -------------------------------------------------------------------------

bool QORMfBRep::IsSelectionCompatible(const QORIBRepAccess_var& selection) {
  // A null selection raises instead of answering false; false is kept for a wrong dimension or an
  // element kind that the feature's type does not accept.
  if (!selection) QORMfRaiseNull(QORRaiseSite::General, L"select");
  if (GetDimension() != selection->GetDimension()) return false;
  return KindFitsBRepType(GetBRepType(), selection->GetElementType());
}

// ---- A new selection --------------------------------------------------------------------------------------

int QORMfBRep::Modify(const QORIBRepAccess_var& selection) {
  // Without a support, ChooseSupport asks the selection for one. The default mode given here makes
  // it use the featurize mode the feature already has.
  return ModifySelect(selection, QORBaseUnknown_var(), MfDefaultFeatureSupport, kCheckScope, 0);
}

int QORMfBRep::Modify(const QORIBRepAccess_var& selection, const QORISpecObject_var& support,
                      std::uint32_t featurizeMode) {
  return ModifySelect(selection, support, featurizeMode, kCheckScope, 0);
}

int QORMfBRep::ModifySelect(const QORIBRepAccess_var& selection, const QORBaseUnknown_var& support,
                            std::uint32_t featurizeMode, int checkMode, int invert) {
  // The order matters: the checks raise before anything is changed, the support is settled next,
  // and the label comes last. The result is 1 when the support or the label changed and 0
  // otherwise.
  CheckSelection(selection);
  const QORISpecObject_var current = GetSupport();
  SupportChoice choice;
  if (IsSupportOnShapeInOut()) {
    // A support on the shape body's input or output is never replaced here. The selection is only
    // checked against it, and without a support to check against nothing is modified.
    if (!current) return 0;
    CheckSelectionAgainstShapeSupport(selection, current, checkMode);
    choice.support = current;
  } else {
    choice = ChooseSupport(selection, support, featurizeMode, checkMode, current);
    // The cycle can only be looked for once the new support is plugged, so ChooseSupport hands
    // back the previous plug for the undo.
    if (choice.changed) RefuseSupportCycle(choice.previous);
    if (choice.pluggedOrKept && IsInversed(choice.support)) Inverse(kInverseAndUpdate);
  }
  const int changed = choice.changed ? 1 : 0;
  const auto priv = As<QORIBRepAccessPriv>(selection);
  QORZvrHandedSelector selected;
  if (priv) selected.Hold(*priv, priv->GetSelector(static_cast<QORMfBRepType>(GetBRepType())));
  // If the support stays in the same container and the selection names the same element, the
  // present label still holds and is not rewritten. The inversion asked for by the caller is then
  // not applied either. A null support never passes this test, so the label is then taken from the
  // selection.
  if (SameOwner(choice.support, current) && KeepsSelector(selected)) return changed;
  return TakeLabelOf(selection, invert) ? 1 : changed;
}

void QORMfBRep::CheckSelection(const QORIBRepAccess_var& selection) {
  if (!selection) QORMfRaiseNull(QORRaiseSite::Error, L"select");
  constexpr const wchar_t* kIncompatible = L"selected Object not compatible with BrepFeature to modify";
  if (!IsSelectionCompatible(selection)) QORMfRaiseInternal(QORRaiseSite::Error, kIncompatible);
  // Intersection edges stop here: they have to pass the dimension and kind test above, but not the
  // stricter table of valid types below.
  if (As<QORIMfIntersectionEdge>(this)) return;
  if (!QORMfBRepUtils::IsValidBRepType(static_cast<QORMfBRepType>(GetBRepType()), selection->GetElementType()))
    QORMfRaiseInternal(QORRaiseSite::Error, kIncompatible);
}

void QORMfBRep::CheckSelectionAgainstShapeSupport(const QORIBRepAccess_var& selection,
                                                  const QORISpecObject_var& current, int checkMode) {
  // The scope is checked in one mode only; in the others any compatible selection passes. A
  // selection directly in the support's scope needs no further look.
  if (checkMode != kCheckScope || selection->IsInScope(current)) return;
  // A selection with descendants in the support lies upstream of it.
  const auto descendants = selection->UnGroup(current, 0);
  if (descendants.IsEmpty()) return;
  QORMfRaiseInternal(
      QORRaiseSite::Error,
      L"invalid selected object -> pas dans le scope du support ou pas d ancetre dans le scope du support ");
}

QORMfBRep::SupportChoice QORMfBRep::ChooseSupport(const QORIBRepAccess_var& selection,
                                                  const QORBaseUnknown_var& support, std::uint32_t featurizeMode,
                                                  int checkMode, const QORISpecObject_var& current) {
  SupportChoice choice;
  QORBaseUnknown_var plug = support;
  // A support given by the caller is plugged as it is, attribute or feature. Only without one is
  // the selection asked, and it must then answer the private access interface, or this raises.
  if (!plug) {
    const auto priv = As<QORIBRepAccessPriv>(selection);
    if (!priv) QORMfRaiseNull(QORRaiseSite::Error, L"selectPriv");
    std::uint32_t mode = featurizeMode;
    // All the bits of the default mode must be set for the feature's own mode to replace it; a
    // mode that shares only some of them is used as given.
    if ((mode & MfDefaultFeatureSupport) == MfDefaultFeatureSupport) mode = GetFeaturizeMode();
    // The selection finds its support from the mode alone: a feature given here would be taken as the support.
    plug = priv->GetSupportSpec(static_cast<QORMfBRepType>(GetBRepType()), QORISpecObject_var(), mode);
  }
  choice.support = SupportFeatureOf(plug);
  // Nothing is plugged on this path, so the changed flag stays false and there is no previous plug
  // to restore. The support still counts as kept when it is the current one, which lets the caller
  // look at its orientation.
  if (!choice.support || checkMode == kKeepSupport) {
    choice.pluggedOrKept = choice.support && choice.support == current;
    return choice;
  }
  // The old plug is read before the new one overwrites it; RefuseSupportCycle could not restore it
  // otherwise.
  GetObjSupport(choice.previous);
  SetInputSupport(plug);
  choice.pluggedOrKept = true;
  // Plugging the support it had already changes nothing the caller needs to know of.
  choice.changed = choice.support != current;
  return choice;
}

void QORMfBRep::RefuseSupportCycle(const QORBaseUnknown_var& previous) {
  // The feature must already be plugged on the new support when this is called. The old plug goes
  // back in before the raise, so the caller's error leaves the feature on the support it had.
  if (!QORUpdateFindCycle(this)) return;
  SetInputSupport(previous);
  QORMfRaiseInternal(QORRaiseSite::Error, L"Update Cycle Detected -> new selected support not valid");
}

bool QORMfBRep::KeepsSelector(QORReportSelect* selected) {
  if (!selected) return false;
  QORZvrHandedSelector own;
  // A feature whose present selector cannot be read must still accept a new selection. The error
  // is therefore flushed and the answer becomes false, which makes ModifySelect go on to take the
  // new label.
  try {
    own.Hold(*this, GetSelector());
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    own.GiveBack();
  }
  if (!own) return false;
  const bool same = own->IsEqual(selected);
  // The selector is given back only after the comparison, which still reads it.
  own.GiveBack();
  return same;
}

bool QORMfBRep::TakeLabelOf(const QORIBRepAccess_var& selection, int invert) {
  const auto brepType = static_cast<QORMfBRepType>(GetBRepType());
  // False means that nothing was touched. Every test stands before the label is set, so a refused
  // type, a refused edge inversion or a missing label leaves the feature as it was.
  if (!QORMfBRepUtils::IsValidBRepType(brepType, selection->GetElementType())) return false;
  const bool edge = selection->GetElementType() == MfREdgeElement;
  // Inverting a selected MfREdgeElement needs the switch. With the switch off the whole change is
  // dropped, not just the inversion: the label is not taken.
  if (invert && edge && !QORMfBRepFLAGS::QORMFBREP_ORIENTATION_ON_REROUTE_ON_EDGE()) return false;
  const auto priv = As<QORIBRepAccessPriv>(selection);
  const QORISpecObject_var label = priv ? priv->GetSpecLabel(QORISpecObject_var(), brepType) : QORISpecObject_var();
  if (!label) return false;
  // The label first, so that the rebuild of the inversion resolves the new selection.
  SetSpecLabel(label);
  if (invert) Inverse(kInverseAndUpdate);
  return true;
}

// ---- A new support ----------------------------------------------------------------------------------------

int QORMfBRep::ModifySupport(const QORISpecObject_var& support, int mode) {
  // A null support unplugs the present one and reports a change, before any of the tests below.
  // SetSupport, in contrast, raises on null.
  if (!support) {
    SetInputSupport(QORBaseUnknown_var());
    return 1;
  }
  if (IsSupportOnShapeInOut()) return 0;
  const QORISpecObject_var current = GetSupport();
  if (current == support) return 0;
  // In this mode a support of another tool is turned down quietly with 0. In the other modes the
  // tools are not compared.
  if (mode == kSameToolOnly && !QORMfProceduralServices::IsSameTools(current, support)) return 0;
  QORBaseUnknown_var previous;
  GetObjSupport(previous);
  SetInputSupport(support);
  // For a support that closes a cycle, mode 3 leaves it plugged and goes on to return 1, while
  // mode 0 or 1 puts the previous plug back and raises.
  if (QORUpdateFindCycle(this) && mode != kAcceptCycle) {
    SetInputSupport(previous);
    QORMfRaise<QORMfErrInOutCycle>(QORRaiseSite::General, __FILE__, __LINE__);
  }
  if (IsInversed(support)) Inverse(kInverseAndUpdate);
  return 1;
}

int QORMfBRep::SetSupport(const QORISpecObject_var& support) {
  if (!support) QORMfRaiseNull(QORRaiseSite::General, L"support");
  // The plug is set first, then UpdateSupport is called through the feature's public interface and
  // its answer passed on. No cycle is looked for and no orientation is touched here; ModifySupport
  // does both.
  SetInputSupport(support);
  const auto brep = As<QORIMfBRep>(this);
  return brep ? brep->UpdateSupport(support) : 0;
}

int QORMfBRep::UnsetSupport() {
  const auto access = As<QORISpecAttrAccess>(this);
  if (!access) QORMfRaiseNull(QORRaiseSite::General, L"acc");
  // The attribute itself stays on the feature; only its value is removed, so a support can be
  // plugged again later.
  access->UnsetAttributeValue(QORKeySetKivo::GetKeyGeometricalSubElementSupport(access));
  return 0;
}

// ---- Orientation ------------------------------------------------------------------------------------------

void QORMfBRep::Inverse(int mode) {
  // This toggles rather than sets: two calls bring the first orientation back. Modes other than 0
  // stop after the toggle and leave the rebuild to the caller.
  SetBRepInverseMode(GetBRepInverseMode() == MfInversedMode ? MfNotInversedMode : MfInversedMode);
  if (mode != kInverseAndUpdate) return;
  try {
    UpdateAfterInverse(*this, _recoveryAllowed);
  } catch (const QORThrown& thrown) {
    // Only errors of the B-rep family are traced and dropped. The toggle is not undone, so the
    // feature stays inverted although its rebuild failed, and callers such as ModifySelect carry
    // on. Any other error goes through.
    if (!IsFamilyError(thrown)) throw;
    QORMfTrace::trace << QORMfTraceManip::comError << "QORMfBRep::Inverse KO" << QORMfTraceManip::endl;
    thrown.Flush();
  }
}

// ---- Super B-rep ------------------------------------------------------------------------------------------

QORISpecObject_var QORMfBRep::CreateSuperBRepFeature(const QORBaseUnknown_var& argument, std::uint32_t mode) {
  const auto self = As<QORISpecObject>(this);
  const auto factory = self ? As<QORIMfBRepFactory>(self->GetFeatContainer()) : QORIMfBRepFactory_var();
  if (!factory) QORMfRaiseNull(QORRaiseSite::General, L"BRepFactory");
  QORIMfSuperBRepFeature_var created;
  factory->CreateMfSuperBRepFeature(created, As<QORIMfBRep>(this), SupportFeatureOf(argument), mode);
  // The link and the mode are stored and the scope deleted before the update, which thus runs on
  // the feature in its new state.
  SetSuperBRepFeature(created);
  SetSuperBRepMode(mode);
  DeleteScope();
  UpdateAfterInit(QORBaseUnknown_var());
  return created ? As<QORISpecObject>(created) : QORISpecObject_var();
}

QORISpecObject_var QORMfBRep::CreateSuperBRepFeature(const QORBaseUnknown_var& argument) {
  return CreateSuperBRepFeature(argument, MfSBWithMonoBody | MfSBWithoutSecoursInit);
}

void QORMfBRep::SetSuperBRepFeature(const QORBaseUnknown_var& superBRep) {
  const QORISpecAttrAccess_var access = RequireAccess(QORRaiseSite::General);
  access->SetSpecObject(QORKeySetKivo::GetKeyGeometricalSubElementSuperBRep(access), superBRep.Get());
}

void QORMfBRep::SetSuperBRepMode(std::uint32_t mode) {
  int brepType = MfNoBRepType;
  std::uint32_t superBRepMode = 0;
  std::uint32_t featurizeMode = 0;
  std::uint32_t word = 0;
  // The type and the two modes are written together, so they are decoded first and the type and
  // featurize mode written back unchanged. Without stored information the new mode goes in beside
  // MfNoBRepType and a featurize mode of 0.
  if (GetBRepInfo(word)) DecodeBRepFlag(word, brepType, superBRepMode, featurizeMode);
  SetBRepFlags(brepType, mode, featurizeMode);
}

// ---- Support found again ----------------------------------------------------------------------------------

bool QORMfBRep::FindNewSupport(QORISpecObject_var& support, int mode) {
  QORBaseUnknown_var found;
  const QORIMfBRep_var self = As<QORIMfBRep>(this);
  // The first try gives no starting feature. A negative result only means that this try failed;
  // success without a support is an error and raises.
  if (QORMfProceduralServices::FindNewSupport(self, QORISpecObject_var(), found) >= 0) {
    if (!found) QORMfRaiseNull(QORRaiseSite::General, L"newSupport");
    support = SupportFeatureOf(found);
    return true;
  }
  // The fallbacks below are for features of resolution type 0, unless the caller passes mode 1,
  // which opens them to every type.
  if (GetBRepResolutionType() != 0 && mode != 1) return false;
  QORISpecObject_var start;
  QORISpecObject_var tool;
  // Two fallbacks: when the master support is in the same tool, the search starts again from it;
  // when it is in another mechanical tool, the owner of that tool's output result becomes the
  // support.
  if (!IsSupportInSameTool(start, tool)) {
    if (!tool || !As<QORIMechanicalTool>(tool)) return false;
    const QORISpecAttribute_var out = QORMfProceduralServices::GetMechanicalToolAttrResultOUT(tool);
    support = out ? As<QORISpecObject>(out->GetOwner()) : QORISpecObject_var();
    return static_cast<bool>(support);
  }
  if (!start) return false;
  if (QORMfProceduralServices::FindNewSupport(self, start, found) < 0) return false;
  if (!found) QORMfRaiseNull(QORRaiseSite::General, L"newSupport");
  support = SupportFeatureOf(found);
  return true;
}

bool QORMfBRep::IsSupportInSameTool(QORISpecObject_var& support, QORISpecObject_var& tool) {
  // The feature's shape body stands for it in the comparison, and the feature itself does when
  // there is no body. The master support is handed back even when the answer is false; the tool
  // stays as the caller passed it if there is nothing to compare.
  QORISpecObject_var side = GetFatherShapeFeature();
  if (!side) side = As<QORISpecObject>(this);
  QORISpecObject_var master;
  GetMasterSupport(master);
  support = master;
  if (!side || !master) return false;
  QORISpecObject_var sideTool;
  const bool same = QORMfProceduralServices::IsSameTools(side, master, sideTool, tool) != 0;
  return same;
}

// ---- Re-plugs of the support ------------------------------------------------------------------------------

bool QORMfBRep::IsSupportPluggedOnInput() {
  const QORISpecAttrAccess_var access = RequireAccess(QORRaiseSite::General);
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyGeometricalSubElementSupport(access);
  // Only the attribute linked directly is looked at. A support with no value or no linked
  // attribute counts as not plugged on an input, and so does one linked to an attribute of another
  // quality than In.
  if (!key || !access->TestAttributeValue(key)) return false;
  const QORISpecAttribute_var connected = access->GetLinkedAttribute(key);
  if (!connected) return false;
  const auto owner = As<QORISpecAttrAccess>(connected->GetOwner());
  if (!owner) QORMfRaiseNull(QORRaiseSite::General, L"PrevAccess");
  return QualityInOwner(connected, owner) == QORAttr::In;
}

void QORMfBRep::PlugSupportOnShapeInput() { PlugSupportOnShapeInput(kPlugOnCurrentInput); }

void QORMfBRep::PlugSupportOnShapeInput(int mode) {
  // The forced re-plug comes before the test of the mode, so it is tried for any value. When it
  // has plugged a new support, the search through the inputs is skipped.
  if (ForceSupportReplug(mode) != 0) return;
  if (mode != kPlugOnCurrentInput && mode != kPlugOnFirstInput) return;
  if (mode == kPlugOnCurrentInput && GetBRepSupportType() != kSelectingSupportKind) return;
  if (IsSupportPluggedOnInput()) return;
  const QORISpecObject_var shape = GetFatherShapeFeature();
  const auto inOut = shape ? As<QORIShapeInOutAccess>(shape) : QORIShapeInOutAccess_var();
  if (!inOut) return;
  QORListValQORISpecAttribute_var inputs;
  inOut->GetAttributesInOnCurrentContext(inputs);
  const QORISpecObject_var current = GetSupport();
  for (const QORISpecAttribute_var& input : inputs) {
    if (!input) QORMfRaiseNull(QORRaiseSite::General, L"FatherAttrResultIN");
    QORISpecObject_var value = As<QORISpecObject>(input->GetObject());
    // An input may hold a feature that has a master; the master is then what is compared and
    // tested, while the plug still goes onto the input attribute itself.
    if (value)
      if (const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(value, 0)) value = master;
    if (!value || !value->IsAKindOf(MfShapeFeature)) continue;
    // The first input that passes wins. With inputs holding A then B and a present support B, mode
    // 0 skips A and plugs the second one, while mode 1 plugs the first.
    if (mode == kPlugOnCurrentInput && value != current) continue;
    const auto self = As<QORISpecObject>(this);
    // The state is read before the plug, since plugging may put the feature out of date. Only a
    // feature that was up to date is updated again, and only when its support is the same feature
    // reached through the input.
    const bool wasUpToDate = self && self->IsUpToDate(QORBaseUnknown_var()) != 0;
    SetInputSupport(input);
    if (mode == kPlugOnCurrentInput && wasUpToDate) UpdateAfterInit(input);
    return;
  }
}

void QORMfBRep::PlugSupportOnInitialFeature() { PlugSupportOnInitialFeature(0); }

void QORMfBRep::PlugSupportOnInitialFeature(int mode) {
  // A support already on an input is left alone, even by the forced re-plug;
  // PlugSupportOnShapeInput makes these two tests the other way round.
  if (IsSupportPluggedOnInput()) return;
  if (ForceSupportReplug(mode) != 0) return;
  const QORISpecObject_var support = GetSupport();
  if (!support || !support->IsAKindOf(MfShapeFeature) || support->IsSubTypeOf("QORTWB_FeatForTopoStorage")) return;
  const QORISpecAttribute_var in = GetFatherShapeInAttribute();
  const QORISpecObject_var input = in ? As<QORISpecObject>(in->GetObject()) : QORISpecObject_var();
  // The initial feature is looked for in the scope of the shape body's input. Without a body, an
  // input or a scope there is nothing to search, and the support stays.
  QORBrpScope* scope = input ? QORMfGNServices::GetScope(input, nullptr, 0) : nullptr;
  if (!scope) return;
  QORISpecObject_var initial;
  QORZvrHandedSelector selector;
  try {
    selector.Hold(*this, GetSelector(static_cast<QORBrpScope*>(nullptr)));
    if (selector) initial = QORMfBRepResolve::GetInitialFeature(selector, scope, MfNodeModification);
    selector.GiveBack();
  } catch (const QORThrown& thrown) {
    // The selector is given back on the failing path too, before the dump and the rethrow. The
    // dump needs both a family error and the debug level; the rethrow needs neither.
    selector.GiveBack();
    if (IsFamilyError(thrown) && QORZvrBrepDump::Debug(ZVRDebug_Error)) Dump(1);
    throw;
  }
  // The plug changes only for another feature of the same tool, so this never moves the support
  // across tools.
  if (!initial || initial == support || !QORMfProceduralServices::IsSameTools(initial, support)) return;
  SetInputSupport(initial);
}
