// Where a pasted feature goes: after the insertion point that the part container's paste management keeps,
// and, for a feature that came without a place, the father its kind and the paste properties choose.

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/GenericFeatures/QORIZviGeometricalFeatureWithASet.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Structure/QORIPrtProceduralView.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0CCP/QORMfCCPFunctions.h"
#include "Kivaform/MF0CCP/QORMfCCPServices.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

// Decides which father a pasted feature gets and at which position among the children.
// InsertAfterCurrent follows the insertion point, or a target given by the caller, while
// DefineFather sorts a feature by kind and paste marks and hands it to one of three placing
// methods: lone solids, body features or geometrical elements. Both rely on the insertion point
// held by the paste management. It is moved to the new feature after many placements, so that the
// next pasted feature lands behind it and a sequence keeps its order. Where no place can be found,
// some paths raise an error and others return quietly.
constexpr const char* kSource = "Kivaform/MF0CCP/src/QORMfCCPServices";
// The set status constants must agree in value with those used for the inclusion rules, since both
// go to the same set services.
constexpr QORZviSetStatus kAnySet = 0;
constexpr QORZviSetStatus kPrivateSet = 2;
// Both values are compared with the mode of the insertion point and with the position of the paste
// target, so the two numberings must stay the same.
constexpr int kAfterTarget = 1;
constexpr int kInside = 2;
constexpr std::int32_t kPasteOntoTarget = 2;
/// The type that makes a geometrical set ordered.
constexpr int kOrderedSetType = 1;

bool Carries(const QORISpecObject_var& feature, const char* property) {
  const auto properties = feature ? As<QORIProperty>(feature) : QORIProperty_var();
  return properties && properties->HasProperty(property);
}

// A container that is null or cannot identify its context reads as 0, which differs from
// kPasteOntoTarget and so selects the ordinary placement.
std::int32_t ContextOf(const QORIContainer_var& container) {
  std::int32_t context = 0;
  if (const auto identify = container ? As<QORIIdentifyContext>(container) : QORIIdentifyContext_var())
    identify->GetFirstValue(context);
  return context;
}

/// Refuses the paste with the message of `key` at the caller's line.
[[noreturn]] void RaisePasteError(const char* key, std::source_location where = std::source_location::current()) {
  QORMfRaiseCCP(kSource, QORMsgCatalog::BuildMessage("KivoError", key, nullptr, 0, {}), where);
}

// The line is a parameter because __LINE__ has to be expanded at the call to report the place that
// gave up.
[[noreturn]] void RaiseNoDestination(int line) {
  QORMfRaise<QORMfErrInvalidDestination>(QORRaiseSite::General, kSource, line,
                                         QORUnicodeString(L"No suitable destination was found for the feature"));
}

/// Adds the feature as the father's last child; nothing when the father keeps no children.
void AppendChild(const QORISpecObject_var& father, const QORISpecObject_var& feature) {
  if (const auto children = father ? As<QORIDescendants>(father) : QORIDescendants_var()) children->Append(feature);
}

/// Adds the feature to `father` right after `previous`; nothing when the father keeps no children.
bool AddAfter(const QORISpecObject_var& father, const QORISpecObject_var& previous, const QORISpecObject_var& feature) {
  const auto children = father ? As<QORIDescendants>(father) : QORIDescendants_var();
  if (!children) return false;
  // Inserting at the previous child's position plus one pushes later children back: after a child
  // at position 2 the feature takes position 3.
  children->AddChild(feature, children->GetPosition(previous) + 1);
  return true;
}

/// A body that holds no shape feature yet.
bool IsEmptyBody(const QORBaseUnknown_var& tool) {
  const auto body = tool ? As<QORIMechanicalTool>(tool) : QORIMechanicalTool_var();
  // A null tool and one that is no mechanical tool give false as well, so false does not prove
  // that there is a filled body.
  return body && !body->GetFirstShapeFeature();
}

/// Puts the feature into the tool through the feature's procedural view: false when it has none.
bool InsertThroughView(const QORISpecObject_var& feature, const QORBaseUnknown_var& tool) {
  const auto view = As<QORIPrtProceduralView>(feature);
  if (!view) return false;
  view->InsertInProceduralView(As<QORISpecObject>(tool));
  return true;
}

