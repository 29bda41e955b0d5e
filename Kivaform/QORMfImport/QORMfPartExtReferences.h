#pragma once
// The features of a part that reference other parts: the imports (and other fathers) of the inputs that
// the part lists in "ExternalPartInputs".

#include "Kivaform/QORMfImport/QORIMfPartExtReferences.h"

class QORMfPartExtReferences : public QORIMfPartExtReferences {
  QOR_CLASS(QORMfPartExtReferences);

 public:
  void ListExternalReferences(QORListValQORISpecObject_var& features) override;
};
