// The father of a pasted 3D geometrical element: the body, geometrical set or ordered set that the place
// selected for the paste and the copy's paste marks choose, and the placing of pad-like shape elements.

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/GenericFeatures/QORIZviGeometricalFeatureWithASet.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Structure/QORIPrtProceduralView.h"
#include "Host/Modeler/Structure/QORIZviAggregationRules.h"
#include "Host/Modeler/TreeEditing/QORZviDestination.h"
#include "Host/Product/QORISketch.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0CCP/QORMf3DGeometricalElementCCP.h"
#include "Kivaform/MF0CCP/QORMfCCPFunctions.h"
#include "Kivaform/MF0CCP/QORMfCCPServices.h"
#include "Kivaform/MF0CCP/src/QORMf3DGeometricalElementCCPNames.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/QORZvrServices/QORZvrAggregationServices.h"
#include "Kivaform/QORZvrServices/QORZvrDestinationManager.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

using namespace QORMf3DGeometricalElementCCPNames;

namespace {

/// The set status under which a set counts as private.
constexpr QORZviSetStatus kPrivateSet = 2;
constexpr const char* kMultiSelection = "WFSMultiSel";

/// Insertion modes of the paste management: after the feature, or into the set as its last child.
constexpr int kModeAppended = 0;
// PlaceBesideElement follows the current feature of the paste management in this mode alone; in
// another mode it starts from the selected element.
constexpr int kModeAfterFeature = 1;

/// Refuses the paste with the message of `key` at the caller's line.
[[noreturn]] void Refuse(const char* key, std::source_location where = std::source_location::current()) {
  // The default argument is evaluated where Refuse is called. Calling current() in the body would
  // report this function for every refusal.
  QORMfRaiseCCP(kErrorFile, KivoMessage(key), where);
}

QORISpecObject_var FoundIn(const QORPathElement_var& path, const QORIID& iid) {
  const QORBaseUnknown_var found = path ? path->Search(iid) : QORBaseUnknown_var();
  return found ? As<QORISpecObject>(found) : QORISpecObject_var();
}

/// A geometrical set, ordered or not, that is private.
bool IsPrivateGeometricalSet(const QORISpecObject_var& set) {
  return set && QORZvrSetServices::IsAGSOrAnOGS(set, kPrivateSet) == S_OK;
}
bool IsBodyLike(const QORISpecObject_var& set) { return set && QORZvrSetServices::IsABody(set) == S_OK; }

// A null receiver, or one without descendants, leaves the copy where it is and raises nothing, so
// a place that must be refused has to be tested before this call.
void AppendTo(const QORISpecObject_var& receiver, const QORISpecObject_var& copy) {
  if (const auto descendants = receiver ? As<QORIDescendants>(receiver) : QORIDescendants_var())
    descendants->Append(copy);
}

// Both sides must be mechanical features; otherwise the copy is not moved and no error tells of
// it.
void InsertAfter(const QORISpecObject_var& copy, const QORISpecObject_var& feature) {
  const auto mechanical = As<QORIMechanicalFeature>(copy);
  const auto after = feature ? As<QORIMechanicalFeature>(feature) : QORIMechanicalFeature_var();
  if (mechanical && after) mechanical->InsertAfter(after);
}

/// The placement of a pad-like copy for an insertion mode of the paste management.
QORZviPositioning PositioningOfMode(int mode) {
  // Mode 1 is kModeAfterFeature. kModeAppended is 0 and falls to the default, as an unknown mode
  // does.
  switch (mode) {
    case 1:
      return QORZviAfter;
    case 2:
      return QORZviInside;
    default:
      return QORZviNoPositioning;
  }
}

// The answer is null when the container has no part. The callers compare it with a set that is not
// null, so a null answer matches nothing and refuses nothing.
QORISpecObject_var BodyForExternalReferencesOf(const QORISpecObject_var& copy) {
  const auto part = As<QORIPrtPart>(PartOfContainer(copy->GetFeatContainer()));
  return part ? part->GetBodyForExternalReferences() : QORISpecObject_var();
}

// The same test as in MarkAggregation. The two must agree, since the set mark of such an element
// is decided there and its receiver here.
bool IsTwoDimensionalDatum(const QORISpecObject_var& copy) {
  return copy->IsSubTypeOf("2DDatum") || As<QORISketch>(copy);
}

/// What the copy is, as its start-up and its paste marks tell.
struct CopyKind {
  // Read from the start-up type of the copy, while the next three fields come from its paste
  // marks.
  bool solid;
  bool setMarked;
  bool toolMarked;
  bool volume;
  bool twoDimensionalDatum;
};

CopyKind CopyKindOf(const QORISpecObject_var& copy) {
  // The fields are filled by position, so these values must keep the order of the declaration; two
  // swapped flags would still compile.
  return {copy->IsSubTypeOf(MfSolidGeom) != 0, HasMark(copy, kSetAggregated), HasMark(copy, kToolAggregated),
          HasMark(copy, kVolume), IsTwoDimensionalDatum(copy)};
}

/// The receiver of a 2D datum: the selected tool, the set of a feature that holds one, or the father of the
/// selected feature when it accepts the copy; the body otherwise.
QORISpecObject_var DatumReceiver(const QORISpecObject_var& body, const QORISpecObject_var& anchor,
                                 const QORIContainer_var& container, const QORISpecObject_var& copy,
                                 QORISpecObject_var& fatherFound) {
  const QORISpecObject_var part = PartOfContainer(container);
  // The body takes the datum when nothing or the part itself is selected, and when the container
  // is not a part container.
  if (!anchor || !As<QORIPrtContainer>(container) || anchor == part) return body;
  if (As<QORIBasicTool>(anchor)) return anchor;
  if (const auto withSet = As<QORIZviGeometricalFeatureWithASet>(anchor)) {
    QORBaseUnknown_var set;
    int flag = 1;
    // flag starts at 1 and must come back as 0 for the set to be used; in the other cases the body
    // takes the datum.
    if (withSet->GetSet(set, flag) == S_OK && set && flag == 0) return As<QORISpecObject>(set);
    return body;
  }
  const QORISpecObject_var father = anchor->GetFather();
  const auto rules = father ? As<QORIZviAggregationRules>(father) : QORIZviAggregationRules_var();
  if (rules && rules->CanAggregate(QORBaseUnknown_var(copy), 1) == S_OK) {
    // Filled in this case alone, so that DefineFather can tell a father accepted by the
    // aggregation rules from the other receivers.
    fatherFound = father;
    return father;
  }
  return body;
}

}  // namespace

