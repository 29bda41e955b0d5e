#pragma once
// The host's store-report operator with this library's naming rules: each operand of the stored operation
// is named by the operand builder, its key turned into the face key of the same role.

#include "Host/Naming/QORGNStoreReportOperator.h"

class QORZvrStoreReportOperator : public QORGNStoreReportOperator {
 public:
  QORZvrStoreReportOperator() = default;
  QORZvrStoreReportOperator(const QORZvrStoreReportOperator& other) = default;
  QORZvrStoreReportOperator& operator=(const QORZvrStoreReportOperator& other) = default;
  ~QORZvrStoreReportOperator() override = default;

  /// The operand's naming structure, owned by the caller; E_FAIL with a breadcrumb, `structure` untouched,
  /// when the operand, its object or key, or the operator's settings are missing, or nothing names it.
  HRESULT CreateNamingStructure(QORGNOperand* operand, QORReportNamingStructure*& structure, int& keyUsed) override;
};
