// The dumps of the naming graph of a part and of its scopes. On the way they check what they write: each
// scope's node counts against the objects of its body, the naming library's report check, and the state of
// the feature behind each scope; what they find goes into the text and into the check code.

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORTopology.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/Errors/QORIDump.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORIFeatureRoles.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Naming/QORBrpGNObjectManager.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpVisuAttributeOnScope.h"
#include "Host/Naming/QORIGnAssociatedObject.h"
#include "Host/Naming/QORReportScopeElt.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORVisTypes.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Kivaform/QORZvrDbgTools/src/QORZvrDumpSupport.h"

using namespace QORMfTraceManip;

namespace {

/// The codes that the graph and scope dumps return.
enum class GraphCode : int { None = 0, ScopeFound = 1, NullGraph = 3, NullScope = 4, FeatureGone = 5, NoNodes = 6 };

// The cast keeps the number, and callers rely on it: DumpGraph compares the result with 0 and
// stores it in a list of integers.
QORMfCheckCode Code(GraphCode code) { return static_cast<QORMfCheckCode>(code); }

// Modes 0 and 1, like unlisted values, read as "Light". Modes 5 and 6 exist for the graph alone:
// DumpGraph handles them without calling DumpScope, so ScopeTitle has no name for them.
const char* GraphTitle(int mode) {
  switch (mode) {
    case 2:
      return "Node";
    case 3:
      return "Location";
    case 4:
      return "Objets Selection";
    case 5:
      return "Bridge";
    case 6:
      return "Sorter";
    default:
      return "Light";
  }
}

/// The scope titles drop the final "s" of the graph's "Objets Selection", and the light mode has none.
const char* ScopeTitle(int mode) {
  switch (mode) {
    case 2:
      return "Node";
    case 3:
      return "Location";
    case 4:
      return "Objet Selection";
    default:
      return "";
  }
}

/// What the graph's object manager registers, in order: the kinds that have an identifier.
std::vector<QORBrpGNObjectManager::Kind> RegisteredKinds(const QORBrpGraph* graph) {
  // Without a graph the list stays empty. The loops over kinds then do nothing, so a scope that
  // belongs to no graph gets neither counts nor node lines.
  std::vector<QORBrpGNObjectManager::Kind> kinds;
  if (!graph) return kinds;
  const QORBrpGNObjectManager manager(*graph);
  for (const auto& kind : manager.GetKinds())
    if (kind.identifier) kinds.push_back(kind);
  return kinds;
}

// The graph must not be null: the manager is built from it before RegisteredKinds makes its own
// test. DumpGraph calls this after its null check.
std::string KindsText(const QORBrpGraph* graph) {
  std::string text;
  const QORBrpGNObjectManager manager(*graph);
  for (const auto& kind : RegisteredKinds(graph)) {
    // Topology types 1 and 2 have a mode of their own: for type 1, mode word 2 gives
    // "CompleteMode", 1 gives "PartialMode" and 0 gives "without". Other types do not ask for a
    // mode and take the last branch, "PartialMode".
    const bool followedByMode = kind.topologyType == 1 || kind.topologyType == 2;
    const int modeWord = followedByMode ? manager.GetMode(kind.topologyType) : 0;
    if (followedByMode && modeWord == 2)
      text += std::string(" with ") + kind.name.Str() + " nodes (CompleteMode)";
    else if (followedByMode && modeWord != 1)
      text += std::string(" without ") + kind.name.Str() + " nodes";
    else
      text += std::string(" with ") + kind.name.Str() + " nodes (PartialMode)";
  }
  return text;
}

// Check values other than 0 and 1 get an empty ending, in step with DumpGraph, which writes its
// closing line for those two values alone.
const char* GraphClosing(int check) {
  if (check == 0) return ")  --------------------------------";
  if (check == 1) return ")  -----<Error/Warning only>-------";
  return "";
}

// The number is stored in the scope's own identifier, so a line can still name the feature when it
// is deleted or not loaded.
std::uint32_t FeatureNumber(const QORBrpScope* scope) { return scope->GetIdentifier().GetULong32(); }

/// The kind of a scope's only associated object, as the scope lines name it.
const char* AssociatedKind(const QORBaseUnknown_var& object) {
  // The tests run from body to domain, and "geometry" is what remains, not something that was
  // recognised.
  if (dynamic_cast<QORBody*>(object.Get())) return "body";
  if (CellOf(object)) return "cell";
  if (dynamic_cast<QORTopology*>(object.Get())) return "domain";
  return "geometry";
}

/// Writes the one-line identity of a feature.
using FeatureWriter = void (*)(const QORISpecObject_var&);

/// Everything a scope line says of the scope and of the feature behind it.
struct ScopeState {
  // GatherScope leaves this null. DumpScope must set it before any of the writers below runs,
  // since they call through it without a test.
  FeatureWriter writeFeature = nullptr;
  QORBrpScope* scope = nullptr;
  QORBrpGraph* graph = nullptr;
  // Null when the scope has no graph or the graph knows no bridge for it.
  QORBrpBridge* bridge = nullptr;
  // Decides how a missing feature is reported: deleted when the container is authorised, otherwise
  // merely not loaded.
  bool authorised = false;
  // The scope's own key, written after "Scope *". It is not to be mixed up with featureNumber,
  // which is written after "#".
  std::uint32_t number = 0;
  std::uint32_t featureNumber = 0;
  QORISpecObject_var feature;
  /// What a scope without feature was made for, such as a node of a construction log.
  QORIGnAssociatedObject_var associated;
  QORISpecObject_var father;
  bool upToDate = false;
  bool inactive = false;
  bool updateError = false;
  // Narrows the objects that the counts look for in the body. It is null when the feature gives
  // none or the request for it fails.
  QORSoftwareConfiguration_var configuration;
  int nbNodes = 0;
  // Null unless the scope's first associated object is a body. Without it the object count of each
  // kind is 0.
  QORBody_var body;
};

// For one kind, the nodes that the scope holds against the objects found in its body.
// WriteScopeState fills these and WriteCountCheck compares them.
struct KindCount {
  QORString name;
  int nodes = 0;
  int objects = 0;
};

}  // namespace

