#pragma once
// The analyser of bodies and geometrical sets: their children are the owners of the input attributes that
// point at them or at their result.

#include "Kivaform/QORMfAnalyse/QORMfAnalysisTerms.h"
#include "Kivaform/QORMfAnalyse/QORMfFeatureAnalysisExt.h"

class QORMfToolAnalysisExt : public QORMfFeatureAnalysisExt {
  QOR_CLASS(QORMfToolAnalysisExt);

 public:
  HRESULT Analyse(const char* interfaceName, QORListValQORBaseUnknown_var& list, int mode, int direct) override;
};
