#pragma once
// The naming graph of one part: its scopes, in creation order and by feature number, the nodes they share, the
// bridges to imported scopes, and the index by which a selector finds the nodes that a feature made under a
// key without walking the scopes. Saved with the document and read back whole: a selector resolves again
// after opening without a rebuild.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Host/Naming/QORBrpBridge.h"
#include "Host/Naming/QORBrpLog.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpStream.h"
#include "Host/Naming/QORBrpTopologyCodec.h"
#include "Host/Runtime/QORUuid.h"
#include "Host/Runtime/QORWeakRef.h"

class QORBrpScopeSorter;

/// The settings record of a graph.
struct QORBrpGraphSettings {
  /// Domains get nodes of their own, as cells do.
  bool followDomains = true;
};

class QORBrpGraph : public QORBrpRoot {
  QOR_CLASS(QORBrpGraph);

 public:
  QORBrpGraph();
  ~QORBrpGraph() override;

  /// A number that changes whenever the history between the graph's nodes may have: a node with sons gains a
  /// father, a node with fathers and sons changes its report type or one with sons its topology type, the
  /// graph is read or cleared. The same changes to a node without sons change the listing stamps of the
  /// scopes that list it instead. With a scope's listing stamp, it tells whether a walk down the history to
  /// that scope would find what it found before.
  std::uint64_t GetHistoryStamp() const { return historyStamp_; }
  void NoteHistoryChange() { historyStamp_ = NewStamp(); }
  /// A number that changes whenever the history below a node marked passed may have: such a node gains a son,
  /// becomes a domain or stops being spent, a son of one changes its report type, the graph is read or
  /// cleared. While it stays, a walk from the same start goes through the nodes it went through before, or
  /// fewer, whatever scope it walks to.
  std::uint64_t GetPassedStamp() const { return passedStamp_; }
  void NotePassedChange() { passedStamp_ = NewStamp(); }
  /// A number that changes whenever a scope lists a node marked passed. While it and the passed stamp stay, a
  /// scope made after a walk (its key above GetLastScopeKey() as it was then) lists none of the nodes the walk
  /// went through.
  std::uint64_t GetPassedListingStamp() const { return passedListingStamp_; }
  void NotePassedListed() { passedListingStamp_ = NewStamp(); }
  /// The key of the latest scope the graph made or read.
  std::uint32_t GetLastScopeKey() const { return lastScopeKey_; }
  /// A stamp that no graph or scope of the process had before, so that a stamp kept for one never matches
  /// another made at the same address since.
  static std::uint64_t NewStamp();

  /// The naming context that keeps the graph (its B-rep container), held weakly; null when none.
  void SetNamingContext(QORBaseUnknown* context) { namingContext_ = QORWeakRef<QORBaseUnknown>(context); }
  QORBaseUnknown_var GetNamingContext() const { return namingContext_.Get(); }

