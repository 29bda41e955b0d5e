// Debug descriptions of resolution: what a mechanical extended label carries, and everything that a selector
// resolves to in a scope (its support nodes and cards, cells, orientations, connexity and the features it
// needs). They change nothing in the model.

#include <memory>

#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportConnexityError.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/src/Resolution/QORMfBRepResolveTraces.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

using QORMfTraceManip::comment;
using QORMfTraceManip::comWarning;
using QORMfTraceManip::endl;

namespace {

/// The selector dumps are asked for in their plain mode.
constexpr int kDumpMode = 0;

/// The piece that names the kind of element a label designates; nothing for a plain B-rep.
const wchar_t* KindPiece(const QORUnicodeString& kind) {
  // The pieces are string literals, so the returned pointer stays valid without being owned. An
  // unknown letter gives the empty piece, just as B does.
  if (kind == QORUnicodeString(L"A")) return L" Axis ";
  if (kind == QORUnicodeString(L"X")) return L" Extremity ";
  if (kind == QORUnicodeString(L"T")) return L" PlanarSubElement ";
  return L"";
}

/// One block of the resolution dump: it runs in its own frame, so that a connexity error only costs the
/// block. Answers false when the dump must end.
class ResolutionDump {
 public:
  // The selector, scope and graph are kept as plain pointers and not owned: they must outlive the
  // dump. The blocks use them without testing them, so the caller checks all three beforehand.
  ResolutionDump(QORReportSelect* selector, QORBrpScope* scope, QORBrpGraph* graph,
                 const QORINamingContext_var& context)
      : selector_(selector), scope_(scope), graph_(graph), context_(context) {}

  using Block = void (ResolutionDump::*)();

  // True lets the next block run, even after a connexity error; false follows any other thrown
  // error, which is dumped first. In both cases the error is flushed and goes no further.
  bool Run(Block block) {
    try {
      (this->*block)();
      return true;
    } catch (const QORThrown& thrown) {
      if (dynamic_cast<QORReportConnexityError*>(thrown.Get())) {
        WarnConnexityOnce();
        thrown.Flush();
        return true;
      }
      QORZvrBrepDump::DumpERR("resolution BRep KO", thrown.Get());
      thrown.Flush();
      return false;
    }
  }

  // Nodes and cards are tested separately, as either may be missing; both are released when the
  // block ends.
  void Nodes() {
    std::unique_ptr<QORRawCollint> cards;
    const std::unique_ptr<QORListPtrQORBrpObject> nodes = selector_->GetRsurNodes(scope_, cards);
    if (nodes) QORZvrBrepDump::DumpNODES("nodes   ", *nodes);
    if (cards) QORZvrBrepDump::DumpINTS("CardList ", *cards);
  }

  void Cells() {
    const std::unique_ptr<QORListValQORBaseUnknown_var> cells = selector_->GetBrep(scope_, graph_);
    if (cells) QORZvrBrepDump::DumpOBJS("cells     ", *cells);
  }

  // An empty list prints no line, so a missing heading in the trace means that the selector gave
  // no orientation or no domain.
  void Orientations() {
    QORRawCollint orientations;
    QORListValQORBaseUnknown_var domains;
    selector_->GetOrientations(scope_, orientations, domains);
    if (!orientations.IsEmpty()) QORZvrBrepDump::DumpINTS("orientsGN   ", orientations);
    if (!domains.IsEmpty()) QORZvrBrepDump::DumpOBJS("domainsGN   ", domains);
  }

  // Three outcomes are told apart: 1 is connex, 0 is not, and any other value is reported as not
  // found.
  void Connexity() {
    QORMfTrace& trace = QORMfTrace::trace;
    trace << comment << " Connexity : ";
    const int connexity = selector_->GetConnexity();
    if (connexity == 1)
      trace << " Connex ";
    else if (connexity == 0)
      trace << " NO Connex ";
    else
      trace << " Connexity not found ";
    trace << endl;
  }

  void NecessaryFeatures() {
    /// How the features are looked up: through the feature accesses, without flag.
    constexpr int kFindMode = 1, kFindFlag = 0;
    QORMfTrace& trace = QORMfTrace::trace;
    QORRawCollint numbers = selector_->GetNecessarySpec();
    // Done before the count is printed, so that the total and the numbered lines below refer to
    // distinct features.
    QORMfBRepResolve::RemoveDuplicateNumbers(numbers);
    trace << comment << numbers.Size() << " necessary Specs " << endl;
    for (int position = 1; position <= numbers.Size(); ++position) {
      const auto number = static_cast<std::uint32_t>(numbers[position]);
      // A feature that cannot be found is shown as not loaded and the list goes on, so the number
      // of lines still matches the printed total.
      const QORBaseUnknown_var feature = QORMfBRepServices::FindFeature(number, context_, kFindMode, kFindFlag);
      trace << comment << position << " #" << numbers[position] << " ";
      if (!feature)
        trace << "### NotLoaded ###";
      else
        QORZvrBrepDump::DumpFTR(As<QORISpecObject>(feature), kDumpMode);
      trace << endl;
    }
  }

