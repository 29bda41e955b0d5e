#pragma once
// What every B-rep feature contract carries: its build, fond and error types and the kind of contract feature
// it makes, and the base of the identifier that a B-rep feature with contract stores for it.

#include <cstdint>

#include "Kivaform/QORZvrBrepFtr/QORIZviBrepFtrContract.h"
#include "Kivaform/QORZvrBrepFtr/QORIZvrBrepFtrContractPrivate.h"

/// The values of the contract's settings.
namespace QORZvrBrepFtrContractValues {
enum BuildType : std::int32_t { MfWithTemporaryBody = 0, MfWithPermanentBody = 1, MfWithoutBody = 2 };
enum FondType : std::int32_t { QORZvrMonoFond = 0, QORZvrMultiFond = 1 };
enum ErrorType : std::int32_t { MfWithError = 0, MfWithoutError = 1 };
enum ContractFeatureType : std::int32_t {
  ContractFeatureClassic = 0,
  ContractFeatureInitial = 1,
  ContractFeatureIntersection = 2
};
}  // namespace QORZvrBrepFtrContractValues

class QORZvrBrepFtrContract : public virtual QORIZviBrepFtrContract, public virtual QORIZvrBrepFtrContractPrivate {
  QOR_CLASS(QORZvrBrepFtrContract);

 public:
  // The setters keep any value: out-of-range ones dump as "Unknown".
  HRESULT SetBuildType(std::int32_t type) override;
  HRESULT GetBuildType(std::int32_t& type) override;
  HRESULT SetFondType(std::int32_t type) override;
  HRESULT GetFondType(std::int32_t& type) override;
  HRESULT SetErrorType(std::int32_t type) override;
  HRESULT GetErrorType(std::int32_t& type) override;
  /// Only a derived contract knows what to subscribe a feature to.
  HRESULT Subscribe(const QORISpecObject_var& brepFeature) override;
  /// The identifier of the base settings (see BaseIdentifier).
  HRESULT GetIdentifier(std::int32_t& identifier) override;
  HRESULT GetContractFeatureType(std::int32_t& type) override;
  HRESULT SetContractFeatureType(std::int32_t type) override;
  /// Writes the header (levels 0 and 1) and the values line (levels 0, 1, 10 and 11) on the modeler's trace.
  virtual void Dump(int level);

 protected:
  QORZvrBrepFtrContract() = default;
  /// 1000 x (error type is 1) + 100 x build type + 10 x fond type + contract feature type; a build type out
  /// of range counts as 0.
  std::int32_t BaseIdentifier() const;

 private:
  std::int32_t buildType_ = QORZvrBrepFtrContractValues::MfWithTemporaryBody;
  std::int32_t fondType_ = QORZvrBrepFtrContractValues::QORZvrMultiFond;
  std::int32_t errorType_ = QORZvrBrepFtrContractValues::MfWithError;
  std::int32_t contractFeatureType_ = QORZvrBrepFtrContractValues::ContractFeatureClassic;
};
