// The rules of bodies and sets: which features a body, a geometrical set or a hybrid body may hold.

#include <functional>
#include <string>

#include "Host/Frame/QORUILevelManager.h"
#include "Host/Frame/QORZVRecordVersionPublic.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORZvlSetServices.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/MF0STARTUP/QORZvrAggregationCharacteristics.h"
#include "Kivaform/MF0STARTUP/QORZvrAggregationRulesAdaptor.h"
#include "Kivaform/QORZvrServices/QORZvrPublicAggregatedView.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrTypeServices.h"

namespace {

using Characteristics = QORZvrAggregationCharacteristics;

/// What a behaviour test answers when the object has no such behaviour at all.
constexpr HRESULT NoBehaviour = E_NOTIMPL;

/// The child's four 3D behaviours, read once.
struct Behaviour {
  // The starting value is a failure code, so a behaviour that was never read answers no in the
  // tests below and can still be told apart by IsMissing.
  HRESULT solid = NoBehaviour, shape = NoBehaviour, datum = NoBehaviour, volume = NoBehaviour;

  explicit Behaviour(const QORBaseUnknown_var& child) {
    if (const auto behaviour = As<QORIMf3DBehavior>(child)) {
      solid = behaviour->IsASolid();
      shape = behaviour->IsAShape();
      datum = behaviour->IsADatum();
    }
    // The volume test belongs to a second interface, asked for separately: a child may answer the
    // first three tests and leave this one at NoBehaviour.
    if (const auto second = As<QORIMf3DBehavior2>(child)) volume = second->IsAVolume();
  }
  // SUCCEEDED lets S_FALSE count as yes for solid, volume and shape, whereas IsADatum takes S_OK
  // alone.
  bool IsASolid() const { return SUCCEEDED(solid); }
  bool IsAVolume() const { return SUCCEEDED(volume); }
  bool IsAShape() const { return SUCCEEDED(shape); }
  bool IsADatum() const { return datum == S_OK; }
  // One such answer among the four is enough, while IsMissing needs all four to be unanswered.
  bool CannotBeRead() const {
    for (const HRESULT answer : {solid, shape, datum, volume})
      if (answer == QOR_E_NOT_A_SPECIFICATION) return true;
    return false;
  }
  bool IsMissing() const {
    return solid == NoBehaviour && shape == NoBehaviour && datum == NoBehaviour && volume == NoBehaviour;
  }
};

/// How a row of the classification decided.
enum class Verdict {
  // Not final: the child's own rules are still asked and can turn it into a refusal.
  Accepted,
  // Final: ChildRefused stops here without asking the child's own rules.
  Refused,
  /// Refused as a mechanical feature that no row accepts: its own rules or the behaviour excuse may take it.
  RefusedUnexpectedFeature,
  /// Refused as an unexpected object: its own rules may take it.
  RefusedUnexpected,
};

bool FeaturesWithoutBehaviourAreChecked() {
  // Read once per process; once the variable is present, Excused no longer lets through a feature
  // that has no behaviour.
  static const bool checked =
      QORGetEnv("CHECK_Features_WhichDontAdhere_To_QORIMf3DBehavior_For_QORIZviAggregationRules") != nullptr;
  return checked;
}

bool UsesNewRules() { return QORUILevelManager::NewAggregationRules() != 0; }

/// Asks the child's own rules about the father; see IsThereADelegationToAppli.
using Delegation = std::function<HRESULT(const QORBaseUnknown_var& child, const QORBaseUnknown_var& father,
                                         unsigned char& ok, QORListValQORUnicodeString* messages)>;

/// The examination of one child under the father F.
class ToolExamination {
 public:
  // The behaviours and traits of the child are taken here, so an examination serves one child and
  // is built anew for the next. Validity also sets the access: any set counts when an existing
  // aggregation is verified, only public ones when a new one is asked for.
  ToolExamination(Characteristics& father, const QORBaseUnknown_var& child, int number, unsigned char check,
                  unsigned char validity, QORListValQORUnicodeString* messages)
      : father_(father),
        child_(child),
        childTraits_(child),
        behaviour_(child),
        number_(number),
        check_(check),
        validity_(validity),
        messages_(messages),
        access_(validity ? Characteristics::Any : Characteristics::PublicOnly) {}

