#pragma once
// The visual-property federators: which geometric elements carry the colours of a geometric element or of
// a body or set, and which elements they federate. Extensions of the late type "GeometricalElement3D" and
// of the bodies and sets.

#include "Host/Modeler/Colors/QORIZviVisPropertiesFederator.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrVisPropertiesFederator3DGeomElem : public QORZvrVisPropertiesFederatorAdapter {
  QOR_CLASS(QORZvrVisPropertiesFederator3DGeomElem);

 public:
  /// The element itself, or the 3D elements an aggregated tool is made of; a user feature's element twice.
  HRESULT GetGeometricalElementsToColor(QORListValQORBaseUnknown_var& elements) override;
  /// The body that the master feature's Boolean operation names.
  HRESULT GetFederatedElements(QORListValQORBaseUnknown_var& elements) override;
};

class QORZvrVisPropertiesFederatorTool : public QORZvrVisPropertiesFederatorAdapter {
  QOR_CLASS(QORZvrVisPropertiesFederatorTool);

 public:
  /// The direct 3D elements but sketches, then the sub-sets of the same ordering kind.
  HRESULT GetFederatedElements(QORListValQORBaseUnknown_var& elements) override;
};
