// The selections made in the part itself: whether one may be used at the destination's place in the part's
// order (geometry absorbed before that place, geometry that comes after it and aggregated features are
// refused), and the featurization of a selected sub-element.

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Frame/QORCommandHeader.h"
#include "Host/Frame/QORExecutionLog.h"
#include "Host/Frame/QORIZviPartInfrastructurePreferencesAtt.h"
#include "Host/Frame/QORIZviPartInfrastructureSettingAtt.h"
#include "Host/Frame/QORSettingRepository.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORISpecFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Delegation/QORIZviFeaturize.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Import/QORIZviContextualManager.h"
#include "Host/Modeler/Part/QORIMfLoadMode.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORMfImport/QORMfSpecImportManager.h"
#include "Kivaform/QORMfImport/src/QORMfSpecImportSelection.h"
#include "Kivaform/QORZvrBrepFtr/QORZvrBrepFtrContractServices.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrContractFactoryServices.h"
#include "Kivaform/QORZvrServices/QORZVPathAnalysis.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

using namespace QORMfSpecImportSelection;

namespace {

/// The answers of a selection check.
constexpr HRESULT kAccepted = S_OK;
// The value is positive, so SUCCEEDED holds for a refusal just as it does for kAccepted. Callers
// have to compare with kAccepted, as CheckSelectionInPart does, or they would take a refused
// selection for a usable one.
constexpr HRESULT kRefused = 1;
/// The load mode of a document loaded for design.
constexpr int kDesignLoadMode = 3;
/// The message of a featurization that failed without saying why.
constexpr wchar_t kNoFeatureMessage[] = L"!";
/// The name under which a selection featurized as a functional element is journaled.
constexpr char kJournaledSelection[] = "Boundary";
/// The check header by which the user asks that intersections be featurized as sub-elements.
constexpr char kSubElementHeader[] = "USMHGeometry";

QORUnicodeString RefusalNaming(const char* key, const QORBaseUnknown_var& feature) {
  const QORUnicodeString alias = AliasOf(feature);
  return KivoMessage(key, &alias, 1);
}

/// The part is edited in its own document, loaded for design.
bool IsDesignedPart(const QORBaseUnknown_var& part) {
  // Each step tolerates a null from the one before: a part that is not linkable gives no document,
  // no document gives no load mode, and the answer is then false.
  const auto linkable = As<QORILinkableObject>(part);
  const QORHandle<QORDocument> document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  const auto loadMode = As<QORIMfLoadMode>(document);
  return loadMode && loadMode->GetLoadMode() == kDesignLoadMode;
}

/// The element a selection stands for: its leaf, or for a sub-element of a feature that is no solid's
/// element, that feature.
QORBaseUnknown_var SelectedElementOf(const QORPathElement& selection) {
  // The leaf is kept when it is no B-rep access, when its feature has no 3D behaviour, or when
  // that feature answers that it is a solid. Only a failing IsASolid replaces the leaf by the
  // feature, so a face of a solid is compared as the face itself, and a face of a surface feature
  // as that feature.
  const QORBaseUnknown_var leaf = selection.GetLeaf();
  const auto access = As<QORIBRepAccess>(leaf);
  if (!access) return leaf;
  const QORBaseUnknown_var feature(access->GetFeature());
  const auto behaviour = As<QORIMf3DBehavior>(feature);
  return behaviour && FAILED(behaviour->IsASolid()) ? feature : leaf;
}

/// The feature the destination designates; the part's current feature for the part itself or nothing.
QORBaseUnknown_var TargetOf(const QORPathElement* destination, const QORBaseUnknown_var& part) {
  // The destination must not be null here. The search can return the part itself, which has no
  // place of its own among its features, so the current feature stands in for it. The result is
  // null when the part gives no QORIPrtPart.
  const QORBaseUnknown_var target = destination->Search(QORISpecObject::IID());
  if (target && !(target == part)) return target;
  const auto prtPart = As<QORIPrtPart>(part);
  return prtPart ? QORBaseUnknown_var(prtPart->GetCurrentFeature()) : QORBaseUnknown_var();
}

// Through read, the caller can tell a preference that is really 0 from one that could not be read,
// since both return 0. Only S_OK counts as read; another success code is treated like a failure.
int PreferenceOf(const QORIZviPartInfrastructurePreferencesAtt_var& preferences, const char* name, bool& read) {
  int value = 0;
  read = preferences && preferences->GetPreference(name, value) == S_OK;
  return read ? value : 0;
}

/// The header of that name exists, is a check header and is on.
bool IsHeaderChecked(const char* name) {
  // A missing header and a header of another kind both end as a null check, and so answer false.
  const QORCommandHeader_var header = QORCommandHeader::GetHeader(name);
  const auto* check = dynamic_cast<const QORCheckHeader*>(header.Get());
  return check && check->GetState() == 1;
}

/// The intersection a relimited featurization makes, as the preferences, the branch levels and the
/// sub-element header say.
std::uint32_t AdjustForBranches(std::uint32_t flags) {
  // Without the branch level the flags go back untouched, and not even the sub-element header is
  // looked at.
  if (!QORUILevelManager::IRD_BRANCH()) return flags;
  // The preferences only matter to a caller that asked for one of the two intersections; flags
  // without either are never given one here.
  if (HasEveryBit(flags, MfFeaturizeIntersection) || HasEveryBit(flags, MfFeaturizeC1Intersection)) {
    if (const auto preferences =
            QORCreateInstance<QORIZviPartInfrastructurePreferencesAtt>("QORZvuPartInfrastructurePreferencesCtrl")) {
      bool read = false;
      // The call on the left fills read, so the operands must stay in this order. An unreadable
      // preference returns 0 too, and without the test on read it would switch the intersection
      // off.
      if (PreferenceOf(preferences, "IntersectionFeaturization", read) == 0 && read) flags &= ~MfFeaturizeIntersection;
      // This preference comes second and therefore wins. With MfFeaturizeIntersection set, the
      // first preference at 0 and this one at 1, the plain bit is cleared above and
      // MfFeaturizeC1Intersection is set here, so an intersection is still made.
      if (QORUILevelManager::IRD_C1BRANCH() && PreferenceOf(preferences, "C1IntersectionFeaturization", read) != 0 &&
          read)
        flags = (flags & ~MfFeaturizeIntersection) | MfFeaturizeC1Intersection;
    }
  }
  // The test is on the flags as the preferences left them. When the only intersection bit was
  // cleared above, the checked header adds nothing.
  if (IsHeaderChecked(kSubElementHeader) && QORUILevelManager::IRD_C1BRANCH() &&
      (HasEveryBit(flags, MfFeaturizeIntersection) || HasEveryBit(flags, MfFeaturizeC1Intersection)))
    flags |= MfFeaturizeSubElement;
  return flags;
}

/// Journals a selection that the user picked, when the execution log is active.
void JournalSelection(const QORPathElement* path, const QORBaseUnknown_var& leaf) {
  if (!QORExecutionLog::IsActive()) return;
  QORJournalingInputSpecSink* sink = QORJournalingInputSpecSink::Get();
  if (!sink) return;
  // Only a selection object is recorded, but the index moves on below in either case, so it
  // advances once for each journaled call and not once for each recorded input.
  if (VELOXReference(leaf).IsSelectionObject())
    sink->PutInput(kJournaledSelection, sink->GetCurrentIndex(), QORBaseUnknown_var(const_cast<QORPathElement*>(path)));
  sink->NextIndex();
}

/// The path of the feature made from the path's leaf: its own path in the tree, or, for a feature outside
/// the tree such as a B-rep feature, the path with the feature in place of the sub-element it stands for.
QORPathElement_var PathOfFeature(const QORPathElement* path, const QORISpecObject_var& feature) {
  if (!feature) return {};
  QORPathElement_var made;
  // A success that leaves no path counts as a failure, and the path is then built by hand below.
  if (SUCCEEDED(QORZVPathAnalysis::FromElemToPath(QORBaseUnknown_var(feature), path, made)) && made) return made;
  // The exchange is done on a clone, since the caller's path is const and must keep its leaf. A
  // path of part, body and face becomes part, body and feature.
  made = path->Clone();
  made->RemoveLeafElement();
  made->AddChildElement(feature.Get());
  return made;
}

}  // namespace

