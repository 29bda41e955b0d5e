#pragma once
// The analyser of geometrical elements. An element is used through its result: B-rep features on its
// faces, edges and vertices, the result attributes of shape features, the "OtherSide" links of wireframe
// features and imported geometry point at it. Those relations come first, then the base analysis of its
// attributes.

#include "Kivaform/QORMfAnalyse/QORMfAnalysisTerms.h"
#include "Kivaform/QORMfAnalyse/QORMfFeatureAnalysisExt.h"

class QORMfGeomAnalysisExt : public QORMfFeatureAnalysisExt {
  QOR_CLASS(QORMfGeomAnalysisExt);

 public:
  /// Always S_OK: the base analysis' result is not looked at.
  HRESULT Analyse(const char* interfaceName, QORListValQORBaseUnknown_var& list, int mode, int direct) override;

 private:
  using Question = QORMfAnalysisTerms::Question;

  void InternalParents(const QORISpecObject_var& feature, const Question& question);
  void ImportedGeometry(const QORISpecObject_var& feature, const Question& question);
  void ShapeBodyInput(const QORISpecObject_var& feature, const Question& question);
  void OtherSide(const QORISpecObject_var& feature, const Question& question);
  /// Answers whether the feature is a shape, for which the shape step counts as done.
  bool UsersOfShapeResult(const QORISpecObject_var& feature, const Question& question);
  void ImpactedBRepFeatures(const QORISpecObject_var& feature, bool volume, const Question& question);
  void ReportImpacted(const QORISpecObject_var& feature, const QORBaseUnknown_var& impacted, bool volume,
                      const Question& question);
  void ConstraintBlock(const QORISpecObject_var& feature, const Question& question);
  void FedBodies(const QORISpecObject_var& feature, const Question& question);
  /// Runs the analyser of an element and reports it by the append rule with the root-component test.
  void Follow(QORBaseUnknown* element, const Question& question, bool recurse, int direct);
};
