// The description of a cell access that the debug tools write to the library's trace stream.

#include <string>

#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMarkup.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

// Dump maps its level to one of these layouts through FormOf. Short, Label and Geometry share the
// same opening (header, nodes, tag of the selecting topology) and differ in what follows it;
// OneLine adds the featurize modes and the support; Full is written by DumpFull.
enum class DumpForm { Short, Label, Geometry, OneLine, Full };

// Together with OriginMark this splits a level in two, the layout here and the origin mark there:
// level 6 gives Label with "<Select>", level -5 gives Geometry with "<Created>". Levels without a
// case, such as 0, 1, -1 or 10, give Full, so a new level needs a case here to get a shorter
// layout.
DumpForm FormOf(int level) {
  switch (level) {
    case 2:
    case 5:
    case 8:
    case -3:
    case -6:
    case -9:
      return DumpForm::Short;
    case 3:
    case 6:
    case -4:
    case -7:
      return DumpForm::Label;
    case 4:
    case 7:
    case -5:
    case -8:
      return DumpForm::Geometry;
    case 9:
      return DumpForm::OneLine;
    default:
      return DumpForm::Full;
  }
}

// The ranges must stay in step with the cases of FormOf. What falls outside them, level 9 and the
// levels of the full form, reads "<Reused>".
const char* OriginMark(int level) {
  if ((level >= 2 && level <= 4) || (level >= -5 && level <= -3)) return "<Created>";
  if ((level >= 5 && level <= 8) || (level >= -9 && level <= -6)) return "<Select>";
  return "<Reused>";
}

// The enum value is the index into the names, so their order must follow the values 0 to 6: 2
// gives "FVertex", while 7 or a negative value gives the warning text instead of reading outside
// the table.
const char* ElementTypeName(QORMfBRepAccessElementType type) {
  static constexpr const char* kNames[] = {"RSur",          "REdge",     "FVertex",    "BorderREdge",
                                           "BorderFVertex", "WireREdge", "WireFVertex"};
  return type >= 0 && type < 7 ? kNames[type] : "*** WARNING *** type inconnu";
}

const char* ReportTypeMark(QORMfNodeReportType type) {
  switch (type) {
    case MfNodeModification:
      return " <Modification> ";
    case MfNodeGeneration:
      return " <Generation>";
    case MfNodeCovering:
      return " <Covering> ";
    default:
      return " <Invalid> ";
  }
}

/// The names of the featurize modes the dump shows, in its order; the dynamic one is written apart.
struct ModeName {
  std::uint32_t bits;
  const char* name;
};
constexpr ModeName kModeNames[] = {{MfFunctionalFeaturization, " FunctionalFeaturization "},
                                   {MfInitialFeatureSupport, " InitialFeature "},
                                   {MfLastFeatureSupport, " LastFeature "},
                                   {MfSelectingFeatureSupport, " SelectingFeature "},
                                   {MfMonoFond, " MfMonoFond "},
                                   {MfKoNoConnexResult, " MfKoNoConnexResult "}};

/// Writes diagnostic text, escaped when the stream writes HTML.
void Put(const std::string& text) {
  // Marks such as "<Created>" contain angle brackets, which an HTML reader would take for tags, so
  // they have to go through Put. Numbers and pointers can be sent to Out() directly.
  if (Out().WritesMarkup())
    Out() << QOREscapeMarkup(text).c_str();
  else
    Out() << text.c_str();
}

void Put(const char* text) { Put(std::string(text)); }

void Put(const QORUnicodeString& text) { Put(text.ConvertToChar()); }

// A null handle is written as a visible mark, so callers can pass on what a lookup gave them
// without testing it first.
void PutObject(const QORBaseUnknown_var& object) {
  if (object)
    Put(QORZvrBrepDump::GetObjectInfo(object));
  else
    Put(" ***NullPointer***");
}

std::uint32_t NumberOf(QORBrpScope* scope) { return scope ? scope->GetIdentifier().GetULong32() : 0; }

}  // namespace

