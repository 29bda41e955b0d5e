// The writers of the intersection edge's definition, its four named properties and the kind words that
// read back from the stored type.

#include <string>

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Naming/QORBrpLocationRoot.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectApplicativeResolution.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"

namespace {

/// Decimal positions of the packed resolution word.
constexpr long kModeModulus = 10000;
// The resolution word packs three values in decimal: the mode in the low four digits, the type in
// the fifth, the tangent mode in the sixth. The word 130002 reads as mode 2, type 3, tangent mode
// 1.
constexpr long kTypePosition = 10000;
constexpr long kTangentPosition = 100000;

/// The value that refuses a definition: positive, so callers that test only for failure pass over it.
constexpr HRESULT kRefused = 160;
constexpr int kNoAttributeAccess = 123;
/// The initial-edge information: the locations' flags start at the hundreds digit.
constexpr int kLocationSlots = 6;
// The word that carries these flags holds the first touch in its units and the second touch in its
// tens. In 10121 the first touch is 1, the second touch is 2, and the mask 101 marks slots 1 and
// 3.
constexpr long kFirstLocationFlag = 100;

// Swaps one decimal digit and leaves its neighbours alone, provided the word is not negative and
// the digit lies in 0 to 9. For the word 130002, position 10000 and digit 5, the old digit is 13 %
// 10 = 3, so 2 * 10000 is added and the result is 150002.
long ReplaceDigit(long word, long position, long digit) {
  const long old = (word / position) % 10;
  return word + (digit - old) * position;
}

// Returns E_FAIL after leaving the breadcrumb, so a writer can report and leave in one statement;
// the method name is what tells the callers apart in the trace.
HRESULT NoAccess(const char* method) {
  const std::string text = std::string("QORMfIntersectionEdge::") + method + " pb acc attribut";
  QORSysBftier(kNoAttributeAccess, text.c_str(), 0);
  return E_FAIL;
}

/// The features that kept the edge's former locations were made for it alone: they leave the container once
/// nothing points at them any more, so that a document does not gather them at every resolution.
void RemoveUnusedLocations(const QORListValQORISpecObject_var& former) {
  // Must run after the edge has dropped its own links to these features: a link still in place
  // would show up as an inverse link and the feature would stay. Null entries and features without
  // a LifeCycleObject interface are passed over.
  for (const QORISpecObject_var& feature : former) {
    if (!feature || !feature->InverseAttrLink("", "", "").IsEmpty()) continue;
    if (const auto lifeCycle = As<LifeCycleObject>(feature)) lifeCycle->remove(0);
  }
}

int SemanticNamingSingle() {
  // The flag is read once, at the first call, and kept for the life of the process; a later change
  // of the setting has no effect here.
  static const int single = QORMfBRepFLAGS::SEMANTIC_EDGE_NAMING_SINGLE();
  return single;
}

/// A named property of the edge: its values, its absent value and its breadcrumbs.
struct PropertyRule {
  const char* name;
  // The array behind this list lives as long as the rule because each rule is a brace-initialized
  // aggregate at namespace scope. A constructor that took the list as a parameter would leave the
  // member dangling.
  std::initializer_list<int> accepted;
  // What a read reports when nothing usable is stored. It must stay outside the accepted values,
  // which is why the convexity rule uses -666: there, 0 is a legitimate value.
  int absent;
  int badValue, badMode, noProperty;
  const char* text;
};

const PropertyRule kMigrationMGN18{
    "MigrationMGN18V1", {-2, -1, 1, 2}, 0, 977001, 977005, 977009, "QORMfIntersectionEdge::ManagePropertyMGN18 erreur"};
const PropertyRule kSCFactor{
    "OneSCFactor", {-1, 1}, 0, 97111, 97112, 97113, "QORMfIntersectionEdge::ManagePropertyOneSCFactor erreur"};
const PropertyRule kSemanticConvexity{"OneSemanticConvexity",
                                      {-1, 0, 1},
                                      -666,
                                      97511,
                                      97512,
                                      97513,
                                      "QORMfIntersectionEdge::ManagePropertyOneSemanticConvexity erreur"};
const PropertyRule kSemanticOrientation{"OneSemanticOrientation",
                                        {-1, 1},
                                        0,
                                        97101,
                                        97102,
                                        97103,
                                        "QORMfIntersectionEdge::ManagePropertyOneSemanticOrientation erreur"};

/// Mode 0 removes, 1 reads, 2 writes; the value is kept as a 16-bit integer.
HRESULT ManageProperty(const QORIProperty_var& properties, const PropertyRule& rule, int mode, int& value) {
  // Tested before the mode, so even a removal fails when the object does not offer the property
  // interface.
  if (!properties) {
    QORSysBftier(rule.noProperty, rule.text, 0);
    return E_FAIL;
  }
  switch (mode) {
    case 0:
      // Removing a property that is not there is a success, so callers need not test for it first.
      if (properties->HasProperty(rule.name)) {
        properties->SetProperty(rule.name, std::int64_t{0});
        properties->RemoveProperty(rule.name);
      }
      return S_OK;
    case 1: {
      // The caller's variable is overwritten before the lookup, and the read answers S_OK even if
      // the property is missing or holds something other than an integer. Callers must compare the
      // value with the absent one to tell the cases apart.
      value = rule.absent;
      QORPropertyValue stored;
      if (SUCCEEDED(properties->GetProperty(rule.name, stored)))
        if (const auto* number = std::get_if<std::int64_t>(&stored)) value = static_cast<std::int16_t>(*number);
      return S_OK;
    }
    case 2:
      // The comparison is made on the full int, before the narrowing below, so a number such as
      // 65537, which would shrink to 1 in 16 bits, is refused rather than stored as 1.
      for (const int accepted : rule.accepted)
        if (value == accepted) {
          properties->SetProperty(rule.name, std::int64_t{static_cast<std::int16_t>(value)});
          return S_OK;
        }
      QORSysBftier(rule.badValue, rule.text, 0);
      return E_FAIL;
    default:
      QORSysBftier(rule.badMode, rule.text, 0);
      return E_FAIL;
  }
}

}  // namespace

