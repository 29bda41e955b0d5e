#pragma once
// The factory of the modeler's three kinds of propagation, known by the name "MfPropagationFactory". It makes
// each kind by instantiating its start-up in the container it is given.

#include "Host/Documents/QORImplementationAdapter.h"
#include "Host/Modeler/BRepFeatures/QORIMfPropagationFactory.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfPropagationFactory : public QORImplementationAdapter, public QORIMfPropagationFactory {
  QOR_CLASS(QORMfPropagationFactory);

 public:
  QORIMfPropagation_var CreatePropagation(QORIContainer_var& container, QORUnicodeString& type) override;
  /// "MfTangencyPropagation", "MfAdjacentPropagation" and "MfPropagationNone", in that order.
  int GetPropagationTypes(QORListValQORUnicodeString& types) override;
  QORUnicodeString GetFactoryName() override;
};
