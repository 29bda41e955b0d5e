// The replace adapters of contracts: which replacements are allowed and valid, and the replacement of their levels.

#include "Kivaform/QORZvrBrepMAccess/QORZvrContractReplace.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Modeler/Delegation/QORZvrSpecLevel.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

// Decides whether an element held by a contract may be replaced, judges a candidate and writes the
// new feature into a cached level of the contract. The dynamic adapter works on the initial level,
// the static one on the resolution level, guarded by a flag that the contract keeps. A packet is
// reduced to one triple of role, old element and new element, which goes through the contract's
// own replace interface. The search along a path asks that same interface about one object after
// another. Failure codes are grouped by operation, such as 92xx for Replace and 94xx for the
// search.
QOR_REGISTER(QORZvrContractDynamicReplace)
    .Kind(3)
    .Component("Kivaform")
    .Extends("ZvrContractHighestTool", "ZvrContractLowestTool")
    .Answers<QORIReplacable, QORIReplace, QORIReplacePacket, QORIReplaceUI>();
QOR_REGISTER(QORZvrContractStaticReplace)
    .Kind(3)
    .Component("Kivaform")
    .Extends("ZvrContractInitial", "ZvrContractLast", "ZvrContractSelecting")
    .Answers<QORIReplacable, QORIReplace, QORIReplacePacket, QORIReplaceUI>();

