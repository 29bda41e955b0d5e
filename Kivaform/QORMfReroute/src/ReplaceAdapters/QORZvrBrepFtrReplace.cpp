// The replace adapter of B-rep features with contract: every question goes to the delegate, and after a
// replace the feature takes over its contract's features and the delegate's new label.

#include "Kivaform/QORMfReroute/QORZvrBrepFtrReplace.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Delegation/QORIZviDelegateAccess.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Modeler/Delegation/QORIZvrDelegateObjectPrivate.h"
#include "Host/Modeler/Delegation/QORZvrSpecLevel.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfReroute/src/QORMfRerouteFacts.h"
#include "Kivaform/QORZvrBrepFtr/QORIZvrBrepFtrClassicPrivate.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

// Forwards each replace question to the delegate, which is fetched anew and cast to the interface
// that the question needs; the support roles of AllowReplace are first translated into contract
// roles, which come back through the same adapter. After a successful replace the B-rep feature is
// brought into line in a fixed order: the contract's features and the contract itself, then the
// delegate's label if a label role took part, and last the refresh request. Helpers that return
// int give 0 or a breadcrumb code, which the calling method turns into its failure.
QOR_REGISTER(QORZvrBrepFtrReplace)
    .Kind(3)
    .Component("Kivaform")
    .Extends("BRepFtrWithContract")
    .Answers<QORIReplacable, QORIReplace, QORIReplacePacket, QORIReplaceUI>();

namespace {

constexpr QORTrail kAllow{"QORZvrBrepFtrReplace::AllowReplace en echec"};
constexpr QORTrail kValid{"Erreur QORZvrBrepFtrReplace::IsElementValidForReplace;"};
constexpr QORTrail kReplace{"Erreur QORZvrBrepFtrReplace::Replace;"};
constexpr QORTrail kPacket{"QORZvrBrepFtrReplace::ReplacePacket en echec"};

/// The master type of a procedural master.
constexpr int kProceduralMaster = 0;

/// The delegate of the feature, or the breadcrumb when it cannot be had.
int DelegateOf(const QORIZvrBrepFtrClassicPrivate_var& feature, QORBaseUnknown_var& delegate, int missing) {
  // A failed GetDelegate and an empty handle give the same code. Since 0 means success, callers
  // can test the result directly and pass it on to Fail.
  QORIZviGeometryAccess_var access;
  if (FAILED(feature->GetDelegate(access)) || !access) return missing;
  delegate = access;
  return 0;
}

/// Whether the element is the feature or, with `orMaster`, that feature's master.
bool IsFeatureOrItsMaster(const QORBaseUnknown_var& element, const QORISpecObject_var& feature, bool orMaster) {
  // When the contract has no such feature nothing matches, so the caller skips that role. The
  // master is looked up only if the element is not the feature itself.
  if (!feature) return false;
  if (element == feature) return true;
  if (!orMaster) return false;
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(feature, kProceduralMaster);
  return master && element == master;
}

bool IsSupportRole(const QORUnicodeString& role) {
  return role == QORUnicodeString("") || role == QORUnicodeString("labelNsupport") ||
         role == QORUnicodeString("Support");
}

// One label role is enough, since the packet goes to a single delegate whose label is stored once
// after the whole packet, not once per triple.
bool HasLabelRole(const QORListValQORUnicodeString& roles) {
  for (const QORUnicodeString& role : roles)
    if (QORMfRerouteIsLabelRole(role)) return true;
  return false;
}

}  // namespace