void QORMfIntersectionEdge::ReleaseCaches() {
  // Setters call this after they change what the edge is built from, since the selector cache and
  // the scope would otherwise go on describing the former definition.
  ReleaseSelectorCache();
  DeleteScope();
}

// ---- Operands ------------------------------------------------------------------------------------------------

HRESULT QORMfIntersectionEdge::SetFirstOperands(const QORListValQORISpecObject_var& operands) {
  // The two overloads that take specification objects only convert the list; checks, storage and
  // cache release all happen in the overload for mechanical features.
  QORListValQORIZviMechanicalFeature_var features;
  QORZvrZNDConversionsServices::ConvertListForZND(operands, features, 1);
  return SetFirstOperands(features);
}

HRESULT QORMfIntersectionEdge::SetSecondOperands(const QORListValQORISpecObject_var& operands) {
  QORListValQORIZviMechanicalFeature_var features;
  QORZvrZNDConversionsServices::ConvertListForZND(operands, features, 1);
  return SetSecondOperands(features);
}

HRESULT QORMfIntersectionEdge::SetFirstOperands(const QORListValQORIZviMechanicalFeature_var& operands) {
  const auto access = Access();
  if (!access) return E_FAIL;
  const HRESULT result = StoreOperands(access, QORKeySetKivo::GetKeyFeatureIntersectionEdgeFirstOperand(access),
                                       operands, {4011, 4016, 4018, 4021, "QORMfIntersectionEdge::SetFirstOperands"});
  // The caches go whatever the outcome was; after a refusal the stored list is unchanged and the
  // release costs no more than a rebuild.
  ReleaseCaches();
  return result;
}

HRESULT QORMfIntersectionEdge::SetSecondOperands(const QORListValQORIZviMechanicalFeature_var& operands) {
  const auto access = Access();
  if (!access) return E_FAIL;
  // This trail has no number for several features, and that zero is what switches off the limit on
  // the list size in StoreOperands and selects the shorter breadcrumb texts.
  const HRESULT result = StoreOperands(access, QORKeySetKivo::GetKeyFeatureIntersectionEdgeSecondOperand(access),
                                       operands, {2011, 0, 2018, 2021, "QORMfIntersectionEdge::SetSecondOperands"});
  ReleaseCaches();
  return result;
}