namespace {

// Reads the scope and its feature once, up front, so that the writers work on one consistent set
// of values. The scope must not be null.
ScopeState GatherScope(QORBrpScope* scope) {
  ScopeState state;
  state.scope = scope;
  state.graph = scope->GetGraph();
  state.bridge = state.graph ? state.graph->GetBridge(scope) : nullptr;
  state.authorised = QORMfBRepServices::SpecContainerAuthorized(state.graph);
  state.number = scope->GetKey();
  state.featureNumber = FeatureNumber(scope);
  state.feature = QORZvrDump::AuthorizedFeatureOfScope(scope);
  // Exactly one side is filled: with a feature, associated stays null; without one, the feature's
  // flags, father and configuration keep their defaults.
  if (state.feature) {
    state.upToDate = state.feature->IsUpToDate(QORBaseUnknown_var()) != 0;
    state.father = state.feature->GetFather();
    if (const auto properties = As<QORIMechanicalProperties>(state.feature))
      state.inactive = properties->IsInactive() != 0;
    if (const auto errors = As<QORIUpdateError>(state.feature)) state.updateError = errors->GetUpdateError() != nullptr;
    // The call demands a body as well, but it is dropped here: the counts use the body associated
    // with the scope itself, taken further down.
    QORBody_var featureBody;
    if (FAILED(QORZvrBrepDump::GetConfigInfos(state.feature, featureBody, state.configuration)))
      state.configuration = nullptr;
  } else {
    state.associated = scope->GetSpecObject();
  }
  state.nbNodes = scope->GetNbNodes(QORBrpScope::All);
  // Associated objects are numbered from 1, and the first is fetched only after the count shows
  // that there is one.
  const QORBaseUnknown_var first =
      scope->GetNbAssociatedObjects() ? scope->GetAssociatedObject(1) : QORBaseUnknown_var();
  state.body = QORBody_var(dynamic_cast<QORBody*>(first.Get()));
  return state;
}

/// " kind : tag" of a scope with exactly one associated object, else the error text.
void WriteAssociatedObject(const QORBrpScope* scope, const char* separator, const char* missing) {
  // None and several are treated alike: both give the missing text. A caller that wants its own
  // error instead passes an empty text and tests the count itself.
  if (scope->GetNbAssociatedObjects() == 1) {
    const QORBaseUnknown_var object = scope->GetAssociatedObject(1);
    Out() << AssociatedKind(object) << separator << QORMfTopoServices::GetTag(object);
  } else {
    Out() << missing;
  }
}

// Index 0 means a scope dumped on its own, which opens a frame in modes 2 and up; DumpScope closes
// it under the same condition. From a graph the index is the scope's position, from 1, and is
// written before the scope.
void WriteScopeHeader(int index, int mode) {
  if (mode >= 2 && index == 0) {
    Out() << enter << "---  Dump Scope ----- <" << ScopeTitle(mode) << "> ----------------" << endl << comment;
  } else if (mode >= 2) {
    Out() << comment << index << "--->";
  } else if (index != 0) {
    Out() << comment << index << " ";
  }
}

/// The state of the scope and its node counts; the code of what it found.
GraphCode WriteScopeState(const ScopeState& state, int mode, std::vector<KindCount>& counts) {
  QORBrpScope* scope = state.scope;
  // A live scope in an authorised container should lead to something, so finding neither feature
  // nor associated object is an error. The return comes before any count is taken, so
  // WriteCountCheck has nothing to report for such a scope.
  if (scope->IsLive() && !state.feature && !state.associated && state.authorised) {
    Out() << "  (" << state.nbNodes << ") " << comError << " Lien scope (Actif) / Feature detruit (#"
          << state.featureNumber << ")  ,  ";
    return GraphCode::FeatureGone;
  }
  GraphCode code = GraphCode::None;
  // Deleted takes precedence over passive. The three blanks have the width of a flag and keep the
  // columns of the light dump aligned.
  std::string s1 = scope->IsDeleted() ? "<D>" : scope->IsPassive() ? "<P>" : "   ";
  std::string s2 = scope->IsToBeSaved() ? "<S>" : "   ";
  // Unlike a lost feature this does not end the line: the counts still follow, so a body whose
  // objects have no nodes shows up as missing nodes.
  if (state.nbNodes == 0) {
    Out() << " " << s1.c_str() << " " << s2.c_str() << "  (" << comError << " pas de nodes) ,  ";
    code = GraphCode::NoNodes;
  }
  // The detailed modes replace the short flags with words. An unset flag becomes empty here, as
  // these lines need no columns.
  if (mode >= 2) {
    s1 = scope->IsDeleted() ? "<Deleted>" : !scope->IsPassive() ? "" : "<Passived>";
    s2 = scope->IsToBeSaved() ? "<tobeSaved>" : "";
  }
  Out() << " " << s1.c_str() << " " << s2.c_str();
  for (const auto& kind : RegisteredKinds(state.graph)) {
    // The call fills this list, but just the number it returns is used. It is declared inside the
    // loop so that each kind starts with an empty one.
    QORListValQORBaseUnknown_var objects;
    const int found = state.body ? QORZvlGNServices::GetBodyToFollowGNObjects(state.body, state.configuration.Get(),
                                                                              state.graph, kind.topologyType, objects)
                                 : 0;
    KindCount count{kind.name, scope->GetNbNodes(kind.topologyType), found};
    Out() << "  ( " << kind.name.Str().c_str() << " nbNodes " << count.nodes << " - nbObject " << count.objects
          << ") , ";
    counts.push_back(count);
  }
  return code;
}

// Takes single values instead of a ScopeState because WriteHolderFeature uses it too, for holding
// scopes whose state was not gathered.
void WriteFatherPart(FeatureWriter writeFeature, const QORISpecObject_var& feature, bool upToDate, bool inactive,
                     bool updateError, const QORISpecObject_var& father) {
  writeFeature(feature);
  Out() << (upToDate ? " <Updated> " : " <NotUpdated> ");
  if (inactive) Out() << " <Inactived> ";
  if (updateError) Out() << " <UpdateERROR> ";
  Out() << " [ father :";
  if (father)
    writeFeature(father);
  else
    Out() << "*** Null Pointer *** ";
  Out() << "] , ";
}

// The cases go from the most to the least that is known: the feature, the object the scope was
// made for, and finally just the feature's number, read as deleted or not loaded by the
// container's authorisation.
void WriteFeaturePart(const ScopeState& state) {
  if (state.feature) {
    WriteFatherPart(state.writeFeature, state.feature, state.upToDate, state.inactive, state.updateError, state.father);
  } else if (state.associated) {
    QORGnIdentifier identifier;
    state.associated->GetGNIdentifier(identifier);
    Out() << "SpecGnId: ";
    QORZvrBrepDump::DumpGnIdentifier(identifier);
    Out() << " ";
  } else if (state.authorised) {
    Out() << " *** Feature Deleted #" << state.featureNumber << " *** ";
  } else {
    Out() << "### Feature #" << state.featureNumber << " NotLoaded ### ";
  }
  if (state.bridge) Out() << "(Assoc Bridge *" << state.bridge->GetNumber() << ") , ";
  // The missing text is empty because the error depends on one more condition, tested next.
  WriteAssociatedObject(state.scope, " : ", "");
  // A result its feature replaced is let go by the graph: its scope has no body by design.
  if (state.scope->GetNbAssociatedObjects() != 1 && !state.scope->HasLetGoItsResult())
    Out() << comError << " No Body/Geometry associated";
}

/// The scopes of B-rep features built without permanent body keep only what they store: no count to check.
bool CountsAreChecked(const ScopeState& state) {
  // A feature of another kind has its counts checked; among B-rep features, just those built with
  // a permanent body do.
  const auto brep = As<QORIMfBRep>(state.feature);
  return !brep || brep->GetBRepBuildType() == MfPermanentBodyType;
}

// Writes text alone and does not touch the scope's code, so a scope with wrong counts is not
// listed by DumpGraph on that account.
void WriteCountCheck(const std::vector<KindCount>& counts) {
  for (const KindCount& count : counts) {
    // A kind without a name is passed over, as the message could not say which nodes it means.
    if (count.name.IsEmpty()) continue;
    // For 12 nodes and 10 objects the line reports 2 useless nodes; for 10 nodes and 12 objects, 2
    // missing ones. Equal counts write nothing.
    if (count.nodes > count.objects)
      Out() << "*** Error - Too many " << count.name.Str().c_str() << " nodes in the scope ("
            << count.nodes - count.objects << " nodes are useless) ***" << endl;
    else if (count.nodes < count.objects)
      Out() << "*** Error - Missing " << count.name.Str().c_str() << " nodes in the scope ("
            << count.objects - count.nodes << " nodes are missing) ***" << endl;
  }
}

// Walks the nodes kind by kind, with positions that start again at 1 for each kind. Modes 2 and 3
// become detail levels 1 and 2 of DumpNode; higher modes use the node's own dump, if it has one.
void WriteNodes(const ScopeState& state, int mode, int check) {
  for (const auto& kind : RegisteredKinds(state.graph)) {
    const int count = state.scope->GetNbNodes(kind.topologyType);
    for (int position = 1; position <= count; ++position) {
      QORBrpObject* node = state.scope->GetTheGNNode(position, kind.topologyType);
      if (mode == 2) {
        QORZvrBrepDump::DumpNode(node, state.scope, 1, check);
      } else if (mode == 3) {
        QORZvrBrepDump::DumpNode(node, state.scope, 2, check);
      } else if (const auto dump = As<QORIDump>(node)) {
        dump->Dump(0);
      }
    }
  }
}

void WriteBridgeOfScope(const ScopeState& state, int index, int mode, int check) {
  // The full bridge dump is kept for a scope dumped alone in location mode. The -1 passed as index
  // is not 0, so DumpBridge opens no second frame inside the one that the scope already has.
  if (mode == 3 && index == 0) {
    QORZvrBrepDump::DumpBridge(state.scope, state.bridge, state.feature, -1, 3, check);
    return;
  }
  Out() << comment;
  // The bridge is shown by its address here, whereas the feature part and DumpBridge give its
  // number.
  if (state.bridge) Out() << "Associated Bridge *" << static_cast<const void*>(state.bridge);
  Out() << endl;
}

/// The live scopes that hold a passive one: those that list one of its nodes or descend from it.
QORListPtrQORBrpScope HoldingScopes(const QORBrpScope* scope) {
  QORListPtrQORBrpScope holders;
  scope->GetDescendantsScope(holders);
  return holders;
}

void WriteHolderFeature(FeatureWriter writeFeature, const QORBrpScope* holder, bool authorised, bool detailed) {
  // The list hands out holders as const while the lookup takes a plain pointer, hence the cast.
  const auto feature = QORZvrDump::AuthorizedFeatureOfScope(const_cast<QORBrpScope*>(holder));
  const std::uint32_t number = FeatureNumber(holder);
  // The detailed form serves the listing with one holder to a line, and adds update state,
  // inactivity, errors and father. The short form serves the single line used inside a graph dump.
  if (detailed) {
    if (feature) {
      const auto properties = As<QORIMechanicalProperties>(feature);
      const auto errors = As<QORIUpdateError>(feature);
      WriteFatherPart(writeFeature, feature, feature->IsUpToDate(QORBaseUnknown_var()) != 0,
                      properties && properties->IsInactive() != 0, errors && errors->GetUpdateError() != nullptr,
                      feature->GetFather());
    } else if (authorised) {
      Out() << " *** Feature Deleted #" << number << " *** ";
    } else {
      Out() << " Feature #" << number << " ###NotLoaded### ";
    }
    return;
  }
  if (feature) {
    writeFeature(feature);
  } else if (authorised) {
    Out() << "*Deleted FTR #" << number << "* ,";
  } else {
    Out() << " Feature #" << number << " ###NotLoaded### ";
  }
}

// Two layouts, chosen by the index: a scope dumped alone gets a heading and a line for each
// holder, while inside a graph dump all holders are strung together in brackets. DumpScope calls
// this for passive scopes in mode 2.
void WriteHeldBy(const ScopeState& state, int index) {
  const QORListPtrQORBrpScope holders = HoldingScopes(state.scope);
  const int count = holders.Size();
  if (index == 0) {
    Out() << comment << "---  Passived Scope *" << state.number << " held by " << count << " Active Scopes --------"
          << endl;
    for (int position = 1; position <= count; ++position) {
      const QORBrpScope* holder = holders[position];
      // The number in brackets counts cell nodes alone, unlike the total over all kinds shown for
      // the scope itself.
      Out() << position << " Scope *" << holder->GetKey() << " (" << holder->GetNbNodes(QORBrpScope::Cells) << ") ";
      WriteHolderFeature(state.writeFeature, holder, state.authorised, true);
      WriteAssociatedObject(holder, " : ", "");
      if (holder->GetNbAssociatedObjects() != 1) Out() << comError << " No Body/Geometry associated";
      Out() << endl;
    }
    return;
  }
  Out() << "-->  held by " << count << " Active Scopes " << endl;
  if (count > 0) Out() << "[";
  for (int position = 1; position <= count; ++position) {
    const QORBrpScope* holder = holders[position];
    if (position > 1) Out() << "],";
    Out() << "[*" << holder->GetKey() << " ,";
    WriteHolderFeature(state.writeFeature, holder, state.authorised, false);
    WriteAssociatedObject(holder, " ", "* No Body/Geometry associated* ");
  }
}

using VisualAttribute = QORBrpVisuAttributeOnScope;

/// The values of a scope's visual attribute, read from a copy of it. A scope without one gives 0, and -1 for
/// the absorbed state and the absorbing flag.
class ScopeVisualValues {
 public:
  explicit ScopeVisualValues(const QORBrpScope& scope) : attribute_(scope.GetVisuAttribute()) {}

