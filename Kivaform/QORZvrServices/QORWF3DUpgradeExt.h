#pragma once
// The upgrade extension of 3D wireframe features.

#include "Kivaform/QORZvrServices/QORIWF3DUpgrade.h"

/// Upgrading rebuilds the feature.
class QORWF3DUpgradeExt : public QORIWF3DUpgrade {
  QOR_CLASS(QORWF3DUpgradeExt);

 public:
  /// S_OK whatever the build gives.
  HRESULT Upgrade() override;
};