// Creates a body under the part with an empty name. The result is null when the container has no
// such factory or the creation fails, and callers must test it.
QORISpecObject_var NewBody(const QORIContainer_var& container, QORIPrtPart& part) {
  const auto factory = As<QORIMechanicalRootFactoryPriv>(container);
  QORISpecObject_var body;
  if (!factory ||
      FAILED(factory->CreateBodyInDestination(QORUnicodeString(), As<QORISpecObject>(&part), 0, false, body)))
    return {};
  return body;
}

void MakeInsertionPoint(const QORIPrtContCCPManagement_var& management, const QORISpecObject_var& feature) {
  // The mode is 0, neither kAfterTarget nor kInside, so a later insertion relative to a tool uses
  // neither of those special cases.
  if (management) management->SetCurrentForInsertion(feature, 0);
}

}  // namespace

// Places the feature and then makes it the new insertion point. S_OK does not prove that it was
// placed: it is also returned when the container has no paste management or there is no insertion
// point. E_FAIL means a null feature or one that is not a mechanical feature.
HRESULT QORMfCCPServices::InsertAfterCurrent(const QORISpecObject_var& feature, const QORIContainer_var& container,
                                             const QORISpecObject_var& target, unsigned char allowClimb) {
  const auto management = container ? As<QORIPrtContCCPManagement>(container) : QORIPrtContCCPManagement_var();
  if (!management) return S_OK;
  if (!feature || !As<QORIMechanicalFeature>(feature)) return E_FAIL;
  QORISpecObject_var place = target;
  int mode = 0;
  // The mode is read only together with the stored point. With a target from the caller it stays
  // 0.
  if (!place) management->GetCurrentForInsertion(place, mode);
  if (!place) return S_OK;
  // Tools such as bodies and sets can take the feature inside them, so they need the mode. Any
  // other place can only have the feature put behind it.
  if (As<QORIBasicTool>(place)) {
    PlaceRelativeToTool(feature, container, place, mode);
  } else if (!PlaceAfterFeature(feature, container, place, allowClimb)) {
    // False means that the climb out of a private set has already placed the feature through a
    // nested call, which also took care of the insertion point.
    return S_OK;
  }
  management->SetCurrentForInsertion(feature, 0);
  return S_OK;
}

// Chooses between putting the feature inside the tool, at the end of the tool's father, or right
// behind the tool. The choice depends on the mode, on the paste context, on whether the feature is
// geometry and on whether the tool is the part's current feature.
void QORMfCCPServices::PlaceRelativeToTool(const QORISpecObject_var& feature, const QORIContainer_var& container,
                                           const QORISpecObject_var& tool, int mode) {
  const bool geometry = static_cast<bool>(As<QORIGeometricalElement>(feature));
  const bool ontoTarget = ContextOf(container) == kPasteOntoTarget;
  const auto part = As<QORIPrtPart>(PartOfContainer(container));
  const QORISpecObject_var current = part ? part->GetCurrentFeature() : QORISpecObject_var();
  const bool isPrivate = QORZvrSetServices::IsAGSOrAnOGS(tool, kPrivateSet) == S_OK;
  // The current feature is handled first and returns before the refusals below. The feature goes
  // into it, unless the level setting is on and the mode is kAfterTarget, in which case it goes
  // behind it. If the father keeps no children, AddAfter gives false and the append still takes
  // place.
  if (tool == current && !isPrivate) {
    const QORISpecObject_var father = tool->GetFather();
    if (QORUILevelManager::IRD_PC_DESTINATION() && mode == kAfterTarget && AddAfter(father, tool, feature)) return;
    AppendChild(tool, feature);
    return;
  }
  // The inside mode counts only for geometrical sets. With another kind of tool the work goes on
  // from the tool's father.
  const bool inside = mode == kInside && QORZvrSetServices::IsAGSOrAnOGS(tool, kAnySet) == S_OK;
  const QORISpecObject_var father = inside ? tool : tool->GetFather();
  if (geometry && As<QORIPrtPart>(tool) && !ontoTarget) RaisePasteError("MfErrPasteGeomUnderPart");
  if (geometry && isPrivate && As<QORIPrtPart>(tool)) RaisePasteError("MfErrDestPrivateTool");
  // Geometry is not put directly beneath the part. For a set that is a child of the part with mode
  // 0, the father would be the part, so the element goes into the set instead of behind it.
  if (geometry && As<QORIPrtPart>(father)) {
    AppendChild(tool, feature);
  } else if (ontoTarget || inside) {
    AppendChild(father, feature);
  } else {
    // The ordinary case keeps the order: the feature follows the tool directly instead of going to
    // the end.
    AddAfter(father, tool, feature);
  }
}