  // Scopes.
  /// A new scope for the feature number (never 0 for a saved scope); `option` is kept for callers and unused.
  QORBrpScope* CreateScope(QORGnIdentifier identifier, int option = 0);
  QORBrpScope* CreateScope(std::uint32_t identifier, int option = 0) {
    return CreateScope(QORGnIdentifier(identifier), option);
  }
  /// The live scope of the number: of several, the latest made.
  QORBrpScope* FindScope(QORGnIdentifier identifier) const;
  QORBrpScope* FindScope(std::uint32_t identifier) const { return FindScope(QORGnIdentifier(identifier)); }
  /// The latest scope of the number that is not deleted, passive or not.
  QORBrpScope* FindPassiveOrActiveScope(QORGnIdentifier identifier) const;
  /// Appends every live scope of the number, oldest first; returns how many.
  int FindActivesScopes(QORGnIdentifier identifier, QORListPtrQORBrpScope& scopes) const;
  int FindAllPassiveOrActiveScopes(QORGnIdentifier identifier, QORListPtrQORBrpScope& scopes) const;
  /// The live scope of a feature or a log node, by its identifier; null for an object without one.
  QORBrpScope* FindScope(const QORIGnAssociatedObject_var& object) const;
  /// The object that a scope of the identifier is made for: the log node of a two-word identifier, the
  /// feature of the number in the document of the graph's naming context otherwise. Null when it is gone.
  QORIGnAssociatedObject_var FindAssociatedObject(const QORGnIdentifier& identifier) const;
  /// The live scope whose associated objects hold `object` (a body), the latest made.
  QORBrpScope* FindScopeAssociatedTo(const QORBaseUnknown* object) const;
  QORBrpScope* FindScopeByKey(std::uint32_t key) const;
  /// Marks the scope deleted; it stays readable and its nodes stay in the history of later ones. Until its
  /// feature's next result is stored whole it keeps its own result and can be brought back; the deleted
  /// scopes of its number made before it let go of theirs.
  HRESULT DeleteScope(QORBrpScope* scope);
  /// Brings a deleted scope back; E_FAIL for one that let go of its result.
  HRESULT ReActivateScope(QORBrpScope* scope);
  /// Lets the deleted scopes of the number of `scope` made before it go of their results, for good. A report
  /// calls it once the new result of its feature is stored whole in `scope`, so that a part holds one result
  /// of each feature however often it is rebuilt.
  void LetGoResultsBefore(const QORBrpScope& scope);
  /// Readies the graph to be written: every scope lets go of its look-up tables, which the stream does not
  /// need and the next look-up builds again.
  void InitGraphBeforeStream();
  int GetNbScopes() const { return static_cast<int>(scopes_.size()); }
  /// The scope at a position (from 1) in creation order, deleted ones included.
  QORBrpScope* GetScope(int position) const;
  /// Live scopes with a non-zero number, in the order in which their results were made.
  HRESULT GetSortedScopes(QORListPtrQORBrpScope& scopes) const;
  /// The graph's own scope sorter, made on first use and kept until ResetCacheScopeSorter; `option` is kept for
  /// callers and unused.
  QORBrpScopeSorter* GetOrCreateCacheScopeSorter(int option = 0);
  /// Drops the graph's scope sorter, after scopes lost their parents or were cleaned away. The sorter
  /// answers from the scopes as they are at each request, so a new one answers as the old one would.
  void ResetCacheScopeSorter();

  // Nodes.
  QORBrpObject* FindNodeByKey(std::uint32_t key) const;
  /// Between the key of an element and the name of one of its pieces, in the naming key of the piece: a
  /// feature that splits a keyed element keys each piece so ("Line.1/Line.5").
  static constexpr char kPieceSeparator = '/';
  /// Appends the nodes made in scopes of the number under the naming key, oldest first, the pieces of the
  /// element of that key among them; returns how many.
  int FindNodesByNamingKey(QORGnIdentifier identifier, const std::string& namingKey,
                           QORListPtrQORBrpObject& nodes) const;

  // Construction logs.
  /// The graph's log manager, made on first request.
  HRESULT GetOrCreateLogManager(QORBrpLogManager*& manager);
  /// Null until a log manager was asked for or read.
  QORBrpLogManager* GetLogManager() const { return logs_.get(); }

  // Bridges.
  QORBrpBridge* CreateBridge(QORBrpScope* scope, QORBrpScope* imported, int bridgeType);
  QORBrpBridge* GetBridge(const QORBrpScope* scope, int access = 0) const;
  /// Whether the graph holds bridges, whose selectors a replace may have to reroute.
  bool HasBridgesToReroute() const { return !bridges_.empty(); }
  HRESULT DeleteBridge(QORBrpBridge* bridge, int mode = 1);