namespace {

constexpr QORTrail kDynamicValid{"Erreur QORZvrContractDynamicReplace::IsElementValidForReplace;"};
constexpr QORTrail kDynamicReplace{"Erreur QORZvrContractDynamicReplace::Replace;"};
constexpr QORTrail kDynamicPacket{"Erreur QORZvrContractDynamicReplace::ReplacePacket;"};
constexpr QORTrail kDynamicFind{"Erreur QORZvrContractDynamicReplace::FindValidElementForReplace;"};
constexpr QORTrail kStaticAllow{"Erreur QORZvrContractStaticReplace::IsSupportIsResolutionFeature;"};
constexpr QORTrail kStaticValid{"Erreur QORZvrContractStaticReplace::IsElementValidForReplace;"};
constexpr QORTrail kStaticReplace{"Erreur QORZvrContractStaticReplace::Replace;"};
constexpr QORTrail kStaticPacket{"Erreur QORZvrContractStaticReplace::ReplacePacket;"};
constexpr QORTrail kStaticFind{"Erreur QORZvrContractStaticReplace::FindValidElementForReplace;"};

// One of these codes goes into the results of a packet, for the packet as a whole and not for each
// triple.
constexpr int kDynamicReplaced = 2, kStaticReplaced = 1, kNothingReplaced = 0;

bool IsOneOf(const QORUnicodeString& role, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (role == QORUnicodeString(name)) return true;
  return false;
}

// Two null features do not count as the same, so an element without feature never matches an empty
// level.
bool SameFeature(const QORISpecObject_var& one, const QORISpecObject_var& other) {
  return one && other && one->IsEqual(other.Get());
}

// A null element or a failed query counts as a difference. The third output is demanded by the
// call but plays no part in the answer.
bool SameCorrectedDimension(const QORBaseUnknown_var& oldElement, const QORBaseUnknown_var& newElement) {
  int oldDimension = 0, newDimension = 0, sameGeometry = 0;
  return oldElement && newElement &&
         SUCCEEDED(QORMfBRepServices::GetCorrectedDimension(oldElement, oldDimension, sameGeometry)) &&
         SUCCEEDED(QORMfBRepServices::GetCorrectedDimension(newElement, newDimension, sameGeometry)) &&
         oldDimension == newDimension;
}

/// Whether the set that directly holds the feature is a geometrical set. The status is that of the last
/// query; `step` receives the failing step (0 none, 1 set, 2 test, 3 not a set).
HRESULT InAGeometricalSet(const QORISpecObject_var& feature, int& step) {
  step = 0;
  QORBaseUnknown_var set;
  HRESULT status = QORZvrSetServices::GetDirectSet(feature, set);
  // A query that succeeds without finding a set ends in step 1 with S_OK. Callers therefore have
  // to test the step, since the status alone does not show the failure.
  if (FAILED(status) || !set) {
    step = 1;
    return FAILED(status) ? status : S_OK;
  }
  status = QORZvrSetServices::IsAGS(set, 0);
  if (FAILED(status)) {
    step = 2;
    return status;
  }
  // The test answers through its status: S_OK means a geometrical set, another success code means
  // that the set is of a different kind.
  if (status != S_OK) step = 3;
  return S_OK;
}

/// The index of the triple that a dynamic contract replaces, 0 for none.
int DynamicChoice(const QORListValQORUnicodeString& roles) {
  // The first matching role is kept, and a label counts only after it. Roles {"Support",
  // "labelNsupport"} choose 1 and then return 0 at the label, while {"labelNsupport", "Support"}
  // pass over the label, as nothing is chosen yet, and return 2.
  int chosen = 0;
  for (int index = 1; index <= roles.Size(); ++index) {
    if (!chosen && IsOneOf(roles[index], {"InitialFeature", "Support"})) {
      chosen = index;
    } else if (chosen && IsOneOf(roles[index], {"labelNsupport", "labelNsupportNbridge"})) {
      // The label is rerouted onto the new support: the delegate replaces both at once.
      return 0;
    }
  }
  return chosen;
}

// The first matching role wins, so {"InitialFeature", "Support"} gives 2. Lists are counted from
// 1, which leaves 0 free to mean that no role matched.
int StaticChoice(const QORListValQORUnicodeString& roles) {
  for (int index = 1; index <= roles.Size(); ++index)
    if (IsOneOf(roles[index], {"ResolutionFeature", "Support", "labelNsupport", "labelNsupportNbridge"})) return index;
  return 0;
}

/// The replace of the chosen triple through the contract's own interface, with its one result code.
HRESULT ReplaceChosen(QORBaseUnknown* contract, const QORTrail& trail, int chosen, int replacedCode,
                      const QORListValQORUnicodeString& roles, const QORListValQORBaseUnknown_var& oldElements,
                      const QORListValQORBaseUnknown_var& newElements, QORRawCollint& results,
                      QORListValQORUnicodeString& messages) {
  results.RemoveAll();
  messages.RemoveAll();
  // The index was chosen from the roles alone; equal sizes are what make it valid in the two
  // element lists as well.
  if (oldElements.Size() != newElements.Size() || oldElements.Size() != roles.Size()) return trail.Fail(9501);
  return trail.Guard(9599, [&]() -> HRESULT {
    // Having nothing to replace is a success with a single result, and the contract is not asked
    // at all.
    if (!chosen) {
      results.Append(kNothingReplaced);
      return S_OK;
    }
    // The interface is asked from the contract at run time because this helper serves both
    // adapters and knows neither class.
    const auto replace = As<QORIReplace>(contract);
    if (!replace) return trail.Fail(9502);
    // Replace takes the new element by non-const reference while the list is const, so it works on
    // a local handle and the caller's list keeps its entry.
    QORBaseUnknown_var newElement = newElements[chosen];
    if (!oldElements[chosen] || !newElement) return trail.Fail(9503);
    if (FAILED(replace->Replace(roles[chosen], newElement, oldElements[chosen]))) return trail.Fail(9504);
    results.Append(replacedCode);
    return S_OK;
  });
}

/// The first object along the path, from the leaf up, that the contract finds valid in place of the
/// element's feature.
HRESULT FindAlongPath(QORBaseUnknown* contract, const QORTrail& trail, const QORUnicodeString& role,
                      const QORPathElement* path, const QORISpecObject_var& feature, QORBaseUnknown_var& found) {
  // The feature becomes the old element of each validity test below, so the walk is pointless
  // without it.
  if (!feature) return trail.Fail(9405);
  if (As<QORIMfBRep>(feature)) return trail.Fail(9406);
  const auto replace = As<QORIReplace>(contract);
  // The walk uses the path's own cursor, hence the cast. A caller that is itself iterating over
  // this path loses its position.
  auto* walk = const_cast<QORPathElement*>(path);
  walk->InitToLeafElement();
  for (QORBaseUnknown_var object = walk->NextFatherElement(); object; object = walk->NextLeftElement()) {
    QORUnicodeString message;
    int validity = 0;
    // A test that fails ends the whole search; only an object that is tested and found not valid
    // is passed over in favour of the next one.
    if (!replace || FAILED(replace->IsElementValidForReplace(role, object, message, validity, feature)))
      return trail.Fail(9407);
    if (validity == 1) {
      found = object;
      return S_OK;
    }
  }
  // A path walked to its end without a valid object is also a success and leaves `found`
  // untouched, so the caller has to look at `found` and not at the status.
  return S_OK;
}

}  // namespace