// Puts the feature behind a target that is no tool. True means it was handled here, and the caller
// must then move the insertion point. False means a nested InsertAfterCurrent has done both.
bool QORMfCCPServices::PlaceAfterFeature(const QORISpecObject_var& feature, const QORIContainer_var& container,
                                         const QORISpecObject_var& target, unsigned char allowClimb) {
  const QORISpecObject_var father = target->GetFather();
  if (father && QORZvrSetServices::IsAPrivateSet(father) == S_OK) {
    if (!allowClimb) RaisePasteError("MfErrDestPrivateTool");
    // The paste goes on from the first father above that is no private set, below the part.
    QORISpecObject_var above = father->GetFather();
    // For a target in private set A, inside private set B, inside open set C, the climb starts at
    // B and stops at C. Reaching the part or running out of fathers refuses the paste.
    while (above && !As<QORIPrtPart>(above) && QORZvrSetServices::IsAPrivateSet(above) == S_OK)
      above = above->GetFather();
    if (!above || As<QORIPrtPart>(above)) RaisePasteError("MfErrDestPrivateTool");
    // This must come before the nested call, which gets an empty target and therefore reads its
    // place from here.
    As<QORIPrtContCCPManagement>(container)->SetCurrentForInsertion(above, 0);
    // Climbing is switched off for the nested call, so a private set met again raises an error
    // instead of starting another climb.
    InsertAfterCurrent(feature, container, QORISpecObject_var(), 0);
    return false;
  }
  // A father that is itself a geometrical element takes only sketches behind its children.
  if (father && As<QORIGeometricalElement>(father) && !As<QORISketch>(feature))
    RaisePasteError("MfErrInvalidDestination");
  AddAfter(father, target, feature);
  return true;
}

// Finds a set for a volume, or makes one. It tries the current set, then the nearest public tool
// above the current feature, and creates a geometrical set when that tool is a body or does not
// exist. The result is null when there is no current feature or the creation fails.
QORISpecObject_var QORMfCCPServices::FindAggregantForVolume(const QORISpecObject_var&, const QORISpecObject_var& part,
                                                            const QORIContainer_var& container) {
  const auto prtPart = part ? As<QORIPrtPart>(part) : QORIPrtPart_var();
  const QORISpecObject_var current = prtPart ? prtPart->GetCurrentFeature() : QORISpecObject_var();
  if (!current) return {};
  // A current geometrical set that is not private takes the volume itself.
  if (QORZvrSetServices::IsAGSOrAnOGS(current, kAnySet) == S_OK &&
      QORZvrSetServices::IsAGSOrAnOGS(current, kPrivateSet) != S_OK && QORZvrSetServices::IsABody(current) != S_OK)
    return current;
  const QORISpecObject_var tool = QORMfGraphServices::GetFirstPublicToolFather(current);
  if (tool && QORZvrSetServices::IsABody(tool) != S_OK) return tool;
  const auto factory = container ? As<QORIMechanicalRootFactory>(container) : QORIMechanicalRootFactory_var();
  if (!factory) return {};
  // From here on the tool is null or a body. An ordered body receives the new set itself and the
  // set is made ordered to match; otherwise the set goes directly under the part.
  const bool ordered = tool && QORZvrSetServices::IsAnOrderedSet(tool, kAnySet) == S_OK;
  QORISpecObject_var set;
  if (FAILED(factory->CreateGeometricalSet(QORUnicodeString(), ordered ? tool : part, set, 0)) || !set) return {};
  if (ordered)
    if (const auto wfs = As<QORIWFSTool>(set)) wfs->SetType(kOrderedSetType);
  return set;
}

// Finds the boolean operation that uses the body, going from the cheapest evidence to the widest:
// the father, then links to the body's result attribute, then links to the whole feature. It
// returns null when no operation claims the body.
QORISpecObject_var QORMfCCPServices::GetBooleanOperationOfSolidTool(const QORIMechanicalTool_var& body) {
  const QORISpecObject_var feature = body ? As<QORISpecObject>(body) : QORISpecObject_var();
  if (!feature) return {};
  if (const QORISpecObject_var father = feature->GetFather(); father && As<QORIPrtBooleanOperation>(father))
    return father;
  QORListValQORISpecAttribute_var pointing;
  const auto access = As<QORISpecAttrAccess>(feature);
  if (const QORISpecAttrKey_var result = AttributeKeyOf(access, MaResultOUT);
      result && access->TestAttributeValue(result))
    if (const QORISpecAttribute_var attribute = access->GetAttribute(result))
      pointing = attribute->InverseAttrLink(QORIPrtBooleanOperation::InterfaceName());
  // The wider search runs only when the result attribute gave no links at all, not when its links
  // turn out to belong to other operations.
  if (pointing.Size() == 0) pointing = feature->InverseAttrLink(QORIPrtBooleanOperation::InterfaceName(), "", "");
  for (const QORISpecAttribute_var& attribute : pointing) {
    const QORISpecObject_var owner = attribute ? attribute->GetOwner() : QORISpecObject_var();
    const auto operation = owner ? As<QORIPrtBooleanOperation>(owner) : QORIPrtBooleanOperation_var();
    // A link alone does not show what role the body plays, so the operation must name this feature
    // as its body.
    if (operation && operation->GetBody() == feature) return owner;
  }
  return {};
}

