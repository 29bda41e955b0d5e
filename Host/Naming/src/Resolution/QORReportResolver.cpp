// The resolver: labels of nodes, the nodes and cells a label names, their origins, groups and neighbours.

#include "Host/Naming/QORReportResolver.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Runtime/QORAddressTable.h"

namespace {
bool Generated(const QORBrpObject* node) { return node->GetReportNodeType() != QORReportNodeType::Modification; }

bool Follows(QORReportResolver::Follow follow, const QORBrpObject* father, const QORBrpObject* son) {
  return follow == QORReportResolver::Follow::Everything || father->GetTopologyType() == 1 || !Generated(son);
}

/// The number under which the nodes of a result are kept: a result that its feature gives out (the solid of a
/// fillet, whose face labels name it) is named in that feature's scope. 0 when the number is no such result.
std::uint32_t MakerNumber(const QORBrpGraph& graph, std::uint32_t number) {
  auto* brep = dynamic_cast<QORContainer*>(graph.GetNamingContext().Get());
  QORDocument* document = brep ? brep->Document() : nullptr;
  const QORContainer_var features = document ? document->Container("QORPrtCont") : QORContainer_var();
  if (!features || number == 0 || number > 0x7FFFFFFFu) return 0;
  const QORISpecObject_var result = QORSpecFindByNumber(features.Get(), static_cast<std::int32_t>(number));
  const QORISpecObject_var maker = result ? result->GetFather() : QORISpecObject_var();
  const QORISpecAttribute_var out = maker ? maker->GetAttribute("ResultOUT") : QORISpecAttribute_var();
  if (!out || !out->IsValuated() || !(QORBaseUnknown_var(out->GetObject()) == result)) return 0;
  const std::int32_t own = maker->GetUniqueIdentifier();
  return own > 0 ? static_cast<std::uint32_t>(own) : 0;
}

/// Which nodes of a walk's queue were visited before. Every visited node stands earlier in the queue, so a
/// short walk looks back along it and allocates nothing; a long one (the face that every hole of a plate
/// cut) keeps a table of addresses from then on.
class VisitedNodes {
 public:
  /// Whether queue[index] is visited for the first time, noting that it is.
  bool Insert(const std::vector<QORBrpObject*>& queue, std::size_t index) {
    const QORBrpObject* node = queue[index];
    if (!long_) {
      const auto before = queue.begin() + static_cast<std::ptrdiff_t>(index);
      if (index < kLookBack) return std::find(queue.begin(), before, node) == before;
      long_ = true;
      for (auto earlier = queue.begin(); earlier != before; ++earlier) table_.Insert(*earlier);
    }
    return table_.Insert(node).second;
  }

  void Clear() {
    if (long_) table_.Clear();
    long_ = false;
  }

 private:
  static constexpr std::size_t kLookBack = 32;
  bool long_ = false;
  QORAddressTable<char> table_;
};

/// The queue and the visited nodes of a walk, kept from one walk to the next for their room: a rebuild
/// resolves every reference, and each walk would grow both again. A walk calls nothing that walks.
struct WalkRoom {
  std::vector<QORBrpObject*> queue;
  VisitedNodes visited;
};

WalkRoom& TheWalkRoom() {
  static WalkRoom room;
  return room;
}

/// What walks found, each kept while the history of its scope's graph and the scope's listing stay as they
/// were: the references that follow a body's output all walk its longest lines (a plate's top face, a node
/// for every hole cut into it) down to the same scope, while each reference's own scope changes the graph
/// beside them. A walk that reached a node of another graph is not kept, since that graph's changes would not
/// show. Whether a node is spent does not change what a walk finds, only how far it goes: nothing that a
/// scope not deleted lists comes from a spent node.
class FoundDescendants {
 public:
  const std::vector<QORBrpObject*>* Find(const std::vector<QORBrpObject*>& nodes, const QORBrpScope& scope,
                                         QORReportResolver::Follow follow) const {
    const auto at = kept_.find(Probe{&scope, follow, nodes});
    if (at == kept_.end() || !IsCurrent(at->second, scope)) return nullptr;
    return &at->second.found;
  }

