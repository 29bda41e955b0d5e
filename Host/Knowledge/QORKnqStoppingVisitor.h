#pragma once
// The watch of one knowledge walk: it passes visits on until one answers negatively, and from then on
// answers negatively itself, so that the publishers below give up at once and the publishers above can
// tell that the walk is over. The first publisher of a walk makes it; the ones below share it.

#include "Host/Knowledge/QORIVisitor.h"
#include "Host/Runtime/QORMetaClass.h"

class QORKnqStoppingVisitor : public QORIVisitor {
  QOR_CLASS(QORKnqStoppingVisitor);

 public:
  explicit QORKnqStoppingVisitor(QORIVisitor_var visitor) : visitor_(std::move(visitor)) {}

  HRESULT Visit(const QORBaseUnknown_var& object) override;
  bool Stopped() const { return stopped_; }

  /// The watch the visitor already is, or a new one over it.
  static QORHandle<QORKnqStoppingVisitor> Over(const QORIVisitor_var& visitor);

 private:
  QORIVisitor_var visitor_;
  bool stopped_ = false;
};
