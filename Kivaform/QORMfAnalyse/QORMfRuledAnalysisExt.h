#pragma once
// The base of the analysers that find a feature's parents and its children by rules of their own, in the
// place of the base analysis of its attributes: each kind says how it finds either side.

#include "Kivaform/QORMfAnalyse/QORMfAnalysisTerms.h"
#include "Kivaform/QORMfAnalyse/QORMfFeatureAnalysisExt.h"

class QORMfRuledAnalysisExt : public QORMfFeatureAnalysisExt {
 public:
  /// 1 when the feature was analysed already in this run, else S_OK. The first error that the side kept
  /// is thrown once the side is done.
  HRESULT Analyse(const char* interfaceName, QORListValQORBaseUnknown_var& list, int mode, int direct) override;

 protected:
  using Question = QORMfAnalysisTerms::Question;
  virtual void Parents(const QORISpecObject_var& feature, const Question& question, QORError_var& stored) = 0;
  virtual void Children(const QORISpecObject_var& feature, const Question& question, QORError_var& stored) = 0;
};