// A feature without the needed interfaces fails with 9301 even for a null element. On a proper
// feature a null element is a valid question, answered with S_OK and allowed 0.
HRESULT QORZvrBrepFtrReplace::AllowReplace(const QORUnicodeString& role, const QORBaseUnknown_var& element,
                                           int& allowed) {
  allowed = 0;
  const auto feature = As<QORIZvrBrepFtrClassicPrivate>(this);
  if (!As<QORISpecObject>(this) || !feature) return kAllow.Fail(9301);
  if (!element) return S_OK;
  return kAllow.Guard(9399, [&]() -> HRESULT {
    if (IsSupportRole(role)) return AllowSupportRole(role, element, allowed);
    QORBaseUnknown_var delegate;
    if (const int missing = DelegateOf(feature, delegate, 9310)) return kAllow.Fail(missing);
    const auto replacable = As<QORIReplacable>(delegate);
    if (!replacable) return kAllow.Fail(9311);
    if (FAILED(replacable->AllowReplace(role, element, allowed))) return kAllow.Fail(9312);
    if (FAILED(feature->ResetContract())) return kAllow.Fail(9312);
    return S_OK;
  });
}

// Finds the contract roles that the element plays now and asks about those instead of the support
// role. The order is initial, resolution, tool; the first answer of 1 ends the search, and a later
// answer overwrites an earlier 0. Example: the element is the master of the initial feature and
// also the resolution feature; the first question gives 0, the second gives 1, and the method
// returns with 1.
HRESULT QORZvrBrepFtrReplace::AllowSupportRole(const QORUnicodeString& role, const QORBaseUnknown_var& element,
                                               int& allowed) {
  const auto feature = As<QORIZvrBrepFtrClassicPrivate>(this);
  const auto self = As<QORIReplacable>(this);
  if (!self) return kAllow.Fail(9302);
  // Each contract role comes back to this adapter and goes on to the delegate.
  const auto ask = [&](const char* contractRole) {
    return SUCCEEDED(self->AllowReplace(QORUnicodeString(contractRole), element, allowed));
  };
  QORISpecObject_var initial, resolution, tool;
  if (FAILED(feature->GetInitialFeature(initial))) return kAllow.Fail(9303);
  if (IsFeatureOrItsMaster(element, initial, true)) {
    if (!ask("InitialFeature")) return kAllow.Fail(9304);
    if (allowed == 1) return S_OK;
  }
  if (FAILED(feature->GetResolutionFeature(resolution))) return kAllow.Fail(9305);
  if (IsFeatureOrItsMaster(element, resolution, true)) {
    if (!ask("ResolutionFeature")) return kAllow.Fail(9306);
    if (allowed == 1) return S_OK;
  }
  if (FAILED(feature->GetResolutionTool(tool))) return kAllow.Fail(9307);
  // The tool is compared by itself; being the master of the tool does not count.
  if (IsFeatureOrItsMaster(element, tool, false)) {
    if (!ask("ResolutionTool")) return kAllow.Fail(9308);
    if (allowed == 1) return S_OK;
  }
  // "Support" stops at the contract roles. The other support roles also cover the label, so
  // "label" is asked too and its answer becomes the final one.
  if (!(role == QORUnicodeString("Support")) && !ask("label")) return kAllow.Fail(9309);
  return S_OK;
}

HRESULT QORZvrBrepFtrReplace::IsElementValidForReplace(const QORUnicodeString& role,
                                                       const QORBaseUnknown_var& newElement, QORUnicodeString& message,
                                                       int& validity, const QORBaseUnknown_var& oldElement) {
  validity = 0;
  const auto feature = As<QORIZvrBrepFtrClassicPrivate>(this);
  if (!newElement || !feature) return kValid.Fail(9101);
  return kValid.Guard(9199, [&]() -> HRESULT {
    QORBaseUnknown_var delegate;
    if (const int missing = DelegateOf(feature, delegate, 9102)) return kValid.Fail(missing);
    const auto replace = As<QORIReplace>(delegate);
    if (!replace) return kValid.Fail(9103);
    if (FAILED(replace->IsElementValidForReplace(role, newElement, message, validity, oldElement)))
      return kValid.Fail(9104);
    return S_OK;
  });
}

