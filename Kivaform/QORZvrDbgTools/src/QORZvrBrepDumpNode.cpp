// The dumps of one node of the naming graph: what it points at and how it was made, its creating scope and
// that scope's feature, its parents and children, its location, its history back to the node that created
// it, and the scopes that share it; and the node-list and naming-type texts.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORIJournalingSpec.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORDomain.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Colors/QORZvlColor.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORReportGNAccess.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextGPSingleton.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Kivaform/QORZvrDbgTools/src/QORZvrDumpSupport.h"

using namespace QORMfTraceManip;

// Writes the text dumps of naming-graph nodes to the shared trace stream. DumpNode rejects light
// mode and a null node, gathers what the sections share into one NodeState, and lets the mode
// number choose between detail, location, history and compact line. The history walk goes from a
// node to its parent until a step returns null, and fills a list of records that the
// creating-scope line then reads, so the walk must run first. Sections often leave their line open
// for the next one to continue, which makes the order of the calls part of the output format.
// Features are looked up through one helper that yields an empty handle for a null scope, and the
// sections test for that.
QORISpecObject_var QORZvrDump::AuthorizedFeatureOfScope(QORBrpScope* scope) {
  return scope ? As<QORISpecObject>(QORMfBRepServices::FindFeature(scope, QORMfBRepServices::FindWhenAuthorized))
               : QORISpecObject_var();
}

