#pragma once
// Answers what other code asks about a body ("MechanicalTool"): its first and last shape features and its
// last up-to-date solid. A shape feature is a child of "_FtrList" that answers `QORIShapeFeatureBody`.
//
// A data extension of the late type "MechanicalTool"; hybrid bodies derive from it.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/QORIMechanicalTool.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfToolManage : public QORIMechanicalTool {
  QOR_CLASS(QORMfToolManage);

 public:
  QORISpecObject_var GetLastShapeFeature() override;
  QORISpecObject_var GetFirstShapeFeature() override;
  QORISpecObject_var GetLastUpdatedSolid() override;

 protected:
  /// Whether a child of "_FtrList" counts as one of the container's shape features.
  virtual bool IsShapeFeature(const QORISpecObject_var& child);
  static bool IsSolidShapeFeature(const QORISpecObject_var& child);

 private:
  bool IsFirstShapeCandidate(const QORISpecObject_var& child);
};