HRESULT QORMfIntersectionEdge::StoreOperands(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key,
                                             const QORListValQORIZviMechanicalFeature_var& operands,
                                             const OperandTrail& trail) {
  // The whole list is checked before the attribute is touched, so a refusal or failure leaves the
  // former operands in place. An empty list is a valid request: it clears the attribute and
  // answers S_OK, with a breadcrumb.
  const std::string plain = std::string(trail.method) + ";";
  if (operands.Size() == 0) {
    const std::string text = std::string(trail.method) + (trail.severalFeatures ? " VIDE" : ";");
    QORSysBftier(trail.empty, text.c_str(), 0);
    access->UnsetAttributeValue(key);
    return S_OK;
  }
  // Only the first list is limited: a generated-edges resolution takes one first operand.
  if (trail.severalFeatures && operands.Size() > 1) {
    int mode = 0;
    QORISpecObject_var applicative;
    // A mode that cannot be read is treated like GeneratedEdges, so several operands are accepted
    // only when another mode is positively known.
    if (GetIntersectionResolveMode(mode, applicative) != S_OK || mode == GeneratedEdges) {
      QORSysBftier(trail.severalFeatures, plain.c_str(), 0);
      return kRefused;
    }
  }
  QORListValQORISpecObject_var kept;
  for (const auto& operand : operands) {
    // Null operands and those without a specification object are skipped without a word; they
    // matter only if nothing else remains.
    const auto feature = operand ? As<QORISpecObject>(operand) : QORISpecObject_var();
    if (!feature) continue;
    // A feature that no other absorbs has no master and stands for itself.
    const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(feature, 0);
    // One operand absorbed by another feature refuses the entire list, including operands already
    // found good.
    if (master && master != feature) {
      const std::string text = std::string(trail.method) + (trail.severalFeatures ? " Ftr pas maitre" : ";");
      QORSysBftier(trail.notMaster, text.c_str(), 0);
      return kRefused;
    }
    kept.Append(feature);
  }
  // A list that had entries but no usable one is a failure and keeps the old operands, unlike the
  // empty list above, which clears them.
  if (kept.Size() == 0) {
    QORSysBftier(trail.noneKept, plain.c_str(), 0);
    return E_FAIL;
  }
  // Positions count from 1 and each feature goes one past the current size, so the attribute has
  // to be emptied first or the new operands would follow the old ones. Three features land at 1, 2
  // and 3.
  access->UnsetAttributeValue(key);
  for (const auto& feature : kept) access->SetSpecObject(key, feature.Get(), access->GetListSize(key) + 1);
  return S_OK;
}

// ---- Resolution mode, type and tangent mode ----------------------------------------------------------------

HRESULT QORMfIntersectionEdge::SetIntersectionResolveMode(unsigned mode, const QORISpecObject_var& applicationResult) {
  // The explicit conversion selects the other overload; passing the argument as it is would call
  // this same method again without end.
  return SetIntersectionResolveMode(mode, QORBaseUnknown_var(applicationResult));
}

HRESULT QORMfIntersectionEdge::SetIntersectionResolveMode(unsigned mode, const QORBaseUnknown_var& applicationResult) {
  constexpr const char* kText = "QORMfIntersectionEdge::SetIntersectionResolveMode;";
  const auto access = Access();
  if (!access) return kRefused;
  // Guards from the mode's side the rule that StoreOperands guards from the list's side. With two
  // first operands and a type outside the three exceptions, the request is refused here before
  // anything is written.
  if (mode == GeneratedEdges && !AcceptsGeneratedEdges()) {
    QORSysBftier(4001, kText, 0);
    return kRefused;
  }
  if (mode == Application) {
    // A missing result leaves two breadcrumbs, 4005 and then 4008; a result of the wrong kind
    // leaves only 4008. Both are refused.
    if (!applicationResult) QORSysBftier(4005, kText, 0);
    if (!applicationResult || !As<QORIMfIntersectApplicativeResolution>(applicationResult)) {
      QORSysBftier(4008, kText, 0);
      return kRefused;
    }
  }
  const auto key = QORKeySetKivo::GetKeyFeatureIntersectionEdgeResolution(access);
  const long word = ReadResolutionWord();
  // The division drops the old mode and keeps the digits above it: 130001 with mode 2 gives 13 *
  // 10000 + 2 = 130002. The type and tangent digits survive as long as the mode is below 10000.
  access->SetInteger(key, (word / kModeModulus) * kModeModulus + static_cast<long>(mode));
  const auto applicative = applicationResult ? As<QORISpecObject>(applicationResult) : QORISpecObject_var();
  const auto applicativeKey = QORKeySetKivo::GetKeyFeatureIntersectionEdgeAppliRes(access);
  // The link follows the argument and not the mode: a result given with another mode is stored
  // too, and a call without one clears the link left by an earlier Application mode.
  if (applicative)
    access->SetSpecObject(applicativeKey, applicative.Get());
  else
    access->UnsetAttributeValue(applicativeKey);
  ReleaseCaches();
  return S_OK;
}

