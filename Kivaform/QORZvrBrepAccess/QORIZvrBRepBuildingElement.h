#pragma once
// The building elements of a designated sub-element: the cells its naming selector rests on (its supports)
// and the cells that bound them (its limits), as accesses in the result of the feature that built them.

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"

class QORIZvrBRepBuildingElement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvrBRepBuildingElement);

 public:
  /// Kinds of scope to look in.
  enum ScopeKind : unsigned { GivenScope = 0, ResolutionScope = 1, InitialScope = 2 };
  /// Appends the building elements in the scope of the kind, found from the context feature (null: the
  /// element's own), and gives the feature whose scope holds them.
  virtual HRESULT GetBuildingElements(unsigned kind, const QORISpecObject_var& context,
                                      QORIZviMechanicalFeature_var& buildingFeature,
                                      QORListValQORIBRepAccess_var& elements) = 0;
};
using QORIZvrBRepBuildingElement_var = QORHandle<QORIZvrBRepBuildingElement>;
