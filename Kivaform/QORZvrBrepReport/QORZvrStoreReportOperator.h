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

  /// The operand's naming structure; E_FAIL with a breadcrumb, `structure` untouched, when the operand, its
  /// object or key, or the operator's settings are missing, and E_FAIL with `structure` emptied when nothing
  /// names it.
  HRESULT CreateNamingStructure(QORGNOperand* operand, std::unique_ptr<QORReportNamingStructure>& structure,
                                int& keyUsed) override;
};