  /// The special bodies and the section groups; true when they decided.
  bool SpecialFather(bool& refused);
  bool DatumSolidElsewhere();
  Verdict Classify(bool solidRefused);
  /// S_OK or S_FALSE from the child's own rules; E_FAIL when they did not answer.
  HRESULT Delegate(const Delegation& delegation);
  // Added after the texts that the child's own rules may already have put in the list, so the
  // reader gets the detail first and then the father concerned.
  void DelegatedRefusal() { Message("DelegatedUnexpectedAggregation", father_.GetUnknown()); }
  bool Excused();

 private:
  Verdict ClassifySolid();
  Verdict ClassifyVolume();
  Verdict ClassifySketch();
  Verdict ClassifyShape();
  Verdict ClassifyOther();

  /// F's kinds, with the accessibility of this mode for its set tests.
  bool FatherIsTool() { return father_.IsAMechanicalTool(); }
  bool FatherIsHybrid() { return father_.IsAnHybridBody(access_); }
  bool FatherIsGS() { return father_.IsAGS(access_); }
  bool FatherIsOGS() { return father_.IsAnOGS(access_); }
  // Hybrid bodies and ordered geometrical sets form the ordered side; mechanical tools and plain
  // geometrical sets form the other one.
  bool FatherIsOrdered() { return FatherIsHybrid() || FatherIsOGS(); }

  /// The older rules' ordering check: true when the child's current context fits the side F is on.
  bool OrderingAllows(bool orderedFather);
  /// Accepts when the father qualifies and, with the older rules' check, the ordering fits.
  Verdict Checked(bool fatherQualifies, bool orderedFather, const char* key);
  Verdict Refuse(const char* key, bool withFather = false, const QORBaseUnknown_var& second = {});
  Verdict Decide(bool accepted, const char* key, bool withFather = false);
  void Message(const char* key, const QORBaseUnknown_var& second);

