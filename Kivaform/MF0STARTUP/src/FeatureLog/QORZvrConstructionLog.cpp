// The construction branch of a generic feature's log: its root and data, its nodes by key and index,
// their children, and the reading and writing of their values.

#include "Kivaform/MF0STARTUP/QORZvrConstructionLog.h"

#include "Kivaform/MF0STARTUP/QORZvrGNLogHelper.h"

QOR_REGISTER(QORZvrConstructionLog)
    .Kind(2)
    .Base("QORZviLogAdapter")
    .Component("Kivaform")
    .Extends("QORBrpLog")
    .Answers<QORIZviLog, QORIZvrConstructionLog>();

HRESULT QORZvrConstructionLog::SetConstructionLogRoot(const QORString& key, const QORIZviLog_var& parent) {
  root_ = true;
  rootKey_ = key;
  rootParent_ = QORWeakRef<QORIZviLog>(parent);
  return S_OK;
}

HRESULT QORZvrConstructionLog::SetConstructionLogData(QORSoftwareConfiguration* configuration, QORBrpGraph* graph) {
  configuration_ = configuration;
  graph_ = graph;
  return S_OK;
}

QORBrpLog* QORZvrConstructionLog::Node() const { return dynamic_cast<QORBrpLog*>(Identity()); }

HRESULT QORZvrConstructionLog::GetKey(QORString& key) {
  constexpr QORTrail trail{"QORZvrConstructionLog::GetKey"};
  QORBrpLog* node = Node();
  if (!node) return trail.Fail(1000);
  if (root_) {
    key = rootKey_;
    return S_OK;
  }
  if (FAILED(node->GetLogKey(key))) return trail.Fail(2000);
  return S_OK;
}

HRESULT QORZvrConstructionLog::GetIndice(unsigned int& index) {
  constexpr QORTrail trail{"QORZvrConstructionLog::GetIndice"};
  QORBrpLog* node = Node();
  if (!node) return trail.Fail(1000);
  if (root_) {
    index = 1;
    return S_OK;
  }
  if (FAILED(node->GetIndice(index))) return trail.Fail(2000);
  return S_OK;
}

HRESULT QORZvrConstructionLog::GetKeyInfos(const QORString& key, LogKeyState& state, unsigned int& count) {
  constexpr QORTrail trail{"QORZvrConstructionLog::GetKeyInfos"};
  state = NoChild;
  count = 0;
  QORBrpLog* node = Node();
  if (!node) return trail.Fail(1000);
  int reported = 0;
  unsigned int children = 0;
  if (FAILED(node->GetKeyInfos(key, reported, children))) return trail.Fail(1001);
  if (reported == NoChild || reported == OneChild || reported == SeveralChildren)
    state = static_cast<LogKeyState>(reported);
  count = children;
  return S_OK;
}

HRESULT QORZvrConstructionLog::GetChildLog(const QORString& key, unsigned int index, QORIZviLog_var& child) {
  constexpr QORTrail trail{"QORZvrConstructionLog::GetChildLog"};
  QORBrpLog* node = Node();
  if (!node) return trail.Fail(500);
  QORBrpLog* found = nullptr;
  if (FAILED(node->GetChildLog(key, index, found))) return trail.Fail(1000);
  if (!found) {
    child = nullptr;
    return S_OK;
  }
  if (FAILED(Configure(found, child, trail))) return trail.Fail(2000);
  return S_OK;
}

HRESULT QORZvrConstructionLog::CreateChildLog(const QORString& key, unsigned int index, QORIZviLog_var& child) {
  constexpr QORTrail trail{"QORZvrConstructionLog::CreateChildLog"};
  QORBrpLog* node = Node();
  QORBrpLog* existing = nullptr;
  if (!node || FAILED(node->GetChildLog(key, index, existing)) || existing) return trail.Fail(1000);
  QORBrpLog* made = nullptr;
  if (FAILED(node->CreateChildLog(key, index, made)) || !made) return trail.Fail(2000);
  if (FAILED(Configure(made, child, trail))) return trail.Fail(3000);
  return S_OK;
}

