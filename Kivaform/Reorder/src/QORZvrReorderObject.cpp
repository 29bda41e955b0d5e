// The reorder object: its construction, the checks of the objects to move and of the destination, and the
// direction of the move.

#include "Kivaform/Reorder/QORZvrReorderObject.h"

#include <vector>

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Knowledge/QORIKnqRelation.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Structure/QORIZviAggregationRules.h"
#include "Host/Modeler/TreeEditing/QORIZviReorderableChild.h"
#include "Host/Product/QORICst.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/MF0STARTUP/QORHBNavigServices.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORZvrChecks/QORZvrOrderingCheck.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrSpecificationServices.h"
#include "Kivaform/Reorder/QORZvrReorderGraphServices.h"
#include "Kivaform/Reorder/QORZvrReorderServicesPro.h"
#include "Kivaform/Reorder/src/QORZvrReorderStructure.h"

// Takes a reorder request in two steps, the objects first and the destination second, and leaves
// on the object the state that Move later reads. The checks of the objects run in stages, and the
// later stages rely on what the earlier ones proved, so their order counts. A refusal adds text to
// diagnoses_ and raises diagnosisCount_, and a count above zero makes SetDestination and Move fail
// at once. SetDestination compares with the part and the list stored by SetObjectsToMove, and its
// computeOrder flag takes the snapshot of the root's content that the re-plug analysis works on.
QOR_REGISTER(QORZvrReorderObject).Component("Kivaform");

namespace {

constexpr const char* kCatalog = "QORZvrReorderError";
constexpr const char* kModelerCatalog = "KivoError";
constexpr int kAnyStatus = 0;
constexpr int kPrivateStatus = 2;
constexpr int kExpandSetAfterContent = 1;
constexpr int kExpandSetBeforeContent = 2;
constexpr int kReferencePlaneCount = 3;

// Only S_OK counts as yes. S_FALSE is a success code too, so a SUCCEEDED test would turn a plain
// no into a yes.
bool Yes(HRESULT answer) { return answer == S_OK; }

/// Relations and parameters may be reordered inside a basic tool, inside an ordered set only when the
/// hybrid-body level is on. 1 allowed, 0 refused, -1 when the next rows decide.
int KnowledgeRule(const QORISpecObject_var& feature) {
  if (QORMfGraphServices::IsUnderPart(feature)) return 0;
  const QORISpecObject_var father = feature->GetFather();
  if (!As<QORIBasicTool>(father)) return -1;
  if (!Yes(QORZvrSetServices::IsAnOrderedSet(father, kAnyStatus))) return 1;
  // With the level off, -1 is no refusal: the caller goes on to its last row, where a father that
  // is a set can still admit the feature.
  return QORUILevelManager::KNQ_HYBRIDBODY() ? 1 : -1;
}

// The root comes first and its expanded content follows. With root R and content A, B the list is
// R, A, B, so Locate gives 2 for A. Lists count from 1, and 0 means not found.
QORListValQORBaseUnknown_var ExpandRoot(const QORBaseUnknown_var& root, int mode,
                                        const QORListValQORBaseUnknown_var& exclusion) {
  QORListValQORBaseUnknown_var list;
  list.Append(root);
  list.Append(QORZvrReorderStructure::ExpandedContentOf(root, mode, &exclusion));
  return list;
}

}  // namespace

QORZvrReorderObject::QORZvrReorderObject() {
  interbranch_ = QORZvrLevelManagerCommon::ZVR_REORDER_INTERBRANCH() ? 1 : 0;
}

QORZvrReorderObject::~QORZvrReorderObject() = default;

void QORZvrReorderObject::Refuse(const char* key, const QORUnicodeString* parameters, int count, const char* catalog) {
  diagnoses_.Append(
      QORMsgCatalog::BuildMessage(catalog ? catalog : kCatalog, key, parameters, count, QORUnicodeString()));
  // The methods here only raise this count. One refusal therefore blocks every later step on the
  // same object, not just the call that met it.
  ++diagnosisCount_;
}

void QORZvrReorderObject::RefuseNaming(const char* key, std::initializer_list<QORBaseUnknown_var> objects) {
  std::vector<QORUnicodeString> names;
  // The names keep the order of the objects, which is the order of the message's parameters. The
  // vector has to outlive the call to Refuse, which gets only a pointer and a count.
  for (const auto& object : objects) names.push_back(AliasOf(object));
  Refuse(key, names.data(), static_cast<int>(names.size()));
}

// Objects to move.