bool QORMfIntersectionEdge::AcceptsGeneratedEdges() {
  int type = 0;
  GetIntersectionEdgeType(type);
  // These three types take the mode whatever the number of first operands. Every other type needs
  // exactly one, so an empty list does not qualify.
  if (type == TgtFunctionalFEdge || type == TgtFunctionalREdge || type == TgtEdge) return true;
  QORListValQORISpecObject_var first;
  GetFirstOperands(first);
  return first.Size() == 1;
}

HRESULT QORMfIntersectionEdge::SetIntersectionEdgeType(unsigned type) {
  // The highest type is 7, which keeps the value within its single digit of the resolution word.
  // The breadcrumb carries the rejected number itself.
  if (type > 7) {
    QORSysBftier(static_cast<int>(type), "QORMfIntersectionEdge::SetIntersectionEdgeType bad type", 0);
    return E_FAIL;
  }
  const auto access = Access();
  if (!access) {
    QORSysBftier(static_cast<int>(type), "QORMfIntersectionEdge::SetIntersectionEdgeType pb acc attribut", 0);
    return E_FAIL;
  }
  access->SetInteger(QORKeySetKivo::GetKeyFeatureIntersectionEdgeResolution(access),
                     ReplaceDigit(ReadResolutionWord(), kTypePosition, type));
  return S_OK;
}

HRESULT QORMfIntersectionEdge::SetTypeEasy(int c1, int simple, int notPropagated, int functionalKind) {
  // The order of the tests is the priority. A functional kind wins over all other arguments: kind
  // 1 stores type 4 and kind 2 stores type 5.
  if (functionalKind == 1 || functionalKind == 2) return SetIntersectionEdgeType(functionalKind + 3);
  if (notPropagated == 1 && simple == 0) return SetIntersectionEdgeType(NotPropagEdge);
  // Without the naming flag this case is not settled here and falls to the c1 tests: with c1 = 1
  // it becomes TgtEdge, with c1 = 0 it ends in breadcrumb 7042 and nothing is stored.
  if (notPropagated == 1 && simple == 1 && SemanticNamingSingle() != 0) return SetIntersectionEdgeType(SngEdge);
  // A value of simple other than 0 or 1 gives the plain IntersectionEdge, even with c1 set.
  if (c1 == 1) return SetIntersectionEdgeType(simple == 0 ? TgtIntersEdge : simple == 1 ? TgtEdge : IntersectionEdge);
  if (simple == 1) {
    QORSysBftier(7042, "QORMfIntersectionEdge::SetTypeEasy", 0);
    return E_FAIL;
  }
  return SetIntersectionEdgeType(IntersectionEdge);
}

HRESULT QORMfIntersectionEdge::SetTangentPropagationMode(unsigned mode) {
  if (mode > 1) {
    QORSysBftier(static_cast<int>(mode), "QORMfIntersectionEdge::SetTangentPropagationMode bad type", 0);
    return E_FAIL;
  }
  const auto access = Access();
  if (!access) {
    QORSysBftier(static_cast<int>(mode), "QORMfIntersectionEdge::SetTangentPropagationMode pb acc attribut", 0);
    return E_FAIL;
  }
  const long word = ReadResolutionWord();
  const long changed = ReplaceDigit(word, kTangentPosition, mode);
  access->SetInteger(QORKeySetKivo::GetKeyFeatureIntersectionEdgeResolution(access), changed);
  // The manager, which may not exist yet, is reset only when the digit really changed. Setting the
  // same mode again still rewrites the word and releases the caches.
  if (changed != word && _edgeInitManager) _edgeInitManager->Reset(1);
  ReleaseCaches();
  return S_OK;
}

HRESULT QORMfIntersectionEdge::SetIntersEdgeVersion(int version, int releaseCaches) {
  const auto access = Access();
  if (!access) {
    QORSysBftier(version, "QORMfIntersectionEdge::SetIntersEdgeVersion pb acc attribut", 0);
    return E_FAIL;
  }
  // The version has an attribute of its own, outside the resolution word. The second argument lets
  // a caller store it and keep the caches.
  access->SetInteger(QORKeySetKivo::GetKeyFeatureIntersectionEdgeNumerobis(access), version);
  if (releaseCaches) ReleaseCaches();
  return S_OK;
}