  // Held by reference and shared by the examinations of one ToolAggregation call, so it has to
  // outlive them.
  Characteristics& father_;
  QORBaseUnknown_var child_;
  Characteristics childTraits_;
  Behaviour behaviour_;
  // Position of the child in the examined list, counted from 1; it is used only to number the
  // traces.
  int number_;
  // Asks for the ordering check of the older rules. ToolAggregation rejects a call that sets both
  // this and validity.
  unsigned char check_;
  unsigned char validity_;
  // Null when the caller wants the answer alone; every message is then skipped.
  QORListValQORUnicodeString* messages_;
  Characteristics::Accessibility access_;
};

void ToolExamination::Message(const char* key, const QORBaseUnknown_var& second) {
  if (messages_) QORZvrAggregationRulesAdaptor::AddMessage(key, child_, second, *messages_);
}

Verdict ToolExamination::Refuse(const char* key, bool withFather, const QORBaseUnknown_var& second) {
  // A null key refuses without a message. When withFather is set, the father takes the place of
  // the second object.
  if (key) Message(key, withFather ? father_.GetUnknown() : second);
  return Verdict::Refused;
}

Verdict ToolExamination::Decide(bool accepted, const char* key, bool withFather) {
  return accepted ? Verdict::Accepted : Refuse(key, withFather);
}

bool ToolExamination::SpecialFather(bool& refused) {
  if (father_.IsExternalReferences()) {
    // Outside validity mode nothing may be added to this body and the refusal is silent. In
    // validity mode each child that is not an external link is refused with a message.
    refused = !validity_ || !As<QORIExternalLink>(child_);
    if (refused && validity_) Message("NotExternalLinkUnderExternalreferences", {});
    return true;
  }
  if (father_.IsIsolatedExternalReferences()) {
    // Same scheme as above, with datums as the only children allowed.
    refused = !validity_ || !behaviour_.IsADatum();
    if (refused && validity_) Message("NotDatumUnderIsolatedExternalreferences", {});
    return true;
  }
  // Unlike the two special bodies, this case decides only when it refuses: a section group under a
  // proper section goes on to the classification.
  if (!IsKind(father_.GetUnknown(), "WFS2DViewSection") && IsKind(child_, "WFS2DViewSectionGroup")) {
    Message("GroupNotUnder2DViewSectionGroup", father_.GetUnknown());
    refused = true;
    return true;
  }
  return false;
}

/// A datum solid belongs to the set that already holds it.
bool ToolExamination::DatumSolidElsewhere() {
  // The conflict exists only if the child is both datum and solid, its direct set is known and is
  // another one than the father, and the father's components can be read. If one of these fails,
  // the classification decides alone.
  if (!behaviour_.IsADatum() || !behaviour_.IsASolid()) return false;
  QORBaseUnknown_var directSet;
  if (QORZvlSetServices::GetDirectSet(child_, directSet) != S_OK || !directSet) return false;
  if (directSet == father_.GetUnknown()) return false;
  QORListValQORBaseUnknown_var components;
  return QORZvrSetServices::GetComponents(father_.GetUnknown(), components, 0) == S_OK;
}

bool ToolExamination::OrderingAllows(bool orderedFather) {
  const auto current = childTraits_.GetFather();
  // A child without a father has no side yet and fits either one.
  if (!current) return true;
  const bool currentOrdered = QORZvrSetServices::IsInsideOrderedRoot(current) == S_OK;
  // Both sides must agree. A child now inside an ordered root, proposed under a mechanical tool
  // (orderedFather false), gives currentOrdered true and is refused; under a hybrid body it
  // passes.
  return orderedFather ? currentOrdered : !currentOrdered;
}

Verdict ToolExamination::Checked(bool fatherQualifies, bool orderedFather, const char* key) {
  if (!fatherQualifies) return Refuse(key);
  // Without the check flag the kind of father is enough, and the child's present place is not
  // looked at.
  if (check_ && !OrderingAllows(orderedFather)) return Refuse(key);
  return Verdict::Accepted;
}

// A datum solid already refused for its set is classified as if it were no solid, for the messages.
Verdict ToolExamination::Classify(bool solidRefused) {
  // The tests go from solid to shape and the first match decides, so a child that answers both as
  // a solid and as a shape follows the solid row.
  const bool solid = behaviour_.IsASolid() && !solidRefused;
  if (solid) return ClassifySolid();
  if (behaviour_.IsAVolume()) return ClassifyVolume();
  if (As<QORISketch>(child_)) return ClassifySketch();
  if (behaviour_.IsAShape()) return ClassifyShape();
  return ClassifyOther();
}

Verdict ToolExamination::ClassifySolid() {
  constexpr const char* key = "SolidNotUnderSolidSet";
  // The older rules compare the child's current side with the father's; the newer ones drop that
  // test and look at what the solid itself holds.
  if (!UsesNewRules()) {
    if (FatherIsTool()) return Checked(true, false, key);
    return Checked(FatherIsHybrid(), true, key);
  }
  if (FatherIsTool()) {
    QORListValQORBaseUnknown_var children;
    QORZvrPublicAggregatedView::GetDirectChildren(child_, children);
    // Sketches and geometrical sets may stay below the solid. The first other mechanical feature
    // refuses it and is named in the message.
    for (const auto& element : children)
      if (IsKind(element, "MechanicalFeature") && !As<QORISketch>(element) &&
          QORZvrSetServices::IsAGS(element, 0) != S_OK)
        return Refuse("SolidWithAggregatedElementUnderSolidBody", false, element);
    return Verdict::Accepted;
  }
  return Decide(FatherIsHybrid(), key);
}

Verdict ToolExamination::ClassifyVolume() {
  constexpr const char* key = "VolumeNotUnderVolumeSet";
  // Same layout as for solids, with the plain geometrical set in the place of the tool and the
  // ordered one in the place of the hybrid body.
  if (!UsesNewRules()) {
    if (FatherIsGS()) return Checked(true, false, key);
    return Checked(FatherIsOGS(), true, key);
  }
  if (FatherIsGS()) {
    QORListValQORBaseUnknown_var children;
    QORZvrPublicAggregatedView::GetDirectChildren(child_, children);
    // One mechanical tool directly below the volume is enough to refuse it under a plain
    // geometrical set; an ordered set does not get this check.
    for (const auto& element : children)
      if (As<QORIMechanicalTool>(element)) return Refuse("VolumeWithAggregatedSolidSetUnderGS", false, element);
    return Verdict::Accepted;
  }
  return Decide(FatherIsOGS(), key);
}

Verdict ToolExamination::ClassifySketch() {
  constexpr const char* key = "SketchNotUnderPublicSet";
  if (!UsesNewRules()) {
    // Sketches are accepted on both sides, so the branch taken here chooses which side the
    // ordering check compares with.
    if (FatherIsOrdered()) return Checked(true, true, key);
    return Checked(FatherIsGS() || FatherIsTool(), false, key);
  }
  return Decide(FatherIsOrdered() || FatherIsGS() || FatherIsTool(), key);
}

Verdict ToolExamination::ClassifyShape() {
  // Tested before the rules are chosen, because a reference plane is refused under every father
  // that reaches this row.
  if (childTraits_.IsARefPlane()) return Refuse("RefPlaneNotUnderPart");
  constexpr const char* key = "SurfaceNotUnderSurfaceSet";
  if (!UsesNewRules()) {
    if (FatherIsOrdered()) return Checked(true, true, key);
    return Checked(FatherIsGS(), false, key);
  }
  // A mechanical tool is not in this list, which is the difference from sketches: a shape cannot
  // go straight under it.
  return Decide(FatherIsOrdered() || FatherIsGS(), key);
}

Verdict ToolExamination::ClassifyOther() {
  // From here on the first kind that matches decides, so moving a block changes the answer for a
  // child that fits several of them.
  if (IsKind(child_, "MechanicalElement"))
    return Decide(FatherIsOrdered() || FatherIsGS() || father_.IsAMechanicalSet(),
                  "MechanicalElementNotUnderSuitableSet");
  if (childTraits_.IsAnHybridBody(access_)) {
    const bool bodyInBody = QORUILevelManager::IRD_BODY_IN_BODY() != 0;
    const QORBaseUnknown* fatherImplementation = father_.GetUnknown() ? father_.GetUnknown()->GetImpl() : nullptr;
    // The null test has to come before IsAKindOf, which would otherwise be called through a null
    // pointer; a father without implementation thus accepts the body. A hybrid body under another
    // one needs the body-in-body setting.
    const bool accepted = FatherIsOGS() || !fatherImplementation || fatherImplementation->IsAKindOf("QORCompBasePly") ||
                          (bodyInBody && FatherIsHybrid());
    return Decide(accepted, bodyInBody ? "HBNotUnderOGSorHB" : "HBNotUnderOGS");
  }
  // The child is tested with Any, so a set that is not public is classified here too, whatever the
  // mode.
  if (childTraits_.IsAGS(Characteristics::Any)) return Decide(FatherIsTool() || FatherIsGS(), "GSNotUnderGSorMT");
  if (childTraits_.IsAnOGS(Characteristics::Any)) {
    // An existing aggregation under a hybrid body is always tolerated. A new one needs the hybrid
    // body setting and a record level above 3.
    const bool hybridAllowed =
        validity_ || (QORUILevelManager::IRD_HYBRIDBODY() != 0 && !QORZVRecordVersionPublic::IsRecordLE(3));
    return Decide(FatherIsOGS() || (hybridAllowed && FatherIsHybrid()),
                  FatherIsHybrid() ? "OGSNotUnderHBorOGS" : "OGSNotUnderOGS");
  }
  if (childTraits_.IsAMechanicalTool()) {
    // The child's position is added to the base number: the third child traces 43400003. No
    // message is added to the list for this refusal.
    QORSysBftier(
        43400000 + number_,
        "         QORZvrAggregationRulesAdaptor::ToolAggregation returns S_FALSE (MechanicalTool under a Tool) ", 0);
    return Verdict::Refused;
  }
  if (childTraits_.IsAMechanicalSet()) {
    if (father_.IsAMechanicalSet()) return Verdict::Accepted;
    QORSysBftier(43400000 + number_,
                 "         QORZvrAggregationRulesAdaptor::ToolAggregation returns S_FALSE (a MechanicalSet must be "
                 "aggregated under another MechanicalSet or under the QORPart) ",
                 0);
    return Verdict::Refused;
  }
  if (IsKind(child_, "MechanicalFeature")) {
    // These two kinds are accepted under whatever father got this far.
    if (IsKind(child_, "ConstraintPRT") || IsKind(child_, "QORTechnoResultOutput")) return Verdict::Accepted;
    // Tolerated only when verifying what exists; a new one falls through to the verdict below.
    if (validity_ && IsKind(child_, "VisGrp") && FatherIsGS()) return Verdict::Accepted;
    // Not a plain refusal: the child's own rules may still accept it, and Excused is asked if they
    // do not answer.
    return Verdict::RefusedUnexpectedFeature;
  }
  if (IsKind(child_, "PositionedMaterial"))
    return Decide(FatherIsHybrid() || FatherIsTool(), "UnexpectedMaterialAggregation", true);
  // Whatever is left must be a knowledge element to be judged by the kind of father; other objects
  // depend on their own rules alone.
  if (QORZvrTypeServices::IsAKnowledgeElement(child_) != S_OK) {
    Message("UnexpectedAggregation", father_.GetUnknown());
    return Verdict::RefusedUnexpected;
  }
  return Decide(FatherIsGS() || FatherIsOGS() || FatherIsHybrid() || FatherIsTool(), "UnexpectedKnowledgeAggregation",
                true);
}

HRESULT ToolExamination::Delegate(const Delegation& delegation) {
  // Starts as accepted, so rules that succeed without writing the flag count as an agreement.
  unsigned char ok = 1;
  return delegation(child_, father_.GetUnknown(), ok, messages_);
}

/// A feature that cannot tell its behaviour is let through while the rules are not enforced for it.
bool ToolExamination::Excused() {
  // The excuse exists only for level 2 of this setting; at other levels an unanswered unexpected
  // feature stays refused.
  if (QORZvrLevelManagerCommon::ZVR_AggRules_BEHAVIOUR() != 2) return false;
  // Unreadable behaviour is excused only when child and father are known to share a document; a
  // failed comparison gives no excuse.
  if (behaviour_.CannotBeRead()) {
    unsigned char same = 0;
    return QORKivaInternalServices::AreObjectsInSameDocument(child_, father_.GetUnknown(), same) == S_OK && same;
  }
  return behaviour_.IsMissing() && !FeaturesWithoutBehaviourAreChecked();
}

/// Steps a child through the special bodies, the classification, its own rules and the excuse. After an
/// earlier refusal only the special bodies are looked at, for their messages.
bool ChildRefused(ToolExamination& examination, bool afterRefusal, const Delegation& delegation) {
  bool refused = false;
  if (examination.SpecialFather(refused)) {
    // After an earlier refusal the child's own rules are not asked, since the overall answer can
    // no longer change.
    if (refused || afterRefusal) return refused;
    // Only an explicit S_FALSE refuses here: no answer from the child's own rules leaves the
    // special body's acceptance in place.
    if (examination.Delegate(delegation) != S_FALSE) return false;
    examination.DelegatedRefusal();
    return true;
  }
  if (afterRefusal) return false;
  const bool datumSolidElsewhere = examination.DatumSolidElsewhere();
  // The classification runs even when the datum solid is already bound to be refused, because it
  // may add messages; its verdict is then ignored.
  const Verdict verdict = examination.Classify(datumSolidElsewhere);
  if (datumSolidElsewhere || verdict == Verdict::Refused) return true;
  const HRESULT delegated = examination.Delegate(delegation);
  // The child's own agreement outweighs both unexpected verdicts, which is why they are kept apart
  // from Refused.
  if (delegated == S_OK) return false;
  if (delegated == S_FALSE) {
    examination.DelegatedRefusal();
    return true;
  }
  if (verdict == Verdict::RefusedUnexpectedFeature) return !examination.Excused();
  // Without an answer from the child, the classification stands: Accepted passes and
  // RefusedUnexpected refuses.
  return verdict != Verdict::Accepted;
}

}  // namespace