// The margin is reset before anything is written, then FormOf picks the layout. DumpNodes writes
// nothing outside full mode, so the opening shared by the three short layouts then comes down to
// the header and the topology tag.
void QORBRepAccessImpl::Dump(int level) {
  Out().Margin(0);
  switch (FormOf(level)) {
    case DumpForm::Short:
      DumpHeader(level, false);
      DumpNodes();
      Out() << " SelectingTopology " << QORMfTopoServices::GetTag(GetTopology());
      if (IsDynamic()) Put(" <Dynamic> ");
      DumpSelectingScope();
      DumpRegistration();
      break;
    case DumpForm::Label:
      DumpHeader(level, false);
      DumpNodes();
      Out() << " SelectingTopology " << QORMfTopoServices::GetTag(GetTopology());
      QORZvrBrepDump::DumpLabel(QORBaseUnknown_var(static_cast<QORIBRepAccess*>(this)), 0);
      break;
    case DumpForm::Geometry:
      DumpHeader(level, false);
      DumpNodes();
      Out() << " SelectingTopology " << QORMfTopoServices::GetTag(GetTopology());
      QORZvrBrepDump::DumpGeometry(QORMfTopoServices::GetCellGeometry(GetCell()));
      QORZvrBrepDump::DumpQORIOrientation(QORBaseUnknown_var(static_cast<QORIBRepAccess*>(this)));
      break;
    case DumpForm::OneLine:
      // The one-line header carries no validity mark, unlike the header of the short layouts.
      DumpHeader(level, true);
      if (IsDynamic()) Put(" <Dynamic>");
      Out() << QORMfTraceManip::endl;
      if (HasAnyFeaturizeMode()) DumpModes();
      DumpSupport();
      break;
    case DumpForm::Full:
      DumpFull(level);
      break;
  }
  // Closes the line that DumpFull leaves open after its last rule.
  Out() << QORMfTraceManip::endl;
}

void QORBRepAccessImpl::DumpHeader(int level, bool oneLine) {
  const double version = GetVersion();
  std::string versionMark;
  // An access of this version is still described: the breadcrumb records the version number and
  // the mark shows it in the text. Versions other than the two tested here leave the mark empty.
  if (version == BRepAccessVersion_KVL15) {
    versionMark = "<Version_kvl15>";
    QORSysBftier(static_cast<int>(version),
                 "QORBRepAccessImpl::Dump BRepAccessVersion non autorisee mais on assume le passe", 0);
  } else if (version == BRepAccessVersion_UNKNOWN) {
    versionMark = "<Version_unknown>";
  }
  const std::string serial = "&" + std::to_string(GetSerialNumber());
  // The one-line and full forms start with an arrow and, in full mode, add the class name and the
  // address of the object. The other forms start with the serial number and flag an invalid
  // access; DumpFull reports validity on its own "_valid" line instead.
  if (oneLine || FormOf(level) == DumpForm::Full) {
    Put(std::string("-> ") + ElementTypeName(GetElementType()) + " " + serial);
    if (QORZvrBrepDump::FullMode()) {
      Put(std::string(" <") + IsA() + " {");
      Out() << static_cast<const void*>(this);
      Put("} ");
    }
    Put(std::string(" ") + OriginMark(level) + " " + versionMark);
    return;
  }
  Put(serial + " " + (IsValid() ? " " : "*** Invalid ***") + " " + ElementTypeName(GetElementType()) + " " +
      OriginMark(level) + " " + versionMark);
}

void QORBRepAccessImpl::DumpNodes() {
  if (!QORZvrBrepDump::FullMode()) return;
  Put(" Followed by ");
  // The topology node comes first, with its report type, then the list of nodes. The word
  // "brothers" needs both a topology node and at least two listed nodes.
  if (topologyNode_) {
    Out() << " node *" << topologyNode_->GetKey();
    Put(ReportTypeMark(QORMfGNServices::GetReportType(topologyNode_.Get())));
  }
  if (nodes_.IsEmpty()) {
    Put("nodes [***Empty***]");
    return;
  }
  if (topologyNode_ && nodes_.Size() > 1) Put(" brothers ");
  Put(" nodes [");
  bool first = true;
  for (const QORHandle<QORBrpObject>& node : nodes_) {
    if (!first) Put(",");
    first = false;
    // The list may hold null entries; they are marked in place so that the other nodes keep their
    // position.
    if (node)
      Out() << "*" << node->GetKey();
    else
      Put("***NullPointer***");
  }
  Put("] ");
}

