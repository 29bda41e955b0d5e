// Where a body or geometrical set pasted into a part goes: into which body, set or part, at its end or right
// after a sibling, or nowhere with the message of the refusal. The answer depends on the kind of the pasted
// object, on what the user pointed at, on where its source sat, and on the paste target and insertion point
// that the target container's paste management keeps.

#include <functional>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/Bodies/QORIZviMechanicalSet.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/GenericFeatures/QORIZviGeometricalFeatureWithASet.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Kivaform/MF0CCP/QORMfBodyCCP.h"
#include "Kivaform/MF0CCP/QORMfCCPServices.h"
#include "Kivaform/MF0CCP/src/QORMfBodyCCPNames.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

using namespace QORMfBodyCCPNames;

namespace {

constexpr QORZviSetStatus kAnySet = 0;
constexpr QORZviSetStatus kPrivateSet = 2;
/// Paste positions: right after the paste target in its father, or inside it.
constexpr int kAfterTarget = 1;
constexpr int kInsideTarget = 2;
/// The type that makes a geometrical set ordered.
constexpr int kOrderedSetType = 1;

/// The kinds of pasted objects, each with its own rules.
enum class Family { Set, OrderedSet, Hybrid, Solid };

/// The kind of a father or of a designated body or set, as the rules tell them apart.
enum class Kind { Missing, Private, PublicSet, OrderedSet, Solid, Hybrid, Other };

Kind PlacementKindOf(const QORISpecObject_var& object) {
  if (!object) return Kind::Missing;
  const QORBaseUnknown_var unknown = object;
  if (QORZvrSetServices::IsAGSOrAnOGS(unknown, kPrivateSet) == S_OK) return Kind::Private;
  if (QORZvrSetServices::IsAGS(unknown, kAnySet) == S_OK) return Kind::PublicSet;
  if (QORZvrSetServices::IsAnOGS(unknown, kAnySet) == S_OK) return Kind::OrderedSet;
  if (QORZvrSetServices::IsASolidBody(unknown) == S_OK) return Kind::Solid;
  if (QORZvrSetServices::IsABody(unknown) == S_OK) return Kind::Hybrid;
  return Kind::Other;
}

bool IsAPart(const QORISpecObject_var& feature) { return feature && static_cast<bool>(As<QORIPrtPart>(feature)); }

/// What a rule decides.
struct Decision {
  enum class Outcome { Into, After, FatherService, Repeat, Refuse, End } outcome;
  QORISpecObject_var at;
  const char* key = nullptr;
};

Decision Into(const QORISpecObject_var& father) { return {Decision::Outcome::Into, father}; }
Decision After(const QORISpecObject_var& sibling) { return {Decision::Outcome::After, sibling}; }
Decision Refuse(const char* key) { return {Decision::Outcome::Refuse, {}, key}; }
Decision FatherService() { return {Decision::Outcome::FatherService, {}}; }
Decision Repeat() { return {Decision::Outcome::Repeat, {}}; }
Decision End() { return {Decision::Outcome::End, {}}; }

/// What the rules read of the paste, gathered once; the marks that say a copy must change father are taken
/// off the pasted object as they are read.
struct Situation {
  Situation(const QORISpecObject_var& pasted, const QORIContainer_var& container, const QORFormat* pastedFormat,
            QORBaseUnknown_Associations& table, QORPathElement* targetPath, Family kind)
      : object(pasted), target(container), format(pastedFormat), associations(table), family(kind) {
    part = PartOfContainer(pasted->GetFeatContainer());
    source = As<QORISpecObject>(associations.WasAssociatedTo(pasted.Get()));
    sourceUnderPart = source && QORMfGraphServices::IsUnderPart(source);
    hybridFlag = TakeMark(kForHybridChangeFather);
    const bool sets = family == Family::Set || family == Family::OrderedSet;
    multiFlag = sets && TakeMark(kForMOChangeFather);
    multi = sets && pasted->IsSubTypeOf(kMultiSelectionSet);
    management = container ? As<QORIPrtContCCPManagement>(container) : QORIPrtContCCPManagement_var();
    featuresToPaste = management ? management->GetFeaturesToPaste() : nullptr;
    context2 = ContextOf(pasted->GetFeatContainer()) == kContextPasteOntoTarget;
    if (context2 && management) management->GetPasteTarget(pasteTarget, pasteMode);
    ReadDesignated(targetPath);
  }

