#pragma once
// The private face of a B-rep feature contract: what the modeler asks of a contract beyond its public
// settings, that is subscribing a feature to it, its identifier, its kind, the classic flag, and building a
// B-rep feature under it.

#include <cstdint>

#include "Host/Documents/QORIContainer.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Delegation/QORIZviContract.h"

class QORIZvrBrepFtrContractPrivate : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvrBrepFtrContractPrivate);

 public:
  /// Subscribes the B-rep feature to the contract's resolution tool.
  virtual HRESULT Subscribe(const QORISpecObject_var& brepFeature) = 0;
  virtual HRESULT GetIdentifier(std::int32_t& identifier) = 0;
  virtual HRESULT SetIdentifier(std::int32_t& identifier) = 0;
  /// 0 "ContractFeatureClassic", 1 "ContractFeatureInitial", 2 "ContractFeatureIntersection".
  virtual HRESULT GetContractFeatureType(std::int32_t& type) = 0;
  virtual HRESULT SetContractFeatureType(std::int32_t type) = 0;
  virtual HRESULT SetClassicFlag(std::int32_t flag) = 0;
  virtual HRESULT GetClassicFlag(std::int32_t& flag) = 0;
  /// Builds the B-rep feature of the target (a B-rep access or a delegate) under the resolution contract in
  /// the specification container; a negative status on failure.
  virtual HRESULT BuildBrepFtr(const QORIZviContract_var& contract, const QORBaseUnknown_var& target,
                               const QORIContainer_var& container, QORIMfBRep_var& brepFeature) = 0;
};
using QORIZvrBrepFtrContractPrivate_var = QORHandle<QORIZvrBrepFtrContractPrivate>;
