#pragma once
// Searches a root (the part, a body, a set) and the features it holds for those of a given alias.
//
// A data extension of the late type "MechanicalRoot"; everything but the search is the mechanical-feature
// base's.

#include "Kivaform/MF0STARTUP/QORMfMechanicalFeature.h"

class QORMfRootAnalysisExt : public QORMfMechanicalFeature {
  QOR_CLASS(QORMfRootAnalysisExt);

 public:
  QORMfRootAnalysisExt();
  ~QORMfRootAnalysisExt() override;

  /// The root itself when its alias is `name`; otherwise what the search finds in each of its features.
  void SearchByName(const QORUnicodeString& name, QORListValQORISpecObject_var& found) override;
};