  bool TakeMark(const char* mark) const {
    const bool marked = HasMark(object, mark);
    RemoveMark(object, mark);
    return marked;
  }

  void ReadDesignated(QORPathElement* path) {
    if (!path) return;
    designatedPath = true;
    element = As<QORISpecObject>(path->Search(QORIGeometricalElement::IID()));
    if (!element) tool = As<QORISpecObject>(path->Search(QORIBasicTool::IID()));
    if (!element && !tool) designatedPart = As<QORISpecObject>(path->Search(QORIPrtPart::IID()));
    father = FatherOf(element ? element : tool);
  }

  /// The paste target is the body or set pointed at, after which the copy goes, directly under the part.
  bool PasteTargetAt(const QORISpecObject_var& at) const {
    return pasteTarget && at == pasteTarget && pasteMode == kAfterTarget && FatherOf(at) == part;
  }
  bool PasteTargetIs(const QORISpecObject_var& at, int mode) const {
    return pasteTarget && at == pasteTarget && pasteMode == mode;
  }
  bool InsertionPointIs(const QORISpecObject_var& at, int mode) const {
    if (!management) return false;
    QORISpecObject_var point;
    int pointMode = 0;
    management->GetCurrentForInsertion(point, pointMode);
    return point && point == at && pointMode == mode;
  }
  bool AmongFeaturesToPaste() const { return featuresToPaste && featuresToPaste->Locate(object) > 0; }
  QORISpecObject_var CurrentFeature() const {
    const auto prt = part ? As<QORIPrtPart>(part) : QORIPrtPart_var();
    return prt ? prt->GetCurrentFeature() : QORISpecObject_var();
  }
  bool IsBodyForExternalReferences(const QORISpecObject_var& at) const {
    const auto prt = part ? As<QORIPrtPart>(part) : QORIPrtPart_var();
    return prt && at && prt->GetBodyForExternalReferences() == at;
  }
  bool IsMainBody(const QORISpecObject_var& at) const {
    const auto prt = part ? As<QORIPrtPart>(part) : QORIPrtPart_var();
    const QORIBasicTool_var main = prt ? prt->GetMainTool() : QORIBasicTool_var();
    return main && at && As<QORISpecObject>(main) == at;
  }
  /// Into the part when a paste target exists and the source sat under its part; refused otherwise.
  Decision IntoPartWithTargetOr(const char* key) const {
    return pasteTarget && sourceUnderPart ? Into(part) : Refuse(key);
  }
  Decision IntoPartOr(const char* key) const { return sourceUnderPart ? Into(part) : Refuse(key); }

