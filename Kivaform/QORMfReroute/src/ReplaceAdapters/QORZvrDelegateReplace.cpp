// The replace adapter of delegates: the selector rerouted for the role "label", every other role handed to the
// contract, and the reading of the contract's levels around the packet.

#include "Kivaform/QORMfReroute/QORZvrDelegateReplace.h"

#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/Delegation/QORIZviDelegateAccess.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Modeler/Delegation/QORIZvrDelegateObjectPrivate.h"
#include "Host/Modeler/Delegation/QORZvrSpecLevel.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfReroute/QORMfBRepRerouteServices.h"
#include "Kivaform/QORMfReroute/QORMfRerouteReplacePacket.h"
#include "Kivaform/QORMfReroute/QORMfRerouteServices.h"
#include "Kivaform/QORMfReroute/src/QORMfRerouteFacts.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

// Splits the replace questions of a delegate between its selector and its contract. A
// "labelNsupport" call is taken apart into a "Support" and a "label" call on the same object,
// whose answers are then merged. The packet takes the longest path: the contract's levels are
// read, the contract replaces the packet, and its first result code decides what is left to do;
// normally the selector is then rerouted triple by triple and stored, and the delegate refreshed.
// DelegatePacket carries the state through these steps, and its first reading must stay ahead of
// the contract's turn.
QOR_REGISTER(QORZvrDelegateReplace)
    .Kind(3)
    .Component("Kivaform")
    .Extends("QORZvrDelegateObjectRoot")
    .Answers<QORIReplacable, QORIReplace, QORIReplacePacket, QORIReplaceUI>();

