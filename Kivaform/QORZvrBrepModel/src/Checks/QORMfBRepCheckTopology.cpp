// The check of a scope's nodes against the cells of its body: every node on a cell of the body, every
// generic-naming cell with a node and a selector, the nodes of one label of one dimension, and the faults
// that the kernel finds in the body.

#include <set>
#include <string>
#include <vector>

#include "Host/Kernel/QORBodyChecker.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportConnexityError.h"
#include "Host/Naming/QORReportGNAccess.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepCheck.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepModel/src/QORMfBRepCheckLines.h"

using namespace QORMfTraceManip;
using namespace QORMfBRepCheckLines;

namespace {

/// The mode from which every faulty cell or node is listed, and the one from which bad dimensions are.
constexpr int kExhaustive = 10;
constexpr int kExhaustiveDimensions = 11;
constexpr int kCellsPerLine = 10;

/// A fault found: its diagnosis code ends the check with KO.
struct Fault {
  int code;
};

/// What the nodes met so far pointed at.
enum class Pointed { Nothing, Cells, Geometry };

struct Checked {
  const QORISpecObject_var& feature;
  QORBrpScope* scope;
  const QORBody_var& body;
  int mode;
  std::string where;
  QORListValQORBaseUnknown_var gnCells;
  QORListPtrQORCell otherCells;

