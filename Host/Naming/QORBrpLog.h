#pragma once
// The construction logs that the naming graph keeps per feature: a tree of log nodes under one log part
// for each feature number. A node has a key and an index among its parent's children of that key, and a
// number no other node of the graph has had, so the scopes stored for it are told from the feature's own
// (their identifier has two words: the feature's number, then the node's). The log manager of the graph
// owns the parts; a part owns its children, a child its own. Logs are saved and read back with the graph.

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "Host/Naming/QORIGnAssociatedObject.h"
#include "Host/Runtime/QORString.h"

class QORBrpGraph;
class QORBrpLog;
class QORBrpLogManager;
using QORListPtrQORBrpLog = QORList<QORBrpLog*>;

class QORBrpLog : public QORIGnAssociatedObject {
  QOR_CLASS(QORBrpLog);

 public:
  /// Whether a node has children under a key: none, one, or several.
  enum KeyState : int { NoChild = 0, OneChild = 1, SeveralChildren = 2 };

  ~QORBrpLog() override;

  /// The feature's number and the node's; E_FAIL once the node left its graph.
  HRESULT GetGNIdentifier(QORGnIdentifier& identifier) override;
  std::uint32_t GetFeatureNumber() const { return feature_; }
  std::uint32_t GetNumber() const { return number_; }
  /// Null once the node was removed or its graph is gone.
  QORBrpGraph* GetGraph() const;

  HRESULT GetLogKey(QORString& key) const;
  HRESULT GetIndice(unsigned int& index) const;
  /// How many children the key has, and whether that is none, one or several.
  HRESULT GetKeyInfos(const QORString& key, int& state, unsigned int& count) const;
  /// S_OK with null for a log part, which has no parent.
  HRESULT GetParentLog(QORBrpLog*& parent) const;
  /// S_OK with null when there is no child of the key at the index.
  HRESULT GetChildLog(const QORString& key, unsigned int index, QORBrpLog*& child) const;
  /// A new child; E_FAIL when the key has a child at that index already, or the node left its graph.
  HRESULT CreateChildLog(const QORString& key, unsigned int index, QORBrpLog*& child);
  /// Removes the child and what is under it; the scopes stored for them are deleted. E_FAIL without such
  /// a child.
  HRESULT RemoveChildLog(const QORString& key, unsigned int index);
  /// Appends the children in the order they were made: only the direct ones when `directOnly` is set,
  /// otherwise every node below, each before its own children.
  HRESULT GetChildrenLogs(QORListPtrQORBrpLog& logs, int directOnly) const;

 private:
  friend class QORBrpLogManager;
  QORBrpLog() = default;
  void AppendDescendants(QORListPtrQORBrpLog& logs, bool directOnly) const;

  QORBrpLogManager* manager_ = nullptr;
  QORBrpLog* parent_ = nullptr;
  std::uint32_t feature_ = 0;
  std::uint32_t number_ = 0;
  QORString key_;
  unsigned int index_ = 1;
  std::vector<QORHandle<QORBrpLog>> children_;
};
using QORBrpLog_var = QORHandle<QORBrpLog>;

class QORBrpLogManager {
 public:
  explicit QORBrpLogManager(QORBrpGraph* graph) : graph_(graph) {}
  QORBrpLogManager(const QORBrpLogManager&) = delete;
  QORBrpLogManager& operator=(const QORBrpLogManager&) = delete;
  /// The nodes still held elsewhere forget their graph.
  ~QORBrpLogManager();

  QORBrpGraph* GetGraph() const { return graph_; }
  /// S_OK with null when the feature has no log part; E_INVALIDARG for the number 0.
  HRESULT GetLogPart(std::uint32_t feature, QORBrpLog*& part) const;
  /// A new log part; E_FAIL when the feature has one, E_INVALIDARG for the number 0.
  HRESULT CreateLogPart(std::uint32_t feature, QORBrpLog*& part);
  /// The node of a two-word identifier; null for another identifier or a node that is gone.
  QORBrpLog* FindLog(const QORGnIdentifier& identifier) const;
  /// Every node, part by part, each node before its children.
  std::vector<const QORBrpLog*> AllLogs() const;
  std::uint32_t LastNumber() const { return lastNumber_; }

 private:
  friend class QORBrpLog;
  friend class QORBrpGraph;
  /// A node of the feature under the parent (null for a part), numbered `number` or by the next number.
  QORBrpLog* NewLog(QORBrpLog* parent, std::uint32_t feature, const QORString& key, unsigned int index,
                    std::uint32_t number = 0);
  /// Takes the node and what is under it out of the index and deletes their scopes.
  void Forget(QORBrpLog* log);

  QORBrpGraph* graph_;
  std::map<std::uint32_t, QORBrpLog_var> parts_;
  std::unordered_map<std::uint32_t, QORBrpLog*> byNumber_;
  std::uint32_t lastNumber_ = 0;
};
