#pragma once
// The custom-visualization flag of a 3D geometrical element, kept for as long as the element lives.
//
// A data extension of the late type "GeometricalElement3D".

#include <cstdint>

#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIZviVisualization.h"

class QOREZviVisualizationDelegationPriv : public QORIZviVisualizationDelegationPriv {
  QOR_CLASS(QOREZviVisualizationDelegationPriv);

 public:
  HRESULT ActivateCustomVisualization(unsigned char flag) override;
  HRESULT IsCustomVisualizationActivated(unsigned char& flag) override;

 private:
  std::uint8_t custom_ = 0;
};
