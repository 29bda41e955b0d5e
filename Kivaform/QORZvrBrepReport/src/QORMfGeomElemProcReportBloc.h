#pragma once
// One open report of a geometrical element, and the raises its sources share.

#include <memory>
#include <vector>

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Naming/QORProcReport.h"
#include "Host/Naming/QORReportAppliElt.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepReport/QORMfGeomElemProcReport.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

/// The source the report's raises name.
inline constexpr const char* kProcReportSource = "Kivaform/QORZvrBrepReport/src/QORMfGeomElemProcReport";

inline void AssumeInReport(bool holds, const char* condition, int line) {
  QORMfAssume(holds, condition, kProcReportSource, line);
}

[[noreturn]] inline void RaiseInternalInReport(const QORUnicodeString& text, int line) {
  QORMfRaise<QORMfErrInternalError>(QORRaiseSite::General, kProcReportSource, line, text);
}

/// Debug masks of the report's traces.
enum DebugMask : unsigned long { Errors = 32, Reports = 64 };

/// Dumps the owner of a report that failed and the line it failed at, when the error traces are asked for.
inline void TraceFailureInReport(const QORISpecObject_var& owner, int line) {
  if (!QORZvrBrepDump::Debug(DebugMask::Errors)) return;
  QORMfTrace::trace << QORMfTraceManip::comError;
  QORZvrBrepDump::DumpFTR(owner, 0);
  QORMfTrace::trace << "  (" << kProcReportSource << " @" << line << ")" << QORMfTraceManip::endl;
}

struct QORMfGeomElemProcReport::BlocReport {
  int maxOperands = 0;
  int nbOperands = 0;
  int nbOperandKeyIndices = 0;
  QORSoftwareConfiguration_var currentConfig;
  std::unique_ptr<QORProcReport> currentProcReport;
  /// The operands as the host report reads them, each owned by the entry of `owned` at the same place.
  std::vector<QORReportAppliElt*> operands;
  std::vector<std::unique_ptr<QORReportAppliElt>> owned;
  std::vector<int> operandKeyIndices;  // 0-based positions in operands
  int boolOper = kBoolOperNotSet;
  QORWeakRef<QORISpecObject> featureRef;

  void AllocateOperands(int max) {
    ClearOperands();
    operands.assign(static_cast<size_t>(max > 0 ? max : 0), nullptr);
    owned.resize(operands.size());
    operandKeyIndices.assign(operands.size(), 0);
    maxOperands = max;
  }

  void ClearOperands() {
    operands.clear();
    owned.clear();
    operandKeyIndices.clear();
    maxOperands = nbOperands = nbOperandKeyIndices = 0;
  }

  /// Back to a bloc just opened.
  void Reset() {
    ClearOperands();
    currentProcReport.reset();
    currentConfig = {};
    boolOper = kBoolOperNotSet;
    featureRef = {};
  }
};

/// The feature the owner modifies in the current context; empty when it modifies none.
inline QORISpecObject_var InputFeatureOf(const QORISpecObject_var& owner) {
  QORISpecObject_var input;
  if (const auto access = As<QORIShapeInOutAccess>(owner)) access->GetFeatureInOnCurrentContext(input);
  return input;
}

/// The feature that carries the owner's result in the current context; empty without one.
inline QORISpecObject_var OutputFeatureOf(const QORISpecObject_var& owner) {
  QORISpecObject_var output;
  if (const auto access = As<QORIShapeInOutAccess>(owner)) access->GetFeatureOutOnCurrentContext(output);
  return output;
}

/// Raises the refusal of an operand scope that lies in another graph than the report's.
[[noreturn]] inline void RaiseForeignScope(const QORISpecObject_var& feature, int line) {
  QORUnicodeString text(L"Scope Operand of feature ");
  text += feature ? feature->GetName() : QORUnicodeString();
  text += QORUnicodeString(L"not autorized");
  RaiseInternalInReport(text, line);
}