  // A property that the attribute does not set reads as 0. So for a scope without attribute Show
  // gives 0, and the feature is written as being in NoShow.
  int Signed(int property) const {
    std::int32_t value = 0;
    if (!attribute_)
      return property == VisualAttribute::AbsorptionStatus || property == VisualAttribute::AbsorbingFlag ? -1 : 0;
    attribute_->GetIntValue(property, value);
    return value;
  }
  // The unsigned reading has a single default, 0, which the writers take as "no owner" or "not
  // set".
  unsigned int Unsigned(int property) const {
    std::uint32_t value = 0;
    if (attribute_) attribute_->GetUIntValue(property, value);
    return value;
  }
  /// The host's attribute keeps no leave to propagate, so nothing propagates from a scope's.
  bool Propagation() const { return false; }

 private:
  std::unique_ptr<VisualAttribute> attribute_;
};

/// Which features give the scope its colour, opacity and absorption, and its colour with opacity.
void WriteScopeColouring(const ScopeVisualValues& values) {
  // Everything here comes from the scope's attribute, so it can be written even when the feature
  // itself is gone.
  Out() << endl;
  Out() << " -  Feature de creation " << endl;
  Out() << (values.Propagation() ? " -  Propagation of graphic properties for this Scope "
                                 : " -  No propagation of graphic properties for this Scope ")
        << endl;
  // Feature number 0 means that no feature gives the colour; the same holds for the opacity below.
  if (const unsigned int owner = values.Unsigned(VisualAttribute::ColorOwner))
    Out() << " -  Feature giving it color to the Scope : #" << owner << endl;
  else
    Out() << " -  No feature giving it color to the Scope " << endl;
  if (const unsigned int owner = values.Unsigned(VisualAttribute::OpacityOwner))
    Out() << " -  Feature giving it opacity to the Scope : #" << owner << endl;
  else
    Out() << " -  No feature giving it opacity to the Scope " << endl;
  // A flag not set (-1) counts as absorbing, as every value but 0 does.
  if (values.Signed(VisualAttribute::AbsorbingFlag) != 0)
    Out() << " -  Feature is absorbing : #" << values.Unsigned(VisualAttribute::AbsorbedNumber) << endl;
  else
    Out() << " -  Feature is not absorbing " << endl;
  // One byte for each part, red highest and opacity lowest. 0xFF800040 is written as 255 128 0 64.
  // The casts make the stream write signed numbers.
  const unsigned int rgbo = values.Unsigned(VisualAttribute::PackedColor);
  Out() << " -  RGBO : " << static_cast<int>((rgbo >> 24) & 0xFF) << " " << static_cast<int>((rgbo >> 16) & 0xFF) << " "
        << static_cast<int>((rgbo >> 8) & 0xFF) << " " << static_cast<int>(rgbo & 0xFF) << endl;
}

void WriteShowPickAndLayer(QORIVisProperties& properties, const ScopeVisualValues& values) {
  // One test on the global type answers for show, pick and layer together. Returning here also
  // leaves out the absorption line.
  if (!IsPropertyDefined(&properties, QORVPGlobalType)) {
    Out() << " -  QORVPShow is not defined for this feature type" << endl;
    Out() << " -  QORVPPick is not defined for this feature type" << endl;
    Out() << " -  QORVPLayer is not defined for this feature type" << endl;
    return;
  }
  // The attribute says shown and pickable with 1.
  Out() << (values.Signed(VisualAttribute::Show) ? " -  Feature in Show " : " -  Feature in NoShow ") << endl;
  Out() << (values.Signed(VisualAttribute::Pick) ? " -  Feature Pickable" : " -  Feature Not Pickable") << endl;
  // Three states, not two: -1, the reading for a scope without attribute, falls into the last
  // text, as does every value other than 0 and 1.
  const int absorbed = values.Signed(VisualAttribute::AbsorptionStatus);
  Out() << (absorbed == 1   ? " -  Feature is absorbed"
            : absorbed == 0 ? " -  Feature is NOT absorbed"
                            : " -  Feature absorption status is not set")
        << endl;
  Out() << " -  Feature in Layer : " << values.Unsigned(VisualAttribute::Layer) << endl;
}

/// The line type, width and inheritance, which only features with lines or of an assembly define.
void WriteLineProperties(QORIVisProperties& properties, const ScopeVisualValues& values) {
  // Either kind of line property is enough, because type and width are handled the same way for
  // both.
  const bool lines = IsPropertyDefined(&properties, QORVPEdge) || IsPropertyDefined(&properties, QORVPLine);
  const bool assembly = IsPropertyDefined(&properties, QORVPAsm);
  // Shared by the assembly and the line branch. A type or width of 0 is taken as not set and its
  // line is left out.
  const auto writeTypeAndWidth = [&] {
    if (const unsigned int type = values.Unsigned(VisualAttribute::LineType))
      Out() << " -  LineType : " << type << endl;
    if (const unsigned int width = values.Unsigned(VisualAttribute::LineWidth))
      Out() << " -  Width : " << width << endl;
  };
  // Tested before lines, so an assembly that also has lines shows its inheritance and is not told
  // that it has none.
  if (assembly) {
    if (const unsigned int inheritance = values.Unsigned(VisualAttribute::Inheritance))
      Out() << " -  Inheritance property : " << inheritance << endl;
    writeTypeAndWidth();
  } else if (lines) {
    writeTypeAndWidth();
    Out() << " -  QORVPInheritance is not defined for this feature type: " << endl;
  } else {
    Out() << " -  QORVPLineType is not defined for this feature type: " << endl;
    Out() << " -  QORVPWidth is not defined for this feature type: " << endl;
    Out() << " -  QORVPInheritance is not defined for this feature type: " << endl;
  }
}

// Three outcomes: a feature without points gets the "not defined" line, a symbol other than 0 is
// written, and symbol 0 leaves no line.
void WriteSymbol(QORIVisProperties& properties, const ScopeVisualValues& values) {
  if (!IsPropertyDefined(&properties, QORVPPoint))
    Out() << " -  QORVPSymbol is not defined for this feature type" << endl;
  else if (const int symbol = values.Signed(VisualAttribute::Symbol))
    Out() << " -  Symbol Type : " << symbol << endl;
}

void WriteGraphicProperties(const ScopeState& state) {
  // The attribute is fetched once here and shared by all the writers below, so they describe the
  // same copy of it.
  const ScopeVisualValues values(*state.scope);
  WriteScopeColouring(values);
  const auto properties = As<QORIVisProperties>(state.feature);
  // A feature without visual properties stops here, after the colouring, since the remaining lines
  // depend on what its type defines.
  if (!properties) return;
  WriteShowPickAndLayer(*properties, values);
  WriteLineProperties(*properties, values);
  WriteSymbol(*properties, values);
}

/// The feature that holds a bridge, as the kinds of feature that may.
struct BridgeHolder {
  // Used to write the feature's identity. The fields below are the same feature seen through the
  // interfaces that may hold a bridge, null where it lacks one; DumpBridge gives up when all three
  // are null.
  QORISpecObject_var feature;
  QORIMfBRep_var brep;
  QORIMechanicalImportInternal_var import;
  QORIUdfFeature_var userFeature;
};

/// One line: the bridge, its scope and the feature that holds it.
template <class WriteFeature>
void DumpBridgeSummary(const BridgeHolder& holder, QORBrpScope* scope, QORBrpBridge* bridge, bool valid,
                       WriteFeature writeFeature) {
  if (valid)
    Out() << comment << "Bridge *" << bridge->GetNumber() << " associated to scope *" << scope->GetKey();
  else
    Out() << comWarning << " invalid Bridge *" << bridge->GetNumber() << " associated to scope *" << scope->GetKey();
  // A valid bridge is an import's unless a user feature holds it; an invalid one, only when an import does.
  const bool asImport = valid ? !holder.userFeature : static_cast<bool>(holder.import);
  // A B-rep feature wins over both others. For the rest, a valid bridge with a user feature gives
  // " Feature ", and without one " Import ".
  Out() << (holder.brep ? " BRep " : asImport ? " Import " : " Feature ");
  writeFeature(holder.feature);
  Out() << endl;
}

// A build type outside the three known ones gives an empty name, so its line is still written,
// with nothing after the colon.
const char* BuildTypeName(QORMfBRepBuildType type) {
  switch (type) {
    case MfTemporaryBodyType:
      return "MfWithTemporaryBody";
    case MfPermanentBodyType:
      return "MfWithPermanentBody";
    case MfWithoutBodyType:
      return "MfWithoutBody";
    default:
      return "";
  }
}

void DumpBRepOfBridge(const QORIMfBRep_var& brep) {
  Out() << comment << "---  Associated BRep Infos ----------------------------" << endl;
  // The version that allows a bridge is printed beside the feature's own, so the reader can
  // compare them; nothing is tested here.
  Out() << "  Version: " << brep->GetBRepVersion() << " (only version BRep with bridge: " << MFBRepVersion_KVL13 << ")"
        << endl;
  Out() << "  BuildType: " << BuildTypeName(brep->GetBRepBuildType());
  Out() << " (BRep with bridge valid only for type MfWithPermanentBody (and if support is not an AxisSystem))" << endl;
}

/// What the holder of the bridge is: a B-rep feature's version and build type, an import, or a user feature.
template <class WriteFeature>
void DumpHolderOfBridge(const BridgeHolder& holder, WriteFeature writeFeature) {
  // The order matters for a feature with several of these interfaces: the first that fits
  // describes it. The last branch needs no test, because DumpBridge lets no holder through without
  // one of the three.
  if (holder.brep) {
    DumpBRepOfBridge(holder.brep);
  } else if (holder.import) {
    Out() << comment << "---  Associated Import Infos ----------------------------" << endl;
    QORZvrBrepDump::DumpFeatureImport(holder.import, 0);
  } else {
    Out() << comment << "---  Associated UDF Infos ----------------------------" << endl;
    writeFeature(holder.feature);
    Out() << endl;
  }
}

/// The bridge in full: its header, its own lines and its holder.
template <class WriteFeature>
void DumpBridgeInFull(const BridgeHolder& holder, QORBrpScope* scope, QORBrpBridge* bridge, int index, bool valid,
                      WriteFeature writeFeature) {
  // Just index 0 opens a frame, and the end of the function closes it under the same test. The two
  // must stay paired, or the enter and leave marks of the trace no longer match.
  if (index == 0)
    Out() << enter << "---  Dump Bridge -----------------------------------------------";
  else
    Out() << comment << "---  Dump Bridge " << index << "--------------------------------------------";
  Out() << endl;
  if (!valid)
    Out() << comWarning
          << (holder.brep     ? " Invalid Bridge associated to scope of BRep"
              : holder.import ? " Invalid Bridge associated to scope of Import"
                              : " Invalid Bridge associated to scope of Feature");
  Out() << comment << "Bridge *" << bridge->GetNumber() << " associated to scope *" << scope->GetKey() << endl;
  QORListValQORUnicodeString lines;
  bridge->Dump(lines);
  // The bridge returns its text line by line, so each line can be given the comment mark that the
  // rest of the dump carries.
  for (const QORUnicodeString& line : lines) Out() << comment << line << endl;
  DumpHolderOfBridge(holder, writeFeature);
  if (index == 0) Out() << leave << "---  Dump Bridge -----------------------------------------------" << endl;
}

}  // namespace

