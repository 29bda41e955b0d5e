// The debug dump of an intersection edge: its identity, father and support, operands, initial edges,
// intersection and internal data.

#include "Kivaform/QORZvrBrepAccess/QORMfIntersectionEdgeDump.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORDomain.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

// Prints a readable trace of one intersection edge. Dump finds the concrete edge behind its own
// identity, then runs the sections in a fixed order: identity, father and support, internal cells
// and body, resolution scope, intersection definition. The sections share only the output stream
// and the edge passed to them, and a failed read usually becomes a warning line instead of
// stopping the trace. Errors in the internal data or in finding the scope's body are caught close
// by, so later sections still print; a family error elsewhere ends the dump.
QOR_REGISTER(QORMfIntersectionEdgeDump).Kind(4).Extends(MfIntersectionEdge).Answers<QORIDump>();

using namespace QORMfTraceManip;

namespace {

constexpr const char* kSource = "Kivaform/QORZvrBrepAccess/src/QORMfIntersectionEdgeDump";
// Compared with GetBRepBuildType; a build type other than 1 is printed as a temporary body.
constexpr int kPermanentBody = 1;

using QORMfFamilyErrors::IsFamilyError;

/// A comment line whose two parts are emphasised.
void Problem(const char* kind, const char* text) { Out() << comment << black << kind << black << text; }

// Takes a plain int so that a stored value outside the enumeration still gets a text.
const char* ResolutionModeName(int mode) {
  switch (mode) {
    case QORIMfIntersectionEdge::GeneratedEdges:
      return "MfResolutionMode_GeneratedEdges";
    case QORIMfIntersectionEdge::ListAgainstList:
      return "MfResolutionMode_ListAgainstList";
    case QORIMfIntersectionEdge::ListAgainstCurrent:
      return "MfResolutionMode_ListAgainstCurrent";
    case QORIMfIntersectionEdge::FreeEdges:
      return "MfResolutionMode_FreeEdges";
    case QORIMfIntersectionEdge::Application:
      return "MfResolutionMode_Application";
    default:
      return "MfResolutionMode is UNKNOWN";
  }
}

// The cases are the stored type numbers. 6 has no case, so it prints as "Type UNKNOWN", just as 8
// would.
const char* TypeModeName(int type) {
  switch (type) {
    case 0:
      return "IntersectionEdge (standard)";
    case 1:
      return "TgtIntersEdge (semantic)";
    case 2:
      return "TgtEdge";
    case 3:
      return "NotPropagEdge (semantic) (will be renamed SngIntersEdge)";
    case 4:
      return "TgtFunctionalFEdge";
    case 5:
      return "TgtFunctionalREdge";
    case 7:
      return "SngEdge";
    default:
      return "Type UNKNOWN";
  }
}

const char* TangentModeName(unsigned mode) {
  switch (mode) {
    case 0:
      return "MfTangentPropagationMode_Standard";
    case 1:
      return "MfTangentPropagationMode_Fillet";
    default:
      return "MfTangentPropagationMode is UNKNOWN";
  }
}

/// The dump of an initial edge, when it has one.
void DumpEdge(const QORISpecObject_var& edge) {
  // A null edge, or one that does not answer QORIDump, leaves the pointer null and prints nothing,
  // so callers need no test of their own.
  if (const auto dump = edge ? As<QORIDump>(edge) : QORIDump_var()) dump->Dump(1);
}

}  // namespace

// The int argument is unnamed and unused, so the trace is the same whatever depth the caller
// passes.
void QORMfIntersectionEdgeDump::Dump(int) {
  Out().Margin(0);
  try {
    const QORBaseUnknown_var self(Identity());
    const auto brep = As<QORIMfBRep>(self);
    // An object that is not a BRep leaves no output here, not even a warning.
    if (!brep) return;
    if (!As<QORISpecAttrAccess>(self)) QORMfRaiseNull(kSource, L"acc");
    // The sections call methods of the concrete class, so the interface pointer has to be cast
    // down to it. The cast gives null when another class answers the interface, and the dump then
    // stops silently.
    auto* edge = dynamic_cast<QORMfIntersectionEdge*>(As<QORIMfPrivIntersectionEdge>(self).Get());
    if (!edge) return;
    DumpIdentity(*edge);
    DumpFatherAndSupport(*edge);
    // This inner try keeps a family error local: the error is reported and flushed, and resolution
    // and intersection are still dumped. Other errors are rethrown, pass the outer handler, which
    // rethrows them too, and reach the caller.
    try {
      DumpInternalData(*edge);
    } catch (const QORThrown& thrown) {
      if (!IsFamilyError(thrown)) throw;
      Out() << red << leave << comError << "Dump donnee interne (Catchee)" << endl << endl;
      thrown.Flush();
    }
    DumpResolution(*edge);
    DumpIntersection(*edge);
    Out() << black << leave << "--- Dump Feature Brep IntersectionEdge -- The End --------------- " << endl;
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) throw;
    Out() << red << leave << comError << "Dump Feature Brep  (Catchee)" << endl << endl;
    thrown.Flush();
  }
}

