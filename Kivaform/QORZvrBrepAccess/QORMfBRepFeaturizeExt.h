#pragma once
// The featurization interface of the B-rep feature kinds. Its forms and the feature's own clash on their
// names, so this extension forwards each form to the feature's operation of the same family.

#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"

class QORMfBRep;

class QORMfBRepFeaturizeExt : public QORIFeaturize {
  QOR_CLASS(QORMfBRepFeaturizeExt);

 public:
  // The four reserved forms are the intersection-edge forms, without their operands here.
#include "Kivaform/QORZvrBrepAccess/QORIFeaturizeBorderOverrides.inc"
#include "Kivaform/QORZvrBrepAccess/QORIFeaturizeOverrides.inc"

 private:
  QORMfBRep& Feature();
};
