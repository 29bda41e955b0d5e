#pragma once
// The analyser of functional specifications: their children are the mechanical features that point at the
// attributes they modify, contributions left out; then the base analysis of their attributes.

#include "Kivaform/QORMfAnalyse/QORMfAnalysisTerms.h"
#include "Kivaform/QORMfAnalyse/QORMfFeatureAnalysisExt.h"

class QORMfFunctionalSpecAnalysisExt : public QORMfFeatureAnalysisExt {
  QOR_CLASS(QORMfFunctionalSpecAnalysisExt);

 public:
  HRESULT Analyse(const char* interfaceName, QORListValQORBaseUnknown_var& list, int mode, int direct) override;
};
