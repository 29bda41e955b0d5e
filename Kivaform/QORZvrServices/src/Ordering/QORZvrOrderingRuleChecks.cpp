// The checks of the ordering rules: a feature points only at features placed before it in its ordered root,
// uses no feature that an earlier feature has absorbed, and is moved only where the receiving set's
// aggregation rules accept it. Each check reads positions under a virtual positioning of its own, and
// explains every broken rule by a message of the model-check catalog.

#include <string>

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Knowledge/QORIKnqType.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Errors/QORZvrErrors.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/Structure/QORIMfPublicFeature.h"
#include "Host/Modeler/Structure/QORIZviAggregationRules.h"
#include "Host/Modeler/TreeEditing/QORIZviOrderedLink.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServicesP.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrSpecificationServices.h"
#include "Kivaform/QORZvrServices/QORZvrTypeServices.h"
#include "Kivaform/QORZvrServices/QORZvrVirtualPositioning.h"

namespace {

constexpr const char* kCatalog = "QORZvrModelCheck";
constexpr const char* kTrace = "TRACES_ZVR_MODELCONSISTENCY";
constexpr const char* kBeforeParent = "FeatureBeforeOneParent";
constexpr const char* kUsingAbsorbed = "UsingAbsorbed";
constexpr const char* kUsingPotentialAbsorbed = "UsingPotentialAbsorbed";
constexpr const char* kForbiddenAggregation = "ForbiddenAggregation";
constexpr const char* kBackUpType = "FeatureBackUpGeoElem3D";
constexpr const char* kRelationType = "Relation";
constexpr const char* kPartType = "MechanicalPart";
constexpr const char* kOldHolderType = "QORZvrRGE";
constexpr const char* kHolderRelease = "VELOXRelease";
/// Links of B-rep features held by a holder of an earlier release than this take no part in the checks.
constexpr long kFirstCheckedRelease = 51402;

/// The alias path of the object from its nearest public ancestor: "Pad.1/Solid.1".
QORUnicodeString GetPublicName(const QORBaseUnknown_var& object) {
  QORUnicodeString name = AliasOf(object);
  if (IsPublic(object)) return name;
  for (QORBaseUnknown_var father = FatherOf(object); father && !IsKindOrSubType(father, kRelationType);
       father = FatherOf(father)) {
    if (As<QORIAlias>(father)) {
      QORUnicodeString prefixed = AliasOf(father);
      prefixed += QORUnicodeString(L"/");
      prefixed += name;
      name = prefixed;
    }
    if (IsPublic(father)) break;
  }
  return name;
}

void GenerateMsg(const char* key, const QORBaseUnknown_var& first, const QORBaseUnknown_var& second,
                 const QORBaseUnknown_var& third, const QORUnicodeString* text, QORListValQORUnicodeString* messages) {
  if (!messages) return;
  QORUnicodeString parameters[4];
  int count = 0;
  for (const QORBaseUnknown_var* object : {&first, &second, &third})
    if (*object) parameters[count++] = GetPublicName(*object);
  if (text) parameters[count++] = *text;
  messages->Append(QORMsgCatalog::BuildMessage(kCatalog, key, parameters, count, QORUnicodeString(key)));
}

std::string TraceName(const QORBaseUnknown_var& object) {
  const auto feature = As<QORISpecObject>(object);
  return feature ? feature->GetDisplayName().ConvertToChar() : std::string("?");
}

void TraceBrokenOrder(const QORBaseUnknown_var& pointing, const QORBaseUnknown_var& pointed, const char* attribute) {
  if (ZvrTraceObject::IsActiveTrace(kTrace) != S_OK) return;
  ZvrTraceObject::Trace(kTrace,
                        "QORZvrOrderingServices::CheckLink [%s] is before its parent [%s] in the specification tree "
                        "(attr=\"%s\").",
                        TraceName(pointing).c_str(), TraceName(pointed).c_str(), attribute ? attribute : "");
}

void TraceAbsorbedUse(const QORBaseUnknown_var& user, const QORBaseUnknown_var& pointed,
                      const QORBaseUnknown_var& absorbing, bool potential, const char* attribute) {
  if (ZvrTraceObject::IsActiveTrace(kTrace) != S_OK) return;
  const char* absorbedBy = potential ? "] which is potentially absorbed by [" : "] which is absorbed by [";
  ZvrTraceObject::Trace(kTrace, "QORZvrOrderingServices::CheckLink [%s] is pointing [%s%s%s] (attr=\"%s\").",
                        TraceName(user).c_str(), TraceName(pointed).c_str(), absorbedBy, TraceName(absorbing).c_str(),
                        attribute ? attribute : "");
}

/// The absorption rule is broken: message, trace, 1.
HRESULT ReportAbsorbedUse(const QORBaseUnknown_var& user, const QORBaseUnknown_var& pointed,
                          const QORBaseUnknown_var& absorbing, const char* attribute,
                          QORListValQORUnicodeString* messages) {
  const bool potential = IsKindOrSubType(absorbing, kBackUpType);
  GenerateMsg(potential ? kUsingPotentialAbsorbed : kUsingAbsorbed, user, pointed, absorbing, nullptr, messages);
  TraceAbsorbedUse(user, pointed, absorbing, potential, attribute);
  return S_FALSE;
}

/// B-rep features in links. S_OK with `object` replaced (emptied when the link takes no part) and the
/// absorption flag set; E_FAIL for what is no B-rep feature.
HRESULT ReplaceBRep(const QORBaseUnknown_var& brep, bool pointing, QORBaseUnknown_var& object,
                    unsigned char& checkAbsorption) {
  const auto priv = As<QORIMfBRepPriv>(brep);
  if (!priv) return E_FAIL;
  const QORBaseUnknown_var holder = FatherOf(brep);
  if (holder && IsKindOrSubType(holder, kOldHolderType)) {
    const auto access = As<QORISpecAttrAccess>(holder);
    const QORISpecAttrKey_var key = AttributeKeyOf(access, kHolderRelease);
    if (key && access->TestAttributeValue(key)) {
      const std::int64_t release = access->GetInteger(key);
      if (release != 0 && release < kFirstCheckedRelease) {
        object = {};
        return S_OK;
      }
    }
  }
  if (pointing) {
    object = QORKivaServices::GetVisibleFeature(As<QORISpecObject>(brep));
  } else if (const auto mfBRep = As<QORIMfBRep>(brep)) {
    if (const QORISpecObject_var support = mfBRep->GetSupport()) object = QORKivaServices::GetVisibleFeature(support);
  }
  // A support taken as the last or the initial feature follows the body: absorption is not its concern.
  const std::uint32_t mode = priv->GetFeaturizeMode();
  checkAbsorption = (mode & (MfLastFeatureSupport | MfInitialFeatureSupport)) ? 0 : 1;
  return S_OK;
}

HRESULT GetPointingBRep(const QORBaseUnknown_var& brep, QORBaseUnknown_var& object, unsigned char& checkAbsorption) {
  return ReplaceBRep(brep, true, object, checkAbsorption);
}

HRESULT GetPointedByBRep(const QORBaseUnknown_var& brep, QORBaseUnknown_var& object, unsigned char& checkAbsorption) {
  try {
    return ReplaceBRep(brep, false, object, checkAbsorption);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return E_FAIL;
  }
}

/// The absorbing features of `pointed` in its virtual ordered root, in virtual position order.
HRESULT SortedAbsorbings(const QORBaseUnknown_var& pointed, const QORZvrVirtualPositioning& positioning,
                         QORListValQORBaseUnknown_var& sorted) {
  QORListValQORBaseUnknown_var absorbings;
  QORZvrAbsorptionServices::GetAbsorbings(pointed, QORBaseUnknown_var(), absorbings, 0, nullptr);
  const QORBaseUnknown_var root = positioning.GetVirtualOrderedRoot(pointed);
  for (const QORBaseUnknown_var& absorbing : absorbings) {
    if (positioning.GetVirtualOrderedRoot(absorbing) != root) continue;
    int place = sorted.Size() + 1;
    bool placed = true;
    for (int index = 1; index <= sorted.Size(); ++index) {
      int order = 0;
      if (positioning.ComparePosition(absorbing, sorted[index], order) != S_OK) {
        QORZvrErrors::RegisterFailure();
        placed = false;
        break;
      }
      if (order < 0) {
        place = index;
        break;
      }
    }
    if (placed) sorted.InsertAt(place, absorbing);
  }
  return S_OK;
}

/// The first absorbing feature uses what it absorbs: every later user of the absorbed feature breaks the rule.
HRESULT CheckLaterUsers(const QORBaseUnknown_var& pointing, const QORBaseUnknown_var& pointed, const char* attribute,
                        QORListValQORUnicodeString* messages) {
  QORListValQORBaseUnknown_var users;
  QORListValQORUnicodeString names;
  QORZvrSpecificationServices::GetPublicPointings(pointed, users, &names, 1);
  const QORBaseUnknown_var ownRoot = QORZvrSetServices::GetOrderedRoot(pointing);
  HRESULT result = S_OK;
  for (QORBaseUnknown_var user : users) {
    if (As<QORIMfBRep>(user)) {
      unsigned char checkAbsorption = 1;
      QORBaseUnknown_var replaced = user;
      if (FAILED(GetPointingBRep(user, replaced, checkAbsorption))) return QORZvrErrors::RegisterFailure();
      if (!checkAbsorption || !replaced) continue;
      user = replaced;
    }
    // Users in another ordered root are not ordered against the absorbing feature.
    if (QORZvrSetServices::GetOrderedRoot(user) != ownRoot) continue;
    int order = 0;
    const HRESULT compared = QORZvrOrderingServices::ComparePosition(pointing, user, order);
    if (FAILED(compared)) return E_FAIL;
    if (compared == S_OK && order < 0) result = ReportAbsorbedUse(user, pointed, pointing, attribute, messages);
  }
  return result;
}

/// The link check under a positioning: 0 when the rules hold, 1 when one is broken, a failure.
HRESULT CheckOneLink(const QORBaseUnknown_var& pointing, const QORBaseUnknown_var& pointed, const char* attribute,
                     const QORZvrVirtualPositioning& positioning, unsigned char checkAbsorption,
                     QORListValQORUnicodeString* messages) {
  if (positioning.GetVirtualOrderedRoot(pointing) != positioning.GetVirtualOrderedRoot(pointed)) return S_OK;
  int order = 0;
  const HRESULT compared = positioning.ComparePosition(pointing, pointed, order);
  if (FAILED(compared)) return QORZvrErrors::RegisterFailure();
  if (compared != S_OK) return S_OK;
  if (order < 0) {
    GenerateMsg(kBeforeParent, pointing, pointed, QORBaseUnknown_var(), nullptr, messages);
    TraceBrokenOrder(pointing, pointed, attribute);
    return S_FALSE;
  }
  if (!checkAbsorption) return S_OK;
  // An ordered link may point past an absorption.
  if (const auto orderedLink = As<QORIZviOrderedLink>(pointing);
      orderedLink && orderedLink->ReferencesSpecification(attribute ? attribute : "") == 1)
    return S_OK;

  QORListValQORBaseUnknown_var absorbings;
  if (SortedAbsorbings(pointed, positioning, absorbings) != S_OK || !absorbings.Size()) return S_OK;
  if (absorbings[1] == pointing) return CheckLaterUsers(pointing, pointed, attribute, messages);

  const QORBaseUnknown_var first = absorbings[1];
  if (!absorbings.Locate(pointing)) {
    const HRESULT againstFirst = positioning.ComparePosition(first, pointing, order);
    if (FAILED(againstFirst)) return E_FAIL;
    if (againstFirst != S_OK || order >= 0) return S_OK;
  }
  return ReportAbsorbedUse(pointing, pointed, first, attribute, messages);
}

/// The object and, when asked, its public components.
QORListValQORBaseUnknown_var Examined(const QORBaseUnknown_var& object, bool withComponents) {
  QORListValQORBaseUnknown_var examined;
  examined.Append(object);
  if (withComponents) QORZvrSetServices::GetPublicComponents(object, examined, nullptr, 0);
  return examined;
}

bool HasOrderedRoot(const QORBaseUnknown_var& object) { return bool(QORZvrSetServices::GetOrderedRoot(object)); }

bool SkipsResultIN(bool skipResultIN, const QORBaseUnknown_var& object, const QORUnicodeString& name) {
  return skipResultIN && name == QORUnicodeString(MaResultIN) && IsASolid(object);
}

/// The links from each examined object to what it points at.
HRESULT CheckPointed(const QORBaseUnknown_var& object, bool withComponents, const QORZvrVirtualPositioning& positioning,
                     bool stopAtFirst, bool skipResultIN, QORListValQORUnicodeString* messages) {
  HRESULT result = S_OK;
  for (const QORBaseUnknown_var& examined : Examined(object, withComponents)) {
    if (!HasOrderedRoot(examined) || As<QORIKnqType>(examined)) continue;
    QORListValQORBaseUnknown_var pointed;
    QORListValQORUnicodeString names;
    QORZvrSpecificationServices::GetPublicPointed(As<QORISpecObject>(examined), pointed, &names, 1);
    for (int index = 1; index <= pointed.Size(); ++index) {
      const QORUnicodeString& name = names[index];
      if (SkipsResultIN(skipResultIN, examined, name)) continue;
      QORBaseUnknown_var target = pointed[index];
      if (!target || As<QORIKnqType>(target)) continue;
      unsigned char checkAbsorption = 1;
      if (As<QORIMfBRep>(target) && FAILED(GetPointedByBRep(pointed[index], target, checkAbsorption)))
        return QORZvrErrors::RegisterFailure();
      if (!target) continue;
      const HRESULT relevant = positioning.IsLinkRelevant(examined, target);
      if (FAILED(relevant)) return QORZvrErrors::RegisterFailure();
      if (relevant != S_OK) continue;
      const std::string attribute = name.ConvertToChar();
      const HRESULT checked = CheckOneLink(examined, target, attribute.c_str(), positioning, checkAbsorption, messages);
      if (FAILED(checked)) return QORZvrErrors::RegisterFailure();
      if (checked == S_FALSE) {
        result = S_FALSE;
        if (stopAtFirst) return result;
      }
    }
  }
  return result;
}

/// The mirror walk: the links from what points at each examined object.
HRESULT CheckPointings(const QORBaseUnknown_var& object, bool withComponents,
                       const QORZvrVirtualPositioning& positioning, bool stopAtFirst, bool skipResultIN,
                       QORListValQORUnicodeString* messages) {
  HRESULT result = S_OK;
  for (const QORBaseUnknown_var& examined : Examined(object, withComponents)) {
    if (!HasOrderedRoot(examined)) continue;
    QORListValQORBaseUnknown_var pointings;
    QORListValQORUnicodeString names;
    if (FAILED(QORZvrSpecificationServices::GetPublicPointings(examined, pointings, &names, 1)))
      return QORZvrErrors::RegisterFailure();
    for (int index = 1; index <= pointings.Size(); ++index) {
      const QORUnicodeString& name = names[index];
      if (SkipsResultIN(skipResultIN, examined, name)) continue;
      QORBaseUnknown_var source = pointings[index];
      unsigned char checkAbsorption = 1;
      if (As<QORIMfBRep>(source) && FAILED(GetPointingBRep(pointings[index], source, checkAbsorption)))
        return QORZvrErrors::RegisterFailure();
      if (!source) continue;
      const HRESULT relevant = positioning.IsLinkRelevant(source, examined);
      if (FAILED(relevant)) return QORZvrErrors::RegisterFailure();
      if (relevant != S_OK) continue;
      const std::string attribute = name.ConvertToChar();
      const HRESULT checked = CheckOneLink(source, examined, attribute.c_str(), positioning, checkAbsorption, messages);
      if (FAILED(checked)) return QORZvrErrors::RegisterFailure();
      if (checked == S_FALSE) {
        result = S_FALSE;
        if (stopAtFirst) return result;
      }
    }
  }
  return result;
}

/// Offers the object to the aggregation rules of the set that receives it: S_FALSE with a message when
/// they refuse, a failure when they fail or the set has none.
HRESULT CheckAggregation(const QORBaseUnknown_var& object, const QORBaseUnknown_var& set,
                         QORListValQORUnicodeString* messages) {
  const auto rules = As<QORIZviAggregationRules>(set);
  if (!rules) return QORZvrErrors::RegisterFailure();
  const HRESULT accepted = rules->CanMoveAndAggregate(object, 0);
  if (accepted == S_FALSE) {
    GenerateMsg(kForbiddenAggregation, object, set, QORBaseUnknown_var(), nullptr, messages);
    return S_FALSE;
  }
  return FAILED(accepted) ? E_FAIL : S_OK;
}

/// Folds a check's answer into the result so far: a failure wins, then a broken rule.
void Fold(HRESULT& result, HRESULT answer) {
  if (FAILED(result)) return;
  if (FAILED(answer) || answer == S_FALSE) result = answer;
}

}  // namespace