  QORISpecObject_var object;
  QORIContainer_var target;
  const QORFormat* format;
  QORBaseUnknown_Associations& associations;
  Family family;
  QORISpecObject_var part;
  QORISpecObject_var source;
  bool sourceUnderPart = false;
  bool hybridFlag = false;
  bool multiFlag = false;
  bool multi = false;
  QORIPrtContCCPManagement_var management;
  QORListValQORISpecObject_var* featuresToPaste = nullptr;
  bool context2 = false;
  QORISpecObject_var pasteTarget;
  int pasteMode = 0;
  bool designatedPath = false;
  QORISpecObject_var element;
  QORISpecObject_var tool;
  QORISpecObject_var designatedPart;
  QORISpecObject_var father;
};

/// The paste-destination level also lets sets be pasted onto sets of the other kind without a paste target.
bool SpecialPlacement() { return QORUILevelManager::IRD_PC_DESTINATION() != 0; }
bool BodyInBody() { return QORUILevelManager::IRD_BODY_IN_BODY() != 0; }

/// The set that a geometrical feature carries for what is pasted onto it.
QORISpecObject_var OwnSetOf(const QORISpecObject_var& feature) {
  const auto withSet =
      feature ? As<QORIZviGeometricalFeatureWithASet>(feature) : QORIZviGeometricalFeatureWithASet_var();
  QORBaseUnknown_var set;
  int flag = 0;
  if (!withSet || withSet->GetSet(set, flag) != S_OK || flag != 0) return {};
  return As<QORISpecObject>(set);
}

void MakeOrdered(const QORISpecObject_var& set) {
  if (const auto tool = As<QORIWFSTool>(set)) tool->SetType(kOrderedSetType);
}

// Geometrical sets.

Decision SetWithoutTarget(const Situation& s) {
  if (s.multi) return FatherService();
  QORISpecObject_var destination;
  int mode = 0;
  if (s.management) s.management->GetCurrentForInsertion(destination, mode);
  if (!destination || mode == 0) destination = s.CurrentFeature();
  switch (PlacementKindOf(destination)) {
    case Kind::PublicSet:
    case Kind::Solid:
      return Into(destination);
    case Kind::Private:
      return Into(s.part);
    default:
      break;
  }
  const QORISpecObject_var set = OwnSetOf(destination);
  return Into(set ? set : s.part);
}

Decision SetOntoElement(const Situation& s) {
  if (const QORISpecObject_var set = OwnSetOf(s.element)) return Into(set);
  switch (PlacementKindOf(s.father)) {
    case Kind::Missing:
      return End();
    case Kind::Private:
      return s.IntoPartWithTargetOr("MfErrDestPrivateTool");
    case Kind::OrderedSet:
      return s.IntoPartOr("MfErrPasteGSUnderLGS");
    case Kind::Hybrid:
      return s.IntoPartWithTargetOr("MfErrPasteGSUnderHybrid");
    case Kind::Solid:
      return s.multi ? s.IntoPartWithTargetOr("MfErrPasteMultiSelUnderBody") : After(s.element);
    case Kind::PublicSet:
      return After(s.element);
    default:
      return Into(s.part);
  }
}

Decision SetOntoPrivateSet(const Situation& s) {
  if (s.father && s.father == s.part) return After(s.tool);
  switch (PlacementKindOf(s.father)) {
    case Kind::OrderedSet:
      return s.IntoPartWithTargetOr("MfErrPasteGSUnderLGS");
    case Kind::Hybrid:
      return s.IntoPartWithTargetOr("MfErrPasteGSUnderHybrid");
    case Kind::Solid:
      return s.multi ? s.IntoPartWithTargetOr("MfErrPasteMultiSelUnderBody") : After(s.tool);
    case Kind::PublicSet:
      return After(s.tool);
    default:
      return Into(s.tool);
  }
}

Decision SetOntoTool(const Situation& s) {
  const QORISpecObject_var& tool = s.tool;
  switch (PlacementKindOf(tool)) {
    case Kind::Private:
      return SetOntoPrivateSet(s);
    case Kind::OrderedSet:
      if (s.multiFlag) {
        MakeOrdered(s.object);
        return Into(tool);
      }
      if (!s.context2 || (!s.pasteTarget && !SpecialPlacement())) return Refuse("MfErrPasteGSUnderLGS");
      return s.PasteTargetAt(tool) ? After(tool) : s.IntoPartOr("MfErrPasteGSUnderLGS");
    case Kind::Hybrid:
      if (s.multiFlag) {
        MakeOrdered(s.object);
        return Into(tool);
      }
      return s.PasteTargetAt(tool) ? After(tool) : s.IntoPartOr("MfErrPasteGSUnderHybrid");
    case Kind::Solid:
      if (s.multi) {
        if (!s.pasteTarget || tool != s.pasteTarget) return Refuse("MfErrPasteMultiSelUnderBody");
        return s.pasteMode == kAfterTarget ? After(tool) : s.IntoPartOr("MfErrPasteMultiSelUnderBody");
      }
      if (!s.pasteTarget) return s.IsMainBody(tool) && IsAPart(FatherOf(s.source)) ? Into(s.part) : Into(tool);
      return s.pasteMode == kAfterTarget && (tool == s.pasteTarget || s.AmongFeaturesToPaste()) ? After(tool)
                                                                                                : Into(tool);
    case Kind::PublicSet:
      if (s.IsBodyForExternalReferences(tool)) return Refuse("MfErrPasteInExternalRef");
      return s.InsertionPointIs(tool, kAfterTarget) ? After(tool) : Into(tool);
    default:
      return Into(tool);
  }
}

Decision ForSet(const Situation& s) {
  if (!s.designatedPath) return SetWithoutTarget(s);
  if (s.element) return SetOntoElement(s);
  if (s.tool) return SetOntoTool(s);
  if (s.designatedPart) return s.context2 ? Repeat() : (s.multi ? FatherService() : Into(s.designatedPart));
  return End();
}

// Ordered geometrical sets.

Decision OrderedSetWithoutTarget(const Situation& s) {
  if (s.multi) return FatherService();
  const QORISpecObject_var destination = s.CurrentFeature();
  switch (PlacementKindOf(destination)) {
    case Kind::OrderedSet:
    case Kind::Hybrid:
      return Into(destination);
    case Kind::Private:
      if (QORZvrSetServices::IsAnOGS(destination, kAnySet) == S_OK) return Into(s.part);
      return FatherService();
    default:
      return FatherService();
  }
}

Decision OrderedSetOntoElement(const Situation& s) {
  switch (PlacementKindOf(s.father)) {
    case Kind::Missing:
      return End();
    case Kind::Private:
      return s.IntoPartWithTargetOr("MfErrDestPrivateTool");
    case Kind::PublicSet:
      return s.IntoPartWithTargetOr("MfErrPasteLGSUnderGS");
    case Kind::Solid:
      return s.IntoPartWithTargetOr("MfErrPasteLGSUnderBody");
    case Kind::OrderedSet:
    case Kind::Hybrid:
      return After(s.element);
    default:
      return Into(s.part);
  }
}

Decision OrderedSetOntoTool(const Situation& s) {
  const QORISpecObject_var& tool = s.tool;
  switch (PlacementKindOf(tool)) {
    case Kind::Private:
      if (s.father && s.father == s.part) return After(tool);
      switch (PlacementKindOf(s.father)) {
        case Kind::PublicSet:
          return s.IntoPartWithTargetOr("MfErrPasteLGSUnderGS");
        case Kind::Solid:
          return s.IntoPartWithTargetOr("MfErrPasteLGSUnderBody");
        case Kind::OrderedSet:
        case Kind::Hybrid:
          return After(tool);
        default:
          return Into(tool);
      }
    case Kind::PublicSet:
      if (!s.context2 || (!s.pasteTarget && !SpecialPlacement())) return Refuse("MfErrPasteLGSUnderGS");
      return s.PasteTargetAt(tool) ? After(tool) : s.IntoPartOr("MfErrPasteLGSUnderGS");
    case Kind::Solid:
      if (!s.pasteTarget || (tool != s.pasteTarget && !s.AmongFeaturesToPaste()))
        return Refuse("MfErrPasteLGSUnderBody");
      return s.pasteMode == kAfterTarget ? After(tool) : s.IntoPartOr("MfErrPasteLGSUnderBody");
    case Kind::OrderedSet:
      return s.InsertionPointIs(tool, kAfterTarget) ? After(tool) : Into(tool);
    case Kind::Hybrid:
      return s.PasteTargetIs(tool, kAfterTarget) ? After(tool) : Into(tool);
    default:
      return Into(s.part);
  }
}

Decision ForOrderedSet(const Situation& s) {
  if (!s.designatedPath) return OrderedSetWithoutTarget(s);
  if (s.element) return OrderedSetOntoElement(s);
  if (s.tool) return OrderedSetOntoTool(s);
  if (s.designatedPart) return s.context2 ? Repeat() : (s.multi ? FatherService() : Into(s.designatedPart));
  return End();
}

// Hybrid bodies.

Decision HybridWithoutTarget(const Situation& s) {
  const QORISpecObject_var destination = s.CurrentFeature();
  switch (PlacementKindOf(destination)) {
    case Kind::OrderedSet:
      return Into(destination);
    case Kind::Hybrid:
      return BodyInBody() ? Into(destination) : Into(s.part);
    default:
      return Into(s.part);
  }
}

Decision HybridOntoElement(const Situation& s) {
  switch (PlacementKindOf(s.father)) {
    case Kind::Missing:
      return End();
    case Kind::Private:
      return s.IntoPartWithTargetOr("MfErrDestPrivateTool");
    case Kind::PublicSet:
      return s.IntoPartWithTargetOr("MfErrPasteHybridUnderGS");
    case Kind::Solid:
      return s.IntoPartWithTargetOr("MfErrPasteHybridUnderBody");
    case Kind::OrderedSet:
      return After(s.element);
    case Kind::Hybrid:
      return BodyInBody() ? After(s.element) : Into(s.part);
    default:
      return Into(s.part);
  }
}

Decision HybridOntoTool(const Situation& s) {
  const QORISpecObject_var& tool = s.tool;
  switch (PlacementKindOf(tool)) {
    case Kind::Private:
      if (s.father && s.father == s.part) return After(tool);
      switch (PlacementKindOf(s.father)) {
        case Kind::OrderedSet:
          return After(tool);
        case Kind::Hybrid:
          return BodyInBody() ? After(tool) : Into(tool);
        case Kind::PublicSet:
          return s.IntoPartWithTargetOr("MfErrPasteHybridUnderGS");
        case Kind::Solid:
          return s.IntoPartWithTargetOr("MfErrPasteHybridUnderBody");
        default:
          return Into(tool);
      }
    case Kind::PublicSet:
      if (s.pasteTarget && s.pasteMode == kAfterTarget && FatherOf(tool) == s.part) return After(tool);
      if (s.pasteTarget && s.pasteMode == kInsideTarget && s.sourceUnderPart) return Into(s.part);
      return Refuse("MfErrPasteHybridUnderGS");
    case Kind::Solid:
      if (s.PasteTargetIs(tool, kAfterTarget)) return After(tool);
      if (!s.pasteTarget && s.sourceUnderPart) return Into(s.part);
      return Refuse("MfErrPasteHybridUnderBody");
    case Kind::OrderedSet:
      return s.PasteTargetIs(tool, kAfterTarget) ? After(tool) : Into(tool);
    case Kind::Hybrid:
      if (!BodyInBody()) return s.pasteTarget && s.pasteMode == kAfterTarget ? After(tool) : Into(s.part);
      return s.PasteTargetIs(tool, kAfterTarget) ? After(tool) : Into(tool);
    default:
      return Into(s.part);
  }
}

Decision ForHybrid(const Situation& s) {
  if (!s.designatedPath) return HybridWithoutTarget(s);
  if (s.element) return HybridOntoElement(s);
  if (s.tool) return HybridOntoTool(s);
  if (s.designatedPart) return s.context2 ? Repeat() : Into(s.designatedPart);
  return End();
}

// Solid bodies.

Decision SolidOntoElement(const Situation& s) {
  switch (PlacementKindOf(s.father)) {
    case Kind::Private:
      return Refuse("MfErrDestPrivateTool");
    case Kind::Solid:
      return Refuse("MfErrPasteBodyUnderBody");
    case Kind::PublicSet:
      return Refuse("MfErrPasteBodyUnderGS");
    case Kind::OrderedSet:
      return Refuse("MfErrPasteBodyUnderLGS");
    case Kind::Hybrid:
      return Refuse("MfErrPasteBodyUnderHybrid");
    default:
      return Into(s.part);
  }
}

/// A solid body pasted onto a geometrical set is accepted when the boolean operation that consumes its source
/// was pasted with it.
bool ConsumingOperationPasted(const Situation& s) {
  const auto tool = s.source ? As<QORIMechanicalTool>(s.source) : QORIMechanicalTool_var();
  const QORISpecObject_var operation =
      tool ? QORMfCCPServices::GetBooleanOperationOfSolidTool(tool) : QORISpecObject_var();
  return operation && s.associations.IsAssociatedTo(operation.Get());
}

Decision SolidOntoTool(const Situation& s) {
  switch (PlacementKindOf(s.tool)) {
    case Kind::Private:
      if (!s.father) return Into(s.part);
      return s.father == s.part ? After(s.tool) : Refuse("MfErrPasteBody");
    case Kind::Solid:
      return Refuse("MfErrPasteBodyUnderBody");
    case Kind::PublicSet:
      return ConsumingOperationPasted(s) ? Into(s.part) : Refuse("MfErrPasteBodyUnderGS");
    case Kind::OrderedSet:
      return Refuse("MfErrPasteBodyUnderLGS");
    case Kind::Hybrid:
      return Refuse("MfErrPasteBodyUnderHybrid");
    default:
      return Into(s.part);
  }
}

Decision ForSolid(const Situation& s) {
  if (s.context2 || !s.designatedPath) return Into(s.part);
  if (s.element) return SolidOntoElement(s);
  if (s.tool) return SolidOntoTool(s);
  return Into(s.part);
}

// Carrying a decision out.

/// Moves a copy that already has a father under a new one, telling both fathers' notifiers.
bool MoveUnder(const QORISpecObject_var& object, const QORISpecObject_var& father) {
  const QORISpecObject_var present = object->GetFather();
  if (!present) {
    const auto children = As<QORIDescendants>(father);
    return children && SUCCEEDED(children->Append(object));
  }
  if (const auto notifier = present ? As<QORIZVNotifier>(present) : QORIZVNotifier_var())
    notifier->IRemove(object.Get());
  if (FAILED(object->ChangeFather(FeatureListKey(present), father, FeatureListKey(father)))) return false;
  if (const auto notifier = As<QORIZVNotifier>(father)) notifier->IAppend(object.Get());
  return true;
}

void MarkInsertionPoint(const Situation& s) {
  if (s.context2 && s.management) s.management->SetCurrentForInsertion(s.object, kAfterTarget);
}

/// A solid body goes right after the paste target (or the insertion point that stands for it) when that
/// target lies in the father; at the end otherwise.
HRESULT PlaceSolidInto(const Situation& s, const QORISpecObject_var& father, const QORIDescendants_var& children) {
  QORISpecObject_var anchor;
  if (s.pasteTarget && FatherOf(s.pasteTarget) == father && s.pasteMode == kAfterTarget) {
    anchor = s.pasteTarget;
    QORISpecObject_var point;
    int mode = 0;
    if (s.management) s.management->GetCurrentForInsertion(point, mode);
    if (point && mode == s.pasteMode && FatherOf(point) == father) anchor = point;
  }
  const HRESULT placed =
      anchor ? children->AddChild(s.object, children->GetPosition(anchor) + 1) : children->Append(s.object);
  MarkInsertionPoint(s);
  return FAILED(placed) ? E_FAIL : S_OK;
}

HRESULT PlaceInto(const Situation& s, const QORISpecObject_var& father) {
  if (!father) return E_FAIL;
  if (s.hybridFlag || s.multiFlag) return MoveUnder(s.object, father) ? S_OK : E_FAIL;
  const auto children = As<QORIDescendants>(father);
  if (!children) return E_FAIL;
  if (s.family == Family::Solid) return PlaceSolidInto(s, father, children);
  if (FAILED(children->Append(s.object))) return E_FAIL;
  if (s.family != Family::Hybrid) MarkInsertionPoint(s);
  return S_OK;
}

HRESULT PlaceAfter(const Situation& s, const QORISpecObject_var& sibling) {
  const QORISpecObject_var father = FatherOf(sibling);
  const auto children = father ? As<QORIDescendants>(father) : QORIDescendants_var();
  if (!children) return E_FAIL;
  if (s.hybridFlag || s.multiFlag) {
    if (!MoveUnder(s.object, father)) return E_FAIL;
    return FAILED(children->SetPosition(s.object, children->GetPosition(sibling) + 1)) ? E_FAIL : S_OK;
  }
  if (FAILED(children->AddChild(s.object, children->GetPosition(sibling) + 1))) return E_FAIL;
  MarkInsertionPoint(s);
  return S_OK;
}

/// A multi-selection set that finds no place is refused; anything else goes into its own part.
HRESULT EndRule(const Situation& s, QORUnicodeString& message) {
  if (s.multi) {
    message = KivoMessage("MfErrPasteMultiSelUnderPart");
    return E_FAIL;
  }
  return s.part ? PlaceInto(s, s.part) : E_FAIL;
}

/// The first pasted object before this one whose image lies beside the paste target: the copy goes after it,
/// so that objects pasted together keep their order.
QORISpecObject_var EarlierPastedBeside(const Situation& s, const QORISpecObject_var& beside) {
  const QORListValQORISpecObject_var& features = *s.featuresToPaste;
  const bool sets = s.family != Family::Hybrid;
  const int own = features.Locate(sets ? s.object : s.source);
  for (int position = own - 1; position >= 1; --position) {
    const QORBaseUnknown_var entry = features[position];
    const QORBaseUnknown_var origin = sets ? s.associations.WasAssociatedTo(entry.Get()) : entry;
    const QORBaseUnknown_var image = origin ? s.associations.IsAssociatedTo(origin.Get()) : QORBaseUnknown_var();
    const QORISpecObject_var feature = As<QORISpecObject>(image);
    if (feature && FatherOf(feature) == beside) return feature;
  }
  return {};
}

/// The destination of a paste onto the part in the paste context: the repeated paste's place, the insertion
/// point or the current feature, moved by the paste target.
QORISpecObject_var RepeatDestination(const Situation& s) {
  const bool sets = s.family != Family::Hybrid;
  QORISpecObject_var destination = s.management ? s.management->GetCurrentForRepeat() : QORISpecObject_var();
  int mode = 0;
  if (!destination && s.management) {
    if (sets) {
      s.management->GetCurrentForInsertion(destination, mode);
      if (mode == 0) destination = QORISpecObject_var();
    } else {
      destination = s.management->GetCurrentForInsertion();
    }
  }
  if (!destination) destination = s.CurrentFeature();
  if (!s.pasteTarget || !s.management) return destination;
  if (s.pasteMode == kInsideTarget) {
    s.management->SetCurrentForInsertion(s.pasteTarget, kInsideTarget);
    return s.pasteTarget;
  }
  if (s.pasteMode != kAfterTarget) return destination;
  const QORISpecObject_var targetFather = FatherOf(s.pasteTarget);
  if (targetFather == FatherOf(destination) || !s.featuresToPaste ||
      QORMfCCPServices::CanInclude(s.pasteTarget, s.source, kAfterTarget) != S_OK)
    return destination;
  destination = s.pasteTarget;
  s.management->SetCurrentForInsertion(destination, kAfterTarget);
  if (const QORISpecObject_var earlier = EarlierPastedBeside(s, targetFather)) {
    destination = earlier;
    s.management->SetCurrentForInsertion(earlier, sets ? mode : s.pasteMode);
  }
  return destination;
}

using Again = std::function<HRESULT(QORPathElement*)>;

/// Whether a placement started again from a repeat destination is under way: a placement repeats once, so
/// that a destination whose path leads back to the repeat rule cannot start it again for ever.
thread_local bool repeating = false;

/// Starts the placement again from the destination's path, once.
HRESULT RepeatOnce(const Again& again, QORPathElement* path) {
  repeating = true;
  struct Done {
    ~Done() { repeating = false; }
  } done;
  return again(path);
}

HRESULT RepeatRule(Situation& s, const Again& again) {
  if (!s.pasteTarget && !SpecialPlacement() && IsAPart(FatherOf(s.source))) return PlaceInto(s, s.part);
  if (s.multi) {
    QORMfCCPServices::DefineFather(s.object, s.format, s.target);
    return S_OK;
  }
  const QORISpecObject_var destination = RepeatDestination(s);
  const auto access = destination ? As<QORIPathAccess>(destination) : QORIPathAccess_var();
  const QORPathElement_var path = access ? access->GetPathElement() : QORPathElement_var();
  const bool mechanicalSet = destination && static_cast<bool>(As<QORIZviMechanicalSet>(destination));
  // A destination that is the part would lead back here: it takes the copy itself.
  if (path && !repeating && destination != s.part && (s.family == Family::OrderedSet || !mechanicalSet)) {
    // The placement starts again from the destination: the marks read by this one are put back for it.
    if (s.hybridFlag) SetMark(s.object, kForHybridChangeFather);
    if (s.multiFlag) SetMark(s.object, kForMOChangeFather);
    return RepeatOnce(again, path.Get());
  }
  return PlaceInto(s, s.part);
}

HRESULT Conclude(Situation& s, const Decision& decision, QORUnicodeString& message, const Again& again) {
  switch (decision.outcome) {
    case Decision::Outcome::Into:
      return PlaceInto(s, decision.at);
    case Decision::Outcome::After:
      return PlaceAfter(s, decision.at);
    case Decision::Outcome::FatherService:
      QORMfCCPServices::DefineFather(s.object, s.format, s.target);
      return S_OK;
    case Decision::Outcome::Repeat:
      return RepeatRule(s, again);
    case Decision::Outcome::Refuse:
      message = KivoMessage(decision.key);
      return E_FAIL;
    case Decision::Outcome::End:
      return EndRule(s, message);
  }
  return E_FAIL;
}

}  // namespace

