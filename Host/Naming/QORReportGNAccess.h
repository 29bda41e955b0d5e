#pragma once
// Queries on nodes that the naming services ask of the graph: a node's report type and key, the nodes of a
// topology in a scope, the nodes that share a label.

#include "Host/Naming/QORBrpScope.h"

class QORReportGNAccess {
 public:
  /// The node's report node type: 0 modification, 1 generation, 2 generation covering, 3 covering,
  /// 4 pseudo-covering, 5 covering across a bridge, 6 unknown (also for no node).
  static int GetNodeType(const QORBrpObject* node);
  /// The same, with four numbers on the node's history: `fathers` and `sons` count the nodes it comes from
  /// and the nodes made from it; `covers` is 1 for a covering of any kind (types 2 to 5) that has fathers, and
  /// `covered` the number of nodes it covers then. All four are 0 for no node.
  static int GetNodeType(const QORBrpObject* node, int& fathers, int& sons, int& covers, int& covered);
  /// The nearest node above this one that is itself a covering: its fathers first, then theirs; null when none.
  static QORBrpObject* SearchFirstCoveringFather(const QORBrpObject* node);
  /// The key the node holds, as text: its label, or the key its name holds; empty when none.
  static QORUnicodeString GetName(const QORBrpObject* node);
  /// Appends the nodes of `scope` (the node's own scope when null) whose label is the node's; returns how many
  /// it appended (0 for a null node). A node without label is of no label but its own: only it is appended,
  /// when the scope lists it.
  static int GetNodesOfSameLabel(const QORBrpObject* node, const QORBrpScope* scope, QORListPtrQORBrpObject& nodes);
  /// Appends the scope's nodes of a topology; returns how many, or -1 without scope or topology.
  static int FindNodes(const QORBaseUnknown_var& topology, const QORBrpScope* scope, QORListPtrQORBrpObject& nodes);
  /// Appends the nodes of the scope's history that stand for the topology: its own nodes there, or for an
  /// edge or a vertex of the scope's result that has none, the nodes of the faces around it (each once).
  /// Returns how many it appended.
  static int GetHistoNodes(const QORBaseUnknown_var& topology, const QORBrpScope* scope, QORListPtrQORBrpObject& nodes);
  /// Sets the naming library's own debug level (0 is none); the level is taken by reference and left as is.
  static void ActiveDebugGN(int& level);
  static int GetDebugLevel();
};