  // Live bridges: the bridge through which a live feature, known by its UUID, imports a scope. The
  // association lasts while the graph is open and is not saved.
  HRESULT AssociateLiveBridge(const QORUuid& uuid, QORBrpBridge* bridge);
  /// S_OK with the bridge associated with the UUID, or with null when there is none.
  HRESULT GetAssociatedLiveBridgeFromUuid(const QORUuid& uuid, QORBrpBridge*& bridge) const;
  /// Deletes the bridge (which, as DeleteBridge does, forgets its association); E_INVALIDARG for a bridge of
  /// another graph.
  HRESULT DeleteLiveBridge(QORBrpBridge* bridge, int mode);

  // Synchronisation marks: the feature numbers whose result the last synchronisation replaced. They last while
  // the graph is open and are not saved.
  void SetModifiedByLastSynchro(std::uint32_t identifier) { modifiedByLastSynchro_.push_back(identifier); }
  bool WasModifiedByLastSynchro(std::uint32_t identifier) const {
    for (const std::uint32_t marked : modifiedByLastSynchro_)
      if (marked == identifier) return true;
    return false;
  }

  /// A number that no other graph of the process has, by which dumps name the graph.
  std::uint32_t GetNumber() const { return number_; }
  /// Checks that scopes, nodes and bridges point at each other both ways and stay in this graph; returns the
  /// number of faults, each also written to the channel "GNReportCheck" when that is active.
  int CheckItAll() const;
  /// Writes the graph as text: level 2 one line per scope and bridge, level 3 each node of a scope as well.
  void Dump(std::ostream& stream, int level) const;
  /// Modification records waiting in store. The host applies each modification of a graph when it is made and
  /// keeps none back.
  static int GetModifCtr() { return 0; }

  QORBrpGraphSettings& GetSettings() { return settings_; }
  const QORBrpGraphSettings& GetSettings() const { return settings_; }

  // Keyed bytes of the graph itself.
  HRESULT PutData(const std::string& key, const _SEQUENCE_octet& value);
  HRESULT GetData(const std::string& key, _SEQUENCE_octet& value) const;
  /// S_OK when data was kept under the key, S_FALSE when there was none.
  HRESULT RemoveData(const std::string& key);

  // Colours of documents of the earlier generation. A graph that was brought from a Teka document to Lumo
  // is marked so; its colours then follow the Teka algorithm once that is switched on. Both marks are kept
  // as graph data, so they are saved with it.
  int IsTekatoLumoDocument() const;
  void MarkAsTekatoLumoDocument();
  void ActivateTekaColorsAlgorithm();
  int IsTekaColorsAlgorithmActive() const;

  // How colours propagate from surface design into part design. A graph whose propagation was cut keeps a
  // break; its break mode says how the break is read: -1 undecided, 0 propagated, 1 broken. Both are
  // graph data.
  void BreakHYXToJNWPropag();
  int IsHYXToJNWPropagBroken() const;
  void RemoveBreakHYXToJNWPropag();
  void SetHYXToJNWBreakPropagMode(int mode);
  /// E_INVALIDARG and -1 when no mode was set.
  HRESULT GetHYXToJNWBreakPropagMode(int& mode) const;
  /// The colour-inheritance (true-colour) mode read for the graph, kept in memory only: whoever reads it
  /// first from the graph data or the settings keeps it here. E_INVALIDARG and -1 while none is kept.
  void SetColorInheritanceMode(int mode) { colorInheritance_ = mode; }
  HRESULT GetColorInheritanceMode(int& mode) const;