// For callers that need no details: the scopes and their codes are collected in local lists and
// dropped, and the return value still tells whether a scope was found.
QORMfCheckCode QORZvrBrepDump::DumpGraph(QORBrpGraph* graph, int mode, int check) {
  QORListPtrQORBrpScope scopes;
  QORRawCollint codes;
  return DumpGraph(graph, mode, check, scopes, codes);
}

// The two output lists run in parallel: each scope is appended together with its code. They are
// not cleared first, so a caller should pass empty lists or expect its old entries to stay.
QORMfCheckCode QORZvrBrepDump::DumpGraph(QORBrpGraph* graph, int mode, int check, QORListPtrQORBrpScope& scopes,
                                         QORRawCollint& codes) {
  // Tested before everything else: in light mode even a null graph returns 0, and none of the
  // checks run.
  if (LightMode()) return Code(GraphCode::None);
  Out().Margin(0);
  Out() << endl;
  if (!graph) {
    Out() << comment << comWarning << "DUMP Graph :  Graph is NULL " << endl;
    return Code(GraphCode::NullGraph);
  }
  // Title and kinds are built once because the opening and the closing line both repeat them.
  const std::string title = std::string(check == 1 ? "Check + " : "") + GraphTitle(mode);
  const std::string kinds = KindsText(graph);
  Out() << enter << "---  Dump Container BRep <" << title.c_str() << "> --- (graph *" << graph->GetNumber() << "--"
        << kinds.c_str() << GraphClosing(check);
  if (check == 0 || check == 1) Out() << endl;

  GraphCode result = GraphCode::None;
  // Modes 5 and 6 describe the graph as a whole. No scope goes through DumpScope, so both lists
  // stay as they came and the result remains None.
  if (mode == 6) {
    QORListPtrQORBrpScope sorted;
    graph->GetSortedScopes(sorted);
    DumpSCOPESP("Sorted Scopes :", &sorted, 1);
  } else if (mode == 5) {
    for (const int level : {2, 3}) {
      // A fresh stream for each level keeps the text of level 2 from being written again with
      // level 3.
      std::ostringstream text;
      graph->Dump(text, level);
      Out() << text;
    }
  } else {
    if (graph->GetNbScopes() == 0 && mode != 1) Out() << "* --> pas de scope associe au graph " << endl;
    // Positions count from 1, so DumpScope never sees index 0 from here and does not frame each
    // scope.
    for (int position = 1; position <= graph->GetNbScopes(); ++position) {
      QORBrpScope* scope = graph->GetScope(position);
      if (mode >= 2 && mode <= 4) Out() << comment << endl;
      const QORMfCheckCode code = DumpScope(scope, position, mode, check);
      // A null scope does give a code in modes 2 and up, but it is not recorded: there is nothing
      // to put in the list, and it does not turn the result into ScopeFound.
      if (code != 0 && scope) {
        scopes.Append(scope);
        codes.Append(static_cast<int>(code));
        result = GraphCode::ScopeFound;
      }
    }
    // The light mode skips the graph's own check; every other mode runs it, including 5 and 6.
    if (mode != 1) {
      graph->CheckItAll();
      Out() << comment << "    Check Graph *" << graph->GetNumber() << " end " << endl;
    }
  }
  if (check == 0 || check == 1)
    Out() << leave << "---  Dump Container BRep <" << title.c_str() << "> --- (graph *" << graph->GetNumber() << "--"
          << kinds.c_str() << GraphClosing(check) << endl;
  // The count is asked of the class, not of this graph.
  Out() << endl << "=====> nombre de QORBrpModif en magasin: " << QORBrpGraph::GetModifCtr() << endl << endl;
  return Code(result);
}