namespace {

constexpr QORTrail kAllow{"Erreur QORZvrDelegateReplace::AllowReplace;"};
constexpr QORTrail kValid{"Erreur QORZvrDelegateReplace::IsElementValidForReplace;"};
constexpr QORTrail kReplace{"Erreur QORZvrDelegateReplace::Replace;"};
constexpr QORTrail kPacket{"Erreur QORZvrDelegateReplace::ReplacePacket;"};
constexpr QORTrail kFind{"Erreur QORZvrDelegateReplace::FindValidElementForReplace;"};

/// The first result code of a dynamic contract that replaced its initial feature itself.
constexpr int kContractReplacedInitial = 2;
/// The first result code of a contract whose levels changed with the packet.
constexpr int kContractLevelsChanged = 1;

const QORUnicodeString kLabel("label");
const QORUnicodeString kSupport("Support");
const QORUnicodeString kLabelAndSupport("labelNsupport");

/// The delegate's contract, or the breadcrumb of what is missing: no delegate access, then no contract.
int ContractOf(QORBaseUnknown* delegate, QORIZviContract_var& contract, int noAccess, int noContract) {
  const auto access = As<QORIZviDelegateAccess>(delegate);
  if (!access) return noAccess;
  if (FAILED(access->GetContract(contract)) || !contract) return noContract;
  return 0;
}

/// The contract's replace interface `Face`, or the breadcrumb of the first missing step.
template <class Face>
int ContractFace(QORBaseUnknown* delegate, QORHandle<Face>& face, int noAccess, int noContract, int noFace) {
  // The codes stand for the steps in order: called with 9305, 9306 and 9307, a missing contract
  // returns 9306 and a contract without the interface 9307. A result of 0 means that face is set.
  QORIZviContract_var contract;
  if (const int missing = ContractOf(delegate, contract, noAccess, noContract)) return missing;
  face = As<Face>(contract);
  return face ? 0 : noFace;
}

/// What follows every change of a delegate: its levels marked modified, then computed again.
bool RunPostChange(const QORIZvrDelegateObjectPrivate_var& delegate) {
  delegate->SetModified();
  return SUCCEEDED(delegate->Refresh());
}

QORISpecObject_var FeatureOfLevel(const QORZvrSpecLevel& level) { return level.GetSpecLevelFeature(); }

/// The vertex, else the edge, else the face that the path was picked through; border and wire elements
/// are vertices and edges too.
QORIBRepAccess_var PickedAccess(const QORPathElement& path) {
  // The order is the priority: a path that holds both an edge and a face gives the edge, since the
  // edge kinds are tried first.
  const std::initializer_list<std::initializer_list<QORIID>> kinds{
      {QORIFVertex::IID(), QORIBorderFVertex::IID(), QORIWireFVertex::IID()},
      {QORIREdge::IID(), QORIBorderREdge::IID(), QORIWireREdge::IID()},
      {QORIRSur::IID()}};
  for (const auto& kind : kinds)
    for (const QORIID& iid : kind)
      if (const QORBaseUnknown_var picked = path.Search(iid)) return As<QORIBRepAccess>(picked);
  return {};
}

/// The state a packet replace works on once the contract has answered.
struct DelegatePacket {
  QORIZvrDelegateObjectPrivate_var delegate;
  QORIZviContract_var contract;
  QORIZvrContractPrivate_var contractPrivate;
  // Feature of the initial level before the packet. It is null when the contract has none, and the
  // steps that compare initial features are then skipped.
  QORISpecObject_var initial;
  // Feature the delegate resolved in before the packet. The initial feature stands in when the
  // level has none; ReadLevelsBefore fails if both are missing.
  QORISpecObject_var resolution;
  // The new side handed to ModifySelector; equal to resolution unless the contract reports changed
  // levels.
  QORISpecObject_var newSupport;
  // Taken from resolution before the packet and used for both readings of the selector's initial
  // feature, so that the two can be compared.
  QORINamingContext_var context;
};

/// The features of the contract's cached levels before the packet: 0 or the breadcrumb.
int ReadLevelsBefore(DelegatePacket& packet) {
  // Has to run before the contract's ReplacePacket, which may change the levels. Example: a
  // contract with the initial feature A and no resolution feature gives initial, resolution and
  // newSupport all equal to A.
  QORZvrSpecLevel level;
  packet.contractPrivate->GetCacheInitial(level);  // A contract without initial level has none to replace.
  packet.initial = FeatureOfLevel(level);
  if (FAILED(packet.contractPrivate->GetCacheResolutionLevel(level))) return 9507;
  packet.resolution = FeatureOfLevel(level);
  if (!packet.resolution) packet.resolution = packet.initial;
  if (!packet.resolution) return 9508;
  packet.context = NamingContextOf(packet.resolution);
  packet.newSupport = packet.resolution;
  return 0;
}

/// The feature the delegate resolves in once the contract changed its levels: 0 or the breadcrumb.
int ReadLevelsAfter(DelegatePacket& packet) {
  // Writes newSupport alone. The packet's initial and resolution keep the features from before,
  // because rerouting needs the old and the new side together. An unreadable initial level is an
  // error here, even if the resolution level has a feature.
  QORZvrSpecLevel initial, resolution;
  if (FAILED(packet.contractPrivate->GetCacheInitial(initial))) return 9511;
  if (FAILED(packet.contractPrivate->GetCacheResolutionLevel(resolution))) return 9513;
  packet.newSupport = FeatureOfLevel(resolution);
  if (!packet.newSupport) packet.newSupport = FeatureOfLevel(initial);
  return packet.newSupport ? 0 : 9514;
}

/// Reroutes the selector through every label triple of the revised packet: 0 or the breadcrumb. The
/// selector is replaced only by a rerouted one.
int RerouteLabelTriples(const DelegatePacket& packet, const QORListValQORUnicodeString& roles,
                        const QORListValQORBaseUnknown_var& olds, const QORListValQORBaseUnknown_var& news,
                        QORReportSelect_var& selector) {
  QORListValQORISpecObject_var specifics;
  // Lists count from 1. Each pass starts from the selector that the previous one produced, so two
  // label triples turn S0 into S1 and S1 into S2. The caller stores the selector only after the
  // full loop, so when a triple fails the delegate is not given a half-rerouted one.
  for (int index = 1; index <= roles.Size(); ++index) {
    if (!QORMfRerouteIsLabelRole(roles[index])) continue;
    if (!olds[index] || !news[index]) return 9519;
    QORReportSelect_var rerouted;
    if (FAILED(QORMfRerouteReplacePacket::ModifySelector(selector.Get(), roles[index], specifics, olds[index],
                                                         news[index], packet.resolution, packet.newSupport,
                                                         rerouted)) ||
        !rerouted)
      return 9520;
    selector = std::move(rerouted);
  }
  return 0;
}

/// The initial feature that the selector names, in the naming context of the resolution feature.
HRESULT InitialNamedBy(const DelegatePacket& packet, const QORReportSelect_var& selector, QORISpecObject_var& initial) {
  return QORMfGNServices::GetInitialFeatureFromSelector(selector.Get(), packet.context, initial);
}

/// The steps of a packet replace after the contract replaced it with the first code `code`: 0 or the
/// breadcrumb.
int RerouteDelegate(DelegatePacket& packet, int code, const QORListValQORUnicodeString& roles,
                    const QORListValQORBaseUnknown_var& olds, const QORListValQORBaseUnknown_var& news) {
  if (code == kContractLevelsChanged)
    if (const int missing = ReadLevelsAfter(packet)) return missing;
  QORListValQORBaseUnknown_var revisedOlds, revisedNews;
  QORListValQORUnicodeString revisedRoles;
  // Here 0 is the failure value, unlike in the helpers of this namespace. From this point the
  // revised lists are the ones to use, and they must be used together, since role, old and new
  // element belong to each other by index.
  if (QORMfRerouteServices::CheckAndModifyPackets(olds, news, roles, revisedOlds, revisedNews, revisedRoles,
                                                  QORIMfBRep_var()) == 0)
    return 9515;
  // The selector the delegate handed out, replaced by each rerouted one.
  QORReportSelect_var selector;
  if (FAILED(packet.delegate->GetSelector(selector)) || !selector) return 9516;
  // Tells whether the selector named another initial feature than the contract's before the
  // reroute. Such a difference does not come from this packet, so the contract is then left alone
  // below.
  bool initialMoved = false;
  if (packet.initial) {
    QORISpecObject_var named;
    if (FAILED(InitialNamedBy(packet, selector, named))) return 9517;
    initialMoved = named != packet.initial;
  }
  if (const int failed = RerouteLabelTriples(packet, revisedRoles, revisedOlds, revisedNews, selector)) return failed;
  // Stored before the post change, so that the refresh finds the new selector.
  if (FAILED(packet.delegate->SetSelector(selector.Get()))) return 9521;
  // Example: contract and selector both name A. After the reroute the selector names B, so the
  // contract gets Replace with "InitialFeature", B and A. Had the selector named C from the start,
  // initialMoved would be true and nothing would be sent. With code 1 the contract has changed its
  // own levels, and this step is skipped.
  if (code == 0 && packet.initial && !initialMoved) {
    // The label now names another initial feature: the contract follows it.
    QORISpecObject_var named;
    if (FAILED(InitialNamedBy(packet, selector, named))) return 9522;
    if (named != packet.initial) {
      const auto replace = As<QORIReplace>(packet.contract);
      if (!replace) return 9523;
      // Replace takes its new element by non-const reference to QORBaseUnknown_var, so it needs a
      // variable of that very type.
      QORBaseUnknown_var newInitial = named;
      if (FAILED(replace->Replace(QORUnicodeString("InitialFeature"), newInitial, packet.initial))) return 9524;
    }
  }
  return RunPostChange(packet.delegate) ? 0 : 9525;
}

}  // namespace