  /// Which of the scopes that are not saved automatically are saved all the same: a live private scope whose
  /// owner still wants it.
  using KeepPrivate = std::function<bool(const QORBrpScope&)>;
  /// Writes the scopes that ScopesToSave gives, with their nodes, their history and data, and the bridges
  /// between them; associated objects go through the codec when one is given. A kept private scope is read
  /// back private.
  void Save(QORBrpStream& stream, const QORBrpTopologyCodec* codec = nullptr, const KeepPrivate& keep = {}) const;
  /// The scopes that Save writes, in creation order: every live scope to be saved and every live private
  /// scope that `keep` keeps, and of the deleted ones only those that these still need. A deleted scope is
  /// needed when it made a node that a written scope lists or has in its history (the history of a written
  /// node is written whole, so that labels and ancestor walks read the same after opening), when it is a
  /// parent of a written scope, or when a written scope's bridge imports it. The others are left out: no
  /// resolution in a written scope ever passes through them, and nothing finds a deleted scope again once
  /// the document is opened, so rebuilding a part many times does not make its file grow.
  std::vector<const QORBrpScope*> ScopesToSave(const KeepPrivate& keep = {}) const;
  /// Whether Save writes the scope (a walk of the graph: ask ScopesToSave for many scopes).
  bool IsSaved(const QORBrpScope& scope, const KeepPrivate& keep) const;
  /// Reads a graph written by Save into this graph, which it empties first; E_FAIL (and an empty graph) on
  /// damaged bytes.
  HRESULT Load(QORBrpStream& stream, const QORBrpTopologyCodec* codec = nullptr);

 private:
  QORWeakRef<QORBaseUnknown> namingContext_;
  friend class QORBrpObject;
  friend class QORBrpScope;
  QORBrpObject* NewNode(QORBrpScope* scope, std::uint32_t key = 0);
  void IndexNamingKey(QORBrpObject* node, const std::string& oldKey);
  static std::string NamingIndexKey(std::uint32_t identifier, const std::string& namingKey);
  /// The key of the scope index: a log node's identifier never meets a feature's number.
  static std::uint64_t ScopeIndexKey(const QORGnIdentifier& identifier);
  HRESULT LoadLogs(QORBrpStream& stream, std::size_t total);
  /// Whether the scope may be written at all: one to be saved, or a live private one that `keep` keeps.
  bool MaySave(const QORBrpScope& scope, const KeepPrivate& keep) const;
  HRESULT LoadBody(QORBrpStream& stream, const QORBrpTopologyCodec* codec);
  HRESULT LoadHeader(QORBrpStream& stream, std::uint16_t& version, std::uint32_t& lastScopeKey,
                     std::uint32_t& lastNodeKey);
  HRESULT LoadScopes(QORBrpStream& stream, const QORBrpTopologyCodec* codec, std::uint16_t version,
                     std::uint32_t lastScopeKey, std::size_t total, std::vector<QORBrpScope*>& loaded);
  HRESULT LoadScope(QORBrpStream& stream, const QORBrpTopologyCodec* codec, std::uint16_t version,
                    std::uint32_t lastScopeKey, std::vector<QORBrpScope*>& loaded);
  /// Each node read with the keys of its fathers, linked once all nodes are read.
  using FatherKeys = std::vector<std::pair<QORBrpObject*, std::vector<std::uint32_t>>>;
  HRESULT LoadNodes(QORBrpStream& stream, const QORBrpTopologyCodec* codec, std::uint32_t lastNodeKey,
                    std::size_t total);
  HRESULT LoadNode(QORBrpStream& stream, const QORBrpTopologyCodec* codec, std::uint32_t lastNodeKey, std::size_t total,
                   FatherKeys& fathers);
  HRESULT LoadNodeData(QORBrpStream& stream, QORBrpObject& node, std::size_t total);
  /// The nodes each scope lists and its parent scopes, in the order the scopes were read.
  HRESULT LoadMemberships(QORBrpStream& stream, const std::vector<QORBrpScope*>& loaded, std::size_t total);
  HRESULT LoadBridges(QORBrpStream& stream, std::uint16_t version, std::size_t total);
  HRESULT LoadData(QORBrpStream& stream, std::size_t total);
  /// Whether Save writes the scope, as ScopesToSave decided it once for the whole stream.
  using IsWritten = std::function<bool(const QORBrpScope*)>;
  void SaveHeader(QORBrpStream& stream) const;
  void SaveScopes(QORBrpStream& stream, const std::vector<const QORBrpScope*>& saved,
                  const QORBrpTopologyCodec* codec) const;
  void SaveNodes(QORBrpStream& stream, const IsWritten& isSaved, const QORBrpTopologyCodec* codec) const;
  void SaveNode(QORBrpStream& stream, const QORBrpObject& node, const IsWritten& isSaved,
                const QORBrpTopologyCodec* codec) const;
  void SaveMemberships(QORBrpStream& stream, const std::vector<const QORBrpScope*>& saved,
                       const IsWritten& isSaved) const;
  void SaveBridges(QORBrpStream& stream, const IsWritten& isSaved) const;
  void SaveData(QORBrpStream& stream) const;
  void SaveLogs(QORBrpStream& stream) const;
  void Clear();
  /// Appends a scope made or read to the scopes, and to those not deleted unless it is.
  void AppendScope(QORHandle<QORBrpScope> scope);
  /// Marks the scope deleted or not, keeping the list of the scopes not deleted in step.
  void SetScopeDeleted(QORBrpScope& scope, bool deleted);
  /// Takes the deleted scopes out of the list of those not deleted.
  void DropDeletedFromUndeleted();
  /// Notes that the scope holds the object of this identity among its associated objects, or no longer does.
  void IndexAssociated(const QORBaseUnknown* identity, QORBrpScope* scope);
  void UnindexAssociated(const QORBaseUnknown* identity, const QORBrpScope* scope);

