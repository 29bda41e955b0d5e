#pragma once
// A factory of propagations: the type names it makes and a new propagation of one of them in a container.

#include "Host/Documents/QORIContainer.h"
#include "Host/Modeler/BRepFeatures/QORIMfPropagation.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIMfPropagationFactory : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfPropagationFactory);

 public:
  /// A new propagation of the type in the container; empty when the factory does not make that type.
  virtual QORIMfPropagation_var CreatePropagation(QORIContainer_var& container, QORUnicodeString& type) = 0;
  /// Empties `types` and fills it with the type names the factory makes; their number.
  virtual int GetPropagationTypes(QORListValQORUnicodeString& types) = 0;
  virtual QORUnicodeString GetFactoryName() = 0;
};
using QORIMfPropagationFactory_var = QORHandle<QORIMfPropagationFactory>;