// A plain "label" is allowed for whatever element and does not reach the contract. For
// "labelNsupport" an answer of 1 from either part gives 1, but the contract is then asked with the
// combined role and the same variable, so the merged value is just its starting point.
HRESULT QORZvrDelegateReplace::AllowReplace(const QORUnicodeString& role, const QORBaseUnknown_var& element,
                                            int& allowed) {
  allowed = 0;
  return kAllow.Guard(9399, [&]() -> HRESULT {
    if (role == kLabelAndSupport) {
      const auto self = As<QORIReplacable>(this);
      if (!self) return kAllow.Fail(9302);
      int supportAllowed = 0;
      if (FAILED(self->AllowReplace(kSupport, element, supportAllowed))) return kAllow.Fail(9303);
      if (FAILED(self->AllowReplace(kLabel, element, allowed))) return kAllow.Fail(9304);
      if (supportAllowed == 1) allowed = 1;
    } else if (role == kLabel) {
      allowed = 1;
      return S_OK;
    }
    // The contract has the last word, also on "labelNsupport".
    QORIReplacable_var contract;
    if (const int missing = ContractFace(this, contract, 9305, 9306, 9307)) return kAllow.Fail(missing);
    if (FAILED(contract->AllowReplace(role, element, allowed))) return kAllow.Fail(9308);
    return S_OK;
  });
}

