#pragma once
// The contract that resolves a designated element at the last feature that modified it.

#include "Host/Modeler/Delegation/QORZvrContractStatic.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrContractLast : public QORZvrContractStatic {
  QOR_CLASS(QORZvrContractLast);

 public:
  static constexpr std::int32_t kLastBit = 0x20000000;

  QORZvrContractLast();

  /// Adds the last bit, then the static bits.
  HRESULT GetInternalBehaviour(int& behaviour) override;
  /// Adds `MfLastFeatureSupport` to the modes, then lets the base complete them.
  HRESULT GetBRepAccessModes(std::uint32_t& modes, QORMfBRepAccessElementType& type) override;
  /// Keeps a cached resolution level; else caches the last feature level of the objects from the level (an
  /// empty one without level or objects: the selector is not read). The static base decides when that
  /// fails.
  HRESULT ComputeDataLevel(QORZvrSpecLevel* level, QORListPtrQORBrpObject* objects, QORReportSelect* select) override;
  void Dump(int level) override;
};
