// The base of the analysers that find a feature's parents and children by rules of their own instead of the
// base analysis of its attributes.

#include "Kivaform/QORMfAnalyse/QORMfRuledAnalysisExt.h"

HRESULT QORMfRuledAnalysisExt::Analyse(const char* interfaceName, QORListValQORBaseUnknown_var& list, int mode,
                                       int direct) {
  CheckInsideAnalyse(interfaceName, mode, direct);
  const auto feature = OwnFeature();
  if (HasBeenAlreadyAnalysed(feature.Get()) != 0) return 1;
  const auto manager = QORMfManagerOf(feature.Get());
  const Question question{interfaceName, list, mode, direct, manager.Get()};
  QORError_var stored;
  if (question.Children())
    Children(feature, question, stored);
  else
    Parents(feature, question, stored);
  if (stored) stored->Throw(nullptr, 0, 0);
  return S_OK;
}