HRESULT QORZvrDelegateReplace::IsElementValidForReplace(const QORUnicodeString& role,
                                                        const QORBaseUnknown_var& newElement, QORUnicodeString& message,
                                                        int& validity, const QORBaseUnknown_var& oldElement) {
  validity = 0;
  if (!newElement) return kValid.Fail(9101);
  return kValid.Guard(9199, [&]() -> HRESULT {
    // Both parts must be valid: support 0 and label 1 give 0, support 1 and label 1 give 1. Unlike
    // in AllowReplace, the contract is not asked again with the combined role.
    if (role == kLabelAndSupport) {
      const auto self = As<QORIReplace>(this);
      if (!self) return kValid.Fail(9102);
      QORUnicodeString supportMessage;
      int supportValidity = 0;
      if (FAILED(self->IsElementValidForReplace(kSupport, newElement, supportMessage, supportValidity, oldElement)))
        return kValid.Fail(9103);
      if (FAILED(self->IsElementValidForReplace(kLabel, newElement, message, validity, oldElement)))
        return kValid.Fail(9104);
      message = message + QORUnicodeString(" ") + supportMessage;
      if (supportValidity == 0) validity = 0;
      return S_OK;
    }
    if (role == kLabel) {
      validity = 1;
      return S_OK;
    }
    QORIReplace_var contract;
    if (const int missing = ContractFace(this, contract, 9105, 9106, 9107)) return kValid.Fail(missing);
    if (FAILED(contract->IsElementValidForReplace(role, newElement, message, validity, oldElement)))
      return kValid.Fail(9108);
    return S_OK;
  });
}

// "label" skips the contract and just runs the post change. "labelNsupport" first runs "Support"
// and "label" as full calls, each with its own post change, then hands the combined role to the
// contract as well and ends with one more post change. A failing part stops the sequence, and what
// the earlier parts did stays done.
HRESULT QORZvrDelegateReplace::Replace(const QORUnicodeString& role, QORBaseUnknown_var& newElement,
                                       const QORBaseUnknown_var& oldElement) {
  if (!newElement) return kReplace.Fail(9201);
  return kReplace.Guard(9299, [&]() -> HRESULT {
    if (role == kLabelAndSupport) {
      const auto self = As<QORIReplace>(this);
      if (!self) return kReplace.Fail(9202);
      if (FAILED(self->Replace(kSupport, newElement, oldElement))) return kReplace.Fail(9203);
      if (FAILED(self->Replace(kLabel, newElement, oldElement))) return kReplace.Fail(9204);
    }
    if (!(role == kLabel)) {
      QORIReplace_var contract;
      if (const int missing = ContractFace(this, contract, 9205, 9206, 9207)) return kReplace.Fail(missing);
      if (FAILED(contract->Replace(role, newElement, oldElement))) return kReplace.Fail(9208);
    }
    const auto delegate = As<QORIZvrDelegateObjectPrivate>(this);
    if (!delegate) return kReplace.Fail(9209);
    if (!RunPostChange(delegate)) return kReplace.Fail(9210);
    return S_OK;
  });
}

HRESULT QORZvrDelegateReplace::ReplacePacket(const QORListValQORUnicodeString& roles,
                                             const QORListValQORBaseUnknown_var& oldElements,
                                             const QORListValQORBaseUnknown_var& newElements, QORRawCollint& results,
                                             QORListValQORUnicodeString& messages) {
  results.RemoveAll();
  messages.RemoveAll();
  DelegatePacket packet;
  packet.delegate = As<QORIZvrDelegateObjectPrivate>(this);
  if (!As<QORIZviDelegateAccess>(this) || !packet.delegate) return kPacket.Fail(9501);
  if (oldElements.Size() != newElements.Size() || oldElements.Size() != roles.Size()) return kPacket.Fail(9502);
  return kPacket.Guard(9599, [&]() -> HRESULT {
    if (const int missing = ContractOf(this, packet.contract, 9503, 9503)) return kPacket.Fail(missing);
    packet.contractPrivate = As<QORIZvrContractPrivate>(packet.contract);
    if (!packet.contractPrivate) return kPacket.Fail(9504);
    if (const int missing = ReadLevelsBefore(packet)) return kPacket.Fail(missing);
    const auto contractPacket = As<QORIReplacePacket>(packet.contract);
    if (!contractPacket) return kPacket.Fail(9509);
    QORRawCollint contractResults;
    QORListValQORUnicodeString contractMessages;
    if (FAILED(contractPacket->ReplacePacket(roles, oldElements, newElements, contractResults, contractMessages)))
      return kPacket.Fail(9510);
    // Only the first code counts, and an empty list means 0. Code 2 leaves nothing to do, 1 asks
    // for the levels to be read again, and 0 means that the contract may still have to follow a
    // new initial feature.
    const int code = contractResults.IsEmpty() ? 0 : contractResults[1];
    // Leaves before the selector is touched and without a post change. This is the one path on
    // which results receives an entry.
    if (code == kContractReplacedInitial) {
      // The dynamic contract followed the new initial feature itself: the selector stays as it is.
      results.Append(kContractReplacedInitial);
      return S_OK;
    }
    if (const int failed = RerouteDelegate(packet, code, roles, oldElements, newElements)) return kPacket.Fail(failed);
    return S_OK;
  });
}

