#pragma once
// How selectors and nodes meet: the label of a node's history, the nodes that a label names where they were
// made, and their descendants in a later scope.
//
// A node's label is that of the node that started its line: walking up through single modifications, the
// first node that a feature generated (or one without fathers), named by its feature's number, its key and
// the labels of the nodes it was generated from. Finding where a label was made is one index lookup (feature
// number and key) followed by a check of the generating fathers; the descendants are found by following the
// sons of those nodes down to the nodes the scope lists.

#include <vector>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORGNLabel.h"

class QORBody;
class QORCell;

class QORReportResolver {
 public:
  /// The node that started the line of `node`: up through modifications of one father.
  static const QORBrpObject* Origin(const QORBrpObject* node);
  /// The label item of a node (a face, wire edge or domain item), from its origin.
  static QORGNLabel LabelOf(const QORBrpObject* node, int depth = 1);
  /// The nodes where the element of a face, wire edge or domain item was made.
  static std::vector<QORBrpObject*> Origins(const QORBrpGraph& graph, const QORGNLabel& item, int depth = 1);
  /// Which sons a descendant walk follows: every son, or only those that carry their father's element on
  /// (what it became: trimmed, split, merged), not those generated from it (the round a fillet makes next to
  /// a face). Domains go on in the domains made from them either way.
  enum class Follow { Everything, Modifications };
  /// The descendants of `nodes` that `scope` lists (the nodes themselves when it lists them).
  static std::vector<QORBrpObject*> Descendants(const std::vector<QORBrpObject*>& nodes, const QORBrpScope& scope,
                                                Follow follow = Follow::Everything);
  /// The nodes of a face, wire edge or domain item in a scope; empty when the element is gone.
  static std::vector<QORBrpObject*> Nodes(const QORGNLabel& item, const QORBrpScope& scope,
                                          Follow follow = Follow::Everything);
  /// The cells (first associated objects) of nodes, each once, in node order.
  static QORListValQORBaseUnknown_var CellsOf(const std::vector<QORBrpObject*>& nodes);
  /// The cells of every member of a neighbour group that is still there (a member that is gone cannot tell
  /// anything apart and is left out).
  static std::vector<std::vector<QORCell*>> NeighbourCells(const QORGNLabel& group, const QORBrpScope& scope);
  /// Keeps the candidates that `touches` finds next to a cell of every group; when none would stay, none
  /// stays: a candidate that fails the neighbours is not the element.
  template <class Touches>
  static std::vector<QORCell*> KeepTouching(const std::vector<QORCell*>& candidates,
                                            const std::vector<std::vector<QORCell*>>& groups, Touches&& touches) {
    std::vector<QORCell*> kept;
    for (QORCell* candidate : candidates) {
      bool all = true;
      for (const auto& group : groups) {
        bool any = false;
        for (QORCell* cell : group) any = any || touches(candidate, cell);
        all = all && any;
      }
      if (all) kept.push_back(candidate);
    }
    return kept;
  }
  /// A neighbour group of the faces next to `cell` (at the ends of an edge, around a face or a vertex) that
  /// are not among `own`, each named once.
  static QORGNLabel NeighbourGroup(const QORBrpScope& scope, const QORBody& body, QORCell* cell,
                                   const std::vector<QORCell*>& own);
  /// The neighbour group of a label, or null.
  static const QORGNLabel* GroupOf(const QORGNLabel& label);

  /// The twins of `own`: `twins` are the cells that a label names when neither its faces nor its neighbours
  /// tell them apart, `own` among them. One atom per twin, own first, with the point the kernel gives as the
  /// twin's centre.
  static QORGNLabel TwinGroup(const std::vector<QORCell*>& twins, const QORCell* own);
  /// The twins of a label, or null.
  static const QORGNLabel* TwinsOf(const QORGNLabel& label);
  /// Whether the item is a well-formed group of twins: at least two atoms, each of three numbers.
  static bool AreTwins(const QORGNLabel& item);
  /// Of the candidates that a label with twins names, those that stand where its own twin stood: when there
  /// are as many candidates as twins, the one the own twin goes to in the pairing of candidates with twins that
  /// moves them least; when the faces in `taken`, which took the places of twins that are gone, make up the
  /// count, the own twin is paired among those too, and none is its own when it goes to such a face; otherwise
  /// those nearer to the own twin than to any other. None when every candidate is another twin's. Throws the
  /// connexity error of an element that cannot be told apart when no pairing stands out, or a candidate lies
  /// about as near to two twins.
  static std::vector<QORCell*> OwnTwin(const QORGNLabel& label, const QORGNLabel& twins,
                                       const std::vector<QORCell*>& candidates,
                                       const std::vector<QORCell*>& taken = {});
};
