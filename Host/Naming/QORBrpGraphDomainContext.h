#pragma once
// The graph domain context of the generic-naming library: while it is active, graph domains are built
// and resolved in the context in which they were recorded.

/// One process-wide context; activations do not nest: one deactivation ends any number of activations.
class QORBrpGraphDomainContext {
 public:
  /// The context of the process.
  static QORBrpGraphDomainContext& Instance();

  void Activate();
  void Deactivate();
  /// 1 while active, 0 otherwise.
  int IsActive() const;

 private:
  QORBrpGraphDomainContext() = default;
  bool active_ = false;
};