namespace {

QORMfCheckCode Code(int code) { return static_cast<QORMfCheckCode>(code); }

/// The marks of the node's flag word that the dumps test: a live generation has both bits of its low byte.
constexpr std::uint32_t kLiveGeneration = 0x18;
/// The history of a node has no cycle; the walk stops after this many steps all the same.
constexpr int kHistoryBound = 10000;

// Both bits must be set, so the masked value is compared with the mask and not just with zero: a
// status of 0x38 gives 0x18 and is live, while 0x08 keeps one bit and is not. The detail report,
// the history walk and the arrows all rely on this one test, so they agree on which nodes are
// live.
bool IsLive(const QORBrpObject* node) { return (node->GetStatus() & 0xFF & kLiveGeneration) == kLiveGeneration; }

// Positions in the associated-object lists start at 1. A null scope or an empty list gives an
// empty handle, which lets callers chain the result into a dynamic_cast without testing the scope
// first.
QORBaseUnknown_var FirstAssociated(const QORBrpScope* scope) {
  return scope && scope->GetNbAssociatedObjects() ? scope->GetAssociatedObject(1) : QORBaseUnknown_var();
}

QORBaseUnknown_var FirstAssociated(const QORBrpObject* node) {
  return node && node->GetNbAssociatedObjects() ? node->GetAssociatedObject(1) : QORBaseUnknown_var();
}

/// A node of a scope whose B-rep feature was built without permanent body: it only stores a name.
bool IsStorage(QORBrpObject* node) {
  // A node whose feature cannot be found, or has no B-rep interface, is not storage and gets the
  // ordinary dump.
  const auto brep = As<QORIMfBRep>(QORZvrDump::AuthorizedFeatureOfScope(node->GetScope()));
  return brep && brep->GetBRepBuildType() != MfPermanentBodyType;
}

/// The kind of an object in the compact line; empty for another kind.
const char* CompactKind(const QORBaseUnknown_var& object) {
  // The result is a prefix that WriteCompactObject puts straight before the tag, so a face with
  // tag 12 reads Face_12. A domain has no fixed name: its lowest dimension decides, for example 2
  // gives Shell_. An object of no listed kind is written as its bare tag.
  QORBaseUnknown* raw = object.Get();
  if (dynamic_cast<QORFace*>(raw)) return "Face_";
  if (dynamic_cast<QOREdge*>(raw)) return "Edge_";
  if (dynamic_cast<QORVertex*>(raw)) return "Vertex_";
  if (const auto* domain = dynamic_cast<QORDomain*>(raw)) {
    switch (domain->GetLowDimension()) {
      case 3:
        return "Lump_";
      case 2:
        return "Shell_";
      case 1:
        return "Wire_";
      default:
        return "";
    }
  }
  if (dynamic_cast<QORGeometry*>(raw)) return "Geometry_";
  return "";
}

/// The private identity services of the dump class that the sections need.
struct Services {
  // DumpNode fills these pointers because, as a member, it may name the private functions, while
  // the free functions of this namespace may not. Both must be set before a section runs, since
  // the calls through them are not tested for null.
  int (*specTag)(const QORISpecObject_var&) = nullptr;
  void (*nodeTypes)(QORBrpObject*, int&, QORListPtrQORBrpObject&, int&, int&, int&, int&,
                    QORZvrBrepDump::MFDebugReportType&, QORUnicodeString&, QORUnicodeString&) = nullptr;
};

/// Everything the node dump gathers once.
struct NodeState {
  Services services;
  // The node is never null here, as DumpNode returns before building the state. The scope the
  // caller gave and the creating scope may both be null, and each section that uses them tests
  // them itself.
  QORBrpObject* node = nullptr;
  QORBrpScope* given = nullptr;
  QORBrpScope* creating = nullptr;
  bool authorised = false;
  bool givenIsCreating = false;
  QORISpecObject_var feature;
  bool storage = false;
};

/// The types that the live-modeler naming services give the node's object in its creating body.
struct NodeTypes {
  std::string report;
  // These defaults are what the header prints when the object types are not looked up, and the
  // plural also labels the tag list in WriteRelations.
  QORUnicodeString pointed = "Undefined";
  QORUnicodeString element = "Undefined";
  QORUnicodeString plural = "cells";
};

// Storage is tested before the live flag, so a storage node is reported as such even when its flag
// word also marks a live generation. The report text is filled in every case; the object types
// need the further conditions below.
NodeTypes GatherTypes(const NodeState& state) {
  NodeTypes types;
  QORBrpObject* node = state.node;
  if (state.storage)
    types.report = "Stockage";
  else if (IsLive(node))
    types.report = "Gener-Live";
  else
    types.report = QORMfGNServices::GetReportTypeStr(node, 0).Str();
  const QORBaseUnknown_var scopeObject = FirstAssociated(state.creating);
  const QORBody_var body(dynamic_cast<QORBody*>(scopeObject.Get()));
  // The type lookup needs exactly one object on the node and a body on the creating scope. A body
  // found here also proves that the creating scope is not null, because FirstAssociated gives an
  // empty handle for a null scope; the dereference in the call below depends on that.
  if (state.storage || node->GetNbAssociatedObjects() != 1 || !body) return types;
  try {
    int topology = 0, element = 0;
    if (FAILED(QORZvlGNServices::GetGNObjectTypes(FirstAssociated(node), body, state.creating->GetGraph(), nullptr,
                                                  topology, element))) {
      // The error text goes into the element field, so WriteHeader prints it in the place of the
      // element type and the rest of the dump goes on.
      types.element = "*** Error *** GN Object not in CreatingBody ";
      return types;
    }
    QORZvlGNServices::GetGNObjectTypesName(topology, element, types.pointed, types.element, types.plural);
  } catch (const QORThrown& thrown) {
    types.element = "*** Error *** Analyse Type GN Object KO";
    // The error is flushed here and does not leave the function, so one node that cannot be
    // analysed does not stop the dump of its relations and attributes.
    thrown.Flush();
  }
  return types;
}

// The separator is written before each element but the first, so an empty list writes nothing and
// the callers need only add their own brackets.
void WriteNumbers(const QORListPtrQORBrpObject& nodes, const char* separator) {
  for (int position = 1; position <= nodes.Size(); ++position) {
    if (position > 1) Out() << separator;
    Out() << "*" << nodes[position]->GetKey();
  }
}

// A storage node gets its own closed line and returns early. For other nodes, having no object is
// marked as an error unless the creating feature is a sketch. The label part appears only when the
// caller named a scope, and the line is closed at the end.
void WriteHeader(const NodeState& state, const NodeTypes& types) {
  const std::uint32_t number = state.node->GetKey();
  if (state.storage) {
    Out() << comment << " Stockage node *" << number << " <" << types.report.c_str()
          << ">  (pointed objects : " << types.pointed << ")" << endl;
    return;
  }
  if (state.node->GetNbAssociatedObjects() == 0) {
    if (As<QORISketch>(state.feature))
      Out() << comment << "   node *" << number << " (pointed objects : 0 )";
    else
      Out() << comment << "   node *" << number << " " << comError << "(pointed objects : 0)";
  } else {
    Out() << comment << "   node *" << number << " <" << types.report.c_str() << " , " << types.element
          << "> (pointed objects :" << types.pointed << ")";
  }
  if (state.given) {
    // A node of a sketch is named by the sketch element it stands for, when there is one.
    const std::string label = state.node->GetLabel().Str();
    const auto sketch = As<QORISketch>(QORZvrDump::AuthorizedFeatureOfScope(state.given));
    const auto element = sketch ? QORMfBRepUtils::GetSketchSubElem(sketch, state.node) : QORI2DWFGeometry_var();
    if (const auto named = As<QORISpecObject>(element))
      Out() << "  [reportName : " << label.c_str() << "," << named->GetName() << "]";
    else
      Out() << "  [label : " << label.c_str() << "]";
  }
  Out() << endl;
}

void WriteCreatingScope(const NodeState& state) {
  QORBrpScope* creating = state.creating;
  // Deleted is tested before live, so a scope that is both shows as deleted. A null creating scope
  // falls through to the passive mark and is written with number 0.
  const char* s1 = creating && creating->IsDeleted() ? "<Deleted>"
                   : creating && creating->IsLive()  ? " "
                                                     : "<Passived>";
  const char* s2 = creating && creating->IsToBeSaved() ? "<ToBeSaved>" : "";
  const QORISpecObject_var& feature = state.feature;
  Out() << comment << " - creatingScope : *" << (creating ? creating->GetKey() : 0u) << " " << s1 << " " << s2 << " ,  "
        << (feature ? feature->GetDisplayName() : QORUnicodeString("NULL"));
  // Without authorisation on the spec container the feature's identity is replaced by a not-loaded
  // mark. With it, the spec tag is asked for only in full mode and is written as 0 otherwise, so a
  // 0 there does not by itself mean that the feature has no tag.
  if (state.authorised) {
    const std::uint32_t number = feature ? QORMfBRepServices::GetDiezele(feature) : 0;
    const int tag = feature && QORZvrBrepDump::FullMode() ? state.services.specTag(feature) : 0;
    Out() << " : (#" << number << ", " << tag << " , " << (feature ? feature->GetName() : QORUnicodeString("NULL"))
          << ") , ";
  } else {
    Out() << " : (Ftr ###NotLoaded###) , ";
  }
  const QORBaseUnknown_var object = FirstAssociated(creating);
  // Anything that is not a body is labelled Geometry, and that includes a scope without an object,
  // which then reads as Geometry with tag 0.
  Out() << (dynamic_cast<QORBody*>(object.Get()) ? "Body" : "Geometry") << " : "
        << (object ? QORMfTopoServices::GetTag(object) : 0) << endl;
}

// Leaves its line open, since WriteNodeAttribute or WriteDetail ends it, and writes nothing when
// all three counts are 0. Each group adds a comma only if an earlier group was written. Two
// objects with tags 7 and 9, one father *4 and no son give "cells [ 7 , 9 ] , fathers [*4]" when
// the plural is still its default.
void WriteRelations(const NodeState& state, const NodeTypes& types) {
  QORBrpObject* node = state.node;
  QORListPtrQORBrpObject parents, children;
  const int associated = node->GetNbAssociatedObjects();
  const int fathers = QORMfGNServices::GetParents(node, parents);
  const int sons = QORMfGNServices::GetChildrens(node, children);
  if (associated + fathers + sons == 0) return;
  Out() << comment << "    - ";
  if (associated > 0) {
    Out() << types.plural << " [ ";
    for (int position = 1; position <= associated; ++position) {
      if (position > 1) Out() << " , ";
      Out() << QORMfTopoServices::GetTag(node->GetAssociatedObject(position));
    }
    Out() << " ] ";
  }
  if (fathers > 0) {
    if (associated > 0) Out() << ", ";
    Out() << "fathers [";
    WriteNumbers(parents, ",");
    Out() << "] ";
  }
  if (sons > 0) {
    if (associated > 0 || fathers > 0) Out() << ", ";
    Out() << "sons    [";
    WriteNumbers(children, ",");
    Out() << "] ";
  }
}

void WriteNodeAttribute(const NodeState& state) {
  if (!state.given) return;
  QORUnicodeString value;
  // Only a result of 1 counts as an attribute found. The line break that follows ends the line
  // WriteRelations may have left open, so it is written only when there is an attribute to show.
  if (QORMfGNServices::GetStringAttributeOnNode(state.given, state.node, "TwbKeyTopBottom", value) != 1) return;
  Out() << endl;
  Out() << comment << "    - attributs poses sur le noeud dans le contexte du scope *" << state.given->GetKey() << endl;
  Out() << comment << "       .attr TWB : " << value;
}

/// The graphic-property record of the node in its creating scope, from the colour-on-context component;
/// null without component or record.
std::unique_ptr<QORZvrColorOnContextGPSingleton> NodeColourRecord(QORBrpObject* node) {
  // The three refusals, no component, no creating scope and a failed request, all end in null,
  // which ReadProperty accepts.
  const auto colours = QORCreateInstance<QORIZvrColorOnContextServices>("ZvrColorOnContextServices");
  std::unique_ptr<QORZvrColorOnContextGPSingleton> record;
  if (!colours || !node->GetScope() || FAILED(colours->GetGPOnContext(node->GetScope(), node, record))) return nullptr;
  return record;
}

/// Who set a stored property, by the legacy class of its priority.
void WriteOwner(const QORBrpPriorityAndOwnerAttr& stored, const char* property) {
  const std::uint32_t owner = stored.GetOwner();
  switch (QORZvlColor::ManagePriorityLegacy(stored.GetPriority())) {
    case 20:
      Out() << " o owner: tool #" << owner;
      break;
    case 40:
      Out() << " o owner: feature #" << owner;
      break;
    case 60:
      // An import is the one valid class written without an owner number.
      Out() << " o owner: import ";
      break;
    case 80:
      Out() << " o owner: brep feature #" << owner;
      break;
    default:
      Out() << " !!!!!! " << property << " Owner is INVALID!!!!";
      break;
  }
  Out() << endl;
}

/// What one property of the record stores, with its owner, and what it shows.
struct ShownProperty {
  // This raw pointer comes from the colour record and is not deleted here. WriteColours keeps the
  // record alive in a local variable until both properties are written, and that order of
  // lifetimes must be kept.
  QORBrpPriorityAndOwnerAttr* stored = nullptr;
  QORVisPropertiesValues storedValues;
  QORVisPropertiesValues shownValues;
  unsigned char shownDefault = 1;
};

// Without a record the defaults stay: no stored entry, and the shown value flagged as default.
// WriteColours then prints N/A for the stored part and takes the default wording for the displayed
// part, with no special case of its own.
ShownProperty ReadProperty(QORZvrColorOnContextGPSingleton* record, QORVisPropertyType type) {
  ShownProperty property;
  if (!record) return property;
  unsigned char storedFlag = 1;
  record->GetStoredPAOAndValue(type, property.stored, property.storedValues, storedFlag);
  record->GetValue(type, property.shownValues, property.shownDefault);
  return property;
}

// GetColor reports success with 0. Components 255, 128 and 0 become "255 128 0"; a set without
// colour gives an empty text, so a black of "0 0 0" stays distinct from no colour at all.
std::string ColourText(const QORVisPropertiesValues& values) {
  unsigned int red = 0, green = 0, blue = 0;
  if (values.GetColor(red, green, blue) != 0) return "";  // not valuated
  return std::to_string(red) + " " + std::to_string(green) + " " + std::to_string(blue);
}

std::string OpacityText(const QORVisPropertiesValues& values) {
  unsigned int opacity = 0;
  return values.GetOpacity(opacity) == 0 ? std::to_string(opacity) : "";
}

/// The colour and opacity that the node stores, with who set them, and those it shows in its creating scope.
void WriteColours(QORBrpObject* node) {
  const auto record = NodeColourRecord(node);
  const ShownProperty colour = ReadProperty(record.get(), QORVPColor);
  const ShownProperty opacity = ReadProperty(record.get(), QORVPOpacity);
  Out() << endl;
  Out() << " o Color --------------------" << endl;
  // An entry whose owner is 0 is treated like a missing entry, so WriteOwner is reached only with
  // a stored entry and a non-zero owner.
  if (!colour.stored || colour.stored->GetOwner() == 0) {
    Out() << " o stored: N/A" << endl;
  } else {
    Out() << " o stored: " << ColourText(colour.storedValues).c_str() << endl;
    WriteOwner(*colour.stored, "Color");
  }
  Out() << (colour.shownDefault ? " o default displayed: " : " o overloaded displayed: ")
        << ColourText(colour.shownValues).c_str() << endl;
  Out() << " o Opacity ------------------" << endl;
  if (!opacity.stored || opacity.stored->GetOwner() == 0) {
    Out() << " o stored: N/A" << endl;
  } else {
    Out() << " o stored: " << OpacityText(opacity.storedValues).c_str() << endl;
    WriteOwner(*opacity.stored, "Opacity");
  }
  Out() << (opacity.shownDefault ? " o default displayed: " : " o overload displayed: ")
        << OpacityText(opacity.shownValues).c_str() << endl;
  Out() << endl;
}

// Applies only to faces, that is cells of dimension 2, of a feature that keeps colours on nodes.
// The copy mark is written for each such node that is a copy, while the colour request is made
// only under its debug option.
void WriteColourPart(const NodeState& state) {
  if (!state.feature || !QORZvrColorOnNodeServices::COLORS_ON_NODES(state.feature)) return;
  const auto* face = CellOf(FirstAssociated(state.node));
  if (!face || face->GetDimension() != 2) return;
  Out() << endl;
  if (state.node->IsACopyNode()) Out() << " Is GenerCopy" << endl;
  if (QORZvrBrepDump::Debug(ZVRDebug_DumpNodesProperty)) WriteColours(state.node);
}

void WriteDetail(const NodeState& state) {
  const NodeTypes types = GatherTypes(state);
  WriteHeader(state, types);
  // The creating scope is left out for storage nodes, and also when the caller's scope is the
  // creating scope.
  if (!state.storage && !state.givenIsCreating) WriteCreatingScope(state);
  WriteRelations(state, types);
  WriteNodeAttribute(state);
  WriteColourPart(state);
  Out() << endl;
}

void WriteLocation(const NodeState& state, int mode) {
  if (state.storage) {
    Out() << endl;
    return;
  }
  Out() << comment << "   node *" << state.node->GetKey();
  const QORBrpLocation_var location = QORBrpLocation::OfNode(state.node, 2);
  const QORINamingContext_var context = NamingContextOf(state.feature);
  if (location) QORZvrBrepDump::DumpBrpLocation(location.Get(), context, mode);
  Out() << endl;
}

/// A node met by the history walk, and how: its history type, or -1, -2, ... for the parents it listed.
using Record = std::pair<QORBrpObject*, int>;

/// Writes the listed parents and records them with -1, -2, ... in list order.
void WriteParentList(const QORListPtrQORBrpObject& parents, std::vector<Record>& records) {
  // The code counts the parents actually written and not their place in the list. For a list of A,
  // null, B the records are A with -1 and B with -2, and the text has one comma.
  int listed = 0;
  bool first = true;
  for (QORBrpObject* parent : parents) {
    if (!parent) continue;
    if (!first) Out() << ",";
    first = false;
    Out() << "*" << parent->GetKey();
    records.emplace_back(parent, -(++listed));
  }
}

/// What the naming services tell of one node of the walk: its parents and its covering.
struct HistoryStep {
  HistoryStep(QORBrpObject* inNode, std::vector<Record>& inRecords) : node(inNode), records(inRecords) {}