void QORBRepAccessImpl::DumpSelectingScope() {
  QORBrpScope* scope = GetScope();
  Put(" Selecting");
  if (!scope) {
    Put("Scope : ***NullPointer***");
    return;
  }
  Put("Scope : *");
  Out() << NumberOf(scope);
  // Passive is tested first, so a passive scope reads "<Passif>" whether or not it is to be saved.
  Put(scope->IsPassive() ? " <Passif> " : scope->IsToBeSaved() ? " <Actif>  " : " <AutoSave> ");
  Put("Body ");
  PutObject(QORMfGNServices::GetBody(scope));
  Put(" , feature ");
  // The body is found from the scope alone, but the feature is asked for only when the
  // specification container is authorized. Otherwise the mark takes its place and GetFeature is
  // not called.
  if (!IsSpecContainerAuthorized()) {
    Put(" <###NotLoaded###>");
    return;
  }
  PutObject(GetFeature());
}

void QORBRepAccessImpl::DumpTopologies() {
  QORListValQORBaseUnknown_var topologies;
  // The topology node's associated objects win over the access's own topology, which is read only
  // when there is no node. A node without objects therefore gives the empty mark, whatever
  // GetTopology would answer.
  if (topologyNode_)
    topologies = topologyNode_->GetAssociatedObjects();
  else if (const QORTopology_var topology = GetTopology())
    topologies.Append(topology);
  if (topologies.IsEmpty()) {
    Put("Topologies (***Empty***)");
  } else {
    Out() << "Topologies (" << topologies.Size() << ") : [ ";
    for (const QORBaseUnknown_var& topology : topologies) Out() << QORMfTopoServices::GetTag(topology) << " ";
    Put("]");
  }
  Out() << QORMfTraceManip::endl;
}

void QORBRepAccessImpl::DumpCells() {
  Out() << "cell & orientGN & domain (" << cells_.Size() << ") : [ ";
  // The three lists run in parallel and are indexed from 1, but the orientations and domains may
  // be fewer than the cells. With 3 cells, 2 orientations and 1 domain, cell 1 shows both, cell 2
  // its orientation with domain 0, and cell 3 "(orientGN NULL)".
  for (int index = 1; index <= cells_.Size(); ++index) {
    Out() << QORMfTopoServices::GetTag(cells_[index]);
    if (index > orientations_.Size()) {
      Put(" (orientGN NULL) ");
      continue;
    }
    Out() << " (OrientGN :" << orientations_[index] << " , domain :";
    Out() << (index <= domains_.Size() ? QORMfTopoServices::GetTag(domains_[index]) : 0) << ") ";
  }
  Put("]");
  Out() << QORMfTraceManip::endl;
}

void QORBRepAccessImpl::DumpModes() {
  Put(" _SymbolicLinkResolveMode : ");
  for (const ModeName& mode : kModeNames)
    if (HasFeaturizeMode(mode.bits)) Put(mode.name);
  if (IsDynamic()) {
    Put(" Dynamic ");
    if (resolutionScope_) {
      Put(" , DynamicResolveFeatureScope : ");
      Out() << static_cast<const void*>(resolutionScope_.Get());
      Put(" , DynamicResolveFeatureScope : *");
      Out() << NumberOf(resolutionScope_.Get());
    } else {
      Put("### Not Evaluated ###");
    }
  }
  if (HasFeaturizeMode(MfInSameToolFeatureSupport)) Put(" MfInSameToolFeatureSupport ");
  Out() << " _NumView : " << viewNumber_ << QORMfTraceManip::endl;
}