HRESULT QORMfBodyCCP::AggregateBody(QORISpecObject_var pasted, const QORIContainer_var& container,
                                    const QORFormat* format, QORUnicodeString& message,
                                    QORBaseUnknown_Associations& associations, QORPathElement* targetPath) {
  if (!pasted) return E_FAIL;
  const QORBaseUnknown_var object = pasted;
  if (QORZvrSetServices::IsAGS(object, kAnySet) == S_OK)
    return AggregateBodyGS(pasted, container, format, message, associations, targetPath);
  if (QORZvrSetServices::IsAnOGS(object, kAnySet) == S_OK)
    return AggregateBodyOGS(pasted, container, format, message, associations, targetPath);
  if (QORZvrSetServices::IsASolidBody(object) == S_OK)
    return AggregateBodyNonHybrid(pasted, container, format, message, associations, targetPath);
  if (QORZvrSetServices::IsABody(object) == S_OK)
    return AggregateBodyHybrid(pasted, container, format, message, associations, targetPath);
  return E_FAIL;
}

/// What a kind of pasted object brings to its placement: its family, the table of its rules, and whether a
/// repeat rule may start the placement again (a solid body never repeats: in the paste context it goes into
/// the part).
struct QORMfBodyCCP::Placement {
  Family family;
  Decision (*rule)(const Situation&);
  bool repeats;
};

