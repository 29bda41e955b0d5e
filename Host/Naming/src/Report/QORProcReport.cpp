// Procedural reports: setting operands and storing the report in the graph, alone, in a copy or with a bridge.

#include "Host/Naming/QORProcReport.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Naming/QORBrpReadWrite.h"
#include "Host/Naming/QORReportInputError.h"
#include "Host/Naming/QORReportResolver.h"
#include "Host/Naming/QORReportTopoAccess.h"
#include "Host/Naming/src/QORCopyKey.h"
#include "Host/Runtime/QORError.h"

namespace {
constexpr const char* kSourceFile = "Host/Naming/src/Report/QORProcReport.cpp";
/// The naming level of reports of this library: cells are followed, not only domains.
constexpr int kNamingLevel = 9;
constexpr int kKeepOrder = 27;
constexpr int kKeepAsModification = 3;
/// How many operations of one build a cell's history is followed through.
constexpr int kMaxOrderDepth = 32;

[[noreturn]] void Refuse(const char* why, int line) {
  QORReportInputError::Raise("nlsReportStoreError", QORUnicodeString(why), kSourceFile, line);
}

struct Order {
  int type = 0;
  std::vector<QORGeometry*> firsts;
};

/// The journal of one build read once, by result object: the active operations, their first objects end to
/// end, and for each last object the operations that made it. It is flat, so that a store leaves no small
/// blocks behind in the heap for every object of the journal.
class JournalHistory {
 public:
  /// One operation: its type and its first objects.
  struct Step {
    int type = 0;
    std::span<QORGeometry* const> firsts;
  };

  void Read(const QORRZLJournalList& journal) {
    Clear();
    // The orders are visited in place, once: the lists keep the room the largest store before made them (see
    // StoreRoom), so they grow only in a store larger than any before it on the thread.
    // Most orders of a cut keep a cell of its operand and name nothing it came from: they are one operation as
    // read, which each of them points at.
    std::uint32_t keepRank = kNoRank;
    journal.ForEachItem([this, &keepRank](const QORRZLJournalItem* item) {
      const std::span<const QORGeometry_var> firsts = item->FirstObjects();
      const bool plainKeep = firsts.empty() && item->GetType() == QORRZLKeep;
      std::uint32_t rank = plainKeep ? keepRank : kNoRank;
      if (rank == kNoRank) {
        const auto begin = static_cast<std::uint32_t>(firsts_.size());
        for (const QORGeometry_var& first : firsts) firsts_.push_back(first.Get());
        rank = static_cast<std::uint32_t>(ranges_.size());
        ranges_.push_back({item->GetType(), begin, static_cast<std::uint32_t>(firsts_.size())});
        if (plainKeep) keepRank = rank;
      }
      // A geometry is nobody's extension, so its identity is the object itself: the orders are read without
      // reaching into each object they name, thousands of cells of a large body that nothing else reads here.
      for (const QORGeometry_var& last : item->LastObjects())
        makings_.push_back({static_cast<const QORBaseUnknown*>(last.Get()), rank, 0});
    });
    Index();
  }

  /// Calls `visit` with each operation that made the object, in the journal's order.
  template <typename Visit>
  void ForEachStep(const QORBaseUnknown* object, Visit&& visit) const {
    for (std::uint32_t at = First(object); at != 0; at = makings_[at - 1].next) {
      const Range& range = ranges_[makings_[at - 1].rank];
      visit(Step{range.type, std::span<QORGeometry* const>(firsts_).subspan(range.begin, range.end - range.begin)});
    }
  }

  /// Whether an operation of the journal made the object.
  bool Knows(const QORBaseUnknown* object) const { return First(object) != 0; }

  /// Forgets what was read, keeping the lists' room.
  void Clear() {
    firsts_.clear();
    ranges_.clear();
    makings_.clear();
  }

  void Swap(JournalHistory& other) noexcept {
    firsts_.swap(other.firsts_);
    ranges_.swap(other.ranges_);
    makings_.swap(other.makings_);
    slots_.swap(other.slots_);
  }

 private:
  static constexpr std::uint32_t kNoRank = ~std::uint32_t{0};

