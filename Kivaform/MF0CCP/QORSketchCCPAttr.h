#pragma once
// The display of a sketch pasted as a specification: hidden when one shape feature builds on it, shown
// otherwise.
//
// An extension of the late type "Sketch".

#include "Kivaform/MF0CCP/QORIMuiCCPGraphicAttribute.h"

class QORSketchCCPAttr : public QORIMuiCCPGraphicAttribute {
  QOR_CLASS(QORSketchCCPAttr);

 public:
  /// Gives the sketch its show property from the shape features that point at it; 0, also when the sketch
  /// has no visualization properties.
  HRESULT ApplyGraphicAttribute() override;
};
