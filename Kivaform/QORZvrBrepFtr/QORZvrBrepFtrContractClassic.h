#pragma once
// The classic contract, the one feature contract of the library: its settings, packed into the identifier
// that a B-rep feature with contract stores, subscribe its features to the update of their resolution tool,
// and it builds the B-rep feature with contract of a target.

#include <cstdint>

#include "Host/Modeler/Errors/QORIDump.h"
#include "Kivaform/QORZvrBrepFtr/QORZvrBrepFtrContract.h"

class QORZvrBrepFtrContractClassic : public QORZvrBrepFtrContract,
                                     public virtual QORIZviBrepFtrContractClassic,
                                     public virtual QORIDump {
  QOR_CLASS(QORZvrBrepFtrContractClassic);

 public:
  QORZvrBrepFtrContractClassic();

  // QORIDump and the contract both declare the dump.
  void Dump(int level) override { QORZvrBrepFtrContract::Dump(level); }

  /// Subscribes the feature to the update of its stored resolution tool.
  HRESULT Subscribe(const QORISpecObject_var& brepFeature) override;
  /// The base identifier plus (classic mode + 10 when the classic flag is 0) x 100000.
  HRESULT GetIdentifier(std::int32_t& identifier) override;

  HRESULT SetClassicMode(std::int32_t mode) override;
  HRESULT GetClassicMode(std::int32_t& mode) override;
  /// Builds, in the container, a B-rep feature with contract for the target under this contract and the
  /// resolution contract: 0, or 1 when the feature resolves with a static contract where a dynamic one was
  /// given, or a failure.
  HRESULT BuildBrepFtr(const QORIZviContract_var& contract, const QORBaseUnknown_var& target,
                       const QORIContainer_var& container, QORIMfBRep_var& brepFeature) override;
  /// Takes the classic mode and flag from an identifier; the base settings are left to the caller. A negative
  /// identifier changes nothing.
  HRESULT SetIdentifier(std::int32_t& identifier) override;
  HRESULT SetClassicFlag(std::int32_t flag) override;
  HRESULT GetClassicFlag(std::int32_t& flag) override;

 private:
  std::int32_t classicMode_ = 0;
  std::int32_t classicFlag_ = 1;
};
