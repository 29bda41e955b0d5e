// The public faces of every concrete B-rep access: identity, features, support, comparisons, sub-element
// accesses, cells, geometries, topologies and connexity, each through the access's internal interfaces.

#include "Kivaform/PublicAdapters/QOREZviUseBRepAccess.h"

#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"

// Gives the listed element classes the three public interfaces, each call being passed on to the
// internal access that the adapter extends. A call usually clears its out value, enters Framed to
// reach QORIBRepAccess or QORIBRepAccessPriv, turns public features into QORISpecObject and
// integer modes into QORMfBRepType, then converts the answer back to public types. The methods
// keep no state of their own, so an answer comes from the internal access at the time of the call.
// UnGroup and GetBRepAncestors add to the caller's list, while GetBreps and
// GetBrepNecessaryFeatures empty it first.
QOR_REGISTER(QOREZviUseBRepAccess)
    .Kind(4)
    .Component("Kivaform")
    .Extends("QORAxisImpl", "QORExtremityImpl", "QORPlanarSubElementImpl", "QORBorderFVertexImpl", "QORBorderREdgeImpl",
             "QORFVertexImpl", "QORREdgeImpl", "QORRSurImpl", "QORVolumeImpl", "QORWireFVertexImpl", "QORWireREdgeImpl",
             "QORDomainImpl")
    .Answers<QORIZviUseBRepAccess, QORIZviUseBRep, QORIZviUseTopoAccess>();

namespace {
/// The master feature of master type 1.
constexpr int kMasterType = 1;

/// Appends each access of the internal list as a public access; the list's references go with it.
void AppendPublic(const QORList<QORIBRepAccess_var>& found, QORListValQORIZviUseBRepAccess_var& accesses) {
  // An access that does not answer the public interface is left out, so the list may grow by fewer
  // entries than were found.
  for (const QORIBRepAccess_var& access : found)
    if (const auto shown = As<QORIZviUseBRepAccess>(access)) accesses.Append(shown);
}

/// The limitation type of an element type: vertices are functional, other elements relimited.
int LimitationOf(int elementType) {
  // The vertex cases are matched before the range test in the default branch, so they stay
  // functional wherever their values lie in the enumeration.
  switch (elementType) {
    case MfFVertexElement:
    case MfBorderFVertexElement:
    case MfWireFVertexElement:
      return ZviFunctionalLimitation;
    // Named on its own so that its answer does not depend on where its value lies relative to the
    // range below.
    case MfUndeterminedElement:
      return ZviUndeterminedLimitation;
    default:
      // This test relies on the declaration order of the element types. A type added between
      // MfRSurElement and MfDomainElement becomes relimited without a change here, and one added
      // outside that range becomes undetermined.
      return elementType >= MfRSurElement && elementType <= MfDomainElement ? ZviRelimitedLimitation
                                                                            : ZviUndeterminedLimitation;
  }
}
}  // namespace

// Maps the public integer mode to the internal type: 0 is relimited, 1 is functional, and any
// other value, such as 2 or -1, falls back to the default type instead of being refused.
QORMfBRepType QOREZviUseBRepAccess::TranslateMode(int mode) {
  if (mode == 0) return MfRelimitedBRepType;
  if (mode == 1) return MfFunctionalBRepType;
  return MfDefaultBRepType;
}

// With master set, the feature found is replaced by its master feature before conversion. The
// found test keeps GetMasterFeature from being called on null, so an absent feature gives an empty
// result whichever way master is set.
QORIZviMechanicalFeature_var QOREZviUseBRepAccess::PublicFeature(const QORISpecObject_var& found, bool master) {
  return As<QORIZviMechanicalFeature>(master && found ? QORMfProceduralServices::GetMasterFeature(found, kMasterType)
                                                      : found);
}

// Shared ending of the feature getters, for which having no feature is a failure. Code 3000 covers
// three cases alike: nothing found, no master feature, or a feature without the public interface.
HRESULT QOREZviUseBRepAccess::GiveFeature(const QORTrail& trail, const QORISpecObject_var& found, bool master,
                                          QORIZviMechanicalFeature_var& feature) {
  feature = PublicFeature(found, master);
  return feature ? S_OK : trail.Fail(3000);
}

// ---- QORIZviUseBRepAccess -----------------------------------------------------------------------------------

HRESULT QOREZviUseBRepAccess::GetBRepElementType(int& type) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::GetBRepElementType"};
  // Set before the call so that a failure leaves a defined type. GetBRepLimitationType and the
  // topology methods read the element type through this method.
  type = MfUndeterminedElement;
  return Framed<QORIBRepAccess>(trail, [&](QORIBRepAccess& access) {
    type = access.GetElementType();
    return S_OK;
  });
}