// Gathers the state, writes the scope's line, then adds counts, nodes, bridge, report check and
// holders as mode and check demand. Index 0 stands for a scope dumped alone, other values for its
// position in a graph.
QORMfCheckCode QORZvrBrepDump::DumpScope(QORBrpScope* scope, int index, int mode, int check) {
  if (LightMode()) return Code(GraphCode::None);
  Out().Margin(0);
  if (!scope) {
    // In the light modes a null scope is passed over in silence with code 0; from mode 2 on it is
    // reported and has a code of its own.
    if (mode < 2) return Code(GraphCode::None);
    Out() << comError << "scope is NULL " << endl;
    return Code(GraphCode::NullScope);
  }
  ScopeState state = GatherScope(scope);
  state.writeFeature = &DumpFTR0;
  WriteScopeHeader(index, mode);
  Out() << "Scope *" << state.number;
  std::vector<KindCount> counts;
  GraphCode code = WriteScopeState(state, mode, counts);
  // With check 1 the feature is written just for scopes where something was found, as the
  // "Error/Warning only" closing of the graph title announces. With higher values it is left out.
  if (check == 0 || (check == 1 && code != GraphCode::None)) WriteFeaturePart(state);
  Out() << endl;
  // After a lost feature the counts are empty, so this writes nothing more about that scope.
  if (CountsAreChecked(state)) WriteCountCheck(counts);
  if (mode >= 2) {
    WriteNodes(state, mode, check);
    WriteBridgeOfScope(state, index, mode, check);
  }
  // The report check comes on top of what the state showed: a scope whose feature is gone, or that has no
  // nodes, keeps that code.
  if (check >= 1) {
    const QORMfCheckCode checked = CheckScope(scope, check, 0);
    if (code == GraphCode::None) code = static_cast<GraphCode>(static_cast<int>(checked));
  }
  if (mode == 2 && scope->IsPassive()) WriteHeldBy(state, index);
  if (mode >= 2) {
    // Off unless the debug gate answers for this category: for instance when QORMfDebug is "126",
    // which selects it alone, or "5", which answers everything, provided no category was forced.
    if (Debug(ZVRDebug_DumpNodesProperty)) WriteGraphicProperties(state);
    // Closes the frame that WriteScopeHeader opened; both depend on mode 2 or higher and index 0.
    if (index == 0) Out() << leave << "---  Dump Scope ----- <" << ScopeTitle(mode) << "> ----------------" << endl;
  }
  return Code(code);
}