// Dynamic contracts.

HRESULT QORZvrContractDynamicReplace::AllowReplace(const QORUnicodeString& role, const QORBaseUnknown_var& element,
                                                   int& allowed) {
  // A null element is answered with S_OK and leaves `allowed` as the caller set it.
  return element ? Allows(role, element, allowed) : S_OK;
}

// The role decides how much is checked. "InitialFeature" is allowed whatever the element is,
// "Support" and "labelNsupport" only when the feature of the element equals that of the cached
// initial level, and other roles are not allowed. Being disallowed is a success with `allowed` at
// 0; only a failed read of the initial level returns a failure.
HRESULT QORZvrContractDynamicReplace::Allows(const QORUnicodeString& role, const QORBaseUnknown_var& element,
                                             int& allowed) {
  allowed = 0;
  const auto contract = As<QORIZvrContractPrivate>(this);
  if (!contract) return S_OK;
  if (IsOneOf(role, {"InitialFeature"})) {
    allowed = 1;
    return S_OK;
  }
  if (!IsOneOf(role, {"Support", "labelNsupport"})) return S_OK;
  QORZvrSpecLevel initial;
  if (const HRESULT status = contract->GetCacheInitial(initial); FAILED(status)) return status;
  allowed = SameFeature(FeatureOf(element), initial.GetSpecLevelFeature()) ? 1 : 0;
  return S_OK;
}

HRESULT QORZvrContractDynamicReplace::IsElementValidForReplace(const QORUnicodeString& role,
                                                               const QORBaseUnknown_var& newElement, QORUnicodeString&,
                                                               int& validity, const QORBaseUnknown_var& oldElement) {
  validity = 0;
  if (!newElement) return kDynamicValid.Fail(9101);
  // The handler below returns this variable, so it starts as a failure for an error thrown before
  // the first query has answered.
  HRESULT status = E_FAIL;
  try {
    if (!oldElement) return kDynamicValid.Fail(9102);
    int allowed = 0;
    status = Allows(role, oldElement, allowed);
    if (FAILED(status)) return kDynamicValid.Fail(9103, status);
    if (!allowed) return kDynamicValid.Fail(9103, S_OK);
    // The set test concerns these two roles, and only a candidate that is itself a feature. With
    // the label role, or for another kind of element, the dimensions alone decide.
    if (IsOneOf(role, {"InitialFeature", "Support"})) {
      if (const auto feature = As<QORISpecObject>(newElement)) {
        int step = 0;
        status = InAGeometricalSet(feature, step);
        // Steps 1 to 3 become codes 9104 to 9106, which tells a missing set, a failed test and a
        // set of another kind apart.
        if (step) return kDynamicValid.Fail(9103 + step, status);
      }
    }
    // Validity is assigned last, so each earlier exit, the handler's included, leaves it at 0.
    validity = SameCorrectedDimension(oldElement, newElement) ? 1 : 0;
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    kDynamicValid.Leave(9199);
    return status;
  }
}