HRESULT QORZvrConstructionLog::RemoveChildLog(const QORString& key, unsigned int index) {
  constexpr QORTrail trail{"QORZvrConstructionLog::RemoveChildLog"};
  QORBrpLog* node = Node();
  if (!node) return trail.Fail(500);
  QORBrpLog* existing = nullptr;
  if (FAILED(node->GetChildLog(key, index, existing)) || !existing) return trail.Fail(1000);
  if (FAILED(node->RemoveChildLog(key, index))) return trail.Fail(2000);
  return S_OK;
}

HRESULT QORZvrConstructionLog::GetChildrenKeys(QORList<QORString>& keys) {
  constexpr QORTrail trail{"QORZvrConstructionLog::GetChildrenKeys"};
  QORBrpLog* node = Node();
  if (!node) return trail.Fail(500);
  keys.RemoveAll();
  QORListPtrQORBrpLog children;
  if (FAILED(node->GetChildrenLogs(children, 1))) return trail.Fail(1000);
  for (int i = 1; i <= children.Size(); ++i) {
    if (!children[i]) return trail.Fail(2000 + i);
    QORString key;
    if (FAILED(children[i]->GetLogKey(key))) return trail.Fail(3000 + i);
    keys.Append(key);
  }
  return S_OK;
}

HRESULT QORZvrConstructionLog::GetParent(QORIZviLog_var& parent) {
  constexpr QORTrail trail{"QORZvrConstructionLog::GetParent"};
  QORBrpLog* node = Node();
  if (!node) return trail.Fail(1000);
  if (root_) {
    parent = rootParent_.Get();
    return S_OK;
  }
  QORBrpLog* above = nullptr;
  if (FAILED(node->GetParentLog(above)) || !above) return trail.Fail(1000);
  parent = As<QORIZviLog>(QORBaseUnknown_var(above));
  if (!parent) return trail.Fail(1000);
  return S_OK;
}

HRESULT QORZvrConstructionLog::Configure(QORBrpLog* child, QORIZviLog_var& log, const QORTrail& trail) {
  const auto construction = As<QORIZvrConstructionLog>(QORBaseUnknown_var(child));
  if (!construction || !IsConfigured()) return trail.Fail(100);
  if (FAILED(construction->SetConstructionLogData(configuration_, graph_))) return trail.Fail(200);
  log = As<QORIZviLog>(construction);
  if (!log) return trail.Fail(300);
  return S_OK;
}

HRESULT QORZvrConstructionLog::ReadLogValue(std::unique_ptr<QORZviLogValue>& value) {
  constexpr QORTrail trail{"QORZvrConstructionLog::ReadLogValue"};
  if (root_ || !IsConfigured()) return trail.Fail(500);
  QORZvrGNLogHelper helper;
  helper.SetGraph(graph_);
  helper.SetSoftwareConfiguration(configuration_);
  QORBody_var body;
  if (FAILED(helper.GetGNAssociatedBody(QORBaseUnknown_var(Node()), body))) return trail.Fail(1000);
  if (FAILED(factory_.CreateLogGeometry(body, value)) || !value) return trail.Fail(3000);
  return S_OK;
}

HRESULT QORZvrConstructionLog::WriteLogValue(const QORZviLogValue& value) {
  constexpr QORTrail trail{"QORZvrConstructionLog::WriteLogValue"};
  if (root_ || !IsConfigured()) return trail.Fail(500);
  QORZvrGNLogHelper helper;
  helper.SetGraph(graph_);
  helper.SetSoftwareConfiguration(configuration_);
  if (FAILED(helper.StoreOperator(QORIGnAssociatedObject_var(Node()), value))) return trail.Fail(1000);
  return S_OK;
}