// A missing repository or a missing setting control is a failure, while one of the two repository
// settings that cannot be read is just taken as 0.
HRESULT QORMfSpecImportManager::ReadSelectionSettings(int& notDrawn, int& future, int& inPartSelection) {
  QORSettingRepository* repository = QORSettingRepository::Find("SelectSettings");
  if (!repository) return E_FAIL;
  // Zero is the strict value: CheckOrderOfSelection runs its absorption and future tests at 0, so
  // an unreadable setting never widens what may be selected.
  if (FAILED(repository->ReadSetting("SelectNotDrawnGeo", notDrawn))) notDrawn = 0;
  if (FAILED(repository->ReadSetting("SelectFutureGeo", future))) future = 0;
  const auto settings = QORCreateInstance<QORIZviPartInfrastructureSettingAtt>("QORZvuPartInfrastructureSettingCtrl");
  if (!settings) return E_FAIL;
  unsigned char value = 0;
  // This status is also the method's result. When the setting cannot be read, inPartSelection is 0
  // and the call fails as a whole, which CheckSelectionInPart turns into E_FAIL.
  const HRESULT read = settings->GetSetting("InPartSelection", value);
  inPartSelection = SUCCEEDED(read) && value != 0 ? 1 : 0;
  return read;
}

// Accepts or refuses a selection and hands it back in result. The order in the part is only
// checked when selection and destination lie in the same part and that part is loaded for design;
// otherwise the selection is accepted once its leaf has been trimmed.
HRESULT QORMfSpecImportManager::CheckSelectionInPart(QORPathElement* selection, const char* interfaceName, void*,
                                                     const QORPathElement* destination, QORPathElement_var& result,
                                                     QORUnicodeString& message) {
  // The outputs are cleared before the first return, so a failure or refusal leaves result null,
  // and a message found afterwards belongs to this call.
  result = QORPathElement_var();
  message = QORUnicodeString();
  if (!selection) return E_FAIL;
  if (interfaceName && FAILED(TrimSubElementLeaf(selection, interfaceName))) return E_FAIL;
  const QORBaseUnknown_var part = destination ? destination->Search(QORIPrtPart::IID()) : QORBaseUnknown_var();
  if (part && part == selection->Search(QORIPrtPart::IID()) && IsDesignedPart(part)) {
    int notDrawn = 0, future = 0, inPartSelection = 0;
    if (FAILED(ReadSelectionSettings(notDrawn, future, inPartSelection))) return E_FAIL;
    const QORBaseUnknown_var element = SelectedElementOf(*selection);
    // Without this level the user's two settings are overridden by 0 and both order tests run.
    // Inside an ordered root they are overridden by 1, which skips both tests and leaves only the
    // one on aggregated features.
    if (!QORUILevelManager::IRD_SELECT_SETTING())
      notDrawn = future = 0;
    else if (QORZvrSetServices::IsInsideOrderedRoot(element) == S_OK)
      notDrawn = future = 1;
    // With all three on, CheckOrderOfSelection has nothing left to refuse. Skipping it also keeps
    // a failing position comparison from turning an allowed selection into E_FAIL.
    if (!(notDrawn == 1 && future == 1 && inPartSelection)) {
      const HRESULT checked = CheckOrderOfSelection(element, destination, notDrawn, future, inPartSelection, message);
      if (checked != kAccepted) return checked;
    }
  }
  result = QORPathElement_var(selection);
  return kAccepted;
}

