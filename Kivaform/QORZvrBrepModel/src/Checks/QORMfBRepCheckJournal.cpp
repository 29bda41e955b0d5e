// The check of the topological journal that a feature's procedural report stores: the kernel's checker
// judges the journal against the final body and the operands, and a failed check is thrown unless the
// no-throw level is set.

#include <sstream>

#include "Host/Kernel/QORPGMTopCheckJournal.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORProcReport.h"
#include "Host/Naming/QORReportNamingStructure.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfFile.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepCheck.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/src/QORMfBRepCheckLines.h"

using namespace QORMfTraceManip;
using namespace QORMfBRepCheckLines;

namespace {

// The mode of CheckJournalTopo decides what becomes of the first operand list: with 2 it goes
// through RegisterCopiedOperands, with 1 it is added as it stands, and with another value it is
// left out. The second list is registered in all modes.
constexpr int kCopiedOperands = 2;
constexpr int kReadOperands = 1;

/// The geometry an applicative element carries when it is a naming structure; empty otherwise.
QORBaseUnknown_var OperandGeometryOf(QORReportAppliElt* element) {
  // A null element fails the cast too and gives an empty handle.
  const auto* structure = dynamic_cast<QORReportNamingStructure*>(element);
  return structure ? structure->GetGeometry() : QORBaseUnknown_var();
}

QORBody_var AsBody(const QORBaseUnknown_var& object) { return QORBody_var(dynamic_cast<QORBody*>(object.Get())); }

QORGeometry_var AsGeometry(const QORBaseUnknown_var& object) {
  return QORGeometry_var(dynamic_cast<QORGeometry*>(object.Get()));
}

// Two empty operands do not match, because each comparison first requires its own side to be set.
bool SameBodyOrGeometry(const QORBody_var& body, const QORGeometry_var& geometry, QORReportAppliElt* other,
                        QORBrpGraph* graph) {
  QORBody_var otherBody;
  QORGeometry_var otherGeometry;
  QORMfBRepCheck::GetTopoObjectForOperand(graph, other, otherBody, otherGeometry);
  return (body && body == otherBody) || (geometry && geometry == otherGeometry);
}

// The body takes precedence. An operand that resolved to neither is passed over without an error.
void RegisterBodyOrGeometry(QORIPGMTopCheckJournal& journal, const QORBody_var& body, const QORGeometry_var& geometry,
                            QORTopCheckJournalType type) {
  if (body)
    journal.AddBody(body.Get(), type);
  else if (geometry)
    journal.AddGeometry(geometry.Get(), type);
}

/// What one run of the check found.
struct Verdict {
  // CheckJournalTopo looks at this flag before unjudged, so a failure is reported whatever the
  // other flags say.
  bool failed = false;
  // The shared body does not fail the check; it changes what ReportSuccess writes.
  bool sharedBody = false;
  /// The kernel could not make its checker: nothing is judged, so nothing is reported.
  bool unjudged = false;
  QORBody_var finalBody;
};

/// The operands that the report copied: each goes in once, and the result should not be one of their bodies.
void RegisterCopiedOperands(QORIPGMTopCheckJournal& journal, QORBrpGraph* graph, const QORBody_var& finalBody,
                            QORReportAppliElt** copied, int copiedCount, QORReportAppliElt** others, int otherCount,
                            Verdict& verdict) {
  for (int index = 0; index < copiedCount; ++index) {
    QORBody_var body;
    QORGeometry_var geometry;
    QORMfBRepCheck::GetTopoObjectForOperand(graph, copied[index], body, geometry);
    // The sharing is noted and traced, but the operand is still registered below like the others.
    if (body && body == finalBody) {
      QORMfTrace::trace << comError << " FinalBody == CopyOperandBody ";
      QORZvrBrepDump::DumpGEO(finalBody);
      QORMfTrace::trace << endl;
      verdict.sharedBody = true;
    }
    // RunChecker adds the whole second list afterwards, so an operand found in both would enter
    // the journal twice. With A and B copied and B and C in the other list, A goes in here, and B
    // and C later as read.
    bool inOthers = false;
    for (int other = 0; other < otherCount && !inOthers; ++other)
      inOthers = SameBodyOrGeometry(body, geometry, others[other], graph);
    if (!inOthers) RegisterBodyOrGeometry(journal, body, geometry, QORTopCheckJournalCopied);
  }
}

/// The streams the kernel's checker writes to: the report file's, else two of its own.
struct Streams {
  // The two pointers start on the struct's own members, so a moved Streams would still point into
  // the old one. CheckJournalTopo keeps a single instance and passes it by reference.
  std::ostringstream report, details;
  std::ostream* reportStream = &report;
  std::ostream* detailsStream = &details;
  int flags[4] = {1, 1, 0, 0};
};

void ChooseStreams(QORMfFile* file, Streams& streams) {
  // Without a report file the output stays in the struct's own strings, from which ReportFailure
  // prints it.
  if (!file) {
    streams.flags[2] = QORZvrBrepDump::LightMode() ? 1 : 0;
    return;
  }
  bool first = false, second = false;
  file->GetJournalCheckFiles(streams.reportStream, streams.detailsStream, first, second);
  streams.flags[0] = first ? 1 : 0;
  streams.flags[1] = second ? 1 : 0;
  streams.flags[2] = 1;
  streams.flags[3] = file->IsOnAWebPage();
}

/// Runs the kernel's checker; a modeler-family error that it throws is a failed check.
void RunChecker(const QORISpecObject_var& feature, QORProcReport* report, QORReportAppliElt* mainResult,
                QORReportAppliElt** first, int firstCount, QORReportAppliElt** second, int secondCount, int mode,
                QORMfFile* file, Streams& streams, Verdict& verdict) {
  QORBrpGraph* graph = QORMfBRepUtils::GetGraph(QORMfBRepUtils::GetBRepContainer(feature));
  QORRZLJournalList* journal = report->GetRZLJournal();
  if (!journal) QORMfRaiseNull(QORRaiseSite::Error, L"Journal");
  QORRZLJournalList* list = journal->CastToReportList();
  if (!list) QORMfRaiseNull(QORRaiseSite::Error, L"JournalList");
  QORBody_var& finalBody = verdict.finalBody;
  QORMfBRepCheck::GetTopoObjectForMainResult(graph, mainResult, finalBody);
  // Without a final body the checker is not created and the verdict keeps its defaults, which
  // CheckJournalTopo passes on to ReportSuccess.
  if (!finalBody) return;
  // The configuration and the data are handed on as raw pointers. Declared before the checker,
  // they are destroyed after it.
  const QORSoftwareConfiguration_var configuration = QORMake<QORSoftwareConfiguration>();
  QORTopData data(configuration.Get(), list);
  const std::string name = QORMfFile::GetFeatureName(feature).ConvertToChar();
  ChooseStreams(file, streams);
  auto checker = QORPGMCreateTopCheckJournal(nullptr, nullptr, &data, finalBody.Get(), name, 1, streams.reportStream,
                                             streams.detailsStream, streams.flags[0], streams.flags[1],
                                             streams.flags[2], streams.flags[3]);
  if (!checker) {
    verdict.unjudged = true;
    return;
  }
  if (file) checker->SetOutputMode(0, 1);
  if (mode == kReadOperands)
    for (int index = 0; index < firstCount; ++index)
      QORMfBRepCheck::AddCheckOperand(*checker, graph, first[index], QORTopCheckJournalCopied);
  if (mode == kCopiedOperands)
    RegisterCopiedOperands(*checker, graph, finalBody, first, firstCount, second, secondCount, verdict);
  for (int index = 0; index < secondCount; ++index)
    QORMfBRepCheck::AddCheckOperand(*checker, graph, second[index], QORTopCheckJournalRead);
  // The setting is static and outlives this checker, so it has to be undone both after a normal
  // run and in the handler, there before a possible rethrow.
  QORIPGMTopCheckJournal::SetThrowOnError(2);
  try {
    checker->Run();
  } catch (const QORThrown& thrown) {
    QORIPGMTopCheckJournal::UnsetThrowOnError();
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    // The error is absorbed here, so the outer handler in CheckJournalTopo does not see it; the
    // flag is what carries the failure.
    verdict.failed = true;
    thrown.Flush();
  }
  QORIPGMTopCheckJournal::UnsetThrowOnError();
}

void ReportSuccess(const QORISpecObject_var& feature, QORMfFile* file, const Verdict& verdict) {
  QORMfTrace& out = QORMfTrace::trace;
  // With a report file a clean success writes no line, and the table row below stands for it.
  // Without one, the trace line is the whole report.
  if (!verdict.sharedBody) {
    if (!file) {
      out << comment << " Check Topological Journal OK for feature : ";
      QORZvrBrepDump::DumpFTR(feature, 0);
      out << endl;
      return;
    }
  } else if (file && file->GetVerdictFile()) {
    *file->GetVerdictFile() << " Invalid Body (shared with operand) for feature:"
                            << Shown(QORMfFile::GetFeatureName(feature).ConvertToChar()) << "."
                            << (file->IsOnAWebPage() ? "<br>" : "\n");
  } else {
    out << comError << " ";
    QORZvrBrepDump::DumpFTR(feature, 0);
    out << " *** "
        << " Invalid Body ";
    QORZvrBrepDump::DumpGEO(verdict.finalBody);
    out << " for feature (shared body with operand) " << endl;
  }
  // The row gets 0 for a shared body as well, since the checker itself found no failure.
  if (file) {
    file->SetFeatureInTab(feature, QORMfFile::Journal, 0);
    file->CloseCheckJournalFiles();
  }
}

void ReportFailure(const QORISpecObject_var& feature, QORMfFile* file, const Streams& streams) {
  QORMfTrace& out = QORMfTrace::trace;
  if (!file || !file->GetErrorWarningFile()) {
    out << comError << " ";
    QORZvrBrepDump::DumpFTR(feature, 0);
    out << " *** "
        << " Check Topological Journal KO" << endl;
  }
  // With a report file the checker has written to the file's streams, and these strings would have
  // nothing to show.
  if (!file) {
    out << enter << "---------- Topo Check Journal Report --------------" << endl;
    out << streams.report << endl;
    out << comment << "---------- More Infos" << endl;
    out << streams.details << endl;
    out << leave << "---------- Topo Check Journal Report --------------" << endl;
  }
  // At the no-throw level the table row is the lasting mark of the failure, and the caller goes on
  // as after a success.
  if (QORMfBRepCheck::QORMfCheck_NoThrowMM()) {
    if (file) {
      file->SetFeatureInTab(feature, QORMfFile::Journal, 1);
      file->CloseCheckJournalFiles();
    }
    return;
  }
  // The files are closed before the raise because nothing after it in this function runs.
  if (file) file->CloseCheckJournalFiles();
  QORUnicodeString text(L" Topological Journal KO");
  QORMfBRepCheck::Add_strError_FeatureName(feature, text);
  QORMfRaise<QORMfErrCheckJournalTopoKO>(QORRaiseSite::Error, __FILE__, __LINE__, text);
}

}  // namespace