  bool Exhaustive() const { return mode >= kExhaustive; }
};

std::string Location(QORBrpScope* scope, const QORBody_var& body) {
  const std::string tag = std::to_string(QORMfTopoServices::GetTag(body));
  if (QORZvrBrepDump::LightMode()) return " in body " + tag + ")";
  return " in scope *" + std::to_string(scope->GetKey()) + " (body " + tag + ")";
}

int Tag(const QORBaseUnknown_var& object) { return QORMfTopoServices::GetTag(object); }

bool IsGNCell(const Checked& checked, const QORBaseUnknown* cell) {
  for (const QORBaseUnknown_var& gn : checked.gnCells)
    if (gn.Get() == cell) return true;
  return false;
}

/// The surface, edge and vertex cells of the body, for each whether the graph follows it.
constexpr int kCellsUpToFaces = 2;

void CollectCells(Checked& checked) {
  QORListValQORBaseUnknown_var all;
  QORRawCollint elementTypes, followedFlags, dimensions;
  int followed = 0;
  const int cells = QORMfTopoServices::GetBodyGNCells(checked.body, kCellsUpToFaces, all, elementTypes, followedFlags,
                                                      dimensions, followed);
  for (int position = 1; position <= all.Size(); ++position) {
    if (followedFlags[position])
      checked.gnCells.Append(all[position]);
    else if (auto* cell = CellOf(all[position]))
      checked.otherCells.Append(cell);
  }
  const std::string tag = std::to_string(Tag(checked.body));
  if (cells == 0) {
    Error(checked.feature, " No cell found in body " + tag);
    throw Fault{9101};
  }
  if (followed == 0) {
    Error(checked.feature, " No GNcell found in body " + tag);
    throw Fault{9102};
  }
}

void CheckModificationParents(const Checked& checked, QORBrpObject* node, const QORCell_var& cell,
                              const QORListPtrQORBrpObject& parents) {
  for (QORBrpObject* parent : parents) {
    const QORCell_var parentCell(CellOf(parent ? parent->GetAssociatedObject(1) : QORBaseUnknown_var()));
    if (!parentCell) continue;
    const std::string nodes = " Modification Node *" + std::to_string(node->GetKey()) + " with invalid parent *" +
                              std::to_string(parent->GetKey());
    if (parentCell->GetDimension() == cell->GetDimension()) {
      QORGeometry_var fond;
      if (!QORMfTopoServices::WithSameFond(cell, parentCell, fond))
        Warning(checked.feature, nodes + " => support Cells  not in Confusion " + checked.where);
    } else {
      QORMfTrace::trace << " Modification Node *" << static_cast<int>(node->GetKey())
                        << " (dim =" << static_cast<int>(cell->GetDimension()) << ")"
                        << " with invalid parent *" << static_cast<int>(parent->GetKey())
                        << " (dim =" << static_cast<int>(parentCell->GetDimension()) << ") " << checked.where.c_str()
                        << endl;
    }
  }
}

/// The kind of what one node points at, with the foreign cells remembered.
void CheckNode(const Checked& checked, QORBrpObject* node, Pointed& kind, bool& foreign) {
  const std::string nodeTag = std::to_string(node->GetKey());
  if (node->GetNbAssociatedObjects() == 0) {
    Error(checked.feature, " No Object Pointed by node *" + nodeTag + checked.where);
    throw Fault{9104};
  }
  QORListPtrQORBrpObject parents;
  QORMfGNServices::GetParents(node, parents);
  bool modification = false;
  if (node->IsAModificationNode()) {
    if (parents.Size() == 0)
      Warning(checked.feature, "Noeud Modif ou Covering *" + nodeTag + " sans parents" + checked.where);
    else
      modification = QORReportGNAccess::GetNodeType(node) == 0;
  }
  const QORBaseUnknown_var object = node->GetAssociatedObject(1);
  const std::string name = ClassName(object);
  if (const QORCell_var cell{CellOf(object)}) {
    if (kind == Pointed::Geometry) {
      Error(checked.feature, " incoherent Geometry " + name + " (" + std::to_string(Tag(object)) +
                                 ") Pointe by node *" + nodeTag + checked.where);
      throw Fault{9109};
    }
    kind = Pointed::Cells;
    if (!IsGNCell(checked, cell.Get())) foreign = true;
    if (modification) CheckModificationParents(checked, node, cell, parents);
    return;
  }
  if (dynamic_cast<QORBody*>(object.Get())) {
    Error(checked.feature, " Body (" + std::to_string(Tag(object)) + ") Pointed by node *" + nodeTag + checked.where);
    throw Fault{9110};
  }
  if (!dynamic_cast<QORGeometry*>(object.Get())) {
    Error(checked.feature, " " + name + " Pointed by node *" + nodeTag + checked.where);
    throw Fault{9112};
  }
  if (kind == Pointed::Cells) {
    Error(checked.feature, " incoherent Cell " + name + " (" + std::to_string(Tag(object)) + ") Pointed by node *" +
                               nodeTag + " in" + checked.where);
    throw Fault{9111};
  }
  kind = Pointed::Geometry;
}

void CheckNodes(const Checked& checked, const QORListPtrQORBrpObject& nodes) {
  if (nodes.Size() == 0) {
    Error(checked.feature, " No node found" + checked.where);
    throw Fault{9103};
  }
  Pointed kind = Pointed::Nothing;
  bool foreign = false;
  for (QORBrpObject* node : nodes) CheckNode(checked, node, kind, foreign);
  if (foreign) {
    Error(checked.feature, " Un noeud pointe une cell d'un autre body" + checked.where);
    throw Fault{9113};
  }
}

bool HasOwnNode(const QORListPtrQORBrpObject& nodes, const QORBaseUnknown* cell) {
  for (QORBrpObject* node : nodes)
    if (node->GetNbAssociatedObjects() == 1 && node->GetAssociatedObject(1).Get() == cell) return true;
  return false;
}

void CheckCellsHaveNodes(const Checked& checked, const QORListPtrQORBrpObject& nodes) {
  bool missing = false;
  for (const QORBaseUnknown_var& element : checked.gnCells) {
    if (!CellOf(element)) {
      Error(checked.feature, std::string(" Invalid ") + " cell " + std::to_string(Tag(element)) + " (" +
                                 ClassName(element) + "," + ")" + " of " + checked.where);
      throw Fault{9114};
    }
    if (!HasOwnNode(nodes, element.Get())) missing = true;
  }
  if (missing) {
    Error(checked.feature, " Presence de Cell sans noeud" + checked.where);
    throw Fault{9114};
  }
}

bool HasSelector(const Checked& checked, const QORCell_var& cell) {
  try {
    const QORMfBRepAccessElementType type =
        QORMfTopoServices::GetBRepAccessElementType(QORTopology_var(cell.Get()), checked.body);
    const QORMfBRepType brepType = QORMfBRepUtils::GetDefaultBRepType(type, MfRelimitedBRepType);
    return static_cast<bool>(QORMfBRepResolve::GetSelector(checked.scope, QORTopology_var(cell.Get()), brepType));
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return false;
  }
}

/// A cell that the kernel leaves unbounded needs no selector; an edge or a vertex is excused by the first
/// cell that it bounds.
bool IsExcused(const Checked& checked, const QORCell_var& cell) {
  if (cell->IsInfinite()) return true;
  if (cell->GetDimension() >= QORCellDimension::Face) return false;
  const QORList<QORBoundedCell> bounded = checked.body->GetBoundedCells(cell.Get());
  return bounded.Size() > 0 && bounded[1].cell && bounded[1].cell->IsInfinite();
}

std::string CellWord(const Checked& checked, const QORCell_var& cell) {
  return "(" + std::to_string(Tag(cell)) + "," +
         ElementTypeWord(QORMfTopoServices::GetBRepAccessElementType(QORTopology_var(cell.Get()), checked.body)) + ")";
}

void ReportCellsWithoutSelector(const Checked& checked, const std::vector<QORCell_var>& cells) {
  if (!checked.Exhaustive()) {
    Error(checked.feature, "Cells echoue a la creation selector" + checked.where + " (GenericNaming)");
    return;
  }
  QORMfTrace& out = QORMfTrace::trace;
  out << comError << " ";
  QORZvrBrepDump::DumpFTR(checked.feature, 0);
  out << " *** "
      << " Cells [";
  for (std::size_t position = 0; position < cells.size(); ++position) {
    if (position > 0) out << ",";
    if (position > 0 && position % kCellsPerLine == 0) out << endl << comError;
    out << CellWord(checked, cells[position]).c_str();
  }
  out << "] "
      << " failed for selector creation failed " << checked.where.c_str() << " (in GenericNaming soft)" << endl;
}

void CheckSelectors(const Checked& checked) {
  std::vector<QORCell_var> failed;
  for (const QORBaseUnknown_var& element : checked.gnCells) {
    const QORCell_var cell(CellOf(element));
    if (HasSelector(checked, cell) || IsExcused(checked, cell)) continue;
    failed.push_back(cell);
    if (!checked.Exhaustive()) break;
  }
  if (failed.empty()) return;
  ReportCellsWithoutSelector(checked, failed);
  throw Fault{9115};
}

void ReportLookupError(const Checked& checked, QORCell* cell, const QORThrown& thrown, bool modeler) {
  const QORBaseUnknown_var object(cell);
  const std::string word =
      ElementTypeWord(QORMfTopoServices::GetBRepAccessElementType(QORTopology_var(cell), checked.body));
  Error(checked.feature, std::string(" detection GN KO for ") + " cell " + std::to_string(Tag(object)) + " (" +
                             ClassName(object) + "," + word + ")" + checked.where);
  QORMfTrace& out = QORMfTrace::trace;
  if (modeler) {
    out << comError << comment << " " << thrown->PrintHistory() << endl;
    return;
  }
  out << comError << comment << " <" << ClassName(QORBaseUnknown_var(thrown.Get())).c_str()
      << "> : " << thrown->GetNLSMessage() << endl;
  if (thrown->GetSourceLineNumber() > 0)
    out << comError << comment << "(" << thrown->GetSourceFileName() << " @" << thrown->GetSourceLineNumber() << ")"
        << endl;
}

bool BoundsAnExcusedCell(const Checked& checked, QORCell* cell) {
  const QORListValQORBaseUnknown_var bounded =
      QORMfTopoServices::GetBoundedCells(QORBaseUnknown_var(cell), checked.body);
  for (const QORBaseUnknown_var& other : bounded)
    if (const QORCell_var otherCell(CellOf(other)); otherCell && otherCell->IsInfinite()) return true;
  return false;
}

/// The nodes of a cell that is not a generic-naming cell; -1 when the lookup excuses the cell.
int NodesOfOtherCell(const Checked& checked, QORCell* cell) {
  try {
    QORListPtrQORBrpObject nodes;
    const int found = QORMfBRepUtils::GetBrpObjects(QORTopology_var(cell), nodes, checked.scope, MfRelimitedBRepType);
    if (found == 0 && BoundsAnExcusedCell(checked, cell)) return -1;
    return found;
  } catch (const QORThrown& thrown) {
    if (thrown->IsAKindOf("QORReportConnexityError")) {
      thrown.Flush();
      return -1;
    }
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    const bool modeler = thrown->IsAKindOf("QORMfError");
    ReportLookupError(checked, cell, thrown, modeler);
    thrown.Flush();
    throw Fault{modeler ? 9116 : 9117};
  }
}

void CheckOtherCells(const Checked& checked) {
  if (checked.otherCells.Size() == 0 || !As<QORIMfBRep>(checked.feature)) return;
  bool collected = false;
  for (QORCell* cell : checked.otherCells) {
    const int nodes = NodesOfOtherCell(checked, cell);
    if (nodes < 0 || nodes >= 2) continue;
    if (!QORMfTopoServices::IsAManifoldCell(QORCell_var(cell), checked.body)) continue;
    collected = true;
    if (!checked.Exhaustive()) break;
  }
  if (!collected) return;
  Error(checked.feature, " Cells not followed by list de support nodes " + checked.where +
                             " (selector creation echoue dans GenericNaming)");
  throw Fault{9118};
}

/// The nodes of the label of `node` whose cells are not of its dimension.
std::vector<QORBrpObject*> BadDimensionNodes(const Checked& checked, QORBrpObject* node,
                                             std::set<const QORBrpObject*>& seen, int dimension) {
  QORListPtrQORBrpObject sameLabel;
  const int count = QORMfGNServices::GetNodesOfSameLabel(node, checked.scope, sameLabel);
  QORMfAssume(count == sameLabel.Size(), "nbSameLabelNodes == Nodes2.Size()");
  std::vector<QORBrpObject*> bad;
  for (QORBrpObject* other : sameLabel) {
    seen.insert(other);
    if (other == node || QORMfGNServices::GetCellDimension(other) == dimension) continue;
    bad.push_back(other);
    if (checked.mode <= kExhaustive) break;
  }
  return bad;
}

void ReportBadDimensions(const Checked& checked, QORBrpObject* node, int dimension,
                         const std::vector<QORBrpObject*>& bad) {
  std::string line = " Existing cells with bad dimension (Cell " +
                     std::to_string(Tag(QORMfGNServices::GetFirstCell(node))) +
                     " dimension = " + std::to_string(dimension) + ") " + checked.where + " : [";
  for (std::size_t position = 0; position < bad.size(); ++position) {
    if (position > 0) line += ",";
    line += "(cell " + std::to_string(Tag(QORMfGNServices::GetFirstCell(bad[position]))) + ", dim " +
            std::to_string(QORMfGNServices::GetCellDimension(bad[position])) + ")";
  }
  Error(checked.feature, line + "]");
}

void CheckDimensions(const Checked& checked, const QORListPtrQORBrpObject& nodes) {
  std::set<const QORBrpObject*> seen;
  int badLabels = 0;
  for (QORBrpObject* node : nodes) {
    if (seen.count(node)) continue;
    const int dimension = QORMfGNServices::GetCellDimension(node);
    const std::vector<QORBrpObject*> bad = BadDimensionNodes(checked, node, seen, dimension);
    seen.insert(node);
    if (bad.empty()) continue;
    if (checked.mode >= kExhaustiveDimensions)
      ReportBadDimensions(checked, node, dimension, bad);
    else if (checked.mode < kExhaustive)
      ++badLabels;
  }
  if (badLabels != 0) Warning(checked.feature, " Existing Cells With incoherent dimension" + checked.where);
}

/// The faults that the kernel's own check finds in the body: told, never KO.
void ReportAnomalies(const Checked& checked) {
  const int anomalies = QORBodyChecker::CountAnomalies(*checked.body);
  if (anomalies <= 0) return;
  Warning(checked.feature,
          std::to_string(anomalies) + " anomalies detected " + " in body " + std::to_string(Tag(checked.body)));
}

void RunChecks(Checked& checked) {
  CollectCells(checked);
  const QORListPtrQORBrpObject nodes = checked.scope->GetNodes(QORBrpScope::Cells);
  CheckNodes(checked, nodes);
  CheckCellsHaveNodes(checked, nodes);
  CheckSelectors(checked);
  CheckOtherCells(checked);
  CheckDimensions(checked, nodes);
  ReportAnomalies(checked);
}

}  // namespace

QORMfCheckCode QORMfBRepCheck::CheckTopoGN(const QORISpecObject_var& feature, QORBrpScope* scope,
                                           const QORBody_var& body, int mode, int& diagnosis) {
  try {
    if (!feature || !scope || !body || !scope->GetGraph()) return MfCheckOK;
    Checked checked{feature, scope, body, mode, Location(scope, body), {}, {}};
    RunChecks(checked);
    return MfCheckOK;
  } catch (const Fault& fault) {
    diagnosis = fault.code;
    QORSysBftier(fault.code, " QORMfBRepCheck::CheckTopoGN erreur", 0);
    return MfCheckKO;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    QORMfTrace::trace << comment << comError << "Check TopoGN " << endl << endl;
    thrown.Flush();
    return MfCheckKO;
  }
}
