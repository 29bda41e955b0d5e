#pragma once
// Answered by a feature container that makes propagations: the factories it knows, and a new propagation of
// a type name ("MfPropagationNone", "MfTangencyPropagation", "MfAdjacentPropagation" or one of another
// library's factories).

#include "Host/Modeler/BRepFeatures/QORIMfPropagation.h"
#include "Host/Modeler/BRepFeatures/QORIMfPropagationFactory.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIMfPropagFactManager : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfPropagFactManager);

 public:
  virtual void AddFactory(QORIMfPropagationFactory_var& factory) = 0;
  virtual void RemoveFactory(const QORIMfPropagationFactory_var& factory) = 0;
  /// The first factory of that name; empty when none.
  virtual QORIMfPropagationFactory_var GetFactory(const QORUnicodeString& name) = 0;
  /// A new propagation of the type by the named factory; empty when no such factory or type.
  virtual QORIMfPropagation_var CreatePropagation(const QORUnicodeString& type,
                                                  const QORUnicodeString& factoryName) = 0;
  /// A new propagation of the type by the first factory that makes it; empty when none does.
  virtual QORIMfPropagation_var CreatePropagation(const QORUnicodeString& type) = 0;
};
using QORIMfPropagFactManager_var = QORHandle<QORIMfPropagFactManager>;
