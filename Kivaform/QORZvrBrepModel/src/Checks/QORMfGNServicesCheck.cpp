// The check that a feature's scope names every cell and domain its body has to follow.

#include <ostream>

#include "Host/Features/QORIAlias.h"
#include "Host/Kernel/QORRZLOutput.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"

namespace {

/// The switch values: 0 no check; -999 report a mismatch and go on; -2 and below compare cells always.
constexpr int kCheckOff = 0;
constexpr int kReportOnly = -999;
/// The naming level from which cells are compared too.
constexpr int kCellsLevel = 9;
constexpr const char* kRule = "==============================================";

// Each pair sets the nodes of the scope beside the topologies of the body. A pair that was not
// counted stays at 0 and 0, so Equal() holds for it: with 4 cell nodes, 4 cells and domains not
// followed, the result is equal.
struct Counts {
  int cellNodes = 0, cells = 0, domainNodes = 0, domains = 0;
  bool domainsFollowed = false;
  bool Equal() const { return cellNodes == cells && domainNodes == domains; }
};

int JournalCheckSwitch() {
  // The switch is read once, at the first call. A change made to it later in the same process is
  // not seen.
  static const int value = QORMfBRepFLAGS::ACTIV_CHECK_JOURNAL();
  return value;
}

bool IsASlave(const QORISpecObject_var& feature) {
  const QORISlaveGeometry_var slave = As<QORISlaveGeometry>(feature);
  return slave && slave->IsSlave();
}

// Decides only whether cells are compared; the caller can still turn the comparison on after a
// domain mismatch. With value 1, level 5 gives false at once, while level 9 goes on to the last
// test. With value -1 the level plays no part.
bool ComparesCells(int value, int level, const QORISpecObject_var& feature, bool useFeature, bool shapeWithResultOut) {
  // This covers kReportOnly too, as -999 is below -2, so neither the level nor the exemptions
  // further down apply to it.
  if (value <= -2) return true;
  if (value >= 1 && level < kCellsLevel) return false;
  // Two cases are exempt: a slave geometry, and a feature checked on its own scope although its
  // result-out is another object.
  return !(useFeature && shapeWithResultOut) && !IsASlave(feature);
}

void WriteName(std::ostream& out, const QORISpecObject_var& feature) {
  out << "#" << QORZvlGNServices::GetDiezele(feature) << "  DN: " << feature->GetDisplayName().ConvertToChar();
  if (auto* alias = dynamic_cast<QORIAlias*>(feature.Get())) out << "  Alias: " << alias->GetAlias().ConvertToChar();
}

/// The feature the user sees in place of the checked one, when that is another feature.
void WriteVisibleName(std::ostream& out, const QORISpecObject_var& feature) {
  const QORISpecObject_var visible = QORKivaServices::GetVisibleFeature(feature);
  // Nothing is written when the visible feature is the checked one, so the report does not name it
  // twice.
  if (!visible || visible == feature) return;
  out << " [ (Visible)#" << QORZvlGNServices::GetDiezele(visible)
      << " DN: " << visible->GetDisplayName().ConvertToChar();
  if (auto* alias = dynamic_cast<QORIAlias*>(visible.Get())) out << " Alias: " << alias->GetAlias().ConvertToChar();
  out << " ]";
}

void Report(std::ostream& out, const QORISpecObject_var& feature, const Counts& counts) {
  const std::uint32_t number = QORZvlGNServices::GetDiezele(feature);
  out << "QORMfGNServices::CheckNbNodesNbCellsofScope ==> big problem for feature:";
  WriteName(out, feature);
  WriteVisibleName(out, feature);
  out << "\n" << kRule << "\n";
  out << "Number of Nodes in Scope not equal to number of Topologies to follow in the Feature "
      << "#" << number << "   NbNodesScope(Cells): " << counts.cellNodes << "\n";
  out << "Check the Report of the Feature or Check the Naming of its Input "
      << "   NbCellsToFollow: " << counts.cells << "\n";
  // The domain figures are printed only when they were counted. The cell figures above need no
  // such test, because a domain mismatch also makes the caller count the cells.
  if (counts.domainsFollowed) {
    out << "Number of Nodes in Scope not equal to number of Topologies to follow in the Feature "
        << "#" << number << "   NbNodesScope(Domains): " << counts.domainNodes << "\n";
    out << "Check the Report of the Feature or Check the Naming of its Input "
        << "   NbDomainsToFollow: " << counts.domains << "\n";
  }
  out << kRule << "\n";
}

}  // namespace