// Runs up to three tests in turn, for absorbed geometry, future geometry and aggregated features,
// and the first refusal ends the check. The message is filled only with a refusal; E_FAIL means
// that a service failed and leaves it as it was. The destination must not be null.
HRESULT QORMfSpecImportManager::CheckOrderOfSelection(const QORBaseUnknown_var& element,
                                                      const QORPathElement* destination, int notDrawn, int future,
                                                      int inPartSelection, QORUnicodeString& message) {
  const QORBaseUnknown_var part = destination->Search(QORIPrtPart::IID());
  const QORBaseUnknown_var target = TargetOf(destination, part);
  int order = 0;
  const HRESULT compared = QORZvrOrderingServices::ComparePosition(element, target, order, nullptr);
  if (FAILED(compared)) return E_FAIL;
  // S_FALSE is no failure: it says that the two have no common order. The first two tests are then
  // skipped, and the aggregation test still applies.
  const bool comparable = compared != S_FALSE;

  if (notDrawn == 0 && comparable) {
    QORBaseUnknown_var absorbing;
    const HRESULT absorbed = QORZvrAbsorptionServices::IsAbsorbedBefore(element, target, 1, &absorbing);
    if (FAILED(absorbed)) return E_FAIL;
    if (absorbed == S_OK && absorbing) {
      int againstLeaf = 0;
      const HRESULT leafCompared =
          QORZvrOrderingServices::ComparePosition(absorbing, destination->GetLeaf(), againstLeaf, nullptr);
      // An absorbing feature at the same place as the destination's leaf is let through, because
      // the destination is then itself the place of the absorption. Anything other than S_OK with
      // 0, including no common order, leads to the refusal.
      if (leafCompared != S_OK || againstLeaf != 0) {
        message = RefusalNaming("MfErrSelNotDrawnGeometry", absorbing);
        return kRefused;
      }
    }
  }

  // A positive order means that the element comes after the target. With future at 0, an order of
  // 1 enters this test, while 0 or -1 passes without it.
  if (future == 0 && comparable && order > 0) {
    const auto prtPart = As<QORIPrtPart>(part);
    const QORBaseUnknown_var current(prtPart ? prtPart->GetCurrentFeature() : QORISpecObject_var());
    int elementOrder = 0, targetOrder = 0;
    // Here S_FALSE is not enough: both comparisons with the current feature have to answer S_OK,
    // otherwise the selection is refused.
    const bool bothCompared =
        QORZvrOrderingServices::ComparePosition(element, current, elementOrder, nullptr) == S_OK &&
        QORZvrOrderingServices::ComparePosition(target, current, targetOrder, nullptr) == S_OK;
    // Only the element placed with the current feature, before it is made current, may be used there.
    const bool accepted =
        bothCompared && elementOrder == 0 && !(element == current) && (targetOrder != 0 || target == current);
    // With elementOrder 0, an element other than the current feature and targetOrder 1, the
    // selection passes. With targetOrder 0 it passes only when the target is the current feature
    // itself.
    if (!accepted) {
      message = RefusalNaming("MfErrSelFutureGeometry", target);
      return kRefused;
    }
  }

  // This test does not depend on the order, so it also reaches elements that could not be
  // compared. An element without a contextual manager counts as not aggregated.
  if (!inPartSelection && QORUILevelManager::IRD_BODY_IN_BODY()) {
    if (const auto contextual = As<QORIZviContextualManager>(element)) {
      int aggregated = 0;
      if (FAILED(contextual->IsAggregatedUnderFeature(aggregated))) return E_FAIL;
      if (aggregated) {
        message = KivoMessage("MfErrSelAggreagatedFeature");
        return kRefused;
      }
    }
  }
  return kAccepted;
}