void QORBRepAccessImpl::DumpSupport() {
  // With an authorized container the support feature itself is shown, preceded by "Tool" when it
  // is a mechanical tool. Otherwise the stored resolution key identifies it and GetSupportFeature
  // is not called.
  if (IsSpecContainerAuthorized()) {
    const QORISpecObject_var support = GetSupportFeature();
    if (As<QORIMechanicalTool>(support)) Put("Tool ");
    Put("Support : ");
    PutObject(support);
    Out() << " (UpdateStamp :" << supportUpdateStamp_ << ")";
  } else {
    Out() << "Support : #" << resolutionKey_;
    Put(" <###NotLoaded###>");
  }
  // The selecting feature is guarded in the same way; an unauthorized container or a null feature
  // gives an update stamp of 0.
  const QORISpecObject_var selecting = IsSpecContainerAuthorized() ? GetFeature() : QORISpecObject_var();
  Out() << ",  SelectionObject UpdateStamp :" << static_cast<long>(selecting ? selecting->GetUpdateStamp() : 0)
        << QORMfTraceManip::endl;
}

void QORBRepAccessImpl::DumpFull(int level) {
  // The sign of the level chooses the frame: from 0 up the dump starts on a new line and is
  // indented by 2, below 0 it gets plain rules and no indentation. The indentation is undone at
  // the end under the same condition, so both places must change together.
  const bool opening = level >= 0;
  const QORBaseUnknown_var self(static_cast<QORIBRepAccess*>(this));
  if (opening) {
    Out() << QORMfTraceManip::endl;
    Out().Indent(2);
    Put("--- Dump Objet de selection -----------");
  } else {
    Put("---------------------------");
  }
  Out() << QORMfTraceManip::endl;
  DumpHeader(level, false);
  DumpNodes();
  Out() << QORMfTraceManip::endl;
  Out() << "_valid : " << static_cast<int>(IsValid()) << " , _BRepElementType : " << static_cast<int>(GetElementType());
  if (QORZvrBrepDump::FullMode()) {
    Put(" , _selectorR : ");
    Out() << static_cast<const void*>(selector_.Get());
    Put(" , _NamingContext : ");
    PutObject(GetNamingContext());
  }
  Out() << " , _lock  : " << static_cast<int>(IsHeldByManager());
  if (IsDynamic()) Put(" <Dynamic> ");
  Out() << QORMfTraceManip::endl;
  DumpSelectingScope();
  Out() << QORMfTraceManip::endl;
  Put("_selectingTopology  : ");
  PutObject(GetTopology());
  Out() << QORMfTraceManip::endl;
  DumpTopologies();
  DumpCells();
  QORZvrBrepDump::DumpDelegatedGeometry(self, GetGeometryToDelegate());
  QORZvrBrepDump::DumpQORIOrientation(self);
  // Both start at 0 so that the line below prints defined values even if the service leaves them
  // unset.
  int lowDimension = 0;
  int monoFond = 0;
  QORMfBRepServices::GetCorrectedDimension(self, lowDimension, monoFond);
  Out() << "Low Dimension : " << lowDimension << " MonoFond : " << monoFond << QORMfTraceManip::endl;
  // Only level 0 asks for the labels; level 1 gives the same dump without them.
  if (level == 0) {
    QORZvrBrepDump::DumpLabel(self, 0);
    Put("GetEtiquette :");
    // An access that cannot name itself (no feature, say) is still described.
    try {
      Put(GetExtendedLabel());
    } catch (const QORThrown& thrown) {
      // After a QORThrown the line stays "GetEtiquette :" with no name behind it, and the dump
      // goes on with the modes and the support.
      thrown.Flush();
    }
    Out() << QORMfTraceManip::endl;
  }
  if (HasAnyFeaturizeMode()) DumpModes();
  DumpSupport();
  DumpRegistration();
  if (opening) {
    Out().Indent(-2);
    Put("--- Dump Objet de selection -----------");
  } else {
    Put("---------------------------");
  }
}
