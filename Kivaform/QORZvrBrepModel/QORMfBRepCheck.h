#pragma once
// The model checks of naming data: whether a check level is active, and the checks that run at it.

#include <cstdint>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Runtime/QORString.h"

class QORBrpGraph;
class QORBrpScope;
class QORIPGMTopCheckJournal;
class QORProcReport;
class QORReportAppliElt;
enum QORTopCheckJournalType : int;

/// The verdict of every naming-data check. When sub-checks combine, KO wins over suspect, suspect over OK.
enum QORMfCheckCode : int { MfCheckOK = 0, MfCheckKO = 1, MfCheckSuspect = 2 };

/// Static checks of the generic-naming data of a part, gated by a process-wide check word. The checks only
/// report, to the trace stream and the check-report file; the repairs belong to `QORMfBRepClean`.
class QORMfBRepCheck {
 public:
  QORMfBRepCheck() = delete;

  /// The bits of the check word.
  enum Level : std::uint32_t {
    Forced = 1,     // set in process: wins over the environment
    Naming = 2,     // generic-naming scopes against their topology
    Coherence = 4,  // the clean's coherence rules, in report-only action
    Journal = 8,    // topological journals of procedural reports
    NoThrow = 16,   // a failed journal check is reported but not thrown
  };

  /// @name Levels
  ///@{
  /// 1 when a check of the mask is active.
  static int Check(std::uint32_t mask);
  /// The word, with the environment folded in unless it was forced.
  static std::uint32_t GetCheck();
  static bool QORMfCheck_NoThrowMM();
  static void ForceCheck(std::uint32_t mask);
  /// Clears only the first of the level bits (2, 4, 8, 16) that the mask holds, and forces the word.
  static void RazCheck(std::uint32_t mask);
  /// Forces the word with no level.
  static void RazCheck();
  static void DebugCheck();
  ///@}

  /// @name Checks of a part, a container and a feature
  /// The mode: 1 generic naming, 2 coherence, 3 both; from 10 on the same with exhaustive reports.
  ///@{
  static QORMfCheckCode CheckPart(const QORIContainer_var& container, int mode);
  static QORMfCheckCode CheckContainer(const QORIContainer_var& container, int mode);
  static QORMfCheckCode CheckFeature(const QORISpecObject_var& feature, QORBrpGraph* graph, int index, int mode);
  /// Checks one feature at the first of the naming or coherence levels that the mask holds.
  static void CheckFeature(const QORISpecObject_var& feature, std::uint32_t level);
  static QORMfCheckCode CheckFeatureCoherence(const QORISpecObject_var& feature, int index, int mode);
  ///@}

  /// @name Generic naming against topology
  ///@{
  static QORMfCheckCode CheckFeatureGN(const QORISpecObject_var& feature, QORBrpGraph* graph, int index, int mode);
  static QORMfCheckCode CheckBRepFeature(const QORISpecObject_var& feature, QORBrpScope* scope, const QORBody_var& body,
                                         int mode);
  /// The scope's nodes against the body's cells; `diagnosis` gets the code of the fault on KO.
  static QORMfCheckCode CheckTopoGN(const QORISpecObject_var& feature, QORBrpScope* scope, const QORBody_var& body,
                                    int mode, int& diagnosis);
  /// Checks a feature's scope (found by feature number when null) against its body (the scope's when
  /// empty) and reports through traces; `diagnosis` tells the first fault found.
  static void CheckTopoGN(const QORISpecObject_var& feature, QORBrpScope* scope, QORBrpGraph* graph,
                          const QORBody_var& body, int& diagnosis);
  static QORMfCheckCode CheckGraphGN(QORBrpGraph* graph, int mode);
  ///@}

  /// @name Topological journals
  ///@{
  /// Checks the journal of the report against the main result's body and the operands (mode 1: the first
  /// list holds the operands; mode 2: it holds the copied ones). A failed check is thrown unless no-throw.
  static void CheckJournalTopo(const QORISpecObject_var& feature, QORProcReport* report, QORReportAppliElt* mainResult,
                               QORReportAppliElt** first, int firstCount, QORReportAppliElt** second, int secondCount,
                               int mode);
  static void GetTopoObjectForMainResult(QORBrpGraph* graph, QORReportAppliElt* element, QORBody_var& body);
  static void GetTopoObjectForOperand(QORBrpGraph* graph, QORReportAppliElt* element, QORBody_var& body,
                                      QORGeometry_var& geometry);
  /// Registers the operand's body with the checker, else its geometry.
  static void AddCheckOperand(QORIPGMTopCheckJournal& journal, QORBrpGraph* graph, QORReportAppliElt* element,
                              QORTopCheckJournalType type);
  static void AddCheckObject(QORIPGMTopCheckJournal& journal, const QORBody_var& body, const QORGeometry_var& geometry,
                             QORTopCheckJournalType type);
  /// Appends the feature's identification to the text of a failed check.
  static void Add_strError_FeatureName(const QORISpecObject_var& feature, QORUnicodeString& text);
  ///@}
};