// Sorts a feature by kind and by two marks. With only the set mark, a feature goes to
// PlaceGeometricalElement, and with only the tool mark to PlaceBodyFeature, or to PlaceLoneSolid
// if it is a solid. With both marks its father is left alone. The test for external references
// comes first and ignores the marks, so moving it down would send such features to the ordinary
// placements.
void QORMfCCPServices::DefineFather(const QORISpecObject_var& feature, const QORFormat* format,
                                    QORIContainer_var container) {
  if (!feature) return;
  // The part comes from the feature's own container, but the paste management comes from the
  // container passed in. The latter may be null, in which case no insertion point is kept.
  const QORIContainer_var own = feature->GetFeatContainer();
  const auto part = As<QORIPrtPart>(PartOfContainer(own));
  if (!part) return;
  const auto management = container ? As<QORIPrtContCCPManagement>(container) : QORIPrtContCCPManagement_var();
  const bool setMarked = Carries(feature, "wfs_tool_aggregated");
  const bool toolMarked = Carries(feature, "mechanical_tool_aggregated");
  if (QORFormatIs(format, "QORPrtResult") && Carries(feature, "external_reference") &&
      !feature->IsSubTypeOf(MfSolidGeom)) {
    QORKivaInternalServices::AggregateAsExternalReference(feature);
  } else if (feature->IsSubTypeOf(MfSolidGeom) && !setMarked) {
    PlaceLoneSolid(feature, own, *part, management);
  } else if ((As<QORIShapeFeatureBody>(feature) || toolMarked) && !setMarked) {
    PlaceBodyFeature(feature, own, *part, management);
  } else if (!(toolMarked && setMarked)) {
    PlaceGeometricalElement(feature, format, container, own, *part, management);
  }
}

// Looks for an empty body to hold the solid, first the current one and then the main one, and
// creates a new body when neither is empty. This way a solid is not added to a body that already
// has a shape feature.
void QORMfCCPServices::PlaceLoneSolid(const QORISpecObject_var& solid, const QORIContainer_var& container,
                                      QORIPrtPart& part, const QORIPrtContCCPManagement_var& management) {
  // Once the current body is empty the search ends here, and the insertion point is not moved.
  if (const QORBaseUnknown_var current = part.GetCurrentTool(); IsEmptyBody(current)) {
    InsertThroughView(solid, current);
    return;
  }
  if (const QORBaseUnknown_var main = part.GetMainTool(); IsEmptyBody(main)) {
    if (InsertThroughView(solid, main)) MakeInsertionPoint(management, solid);
    return;
  }
  const QORISpecObject_var body = NewBody(container, part);
  if (!body) return;
  AppendChild(body, solid);
  // Only an ordered body makes the solid the next insertion point, because the order of children
  // matters there.
  if (QORZvrSetServices::IsAnOrderedSet(body, kAnySet) == S_OK) MakeInsertionPoint(management, solid);
}

// Unlike a lone solid, a body feature enters the current body even when that already holds
// features. The main body is used only when the current tool is missing or no mechanical tool.
void QORMfCCPServices::PlaceBodyFeature(const QORISpecObject_var& feature, const QORIContainer_var& container,
                                        QORIPrtPart& part, const QORIPrtContCCPManagement_var& management) {
  if (const QORBaseUnknown_var current = part.GetCurrentTool(); current && As<QORIMechanicalTool>(current)) {
    // A feature that came from a body enters the current body only through its procedural view. One without
    // (a surface that lay directly in a body) has no place there: it is refused rather than left fatherless.
    if (!InsertThroughView(feature, current)) RaiseNoDestination(__LINE__);
    MakeInsertionPoint(management, feature);
    return;
  }
  // A feature without a procedural view is not refused here as it is above: it goes on to a newly
  // created body.
  if (const QORBaseUnknown_var main = part.GetMainTool(); main && InsertThroughView(feature, main)) return;
  if (const QORISpecObject_var body = NewBody(container, part)) AppendChild(body, feature);
}

