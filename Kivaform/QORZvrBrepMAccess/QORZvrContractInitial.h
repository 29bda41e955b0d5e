#pragma once
// The contract that resolves a designated element at its initial feature, the feature that first made it.

#include "Host/Modeler/Delegation/QORZvrContractStatic.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrContractInitial : public QORZvrContractStatic {
  QOR_CLASS(QORZvrContractInitial);

 public:
  static constexpr std::int32_t kInitialBit = 0x40000000;

  QORZvrContractInitial();

  /// Adds the initial bit, then the static bits.
  HRESULT GetInternalBehaviour(int& behaviour) override;
  /// Adds `MfInitialFeatureSupport` to the modes, then lets the base complete them.
  HRESULT GetBRepAccessModes(std::uint32_t& modes, QORMfBRepAccessElementType& type) override;
  /// Keeps a cached resolution level; else caches the initial level of what the objects or the selector
  /// designate from the level (an empty one when nothing is given). The static base decides when that fails.
  HRESULT ComputeDataLevel(QORZvrSpecLevel* level, QORListPtrQORBrpObject* objects, QORReportSelect* select) override;
  void Dump(int level) override;
};