 private:
  void WarnConnexityOnce() {
    // Several blocks may meet a connexity error on the same selector; the flag keeps the trace to
    // one warning for each dump object.
    if (warned_) return;
    warned_ = true;
    QORMfTrace::trace << comWarning << " QORReportConnexityError *** ==> resolution ko " << endl;
  }

  QORReportSelect* selector_;
  QORBrpScope* scope_;
  QORBrpGraph* graph_;
  QORINamingContext_var context_;
  bool warned_ = false;
};

}  // namespace

// Adds to `text` without clearing it, so a caller can build a longer description. A null context
// raises, while a label that cannot be decoded only adds an error line and returns.
void QORMfBRepResolve::DumpMechanicalExtendedLabel(const QORUnicodeString& label, const QORINamingContext_var& context,
                                                   QORUnicodeString& text) {
  if (!context) QORMfRaiseNull(L"iNamingContext");
  QORUnicodeString selectorLabel, kind;
  std::uint32_t mode = 0;
  int view = 0, level = 0;
  double version = 0;
  if (QOREtiquetteServices::DecodeMechanicalExtendedLabel(label, selectorLabel, kind, mode, view, version, level) !=
      0) {
    text += QORUnicodeString(L"*** ERROR ***   Decode KO");
    return;
  }
  // A null selector is not refused here: the kind, view and version are still written, and the
  // missing selector is reported at the end of the text.
  const QORReportSelect_var selector = GetSelector(selectorLabel);
  text += QORUnicodeString(KindPiece(kind));
  QORMfBRepUtils::DumpFeaturizeMode(mode);
  // View 0 is left out. For kind A, view 3 and version 1.5, the text so far grows by " Axis (View
  // 3) (Version 1.5) ".
  if (view != 0) text += QORUnicodeString(L"(View ") + QORUnicodeString::BuildFromNum(view) + QORUnicodeString(L") ");
  text += QORUnicodeString(L"(Version ") + QORUnicodeString::BuildFromNum(version, "%g") + QORUnicodeString(L") ");
  text += QORUnicodeString(L"(Version ") + QORUnicodeString::BuildFromNum(level) + QORUnicodeString(L") ");
  if (!selector)
    text += QORUnicodeString(L"*** ERROR ***   Selector NULL");
  else
    QORZvrBrepDump::DumpSelector(selector.Get(), context, text, kDumpMode);
}

// With any argument null there is nothing to describe and the call returns silently, without a
// trace line.
void QORMfBRepResolve::DumpResultOfSelectorResolution(QORReportSelect* selector, QORBrpScope* scope,
                                                      const QORINamingContext_var& context) {
  if (!selector || !scope || !context) return;
  try {
    QORZvrBrepDump::DumpSelector(selector, context, kDumpMode);
    QORBrpGraph* graph = scope->GetGraph();
    // Raised inside the try, so a scope without a graph ends in the handler below as a dumped
    // error, after the selector itself has been described.
    if (!graph) QORMfRaiseNull(L"graph");
    // One object serves all the blocks, which is what makes the single connexity warning hold
    // across them.
    ResolutionDump dump(selector, scope, graph, context);
    for (const ResolutionDump::Block block :
         {&ResolutionDump::Nodes, &ResolutionDump::Cells, &ResolutionDump::Orientations, &ResolutionDump::Connexity,
          &ResolutionDump::NecessaryFeatures})
      if (!dump.Run(block)) break;
  } catch (const QORThrown& thrown) {
    // The dump of a selector that cannot be resolved ends there; its caller goes on.
    QORZvrBrepDump::DumpERR("resolution BRep KO", thrown.Get());
    // Without the flush and the absence of a rethrow, a debugging aid could interrupt the
    // operation that asked for it.
    thrown.Flush();
  }
}

bool QORMfBRepResolveTraces::Traced() { return QORZvrBrepDump::Debug(ZVRDebug_ResolutionGN) != 0; }

// Any one of the three flags is enough, so turning on the full resolution trace also dumps
// failures.
bool QORMfBRepResolveTraces::FailureTraced() {
  return QORZvrBrepDump::Debug(ZVRDebug_Error) || QORZvrBrepDump::Debug(ZVRDebug_ResolutionGN) ||
         QORZvrBrepDump::Debug(ZVRDebug_ResolutionGNKO);
}