// The first case that matches places the copy, so the order of the tests is part of the rule.
// Later cases lean on the returns before them: the second test of body does not look at the set
// mark, because a copy without it has already left through the first.
void QORMf3DGeometricalElementCCP::DefineFather(const QORISpecObject_var& copy, const QORPathElement_var& path,
                                                const QORFormat* format, const QORIContainer_var& container) {
  if (!path) return QORMfCCPServices::DefineFather(copy, format, container);
  const QORISpecObject_var part = FoundIn(path, QORIPrtPart::IID());
  const QORISpecObject_var body = FoundIn(path, QORIMechanicalTool::IID());
  const QORISpecObject_var set = FoundIn(path, QORIWFSTool::IID());
  const QORISpecObject_var element = FoundIn(path, QORI3DGeometricalElement::IID());
  const QORISpecObject_var anchor = FoundIn(path, QORISpecObject::IID());
  const CopyKind kind = CopyKindOf(copy);

  // The path must be one element long. A longer path points below the part, and the cases that
  // follow then choose the father.
  if (part && HasMark(copy, kExternalReference) && QORFormatIs(format, kPrtResult) && !kind.solid &&
      path->GetSize() == 1)
    return QORKivaInternalServices::AggregateAsExternalReference(copy);

  if (kind.solid && !kind.setMarked) {
    const auto tool = body ? As<QORIMechanicalTool>(body) : QORIMechanicalTool_var();
    // A body that has no last shape feature takes the solid directly; one that has leaves the
    // placing to the common service.
    if (tool && !tool->GetLastShapeFeature()) return AppendTo(body, copy);
    return QORMfCCPServices::DefineFather(copy, format, container);
  }

  if (body && !kind.setMarked) {
    if (As<QORIShapeFeatureBody>(copy) || kind.toolMarked) {
      const auto procedural = As<QORIPrtProceduralView>(copy);
      if (!procedural) Refuse("MfErrInvalidFeature");
      return procedural->InsertInProceduralView(body);
    }
    QORISpecObject_var father;
    if (kind.twoDimensionalDatum) return AppendTo(DatumReceiver(body, anchor, container, copy, father), copy);
    return QORMfCCPServices::DefineFather(copy, format, container);
  }

  if (body && kind.twoDimensionalDatum) {
    QORISpecObject_var father;
    const QORISpecObject_var receiver = DatumReceiver(body, anchor, container, copy, father);
    // father is null unless the aggregation rules accepted the father of the selected feature. In
    // an ordered set the rank of the copy counts, so it is inserted after the current feature and
    // not simply appended.
    if (IsOrderedSet(father) && QORMfCCPServices::IsShapeBodyAllowedForPaste(copy, father, container, format) == 1) {
      try {
        QORMfCCPServices::InsertAfterCurrent(copy, container, anchor, 0);
        return;
      } catch (const QORThrown& thrown) {
        // A failed insertion is not reported; control falls through and the copy is appended to
        // the receiver found above.
        thrown.Flush();
      }
    }
    return AppendTo(receiver, copy);
  }

  // When the selection lies in a multi-selection set that is not private, the copy goes into the
  // set even if an element is selected. With other sets the selected element decides the place.
  const bool multiSelection = set && set->IsSubTypeOf(kMultiSelection) && !IsPrivateGeometricalSet(set);
  if (element && !multiSelection)
    return PlaceBesideElement(copy, element, format, container, kind.toolMarked, kind.volume);
  if (!set) return QORMfCCPServices::DefineFather(copy, format, container);
  PlaceIntoSet(copy, set, format, container, kind.toolMarked, kind.volume);
}

