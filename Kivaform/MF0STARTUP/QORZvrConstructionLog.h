#pragma once
// The construction branch of a generic feature's log: the log nodes that the part's naming graph keeps for
// the feature, seen as logs. The node behind the extension owns the tree; the extension adds what the
// graph does not know: the key and parent under which the feature's log sees the branch, and the graph and
// configuration with which values are stored into the graph and read back. A geometry to store written
// into a node becomes that node's naming data; reading a node gives the body of its naming data.
//
// An extension of the late type "QORBrpLog".

#include "Host/Modeler/GenericFeatures/QORIZviLog.h"
#include "Host/Naming/QORBrpLog.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Kivaform/MF0STARTUP/QORZvrLogValue.h"

class QORBrpGraph;
class QORSoftwareConfiguration;

class QORIZvrConstructionLog : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvrConstructionLog);

 public:
  static constexpr const char* kIdentifier = "{81541FF2-06FF-4776-8CB9-0399140D4107}";

  /// Makes the node the root of a feature's construction branch, seen under the key below the parent.
  virtual HRESULT SetConstructionLogRoot(const QORString& key, const QORIZviLog_var& parent) = 0;
  /// Neither is counted: the feature's log and the part's graph outlive the node's use.
  virtual HRESULT SetConstructionLogData(QORSoftwareConfiguration* configuration, QORBrpGraph* graph) = 0;
};
using QORIZvrConstructionLog_var = QORHandle<QORIZvrConstructionLog>;

class QORZvrConstructionLog : public QORZviLogAdapter, public QORIZvrConstructionLog {
  QOR_CLASS(QORZvrConstructionLog);

 public:
  HRESULT SetConstructionLogRoot(const QORString& key, const QORIZviLog_var& parent) override;
  HRESULT SetConstructionLogData(QORSoftwareConfiguration* configuration, QORBrpGraph* graph) override;

  /// The root answers the key it was given.
  HRESULT GetKey(QORString& key) override;
  /// The root answers 1.
  HRESULT GetIndice(unsigned int& index) override;
  HRESULT GetKeyInfos(const QORString& key, LogKeyState& state, unsigned int& count) override;
  /// Every child handed out carries this node's graph and configuration.
  HRESULT GetChildLog(const QORString& key, unsigned int index, QORIZviLog_var& child) override;
  HRESULT CreateChildLog(const QORString& key, unsigned int index, QORIZviLog_var& child) override;
  HRESULT RemoveChildLog(const QORString& key, unsigned int index) override;
  HRESULT GetChildrenKeys(QORList<QORString>& keys) override;
  /// The root answers the feature's log.
  HRESULT GetParent(QORIZviLog_var& parent) override;
  /// A geometry of the body the graph gives this node; refused by the root and by an unconfigured node.
  HRESULT ReadLogValue(std::unique_ptr<QORZviLogValue>& value) override;
  /// Stores a geometry to store as this node's naming data; refused by the root and an unconfigured node.
  HRESULT WriteLogValue(const QORZviLogValue& value) override;

 private:
  QORBrpLog* Node() const;
  bool IsConfigured() const { return configuration_ && graph_; }
  /// The child node as a log with this node's graph and configuration.
  HRESULT Configure(QORBrpLog* child, QORIZviLog_var& log, const QORTrail& trail);

  bool root_ = false;
  QORString rootKey_;
  QORWeakRef<QORIZviLog> rootParent_;  // weak: the feature's log may go before the graph's node
  QORSoftwareConfiguration* configuration_ = nullptr;
  QORBrpGraph* graph_ = nullptr;
  QORZvrLogValueFactory factory_;
};