// The geometry that the element carries comes first, and the scope in the graph is a fallback. The
// body may stay empty, which RunChecker handles by leaving.
void QORMfBRepCheck::GetTopoObjectForMainResult(QORBrpGraph* graph, QORReportAppliElt* element, QORBody_var& body) {
  if (!element) QORMfRaiseNull(QORRaiseSite::Error, L"MainResult");
  body = AsBody(OperandGeometryOf(element));
  if (body || !graph) return;
  QORBrpScope* scope = OperandScopeIn(element, graph);
  if (!scope) return;
  // A scope without an object leaves a code and goes on here, whereas GetTopoObjectForOperand
  // raises for the same state.
  if (scope->GetNbAssociatedObjects() == 0)
    QORSysBftier(8765, "QORMfBRepCheck::GetTopoObjectForMainResult scope sans objet asso", 0);
  body = AssociatedBodyOf(scope);
  if (!body) QORSysBftier(8767, "QORMfBRepCheck::GetTopoObjectForMainResult scope avec objet asso nul", 0);
}

void QORMfBRepCheck::GetTopoObjectForOperand(QORBrpGraph* graph, QORReportAppliElt* element, QORBody_var& body,
                                             QORGeometry_var& geometry) {
  if (!element) QORMfRaiseNull(QORRaiseSite::Error, L"operand");
  const QORBaseUnknown_var object = OperandGeometryOf(element);
  body = AsBody(object);
  geometry = AsGeometry(object);
  if (body || geometry || !graph) return;
  QORBrpScope* scope = OperandScopeIn(element, graph);
  if (!scope) return;
  // Exactly one object is required, since with several there would be no telling which one is the
  // operand. CheckJournalTopo lets this internal error through to its caller instead of counting
  // it as a failed check.
  if (scope->GetNbAssociatedObjects() == 0) QORMfRaiseInternal(QORRaiseSite::Error, L"no Object Associated to scope");
  if (scope->GetNbAssociatedObjects() > 1)
    QORMfRaiseInternal(QORRaiseSite::Error, L"too many Object Associated to scope");
  const QORBaseUnknown_var associated = scope->GetAssociatedObject(1);
  geometry = AsGeometry(associated);
  body = AsBody(associated);
}

