#pragma once
// A visitor that walks down the publishers it meets: each object goes to the visitor it wraps, and a
// publisher then visits its own children through a visitor one level deeper, down to the depth it was
// given. A negative visit ends the walk: from then on every visit answers it.

#include "Host/Knowledge/QORIVisitor.h"
#include "Host/Runtime/QORMetaClass.h"

class QORStdRecursiveVisitor : public QORIVisitor {
  QOR_CLASS(QORStdRecursiveVisitor);

 public:
  QORStdRecursiveVisitor(QORIVisitor_var visitor, int depth);
  HRESULT Visit(const QORBaseUnknown_var& object) override;

 private:
  QORIVisitor_var visitor_;
  int depth_;
  HRESULT stopped_ = S_OK;
};