// The message is dropped in this form, so its callers learn of a failure only by the null path.
QORPathElement_var QORMfSpecImportManager::FeaturizeSelection(const QORPathElement* path, std::uint32_t flags,
                                                              int option,
                                                              const QORIZviBrepFtrContract_var& brepFeatureContract,
                                                              const QORIZviContract_var& contract) {
  QORUnicodeString message;
  return FeaturizeSelection(path, flags, option, message, brepFeatureContract, contract);
}

QORPathElement_var QORMfSpecImportManager::FeaturizeSelection(const QORPathElement* path, std::uint32_t flags,
                                                              int option, QORUnicodeString& message,
                                                              const QORIZviBrepFtrContract_var& brepFeatureContract,
                                                              const QORIZviContract_var& contract) {
  if (!path) return {};
  message = QORUnicodeString();
  // An object on the path that can featurize itself takes over completely: neither the contracts
  // nor message are handed to it, so a null result from it comes back with an empty message.
  if (const auto itself = As<QORISpecFeaturize>(path->Search(QORISpecFeaturize::IID())))
    return itself->FeaturizeSelection(path, flags, option);
  const QORBaseUnknown_var leaf = path->GetLeaf();
  // The leaf is already a feature, and the caller gets its own path object back rather than a
  // copy. Changing the result would change the path passed in.
  if (As<QORISpecObject>(leaf)) return QORPathElement_var(const_cast<QORPathElement*>(path));

  QORISpecObject_var feature;
  try {
    feature = FeaturizeLeaf(path, leaf, flags, option, brepFeatureContract, contract);
  } catch (const QORThrown& thrown) {
    // The error stops here and goes on as text. The feature stays null, which makes PathOfFeature
    // return null below.
    message = thrown->GetMessageText();
    thrown.Flush();
  }
  const QORPathElement_var made = PathOfFeature(path, feature);
  // The text of a caught error has priority. The fallback ensures that a null path from this point
  // never comes back with an empty message.
  if (!made && message.IsEmpty()) message = QORUnicodeString(kNoFeatureMessage);
  return made;
}

