#pragma once
// The analyser of intersection edges: the analysis of a B-rep feature, then, for parents, the operands whose
// intersection the edge is and its application result, as the level SEMANTIC_EDGE_ANALYSE_PARENTS says.

#include "Kivaform/QORMfAnalyse/QORMfAnalysisTerms.h"
#include "Kivaform/QORMfAnalyse/QORMfBrepAnalysisExt.h"

class QORMfIntersEdgeAnalysis : public QORMfBrepAnalysisExt {
  QOR_CLASS(QORMfIntersEdgeAnalysis);

 public:
  HRESULT Analyse(const char* interfaceName, QORListValQORBaseUnknown_var& list, int mode, int direct) override;
};
