#pragma once
// The analyser of a sketch's solve manager: its one child is its sketch, and it has no parents.

#include "Kivaform/QORMfAnalyse/QORMfAnalysisTerms.h"
#include "Kivaform/QORMfAnalyse/QORMfFeatureAnalysisExt.h"

class QORMfSolveManagerAnlExt : public QORMfFeatureAnalysisExt {
  QOR_CLASS(QORMfSolveManagerAnlExt);

 public:
  HRESULT Analyse(const char* interfaceName, QORListValQORBaseUnknown_var& list, int mode, int direct) override;
};