HRESULT QORZvrOrderingServices::CheckLink(const QORBaseUnknown_var& pointing, const QORBaseUnknown_var& pointed,
                                          const char* attributeName, QORListValQORUnicodeString* messages) {
  if (QORZvrSetServices::GetOrderedRoot(pointing) != QORZvrSetServices::GetOrderedRoot(pointed)) return S_OK;
  QORBaseUnknown_var target = pointed;
  unsigned char checkAbsorption = 1;
  if (pointed && As<QORIMfBRep>(pointed) && FAILED(GetPointingBRep(pointed, target, checkAbsorption)))
    return QORZvrErrors::RegisterFailure();
  const QORZvrVirtualPositioning positioning;
  HRESULT result = E_FAIL;
  if (target) result = CheckOneLink(pointing, target, attributeName, positioning, checkAbsorption, messages);
  if (messages) messages->RemoveDuplicates();
  return QORZvrErrors::RegisterCode(result);
}

HRESULT QORZvrOrderingServices::CheckMove(const QORBaseUnknown_var& object, const QORBaseUnknown_var& target,
                                          QORZviRelativePosition position, unsigned char checkAggregation,
                                          QORListValQORUnicodeString* messages) {
  QORListValQORBaseUnknown_var objects;
  objects.Append(object);
  return CheckBlockMove(objects, target, position, checkAggregation, messages);
}