  QORBrpObject* node = nullptr;
  QORListPtrQORBrpObject parents;
  int count = 0;
  QORBrpObject* first = nullptr;
  int q = 0;
  int c = 0;
  std::string covering;  // "(c)" of a counted covering
  // The step holds a reference to the list owned by DumpNode, so what List adds is still there
  // after the step object is gone.
  std::vector<Record>& records;

  /// Writes the parents between two texts, recording them.
  void List(const char* before, const char* after) {
    Out() << before;
    WriteParentList(parents, records);
    Out() << after;
  }
};

// A modification must have exactly one parent, and only then does the walk go on. The parent is
// not recorded here, because the next step records it with its own type. No parent or several are
// written as an error and stop the walk.
QORBrpObject* WriteModification(const HistoryStep& step) {
  if (step.count == 0) Out() << comError << " Modif sans Parent ";
  if (step.count == 1) {
    Out() << " <-M- ";
    return step.first;
  }
  if (step.count >= 2) Out() << comError << " Modif n Parents  --> Simplif ";
  return nullptr;
}

// The live flag is tested first, so a live generation shows no parents even if some were reported.
// A generation ends the walk in every case: its parents are listed and recorded but not followed.
// The comma operator keeps the line break inside the last branch.
QORBrpObject* WriteGeneration(HistoryStep& step) {
  if (IsLive(step.node))
    Out() << " <-GL " << endl;
  else if (step.count == 0)
    Out() << " <-G " << endl;
  else
    step.List(step.node->IsACopyNode() ? " <-Gcopy- [" : " <-G- [", "]"), Out() << endl;
  return nullptr;
}

QORBrpObject* WriteGenerationCovering(HistoryStep& step) {
  if (step.count == 0) {
    Out() << " <-GCov(G)";
    if (step.q == 1) Out() << "(" << step.c << ")" << endl;
  } else {
    Out() << (step.node->IsACopyNode() ? " <-GCov(G)Gcopy" : " <-GCov(G)") << step.covering.c_str();
    step.List("- [", "]");
  }
  return nullptr;
}

/// A covering, a pseudo-covering or a covering of a wire body: one parent continues the walk.
QORBrpObject* WriteCovering(HistoryStep& step, QORZvrBrepDump::MFDebugReportType type) {
  const bool plain = type == QORZvrBrepDump::MFDebugReport_Covering;
  const bool pseudo = type == QORZvrBrepDump::MFDebugReport_PseudoCovering;
  if (step.count == 0) {
    Out() << comError
          << (plain    ? " Covering sans Parent "
              : pseudo ? " PseudoCovering sans Parent "
                       : " TWBCovering sans Parent ");
    return nullptr;
  }
  const char* name = plain ? " <-C" : pseudo ? " <-PCov(M)" : " <-TWBCov(M)";
  if (step.count == 1) {
    if (plain)
      Out() << name << step.covering.c_str() << "- ";
    else
      Out() << name << " " << step.covering.c_str() << "-";
    // The parent is recorded with -1 as a listed parent here, and again with its own type when the
    // walk reaches it in the next step.
    step.records.emplace_back(step.first, -1);
    return step.first;
  }
  Out() << name << step.covering.c_str();
  step.List("- [", "]");
  if (!plain) Out() << endl;
  return nullptr;
}

// A simplification merges at least two parents, so 0 or 1 is written as an error. With several
// parents there is no single way back, and the walk ends after listing them.
QORBrpObject* WriteSimplification(HistoryStep& step) {
  if (step.count <= 1)
    Out() << comError << " Simplif 0 ou 1 Parent ";
  else
    step.List(" <-S- [", "]"), Out() << endl;
  return nullptr;
}

/// One step of the walk; the next node, or null where the walk stops.
QORBrpObject* WriteHistoryStep(const Services& services, QORBrpObject* node, std::vector<Record>& records) {
  HistoryStep step(node, records);
  int a = 0, b = 0;
  auto type = QORZvrBrepDump::MFDebugReport_NotTyped;
  QORUnicodeString typeText, info;
  services.nodeTypes(node, step.count, step.parents, a, b, step.q, step.c, type, typeText, info);
  // The count is taken again from the list itself, so the branches that test it and the access to
  // parents[1] below cannot disagree with the list.
  step.count = step.parents.Size();
  // The node is recorded before its parents, which keeps the records in the order of the walk. The
  // type is stored as a plain integer that Arrow later switches on, so the values of the report
  // enum and the cases there must stay in step.
  records.emplace_back(node, static_cast<int>(type));
  step.covering = step.q == 1 ? "(" + std::to_string(step.c) + ")" : "";
  step.first = step.count ? step.parents[1] : nullptr;
  switch (type) {
    case QORZvrBrepDump::MFDebugReport_Modification:
      return WriteModification(step);
    case QORZvrBrepDump::MFDebugReport_Generation:
      return WriteGeneration(step);
    case QORZvrBrepDump::MFDebugReport_GenerationCovering:
      return WriteGenerationCovering(step);
    case QORZvrBrepDump::MFDebugReport_Covering:
    case QORZvrBrepDump::MFDebugReport_PseudoCovering:
    case QORZvrBrepDump::MFDebugReport_TWBCovering:
      return WriteCovering(step, type);
    case QORZvrBrepDump::MFDebugReport_Simplification:
      return WriteSimplification(step);
    case QORZvrBrepDump::MFDebugReport_NotTyped:
      return nullptr;
    default:
      Out() << comError << " Noeud de type inconnu! ";
      return nullptr;
  }
}

// Writes a number, then the link that the step chooses. A modification of *9 into *12, where *9
// was generated from *3 and *5, reads "*12 <-M- *9 <-G- [*3,*5]" and leaves the records 12 and 9
// with their types, then 3 with -1 and 5 with -2.
void WriteHistory(const NodeState& state, std::vector<Record>& records) {
  Out() << comment << " Histo nodes ";
  QORBrpObject* node = state.node;
  for (int step = 0; node && step < kHistoryBound; ++step) {
    Out() << "*" << node->GetKey();
    node = WriteHistoryStep(state.services, node, records);
  }
}

/// "(name,#number,*scope)" of a node with a creating scope; false without one.
bool WriteScopeEntry(const QORBrpObject* node, const char* opening) {
  QORBrpScope* scope = node->GetScope();
  if (!scope) return false;
  const std::uint32_t number = scope->GetIdentifier().GetULong32();
  QORUnicodeString name;
  // An identifier of 0 skips the feature search and leaves the name empty, but the entry is still
  // written with its numbers. The journaling name is preferred over the display name when the
  // feature offers one.
  if (const QORISpecObject_var feature = number ? QORZvrDump::AuthorizedFeatureOfScope(scope) : QORISpecObject_var()) {
    const auto journaling = As<QORIJournalingSpec>(feature);
    name = journaling ? journaling->GetJournalingName() : feature->GetDisplayName();
  }
  Out() << opening << name << ",#" << number << ",*" << scope->GetKey() << ")";
  return true;
}

const char* Arrow(int code, const QORBrpObject* node) {
  switch (code) {
    case 0:
      return " <-M- ";
    case 1:
      return IsLive(node) ? " <-GL- " : " <-G- ";
    case 2:
      return " <-GCov(G)- ";
    case 3:
      return " <-C- ";
    case 4:
      return " <-PCov(M)- ";
    case 5:
      return " <-S- ";
    case 7:
      return " <-TWBCov(M)- ";
    case 8:
      return " \?\?\?\?\?\?\? ";
    default:
      return "";
  }
}

void WriteCreatingScopes(const std::vector<Record>& records) {
  Out() << comment << "CreatingScope : name,*BrpEle,#ele : ";
  for (size_t at = 0; at < records.size(); ++at) {
    const auto& [node, code] = records[at];
    WriteScopeEntry(node, " (");
    // The sign separates the two kinds of record: a value from 0 up is a history type and gets its
    // arrow, a negative one is a listed parent.
    if (code >= 0) {
      Out() << Arrow(code, node);
      continue;
    }
    Out() << "[";
    bool first = true;
    for (size_t next = at + 1; next < records.size(); ++next) {
      // The scope is tested before the comma is written, because WriteScopeEntry writes nothing
      // for a node without scope and a lone separator would be left.
      if (!records[next].first->GetScope()) continue;
      if (!first) Out() << ",";
      first = false;
      WriteScopeEntry(records[next].first, "(");
    }
    Out() << "]";
    break;
  }
  Out() << endl;
}

void WriteMembership(const NodeState& state) {
  QORBrpScope* creating = state.creating;
  if (!creating) {
    Out() << comError << " CreatingScope not found ";
    Out() << endl;
    return;
  }
  QORBrpGraph* graph = creating->GetGraph();
  if (!graph) return;
  Out() << comment << " is in Scopes : (CS *" << creating->GetKey() << ",#" << creating->GetIdentifier().GetULong32()
        << ") ";
  bool first = true;
  for (int position = 1; position <= graph->GetNbScopes(); ++position) {
    QORBrpScope* scope = graph->GetScope(position);
    // The creating scope was already written as CS at the head of the line, so it is passed over
    // here. The others are asked one by one, which makes the cost grow with the number of scopes
    // in the graph.
    if (scope == creating || !scope->Holds(state.node)) continue;
    if (!first) Out() << ",";
    first = false;
    Out() << "(*" << scope->GetKey() << ",#" << scope->GetIdentifier().GetULong32() << ")";
  }
  Out() << endl;
}

/// "kind + tag + (body_tag)" of a node's first object.
void WriteCompactObject(const QORBrpObject* node) {
  const QORBaseUnknown_var object = FirstAssociated(node);
  Out() << CompactKind(object) << QORMfTopoServices::GetTag(object);
  if (QORBrpScope* scope = node->GetScope())
    Out() << "(body_" << QORMfTopoServices::GetTag(FirstAssociated(scope)) << ")";
}

void WriteCompact(QORBrpObject* node) {
  if (node->GetNbAssociatedObjects() == 0) return;
  Out() << "[";
  WriteCompactObject(node);
  Out() << "]";
  // What the naming library tells of the node's history: its fathers, its sons, and for a covering whether it
  // covers and how many nodes.
  int fathersCount = 0, sons = -9999, covers = 0, covered = -9999;
  const int type = QORReportGNAccess::GetNodeType(node, fathersCount, sons, covers, covered);
  const auto& fathers = node->GetFathers();
  // For these types the number of fathers chooses the word: fewer than two is a modification, two
  // or more a simplification. In the last branch the question marks are escaped because two of
  // them before a minus sign form a trigraph, which older language modes would replace by a tilde.
  if (type == 0 || type == 3 || type == 4 || type == 5)
    Out() << (fathers.size() < 2 ? " <-MODIFICATION- " : " <-SIMPLIFICATION- ");
  else if (type == 1 || type == 2)
    Out() << " <-CREATION- ";
  else if (type == 6)
    Out() << " <-\?\?\?- ";
  Out() << "[";
  bool first = true;
  for (const QORBrpObject* father : fathers) {
    if (!first) Out() << ", ";
    first = false;
    // A father without object leaves an empty place between the commas, so the number of places
    // still equals the number of fathers.
    if (father->GetNbAssociatedObjects()) WriteCompactObject(father);
  }
  Out() << "]";
  if (type == 3 && covers == 1)
    Out() << "  Info=" << covered;
  else if (type == 1 && fathersCount == 1)
    Out() << "  Info=" << sons;
  Out() << endl;
}

}  // namespace

