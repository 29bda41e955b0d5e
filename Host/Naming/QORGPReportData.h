#pragma once
// The graphic-property data of a procedural report: the base by which a feature carries the graphic
// properties of its operands' nodes over to the nodes of its result. The report calls TransferGPs for each
// new node that descends from an operand's node. The data is made for one feature, which it keeps.

#include "Host/Runtime/QORBaseUnknown.h"

class QORBrpGraph;
class QORBrpObject;
class QORBrpScope;

class QORGPReportData : public QORBaseUnknown {
 public:
  explicit QORGPReportData(const QORBaseUnknown_var& feature) : feature_(feature) {}

  /// Carries what `father` holds over to `son`, made in `scope` of `graph`: S_OK, S_FALSE when there was
  /// nothing to carry for that father, E_FAIL when it could not be carried. The base carries nothing.
  virtual HRESULT TransferGPs(QORBrpObject* /*son*/, QORBrpObject* /*father*/, QORBrpGraph* /*graph*/,
                              QORBrpScope* /*scope*/) {
    return S_FALSE;
  }
  /// Whether the data has anything to carry; the base has nothing.
  virtual bool IsValuated() const { return false; }

  /// The feature the data was made for: the imported feature when the report is an import's.
  const QORBaseUnknown_var& GetFeatureImport() const { return feature_; }

 private:
  QORBaseUnknown_var feature_;
};