HRESULT QORZvrReorderObject::SetObjectsToMove(const QORListValQORBaseUnknown_var& objects) {
  objectCount_ = objects.Size();
  if (objects.IsEmpty()) return E_INVALIDARG;
  // A list ordered for an earlier call must not stand in for the objects given now.
  objectsInRootOrder_.RemoveAll();
  // A malformed object stops everything with E_INVALIDARG, while a refusal the user can read about
  // ends in E_FAIL. CheckPart also has to come first: CheckTypes and CheckAggregations use the
  // QORISpecObject of each object without testing it again.
  if (const HRESULT part = CheckPart(objects); part != S_OK || diagnosisCount_ > 0)
    return part == E_INVALIDARG ? part : E_FAIL;
  if (const HRESULT privacy = CheckPrivacy(objects); privacy != S_OK || diagnosisCount_ > 0)
    return privacy == E_INVALIDARG ? privacy : E_FAIL;
  CheckTypes(objects);
  if (diagnosisCount_ > 0) return E_FAIL;
  CheckAggregations(objects);
  if (diagnosisCount_ > 0) return E_FAIL;
  if (FAILED(CheckSingleOrderedSet(objects))) return E_FAIL;
  // A single ordered set was already checked on its own, so its roots are classified only when
  // both the level and the switch ask for interbranch moves.
  const bool classify = !singleOrderedSet_ || (QORZvrLevelManagerCommon::ZVR_REORDER_INTERBRANCH() && interbranch_);
  if (classify && FAILED(ClassifyRoots(objects))) return E_FAIL;
  // The sorted list is filled only by CheckOrderedGroup. On the other paths it is still empty and
  // the caller's order stands. Any failure above returns before this line, so objectsToMove_ then
  // keeps its former value.
  objectsToMove_ = objectsInRootOrder_.IsEmpty() ? objects : objectsInRootOrder_;
  return S_OK;
}

HRESULT QORZvrReorderObject::CheckPart(const QORListValQORBaseUnknown_var& objects) {
  for (const auto& object : objects) {
    const auto feature = As<QORISpecObject>(object);
    if (!feature || As<QORIPrtPart>(object)) return E_INVALIDARG;
    const auto container = As<QORIPrtContainer>(feature->GetFeatContainer());
    if (!container) return E_INVALIDARG;
    const QORISpecObject_var part = container->GetPart();
    // The first object that gives a part sets the reference for the rest of the list, for later
    // calls, and for the destination, which CheckTarget compares with the same field.
    if (!part_) {
      part_ = part;
    } else if (!part) {
      RefuseNaming("NotInPart", {object});
    } else if (part != part_) {
      RefuseNaming("NotInSamePart", {object});
    }
  }
  return S_OK;
}

HRESULT QORZvrReorderObject::CheckPrivacy(const QORListValQORBaseUnknown_var& objects) {
  for (const auto& object : objects) {
    const auto visible = As<QORISpecVisible>(object);
    if (!visible) return E_INVALIDARG;
    // The loop goes on after a refusal, so every hidden object gets its own message instead of the
    // first one only.
    if (IsHidden(visible)) RefuseNaming("PrivateToReorder", {object});
  }
  return S_OK;
}

void QORZvrReorderObject::CheckTypes(const QORListValQORBaseUnknown_var& objects) {
  for (const auto& object : objects)
    if (!IsAllowedTypeOrPosition(As<QORISpecObject>(object))) RefuseNaming("WrongTypeOrPositionToReorder", {object});
}

void QORZvrReorderObject::CheckAggregations(const QORListValQORBaseUnknown_var& objects) {
  for (const auto& object : objects) {
    const auto feature = As<QORISpecObject>(object);
    const QORISpecObject_var father = feature->GetFather();
    // No continue follows this refusal: an object can be reported here and again by its father's
    // own control below. The test on father comes first because the set query is meant for a real
    // father.
    if (QORMfGraphServices::IsPrivatelyAggregated(feature) ||
        (father && Yes(QORZvrSetServices::IsAGSOrAnOGS(father, kPrivateStatus))))
      RefuseNaming("PrivatelyAggregated", {object, father});
    // Must stay ahead of the father's control, which has nobody to ask when the feature has no
    // father.
    if (!father) {
      const QORUnicodeString name = feature->GetName();
      Refuse("UnaggregatedFeature", &name, 1);
      continue;
    }
    const auto control = As<QORIZviReorderableChild>(father);
    if (!control) continue;
    // Starts at 1 so that only a query that succeeds and sets 0 refuses the child. A father that
    // offers no control, or whose query fails, lets it through.
    int reorderable = 1;
    QORUnicodeString message;
    // The father decides from the child alone: the host's query has no room for the rest of the group.
    if (SUCCEEDED(control->IsReorderableChild(object, QORBaseUnknown_var(), reorderable, message)) && !reorderable)
      RefuseNaming("ParentChildControl", {father, object});
  }
}