HRESULT QOREZviUseBRepAccess::IsSameBRepLabel(const QORBaseUnknown_var& other, bool& same, int mode) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::IsSameBRepLabel"};
  same = false;
  return Framed<QORIBRepAccess>(trail, [&](QORIBRepAccess& access) {
    // The mode decides which type of B-rep the labels are compared under, whereas IsSameBRep below
    // compares without any mode.
    same = access.IsSameBRepLabel(As<QORIBRepAccess>(other), TranslateMode(mode));
    return S_OK;
  });
}

HRESULT QOREZviUseBRepAccess::IsBRepValid(bool& valid) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::IsBRepValid"};
  valid = false;
  return Framed<QORIBRepAccess>(trail, [&](QORIBRepAccess& access) {
    valid = access.CheckValidity();
    return S_OK;
  });
}

HRESULT QOREZviUseBRepAccess::GetBRepInitialFeature(QORIZviMechanicalFeature_var& feature, bool master) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::GetBRepInitialFeature"};
  // Cleared first, so a caller never keeps a feature from an earlier call when this one fails.
  feature = {};
  return Framed<QORIBRepAccess>(trail, [&](QORIBRepAccess& access) {
    return GiveFeature(trail, access.GetBRepInitialFeature(), master, feature);
  });
}

HRESULT QOREZviUseBRepAccess::GetBRepBetterInitialFeature(QORIZviMechanicalFeature_var& feature, bool master) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::GetBRepBetterInitialFeature"};
  feature = {};
  // The better initial feature is only reached through QORIBRepAccessPriv, unlike the initial,
  // last and selecting features.
  return Framed<QORIBRepAccessPriv>(trail, [&](QORIBRepAccessPriv& access) {
    QORISpecObject_var found;
    const HRESULT status = access.GetBetterInitialFeature(found);
    // A null feature counts as a failure even when the status is a success, so code 1500 means the
    // search gave nothing and 3000 means that what it gave could not be made public.
    if (FAILED(status) || !found) return trail.Fail(1500);
    const HRESULT given = GiveFeature(trail, found, master, feature);
    // The status of the search is returned when the conversion succeeds, so a success code other
    // than S_OK still reaches the caller.
    return FAILED(given) ? given : status;
  });
}

HRESULT QOREZviUseBRepAccess::GetBRepLastFeature(QORIZviMechanicalFeature_var& feature, bool master) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::GetBRepLastFeature"};
  feature = {};
  return Framed<QORIBRepAccess>(
      trail, [&](QORIBRepAccess& access) { return GiveFeature(trail, access.GetBRepLastFeature(), master, feature); });
}

HRESULT QOREZviUseBRepAccess::GetBRepSelectingFeature(QORIZviMechanicalFeature_var& feature, bool master) {
  // Its breadcrumbs carry the text of the last feature's.
  constexpr QORTrail trail{"QOREZviUseBRepAccess::GetBRepLastFeature"};
  feature = {};
  return Framed<QORIBRepAccess>(
      trail, [&](QORIBRepAccess& access) { return GiveFeature(trail, access.GetFeature(), master, feature); });
}

HRESULT QOREZviUseBRepAccess::UnGroup(QORListValQORIZviUseBRepAccess_var& accesses,
                                      const QORIZviMechanicalFeature_var& feature, int reportType) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::UnGroup"};
  return Framed<QORIBRepAccess>(trail, [&](QORIBRepAccess& access) {
    // The entries already in the caller's list are kept and the new ones go after them; nothing is
    // cleared here.
    AppendPublic(access.UnGroup(As<QORISpecObject>(feature), reportType), accesses);
    return S_OK;
  });
}

HRESULT QOREZviUseBRepAccess::GetBRepAncestors(QORListValQORIZviUseBRepAccess_var& accesses,
                                               const QORIZviMechanicalFeature_var& feature, int reportType) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::GetBRepAncestors"};
  return Framed<QORIBRepAccess>(trail, [&](QORIBRepAccess& access) {
    // As in UnGroup, ancestors are added after whatever the list already holds, so a caller who
    // wants only these must pass an empty list.
    AppendPublic(access.GetBRepAncestors(As<QORISpecObject>(feature), reportType), accesses);
    return S_OK;
  });
}

HRESULT QOREZviUseBRepAccess::CreateBody(const QORIZviMechanicalFeature_var& feature, QORBody_var& body, int mode) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::CreateBody"};
  body = {};
  return Framed<QORIBRepAccess>(trail, [&](QORIBRepAccess& access) {
    body = access.CreateInternalBody(As<QORISpecObject>(feature), TranslateMode(mode));
    // An empty body is reported as failure 3000, so a success always comes with a body.
    return body ? S_OK : trail.Fail(3000);
  });
}

// The designated topology is the selecting one: one answer, under one breadcrumb text.
HRESULT QOREZviUseBRepAccess::GetBRepTopology(QORTopology_var& topology) { return GetBRepSelectingTopology(topology); }

HRESULT QOREZviUseBRepAccess::GetBRepSelectingTopology(QORTopology_var& topology) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::GetBRepSelectingTopology"};
  topology = {};
  return Framed<QORIBRepAccess>(trail, [&](QORIBRepAccess& access) {
    // An access without a topology still gives S_OK, so callers must test the topology as well as
    // the status.
    topology = access.GetTopology();
    return S_OK;
  });
}

