// The analyser of intersection edges: a B-rep feature's analysis, then the operands of the intersection as
// parents, as the level SEMANTIC_EDGE_ANALYSE_PARENTS says.

#include "Kivaform/QORMfAnalyse/QORMfIntersEdgeAnalysis.h"

#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"

QOR_REGISTER(QORMfIntersEdgeAnalysis)
    .Kind(4)
    .Base("QORMfBrepAnalysisExt")
    .Extends("FeatureIntersectionEdge")
    .Answers<QORIMfAnalyse>();

namespace {

constexpr QORTrail kTrail{"QORMfIntersEdgeAnalysis::Analyse tres bizarre"};

/// The level SEMANTIC_EDGE_ANALYSE_PARENTS and its three decimal digits, read once: the units let
/// semantic edges report their operands, the tens standard edges outside application mode, the hundreds
/// standard edges in application mode with their application result.
struct Level {
  int level;
  int units;
  int tens;
  int hundreds;
};

const Level& ParentsLevel() {
  static const Level level = [] {
    const int value = QORMfBRepFLAGS::SEMANTIC_EDGE_ANALYSE_PARENTS();
    return Level{value, value % 10, (value / 10) % 10, (value / 100) % 10};
  }();
  return level;
}

void AppendOperands(const QORListValQORIZviMechanicalFeature_var& operands, QORListValQORBaseUnknown_var& list) {
  for (const auto& operand : operands)
    if (operand) list.Append(operand);
}

}  // namespace

HRESULT QORMfIntersEdgeAnalysis::Analyse(const char* interfaceName, QORListValQORBaseUnknown_var& list, int mode,
                                         int direct) {
  QORMfBrepAnalysisExt::Analyse(interfaceName, list, mode, direct);
  const Level& level = ParentsLevel();
  if (mode != 0 || level.level < 1) return S_OK;
  const auto edge = As<QORIMfIntersectionEdge>(OwnFeature());
  if (!edge) return kTrail.Fail(9101);
  int type = 0;
  if (FAILED(edge->GetIntersectionEdgeType(type))) return kTrail.Fail(9051);
  int resolution = 0;
  QORISpecObject_var applicationResult;
  if (FAILED(edge->GetIntersectionResolveMode(resolution, applicationResult))) return kTrail.Fail(9052);
  QORListValQORIZviMechanicalFeature_var first, second;
  if (FAILED(edge->GetFirstOperands(first))) return kTrail.Fail(9053);
  if (FAILED(edge->GetSecondOperands(second))) return kTrail.Fail(9055);

  const bool application = resolution == QORIMfIntersectionEdge::Application;
  bool operands = false;
  bool result = false;
  if (level.units != 0 && QORMfIntersectEdgeServices::IsThisIESemantic(type, 1)) {
    operands = result = true;
  } else if (QORMfIntersectEdgeServices::IsThisIEStandard(type)) {
    if (level.tens != 0 || level.hundreds != 0) {
      if (application)
        operands = result = level.hundreds != 0;
      else
        operands = level.tens != 0;
    }
  } else {
    result = true;
  }
  if (operands) {
    AppendOperands(first, list);
    AppendOperands(second, list);
  }
  if (result && level.hundreds != 0 && application && applicationResult) list.Append(applicationResult);
  return S_OK;
}
