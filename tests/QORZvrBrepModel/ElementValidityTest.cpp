// Element validity on a real part: which features get a naming scope of their own and why not, which may
// reach the graph through a bridge, and the refusals of the functional-solve and sketch queries.

#include <gtest/gtest.h>

#include "Support/QORTestRaised.h"

#include "Host/Modeler/QORIGeometricalElement.h"
#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

using Utils = QORMfBRepUtils;
using QORTestSupport::RaisedBy;

/// A pad, a point and a reference to the pad's top face.
class ValidityPart : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    point = part.Point({10, 10, 10});
    part.Update();
    top = part.Reference(pad.FaceAt({50, 25, 20}));
    part.Update();
  }
  static QORBaseUnknown_var Object(const Workbench::Feature& feature) {
    return QORBaseUnknown_var(feature.Spec().Get());
  }

  Workbench::Part part;
  Workbench::Feature pad;
  Workbench::Feature point;
  Workbench::Reference top;
};

TEST_F(ValidityPart, AGeometricalElementHasAScopeUnlessItsStateForbidsIt) {
  // A point answers its 3D behaviour's shape query with a success status.
  EXPECT_EQ(Utils::IsElemWithScope(Object(point), 0), 1);
  EXPECT_EQ(Utils::IsElemWithScope(Object(pad), 0), 0) << "a shape feature is no geometrical element";
  EXPECT_EQ(Utils::IsElemWithScope(QORBaseUnknown_var(part.PartFeature().Get()), 0), 0);
  EXPECT_EQ(Utils::IsElemWithScope(QORBaseUnknown_var(), 0), 0);

  // Not up to date: reported only when asked.
  point.SetCoordinates({20, 20, 20});
  EXPECT_EQ(Utils::IsElemWithScope(Object(point), 0), 12);
  EXPECT_EQ(Utils::IsElemWithScope(Object(point), 1), 1);

  part.Update();
  EXPECT_EQ(Utils::IsElemWithScope(Object(point), 0), 1);

  // The reference feature of a start-up, first of all.
  const QORISpecObject_var startUp = point.Spec()->GetStartUp();
  ASSERT_TRUE(startUp);
  EXPECT_EQ(Utils::IsElemWithScope(QORBaseUnknown_var(startUp.Get()), 0), 13);

  point.Spec()->SetName(QORUnicodeString(L"InternalPattern"));
  EXPECT_EQ(Utils::IsElemWithScope(Object(point), 0), 0);
}

TEST_F(ValidityPart, DatumsAndAxisSystemsKeepNoBridge) {
  EXPECT_EQ(Utils::IsElemWithBridge(Object(point), 0), 0) << "a point";
  EXPECT_EQ(Utils::IsElemWithBridge(Object(point), 5), 0);
  EXPECT_EQ(Utils::IsElemWithBridge(Object(pad), 0), 1);
  EXPECT_EQ(Utils::IsElemWithBridge(Object(pad), 4), 1) << "not an axis system";
  const auto refused = RaisedBy([] { Utils::IsElemWithBridge(QORBaseUnknown_var(), 0); });
  EXPECT_EQ(refused.errorClass, "QORMfErrNullPointerAccess");
  EXPECT_EQ(refused.text, L"hFeature");
}

TEST_F(ValidityPart, OnlyImportsAndOldPermanentBRepFeaturesHaveABridge) {
  EXPECT_EQ(Utils::HasBridge(Object(pad), 0), 0) << "neither import, B-rep feature nor result behaviour";
  EXPECT_EQ(Utils::HasBridge(Object(point), 1), 0);
  // A reference of the current version has no bridge, whatever the analysis.
  const QORBaseUnknown_var reference(top.Spec().Get());
  EXPECT_EQ(Utils::HasBridge(reference, 0), 0);
  EXPECT_EQ(Utils::HasBridge(reference, 1), 0);
  EXPECT_EQ(Utils::HasBridge(QORBaseUnknown_var(), 0), 0);
}

TEST_F(ValidityPart, TheSolveAndSketchQueriesRefuseWhatIsMissing) {
  EXPECT_EQ(RaisedBy([&] { Utils::IsValidFeatureForFunctinalSolvable({}, pad.Spec()); }).text, L"!!support");
  EXPECT_EQ(RaisedBy([&] { Utils::IsValidFeatureForFunctinalSolvable(pad.Spec(), {}); }).text, L"!!featureSolve");
  QORListValQORBaseUnknown_var elements;
  EXPECT_EQ(RaisedBy([&] { Utils::GetSketchElement(QORIMfBRep_var(), elements); }).text, L"!!brep");
  EXPECT_FALSE(Utils::GetSketch(pad.Spec())) << "a pad is no 2D geometry";

  // A node of another scope than the sketch's gives nothing.
  QORBrpScope* padScope = QORMfGNServices::GetScope(pad.Spec(), nullptr, 0);
  ASSERT_TRUE(padScope);
  const Workbench::Feature sketch = part.Find("Sketch.1");
  const auto asSketch = As<QORISketch>(sketch.Spec());
  ASSERT_TRUE(asSketch);
  EXPECT_FALSE(Utils::GetSketchSubElem(asSketch, padScope->GetNode(1)));
  EXPECT_FALSE(Utils::GetSketchSubElem(QORISketch_var(), padScope->GetNode(1)));
}

}  // namespace
