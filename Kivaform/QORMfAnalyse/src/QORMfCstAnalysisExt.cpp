// The analyser of constraints: their parents are the elements they tie; they have no children here.

#include "Kivaform/QORMfAnalyse/QORMfCstAnalysisExt.h"

#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Product/QORICst.h"
#include "Host/Runtime/QORMetaClass.h"

// Reports the elements a constraint ties as its parents, visiting their analysers on the way;
// asked for children, or for a ConstraintDYS, it succeeds and adds nothing.
QOR_REGISTER(QORMfCstAnalysisExt).Kind(2).Extends("ConstraintPRT", "ConstraintASM").Answers<QORIMfAnalyse>();

using namespace QORMfAnalysisTerms;

namespace {
constexpr int kElementRanks = 3;
}  // namespace

HRESULT QORMfCstAnalysisExt::Analyse(const char* interfaceName, QORListValQORBaseUnknown_var& list, int mode,
                                     int direct) {
  CheckInsideAnalyse(interfaceName, mode, direct);
  const auto feature = OwnFeature();
  // Stops on 1, already analysed, and also on -1, so the constraint adds nothing unless a run has
  // been opened.
  if (HasBeenAlreadyAnalysed(feature.Get()) != 0) return 1;
  const auto manager = QORMfManagerOf(feature.Get());
  if (feature->IsSubTypeOf("ConstraintDYS")) return S_OK;
  const auto constraint = As<QORICst>(feature);
  if (!constraint || (mode & QORMfAnalysisMode::Children)) return S_OK;
  const Question question{interfaceName, list, mode, direct, manager.Get()};
  for (int rank = 1; rank <= kElementRanks; ++rank) {
    const QORISpecObject_var element = constraint->GetElement(rank);
    if (!element) continue;
    const auto analyser = As<QORIMfAnalyse>(element);
    // Read before the visit, so the test after it uses the context in which the analyser was
    // found, not one set on the way.
    const QORMfAnalysisContext context = ContextOf(analyser.Get());
    const auto answer = Answer(element.Get(), interfaceName);
    // A B-rep feature stands for the geometry it names: it is followed through even for direct parents.
    const bool brep = !!As<QORIMfBRep>(element);
    if (analyser && (brep || direct == 0)) {
      // A B-rep element passes the caller's setting on; for the others direct is already 0 when
      // this line is reached.
      Visit(*this, analyser.Get(), question, brep ? direct : 0);
      if (answer && context != QORMfInOutCycleDetection) list.Append(answer);
      analyser->ResetCurrentAnalysisContext();
    } else if (answer && !IsCurrentAnalysisIsInOutCycleDetection()) {
      list.Append(answer);
    }
  }
  return S_OK;
}
