// The base of a generic feature's in-memory log nodes: key, index and key information, parent,
// children, and the log value factory.

#include "Kivaform/MF0STARTUP/QORZvrGenericFeatureLogAdapter.h"

QOR_REGISTER(QORZvrGenericFeatureLogAdapter).Base("QORZviLogAdapter").Answers<QORIZviLog>();

QORZvrGenericFeatureLogAdapter::QORZvrGenericFeatureLogAdapter(QORIZviLog* root, QORIZviLog* parent,
                                                               const QORString& key)
    : key_(key), root_(root), parent_(parent) {}

QORZvrGenericFeatureLogAdapter::~QORZvrGenericFeatureLogAdapter() {
  root_ = nullptr;
  parent_ = nullptr;
}

HRESULT QORZvrGenericFeatureLogAdapter::GetKey(QORString& key) {
  key = key_;
  return S_OK;
}

HRESULT QORZvrGenericFeatureLogAdapter::GetIndice(unsigned int& index) {
  index = index_;
  return S_OK;
}

HRESULT QORZvrGenericFeatureLogAdapter::GetKeyInfos(const QORString& key, LogKeyState& state, unsigned int& count) {
  state = NoChild;
  count = 0;
  QORIZviLog_var child;
  const HRESULT found = GetChildLog(key, 1, child);
  if (SUCCEEDED(found) && child) {
    state = OneChild;
    count = 1;
  }
  return found;
}

HRESULT QORZvrGenericFeatureLogAdapter::GetParent(QORIZviLog_var& parent) {
  parent = QORIZviLog_var(parent_);
  return parent_ ? S_OK : E_FAIL;
}

HRESULT QORZvrGenericFeatureLogAdapter::GetChildLog(const QORString&, unsigned int, QORIZviLog_var& child) {
  child = nullptr;
  return S_OK;
}

HRESULT QORZvrGenericFeatureLogAdapter::GetChildren(QORListValQORIZviLog_var& children) {
  children.RemoveAll();
  QORList<QORString> keys;
  HRESULT result = GetChildrenKeys(keys);
  if (FAILED(result)) return result;
  QORListValQORIZviLog_var found;
  for (const QORString& key : keys) {
    QORIZviLog_var child;
    result = GetChildLog(key, 1, child);
    if (FAILED(result)) return result;
    found.Append(child);
  }
  for (const auto& child : found) children.Append(child);
  return result;
}

HRESULT QORZvrGenericFeatureLogAdapter::_GetLogValueFactory(QORZvrLogValueFactory*& factory) {
  if (!factory_) factory_ = std::make_unique<QORZvrLogValueFactory>();
  factory = factory_.get();
  return S_OK;
}