HRESULT QORZvrReorderObject::CheckSingleOrderedSet(const QORListValQORBaseUnknown_var& objects) {
  // More than one object, or one that is not an ordered set under the part, passes without a flag
  // and is left to ClassifyRoots.
  if (objects.Size() != 1) return S_OK;
  const auto feature = As<QORISpecObject>(objects[1]);
  if (!QORMfGraphServices::IsUnderPart(feature) || !Yes(QORZvrSetServices::IsAnOGS(objects[1], kAnyStatus)))
    return S_OK;
  singleOrderedSet_ = 1;
  if (CheckOrderingRule(objects[1]) != S_OK) return E_FAIL;
  const HRESULT autonomy = QORZvrReorderServicesPro::IsGroupAutonomous(objects);
  if (autonomy == S_OK) autonomousGroup_ = 1;
  // Three answers are told apart: S_OK marks the group autonomous, E_FAIL stops the call, and any
  // other value means not autonomous, which is acceptable here.
  return autonomy == E_FAIL ? E_FAIL : S_OK;
}

HRESULT QORZvrReorderObject::ClassifyRoots(const QORListValQORBaseUnknown_var& objects) {
  bool anyOrdered = false;
  for (const auto& object : objects) {
    QORBaseUnknown_var root;
    QORZvrSetServices::GetRootSet(object, root);
    // One ordered or solid root is enough to send the whole group through the ordered checks. Once
    // it is found, the remaining roots are no longer tested.
    anyOrdered = anyOrdered || Yes(QORZvrSetServices::IsAnOrderedSet(root, kAnyStatus)) ||
                 Yes(QORZvrSetServices::IsASolidBody(root));
  }
  if (!anyOrdered) {
    orderedProcessing_ = 0;
    const HRESULT autonomy = QORZvrReorderServicesPro::IsGroupAutonomous(objects);
    if (autonomy == S_OK) autonomousGroup_ = 1;
    return autonomy == E_FAIL ? E_FAIL : S_OK;
  }
  orderedProcessing_ = 1;
  return CheckOrderedGroup(objects);
}

HRESULT QORZvrReorderObject::CheckOrderedGroup(const QORListValQORBaseUnknown_var& objects) {
  bool broken = false;
  // The call stands on the left of the || on purpose: with broken first, the check would be
  // skipped after the first failure and the other objects would go unreported.
  for (const auto& object : objects) broken = CheckOrderingRule(object) != S_OK || broken;
  if (broken) return E_FAIL;
  const HRESULT autonomy = QORZvrReorderServicesPro::IsGroupAutonomous(objects);
  if (autonomy == E_FAIL) return E_FAIL;
  QORBaseUnknown_var root;
  QORZvrSetServices::GetRootSet(objects[1], root);
  // Fills objectsInRootOrder_ as well as answering. The answer is read in two ways below: an
  // autonomous group may fail it and is then sorted, a linked group may not.
  const HRESULT consecutive = QORZvrOrderingServices::CheckConsecutivity(root, objects, objectsInRootOrder_);
  if (autonomy == S_OK) {
    // An autonomous group may be scattered: it moves in the order of its root.
    // A group that cannot be sorted by its roots moves whole, in the order given, rather than in part.
    if (consecutive == E_FAIL && FAILED(QORZvrOrderingServices::SortAll(objects, objectsInRootOrder_)))
      objectsInRootOrder_.RemoveAll();
    autonomousGroup_ = 1;
    return S_OK;
  }
  if (consecutive == E_FAIL) {
    Refuse("NonConsecutiveOrdered");
    return E_FAIL;
  }
  // Together with orderedProcessing_ this flag makes Move analyse and run a re-plug plan. An
  // autonomous group never gets here and moves without one.
  consecutiveLinkedGroup_ = 1;
  orderedRoot_ = As<QORISpecObject>(root);
  return S_OK;
}