// Writes one line naming a feature, its scope and the scope's first object. It checks nothing and
// returns no code.
void QORZvrBrepDump::DumpScope(const char* title, const QORBaseUnknown_var& object, QORBrpScope* scope) {
  if (LightMode()) return;
  // A thrown host error is written and flushed here, so it does not interrupt the caller's dump.
  // The line begun before it may remain incomplete.
  try {
    if (!object) {
      Out() << comment << title << " : [objet *** Null Pointer *** "
            << " , scope *** Null Pointer *** ]" << endl;
      return;
    }
    const auto feature = As<QORISpecObject>(object);
    // An object that is no feature writes nothing, since the title comes after this test.
    if (!feature) return;
    Out() << comment << title << " : [";
    DumpFTR0(feature);
    if (!scope) {
      Out() << " , scope  *** Null Pointer *** ]" << endl;
      return;
    }
    Out() << " , scope : * " << scope->GetKey();
    // One associated object is enough here and the first is shown, unlike WriteAssociatedObject,
    // which wants exactly one.
    if (scope->GetNbAssociatedObjects()) {
      const QORBaseUnknown_var first = scope->GetAssociatedObject(1);
      Out() << (dynamic_cast<QORBody*>(first.Get()) ? " , body : " : " , geometry : ")
            << QORMfTopoServices::GetTag(first) << " ]";
    } else {
      Out() << " associated object *** Null Pointer *** ]";
    }
    Out() << endl;
  } catch (const QORThrown& thrown) {
    DumpERR("DumpScope", thrown.Get());
    thrown.Flush();
  }
}