  /// An operation as read: its type and where its first objects lie among all the firsts.
  struct Range {
    int type;
    std::uint32_t begin, end;
  };
  /// A last object, the rank of an operation that made it, and the next making of the same object (an index
  /// from 1 into the makings, 0 at the last).
  struct Making {
    const QORBaseUnknown* object;
    std::uint32_t rank, next;
  };

  /// The slot of the table that holds the object's first making (an index from 1 into the makings), or the free
  /// slot where it goes.
  std::size_t SlotOf(const QORBaseUnknown* object) const {
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t bits =
        static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object)) * 0x9E3779B97F4A7C15ull;
    for (auto slot = static_cast<std::size_t>(bits >> 32) & mask;; slot = (slot + 1) & mask)
      if (slots_[slot] == 0 || makings_[slots_[slot] - 1].object == object) return slot;
  }

  /// The object's first making, 0 for an object no operation made.
  std::uint32_t First(const QORBaseUnknown* object) const { return makings_.empty() ? 0 : slots_[SlotOf(object)]; }

  /// Links the makings of each object in the journal's order, through a table over the objects' addresses
  /// with at most half its slots taken: one pass over the makings, last to first, each put before the ones
  /// of its object after it, rather than passes that sort them all by address.
  void Index() {
    slots_.assign(std::bit_ceil(std::max<std::size_t>(16, 2 * makings_.size())), 0);
    for (std::size_t index = makings_.size(); index-- > 0;) {
      std::uint32_t& first = slots_[SlotOf(makings_[index].object)];
      makings_[index].next = first;
      first = static_cast<std::uint32_t>(index + 1);
    }
  }

  std::vector<QORGeometry*> firsts_;
  std::vector<Range> ranges_;
  std::vector<Making> makings_;
  /// The table of each object's first making, by its address.
  std::vector<std::uint32_t> slots_;
};

/// The lists a store works in and is done with when it returns: the journal read by object, the result's
/// followed cells and the nodes the operands name each by. On a large body they run to tens of kilobytes;
/// made and freed at every store, each of them would have the heap merge the small blocks freed since the
/// last large request (a replaced body's cells among them) and split them up again for the next small ones.
/// A thread keeps one set from store to store, as large as the largest store made them: a store takes it,
/// empties it and gives it back, and one that starts while another holds it makes lists of its own.
struct StoreRoom {
  JournalHistory history;
  std::vector<std::pair<QORCell*, int>> cells;
  std::vector<QORBrpObject*> kept;
  std::vector<std::size_t> keptEnds;

  void Swap(StoreRoom& other) noexcept {
    history.Swap(other.history);
    cells.swap(other.cells);
    kept.swap(other.kept);
    keptEnds.swap(other.keptEnds);
  }
  void Clear() {
    history.Clear();
    cells.clear();
    kept.clear();
    keptEnds.clear();
  }
};

StoreRoom& KeptRoom() {
  thread_local StoreRoom room;
  return room;
}
}  // namespace

/// One store: the operand scopes, the journal read by result object, the keys, and the making of nodes.
struct QORProcReport::Storing {
  explicit Storing(QORProcReport& owner) : report(owner) {
    room.Swap(KeptRoom());
    room.Clear();
  }
  ~Storing() { room.Swap(KeptRoom()); }
  Storing(const Storing&) = delete;
  Storing& operator=(const Storing&) = delete;

  QORProcReport& report;
  StoreRoom room;
  QORBrpScope* scope = nullptr;
  QORBody* body = nullptr;
  std::vector<QORReportNamingStructure*> structures;
  std::vector<QORBrpScope*> inputs;
  JournalHistory& history = room.history;
  std::unordered_map<const QORBaseUnknown*, QORString> keys;
  int largestKey = 2;
  /// The cells named by their rank, one run across faces, edges and vertices: a face and an edge that
  /// shared a number would share a label, and the label would name cells of two dimensions.
  int keylessCells = 0;
  /// The nodes of another graph that each node was made from. They are never its fathers: a graph points
  /// into no other (a source of another document may be closed first, and is not saved with this graph),
  /// so they give the node its key instead.
  std::unordered_map<QORBrpObject*, std::vector<QORBrpObject*>> foreignOrigins;

