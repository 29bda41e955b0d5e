// The analyser of a sketch's solve manager: its one child is its sketch, and it has no parents.

#include "Kivaform/QORMfAnalyse/QORMfSolveManagerAnlExt.h"

#include "Host/Runtime/QORMetaClass.h"

// Answers a children question with the feature's father, and a parents question with nothing.
QOR_REGISTER(QORMfSolveManagerAnlExt).Kind(2).Extends("SolveManager").Answers<QORIMfAnalyse>();

using namespace QORMfAnalysisTerms;

HRESULT QORMfSolveManagerAnlExt::Analyse(const char* interfaceName, QORListValQORBaseUnknown_var& list, int mode,
                                         int direct) {
  CheckInsideAnalyse(interfaceName, mode, direct);
  const auto feature = OwnFeature();
  // The value 1 tells the caller that this feature was already handled and that nothing was added.
  if (HasBeenAlreadyAnalysed(feature.Get()) != 0) return 1;
  if (!(mode & QORMfAnalysisMode::Children)) return S_OK;
  const auto sketch = feature->GetFather();
  if (!sketch) return S_OK;
  const auto manager = QORMfManagerOf(feature.Get());
  const Question question{interfaceName, list, mode, direct, manager.Get()};
  const auto analyser = As<QORIMfAnalyse>(sketch);
  // Only an indirect question (direct 0) goes on into the sketch. The analyser may be null and is
  // passed to the rule below all the same.
  if (analyser && direct == 0) Visit(*this, analyser.Get(), question, direct);
  question.AppendByRule(sketch.Get(), analyser.Get(), false);
  return S_OK;
}