// The delegate does the replacing and the feature then takes over what changed.
// UpdateContractFeatures has to follow the delegate's Replace because it reads the levels that the
// contract holds at that moment; called earlier, it would store the old features again. The
// refresh request comes last, once contract and label are in place.
HRESULT QORZvrBrepFtrReplace::Replace(const QORUnicodeString& role, QORBaseUnknown_var& newElement,
                                      const QORBaseUnknown_var& oldElement) {
  const auto feature = As<QORIZvrBrepFtrClassicPrivate>(this);
  if (!newElement || !feature) return kReplace.Fail(9201);
  return kReplace.Guard(9299, [&]() -> HRESULT {
    QORBaseUnknown_var delegate;
    if (const int missing = DelegateOf(feature, delegate, 9202)) return kReplace.Fail(missing);
    const auto replace = As<QORIReplace>(delegate);
    if (!replace) return kReplace.Fail(9203);
    if (FAILED(replace->Replace(role, newElement, oldElement))) return kReplace.Fail(9204);
    const QORBaseUnknown_var self = feature;
    if (FAILED(UpdateContractFeatures(self))) return kReplace.Fail(9205);
    if (QORMfRerouteIsLabelRole(role))
      if (const int failed = StoreDelegateLabel(delegate, self, 9206, 9207, 9208)) return kReplace.Fail(failed);
    if (FAILED(feature->SetDelegateRefreshRequest(1))) return kReplace.Fail(9511);
    return S_OK;
  });
}

HRESULT QORZvrBrepFtrReplace::ReplacePacket(const QORListValQORUnicodeString& roles,
                                            const QORListValQORBaseUnknown_var& oldElements,
                                            const QORListValQORBaseUnknown_var& newElements, QORRawCollint& results,
                                            QORListValQORUnicodeString& messages) {
  // Both output lists are emptied before the first check, so a caller finds no stale entries in
  // them even when the packet is refused.
  results.RemoveAll();
  messages.RemoveAll();
  const auto feature = As<QORIZvrBrepFtrClassicPrivate>(this);
  const auto spec = As<QORISpecObject>(this);
  if (!feature || !spec) return kPacket.Fail(9501);
  // The lists are read as triples by index, so unequal lengths are refused before the feature is
  // marked out of date: two roles with one old element give 9502.
  if (oldElements.Size() != newElements.Size() || oldElements.Size() != roles.Size()) return kPacket.Fail(9502);
  // Rebuilt at the next update, whatever happens below.
  spec->SetUpToDate(0);
  return kPacket.Guard(9599, [&]() -> HRESULT {
    // The delegate is fetched after this step, not before it, so that the packet goes to the
    // delegate as the rebuilt contract left it.
    if (FAILED(feature->BuildBrepFtrContractFromSpecAndModifyDelegate())) return kPacket.Fail(95031);
    QORBaseUnknown_var delegate;
    if (const int missing = DelegateOf(feature, delegate, 9503)) return kPacket.Fail(missing);
    const auto packet = As<QORIReplacePacket>(delegate);
    if (!packet) return kPacket.Fail(9504);
    QORRawCollint delegateResults;
    QORListValQORUnicodeString delegateMessages;
    if (FAILED(packet->ReplacePacket(roles, oldElements, newElements, delegateResults, delegateMessages)))
      return kPacket.Fail(9505);
    const QORBaseUnknown_var self = feature;
    if (FAILED(UpdateContractFeatures(self))) return kPacket.Fail(9506);
    if (HasLabelRole(roles)) {
      if (!delegate) return kPacket.Fail(9607);
      if (const int failed = StoreDelegateLabel(delegate, self, 9508, 9509, 9510)) return kPacket.Fail(failed);
    }
    if (FAILED(feature->SetDelegateRefreshRequest(1))) return kPacket.Fail(9511);
    return S_OK;
  });
}