// ---- QORIZviUseBRep -----------------------------------------------------------------------------------------

HRESULT QOREZviUseBRepAccess::GetBRepLimitationType(int& type) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::GetBRepLimitationType"};
  type = ZviUndeterminedLimitation;
  int elementType = MfUndeterminedElement;
  // The type is read through the public method of this same object, and any failure there becomes
  // code 1000 with the limitation left undetermined.
  if (FAILED(GetBRepElementType(elementType))) return trail.Fail(1000);
  // For example, a border vertex gives the functional limitation, while MfRSurElement gives the
  // relimited one.
  type = LimitationOf(elementType);
  return S_OK;
}

HRESULT QOREZviUseBRepAccess::IsSameBRep(const QORBaseUnknown_var& other, bool& same) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::IsSameBRep"};
  same = false;
  return Framed<QORIBRepAccess>(trail, [&](QORIBRepAccess& access) {
    same = access.IsSameBRep(As<QORIBRepAccess>(other));
    return S_OK;
  });
}

HRESULT QOREZviUseBRepAccess::GetBRepSupport(QORIZviMechanicalFeature_var& support, bool master) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::GetBRepSupport"};
  support = {};
  return Framed<QORIBRepAccessPriv>(trail, [&](QORIBRepAccessPriv& access) {
    // A missing support is not a failure here, in contrast to the getters that end in GiveFeature.
    // SupportAsFeature and GetBodySupport rely on this and test the feature separately from the
    // status.
    support = PublicFeature(access.GetSupportFeature(), master);
    return S_OK;
  });
}

HRESULT QOREZviUseBRepAccess::GetBrepNecessaryFeatures(QORListValQORIZviMechanicalFeature_var& features, int mode) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::GetBrepNecessaryFeatures"};
  // The list is emptied before the access is reached, so it is empty when the access cannot be
  // reached.
  features.RemoveAll();
  return Framed<QORIBRepAccess>(trail, [&](QORIBRepAccess& access) {
    QORListValQORISpecObject_var found;
    // The internal list holds QORISpecObject entries, so it is filled apart and then converted
    // into the caller's list of public features.
    access.GetNecessaryFeatures(TranslateMode(mode), found);
    QORZvrZNDConversionsServices::ConvertListForZND(found, features, 0);
    return S_OK;
  });
}

// Takes a dimension and then a mode, both plain integers, so their order matters: 2 followed by 1
// asks for dimension 2 in functional mode.
HRESULT QOREZviUseBRepAccess::GetBreps(QORListValQORIZviUseBRepAccess_var& accesses, int dimension, int mode,
                                       const QORIZviMechanicalFeature_var& feature) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::GetBreps"};
  accesses.RemoveAll();
  return Framed<QORIBRepAccess>(trail, [&](QORIBRepAccess& access) {
    const QORListValQORBaseUnknown_var found =
        access.GetBRepsOfDimension(As<QORISpecObject>(feature), dimension, TranslateMode(mode));
    QORZvrZNDConversionsServices::ConvertListForZND(found, accesses, 0);
    return S_OK;
  });
}

// The single integer of this overload is a mode and not a dimension: passing 1 asks for functional
// elements, not for elements of dimension 1.
HRESULT QOREZviUseBRepAccess::GetBreps(QORListValQORIZviUseBRepAccess_var& accesses, int mode,
                                       const QORIZviMechanicalFeature_var& feature) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::GetBreps"};
  accesses.RemoveAll();
  return Framed<QORIBRepAccess>(trail, [&](QORIBRepAccess& access) {
    QORZvrZNDConversionsServices::ConvertListForZND(access.GetBReps(As<QORISpecObject>(feature), TranslateMode(mode)),
                                                    accesses, 0);
    return S_OK;
  });
}

HRESULT QOREZviUseBRepAccess::IsImpactedBy(const QORIZviMechanicalFeature_var& feature, bool& impacted, int mode) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::IsImpactedBy"};
  impacted = false;
  return Framed<QORIBRepAccess>(trail, [&](QORIBRepAccess& access) {
    // The feature is the one whose impact is asked about; it is handed over as given, with no
    // replacement by the support when it is null.
    impacted = access.IsImpactedBy(As<QORISpecObject>(feature), TranslateMode(mode));
    return S_OK;
  });
}

HRESULT QOREZviUseBRepAccess::IsBRepSolvable(const QORIZviMechanicalFeature_var& feature, bool& solvable, int mode) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::IsBRepSolvable"};
  // The answer starts as false, so a call that fails reads as not solvable to a caller who looks
  // only at the flag.
  solvable = false;
  return Framed<QORIBRepAccess>(trail, [&](QORIBRepAccess& access) {
    solvable = access.IsSolvable(As<QORISpecObject>(feature), TranslateMode(mode));
    return S_OK;
  });
}
