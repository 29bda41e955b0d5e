// The custom-visualization flag of a 3D geometrical element: setting and reading it.

#include "Kivaform/MF0STARTUP/QOREZviVisualizationDelegationPriv.h"

QOR_REGISTER(QOREZviVisualizationDelegationPriv)
    .Kind(2)
    .Extends("GeometricalElement3D")
    .Answers<QORIZviVisualizationDelegationPriv>();

HRESULT QOREZviVisualizationDelegationPriv::ActivateCustomVisualization(unsigned char flag) {
  custom_ = flag;
  return S_OK;
}

HRESULT QOREZviVisualizationDelegationPriv::IsCustomVisualizationActivated(unsigned char& flag) {
  flag = custom_;
  return S_OK;
}
