#pragma once
// A bridge: the link from a scope to the scope it imports (a copy or an import of another result), by which
// a node of the copy finds its partner in the source. Types 1 and 3 pair by location, 4 and 5 by tag, 2 by
// object.

#include <cstdint>
#include <vector>

#include "Host/Naming/QORBrpRoot.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORBrpScope;
class QORBrpLocation;
class QORBrpBridge;

/// The source-target pairs of nodes that a caching bridge keeps, read by node key.
class QORBrpCacheSourceTargetOnBridge {
 public:
  explicit QORBrpCacheSourceTargetOnBridge(const QORBrpBridge& bridge) : bridge_(bridge) {}
  /// The key of the copy node paired with the source node of that key; 0 (and S_OK) when none is.
  HRESULT GetTargetFromSource(std::uint32_t source, std::uint32_t& target) const;

 private:
  const QORBrpBridge& bridge_;
};

class QORBrpBridge : public QORBrpRoot {
  QOR_CLASS(QORBrpBridge);

 public:
  QORBrpScope* GetScope() const { return scope_; }
  /// The scope the bridge imports; null for a scope of another graph, which a bridge does not point at (its
  /// document may be closed first, and it is not saved with this graph).
  QORBrpScope* GetImportedScope() const { return imported_; }
  int GetBridgeType() const { return type_; }
  /// 1 when the bridge keeps a cache of source-target pairs per feature number.
  int GetUseCache() const { return useCache_; }
  void SetUseCache(int useCache) { useCache_ = useCache; }
  /// Forgets the cached pairs of the given feature numbers.
  HRESULT CleanCache(const QORList<std::uint32_t>& numbers);
  void SetCachePair(std::uint32_t number, std::uint32_t sourceKey, std::uint32_t targetKey);
  int GetCacheSize() const { return static_cast<int>(cache_.size()); }
  /// The pairs kept, as a cache of source-target nodes; null when the bridge keeps none, or when the naming
  /// graph's bufferisation bucket is off.
  QORBrpCacheSourceTargetOnBridge* GetCacheBrpEleSourceTarget();
  /// Null drops every pair kept; any other cache is this bridge's own and changes nothing.
  void SetCacheBrpEleSourceTarget(QORBrpCacheSourceTargetOnBridge* cache);
  /// The naming key by which the copy names the node of the imported scope at the location (bridges of types
  /// 1 and 3): that node's key; 0 when the location finds none there.
  std::uint32_t GetKeyFromLocation(const QORBrpLocation& location) const;
  /// Appends the naming keys by which the copy names the node of that key of the imported scope (bridges of
  /// types 4 and 5): the key itself when the imported scope lists the node (for a scope of another graph,
  /// when a node of the copy holds the key in its name); how many were appended.
  int GetAllKeysFromBrpele(std::uint32_t key, QORList<std::uint32_t>& keys) const;
  /// Appends, in the order of the copy's nodes, the keys of the imported scope's nodes that the copy stands
  /// for (a node both list, or the imported fathers of a copy node; for a scope of another graph, the keys
  /// that the copy's nodes hold in their names), each once. E_FAIL when the bridge has lost its copy.
  HRESULT GetListOfKeys(QORList<std::uint32_t>& keys) const;
  /// The location of the imported scope's node of that key; null when the imported scope lists none (for a
  /// scope of another graph, when no node of the copy holds the key in its name, or the node is named by a
  /// key of its own feature rather than by the label of the node it was copied from).
  QORHandle<QORBrpLocation> GetLocation(std::uint32_t key) const;
  /// Whether a node of the copy's scope has no naming key, so that the bridge cannot name it from the
  /// imported scope.
  bool HasNodeWithoutKey() const;
  /// Whether the bridge goes with its graph when the graph is saved: it lives and both its scopes are saved
  /// (its copy's alone for a scope of another graph).
  bool IsStreamable() const;
  /// The bridge's rank among the bridges that its graph made, from 1.
  int GetNumber() const { return number_; }
  /// Re-points a bridge that pairs by tag (type 5) from the elements at the old locations to those at the new
  /// ones, position by position: the copy's scope lists, in place of each node of the imported scope at an
  /// old location, the nodes at the new location in the scope of the feature that made them. E_FAIL for a
  /// null bridge, another type or lists of different lengths; nothing changes then.
  static HRESULT ModifyLocationsForReroute_Type5(QORBrpBridge* bridge, const QORList<QORHandle<QORBrpLocation>>& olds,
                                                 const QORList<QORHandle<QORBrpLocation>>& news);
  /// Appends a description of the bridge, a line each: its type, its two scopes and its cached pairs.
  void Dump(QORListValQORUnicodeString& lines) const;

 private:
  friend class QORBrpGraph;
  QORBrpBridge(QORBrpGraph* graph, QORBrpScope* scope, QORBrpScope* imported, int type)
      : QORBrpRoot(graph), scope_(scope), imported_(imported), type_(type) {}
  struct CachePair {
    std::uint32_t number, source, target;
  };
  QORBrpScope* scope_ = nullptr;
  QORBrpScope* imported_ = nullptr;
  int type_ = 0;
  int useCache_ = 0;
  int number_ = 0;
  std::vector<CachePair> cache_;
  QORBrpCacheSourceTargetOnBridge cacheView_{*this};
  friend class QORBrpCacheSourceTargetOnBridge;
};