void QORMf3DGeometricalElementCCP::PlaceBesideElement(const QORISpecObject_var& copy, const QORISpecObject_var& element,
                                                      const QORFormat* format, const QORIContainer_var& container,
                                                      bool toolMarked, bool volume) {
  const QORISpecObject_var destination = element->GetFather();
  if (!destination) return;
  if (!As<QORIWFSTool>(destination)) return QORMfCCPServices::DefineFather(copy, format, container);
  // The refusals come before the insertion, so a refused copy has not been moved. A plain set is
  // tested here point by point, while an ordered set is judged by IsShapeBodyAllowedForPaste.
  if (!IsOrderedSet(destination)) {
    if (IsPrivateGeometricalSet(destination)) Refuse("MfErrDestPrivateTool");
    if (toolMarked) Refuse("MfErrFromSolidToShape");
    const bool multiSelection = destination->IsSubTypeOf(kMultiSelection) != 0;
    if (volume && !multiSelection && IsBodyLike(destination)) Refuse("MfErrDestOGS");
    if ((!volume || multiSelection) && destination == BodyForExternalReferencesOf(copy))
      Refuse("MfErrPasteInExternalRef");
  } else if (IsShapeBodyAllowedForPaste(copy, destination, container, format) == 0) {
    Refuse("MfErrDestShapeBody");
  }

  if (IsOrderedSet(destination)) {
    InsertAfterCurrent(copy, container, QORISpecObject_var(), 0);
    return;
  }
  const auto management = As<QORIPrtContCCPManagement>(container);
  QORISpecObject_var current;
  int mode = -1;
  if (management) management->GetCurrentForInsertion(current, mode);
  // Following the current feature keeps several copies in paste order. With P1 placed after
  // element E and given back as current in mode 1, P2 goes after P1, which yields E, P1, P2;
  // inserting after E again would yield E, P2, P1.
  InsertAfter(copy, current && mode == kModeAfterFeature ? current : element);
  if (management) management->SetCurrentForInsertion(copy, kModeAfterFeature);
}

void QORMf3DGeometricalElementCCP::PlaceIntoSet(const QORISpecObject_var& copy, const QORISpecObject_var& set,
                                                const QORFormat* format, const QORIContainer_var& container,
                                                bool toolMarked, bool volume) {
  if (!IsOrderedSet(set)) {
    if (volume && !set->IsSubTypeOf(kMultiSelection)) {
      if (IsBodyLike(set)) Refuse("MfErrDestOGS");
    } else if (IsPrivateGeometricalSet(set)) {
      return InsertAfterOutermostPrivateSet(copy, set, container);
    }
  } else if (IsShapeBodyAllowedForPaste(copy, set, container, format) == 0) {
    Refuse("MfErrDestShapeBody");
  }
  if (set == BodyForExternalReferencesOf(copy)) Refuse("MfErrPasteInExternalRef");
  if (toolMarked) Refuse("MfErrFromSolidToShape");
  AppendTo(set, copy);
  // The appended mode is recorded with the copy, so a later placement beside an element of a plain
  // set does not follow this copy but starts from that element.
  if (const auto management = As<QORIPrtContCCPManagement>(container))
    management->SetCurrentForInsertion(copy, kModeAppended);
}