HRESULT QORMfBodyCCP::AggregateBodyAs(const Placement& kind, QORISpecObject_var pasted,
                                      const QORIContainer_var& container, const QORFormat* format,
                                      QORUnicodeString& message, QORBaseUnknown_Associations& associations,
                                      QORPathElement* targetPath) {
  Situation situation(pasted, container, format, associations, targetPath, kind.family);
  return Conclude(situation, kind.rule(situation), message, [&](QORPathElement* path) {
    return kind.repeats ? AggregateBody(pasted, container, format, message, associations, path) : E_FAIL;
  });
}

HRESULT QORMfBodyCCP::AggregateBodyGS(QORISpecObject_var pasted, const QORIContainer_var& container,
                                      const QORFormat* format, QORUnicodeString& message,
                                      QORBaseUnknown_Associations& associations, QORPathElement* targetPath) {
  static constexpr Placement kind{Family::Set, ForSet, true};
  return AggregateBodyAs(kind, pasted, container, format, message, associations, targetPath);
}

HRESULT QORMfBodyCCP::AggregateBodyOGS(QORISpecObject_var pasted, const QORIContainer_var& container,
                                       const QORFormat* format, QORUnicodeString& message,
                                       QORBaseUnknown_Associations& associations, QORPathElement* targetPath) {
  static constexpr Placement kind{Family::OrderedSet, ForOrderedSet, true};
  return AggregateBodyAs(kind, pasted, container, format, message, associations, targetPath);
}

