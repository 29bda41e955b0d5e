#pragma once
// What the library itself reads of a feature's open procedural report: its operands, its configuration and
// the boolean operation it names.

#include "Host/Features/QORISpecObject.h"
#include "Host/Naming/QORBrpObject.h"

class QORReportAppliElt;
class QORSoftwareConfiguration;

class QORIMfProcReportPriv : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfProcReportPriv);

 public:
  virtual int GetNbOperands() = 0;
  /// Operand `ioperand` (from 1) of the current report.
  virtual QORReportAppliElt* GetOperand(int ioperand) = 0;
  /// The feature whose result the report describes for a boolean operation.
  virtual QORISpecObject_var GetReportedFeature(int boolOper, const QORISpecObject_var& feature) = 0;
  virtual QORSoftwareConfiguration* GetCurrentConfig(QORSoftwareConfiguration*& config) = 0;
  virtual void GetBoolOperAndFeatureRef(int& boolOper, QORISpecObject_var& feature) = 0;
  virtual void SetListExtractedNodes(QORListPtrQORBrpObject& nodes) = 0;
  /// Stores no partial bridge: closes the current report and answers E_FAIL.
  virtual HRESULT StoreReportWithPartialBridge(const QORListValQORBaseUnknown_var& bodies, int mode,
                                               QORListPtrQORBrpObject& firstNodes,
                                               QORListPtrQORBrpObject& secondNodes) = 0;
};
using QORIMfProcReportPriv_var = QORHandle<QORIMfProcReportPriv>;