// The short form asks for mode 1 with no scope, so the dump has no label part and no attribute
// line, and names the creating scope unless the node is storage.
QORMfCheckCode QORZvrBrepDump::DumpNode(QORBrpObject* node) { return DumpNode(node, nullptr, 1, 0); }

QORMfCheckCode QORZvrBrepDump::DumpNode(QORBrpObject* node, QORBrpScope* scope, int mode, int check) {
  (void)check;
  // Light mode is tested before the node, so even a null node returns 0 then; otherwise null
  // writes a line and returns 1.
  if (LightMode()) return Code(0);
  if (!node) {
    Out() << comment << "   node is NULL " << endl;
    return Code(1);
  }
  NodeState state;
  state.services = {&GetSpecTag, &GetNodeTypeAndInfos};
  state.node = node;
  state.given = scope;
  state.creating = node->GetScope();
  state.authorised = QORMfBRepServices::SpecContainerAuthorized(state.creating ? state.creating->GetGraph() : nullptr);
  state.givenIsCreating = scope && scope == state.creating;
  state.feature = QORZvrDump::AuthorizedFeatureOfScope(state.creating);
  state.storage = IsStorage(node);

  // Mode 4 is the one that writes both detail and history. The debug option adds the location line
  // to modes that do not write the detail, so with it mode 3 gives location and then history,
  // while mode 1 is unchanged.
  if (mode == 1 || mode == 4) {
    WriteDetail(state);
  } else if (mode == 2 || mode == 6 || mode == 9 || Debug(ZVRDebug_DumpGN)) {
    WriteLocation(state, mode);
  }
  if (mode == 3 || mode == 4) {
    // The records live for one dump only: WriteHistory fills them and WriteCreatingScopes reads
    // them, so these two calls cannot change places.
    std::vector<Record> records;
    WriteHistory(state, records);
    WriteCreatingScopes(records);
    WriteMembership(state);
  }
  if (mode == 100) WriteCompact(node);
  return Code(0);
}