  void Keep(const std::vector<QORBrpObject*>& nodes, const QORBrpScope& scope, QORReportResolver::Follow follow,
            const std::vector<QORBrpObject*>& found) {
    // Entries of scopes changed or gone since are never found again: a full table starts afresh.
    if (kept_.size() >= kMostKept) kept_.clear();
    kept_[Key{&scope, follow, nodes}] = Entry{scope.GetGraph()->GetHistoryStamp(), scope.GetListingStamp(), found};
  }

 private:
  static constexpr std::size_t kMostKept = 4096;
  struct Key {
    const QORBrpScope* scope;
    QORReportResolver::Follow follow;
    std::vector<QORBrpObject*> nodes;
  };
  /// A key as the caller holds it, so that a look-up copies none of its nodes.
  struct Probe {
    const QORBrpScope* scope;
    QORReportResolver::Follow follow;
    const std::vector<QORBrpObject*>& nodes;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const Key& key) const { return Of(key.scope, key.follow, key.nodes); }
    std::size_t operator()(const Probe& probe) const { return Of(probe.scope, probe.follow, probe.nodes); }
    static std::size_t Of(const QORBrpScope* scope, QORReportResolver::Follow follow,
                          const std::vector<QORBrpObject*>& nodes) {
      std::size_t hash = std::hash<const void*>()(scope) ^ static_cast<std::size_t>(follow);
      for (const QORBrpObject* node : nodes) hash = hash * 1000003u ^ std::hash<const void*>()(node);
      return hash;
    }
  };
  struct KeyEqual {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return a.scope == b.scope && a.follow == b.follow && a.nodes == b.nodes;
    }
  };
  struct Entry {
    std::uint64_t history = 0;
    std::uint64_t listing = 0;
    std::vector<QORBrpObject*> found;
  };
  static bool IsCurrent(const Entry& entry, const QORBrpScope& scope) {
    return entry.history == scope.GetGraph()->GetHistoryStamp() && entry.listing == scope.GetListingStamp();
  }
  std::unordered_map<Key, Entry, KeyHash, KeyEqual> kept_;
};

/// A start of a walk and what the walk follows from it.
using StartKey = std::pair<const QORBrpObject*, QORReportResolver::Follow>;
struct StartKeyHash {
  std::size_t operator()(const StartKey& key) const {
    return std::hash<const void*>()(key.first) ^ static_cast<std::size_t>(key.second);
  }
};

/// The graph as a walk left it, for what the nodes it went through lead to.
struct PassedMoment {
  const QORBrpGraph* graph = nullptr;
  std::uint64_t stamp = 0;
  std::uint64_t listing = 0;
  std::uint32_t lastScope = 0;

  static PassedMoment Of(const QORBrpGraph* graph) {
    return {graph, graph->GetPassedStamp(), graph->GetPassedListingStamp(), graph->GetLastScopeKey()};
  }
  /// Whether nothing below the nodes gone through changed since.
  bool Unchanged(const QORBrpGraph* now) const { return graph == now && stamp == now->GetPassedStamp(); }
  /// Whether the scope was made since, no scope having listed one of those nodes since: it lists none of them.
  bool MadeSince(const QORBrpScope& scope) const {
    return scope.GetKey() > lastScope && listing == scope.GetGraph()->GetPassedListingStamp();
  }
};

/// The nodes that a walk from one start went through, where it found nothing: while the start's graph says
/// that nothing below them changed (GetPassedStamp), a walk from that start goes through them or fewer of them,
/// so a scope that lists none of them finds nothing from there. While a plate is rebuilt, the top face of its
/// last build still leads down every cut of that build, which no scope of the rebuild lists: each hole's face
/// reference would walk that whole line again.
class PassedNodes {
 public:
  /// Whether the scope, which is not deleted, lists none of the nodes that an earlier walk from the start
  /// went through and a walk from it would go through now.
  bool LeadNowhere(const QORBrpObject* start, QORReportResolver::Follow follow, const QORBrpScope& scope) const {
    const auto at = kept_.find({start, follow});
    if (at == kept_.end() || !at->second.moment.Unchanged(scope.GetGraph())) return false;
    if (at->second.moment.MadeSince(scope)) return true;
    return std::none_of(at->second.passed.begin(), at->second.passed.end(),
                        [&](const QORBrpObject* node) { return scope.Holds(node); });
  }