  bool InThisGraph(const QORBrpScope* input) const { return input->GetGraph() == report.graph_; }

  std::vector<QORBrpObject*> NodesOf(const QORBaseUnknown* object) const {
    std::vector<QORBrpObject*> nodes;
    AppendNodesOf(object, nodes);
    return nodes;
  }

  /// Appends to `nodes` the nodes the operand scopes name the object by, each once.
  void AppendNodesOf(const QORBaseUnknown* object, std::vector<QORBrpObject*>& nodes) const {
    if (!object) return;
    const auto first = static_cast<std::ptrdiff_t>(nodes.size());
    for (const QORBrpScope* input : inputs) {
      const auto from = static_cast<std::ptrdiff_t>(nodes.size());
      input->FindNodesAssociatedToObject(object->Identity(), nodes);
      // A scope lists a node of an object once; an earlier scope may have listed it too.
      auto kept = nodes.begin() + from;
      for (auto at = kept; at != nodes.end(); ++at)
        if (std::find(nodes.begin() + first, kept, *at) == kept) *kept++ = *at;
      nodes.erase(kept, nodes.end());
    }
  }

  /// An ordinary edge or vertex of an operand has no node: it stands for the faces around it there.
  std::vector<QORBrpObject*> FaceNodesOf(QORGeometry* object) const {
    std::vector<QORBrpObject*> nodes;
    for (const QORBrpScope* input : inputs) {
      const QORBody_var inputBody = AssociatedBodyOf(input);
      auto* cell = CellOf(object);
      if (!inputBody || !cell || !inputBody->ContainsCell(cell)) continue;
      QORListPtrQORFace faces;
      if (auto* edge = dynamic_cast<QOREdge*>(cell)) faces = inputBody->GetEdgeFaces(edge);
      if (auto* vertex = dynamic_cast<QORVertex*>(cell)) faces = inputBody->GetVertexFaces(vertex);
      for (QORFace* face : faces)
        for (QORBrpObject* node : NodesOf(face))
          if (std::find(nodes.begin(), nodes.end(), node) == nodes.end()) nodes.push_back(node);
    }
    return nodes;
  }

  void ReadOperands(QORReportAppliElt** operands, int count) {
    for (int index = 0; index < count; ++index) {
      auto* structure = dynamic_cast<QORReportNamingStructure*>(operands[index]);
      if (!structure) continue;
      structures.push_back(structure);
      QORBrpScope* input = structure->GetScope();
      if (!input && structure->GetGeometry() && report.graph_)
        input = report.graph_->FindScopeAssociatedTo(structure->GetGeometry().Get());
      if (input && std::find(inputs.begin(), inputs.end(), input) == inputs.end()) inputs.push_back(input);
      for (const auto& [key, object] : structure->GetAssociatedObjects()) {
        const QORString word = structure->GetKeyWord(key);
        if (word.IsEmpty() || keys.count(object->Identity())) continue;
        keys[object->Identity()] = word;
        if (!word.Str().empty() && std::all_of(word.Str().begin(), word.Str().end(), ::isdigit) &&
            word.Str().size() < 9)
          largestKey = std::max(largestKey, std::stoi(word.Str()));
      }
    }
  }

  void ReadJournal() {
    if (report.journal_) history.Read(*report.journal_);
  }

  /// The orders of an object, through the cells that the feature's own operations made on the way and that
  /// no operand holds (the face of a prism that the boolean after it trimmed): a modification of such a cell
  /// is made from what that cell was made from, as that cell was; a creation from it is a creation from those.
  std::vector<Order> OrdersOf(const QORBaseUnknown* object, int depth = 0) const {
    std::vector<Order> orders;
    history.ForEachStep(object, [&](const JournalHistory::Step& order) {
      const bool modification = order.type >= 23 && order.type <= 25;
      Order direct{order.type, {}};
      for (QORGeometry* first : order.firsts) {
        const bool onTheWay = depth < kMaxOrderDepth && history.Knows(first->Identity()) && NodesOf(first).empty();
        if (!onTheWay) {
          direct.firsts.push_back(first);
          continue;
        }
        for (Order inner : OrdersOf(first->Identity(), depth + 1)) {
          if (!modification) inner.type = order.type;
          orders.push_back(std::move(inner));
        }
      }
      if (!direct.firsts.empty() || order.firsts.empty()) orders.push_back(std::move(direct));
    });
    return orders;
  }