// The rows are tried in order and the first that decides wins. A solid is settled at once by its
// own row, while the other rows may leave the question open and pass it on to the last one. The
// feature must not be null, which CheckPart has made sure of.
bool QORZvrReorderObject::IsAllowedTypeOrPosition(const QORISpecObject_var& feature) {
  const QORBaseUnknown_var object = feature;
  const QORISpecObject_var father = feature->GetFather();
  const QORBaseUnknown_var fatherObject = father;
  if (IsASolid(object))
    return QORMfGraphServices::IsAPublicSolidDatum(object) || Yes(QORZvrSetServices::IsASolidSet(fatherObject));
  if (As<QORI3DGeometricalElement>(object)) {
    if (QORMfGraphServices::IsUnderPart(feature)) return false;
    QORISpecObject_var owner;
    if (Yes(QORZvrSetServices::IsASurfaceSet(fatherObject, kAnyStatus)) ||
        QORMfGraphServices::IsCreatedOnTheFly(feature, owner))
      return true;
  }
  if (As<QORIWFSTool>(object)) {
    if (!As<QORIMechanicalTool>(object)) return true;
    QORListValQORBaseUnknown_var operations;
    QORZvrSpecificationServices::GetBooleanOperations(object, operations);
    // A mechanical tool that takes part in boolean operations is not refused here. It falls
    // through, and the last row decides from its kind and its father.
    if (operations.IsEmpty()) return true;
  }
  if (As<QORIKnqRelation>(object) || As<QORIKnqParm>(object)) {
    if (const int rule = KnowledgeRule(feature); rule >= 0) return rule == 1;
  }
  if (As<QORICst>(object)) {
    if (QORMfGraphServices::IsUnderPart(feature)) return false;
    if (As<QORIBasicTool>(father)) return true;
  }
  const auto implementation = feature->GetImpl(0);
  return (implementation && implementation->IsAKindOf("MechanicalSet")) || Yes(QORZvrSetServices::IsASet(fatherObject));
}

HRESULT QORZvrReorderObject::CheckOrderingRule(const QORBaseUnknown_var& object) {
  QORZvrOrderingCheck check;
  check.SetObjectToCheck(object);
  // Only 1 means that rules are broken; any other result of Run passes. Move uses this same method
  // on the new fathers once the objects have moved.
  if (check.Run() != 1) return S_OK;
  // However many lines the broken rules give, they count as one refusal.
  diagnoses_.Append(QORMsgCatalog::BuildMessage(kCatalog, "BrokenOrderingRules", nullptr, 0, QORUnicodeString()));
  QORListValQORZvrCheckInvalidity findings;
  check.GetInvalidities(findings);
  for (const auto& finding : findings) diagnoses_.Append(finding.GetMessage());
  // Works on the whole list, not just on the lines added now. Two objects that break the rules
  // share one heading line yet count as two, so diagnosisCount_ is not the length of diagnoses_.
  diagnoses_.RemoveDuplicates();
  ++diagnosisCount_;
  return E_FAIL;
}

// Destination.

HRESULT QORZvrReorderObject::SetDestination(const QORISpecObject_var& target, QORZviReorderPosition position,
                                            unsigned char checkAggregation, unsigned char computeOrder) {
  if (!target) return E_INVALIDARG;
  if (diagnosisCount_ > 0) return E_FAIL;
  // Nothing is stored before the target passes, so a refused target leaves the former destination
  // and position in place.
  if (const HRESULT checked = CheckTarget(target, position); checked != S_OK) return checked;
  destination_ = target;
  position_ = position;
  // After and Before make the objects siblings of the target, and Inside makes them its children.
  // The new father has to be known before the aggregation check, which reads it.
  if (position == QORZviReorderAfter || position == QORZviReorderBefore) newFather_ = target->GetFather();
  if (position == QORZviReorderInside) newFather_ = target;
  const bool refused = checkAggregation && !CheckNewFatherAggregates();
  // Runs even when the aggregation was refused, so the direction and the snapshot are there
  // although the call then returns E_FAIL.
  ComputeDirection(ComparedList(position, computeOrder));
  return refused ? E_FAIL : S_OK;
}

HRESULT QORZvrReorderObject::CheckTarget(const QORISpecObject_var& target, QORZviReorderPosition position) {
  const QORBaseUnknown_var object = target;
  const QORISpecObject_var part = PartOf(target);
  if (!part) {
    RefuseNaming("NotInPart", {object});
    return E_FAIL;
  }
  // The part's three reference planes take nothing, except after the last of them.
  if (const auto prtPart = As<QORIPrtPart>(part)) {
    const QORListValQORISpecObject_var planes = prtPart->GetReferencePlanes();
    // Locate gives 0 for a target that is no reference plane. With three planes, plane 3 with
    // After passes, while plane 3 with Before and plane 2 with After are refused.
    const int plane = planes.Locate(target);
    if (planes.Size() == kReferencePlaneCount && plane &&
        !(plane == kReferencePlaneCount && position == QORZviReorderAfter)) {
      const QORUnicodeString name = AliasOf(object);
      Refuse("MfErrInvalidDestination", &name, 1, kModelerCatalog);
      return E_FAIL;
    }
  }
  if (part != part_) {
    RefuseNaming("NotInSamePart", {object});
    return E_FAIL;
  }
  const auto visible = As<QORISpecVisible>(target);
  if (!visible) return E_INVALIDARG;
  if (IsHidden(visible)) {
    RefuseNaming("PrivateAsTarget", {object});
    return E_FAIL;
  }
  return S_OK;
}