HRESULT QORZvrOrderingServices::CheckBlockMove(const QORListValQORBaseUnknown_var& objects,
                                               const QORBaseUnknown_var& target, QORZviRelativePosition position,
                                               unsigned char checkAggregation, QORListValQORUnicodeString* messages) {
  if (position == QORZviPositionInvalid) return QORZvrErrors::RegisterFailure();
  QORZvrVirtualPositioning positioning;
  if (FAILED(positioning.AddMove(target, position, objects))) return E_FAIL;

  HRESULT result = S_OK;
  if (checkAggregation) {
    const QORZvrVirtualMove move(target, position, objects);
    const QORBaseUnknown_var& set = move.GetReferenceSet();
    if (!As<QORIZviAggregationRules>(set)) {
      result = QORZvrErrors::RegisterFailure();
    } else {
      for (const QORBaseUnknown_var& object : objects) {
        const HRESULT accepted = CheckAggregation(object, set, messages);
        if (FAILED(accepted)) {
          result = E_FAIL;
          break;
        }
        if (accepted == S_FALSE) result = S_FALSE;
      }
    }
  }
  if (!QORZvrSetServices::GetOrderedRoot(target)) return result;

  for (const QORBaseUnknown_var& object : objects) {
    if (FAILED(result)) break;
    Fold(result, CheckPointed(object, true, positioning, false, true, messages));
  }
  for (const QORBaseUnknown_var& object : objects) {
    if (FAILED(result)) break;
    Fold(result, CheckPointings(object, true, positioning, false, true, messages));
  }
  if (messages) messages->RemoveDuplicates();
  return result;
}