  /// The naming key the report gave the object; empty when it gave none.
  QORString NamingKeyOf(const QORBaseUnknown* object) const {
    const auto at = keys.find(object->Identity());
    return at == keys.end() ? QORString() : at->second;
  }

  void Father(QORBrpObject* node, QORBrpObject* father) {
    if (!father || father == node) return;
    if (father->GetGraph() == report.graph_) {
      node->AddFather(father);
    } else {
      std::vector<QORBrpObject*>& origins = foreignOrigins[node];
      if (std::find(origins.begin(), origins.end(), father) == origins.end()) origins.push_back(father);
    }
    if (report.gpData_) report.gpData_->TransferGPs(node, father, report.graph_, scope);
  }

  /// The key that the label items of a node's origins in another graph make; empty for a node with none.
  QORString ForeignKeyOf(QORBrpObject* node) const {
    const auto at = foreignOrigins.find(node);
    return at == foreignOrigins.end() ? QORString() : QORString(QORCopyKeyOf(at->second));
  }

  /// Whether the node was made from other nodes, of this graph or of another.
  bool HasOrigins(QORBrpObject* node) const { return !node->GetFathers().empty() || foreignOrigins.count(node); }

  /// A copy's node made from nodes of another graph holds in its name the key of one of them, by which the
  /// bridge of the copy lists what it stands for.
  void NameAfterForeignOrigins() {
    for (const auto& [node, origins] : foreignOrigins) QORNameAfterCopiedOrigin(*node, origins);
  }

  /// Names the cell, which the operand scopes name by the `kept` nodes; with `keepAsModification` a kept cell
  /// gets a node of its own, made from them.
  void NameCell(QORCell* cell, std::span<QORBrpObject* const> kept, bool keepAsModification) {
    if (!kept.empty() && !keepAsModification) {
      for (QORBrpObject* node : kept) scope->AddToScope(node);
      return;
    }
    QORBrpObject* node = scope->CreateNode();
    scope->AssociateNode(node, QORBaseUnknown_var(cell));
    QORString label = NamingKeyOf(cell);

    const std::vector<Order> orders = OrdersOf(cell->Identity());
    const bool modified = std::any_of(orders.begin(), orders.end(),
                                      [](const Order& order) { return order.type >= 23 && order.type <= 25; });
    if (modified || !kept.empty()) {
      node->SetReportNodeType(QORReportNodeType::Modification);
      node->SetModificationNode(1);
      for (QORBrpObject* father : kept) Father(node, father);
      for (const Order& order : orders)
        if (order.type >= 23 && order.type <= 25)
          for (QORGeometry* first : order.firsts)
            for (QORBrpObject* father : NodesOf(first)) Father(node, father);
      if (node->GetFathers().empty()) node->SetReportNodeType(QORReportNodeType::Generation);
    } else {
      node->SetReportNodeType(QORReportNodeType::Generation);
      bool fromProfile = false;
      // A cell the feature keyed is named by its key alone: what it was made from adds nothing to tell it
      // apart.
      for (const Order& order : orders) {
        if (order.type != 21 || !label.IsEmpty()) continue;
        for (QORGeometry* first : order.firsts) {
          std::vector<QORBrpObject*> fathers = NodesOf(first);
          const auto* firstCell = CellOf(first);
          // A face swept from an element of a profile is "extruded from" it.
          if (!fathers.empty() && firstCell && firstCell->GetDimension() < cell->GetDimension()) fromProfile = true;
          if (fathers.empty()) fathers = FaceNodesOf(first);
          for (QORBrpObject* father : fathers) Father(node, father);
        }
      }
      if (label.IsEmpty() && fromProfile) label = "0";
    }
    if (label.IsEmpty()) label = ForeignKeyOf(node);
    if (label.IsEmpty() && node->GetFathers().empty()) label = std::to_string(largestKey + ++keylessCells);
    node->SetLabel(label);
  }