void QORMfIntersectionEdgeDump::DumpIdentity(QORMfIntersectionEdge& edge) {
  const double version = edge.GetBRepVersion();
  // The versions are compared for exact equality; a version that is neither of the two gets an
  // empty label.
  const char* versionLabel = version == MFBRepVersion_KVL14 ? "kvl14" : version == MFBRepVersion_KVL15 ? "kvl15" : "";
  const auto spec = As<QORISpecObject>(&edge);
  // An edge that does not answer QORISpecObject is also shown as not updated.
  const char* state = spec && spec->IsUpToDate(QORBaseUnknown_var()) ? "Updated" : "** Not Updated **";
  const char* body = edge.GetBRepBuildType() == kPermanentBody ? "WithPermanentBody" : "WithTemporaryBody";
  Out() << endl << black << enter << "--- Dump Feature Brep IntersectionEdge-----------------";
  Out() << comment;
  QORZvrBrepDump::DumpFTR(spec, 0);
  Out() << " >"
        << "Relimited"
        << "< [" << state << "] " << black << " {" << edge.GetMetaObject()->GetName() << ","
        << static_cast<const void*>(edge.Identity()) << "}";
  if (edge.IsAllowGeomReroute()) Out() << comment << "GeomReroute is Allowed for next Build";
  Out() << comment << black << "--> Basic BRep <-- " << versionLabel << " [" << body << "]";
}

void QORMfIntersectionEdgeDump::DumpFatherAndSupport(QORMfIntersectionEdge& edge) {
  const auto spec = As<QORISpecObject>(&edge);
  const QORISpecObject_var father = spec ? spec->GetFather() : QORISpecObject_var();
  if (father) {
    // The aggregation line needs a father that has a father itself. An edge whose father is at the
    // top gets only a line break.
    if (father->GetFather()) {
      Out() << endl << comment << "aggregation : ";
      QORZvrBrepDump::DumpFTR(spec, 1);
    }
    Out() << endl;
  } else {
    // Also reached when the edge gives no spec object, because father is then left null.
    Out() << comment << black << "*** WARNING ***    father : NULL  ";
  }
  Out() << comment << black << "--- Attributs -----------------------------------";
  const QORISpecObject_var support = edge.GetSupport();
  if (!support) {
    Out() << comment << black << "*** WARNING ***  support  : NULL ";
    // Without a support, neither the master support nor the support attribute is printed.
    return;
  }
  Out() << comment << "support  : ";
  QORZvrBrepDump::DumpFTR(support, 0);
  QORISpecObject_var master;
  edge.GetMasterSupport(master);
  // master starts null, so this test alone tells whether GetMasterSupport supplied one.
  if (master) {
    Out() << " (master Support : ";
    QORZvrBrepDump::DumpFTR(master, 0);
    Out() << ")" << (master->IsUpToDate(QORBaseUnknown_var()) ? " Updated}" : " NotUpdated}");
  } else {
    Out() << black << " (*** WARNING ***  father Support : NULL)  ";
  }
  QORZvrBrepDump::DumpAttr(edge.GetAttrSupport());
}