// ---- Initial edges ------------------------------------------------------------------------------------------

HRESULT QORMfIntersectionEdge::SetEdgeInit(QORIMfBRep_var initialEdge) {
  const auto access = Access();
  if (!access) return E_FAIL;
  const auto key = QORKeySetKivo::GetKeyFeatureIntersectionEdgeAreteInit(access);
  const auto feature = initialEdge ? As<QORISpecObject>(initialEdge) : QORISpecObject_var();
  // The status of the store is passed on, and SetEdgesAllInit relies on it. A null edge, or one
  // without a specification object, instead clears the link and counts as success.
  if (feature) return access->SetSpecObject(key, feature.Get());
  access->UnsetAttributeValue(key);
  return S_OK;
}

HRESULT QORMfIntersectionEdge::SetEdgesAllInit(int mode, const QORListValQORISpecObject_var& edges) {
  HRESULT result = S_OK;
  int start = 1;
  // In mode 0 the first entry is the main initial edge and the others form the list: A, B, C
  // stores A through SetEdgeInit and B, C below. In any other mode all three go into the list and
  // the main edge is left alone.
  if (mode == 0) {
    if (edges.Size() == 0) {
      QORSysBftier(1943, "QORMfIntersectionEdge::SetEdgesAllInit liste entree vide", 0);
      result = E_FAIL;
    } else if (SetEdgeInit(edges[1] ? As<QORIMfBRep>(edges[1]) : QORIMfBRep_var()) != S_OK) {
      QORSysBftier(1942, "QORMfIntersectionEdge::SetEdgesAllInit pb init principale", 0);
      result = E_FAIL;
    }
    start = 2;
  }
  const auto access = Access();
  if (!access) {
    const HRESULT failure = NoAccess("SetEdgesAllInit");
    return FAILED(result) ? result : failure;
  }
  const auto key = QORKeySetKivo::GetKeyFeatureIntersectionEdgeToutesLesAretes(access);
  access->UnsetAttributeValue(key);
  // Null entries are skipped and the rest close up, so a position in the attribute need not match
  // the one in the argument.
  for (int i = start; i <= edges.Size(); ++i)
    if (edges[i]) access->SetSpecObject(key, edges[i].Get(), access->GetListSize(key) + 1);
  return result;
}

HRESULT QORMfIntersectionEdge::SetInfoInit(int firstTouch, int secondTouch) {
  const auto access = Access();
  if (!access) return NoAccess("SetInfoInit");
  const auto key = QORKeySetKivo::GetKeyFeatureIntersectionEdgeInfoInit(access);
  const std::int64_t old = access->GetInteger(key);
  // Replaces the two low digits and keeps the location flags above them: 10121 with touches 2 and
  // 0 becomes 10100 + 0 + 2 = 10102. Each touch must fit in one digit.
  access->SetInteger(key, (old / 100) * 100 + 10L * secondTouch + firstTouch);
  return S_OK;
}

HRESULT QORMfIntersectionEdge::SetLocationsInit(const QORListValQORBrpLocation_var& locations) {
  const auto access = Access();
  if (!access) return NoAccess("SetLocationsInit");
  const auto infoKey = QORKeySetKivo::GetKeyFeatureIntersectionEdgeInfoInit(access);
  // The touch digits are saved here and added back at the end, so this method and SetInfoInit can
  // be called in either order.
  const std::int64_t touches = access->GetInteger(infoKey) % 100;
  const auto key = QORKeySetKivo::GetKeyFeatureIntersectionEdgeLocationsInit(access);
  QORListValQORISpecObject_var former;
  // The old features are collected before the attribute is cleared, since afterwards nothing here
  // would lead to them.
  for (int i = 1; i <= access->GetListSize(key); ++i) former.Append(access->GetSpecObject(key, i));
  access->UnsetAttributeValue(key);
  const auto self = As<QORISpecObject>(this);
  const QORIContainer_var container = self ? self->GetFeatContainer() : QORIContainer_var();
  long mask = 0;
  long flag = 1;
  // The flag advances in the loop header, so a skipped slot still uses up its digit. With slots 1
  // and 3 filled and slot 2 null, the mask is 1 + 100 = 101 while the list holds two features at
  // positions 1 and 2. Locations beyond the sixth are ignored.
  for (int slot = 1; slot <= kLocationSlots && slot <= locations.Size(); ++slot, flag *= 10) {
    if (!locations[slot] || !self) continue;
    // A location that no feature can keep counts as absent, so that the mask and the list stay in step.
    const QORISpecObject_var kept = QORBrpFeatureFromLocation(locations[slot], container);
    if (!kept) continue;
    access->SetSpecObject(key, kept.Get(), access->GetListSize(key) + 1);
    mask += flag;
  }
  access->SetInteger(infoKey, kFirstLocationFlag * mask + touches);
  RemoveUnusedLocations(former);
  return S_OK;
}