  void NameDomains() {
    int rank = 0;
    // The operands' domains and their nodes, listed at the first domain that needs them: a scope lists its
    // domains among all its cells.
    std::vector<std::pair<QORBrpObject*, QORDomain*>> inputDomains;
    bool inputDomainsListed = false;
    for (QORDomain* domain : body->GetDomains()) {
      ++rank;
      const std::vector<QORBrpObject*> kept = NodesOf(domain);
      if (!kept.empty()) {
        for (QORBrpObject* node : kept) scope->AddToScope(node);
        continue;
      }
      QORBrpObject* node = scope->CreateNode();
      node->SetTopologyType(1);
      node->SetReportNodeType(QORReportNodeType::Generation);
      node->SetLabel(std::to_string(rank));
      scope->AssociateNode(node, QORBaseUnknown_var(domain));
      if (!inputDomainsListed) {
        inputDomainsListed = true;
        for (const QORBrpScope* input : inputs)
          for (QORBrpObject* inputNode : input->GetNodes(QORBrpScope::Domains))
            inputDomains.emplace_back(inputNode, dynamic_cast<QORDomain*>(inputNode->GetAssociatedObject(1).Get()));
      }
      // Fathered by the operand domains it took cells from, read in place.
      const int cellCount = domain->GetNbCells();
      for (const auto& [inputNode, inputDomain] : inputDomains) {
        if (!inputDomain) continue;
        bool shares = false;
        for (int position = 1; position <= cellCount && !shares; ++position) {
          QORCell* cell = domain->GetCell(position);
          if (inputDomain->ContainsCell(cell)) {
            shares = true;
            break;
          }
          history.ForEachStep(cell->Identity(), [&](const JournalHistory::Step& order) {
            // A first that is the cell itself adds nothing: the cell was just found apart from the domain.
            for (QORGeometry* first : order.firsts)
              if (first != cell)
                if (auto* firstCell = CellOf(first); firstCell && inputDomain->ContainsCell(firstCell)) shares = true;
          });
        }
        if (shares) Father(node, inputNode);
      }
      // A domain copied from another graph is keyed as a cell copied from there is: by what it came from,
      // whose location its bridge gives.
      const QORString copied = ForeignKeyOf(node);
      if (!copied.IsEmpty()) node->SetLabel(copied);
    }
  }

  void NameCells() {
    std::vector<std::pair<QORCell*, int>>& cells = room.cells;
    QORReportTopoAccess::FollowedCellsOf(body, cells);
    // The nodes the operands name each cell by are all found before any cell is named, and each is fetched
    // as it is found: a cut keeps most of its operand's cells, whose nodes lie apart in the heap, and listing
    // each kept node would otherwise wait for it. Naming adds to no operand scope, so what is found stays true.
    const std::size_t count = cells.size();
    // Each cell gets a node at least, and the extracted nodes come after.
    scope->ReserveNodes(count + static_cast<std::size_t>(report.extracted_.Size()));
    std::vector<QORBrpObject*>& kept = room.kept;
    std::vector<std::size_t>& keptEnds = room.keptEnds;
    kept.reserve(count);
    keptEnds.reserve(count);
    for (const auto& followed : cells) {
      const std::size_t from = kept.size();
      AppendNodesOf(followed.first, kept);
      for (std::size_t index = from; index < kept.size(); ++index) {
        __builtin_prefetch(kept[index]);
        __builtin_prefetch(&kept[index]->GetScopes());
      }
      keptEnds.push_back(kept.size());
    }
    // A kept cell is listed by its nodes unless the feature's report names keeps as modifications.
    const bool keepAsModification = report.topReport_.GetTranslateRule(kKeepOrder) == kKeepAsModification;
    std::size_t from = 0;
    for (std::size_t index = 0; index < count; ++index) {
      NameCell(cells[index].first, std::span<QORBrpObject* const>(kept).subspan(from, keptEnds[index] - from),
               keepAsModification);
      from = keptEnds[index];
    }
  }
};