HRESULT QORZvrOrderingServices::CheckReplace(const QORBaseUnknown_var& replaced, const QORBaseUnknown_var& replacing,
                                             unsigned char checkAggregation, QORListValQORUnicodeString* messages) {
  QORZvrVirtualPositioning positioning;
  QORListValQORBaseUnknown_var movedReplacing;
  movedReplacing.Append(replacing);
  QORListValQORBaseUnknown_var movedReplaced;
  movedReplaced.Append(replaced);
  if (FAILED(positioning.AddMove(replaced, QORZviPositionAfter, movedReplacing))) return E_FAIL;
  if (FAILED(positioning.AddMove(replacing, QORZviPositionAfter, movedReplaced))) return E_FAIL;

  HRESULT result = S_OK;
  if (checkAggregation) {
    const QORZvrVirtualMove moves[2] = {{replaced, QORZviPositionAfter, movedReplacing},
                                        {replacing, QORZviPositionAfter, movedReplaced}};
    for (const QORZvrVirtualMove& move : moves) {
      if (FAILED(result)) break;
      const HRESULT accepted = CheckAggregation(move.GetMoved()[1], move.GetReferenceSet(), messages);
      if (FAILED(accepted)) result = E_FAIL;
      if (accepted == S_FALSE) result = S_FALSE;
    }
  }
  if (!QORZvrSetServices::GetOrderedRoot(replaced) && !QORZvrSetServices::GetOrderedRoot(replacing)) return result;
  if (FAILED(result)) {
    if (messages) messages->RemoveDuplicates();
    return result;
  }
  for (const QORBaseUnknown_var* object : {&replacing, &replaced}) {
    if (FAILED(result)) break;
    Fold(result, CheckPointed(*object, true, positioning, false, true, messages));
  }
  for (const QORBaseUnknown_var* object : {&replacing, &replaced}) {
    if (FAILED(result)) break;
    Fold(result, CheckPointings(*object, true, positioning, false, true, messages));
  }
  if (messages) messages->RemoveDuplicates();
  return result;
}

HRESULT QORZvrOrderingServices::CheckValidity(const QORBaseUnknown_var& object, unsigned char stopAtFirst,
                                              QORListValQORUnicodeString* messages) {
  if (QORZvrSetServices::IsInsideOrderedRoot(object) == S_FALSE && !IsKindOrSubType(object, kPartType)) return S_OK;
  const QORZvrVirtualPositioning positioning;
  const HRESULT result = CheckPointed(object, true, positioning, stopAtFirst != 0, false, messages);
  if (messages) messages->RemoveDuplicates();
  return result;
}

HRESULT QORZvrOrderingServicesP::CheckValidity(const QORBaseUnknown_var& object, unsigned char stopAtFirst,
                                               QORListValQORUnicodeString* messages, QORListValQORBaseUnknown_var*) {
  return QORZvrOrderingServices::CheckValidity(object, stopAtFirst, messages);
}