  void Keep(const QORBrpObject* start, QORReportResolver::Follow follow, const QORBrpGraph* graph,
            std::vector<QORBrpObject*>::const_iterator begin, std::vector<QORBrpObject*>::const_iterator end) {
    if (kept_.size() >= kMostKept) kept_.clear();
    for (auto node = begin; node != end; ++node) (*node)->MarkPassed();
    kept_[{start, follow}] = Entry{PassedMoment::Of(graph), std::vector<const QORBrpObject*>(begin, end)};
  }

 private:
  static constexpr std::size_t kMostKept = 4096;
  struct Entry {
    PassedMoment moment;
    std::vector<const QORBrpObject*> passed;
  };
  std::unordered_map<StartKey, Entry, StartKeyHash> kept_;
};

PassedNodes& ThePassedNodes() {
  static PassedNodes passed;
  return passed;
}

/// Where a walk from one start stopped: the nodes it found, having gone through every other node it met,
/// each marked passed. A walk from the same start to a scope made since goes through the same nodes, none of
/// which that scope lists, and comes to the same ones, as long as nothing below a passed node changed (the
/// graph's passed stamp) and no scope listed one of them (its passed listing stamp): it goes on from where the
/// last one stopped. A node gone through may have been spent since, and the walk would stop there; but all
/// that comes from a spent node is spent, and a scope not deleted finds nothing through it. While a plate is
/// rebuilt, each hole's face reference walks the top face's line down to the cut before it, one node longer
/// than the line the hole before walked.
class ReachedNodes {
 public:
  /// The nodes to go on from, or null when the walk must start again from the start.
  const std::vector<QORBrpObject*>* From(const QORBrpObject* start, QORReportResolver::Follow follow,
                                         const QORBrpScope& scope) const {
    const auto at = kept_.find({start, follow});
    if (at == kept_.end()) return nullptr;
    const Entry& entry = at->second;
    if (!entry.moment.Unchanged(scope.GetGraph()) || !entry.moment.MadeSince(scope)) return nullptr;
    return &entry.found;
  }

  void Keep(const QORBrpObject* start, QORReportResolver::Follow follow, const QORBrpGraph* graph,
            std::vector<QORBrpObject*>::const_iterator begin, std::vector<QORBrpObject*>::const_iterator end) {
    if (kept_.size() >= kMostKept) kept_.clear();
    Entry& entry = kept_[{start, follow}];
    entry.moment = PassedMoment::Of(graph);
    entry.found.assign(begin, end);
  }

 private:
  static constexpr std::size_t kMostKept = 4096;
  struct Entry {
    PassedMoment moment;
    std::vector<QORBrpObject*> found;
  };
  std::unordered_map<StartKey, Entry, StartKeyHash> kept_;
};

ReachedNodes& TheReachedNodes() {
  static ReachedNodes reached;
  return reached;
}

FoundDescendants& TheFoundDescendants() {
  static FoundDescendants found;
  return found;
}

char ItemType(const QORBrpObject* node) {
  if (node->GetTopologyType() == 1) return 'D';
  return 'S';
}

bool IsElementItem(const QORGNLabel& item) {
  const char type = item.GetType();
  return type == 'S' || type == 'F' || type == 'W' || type == 'D';
}

/// 1 when a name (an atom or a label item) names `father`.
bool Names(const QORGNLabel& name, const QORBrpObject* father, const QORBrpGraph& graph, int depth) {
  if (name.IsAtom()) {
    if (name.GetContent() == father->GetNamingKey()) return true;
    QORGNLabel inner;
    if (!QORGNLabel::Read(name.GetContent(), inner) || !IsElementItem(inner)) return false;
    return Names(inner, father, graph, depth + 1);
  }
  if (!IsElementItem(name) || depth > QORGNLabel::kMaxDepth) return false;
  const std::vector<QORBrpObject*> made = QORReportResolver::Origins(graph, name, depth + 1);
  const QORBrpObject* origin = QORReportResolver::Origin(father);
  return std::find(made.begin(), made.end(), origin) != made.end();
}
}  // namespace

const QORBrpObject* QORReportResolver::Origin(const QORBrpObject* node) {
  int steps = 0;
  while (node && !Generated(node) && !node->GetFathers().empty() && steps++ < 100000) node = node->GetFathers().front();
  return node;
}