HRESULT QORMfBodyCCP::AggregateBodyHybrid(QORISpecObject_var pasted, const QORIContainer_var& container,
                                          const QORFormat* format, QORUnicodeString& message,
                                          QORBaseUnknown_Associations& associations, QORPathElement* targetPath) {
  static constexpr Placement kind{Family::Hybrid, ForHybrid, true};
  return AggregateBodyAs(kind, pasted, container, format, message, associations, targetPath);
}

HRESULT QORMfBodyCCP::AggregateBodyNonHybrid(QORISpecObject_var pasted, const QORIContainer_var& container,
                                             const QORFormat* format, QORUnicodeString& message,
                                             QORBaseUnknown_Associations& associations, QORPathElement* targetPath) {
  static constexpr Placement kind{Family::Solid, ForSolid, false};
  return AggregateBodyAs(kind, pasted, container, format, message, associations, targetPath);
}

HRESULT QORMfBodyCCP::InsertAfterCurrent(const QORISpecObject_var& feature, const QORIContainer_var& container,
                                         const QORISpecObject_var& part) {
  const auto management = container ? As<QORIPrtContCCPManagement>(container) : QORIPrtContCCPManagement_var();
  if (!management) return S_OK;
  QORISpecObject_var insertion;
  int mode = 0;
  management->GetCurrentForInsertion(insertion, mode);
  const auto prt = part ? As<QORIPrtPart>(part) : QORIPrtPart_var();
  const QORISpecObject_var current = prt ? prt->GetCurrentFeature() : QORISpecObject_var();
  if (!feature || !As<QORIMechanicalFeature>(feature)) return E_FAIL;

  const auto addAfter = [&](const QORISpecObject_var& sibling) {
    const QORISpecObject_var father = FatherOf(sibling);
    const auto children = father ? As<QORIDescendants>(father) : QORIDescendants_var();
    return children && SUCCEEDED(children->AddChild(feature, children->GetPosition(sibling) + 1));
  };
  const auto append = [&](const QORISpecObject_var& father) {
    const auto children = father ? As<QORIDescendants>(father) : QORIDescendants_var();
    return children && SUCCEEDED(children->Append(feature));
  };
  const QORBaseUnknown_var unknown = insertion;
  bool placed = false;
  if (!insertion || !As<QORIBasicTool>(insertion)) {
    addAfter(insertion);
    placed = true;
  } else if (QORZvrSetServices::IsAGSOrAnOGS(unknown, kPrivateSet) != S_OK && insertion == current) {
    placed = As<QORIMechanicalFeature>(insertion) && append(insertion);
  } else if (mode == kInsideTarget && QORZvrSetServices::IsAGSOrAnOGS(unknown, kAnySet) == S_OK) {
    placed = append(insertion);
  } else {
    placed = addAfter(insertion);
  }
  if (placed) management->SetCurrentForInsertion(feature, 0);
  return S_OK;
}