HRESULT QORZvrBrepFtrReplace::FindValidElementForReplace(const QORUnicodeString& role, const QORPathElement* path,
                                                         const QORBaseUnknown* element, QORBaseUnknown_var& found) {
  const auto feature = As<QORIZvrBrepFtrClassicPrivate>(this);
  if (!feature) return E_FAIL;
  HRESULT status = E_FAIL;
  try {
    QORIZviGeometryAccess_var delegate;
    status = feature->GetDelegate(delegate);
    const auto search = delegate ? As<QORIReplaceUI>(delegate) : QORIReplaceUI_var();
    // A delegate that cannot be had, or that has no QORIReplaceUI, ends the search with the status
    // of GetDelegate; found is not written.
    if (!search) return status;
    status = search->FindValidElementForReplace(role, path, element, found);
    // Success codes such as S_FALSE are folded into S_OK, while failures keep their own code.
    return SUCCEEDED(status) ? S_OK : status;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return status;
  }
}

// Copies the contract's features and the contract itself into the B-rep feature. Replace uses it
// as well, yet its failures are reported on the ReplacePacket trail; the 96xx codes tell the step.
HRESULT QORZvrBrepFtrReplace::UpdateContractFeatures(const QORBaseUnknown_var& brepFeature) {
  const auto feature = brepFeature ? As<QORIZvrBrepFtrClassicPrivate>(brepFeature) : QORIZvrBrepFtrClassicPrivate_var();
  if (!feature || !As<QORISpecObject>(brepFeature)) return kPacket.Fail(9601);
  return kPacket.Guard(9699, [&]() -> HRESULT {
    QORBaseUnknown_var delegate;
    if (const int missing = DelegateOf(feature, delegate, 9602)) return kPacket.Fail(missing);
    const auto access = As<QORIZviDelegateAccess>(delegate);
    if (!access) return kPacket.Fail(9603);
    QORIZviContract_var contract;
    if (FAILED(access->GetContract(contract)) || !contract) return kPacket.Fail(9604);
    const auto contractPrivate = As<QORIZvrContractPrivate>(contract);
    if (!contractPrivate) return kPacket.Fail(9605);
    QORZvrSpecLevel level;
    if (FAILED(contractPrivate->GetCacheResolutionLevel(level))) return kPacket.Fail(9610);
    // A level without a feature is skipped, so the B-rep feature keeps the one it had, whereas a
    // level that cannot be read ends the update. The same level object is filled twice, so the
    // resolution feature must be stored before the initial level is read into it.
    if (const QORISpecObject_var resolution = level.GetSpecLevelFeature())
      if (FAILED(feature->SetResolutionFeature(resolution))) return kPacket.Fail(9611);
    if (FAILED(contractPrivate->GetCacheInitial(level))) return kPacket.Fail(9612);
    if (const QORISpecObject_var initial = level.GetSpecLevelFeature())
      if (FAILED(feature->SetInitialFeature(initial))) return kPacket.Fail(9613);
    if (FAILED(feature->SetContract(contract))) return kPacket.Fail(9614);
    return S_OK;
  });
}

// Callers pass their own three codes, so a failure tells whether a single replace (9206 to 9208)
// or a packet (9508 to 9510) was running. brepFeature must answer QORIZvrBrepFtrClassicPrivate, as
// the self handle of both callers does.
int QORZvrBrepFtrReplace::StoreDelegateLabel(const QORBaseUnknown_var& delegate, const QORBaseUnknown_var& brepFeature,
                                             int noPrivate, int noLabel, int notStored) {
  const auto delegatePrivate = As<QORIZvrDelegateObjectPrivate>(delegate);
  if (!delegatePrivate) return noPrivate;
  QORISpecObject_var label;
  if (FAILED(delegatePrivate->GetLabel(label)) || !label) return noLabel;
  const auto feature = As<QORIZvrBrepFtrClassicPrivate>(brepFeature);
  if (FAILED(feature->SetContractLabel(label))) return notStored;
  return 0;
}
