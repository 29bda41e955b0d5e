#pragma once
// Answers what other code asks about a body ("MechanicalTool"): its first and last shape features, the
// attribute of its current result, the boolean operation that consumes it, its last up-to-date solid, and
// the shape-feature properties that every solid-like feature answers, with the polarity of the container's
// first active shape feature. A shape feature is a child of "_FtrList" that answers
// `QORIShapeFeatureBody`.
//
// A data extension of the late type "MechanicalTool"; hybrid bodies derive from it.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfToolManage : public QORIMechanicalTool,
                        public QORIZviUseMechanicalTool,
                        public QORIPrtSolidManagement,
                        public QORIShapeFeatureProperties,
                        public QORIShapeFeaturePropertiesPro {
  QOR_CLASS(QORMfToolManage);

 public:
  void Refresh() override {}
  int IsAMechanicalTool() override { return 1; }
  QORISpecObject_var GetLastShapeFeature() override;
  QORISpecObject_var GetFirstShapeFeature() override;
  QORISpecObject_var GetLastUpdatedSolid() override;
  /// The result of the part's current feature when the container holds it, else of its last shape feature;
  /// the container's own result when that feature has none.
  QORISpecAttribute_var GetResultOUT() override;
  QORISpecObject_var GetBooleanOperation() override;

  HRESULT GetLastShapeFeature(QORIZviMechanicalFeature_var& feature) override;
  HRESULT GetFirstShapeFeature(QORIZviMechanicalFeature_var& feature) override;
  HRESULT GetLastUpdatedSolid(QORIZviMechanicalFeature_var& feature) override;
  HRESULT GetBooleanOperation(QORIZviMechanicalFeature_var& feature) override;

  int IsAContextualFeature() override { return 0; }
  int IsAFreeFormFeature() override { return 0; }
  QORUnicodeString GetPolarity() const override;
  HRESULT GiveMeYourBRepSpecifications(QORListValQORIZviUseMfBRep_var&) override { return E_NOTIMPL; }
  QORListValQORIZviUseMfBRep_var GiveMeYourBRepSpecifications() { return {}; }
  HRESULT GiveMeYourFavoriteSketches(QORListValQORIZviMechanicalFeature_var&) override { return E_NOTIMPL; }
  QORListValQORIZviMechanicalFeature_var GiveMeYourFavoriteSketches() { return {}; }
  int HasAnAxis(QORBaseUnknown_var) override { return 0; }
  int HasAnAxis() override { return 0; }
  /// The plane through the origin normal to z, whatever the container holds.
  QORMathPlane GetBoundingPlane(QORUnicodeString& side) const override;
  int CanBePatterned() override { return 1; }

 protected:
  /// Whether a child of "_FtrList" counts as one of the container's shape features.
  virtual bool IsShapeFeature(const QORISpecObject_var& child);
  static bool IsSolidShapeFeature(const QORISpecObject_var& child);

 private:
  bool IsFirstShapeCandidate(const QORISpecObject_var& child);
};