void QORMfIntersectionEdgeDump::DumpInternalData(QORMfIntersectionEdge& edge) {
  if (!As<QORIMfPrivIntersectionEdge>(&edge)) {
    Problem("*** WARNING *** ", " Pb To Access QORIMfPrivIntersectionEdge Interface");
    return;
  }
  QORListPtrQORCell cells;
  QORRawCollint orientations;
  if (FAILED(edge.GetIntersectionEdgesOriented(cells, orientations, QORISpecObject_var()))) {
    Out() << comment << "*** WARNING *** "
          << " Pb To Access GetEdgesOriented";
  } else {
    Out() << comment << "Cellules internes (" << cells.Size() << ") : [";
    // These lists count from 1. A null cell prints as 0 and keeps its place, so the nth tag still
    // lines up with the nth orientation: tags 12, null, 15 give "[12,0,15]".
    for (int i = 1; i <= cells.Size(); ++i)
      Out() << (i > 1 ? "," : "") << (cells[i] ? QORMfTopoServices::GetTag(QORBaseUnknown_var(cells[i])) : 0);
    Out() << "]";
    Out() << comment << "Cellules Orientations (" << orientations.Size() << ") : [";
    for (int i = 1; i <= orientations.Size(); ++i) Out() << (i > 1 ? "," : "") << orientations[i];
    Out() << "]";
    // Cell i belongs with orientation i. The warning comes after both lists, so the reader can see
    // which one is longer.
    if (cells.Size() != orientations.Size())
      Out() << comment << "*** WARNING *** "
            << "non-couplage cells/orient bizarre";
  }
  // The properties are read by passing 1 and a variable to fill; InvertOnReplace passes 2 with a
  // value of its own. A property the call leaves untouched prints as 0.
  int orientation = 0, factor = 0, convexity = 0, migration = 0;
  edge.ManagePropertyOneSemanticOrientation(1, orientation);
  edge.ManagePropertyOneSCFactor(1, factor);
  edge.ManagePropertyOneSemanticConvexity(1, convexity);
  edge.ManagePropertyMGN18(1, migration);
  Out() << comment << "TheManagePropertyOneSemanticOrientation: " << orientation;
  Out() << comment << "TheManagePropertyOneSCFactor: " << factor;
  Out() << comment << "TheManagePropertyOneSemanticConvexity: " << convexity
        << " (-666 si non actif ou si non semantique)";
  Out() << comment << "TheManagePropertyMGN18: " << migration;

  // An edge with an update error is not asked for its body. The warning below therefore covers two
  // cases: no body was found, or it was not requested.
  const QORBody_var body = edge.HasUpdateError() ? QORBody_var() : edge.GetInternalBody(0);
  if (!body) {
    Out() << comment << black << "*** WARNING *** pas de body associe ";
  } else {
    Out() << comment << "body interne : " << QORMfTopoServices::GetTag(body);
    if (edge.GetBRepBuildType() == kPermanentBody) Out() << "  <Permanent> ";
    const QORListPtrQORDomain domains = body->GetDomains();
    // The first cell is shown only when the body has exactly one domain and that domain has a
    // cell. With two domains no cell is singled out.
    if (domains.Size() == 1 && domains[1] && domains[1]->GetNbCells() > 0)
      if (QORCell* first = domains[1]->GetCell(1))
        Out() << comment << "=> The First Cell is " << QORMfTopoServices::GetTag(QORBaseUnknown_var(first))
              << "  --> Attention, could be different from Cell of EdgeInit: see Dump of this one below ";
  }
}