HRESULT QORMfGNServices::CheckNbNodesNbCellsofScope(int level, const QORISpecObject_var& feature, int useFeature) {
  constexpr QORTrail trail{"Erreur QORMfGNServices::CheckNbNodesNbCellsofScope;"};
  const int value = JournalCheckSwitch();
  // A null feature fails with 9001 even when the check is off, because this test comes first.
  if (!feature) return trail.Fail(9001);
  if (value == kCheckOff) return S_OK;
  bool mismatch = false;
  try {
    const QORBaseUnknown_var resultOut = QORZvlGNServices::GetFeatRO_or_ROC(feature, 0);
    // True only when the result-out exists and is a different object from the feature.
    const bool shapeWithResultOut = resultOut && !(resultOut == feature);
    bool compareCells = ComparesCells(value, level, feature, useFeature != 0, shapeWithResultOut);

    QORBrpGraph* graph = GetGraph(feature);
    if (!graph) return trail.Fail(9002);
    // With useFeature set the feature's own scope is checked, and a missing result-out is no
    // error. Without it the result-out is the object checked, and a null one fails with 9003.
    const QORBaseUnknown_var checked = useFeature ? feature : resultOut;
    if (!checked) return trail.Fail(9003);
    QORBrpScope* scope = QORZvlGNServices::GetScope(QORZvlGNServices::GetDiezele(checked), graph);
    // Without a scope there is nothing to compare, which counts as success.
    if (!scope) return S_OK;
    const QORBody_var body = AssociatedBodyOf(scope);

    Counts counts;
    counts.domainsFollowed = graph->GetSettings().followDomains;
    if (counts.domainsFollowed) {
      counts.domainNodes = scope->GetNbNodes(QORBrpScope::Domains);
      counts.domains = body ? body->GetNbDomains() : 0;
      // A domain mismatch overrides ComparesCells, so the report carries real cell counts as well.
      // For instance, 2 domain nodes against 1 domain turns the cell count on even with value 1 at
      // level 3.
      if (counts.domainNodes != counts.domains) compareCells = true;
    }
    if (compareCells) {
      counts.cellNodes = scope->GetNbNodes(QORBrpScope::Cells);
      QORListValQORBaseUnknown_var cells;
      counts.cells = QORMfTopoServices::GetBodyGNCells(body, cells);
    }
    // A mismatch on an infinite body is accepted and not reported. That test runs only when the
    // counts differ.
    if (counts.Equal() || QORMfTopoServices::IsInfinite(body)) return S_OK;

    std::ostream& out = QORRZLOutput::GetOut();
    Report(out, feature, counts);
    QORSysBftier(-555, "Number of Nodes in Scope of Feature not equal to number of Topologies to follow ", 0);
    if (value == kReportOnly) {
      if (shapeWithResultOut)
        out << "==> but just Warning as it is a Shape which owns a ResultOUT"
            << "\n";
      return S_OK;
    }
    // The mismatch is only noted here and raised after the try block, so the handler below does
    // not catch and announce this function's own error.
    mismatch = true;
  } catch (const QORThrown& thrown) {
    if (thrown->IsAKindOf("QORMfError")) QORMfAnnounce(QORRaiseSite::Error, __FILE__, __LINE__);
    thrown.Rethrow();
  }
  if (!mismatch) return S_OK;
  QORMfRaise<QORMfErrInternalError>(
      QORRaiseSite::Error, __FILE__, __LINE__,
      QORMsgCatalog::BuildMessage("KivoError", "MfErrJournalCheckError", nullptr, 0, QORUnicodeString()));
}
