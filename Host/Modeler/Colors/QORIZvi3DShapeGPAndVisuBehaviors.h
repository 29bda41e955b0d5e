#pragma once
// How a part stores the graphic properties of its 3D shapes and how it shows them. Graphic-property
// behaviour: 1 legacy storage, 2 on the nodes of the naming graph. Visualization behaviour: 1 classic, 2 one
// bag representation for aggregated ordered geometrical sets.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZvi3DShapeGPAndVisuBehaviors : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvi3DShapeGPAndVisuBehaviors);

 public:
  /// Which algorithm computes the colours of 3D shapes: that of the legacy storage or that of the nodes of
  /// the naming graph. 0 is no behaviour, as a feature that has none of its own keeps it.
  enum ColorAlgorithmBehavior : std::int32_t {
    ColorAlgorithmNone = 0,
    ColorAlgorithmLegacy = 1,
    ColorAlgorithmOnNodes = 2
  };
  /// How a shape takes the colours of its inputs: by the classic inheritance, or as true colours.
  enum ColorInheritanceBehavior : std::int32_t { ColorInheritanceClassic = 0, ColorInheritanceTrueColor = 1 };

  /// How colours propagate: 0 to 3; E_FAIL under the legacy behaviour.
  virtual HRESULT GetGPPropagationMode(int& mode) = 0;
  virtual HRESULT GetGPBehavior(int& behavior) = 0;
  virtual HRESULT GetVisuBehavior(int& behavior) = 0;
  /// 1 or 2 when the part's colours are true colours, 0 otherwise.
  virtual HRESULT GetTrueColorMode(int& mode) = 0;
  virtual HRESULT GetColorAlgorithmBehavior(ColorAlgorithmBehavior& behavior) = 0;
  virtual HRESULT GetColorInheritanceBehavior(ColorInheritanceBehavior& behavior) = 0;
};
using QORIZvi3DShapeGPAndVisuBehaviors_var = QORHandle<QORIZvi3DShapeGPAndVisuBehaviors>;

/// The part's own computation and storage of both behaviours.
class QORIZvi3DShapeGPAndVisuBehaviorsPriv : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvi3DShapeGPAndVisuBehaviorsPriv);

 public:
  virtual HRESULT SetBagRepForOGS(const unsigned char* value) = 0;
  virtual HRESULT UpgradeVisu3DConfig() = 0;
  /// The cached behaviour, computed first when it is 0.
  virtual HRESULT GetGPBehavior(int& behavior) = 0;
  virtual HRESULT ComputeGPBehavior() = 0;
  virtual HRESULT ActivateGPOnNodes() = 0;
  virtual HRESULT GetVisuBehavior(int& behavior) = 0;
  virtual HRESULT ComputeVisuBehavior() = 0;
  virtual HRESULT UpgradeAllConfigs() = 0;
  virtual HRESULT RemoveAllConfigs() = 0;
};
using QORIZvi3DShapeGPAndVisuBehaviorsPriv_var = QORHandle<QORIZvi3DShapeGPAndVisuBehaviorsPriv>;

/// Prepares the naming graph of an old part for graphic properties on nodes and recomputes them.
class QORIZvi3DShapeGPAndVisuFBDIMigrationPriv : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvi3DShapeGPAndVisuFBDIMigrationPriv);

 public:
  virtual HRESULT MigratePart() = 0;
};
using QORIZvi3DShapeGPAndVisuFBDIMigrationPriv_var = QORHandle<QORIZvi3DShapeGPAndVisuFBDIMigrationPriv>;