HRESULT QORZvrAggregationRulesAdaptor::ToolAggregation(const QORBaseUnknown_var& child, unsigned char check,
                                                       unsigned char validity, QORListValQORUnicodeString* messages) {
  if (RulesDisabled()) return S_OK;
  // A part is turned away before the father is even read, and without a message in the list.
  if (As<QORIPrtPart>(child)) {
    QORSysBftier(
        5551,
        "         QORZvrAggregationRulesAdaptor::ToolAggregation returns S_FALSE (You can not aggregate a Part "
        "under a tool ! ",
        0);
    return S_FALSE;
  }
  // The two flags exclude each other: the ordering check is for a child about to arrive, validity
  // for what is already in place.
  if (validity && check) {
    QORSysBftier(4039, "        QORZvrAggregationRulesAdaptor::ToolAggregation returns E_FAIL", 0);
    return E_FAIL;
  }
  Characteristics father(Father());
  QORListValQORBaseUnknown_var children;
  // A null child means that every component the father holds now is examined. If the father has no
  // object either, the list stays empty and the answer is S_OK.
  if (child) {
    children.Append(child);
  } else if (const auto& feature = father.GetObject()) {
    for (const auto& component : feature->ListComponents("QORBaseUnknown")) children.Append(component);
  }
  // Wraps the member function so that the free functions above can call it; it captures this and
  // is used only during this call.
  const Delegation delegation = [this](const QORBaseUnknown_var& examined, const QORBaseUnknown_var& set,
                                       unsigned char& ok, QORListValQORUnicodeString* texts) {
    return IsThereADelegationToAppli(examined, set, ok, texts);
  };
  HRESULT answer = S_OK;
  int number = 0;
  for (const auto& examined : children) {
    ToolExamination examination(father, examined, ++number, check, validity, messages);
    // The loop goes on after a refusal so that the special bodies can report each wrong child, and
    // the answer never returns to S_OK. With children good, bad, good it ends as S_FALSE.
    if (ChildRefused(examination, answer == S_FALSE, delegation)) answer = S_FALSE;
  }
  return answer;
}
