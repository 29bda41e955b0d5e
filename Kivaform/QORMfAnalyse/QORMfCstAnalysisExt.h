#pragma once
// The analyser of constraints: a constraint's parents are the elements it ties, followed through even when
// only direct parents are asked when they are B-rep features; it has no children here.

#include "Kivaform/QORMfAnalyse/QORMfAnalysisTerms.h"
#include "Kivaform/QORMfAnalyse/QORMfFeatureAnalysisExt.h"

class QORMfCstAnalysisExt : public QORMfFeatureAnalysisExt {
  QOR_CLASS(QORMfCstAnalysisExt);

 public:
  HRESULT Analyse(const char* interfaceName, QORListValQORBaseUnknown_var& list, int mode, int direct) override;
};