QORGNLabel QORReportResolver::LabelOf(const QORBrpObject* node, int depth) {
  const QORBrpObject* origin = Origin(node);
  QORGNLabel item(ItemType(origin),
                  std::to_string(origin->GetScope() ? origin->GetScope()->GetIdentifier().GetULong32() : 0));
  item.Add(QORGNLabel::Atom(origin->GetNamingKey()));
  if (depth < QORGNLabel::kMaxDepth - 1)
    for (const QORBrpObject* father : origin->GetFathers()) item.Add(LabelOf(father, depth + 1));
  return item;
}

std::vector<QORBrpObject*> QORReportResolver::Origins(const QORBrpGraph& graph, const QORGNLabel& item, int depth) {
  std::vector<QORBrpObject*> made;
  if (!IsElementItem(item) || item.GetChildren().empty() || !item.GetChildren().front().IsAtom()) return made;
  std::uint32_t number = 0;
  try {
    number = static_cast<std::uint32_t>(std::stoul(item.GetContent()));
  } catch (...) {
    return made;
  }
  QORListPtrQORBrpObject candidates;
  const std::string& key = item.GetChildren().front().GetContent();
  if (graph.FindNodesByNamingKey(QORGnIdentifier(number), key, candidates) == 0)
    if (const std::uint32_t maker = MakerNumber(graph, number))
      graph.FindNodesByNamingKey(QORGnIdentifier(maker), key, candidates);
  const bool wantsDomain = item.GetType() == 'D';
  for (QORBrpObject* candidate : candidates) {
    if ((candidate->GetTopologyType() == 1) != wantsDomain) continue;
    // Every name after the key must name one of the candidate's fathers.
    bool all = true;
    for (std::size_t index = 1; all && index < item.GetChildren().size(); ++index) {
      const QORGNLabel& name = item.GetChildren()[index];
      if (name.GetType() == 'N') continue;
      bool named = false;
      for (const QORBrpObject* father : candidate->GetFathers()) named = named || Names(name, father, graph, depth);
      all = named;
    }
    if (all) made.push_back(candidate);
  }
  return made;
}

std::vector<QORBrpObject*> QORReportResolver::Descendants(const std::vector<QORBrpObject*>& nodes,
                                                          const QORBrpScope& scope, Follow follow) {
  const QORBrpGraph* graph = scope.GetGraph();
  FoundDescendants& kept = TheFoundDescendants();
  if (graph)
    if (const std::vector<QORBrpObject*>* found = kept.Find(nodes, scope, follow)) return *found;
  PassedNodes& passed = ThePassedNodes();
  ReachedNodes& lines = TheReachedNodes();
  // Spent nodes are gone through only in a deleted scope.
  const bool live = graph && !scope.IsDeleted();
  std::vector<QORBrpObject*> found;
  bool oneGraph = graph != nullptr;
  WalkRoom& room = TheWalkRoom();
  std::vector<QORBrpObject*>& queue = room.queue;
  VisitedNodes& visited = room.visited;
  queue.clear();
  visited.Clear();
  // One start after the other, each walked to its end before the next: what a start reaches is the same as
  // when they all start at once, and what one alone went through shows.
  for (QORBrpObject* start : nodes) {
    if (live && passed.LeadNowhere(start, follow, scope)) continue;
    const std::size_t first = queue.size(), foundBefore = found.size();
    bool sameGraph = graph != nullptr, metOnce = true;
    // Where the last walk from the start stopped, when it still leads here as it did.
    const std::vector<QORBrpObject*>* from = live ? lines.From(start, follow, scope) : nullptr;
    if (from)
      queue.insert(queue.end(), from->begin(), from->end());
    else
      queue.push_back(start);
    for (std::size_t index = first; index < queue.size(); ++index) {
      QORBrpObject* node = queue[index];
      if (!visited.Insert(queue, index)) {
        metOnce = false;
        continue;
      }
      sameGraph = sameGraph && node->GetGraph() == graph;
      if (scope.Holds(node)) {
        found.push_back(node);
        continue;
      }
      // A later walk from the start may go on below it: a change there must show.
      if (live) node->MarkPassed();
      // What came from a spent node is listed by no scope that is not deleted: the older results of a rebuilt
      // feature are not walked again at every resolution.
      if (node->IsSpent() && !scope.IsDeleted()) continue;
      for (QORBrpObject* son : node->GetSons()) {
        sameGraph = sameGraph && son->GetGraph() == graph;
        if (Follows(follow, node, son)) queue.push_back(son);
      }
    }
    oneGraph = oneGraph && sameGraph;
    // Only a start whose walk met no node that an earlier start or another path reached shows all it goes
    // through; a walk that went on from where the last one stopped shows only what it went through since.
    if (!live || !sameGraph || !metOnce) continue;
    if (!from && found.size() == foundBefore)
      passed.Keep(start, follow, graph, queue.begin() + static_cast<std::ptrdiff_t>(first), queue.end());
    // A walk that went through nothing has nothing to spare the next one.
    if (queue.size() - first > found.size() - foundBefore)
      lines.Keep(start, follow, graph, found.begin() + static_cast<std::ptrdiff_t>(foundBefore), found.end());
  }
  // In the scope's own order, so that a resolution answers the same whatever path reached each node.
  std::sort(found.begin(), found.end(), [&](const QORBrpObject* a, const QORBrpObject* b) {
    return scope.LocateMyNode(a) < scope.LocateMyNode(b);
  });
  if (oneGraph) kept.Keep(nodes, scope, follow, found);
  return found;
}