namespace {

/// Where the paste management says the user pastes: the insertion point with its mode and the paste target
/// with its position.
struct PastePlace {
  QORISpecObject_var point;
  // Replaced by the paste position when the paste target is the current set.
  int mode = 0;
  QORISpecObject_var target;
  int position = 0;
  // The tool that the insertion point stands for. It stays null when the point is an ordinary
  // feature, and AcceptsFromCurrentSet reads null as no competing place.
  QORISpecObject_var insertionTool;
};

/// Whether an unordered set of the part may receive the element.
bool MayReceive(const QORISpecObject_var& set, const QORISpecObject_var& element, const QORFormat* format,
                QORIPrtPart& part) {
  // The body for external references is kept out, so pasted elements do not mix with them.
  if (set == part.GetBodyForExternalReferences()) return false;
  if (QORZvrSetServices::IsAGSOrAnOGS(set, kPrivateSet) == S_OK) return false;
  if (IsGeometricalSet(set) && IsOrderedSet(element)) return false;
  const bool volumeIntoBody =
      QORZvrSetServices::IsABody(set) == S_OK && Carries(element, "volume") && QORFormatIs(format, "QORPrtCont");
  // A volume in the QORPrtCont format is kept out of a body unless the set is of type WFSMultiSel.
  // Other elements that got this far are accepted.
  return !volumeIntoBody || set->IsSubTypeOf("WFSMultiSel");
}

}  // namespace

// Tries places from the most to the least specific: the paste target, the current set, the first
// suitable set directly under the part, and finally a new set in the main body. An error is raised
// only when even the new set cannot be made.
void QORMfCCPServices::PlaceGeometricalElement(const QORISpecObject_var& element, const QORFormat* format,
                                               const QORIContainer_var& target, const QORIContainer_var& own,
                                               QORIPrtPart& part, const QORIPrtContCCPManagement_var& management) {
  const QORBaseUnknown_var currentTool = part.GetCurrentTool();
  // Stays null when the current tool is not a set, which skips the current-set step below.
  const QORISpecObject_var currentSet =
      As<QORIWFSTool>(currentTool) ? As<QORISpecObject>(currentTool) : QORISpecObject_var();
  PastePlace place;
  if (management) {
    management->GetCurrentForInsertion(place.point, place.mode);
    management->GetPasteTarget(place.target, place.position);
  }
  if (place.point && As<QORIMechanicalTool>(place.point)) place.insertionTool = place.point;
  // When the user pastes on the current set, the paste target overrides the stored insertion point
  // for both tool and mode.
  if (currentSet && currentSet == place.target) {
    place.insertionTool = place.target;
    place.mode = place.position;
  }
  if (PlaceByPasteTarget(element, place.target, place.position)) return;
  // A point on the solid part of a functional set stands for the whole set, so its father is taken
  // as the tool.
  if (!place.insertionTool && place.point && place.point->IsSubTypeOf("MainFunctionalSetSolid"))
    place.insertionTool = place.point->GetFather();

  QORISpecObject_var destination;
  if (currentSet && AcceptsFromCurrentSet(element, currentSet, place.insertionTool, target, format)) {
    // In an ordered set the element must follow the insertion point and not simply go last, so
    // InsertAfterCurrent does the placing and moves the point.
    if (IsOrderedSet(currentSet)) {
      InsertAfterCurrent(element, own, QORISpecObject_var(), 0);
      return;
    }
    destination = currentSet;
  }
  if (!destination) destination = SetAmongThePart(element, format, target, part);
  if (!destination) {
    // An ordered set that found no home goes directly under the part instead of being wrapped in a
    // new set.
    if (QORZvrSetServices::IsAnOGS(element, kAnySet) == S_OK) {
      AppendChild(As<QORISpecObject>(&part), element);
      return;
    }
    destination = NewSetInMainBody(own, part, Carries(element, "ogs_aggregated"));
  }
  if (!destination) RaiseNoDestination(__LINE__);
  const QORISpecObject_var father = destination->GetFather();
  // The element goes beside the destination only in after mode, with a paste target, and when the
  // father answers S_OK; S_FALSE is not enough. In other cases, or when the father keeps no
  // children, it goes inside the destination.
  if (!(place.target && place.mode == kAfterTarget && father && CanInclude(father, element, kInside) == S_OK &&
        AddAfter(father, destination, element)))
    AppendChild(destination, element);
  if (IsOrderedSet(destination)) MakeInsertionPoint(management, element);
}