HRESULT QORZvrContractDynamicReplace::Replace(const QORUnicodeString& role, QORBaseUnknown_var& newElement,
                                              const QORBaseUnknown_var& oldElement) {
  const auto contract = As<QORIZvrContractPrivate>(this);
  if (!newElement || !contract) return kDynamicReplace.Fail(9202);
  HRESULT status = E_FAIL;
  try {
    if (!oldElement) return kDynamicReplace.Fail(9203);
    int allowed = 0;
    status = Allows(role, oldElement, allowed);
    if (FAILED(status)) return kDynamicReplace.Fail(9204, status);
    // A replacement that is not allowed is no error here: S_FALSE says that the contract stays as
    // it is.
    if (!allowed) return S_FALSE;
    QORZvrSpecLevel initial;
    status = contract->GetCacheInitial(initial);
    if (FAILED(status)) return kDynamicReplace.Fail(9205, status);
    // Allows grants "InitialFeature" without reading the level, so a level that holds no feature
    // has to be caught here.
    if (!initial.GetSpecLevelFeature()) return kDynamicReplace.Fail(9206);
    // A new element without feature, or one outside a geometrical set, changes nothing: the replace failed,
    // even where the query that told so succeeded.
    const QORISpecObject_var feature = FeatureOf(newElement);
    if (!feature) return kDynamicReplace.Fail(9207);
    int step = 0;
    status = InAGeometricalSet(feature, step);
    // Steps 1 to 3 become codes 9208 to 9210. Step 3 arrives with S_OK, for instance, and leaves
    // as E_FAIL.
    if (step) return kDynamicReplace.Fail(9207 + step, FAILED(status) ? status : E_FAIL);
    status = initial.SetSpecLevelFeature(feature);
    if (FAILED(status)) return kDynamicReplace.Fail(9211, status);
    // Writing the level back comes last, after the old element, the new feature and its set have
    // all been accepted.
    status = contract->SetCacheInitial(initial);
    if (FAILED(status)) return kDynamicReplace.Fail(9212, status);
    return S_OK;
  } catch (const QORThrown& thrown) {
    // The last recorded status may be a success from before the error; the contract did not change.
    thrown.Flush();
    return kDynamicReplace.Fail(9299);
  }
}

HRESULT QORZvrContractDynamicReplace::ReplacePacket(const QORListValQORUnicodeString& roles,
                                                    const QORListValQORBaseUnknown_var& oldElements,
                                                    const QORListValQORBaseUnknown_var& newElements,
                                                    QORRawCollint& results, QORListValQORUnicodeString& messages) {
  return ReplaceChosen(this, kDynamicPacket, DynamicChoice(roles), kDynamicReplaced, roles, oldElements, newElements,
                       results, messages);
}

HRESULT QORZvrContractDynamicReplace::FindValidElementForReplace(const QORUnicodeString& role,
                                                                 const QORPathElement* path,
                                                                 const QORBaseUnknown* element,
                                                                 QORBaseUnknown_var& found) {
  if (!path || !element) return kDynamicFind.Fail(9401);
  const QORBaseUnknown_var selected(const_cast<QORBaseUnknown*>(element));
  return kDynamicFind.Guard(9499, [&]() -> HRESULT {
    int allowed = 0;
    if (FAILED(Allows(role, selected, allowed))) return kDynamicFind.Fail(9404);
    // A role or element that is not allowed gives S_FALSE and leaves `found` untouched; the static
    // adapter reports the same case as failure 9404.
    if (!allowed) return S_FALSE;
    return FindAlongPath(this, kDynamicFind, role, path, FeatureOf(selected), found);
  });
}

// Static contracts.

HRESULT QORZvrContractStaticReplace::AllowReplace(const QORUnicodeString& role, const QORBaseUnknown_var& element,
                                                  int& allowed) {
  return element ? IsSupportIsResolutionFeature(role, element, allowed) : S_OK;
}

// Accepts an element whose feature is either that of the cached resolution level or the master
// feature of that one. Roles outside the three named ones succeed with `allowed` at 0 before the
// level is read, so a contract without resolution fails only for the roles that need it.
HRESULT QORZvrContractStaticReplace::IsSupportIsResolutionFeature(const QORUnicodeString& role,
                                                                  const QORBaseUnknown_var& element, int& allowed) {
  allowed = 0;
  const auto contract = As<QORIZvrContractPrivate>(this);
  if (!contract) return kStaticAllow.Fail(9601);
  return kStaticAllow.Guard(9699, [&]() -> HRESULT {
    if (!IsOneOf(role, {"ResolutionFeature", "Support", "labelNsupport"})) return S_OK;
    QORZvrSpecLevel resolution;
    if (FAILED(contract->GetCacheResolutionLevel(resolution))) return kStaticAllow.Fail(9602);
    const QORISpecObject_var levelFeature = resolution.GetSpecLevelFeature();
    if (!levelFeature) return kStaticAllow.Fail(9603);
    const auto access = As<QORIBRepAccess>(element);
    // The element must be a feature itself or a B-rep access; other kinds are refused before a
    // feature is looked for.
    if (!As<QORISpecObject>(element) && !access) return kStaticAllow.Fail(9604);
    const QORISpecObject_var feature = FeatureOf(element);
    if (!feature) return kStaticAllow.Fail(9605);
    if (SameFeature(feature, levelFeature)) allowed = 1;
    const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(levelFeature, 0);
    // A missing master is a failure even when the first comparison has already set `allowed` to 1,
    // so callers must test the status before they read the answer.
    if (!master) return kStaticAllow.Fail(9606);
    if (SameFeature(feature, master)) allowed = 1;
    return S_OK;
  });
}

