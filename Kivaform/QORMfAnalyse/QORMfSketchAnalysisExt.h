#pragma once
// The analyser of sketches: parents through the geometry the solve manager imports and the elements that
// position the sketch, children through the features pointing at the sketch and its axis, and its outputs.

#include "Kivaform/QORMfAnalyse/QORMfAnalysisTerms.h"
#include "Kivaform/QORMfAnalyse/QORMfFeatureAnalysisExt.h"

class QORMfSketchAnalysisExt : public QORMfFeatureAnalysisExt {
  QOR_CLASS(QORMfSketchAnalysisExt);

 public:
  HRESULT Analyse(const char* interfaceName, QORListValQORBaseUnknown_var& list, int mode, int direct) override;

 private:
  using Question = QORMfAnalysisTerms::Question;
  void Parents(const QORISpecObject_var& feature, const Question& question, QORError_var& stored);
  void Children(const QORISpecObject_var& feature, const Question& question, QORError_var& stored);
  /// Runs a nested analysis; an error is announced, kept in `stored` and ends the step (false).
  bool Guarded(QORIMfAnalyse* analyser, const Question& question, bool propagate, int line, QORError_var& stored);
};
