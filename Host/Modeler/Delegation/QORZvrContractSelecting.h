#pragma once
// The selecting contract: a static contract that resolves what its selector names at one level, the one
// another contract had computed when it turned into this one (TurnToSelecting). Objects of the late type
// "ZvrContractSelecting".

#include "Host/Modeler/Delegation/QORZvrContractStatic.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrContractSelecting : public QORZvrContractStatic {
  QOR_CLASS(QORZvrContractSelecting);

 public:
  QORZvrContractSelecting();
  /// Adds the selecting bit, then the static bits.
  HRESULT GetInternalBehaviour(int& behaviour) override;
  /// Adds `MfSelectingFeatureSupport` to the modes.
  HRESULT GetBRepAccessModes(std::uint32_t& modes, QORMfBRepAccessElementType& type) override;
  /// A selecting contract turns into a copy of itself.
  HRESULT TurnToSelecting(QORIZviContract_var& selecting) override;

  static constexpr std::int32_t kSelectingBit = 0x80;
};
