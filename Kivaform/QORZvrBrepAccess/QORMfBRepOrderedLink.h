#pragma once
// Whether the links of a B-rep sub-element feature (face, edge, vertex, semantic intersection edge) to
// its support and operands follow the order of the feature list.

#include "Host/Modeler/TreeEditing/QORIZviOrderedLink.h"
#include "Host/Runtime/QORMetaClass.h"

/// An extension of the sub-element features that answers its interface itself and holds nothing.
class QORMfBRepOrderedLink : public QORIZviOrderedLink {
  QOR_CLASS(QORMfBRepOrderedLink);

 public:
  /// 0 for a support that is the initial feature and for the operands of a standard intersection edge
  /// (or of any intersection edge when the ordered-link switch is off); 1 for every other link.
  int ReferencesSpecification(const char* attributeName) override;
};