void QORMfBRepCheck::AddCheckOperand(QORIPGMTopCheckJournal& journal, QORBrpGraph* graph, QORReportAppliElt* element,
                                     QORTopCheckJournalType type) {
  QORBody_var body;
  QORGeometry_var geometry;
  GetTopoObjectForOperand(graph, element, body, geometry);
  RegisterBodyOrGeometry(journal, body, geometry, type);
}

// For a caller that already holds the body or geometry; AddCheckOperand has to resolve them from a
// report element first.
void QORMfBRepCheck::AddCheckObject(QORIPGMTopCheckJournal& journal, const QORBody_var& body,
                                    const QORGeometry_var& geometry, QORTopCheckJournalType type) {
  RegisterBodyOrGeometry(journal, body, geometry, type);
}

void QORMfBRepCheck::CheckJournalTopo(const QORISpecObject_var& feature, QORProcReport* report,
                                      QORReportAppliElt* mainResult, QORReportAppliElt** first, int firstCount,
                                      QORReportAppliElt** second, int secondCount, int mode) {
  // The null tests come before the report file is consulted, so a missing argument raises even for
  // a feature that would be skipped.
  if (!feature) QORMfRaiseNull(QORRaiseSite::Error, L"feature");
  if (!report) QORMfRaiseNull(QORRaiseSite::Error, L"CurrentProcReport");
  if (!mainResult) QORMfRaiseNull(QORRaiseSite::Error, L"MainResult");
  QORMfFile* file = QORMfFile::GetMfFile(0);
  if (file && !file->FeatureMustBeChecked(feature, 0)) return;
  // Both live outside the try so that what the checker wrote and found before a throw is still
  // there for ReportFailure.
  Streams streams;
  Verdict verdict;
  try {
    RunChecker(feature, report, mainResult, first, firstCount, second, secondCount, mode, file, streams, verdict);
  } catch (const QORThrown& thrown) {
    // A missing journal or operand leaves the check; what the kernel throws is a failed check.
    if (!thrown->IsAKindOf("QORError") || thrown->IsAKindOf("QORMfErrNullPointerAccess") ||
        thrown->IsAKindOf("QORMfErrInternalError"))
      thrown.Rethrow();
    verdict.failed = true;
    thrown.Flush();
  }
  // Reporting stays outside the try because ReportFailure may raise the KO error, which would
  // otherwise meet the handler above instead of going straight to the caller.
  if (verdict.failed)
    ReportFailure(feature, file, streams);
  else if (!verdict.unjudged)
    ReportSuccess(feature, file, verdict);
}
