#pragma once
// Bases for the extensions of features that take part in the propagation of graphic properties between the
// surface-design and part-design worlds.

#include "Host/Modeler/Colors/QORIZviCrossWorldGPPropagation.h"

/// Leaves every answer to the derived class.
class QORZvrCrossWorldGPPropagationAdapter : public QORIZviCrossWorldGPPropagation {
 public:
  HRESULT GetPropagationType(GPPropagBehavior& behavior) override;
  HRESULT GetPropagationNature(GPPropagNature& nature) override;
  HRESULT On3DShapePropertyChange(GPPropagBehavior behavior) override;
};

/// For features that also have the generic copy behaviour: the graphic properties propagate across the copy
/// when its nodes are copies, or, in parts of earlier colour levels, as the naming graph's break mode says.
class QORZvrCrossWorldGPPropagationGenerCopyAdapter : public QORIZviCrossWorldGPPropagation {
 public:
  HRESULT GetPropagationType(GPPropagBehavior& behavior) override;
  HRESULT GetPropagationNature(GPPropagNature& nature) override;
  HRESULT On3DShapePropertyChange(GPPropagBehavior behavior) override;
};