HRESULT QORZvrDelegateReplace::FindValidElementForReplace(const QORUnicodeString& role, const QORPathElement* path,
                                                          const QORBaseUnknown* element, QORBaseUnknown_var& found) {
  if (!path) return kFind.Fail(9401);
  return kFind.Guard(9499, [&]() -> HRESULT {
    if (role == kLabelAndSupport) {
      const auto self = As<QORIReplaceUI>(this);
      if (!self) return kFind.Fail(9402);
      found = nullptr;
      QORBaseUnknown_var supportFound;
      const HRESULT supportStatus = self->FindValidElementForReplace(kSupport, path, element, supportFound);
      if (FAILED(supportStatus)) return kFind.Fail(9403);
      const HRESULT labelStatus = self->FindValidElementForReplace(kLabel, path, element, found);
      if (FAILED(labelStatus)) return kFind.Fail(9404);
      // Support can veto the label's find. If support answers S_OK with nothing found, the label's
      // element is dropped; if it answers S_FALSE with nothing found, the label's element stands.
      if (supportStatus != S_FALSE && !supportFound && found) found = nullptr;
      return labelStatus;
    }
    if (!(role == kLabel)) {
      QORIReplaceUI_var contract;
      if (const int missing = ContractFace(this, contract, 9405, 9406, 9407)) return kFind.Fail(missing);
      const HRESULT status = contract->FindValidElementForReplace(role, path, element, found);
      if (FAILED(status)) return kFind.Fail(9408);
      // Passed on unchanged, S_FALSE included, because the combined branch above tells S_FALSE
      // from S_OK.
      return status;
    }
    return FindLabelElement(path, element, found);
  });
}

// Offers what was picked along the path as the replacement for element. The element may be a B-rep
// access or a feature; a feature is first turned into its equivalent access, so that there is a
// dimension to compare with.
HRESULT QORZvrDelegateReplace::FindLabelElement(const QORPathElement* path, const QORBaseUnknown* element,
                                                QORBaseUnknown_var& found) {
  if (!element) return kFind.Fail(9409);
  const QORBaseUnknown_var selected(const_cast<QORBaseUnknown*>(element));
  QORIBRepAccess_var access = As<QORIBRepAccess>(selected);
  if (!access) {
    const auto feature = As<QORISpecObject>(selected);
    if (!feature || !QORMfBRepRerouteServices::EquivalentObjSel(feature, access)) return kFind.Fail(9411);
    if (!access) return kFind.Fail(9412);
  }
  const int dimension = access->GetDimension();
  const QORIBRepAccess_var candidate = PickedAccess(*path);
  // Nothing picked is no error: S_OK is returned and found keeps its value, which the combined
  // branch has set to null beforehand.
  if (!candidate) return S_OK;
  // A selected edge cannot be replaced by a picked face: their dimensions differ, and 9413 is
  // reported.
  if (candidate->GetDimension() != dimension) return kFind.Fail(9413);
  const auto self = As<QORIReplace>(this);
  QORUnicodeString message;
  int validity = 0;
  if (!self || FAILED(self->IsElementValidForReplace(kLabel, candidate, message, validity, QORBaseUnknown_var())))
    return kFind.Fail(9415);
  found = candidate;
  return S_OK;
}
