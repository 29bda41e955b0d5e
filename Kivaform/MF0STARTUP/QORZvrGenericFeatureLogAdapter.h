#pragma once
// The base of the log nodes that a generic feature's log builds in memory: a key and an index under a
// parent, the log at the top of the tree, and a value factory made on first use. Such a node has no
// children unless a derived log gives some.

#include <memory>

#include "Host/Modeler/GenericFeatures/QORIZviLog.h"
#include "Kivaform/MF0STARTUP/QORZvrLogValue.h"

class QORZvrGenericFeatureLogAdapter : public QORZviLogAdapter {
  QOR_CLASS(QORZvrGenericFeatureLogAdapter);

 public:
  /// Root and parent are not counted: they own the node.
  QORZvrGenericFeatureLogAdapter(QORIZviLog* root, QORIZviLog* parent, const QORString& key);
  ~QORZvrGenericFeatureLogAdapter() override;

  HRESULT GetKey(QORString& key) override;
  HRESULT GetIndice(unsigned int& index) override;
  /// One child when GetChildLog finds one under the key at index 1, else none.
  HRESULT GetKeyInfos(const QORString& key, LogKeyState& state, unsigned int& count) override;
  /// E_FAIL without parent.
  HRESULT GetParent(QORIZviLog_var& parent) override;
  /// S_OK and no child.
  HRESULT GetChildLog(const QORString& key, unsigned int index, QORIZviLog_var& child) override;
  /// The children of the keys GetChildrenKeys lists, at index 1; nothing added when one lookup fails.
  HRESULT GetChildren(QORListValQORIZviLog_var& children) override;

 protected:
  virtual HRESULT _GetLogValueFactory(QORZvrLogValueFactory*& factory);
  QORIZviLog* Root() const { return root_; }
  QORIZviLog* Parent() const { return parent_; }

 private:
  QORString key_;
  unsigned int index_ = 1;
  QORIZviLog* root_;
  QORIZviLog* parent_;
  std::unique_ptr<QORZvrLogValueFactory> factory_;
};
