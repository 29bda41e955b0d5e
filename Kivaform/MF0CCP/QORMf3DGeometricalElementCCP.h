#pragma once
// The copy and paste of a 3D geometrical element: the generic copy of a specification, a paste that makes the
// pasted element in the clipboard or in a part through the part's import factories, and the mechanical
// copy-paste answers of 3D elements.

#include "Host/Features/ObjectCCP_SPEC.h"
#include "Host/Modeler/QORIMechanicalCCP.h"

class QORMf3DGeometricalElementCCP : public ObjectCCP_SPEC, public QORIMechanicalCCP {
  QOR_CLASS(QORMf3DGeometricalElementCCP);

 public:
  /// Makes the pasted element for the format; 1 when it was made.
  int Create(QORBaseUnknown_Associations& associations, const QORFormat* format) override;

  /// An empty list.
  QORListValQORISpecObject_var GiveMeYourFavoriteSpecifications() override;
  int IsElementValidForPaste(const QORPathElement_var& path) override;
  QORMathPoint GetAnchorPoint() override;
  QORMathDirection GetReferenceNormal() override;
  int CanBeDeleted(const QORListValQORISpecObject_var& deleted) override;
  /// 1.
  int CanBeCopied() override;
  int CanBePatterned() override;
};