void QORMfIntersectionEdgeDump::DumpResolution(QORMfIntersectionEdge& edge) {
  int lowDimension = 0, monoFond = 0;
  QORMfBRepServices::GetCorrectedDimension(QORBaseUnknown_var(edge.Identity()), lowDimension, monoFond);
  // Printed before the scope is looked up, so the dimensions appear even for an edge that has no
  // resolution scope.
  Out() << comment << "Low Dimension : " << lowDimension << " MonoFond : " << monoFond;
  QORBrpScope* scope = edge.GetResolutionScope(QORBaseUnknown_var());
  if (!scope) return;
  // Unlike the handlers in Dump, this one swallows every QORThrown, family error or not, so that a
  // scope whose body cannot be read does not cost the intersection section that follows.
  try {
    const int bodyTag = QORMfTopoServices::GetTag(QORMfGNServices::GetBody(scope));
    if (QORZvrBrepDump::FullMode())
      Out() << comment << "ResolveScope : *" << scope->GetKey() << " (body " << bodyTag << ")";
    else
      Out() << comment << "ResolveBody : " << bodyTag;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
}

void QORMfIntersectionEdgeDump::DumpIntersection(QORMfIntersectionEdge& edge) {
  // Runs ahead of the interface test, so this information is printed even when the rest of the
  // section is skipped.
  edge.DumpBRepinfo();
  if (!As<QORIMfPrivIntersectionEdge>(&edge)) return;
  int mode = 0;
  // Needed only to receive the second result of the call; it is not printed.
  QORISpecObject_var applicative;
  if (FAILED(edge.GetIntersectionResolveMode(mode, applicative)))
    Problem("*** PROBLEM *** ", " no resolution mode");
  else
    Out() << comment << "Resolution mode  : " << ResolutionModeName(mode);
  DumpOperands(edge);
  DumpTypeAndVersion(edge);
  DumpInitialEdges(edge);
}

void QORMfIntersectionEdgeDump::DumpOperands(QORMfIntersectionEdge& edge) {
  // One table drives the same loop body for both operand lists, and the flag picks the getter.
  const struct {
    const char* title;
    const char* none;
    bool second;
  } lists[] = {{"FirstOperands  : ", " there is no first operand.", false},
               {"SecondOperands  : ", " there is no second operand.", true}};
  for (const auto& list : lists) {
    QORListValQORISpecObject_var operands;
    const HRESULT read = list.second ? edge.GetSecondOperands(operands) : edge.GetFirstOperands(operands);
    if (FAILED(read)) {
      Problem("*** WARNING *** ", list.none);
      // Moves on to the second list, so a failure on the first operands does not hide the second
      // ones.
      continue;
    }
    Out() << comment << list.title;
    // The title tells two cases apart: an empty list prints its title and then the warning, a
    // failed read prints the warning alone.
    if (operands.Size() == 0) Problem("*** WARNING *** ", list.none);
    for (const auto& operand : operands) {
      Out() << "    ";
      QORZvrBrepDump::DumpFTR(operand, 0);
      Out() << endl;
    }
  }
}

void QORMfIntersectionEdgeDump::DumpTypeAndVersion(QORMfIntersectionEdge& edge) {
  int type = 0;
  if (FAILED(edge.GetIntersectionEdgeType(type))) {
    Problem("*** PROBLEM *** ", " Pb To Access GetIntersectionEdgeType");
  } else {
    Out() << comment << "TypeMode : " << TypeModeName(type);
    // The tangent mode is asked for only with these two types; for the others the line is left out
    // without a warning.
    if (type == QORIMfIntersectionEdge::TgtIntersEdge || type == QORIMfIntersectionEdge::TgtEdge) {
      unsigned tangent = 0;
      if (FAILED(edge.GetTangentPropagationMode(tangent)))
        Problem("*** PROBLEM *** ", " no TangentPropagationMode");
      else
        Out() << comment << "TangentPropagationMode : " << TangentModeName(tangent);
    }
  }
  // The version is reached through a separate interface, so a missing interface and a failed read
  // get different messages.
  const auto yt = As<QORIMfYTIntersectionEdge>(&edge);
  int version = 0;
  if (!yt)
    Problem("*** PROBLEM *** ", " Pb To Access Protected Methods");
  else if (FAILED(yt->GetIntersEdgeVersion(version)))
    Problem("*** PROBLEM *** ", " Pb To Access Version");
  else
    Out() << comment << " IntersectionEdge Version: " << version;
}

void QORMfIntersectionEdgeDump::DumpInitialEdges(QORMfIntersectionEdge& edge) {
  QORIMfBRep_var main;
  if (FAILED(edge.GetIntersectionEdgeInit(main))) {
    Problem("*** WARNING *** ", " Pb To Access Edge Init");
    // Also skips the complementary edges, which are read only once the main initial edge could be
    // asked for.
    return;
  }
  const auto mainFeature = main ? As<QORISpecObject>(main) : QORISpecObject_var();
  // A null main edge and one that cannot be dumped give the same message. This is not an error in
  // itself, since a standard edge may have no initial edge.
  if (!mainFeature || !As<QORIDump>(mainFeature)) {
    Out() << comment << "There is No Edge Init (OK if TypeMode is Standard)";
  } else {
    Out() << comment << " ----> Dump Edge Init:";
    DumpEdge(mainFeature);
    Out() << comment << " ----> Dump Edge Init -- The End ----";
  }
  QORListValQORISpecObject_var others;
  if (FAILED(edge.GetEdgesAllInit(1, others))) {
    Problem("*** WARNING *** ", " Pb To Access Complementary Edges Init");
    return;
  }
  // The opening and closing lines are printed even when DumpEdge has nothing to show, so the
  // numbering always runs from 1 to the size of the list.
  for (int i = 1; i <= others.Size(); ++i) {
    Out() << comment << " ----> Dump EdgeSupplementaire Init " << i << "/" << others.Size();
    DumpEdge(others[i]);
    Out() << comment << " ----> Dump EdgeSupplementaire Init " << i << "/" << others.Size() << "  -- The End ----";
  }
}