  std::vector<QORHandle<QORBrpScope>> scopes_;
  // The scopes not deleted, in the order of scopes_: a part keeps every scope its rebuilds replaced, so a
  // look-up among the live ones would otherwise read them all. It also holds the `deletedListed_` scopes deleted
  // since they were listed, fewer than half of it, which a look-up passes over as it passes over passive ones.
  std::vector<QORBrpScope*> undeleted_;
  std::size_t deletedListed_ = 0;
  std::vector<QORHandle<QORBrpObject>> nodes_;
  std::vector<QORHandle<QORBrpBridge>> bridges_;
  std::vector<std::pair<QORUuid, QORBrpBridge*>> liveBridges_;
  std::vector<std::uint32_t> modifiedByLastSynchro_;
  // The scopes of each number, in the order they were made or read, from the first that has not let go of its
  // result. A scope lets go for good and only once deleted, and is never brought back after: a look-up for live or
  // undeleted scopes, or for those still to let go, has nothing to find among those before it, which go from the
  // list, so that a feature rebuilt many times keeps a list of a scope or two.
  std::unordered_map<std::uint64_t, std::vector<QORBrpScope*>> byIdentifier_;
  // The scopes holding each object among their associated objects, by the object's identity: a store asks for
  // the scope of each of its operands, and a part keeps scopes of every rebuild, few of them still holding one.
  std::unordered_multimap<const QORBaseUnknown*, QORBrpScope*> byAssociated_;
  std::unique_ptr<QORBrpLogManager> logs_;
  // Scopes and nodes by key, sorted by key: the graph gives keys in increasing order, so a new entry goes at
  // the end, and an index is one block however many nodes the graph keeps.
  std::vector<std::pair<std::uint32_t, QORBrpScope*>> scopeByKey_;
  std::vector<std::pair<std::uint32_t, QORBrpObject*>> nodeByKey_;
  std::unordered_map<std::string, std::vector<QORBrpObject*>> byNamingKey_;
  std::unordered_map<std::string, _SEQUENCE_octet> data_;
  QORBrpGraphSettings settings_;
  std::uint32_t lastScopeKey_ = 0;
  std::uint32_t lastNodeKey_ = 0;
  std::uint32_t number_ = 0;
  std::uint64_t historyStamp_ = NewStamp();
  std::uint64_t passedStamp_ = NewStamp();
  std::uint64_t passedListingStamp_ = NewStamp();
  std::optional<int> colorInheritance_;
  std::unique_ptr<QORBrpScopeSorter> scopeSorter_;
};
using QORBrpGraph_var = QORHandle<QORBrpGraph>;
