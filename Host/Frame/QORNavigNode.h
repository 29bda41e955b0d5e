#pragma once
// The specification tree, as the frame shows it: a node for each element shown, of the late type
// "<element class>_node", which libraries extend to update what the node shows of their element. The node
// records what it would draw (its icon, whether its element shows, how often it was refreshed) instead of
// drawing it.

#include <string>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORString.h"

/// Expands the tree below a node down to a depth.
class QORNavigController {
 public:
  void SetDepth(int depth) { depth_ = depth; }
  int GetDepth() const { return depth_; }

 private:
  int depth_ = -1;
};

/// What a node shows of its element.
class QORIGraphNode : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIGraphNode);

 public:
  virtual void SetIconName(const QORString& name) = 0;
  virtual QORString GetIconName() = 0;
  /// 0 shows the element as hidden, 1 as shown.
  virtual void ShowElement(int shown) = 0;
  virtual int IsElementShown() = 0;
  /// Draws the node's name and its icon again; `mode` 0 for the node alone.
  virtual void RefreshName(int mode) = 0;
  virtual void RefreshIcon(int mode) = 0;
  virtual int GetRefreshCount() = 0;
};
using QORIGraphNode_var = QORHandle<QORIGraphNode>;

class QORNavigNode;
using QORNavigNode_var = QORHandle<QORNavigNode>;

class QORNavigNode : public QORIGraphNode {
  QOR_CLASS(QORNavigNode);

 public:
  /// The node of an element of that class, under a controller that outlives it.
  QORNavigNode(const char* elementClass, QORNavigController* controller);
  QORNavigController* GetController() const { return controller_; }

  void SetIconName(const QORString& name) override { icon_ = name; }
  QORString GetIconName() override { return icon_; }
  void ShowElement(int shown) override { shown_ = shown ? 1 : 0; }
  int IsElementShown() override { return shown_; }
  void RefreshName(int) override { ++refreshes_; }
  void RefreshIcon(int) override { ++refreshes_; }
  int GetRefreshCount() override { return refreshes_; }

 private:
  QORNavigController* controller_;
  QORString icon_;
  int shown_ = 1;
  int refreshes_ = 0;
};

/// One place of an element in the tree: the element shown there and its node.
class QORNavigInstance {
 public:
  QORNavigInstance(const QORBaseUnknown_var& reference, const QORNavigNode_var& node)
      : reference_(reference), node_(node) {}
  const QORBaseUnknown_var& GetReference() const { return reference_; }
  const QORNavigNode_var& GetNode() const { return node_; }

 private:
  QORBaseUnknown_var reference_;
  QORNavigNode_var node_;
};

/// What a node does when the tree opens or closes below it.
class QORINavigElement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORINavigElement);

 public:
  virtual void ProcessAfterExpand() = 0;
  virtual void ProcessAfterCollapse() = 0;
};
using QORINavigElement_var = QORHandle<QORINavigElement>;

/// How a node follows a change of its element.
class QORINavigModify : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORINavigModify);

 public:
  /// Shows the element of the instance as it now is.
  virtual void UpdateElem(QORNavigInstance* instance) = 0;
};
using QORINavigModify_var = QORHandle<QORINavigModify>;

/// The base of the libraries' node extensions: opening and closing change nothing, and an update draws the
/// node again.
class QORNodeExtension : public QORINavigElement, public QORINavigModify {
  QOR_CLASS(QORNodeExtension);

 public:
  using QORINavigElement::IID;
  using QORINavigElement::InterfaceName;
  void ProcessAfterExpand() override {}
  void ProcessAfterCollapse() override {}
  void UpdateElem(QORNavigInstance* instance) override;

 protected:
  /// The node this extension extends.
  QORIGraphNode_var GraphNode() { return As<QORIGraphNode>(Identity()); }
};