// Does not ask for the light mode itself. DumpScope has done so before calling it, but a direct
// call runs the check in either mode.
QORMfCheckCode QORZvrBrepDump::CheckScope(QORBrpScope* scope, int level, int unused) {
  (void)unused;
  Out().Margin(0);
  if (!scope) {
    Out() << comment << comError << "Check Scope : scope NULL" << endl << endl;
    return Code(GraphCode::NullScope);
  }
  QORBrpGraph* graph = scope->GetGraph();
  // The check runs against a graph, so a scope without one has nothing to be compared with and
  // counts as having no finding.
  if (!graph) return Code(GraphCode::None);
  const QORReportScopeElt element(scope, 0);
  // ReportTrace is static, so a level set here would outlast this check. The level in force is
  // therefore read first, with -1: called with level 2 while it is 0, the function sets 2, checks,
  // and sets 0 again.
  const int before = level >= 1 ? QORReportScopeElt::ReportTrace(-1) : 0;
  if (level >= 1) QORReportScopeElt::ReportTrace(level);
  element.Check(graph);
  // The level is put back whatever it was, 0 included.
  if (level >= 1) QORReportScopeElt::ReportTrace(before);
  return Code(GraphCode::None);
}

// Returns code 0 on every path, so what it finds about a bridge appears in the text alone. A null
// scope is passed over without a message.
QORMfCheckCode QORZvrBrepDump::DumpBridge(QORBrpScope* scope, QORBrpBridge* bridge, const QORISpecObject_var& feature,
                                          int index, int mode, int check) {
  (void)check;
  if (LightMode()) return Code(GraphCode::None);
  Out().Margin(0);
  if (!scope) return Code(GraphCode::None);
  const BridgeHolder holder{feature, As<QORIMfBRep>(feature), As<QORIMechanicalImportInternal>(feature),
                            As<QORIUdfFeature>(feature)};
  // Other kinds of feature are not expected to hold a bridge, so nothing is written for them, even
  // if one was passed in.
  if (!holder.brep && !holder.import && !holder.userFeature) return Code(GraphCode::None);
  QORBrpGraph* graph = scope->GetGraph();
  if (!graph) {
    QORSysBftier(9001, "scope sans graphe ?", 0);
    return Code(GraphCode::None);
  }
  // The bridge may be left out by the caller; the graph then supplies the one that belongs to the
  // scope. When there is none either, nothing is written.
  if (!bridge) bridge = graph->GetBridge(scope);
  if (!bridge) return Code(GraphCode::None);
  // Validity is judged from the feature, not from the bridge. A bridge that exists although its
  // feature should have none is still dumped, marked with a warning.
  const bool valid = QORMfBRepUtils::HasBridge(feature, 0) != 0;
  // Both dump forms write the holder through this, so a null feature gives a readable text instead
  // of reaching DumpFTR0.
  const auto writeFeature = [](const QORISpecObject_var& written) {
    if (written)
      DumpFTR0(written);
    else
      Out() << "*** Null Pointer *** ";
  };
  if (mode < 2)
    DumpBridgeSummary(holder, scope, bridge, valid, writeFeature);
  else
    DumpBridgeInFull(holder, scope, bridge, index, valid, writeFeature);
  return Code(GraphCode::None);
}