void QORZvrBrepDump::DumpNODES(const char* title, const QORListPtrQORBrpObject& nodes) { DumpNODESP(title, &nodes); }

// Writes only in full mode. A null pointer and an empty list get different texts, so the reader of
// a dump can tell a list that was not given from one without nodes.
void QORZvrBrepDump::DumpNODESP(const char* title, const QORListPtrQORBrpObject* nodes) {
  if (!FullMode()) return;
  Out() << comment << title;
  if (!nodes) {
    Out() << " : *** Pointeur NULL ***" << endl;
    return;
  }
  if (nodes->Size() == 0) {
    Out() << " : *** Empty ***" << endl;
    return;
  }
  Out() << " : ( nb Elem : " << nodes->Size() << ")" << endl;
  for (int position = 1; position <= nodes->Size(); ++position) {
    Out() << comment << "   elem " << position << " : ";
    DumpGN((*nodes)[position]);
    Out() << endl;
  }
}

void QORZvrBrepDump::DumpGNNamingType(const char* title, int namingType) {
  static const char* const names[] = {"Standard", "KeepNaming", "NamingWithLocation", "NamingByBridge",
                                      "NamingWithoutLink"};
  Out() << title << " : ";
  // The bounds must follow the table, which has five names for 0 to 4. A value of 2 writes
  // NamingWithLocation, and one outside the range, such as 7 or -1, is written as the number. The
  // line is left open for the caller.
  if (namingType >= 0 && namingType <= 4)
    Out() << names[namingType];
  else
    Out() << namingType;
}
