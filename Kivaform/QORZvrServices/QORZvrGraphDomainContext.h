#pragma once
// A scope guard over the generic-naming library's graph domain context.

/// Holds no data: every operation acts on the one context of the process. Activate after construction;
/// the destructor deactivates.
class QORZvrGraphDomainContext {
 public:
  QORZvrGraphDomainContext() = default;
  QORZvrGraphDomainContext(const QORZvrGraphDomainContext&) = delete;
  QORZvrGraphDomainContext& operator=(const QORZvrGraphDomainContext&) = delete;
  ~QORZvrGraphDomainContext();

  void ActiveGraphDomainContext();
  /// 1 while the context is active.
  static int IsGraphDomainContextActive();
};