QORProcReport::QORProcReport(QORSoftwareConfiguration* configuration, QORBrpGraph* graph, QORReportAppliElt** operands,
                             int nbOperands, int* keyIndices, int nbKeyIndices)
    : configuration_(configuration), graph_(graph), level_(kNamingLevel) {
  journal_ = std::make_unique<QORRZLJournalList>(configuration);
  SetOperands(operands, nbOperands, keyIndices, nbKeyIndices);
}

QORProcReport::~QORProcReport() = default;

void QORProcReport::SetOperands(QORReportAppliElt** operands, int nbOperands, int* keyIndices, int nbKeyIndices) {
  operands_.clear();
  keyIndices_.clear();
  for (int index = 0; operands && index < nbOperands; ++index) operands_.push_back(operands[index]);
  for (int index = 0; keyIndices && index < nbKeyIndices; ++index) keyIndices_.push_back(keyIndices[index]);
}

QORBrpScope* QORProcReport::DoStore(QORReportNamingStructure* result, QORReportAppliElt** operands, int nbOperands,
                                    bool copy) {
  if (!graph_) Refuse("no naming graph", __LINE__);
  if (!result) Refuse("no result", __LINE__);
  auto* body = dynamic_cast<QORBody*>(result->GetGeometry().Get());
  if (!body) Refuse("the result is no body", __LINE__);

  Storing store(*this);
  store.body = body;
  if (operands && nbOperands > 0)
    store.ReadOperands(operands, nbOperands);
  else
    store.ReadOperands(operands_.data(), static_cast<int>(operands_.size()));
  store.ReadJournal();

  // A feature has one result: the scopes of its earlier results go (they stay readable, marked deleted).
  const QORGnIdentifier number = result->GetGnIdentifier();
  QORListPtrQORBrpScope earlier;
  graph_->FindActivesScopes(number, earlier);
  for (QORBrpScope* old : earlier)
    if (std::find(store.inputs.begin(), store.inputs.end(), old) == store.inputs.end()) graph_->DeleteScope(old);

  store.scope = graph_->CreateScope(number);
  store.scope->SetAssociatedObject(result->GetGeometry());
  for (QORBrpScope* input : store.inputs)
    if (store.InThisGraph(input)) store.scope->AddScopeParent(input);
  store.NameCells();
  if (graph_->GetSettings().followDomains) store.NameDomains();
  for (QORBrpObject* node : extracted_) store.scope->AddToScope(node);
  if (copy) {
    for (QORBrpObject* node : store.scope->GetNodes(QORBrpScope::All))
      if (node->GetScope() == store.scope && store.HasOrigins(node)) {
        node->SetStatusBits(QORBrpRoot::GeneratedCopy);
        node->SetNodeType(2);
      }
    store.NameAfterForeignOrigins();
  }
  storedFrom_ = store.inputs.empty() ? nullptr : store.inputs.front();
  stored_ = store.scope;
  // Stored whole: no failure can bring the earlier results back now, so the part keeps the new one alone.
  graph_->LetGoResultsBefore(*store.scope);
  return store.scope;
}

void QORProcReport::Store(QORReportNamingStructure* result, QORReportAppliElt** operands, int nbOperands) {
  DoStore(result, operands, nbOperands, false);
}

void QORProcReport::StoreWithBridge(QORReportNamingStructure* result, QORReportAppliElt** operands, int nbOperands) {
  QORBrpScope* scope = DoStore(result, operands, nbOperands, false);
  if (storedFrom_) graph_->CreateBridge(scope, storedFrom_, 2);
}

int QORProcReport::BridgeTypeOfNaming(int namingType) {
  switch (namingType) {
    case NamingWithoutLink:
      return 0;
    case NamingByBridge:
    case NamingForSynchro:
      return 4;
    case NamingForReplace:
      return 5;
    default:
      return 2;
  }
}

void QORProcReport::StoreInCopy(QORReportNamingStructure* result, QORBrpGraph* graph, int namingType) {
  if (graph) graph_ = graph;
  QORBrpScope* scope = DoStore(result, nullptr, 0, true);
  const int bridgeType = BridgeTypeOfNaming(namingType);
  // The source of a copy of another document is no parent of the copy's scope, but the copy is still
  // bridged to it.
  if (bridgeType != 0 && storedFrom_) graph_->CreateBridge(scope, storedFrom_, bridgeType);
}
