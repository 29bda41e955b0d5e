// The settings common to every feature contract, the base of its identifier, and its dump.

#include "Kivaform/QORZvrBrepFtr/QORZvrBrepFtrContract.h"

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"

// The class chain needs the base; it answers nothing itself.
QOR_REGISTER(QORZvrBrepFtrContract).Kind(1).Base("QORBaseUnknown").Component("Kivaform");

namespace {

using namespace QORMfTraceManip;
using namespace QORZvrBrepFtrContractValues;

// The setters store any integer, so the name functions need a fallback: a value outside the named
// ones is printed as Unknown and does not stop the dump. The next three work alike.
const char* BuildTypeName(std::int32_t type) {
  switch (type) {
    case MfWithTemporaryBody:
      return "MfWithTemporaryBody";
    case MfWithPermanentBody:
      return "MfWithPermanentBody";
    case MfWithoutBody:
      return "MfWithoutBody";
    default:
      return "Unknown";
  }
}

const char* FondTypeName(std::int32_t type) {
  switch (type) {
    case QORZvrMonoFond:
      return "QORZvrMonoFond";
    case QORZvrMultiFond:
      return "QORZvrMultiFond";
    default:
      return "Unknown";
  }
}

const char* ErrorTypeName(std::int32_t type) {
  switch (type) {
    case MfWithError:
      return "MfWithError";
    case MfWithoutError:
      return "MfWithoutError";
    default:
      return "Unknown";
  }
}

const char* ContractFeatureTypeName(std::int32_t type) {
  switch (type) {
    case ContractFeatureClassic:
      return "ContractFeatureClassic";
    case ContractFeatureInitial:
      return "ContractFeatureInitial";
    case ContractFeatureIntersection:
      return "ContractFeatureIntersection";
    default:
      return "Unknown";
  }
}

// Levels 0 and 1 print a title before the settings line, while 10 and 11 print that line alone.
// These are the levels the feature's own dump accepts and passes on.
bool IsFullLevel(int level) { return level >= 0 && level < 2; }
bool IsShortLevel(int level) { return level == 10 || level == 11; }

}  // namespace

// Stored without a check, as in the other setters. BaseIdentifier is the place where a build type
// out of range is dealt with.
HRESULT QORZvrBrepFtrContract::SetBuildType(std::int32_t type) {
  buildType_ = type;
  return S_OK;
}

HRESULT QORZvrBrepFtrContract::GetBuildType(std::int32_t& type) {
  type = buildType_;
  return S_OK;
}

HRESULT QORZvrBrepFtrContract::SetFondType(std::int32_t type) {
  fondType_ = type;
  return S_OK;
}

HRESULT QORZvrBrepFtrContract::GetFondType(std::int32_t& type) {
  type = fondType_;
  return S_OK;
}

HRESULT QORZvrBrepFtrContract::SetErrorType(std::int32_t type) {
  errorType_ = type;
  return S_OK;
}

HRESULT QORZvrBrepFtrContract::GetErrorType(std::int32_t& type) {
  type = errorType_;
  return S_OK;
}

// A plain contract has nothing to listen to and refuses; the classic contract has its own version
// that subscribes to the resolution tool.
HRESULT QORZvrBrepFtrContract::Subscribe(const QORISpecObject_var&) { return E_FAIL; }

// Gives the base number alone. The classic contract adds its mode and flag above it, from 100000
// upwards.
HRESULT QORZvrBrepFtrContract::GetIdentifier(std::int32_t& identifier) {
  identifier = BaseIdentifier();
  return S_OK;
}

HRESULT QORZvrBrepFtrContract::GetContractFeatureType(std::int32_t& type) {
  type = contractFeatureType_;
  return S_OK;
}

HRESULT QORZvrBrepFtrContract::SetContractFeatureType(std::int32_t type) {
  contractFeatureType_ = type;
  return S_OK;
}

// Packs the four settings into decimal digits: error type in the thousands, then build type, fond
// type and contract feature type. For example, an error type other than MfWithoutError, an unknown
// build type, fond type 1 and feature type 2 give 0 + 0 + 10 + 2 = 12.
std::int32_t QORZvrBrepFtrContract::BaseIdentifier() const {
  const bool knownBuildType = buildType_ >= MfWithTemporaryBody && buildType_ <= MfWithoutBody;
  // Fond type and feature type are taken as they are, so each must lie in 0 to 9: a fond type of
  // 12 would add 120 and change the digit of the build type.
  return 1000 * (errorType_ == MfWithoutError ? 1 : 0) + 100 * (knownBuildType ? buildType_ : 0) + 10 * fondType_ +
         contractFeatureType_;
}

// The margin is reset only with the title, so the short form keeps the margin of the dump around
// it.
void QORZvrBrepFtrContract::Dump(int level) {
  QORMfTrace& out = QORMfTrace::trace;
  if (IsFullLevel(level)) {
    out.Margin(0);
    out << endl << comment << red << enter << red << "--- Dump QORZvrBrepFtrContract -----------------" << endl;
  }
  if (!IsFullLevel(level) && !IsShortLevel(level)) return;
  out << comment << " Contract Feature Type : " << ContractFeatureTypeName(contractFeatureType_)
      << ", Build Type : " << BuildTypeName(buildType_) << ", Fond Type : " << FondTypeName(fondType_)
      << ", Error Type : " << ErrorTypeName(errorType_) << endl;
}