// Tries the contract services first, then the caller's contracts, and last the method that the
// flags name. Errors thrown on the way are left to FeaturizeSelection.
QORISpecObject_var QORMfSpecImportManager::FeaturizeLeaf(const QORPathElement* path, const QORBaseUnknown_var& leaf,
                                                         std::uint32_t flags, int option,
                                                         const QORIZviBrepFtrContract_var& brepFeatureContract,
                                                         const QORIZviContract_var& contract) {
  const auto featurize = As<QORIFeaturize>(leaf);
  QORISpecObject_var feature;
  // The status can be ignored because feature is assigned only at the end of
  // CreateContractFeature: an earlier failure leaves it null, and the ways below are still tried.
  if (QORUILevelManager::IRD_CONTRACT_FEATURE_BREP()) CreateContractFeature(flags, option, leaf, feature);
  // Both contracts are needed to come in here. Once in, there is no falling back on the flags: a
  // leaf that cannot be built by contract gives null.
  if (brepFeatureContract && contract) {
    const auto byContract = As<QORIZviFeaturize>(leaf);
    QORIMfBRep_var brep;
    if (!byContract || FAILED(byContract->BuildBrepFtr(QORBaseUnknown_var(brepFeatureContract), contract, brep)))
      return {};
    return As<QORISpecObject>(brep);
  }
  if (feature || !featurize) return feature;
  // From here on the first matching flag decides, so the order of the tests is a priority. Flags
  // holding both the functional and the relimited bit give a functional feature, and this is the
  // only way that is journaled.
  if (flags & MfFunctionalFeaturization) {
    feature = featurize->FeaturizeF(flags);
    JournalSelection(path, leaf);
    return feature;
  }
  // Only the relimited way has its flags adjusted to the preferences and branch levels; the others
  // pass them on as they came.
  if (flags & MfRelimitedFeaturization) return featurize->FeaturizeR(AdjustForBranches(flags));
  if (flags & MfBorderFeaturization) return featurize->FeaturizeBorder(flags);
  if (flags & MfWireFeaturization) return featurize->FeaturizeWire(flags);
  // Even this flag makes a feature, with MfTemporaryBody alone in place of the caller's flags.
  if (flags & MfNoFeaturization) return featurize->FeaturizeF(MfTemporaryBody);
  return {};
}

// Translates the flag bits into a classic contract and a support contract, then has the leaf build
// its B-rep feature from the two. The first step that fails ends the call with its status, and
// feature is left untouched until the build has succeeded.
HRESULT QORMfSpecImportManager::CreateContractFeature(std::uint32_t flags, int, const QORBaseUnknown_var& leaf,
                                                      QORISpecObject_var& feature) {
  const auto byContract = As<QORIZviFeaturize>(leaf);
  if (!byContract) return E_FAIL;
  QORIZviBrepFtrContractClassic_var classic;
  if (const HRESULT made = QORZvrBrepFtrContractFactoryServices::CreateBrepFtrContractClassic(classic); FAILED(made))
    return made;
  // The permanent bit is tested after the temporary one, so it wins when both are set. With
  // neither, the build type stays as the factory made it.
  if (flags & MfTemporaryBody) classic->SetBuildType(MfTemporaryBodyType);
  if (flags & MfPermanentBody) classic->SetBuildType(MfPermanentBodyType);
  classic->SetFondType(flags & MfMonoFond ? MfMonoFondType : MfMultiFondType);
  // The lowest bit is inverted: flags of 5 give 0, and flags of 4 give 1.
  classic->SetErrorType(flags & 1u ? 0 : 1);
  classic->SetClassicMode(0);

  // The support bits are ranked initial, selecting, last, and the first one found counts. Flags
  // with none of them get the same mode as the selecting bit.
  int supportMode = QORZvrContractFactoryServices::SelectingSupport;
  if (flags & MfInitialFeatureSupport)
    supportMode = QORZvrContractFactoryServices::InitialSupport;
  else if (flags & MfSelectingFeatureSupport)
    supportMode = QORZvrContractFactoryServices::SelectingSupport;
  else if (flags & MfLastFeatureSupport)
    supportMode = QORZvrContractFactoryServices::LastSupport;
  QORIZviContract_var contract;
  if (const HRESULT made = QORZvrContractFactoryServices::CreateStaticContract(supportMode, contract); FAILED(made))
    return made;
  QORIMfBRep_var brep;
  if (const HRESULT built = byContract->BuildBrepFtr(QORBaseUnknown_var(classic), contract, brep); FAILED(built))
    return built;
  // The build can succeed with something that is no feature; the result is then a null feature and
  // E_FAIL.
  feature = As<QORISpecObject>(brep);
  return feature ? S_OK : E_FAIL;
}
