#pragma once
// The library's naming structure: an operand or the result of a procedural report, as the host's report
// library takes it, with the feature it belongs to.

#include "Host/Naming/QORReportNamingStructure.h"
#include "Host/Runtime/QORString.h"
#include "Host/Runtime/QORWeakRef.h"

class QORMfReportNamingStructure : public QORReportNamingStructure {
 public:
  /// A result, or an operand without scope: its feature number and its geometry.
  QORMfReportNamingStructure(long featureNumber, const QORBaseUnknown_var& geometry, const QORBaseUnknown_var& feature);
  /// An operand with a scope.
  QORMfReportNamingStructure(QORBrpScope* scope, const QORBaseUnknown_var& feature);
  QORMfReportNamingStructure(const QORMfReportNamingStructure& other) = default;
  QORMfReportNamingStructure& operator=(const QORMfReportNamingStructure& other) = default;
  ~QORMfReportNamingStructure() override = default;

  std::unique_ptr<QORReportAppliElt> Copy() const override {
    return std::make_unique<QORMfReportNamingStructure>(*this);
  }

  /// The modeler code of a face key for the structure's feature, as text.
  virtual QORString GetReportName(const QORUnicodeString& key);

  QORBaseUnknown_var GetFeature() const { return feature_.Get(); }

 private:
  QORBaseUnknown_WR feature_;
};
