#pragma once
// The analyser of B-rep features. A B-rep feature is an internal record that names a sub-element of its
// support's result: its parents are what its resolution really depends on (its support when that is a
// shape, else the features its resolution needs), and its children are found through its owner. The base
// analysis of its attributes does not run.

#include "Kivaform/QORMfAnalyse/QORMfAnalysisTerms.h"
#include "Kivaform/QORMfAnalyse/QORMfFeatureAnalysisExt.h"

class QORMfBrepAnalysisExt : public QORMfFeatureAnalysisExt {
  QOR_CLASS(QORMfBrepAnalysisExt);

 public:
  /// 1 when the feature was analysed already in this run, else S_OK.
  HRESULT Analyse(const char* interfaceName, QORListValQORBaseUnknown_var& list, int mode, int direct) override;

 protected:
  using Question = QORMfAnalysisTerms::Question;

 private:
  void Parents(const QORISpecObject_var& feature, const Question& question, QORError_var& stored);
  void Children(const QORISpecObject_var& feature, const Question& question, QORError_var& stored);
  /// The features a parent candidate stands for: a user feature's result, an internal feature's public one.
  QORISpecObject_var Resolved(const QORISpecObject_var& feature, QORISpecObject_var candidate,
                              const Question& question);
  /// Visits an analyser; an error of the nested analysis is announced and kept in `stored`. Answers
  /// false when it stopped on an error.
  bool GuardedVisit(QORIMfAnalyse* analyser, const Question& question, int line, QORError_var& stored);
};
