#pragma once
// Objects that hold knowledge instances hand them to a visitor. A visitor works in contexts, and an
// object hands it the instances of a context only when the visitor says it works there.

#include "Host/Knowledge/QORIInstance.h"

class QORIInstancesVisitor : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIInstancesVisitor);

 public:
  /// Non-zero when the visitor works in the context of that name ("TopologicalContext").
  virtual int IsInContext(const QORUnicodeString& context) = 0;
  virtual void Visit(const QORIInstance_var& instance) = 0;
};
using QORIInstancesVisitor_var = QORHandle<QORIInstancesVisitor>;

class QORIInstancesProvider : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIInstancesProvider);

 public:
  virtual void FindInstances(const QORIInstancesVisitor_var& visitor) = 0;
};
using QORIInstancesProvider_var = QORHandle<QORIInstancesProvider>;