void QORZvrBrepDump::DumpSCOPES(const char* title, const QORListPtrQORBrpScope& scopes, int level) {
  DumpSCOPESP(title, &scopes, level);
}

void QORZvrBrepDump::DumpSCOPESP(const char* title, const QORListPtrQORBrpScope* scopes, int level) {
  // A list dump belongs to the full mode; in light mode not even the title is written.
  if (!FullMode()) return;
  Out() << comment << title;
  // A null list and an empty one are reported with different texts, so the reader can tell a
  // missing list from one without scopes.
  if (!scopes) {
    Out() << " : *** Pointeur NULL ***" << endl;
    return;
  }
  if (scopes->Size() == 0) {
    Out() << " : *** Empty ***" << endl;
    return;
  }
  Out() << " : ( nb Elem : " << scopes->Size() << ")" << endl;
  QORINamingContext_var context;
  // The list counts from 1. The naming context comes from the first scope's graph and serves for
  // the whole list, so the scopes should share that graph. If the first scope or its graph is
  // null, the context stays null.
  if (QORBrpScope* first = (*scopes)[1]; first && first->GetGraph()) {
    const QORBaseUnknown_var graphContext = first->GetGraph()->GetNamingContext();
    QORIContainer_var specification, brep, geometry;
    QORBrpGraph* found = nullptr;
    // The call fills all the containers, but just the specification container is used, as the
    // source of the naming context.
    if (graphContext) QORZvlGNServices::GetAssociatedContainers(graphContext, specification, found, brep, geometry);
    context = As<QORINamingContext>(specification);
  }
  for (int position = 1; position <= scopes->Size(); ++position) {
    QORBrpScope* scope = (*scopes)[position];
    Out() << comment << "   elem " << position << " : ";
    DumpGN(scope);
    // Level 0 stops after the scope's own identifier; from 1 on, the feature number and, if the
    // feature is found, its names are added.
    if (level >= 1) {
      if (!scope) {
        Out() << " associated to #RIEN because scope NULL";
      } else {
        const std::uint32_t number = FeatureNumber(scope);
        Out() << " associated to #" << number;
        // When the feature cannot be found the line keeps its number alone, which was written
        // before the search.
        if (const auto feature = As<QORISpecObject>(QORMfBRepServices::FindFeature(number, context, 0, 0)))
          Out() << " Name: " << feature->GetName() << " DisplayName: " << feature->GetDisplayName();
      }
    }
    Out() << endl;
  }
}

// Leads from a geometric object back to what made it: a scope found in the graph passes the work
// to DumpFeature if its feature can be reached, otherwise to DumpScope. Their code is then the
// result.
QORMfCheckCode QORZvrBrepDump::DumpGeometry(QORBrpGraph* graph, const QORBaseUnknown_var& object, int index, int mode,
                                            int check) {
  Out().Margin(0);
  if (!object) return Code(GraphCode::None);
  if (graph) {
    if (QORBrpScope* scope = graph->FindScopeAssociatedTo(object.Get())) {
      if (const auto feature = QORZvrDump::AuthorizedFeatureOfScope(scope))
        return DumpFeature(feature, graph, index, mode, check);
      return DumpScope(scope, index, mode, check);
    }
  }
  // Reached when there is no graph or no scope for the object. The object is then written by
  // itself, with code 0.
  Out() << comment << index << " ";
  DumpOBJ(object, 0);
  // The warning is for bodies alone, and needs a graph: without one, no scope was looked for.
  if (graph && dynamic_cast<QORBody*>(object.Get())) Out() << comWarning << "Pas de scope associe a ce body ";
  Out() << endl;
  return Code(GraphCode::None);
}
