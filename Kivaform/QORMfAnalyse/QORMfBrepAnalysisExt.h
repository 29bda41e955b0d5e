#pragma once
// The analyser of B-rep features. A B-rep feature is an internal record that names a sub-element of its
// support's result: its parents are what its resolution really depends on (its support when that is a
// shape, else the features its resolution needs), and its children are found through its owner. The base
// analysis of its attributes does not run.

#include "Kivaform/QORMfAnalyse/QORMfRuledAnalysisExt.h"

class QORMfBrepAnalysisExt : public QORMfRuledAnalysisExt {
  QOR_CLASS(QORMfBrepAnalysisExt);

 private:
  void Parents(const QORISpecObject_var& feature, const Question& question, QORError_var& stored) override;
  void Children(const QORISpecObject_var& feature, const Question& question, QORError_var& stored) override;
  /// The features a parent candidate stands for: a user feature's result, an internal feature's public one.
  QORISpecObject_var Resolved(const QORISpecObject_var& feature, QORISpecObject_var candidate,
                              const Question& question);
  /// Visits an analyser; an error of the nested analysis is announced and kept in `stored`. Answers
  /// false when it stopped on an error.
  bool GuardedVisit(QORIMfAnalyse* analyser, const Question& question, int line, QORError_var& stored);
};
