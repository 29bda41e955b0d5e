#pragma once
// A back-up feature that was a shape feature keeps its place in the chain of shapes of its body: it answers
// the shape-feature body from the attributes that play the result in and result out (ResultIN and ResultOUT
// of a shape feature, "UdfShapeIn" and "UdfShapeOut" of a user-defined feature), whatever their names. It
// has no properties of its own, cannot be reordered or inserted, and its extraction hands the feature after
// it the feature before it.

#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/Structure/QORIPrtProceduralView.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfShape/QORMfShapeBodyImpl.h"

class QORZvrBackUpShapeFeatureBody : public QORMfShapeBodyImpl,
                                     public QORIShapeFeatureProperties,
                                     public QORIPrtProceduralView {
  QOR_CLASS(QORZvrBackUpShapeFeatureBody);

 public:
  /// The feature the out attribute designates; without an out attribute, the feature itself for a former
  /// user-defined feature, else empty.
  QORISpecObject_var GetResultOUT() override;
  std::unique_ptr<QORListValQORBaseUnknown_var> GetBodyIN(const char* type) override;
  std::unique_ptr<QORListValQORISpecAttribute_var> GetBodyINAttributes() override;
  std::unique_ptr<QORListValQORISpecAttribute_var> GetBodyOUTAttributes() override;
  /// Links the in attribute to what the feature reports as its out attribute, or designates the feature
  /// itself when it has no shape access; a null feature unsets it.
  int SetBodyIN(const QORISpecObject_var& feature) override;
  int SetBodyIN(const QORISpecAttribute_var& attribute) override;

  int IsAContextualFeature() override { return 0; }
  int IsAFreeFormFeature() override { return 0; }
  /// The string of "Polarity", else "None".
  QORUnicodeString GetPolarity() const override;
  HRESULT GiveMeYourBRepSpecifications(QORListValQORIZviUseMfBRep_var&) override { return S_OK; }
  HRESULT GiveMeYourFavoriteSketches(QORListValQORIZviMechanicalFeature_var&) override { return S_OK; }
  int HasAnAxis(QORBaseUnknown_var) override { return 0; }
  int HasAnAxis() override { return 0; }
  /// The plane through the origin normal to z; the side is neither read nor written.
  QORMathPlane GetBoundingPlane(QORUnicodeString& side) const override;
  int CanBePatterned() override { return 0; }

  void Reorder(const QORISpecObject_var&) override {}
  void GetLimitPositionsForReorder(QORListValQORISpecObject_var&) override {}
  void ExtractFromProceduralView() override;
  void InsertInProceduralView(const QORISpecObject_var&) override {}
};
