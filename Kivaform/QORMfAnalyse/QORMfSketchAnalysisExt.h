#pragma once
// The analyser of sketches: parents through the geometry the solve manager imports and the elements that
// position the sketch, children through the features pointing at the sketch and its axis, and its outputs.

#include "Kivaform/QORMfAnalyse/QORMfRuledAnalysisExt.h"

class QORMfSketchAnalysisExt : public QORMfRuledAnalysisExt {
  QOR_CLASS(QORMfSketchAnalysisExt);

 private:
  void Parents(const QORISpecObject_var& feature, const Question& question, QORError_var& stored) override;
  void Children(const QORISpecObject_var& feature, const Question& question, QORError_var& stored) override;
  /// Runs a nested analysis; an error is announced, kept in `stored` and ends the step (false).
  bool Guarded(QORIMfAnalyse* analyser, const Question& question, bool propagate, int line, QORError_var& stored);
};