HRESULT QORZvrContractStaticReplace::IsElementValidForReplace(const QORUnicodeString& role,
                                                              const QORBaseUnknown_var& newElement, QORUnicodeString&,
                                                              int& validity, const QORBaseUnknown_var& oldElement) {
  validity = 0;
  if (!newElement) return kStaticValid.Fail(9101);
  return kStaticValid.Guard(9199, [&]() -> HRESULT {
    if (!oldElement) return kStaticValid.Fail(9102);
    int allowed = 0;
    if (FAILED(IsSupportIsResolutionFeature(role, oldElement, allowed))) return kStaticValid.Fail(9103);
    // An old element that may not be replaced gives S_OK with validity 0, whereas the dynamic
    // adapter records code 9103 for it.
    if (!allowed) return S_OK;
    validity = SameCorrectedDimension(oldElement, newElement) ? 1 : 0;
    return S_OK;
  });
}

HRESULT QORZvrContractStaticReplace::Replace(const QORUnicodeString& role, QORBaseUnknown_var& newElement,
                                             const QORBaseUnknown_var& oldElement) {
  const auto contract = As<QORIZvrContractPrivate>(this);
  if (!newElement || !contract) return kStaticReplace.Fail(9202);
  return kStaticReplace.Guard(9299, [&]() -> HRESULT {
    int replaced = 0;
    contract->IsAlreadyReplaced(replaced);
    // This test has to come before the checks on the old element. After a first replacement the
    // resolution level holds the new feature, so a second call with the same old element could be
    // refused with 9204 instead of ending as a success.
    if (replaced) return S_OK;
    if (!oldElement) return kStaticReplace.Fail(9203);
    int allowed = 0;
    // Here a replacement that is not allowed is a failure, not the S_FALSE of the dynamic adapter.
    if (FAILED(IsSupportIsResolutionFeature(role, oldElement, allowed)) || !allowed) return kStaticReplace.Fail(9204);
    QORZvrSpecLevel resolution;
    if (FAILED(contract->GetCacheResolutionLevel(resolution))) return kStaticReplace.Fail(9205);
    if (!resolution.GetSpecLevelFeature()) return kStaticReplace.Fail(9206);
    const QORISpecObject_var feature = FeatureOf(newElement);
    if (!feature) return kStaticReplace.Fail(9207);
    if (FAILED(resolution.SetSpecLevelFeature(feature))) return kStaticReplace.Fail(9208);
    if (FAILED(contract->SetCacheResolutionLevel(resolution))) return kStaticReplace.Fail(9209);
    // The flag is set only once the new level is stored. Set earlier, it would turn a retry after
    // a failed store into a success that changes nothing.
    if (FAILED(contract->SetAlreadyReplaced(1))) return kStaticReplace.Fail(9210);
    return S_OK;
  });
}

HRESULT QORZvrContractStaticReplace::ReplacePacket(const QORListValQORUnicodeString& roles,
                                                   const QORListValQORBaseUnknown_var& oldElements,
                                                   const QORListValQORBaseUnknown_var& newElements,
                                                   QORRawCollint& results, QORListValQORUnicodeString& messages) {
  return ReplaceChosen(this, kStaticPacket, StaticChoice(roles), kStaticReplaced, roles, oldElements, newElements,
                       results, messages);
}

HRESULT QORZvrContractStaticReplace::FindValidElementForReplace(const QORUnicodeString& role,
                                                                const QORPathElement* path,
                                                                const QORBaseUnknown* element,
                                                                QORBaseUnknown_var& found) {
  if (!path || !element) return kStaticFind.Fail(9401);
  const QORBaseUnknown_var selected(const_cast<QORBaseUnknown*>(element));
  return kStaticFind.Guard(9499, [&]() -> HRESULT {
    int allowed = 0;
    if (FAILED(IsSupportIsResolutionFeature(role, selected, allowed)) || !allowed) return kStaticFind.Fail(9404);
    return FindAlongPath(this, kStaticFind, role, path, FeatureOf(selected), found);
  });
}