HRESULT QORMfIntersectionEdge::SetFeatureResInit(unsigned featureNumber) {
  const auto access = Access();
  const auto self = As<QORISpecObject>(this);
  if (!access || !self) return NoAccess("SetFeatureResInit");
  const auto key = QORKeySetKivo::GetKeyFeatureIntersectionEdgeFeatureResInit(access);
  const auto container = self->GetFeatContainer();
  // The number is looked up in the edge's own container. If there is no container or no such
  // feature, the former link is cleared and the method still answers S_OK.
  const QORISpecObject_var found =
      container ? QORSpecFindByNumber(container.Get(), static_cast<std::int32_t>(featureNumber)) : QORISpecObject_var();
  if (found)
    access->SetSpecObject(key, found.Get());
  else
    access->UnsetAttributeValue(key);
  return S_OK;
}

// ---- Named properties ---------------------------------------------------------------------------------------

HRESULT QORMfIntersectionEdge::ManagePropertyMGN18(int mode, int& value) {
  // This method and the three after it differ only in the rule they pass; an edge without the
  // property interface arrives as null and is rejected in ManageProperty.
  return ManageProperty(As<QORIProperty>(this), kMigrationMGN18, mode, value);
}

HRESULT QORMfIntersectionEdge::ManagePropertyOneSCFactor(int mode, int& value) {
  return ManageProperty(As<QORIProperty>(this), kSCFactor, mode, value);
}

HRESULT QORMfIntersectionEdge::ManagePropertyOneSemanticConvexity(int mode, int& value) {
  return ManageProperty(As<QORIProperty>(this), kSemanticConvexity, mode, value);
}

HRESULT QORMfIntersectionEdge::ManagePropertyOneSemanticOrientation(int mode, int& value) {
  return ManageProperty(As<QORIProperty>(this), kSemanticOrientation, mode, value);
}

// ---- The kind in words --------------------------------------------------------------------------------------

HRESULT QORMfIntersectionEdge::GetSimpleEdgeFlag(int& flag) {
  flag = 0;
  int type = 0;
  const HRESULT status = GetIntersectionEdgeType(type);
  // An edge is simple when the services do not count its type as semantic. On a failed read the
  // flag stays 0 and the status is returned, so 0 alone does not prove a semantic edge.
  if (SUCCEEDED(status) && !QORMfIntersectEdgeServices::IsThisIESemantic(type, 0)) flag = 1;
  return status;
}

HRESULT QORMfIntersectionEdge::GetTypeNLSName(QORUnicodeString& name) {
  int type = -1, simple = 0, notPropagated = 0, c1 = 0;
  // Each failed query falls back to a neutral value, so the method always produces a name, at
  // worst that of the general intersection edge.
  if (FAILED(GetIntersectionEdgeType(type))) type = -1;
  if (FAILED(GetSimpleEdgeFlag(simple))) simple = 0;
  if (FAILED(IsNotPropagated(notPropagated))) notPropagated = 0;
  if (FAILED(IsContinueC1(c1))) c1 = 0;
  const char* key = "FeatureIntersectionEdge";
  // The two functional types are tested first, then propagation, then c1, so an edge that is both
  // not propagated and c1 gets a name from the propagation group.
  if (type == TgtFunctionalFEdge)
    key = "FeatureC1FunctionalFEdge";
  else if (type == TgtFunctionalREdge)
    key = "FeatureC1FunctionalREdge";
  else if (notPropagated)
    key = simple                        ? "FeatureSingleEdge"
          : SemanticNamingSingle() != 0 ? "FeatureSingleIntersectionEdge"
                                        : "FeatureEdgeNonPropag";
  else if (c1)
    key = simple ? "FeatureC1Edge" : "FeatureC1IntersectionEdge";
  name = QORMsgCatalog::BuildMessage("KivoNLS", key, nullptr, 0, QORUnicodeString());
  return S_OK;
}