std::vector<QORBrpObject*> QORReportResolver::Nodes(const QORGNLabel& item, const QORBrpScope& scope, Follow follow) {
  if (!scope.GetGraph()) return {};
  return Descendants(Origins(*scope.GetGraph(), item), scope, follow);
}

QORListValQORBaseUnknown_var QORReportResolver::CellsOf(const std::vector<QORBrpObject*>& nodes) {
  QORListValQORBaseUnknown_var cells;
  for (const QORBrpObject* node : nodes)
    if (auto cell = node->GetAssociatedObject(1); cell && !cells.Locate(cell)) cells.Append(cell);
  return cells;
}

const QORGNLabel* QORReportResolver::GroupOf(const QORGNLabel& label) {
  for (const QORGNLabel& child : label.GetChildren())
    if (child.GetType() == 'N') return &child;
  return nullptr;
}

std::vector<std::vector<QORCell*>> QORReportResolver::NeighbourCells(const QORGNLabel& group,
                                                                     const QORBrpScope& scope) {
  std::vector<std::vector<QORCell*>> cells;
  for (const QORGNLabel& member : group.GetChildren()) {
    std::vector<QORCell*> found;
    for (const auto& cell : CellsOf(Nodes(member, scope)))
      if (auto* asCell = CellOf(cell.Get())) found.push_back(asCell);
    if (!found.empty()) cells.push_back(std::move(found));
  }
  return cells;
}

/// A neighbour group of the faces next to `cell` that are not among its supports.
QORGNLabel QORReportResolver::NeighbourGroup(const QORBrpScope& scope, const QORBody& body, QORCell* cell,
                                             const std::vector<QORCell*>& own) {
  std::vector<QORCell*> around;
  if (auto* edge = dynamic_cast<QOREdge*>(cell)) {
    for (QORVertex* vertex : body.GetEdgeVertices(edge))
      for (QORFace* face : body.GetVertexFaces(vertex)) around.push_back(face);
  } else if (auto* vertex = dynamic_cast<QORVertex*>(cell)) {
    for (QORCell* near : body.GetNeighborhood(QORListPtrQORCell{vertex}, 1, 0))
      for (QORFace* face : body.GetVertexFaces(dynamic_cast<QORVertex*>(near))) around.push_back(face);
  } else {
    for (QORCell* near : body.GetNeighborhood(QORListPtrQORCell{cell}, 1, 0)) around.push_back(near);
  }
  QORGNLabel group('N', "");
  std::vector<std::string> seen;
  for (QORCell* face : around) {
    if (std::find(own.begin(), own.end(), face) != own.end()) continue;
    QORListPtrQORBrpObject nodes;
    if (!scope.FindNodesAssociatedToObject(QORBaseUnknown_var(face), nodes)) continue;
    QORGNLabel label = LabelOf(nodes[1]);
    const std::string text = label.Canonical().WriteItem();
    if (std::find(seen.begin(), seen.end(), text) != seen.end()) continue;
    seen.push_back(text);
    group.Add(std::move(label));
  }
  return group.Canonical();
}