// Handles the targets that settle the place by themselves. True tells the caller to stop; false
// means the target had no say and the search goes on.
bool QORMfCCPServices::PlaceByPasteTarget(const QORISpecObject_var& element, const QORISpecObject_var& target,
                                          int position) {
  const PastePlace place{{}, 0, target, position, {}};
  if (!place.target) return false;
  if (const auto withASet = As<QORIZviGeometricalFeatureWithASet>(place.target)) {
    QORBaseUnknown_var set;
    int flag = 0;
    // Only a paste inside such a feature uses its set, and only when the set is found with a zero
    // flag.
    if (place.position == kInside && withASet->GetSet(set, flag) == S_OK && set && flag == 0) {
      AppendChild(As<QORISpecObject>(set), element);
      return true;
    }
    return false;
  }
  const QORISpecObject_var father = place.target->GetFather();
  // Pasting after the target is settled here only under a RootFunctionalSet father or behind a
  // WFSGridSet. Other targets are left to the general search.
  if (place.position != kAfterTarget ||
      !((father && father->IsSubTypeOf("RootFunctionalSet")) || place.target->IsSubTypeOf("WFSGridSet")))
    return false;
  AddAfter(father, place.target, element);
  return true;
}

// Tells whether the current set may take the element. Private sets and mixtures of ordered and
// unordered sets are refused first, in either direction, and an unordered set then accepts without
// further tests.
bool QORMfCCPServices::AcceptsFromCurrentSet(const QORISpecObject_var& element, const QORISpecObject_var& set,
                                             const QORISpecObject_var& insertionTool, const QORIContainer_var& target,
                                             const QORFormat* format) {
  if (QORZvrSetServices::IsAGSOrAnOGS(set, kPrivateSet) == S_OK) return false;
  if (IsOrderedSet(set) && IsGeometricalSet(element)) return false;
  if (IsGeometricalSet(set) && IsOrderedSet(element)) return false;
  if (!IsOrderedSet(set)) return true;
  if (IsShapeBodyAllowedForPaste(element, set, target, format) != 1) return false;
  // When the insertion tool is some other place, the ordered current set gives way to it, except
  // for solids and sketches, which still go to the current set.
  return !insertionTool || insertionTool == set || element->IsSubTypeOf(MfSolidGeom) ||
         static_cast<bool>(As<QORISketch>(element));
}

// Takes the first suitable set in child order, looking only directly under the part. Private sets
// drop out on both branches, through IsShapeBodyAllowedForPaste for ordered sets and through
// MayReceive for the rest. Null makes the caller look further.
QORISpecObject_var QORMfCCPServices::SetAmongThePart(const QORISpecObject_var& element, const QORFormat* format,
                                                     const QORIContainer_var& target, QORIPrtPart& part) {
  const auto children = As<QORIDescendants>(QORBaseUnknown_var(&part));
  if (!children) return {};
  for (const QORISpecObject_var& set : children->GetDirectChildren(QORIWFSTool::InterfaceName())) {
    if (!set) continue;
    const bool candidate =
        IsOrderedSet(set) ? !IsGeometricalSet(element) && IsShapeBodyAllowedForPaste(element, set, target, format) == 1
                          : MayReceive(set, element, format, part);
    if (candidate) return set;
  }
  return {};
}

// Creates an unnamed geometrical set under the part's main tool. Null comes back when the factory
// or the main tool is missing or the creation fails, and the caller turns that into an error.
QORISpecObject_var QORMfCCPServices::NewSetInMainBody(const QORIContainer_var& container, QORIPrtPart& part,
                                                      bool ordered) {
  const auto factory = container ? As<QORIMechanicalRootFactory>(container) : QORIMechanicalRootFactory_var();
  const QORISpecObject_var main = As<QORISpecObject>(part.GetMainTool());
  QORISpecObject_var set;
  if (!factory || !main || FAILED(factory->CreateGeometricalSet(QORUnicodeString(), main, set, 0)) || !set) return {};
  // The set is created first and made ordered afterwards by its type, as the creation call is not
  // told about the order.
  if (ordered)
    if (const auto wfs = As<QORIWFSTool>(set)) wfs->SetType(kOrderedSetType);
  return set;
}
