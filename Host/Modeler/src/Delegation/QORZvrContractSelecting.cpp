// The selecting contract: its type, access modes, behaviour and duplication.

#include "Host/Modeler/Delegation/QORZvrContractSelecting.h"

#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"

QOR_REGISTER(QORZvrContractSelecting)
    .LateType("ZvrContractSelecting")
    .Answers<QORIZviContract, QORIZvrContractPrivate, QORIOmbFunction, QORIDump>();

QORZvrContractSelecting::QORZvrContractSelecting() { SetContractType(ZvrContractSelectingType); }

HRESULT QORZvrContractSelecting::GetInternalBehaviour(int& behaviour) {
  behaviour |= kSelectingBit;
  return QORZvrContractStatic::GetInternalBehaviour(behaviour);
}

HRESULT QORZvrContractSelecting::GetBRepAccessModes(std::uint32_t& modes, QORMfBRepAccessElementType& type) {
  modes |= MfSelectingFeatureSupport;
  return QORZvrContractStatic::GetBRepAccessModes(modes, type);
}

HRESULT QORZvrContractSelecting::TurnToSelecting(QORIZviContract_var& selecting) { return Duplicate(selecting); }
