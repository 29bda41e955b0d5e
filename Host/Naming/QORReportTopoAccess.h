#pragma once
// What of a body the naming graph follows: the cells that have nodes of their own (faces, border edges,
// border vertices, lone vertices, wire edges) and, when the graph follows domains, the domains.

#include <utility>
#include <vector>

#include "Host/Naming/QORBrpGraph.h"

class QORBody;
class QORCell;

class QORReportTopoAccess {
 public:
  /// Kinds of followed cells, in the order their keyless nodes are numbered.
  enum CellKind : int { Face = 0, BorderEdge = 3, BorderVertex = 4, WireEdge = 5 };

  /// Appends the body's followed cells in the body's order, faces, then edges, then vertices, with the kind
  /// of each; returns how many.
  static int GetFollowedCells(const QORBody* body, QORListValQORBaseUnknown_var& cells, QORRawCollint& kinds);
  /// The same cells with their kinds, in the same order, as the cells themselves: a store reads them all and
  /// needs no counted handle to each nor a cast back from one.
  static std::vector<std::pair<QORCell*, int>> FollowedCellsOf(const QORBody* body);
  /// The same, into `followed`, which is emptied first and keeps its room.
  static void FollowedCellsOf(const QORBody* body, std::vector<std::pair<QORCell*, int>>& followed);
  /// Appends the body's domains when the graph follows domains; S_OK (also when it does not), E_FAIL
  /// without body or graph.
  static HRESULT GetFollowedDomains(const QORBody* body, QORListValQORBaseUnknown_var& domains,
                                    const QORBrpGraph* graph);
  /// How many topologies of the body the graph follows: its followed cells, and its domains when the graph
  /// follows domains; 0 without body or graph.
  static int GetFollowedTopologies(const QORBody* body, const QORBrpGraph* graph);
  /// Appends those topologies, the followed cells first and then the followed domains; returns how many.
  static int GetFollowedTopologies(const QORBody* body, QORListValQORBaseUnknown_var& topologies,
                                   const QORBrpGraph* graph);
  /// The kind of a cell of the body, or -1 when the graph does not follow it.
  static int GetCellKind(const QORBody* body, const QORCell* cell);
  /// The number a topology keeps through the kernel's operations (its persistent tag), 0 for anything that
  /// is not a kernel geometry.
  static int GetNumFromTopo(const QORBaseUnknown_var& topology);
};