bool QORZvrReorderObject::CheckNewFatherAggregates() {
  const auto rules = As<QORIZviAggregationRules>(newFather_);
  // A father without aggregation rules accepts everything. Otherwise all objects are asked, so the
  // user sees each refused one and not just the first.
  if (!rules) return true;
  bool accepted = true;
  for (const auto& object : objectsToMove_) {
    if (rules->CanAggregate(object, 1) == S_OK) continue;
    RefuseNaming("ACanNotAggregateB", {newFather_, object});
    accepted = false;
  }
  return accepted;
}

QORListValQORBaseUnknown_var QORZvrReorderObject::ComparedList(QORZviReorderPosition position,
                                                               unsigned char computeOrder) {
  // A list already stored is returned as it is, whatever the position, so later calls compare
  // against the same snapshot that ordered_ holds.
  if (!expandedRoot_.IsEmpty() || objectsToMove_.IsEmpty()) return expandedRoot_;
  QORBaseUnknown_var root;
  QORZvrSetServices::GetRootSet(objectsToMove_[1], root);
  QORListValQORBaseUnknown_var list;
  if (position == QORZviReorderAfter || position == QORZviReorderInside)
    list = ExpandRoot(root, kExpandSetAfterContent, objectsInRootOrder_);
  else if (position == QORZviReorderBefore)
    list = ExpandRoot(root, kExpandSetBeforeContent, objectsInRootOrder_);
  else
    list.Append(root);
  // Taken once, while the objects are still in their old places. Move refuses to run until
  // targetsComputed_ is set. The list above was expanded with the former objectsInRootOrder_, so
  // that field may be overwritten only now.
  if (computeOrder && !targetsComputed_) {
    expandedRoot_ = list;
    ordered_ = list;
    targetsComputed_ = 1;
    objectsInRootOrder_ = objectsToMove_;
    // The objects asked for plus the content that travels with them. The re-plug analysis treats
    // both alike.
    moved_ = objectsToMove_;
    QORZvrReorderGraphServices::AddMovingContent(moved_);
  }
  return list;
}

int QORZvrReorderObject::DestinationIndex(const QORListValQORBaseUnknown_var& list) const {
  const QORBaseUnknown_var target = destination_;
  // Inside means after the last member. For a set at 4 with members at 5 and 6 the answer is 6; an
  // empty set answers with its own position, 4.
  if (position_ == QORZviReorderInside) {
    QORListValQORBaseUnknown_var members;
    QORZvrReorderGraphServices::GetOrderedChildren(target, "QORISpecObject", members);
    if (!members.IsEmpty()) return list.Locate(members[members.Size()]);
  }
  return list.Locate(target);
}

void QORZvrReorderObject::ComputeDirection(const QORListValQORBaseUnknown_var& list) {
  goingUp_ = 0;
  goingDown_ = 0;
  if (objectsToMove_.IsEmpty()) return;
  const int first = list.Locate(objectsToMove_[1]);
  const int destination = DestinationIndex(list);
  // A destination outside the list leaves both flags at 0, as does one equal to the object's own
  // place. For an object at 3, a destination at 7 means down and one at 2 means up.
  if (destination <= 0) return;
  if (destination > first) goingDown_ = 1;
  if (destination < first) goingUp_ = 1;
}

int QORZvrReorderObject::GetMoveDirection() const {
  if (goingUp_) return 1;
  if (goingDown_) return 2;
  return 0;
}

// Targets and switches.

HRESULT QORZvrReorderObject::ComputeAuthorizedTargets(QORZviReorderPosition position,
                                                      QORListValQORBaseUnknown_var& targets) {
  // Overwrites the position that SetDestination stored, and Move later reads this same field.
  position_ = position;
  return ComputeAuthorizedTargets(targets);
}

HRESULT QORZvrReorderObject::SetReorderInterbranch(unsigned char interbranch) {
  // With the level on the argument has no effect: passing 0 still leaves 1.
  interbranch_ = QORZvrLevelManagerCommon::ZVR_REORDER_INTERBRANCH() ? 1 : interbranch;
  return S_OK;
}

HRESULT QORZvrReorderObject::SetForceUpdate(unsigned char forceUpdate) {
  // Handed on to every replacement that the plan runs after the move.
  forceUpdate_ = forceUpdate;
  return S_OK;
}