// Climbs from the private set to the first ancestor that is not private and puts the copy there,
// behind the branch it came from. If private set A lies in private set B and B lies in open set C,
// below is B when father reaches C, and the copy goes after B.
void QORMf3DGeometricalElementCCP::InsertAfterOutermostPrivateSet(const QORISpecObject_var& copy,
                                                                  const QORISpecObject_var& set,
                                                                  const QORIContainer_var& container) {
  const QORISpecObject_var part = PartOfContainer(container);
  QORISpecObject_var below = set;
  for (QORISpecObject_var father = set->GetFather(); father; below = father, father = father->GetFather()) {
    // The service answers S_OK, which is 0, for a private set, so the 1 tested here is its plain
    // no, and a failure code does not stop the climb. The part is not accepted as the open
    // ancestor; if nothing else is found, the paste is refused.
    if (father != part && QORZvrSetServices::IsAGSOrAnOGS(father, kPrivateSet) == 1) return InsertAfter(copy, below);
  }
  Refuse("MfErrDestPrivateTool");
}

// Places a copy that still has no father after a kPrtCont paste; clipboard copies and copies
// already placed are left alone. The answer is 0 both when the copy was placed and when there was
// nothing to do, since a failure is raised as an error.
int QORMf3DGeometricalElementCCP::UpdateZvrPad(QORBaseUnknown_Associations&, const QORFormat* format,
                                               const QORListValQORBaseUnknown_var& targets) {
  const QORISpecObject_var copy = GetFeature();
  if (!copy || !format) return 0;
  const QORIContainer_var container = copy->GetFeatContainer();
  if (IsClipboard(container) || copy->GetFather()) return 0;
  if (!QORFormatIs(format, kPrtCont) || targets.Size() == 0) return 0;
  // Lists count from 1, so this is the first target; further targets are not looked at.
  const auto path = targets[1] ? As<QORPathElement>(targets[1]) : QORPathElement_var();
  QORISpecObject_var destinationFeature = FoundIn(path, QORISpecObject::IID());
  if (!destinationFeature) return 0;

  QORZviPositioning positioning = QORZviNoPositioning;
  const auto management = As<QORIPrtContCCPManagement>(container);
  if (management && ContextOf(container) == kContextualPaste) {
    QORISpecObject_var current;
    int mode = 0;
    management->GetCurrentForInsertion(current, mode);
    QORISpecObject_var pasteTarget;
    int targetMode = 0;
    management->GetPasteTarget(pasteTarget, targetMode);
    if (current) destinationFeature = current;
    // The mode of the paste target applies while the current feature is that target, and the mode
    // stored with the current feature applies once it is another one. If the target is current
    // with target mode 2, the copy goes inside it; if an earlier copy is current with mode 1, the
    // new copy goes after that copy.
    positioning = PositioningOfMode(current && pasteTarget == current ? targetMode : mode);
  }
  QORZviDestination destination(QORBaseUnknown_var(destinationFeature), positioning);
  QORZvrDestinationManager manager;
  const QORListValQORBaseUnknown_var placed{QORBaseUnknown_var(copy)};
  // The destination must be settled before Aggregate uses it, so an answer other than S_OK ends
  // the paste here.
  if (manager.FindDestination(placed, destination) != S_OK) Refuse("MfErrInvalidDestination");
  if (FAILED(QORZvrAggregationServices::Aggregate(placed, destination))) {
    const auto alias = As<QORIAlias>(destinationFeature);
    const QORUnicodeString parameters[] = {alias ? alias->GetAlias() : QORUnicodeString(),
                                           QORUnicodeString("object to copy")};
    QORMfRaiseCCP(kErrorFile, KivoMessage("MfErrAggregation", parameters, 2));
  }
  return 0;
}
