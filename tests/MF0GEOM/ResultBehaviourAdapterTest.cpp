// The default result behaviour of geometrical elements: the bridge of datums, the keys of nodes, and the
// refusals that leave a caller its own default; and the result of an import made from one element.

#include <gtest/gtest.h>

#include "Host/Features/QORIProperty.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Naming/QORIMfResultBehaviour.h"
#include "Kivaform/MF0GEOM/QORMfResultBehaviourAdapter.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORMfImport/FrontFaceImport.h"

namespace {

// Each test gets its own part holding one point at (1, 2, 3). The part is updated before the
// behaviour is asked for, and the tests reach the default answers through the interface of that
// point. A null behaviour fails the assertion in SetUp, and the test body is then skipped, so the
// tests use the handle without checking it again.
class ResultBehaviour : public ::testing::Test {
 protected:
  void SetUp() override {
    point = part.Point({1, 2, 3}).Spec();
    part.Update();
    behaviour = As<QORIMfResultBehaviour>(point);
    ASSERT_TRUE(behaviour);
  }
  Workbench::Part part;
  QORISpecObject_var point;
  QORIMfResultBehaviour_var behaviour;
};

}  // namespace

// The property's presence decides, not its value: it is set to 0 and the answer is still 1. The
// start value 7 is neither 0 nor 1, so an output written during the refusal would show.
TEST_F(ResultBehaviour, ADatumHasABridgeOnlyWhenItsPropertySaysSo) {
  int bridge = 7;
  EXPECT_EQ(behaviour->HasBridge(bridge), E_FAIL);
  EXPECT_EQ(bridge, 7) << "a refusal leaves the output as it was";
  ASSERT_EQ(As<QORIProperty>(point)->SetProperty("datum_with_bridge", QORPropertyValue(std::int64_t{0})), S_OK);
  EXPECT_EQ(behaviour->HasBridge(bridge), S_OK);
  EXPECT_EQ(bridge, 1);
}

// Unlike HasBridge, a refused GetKey does write its output: the stale text must be gone, so a
// caller cannot take an old key for a new one.
TEST_F(ResultBehaviour, TheKeyOfANullNodeIsRefusedAndEmpty) {
  QORUnicodeString key(L"stale");
  EXPECT_EQ(behaviour->GetKey(nullptr, key), E_FAIL);
  EXPECT_EQ(key, QORUnicodeString());
  QORListPtrQORBrpObject nodes;
  EXPECT_EQ(behaviour->GetSimilarKeyNodes(nullptr, nodes), E_FAIL);
}

// The type of the argument picks the direction: a unicode keyword gives a code, a QORString code
// gives a keyword. Expected values come from the etiquette service for the same feature, so the
// test checks the delegation and not particular texts.
TEST_F(ResultBehaviour, FaceKeywordsAreThoseOfTheFeatureKind) {
  const QORString code = QOREtiquetteServices::SyntaxeFsurKey(point, QORUnicodeString(L"Top"));
  QORString answered(QORString("stale"));
  ASSERT_EQ(behaviour->SyntaxeFsur(QORUnicodeString(L"Top"), answered), S_OK);
  EXPECT_EQ(answered, code);
  QORUnicodeString keyword;
  ASSERT_EQ(behaviour->SyntaxeFsur(QORString("1"), keyword), S_OK);
  EXPECT_EQ(keyword, QOREtiquetteServices::SyntaxeFsurKey(point, QORString("1")));
}

// Each list starts with one entry, so a size of 0 proves that the refusal emptied it. The null
// node appended here counts as an entry too.
TEST_F(ResultBehaviour, AncestorsAreRefusedWithEmptiedLists) {
  QORListValQORISpecObject_var features;
  features.Append(point);
  EXPECT_EQ(behaviour->GetAncestorsFeatures(features), E_FAIL);
  EXPECT_EQ(features.Size(), 0);
  QORListPtrQORBrpObject nodes;
  nodes.Append(nullptr);
  EXPECT_EQ(behaviour->GetAncestorsNodes(nullptr, nodes), E_FAIL);
  EXPECT_EQ(nodes.Size(), 0);
}

TEST_F(ResultBehaviour, TheFeatureHoldsItsOwnAlgorithmConfiguration) {
  QORISpecObject_var holder;
  EXPECT_EQ(behaviour->GetAlgoConfigHolder(holder), S_OK);
  EXPECT_TRUE(holder == point);
}

// One flag passes through all five refusals and must still be 5 at the end, so a write by any of
// them is caught. The feature queries differ among themselves: GetOperatedFeature leaves its
// argument alone, while the three in the loop empty theirs.
TEST_F(ResultBehaviour, ScopeAndFeatureQueriesAreRefusedSoTheCallerKeepsItsDefault) {
  int flag = 5;
  EXPECT_EQ(behaviour->HasScope(flag), E_FAIL);
  EXPECT_EQ(behaviour->HasScopeFromSlave(point, flag), E_FAIL);
  EXPECT_EQ(behaviour->HasScopeFromVisibleChild(point, flag), E_FAIL);
  EXPECT_EQ(behaviour->SearchWithAllNodes(flag), E_FAIL);
  EXPECT_EQ(behaviour->GetModificationStatus(flag), E_FAIL);
  EXPECT_EQ(flag, 5);
  QORISpecObject_var operated = point;
  EXPECT_EQ(behaviour->GetOperatedFeature(operated), E_FAIL);
  EXPECT_TRUE(operated == point) << "left unchanged";
  for (auto query : {&QORIMfResultBehaviour::GetExposedFeature, &QORIMfResultBehaviour::GetValidInitialFeature,
                     &QORIMfResultBehaviour::GetResultFeature}) {
    // A fresh non-null feature is needed in every round, because the query before has emptied its
    // own.
    QORISpecObject_var feature = point;
    EXPECT_EQ(((*behaviour).*query)(feature), E_FAIL);
    EXPECT_FALSE(feature) << "emptied";
  }
}

namespace {

/// A behaviour that exposes one feature and otherwise answers as the default.
class ExposingBehaviour : public QORMfResultBehaviourAdapter {
 public:
  explicit ExposingBehaviour(QORISpecObject_var exposed) : exposed_(std::move(exposed)) {}
  HRESULT GetExposedFeature(QORISpecObject_var& feature) override {
    feature = exposed_;
    return S_OK;
  }

 private:
  QORISpecObject_var exposed_;
};

}  // namespace

TEST_F(ResultBehaviour, ADerivedBehaviourChangesOnlyWhatItOverrides) {
  // The object is built directly and not obtained from a feature, which is what makes the last
  // check of this test differ from the fixture's behaviour, where the holder is the point.
  QORHandle<ExposingBehaviour> derived(new ExposingBehaviour(point));
  QORISpecObject_var exposed;
  EXPECT_EQ(derived->GetExposedFeature(exposed), S_OK);
  EXPECT_TRUE(exposed == point);
  int flag = 0;
  EXPECT_EQ(derived->HasScope(flag), E_FAIL);
  QORISpecObject_var initial = point;
  EXPECT_EQ(derived->GetValidInitialFeature(initial), E_FAIL);
  EXPECT_FALSE(initial);
  QORISpecObject_var holder;
  EXPECT_EQ(derived->GetAlgoConfigHolder(holder), E_FAIL) << "standing alone it extends no feature";
}

namespace {
/// The front face of a pad imported into another part.
struct ResultOfAnImport : FrontFaceImport {};
}  // namespace

// CreateResult answers 1 on success, and the result is then read back from the import itself. The
// fixture's import is of a face, but the element handed over here is the pad, so the body must be
// the full box.
TEST_F(ResultOfAnImport, IsMadeOfTheWholeElementWhereItStands) {
  const auto configuration = QORMake<QORSoftwareConfiguration>(nullptr, 0L, 0);
  QORISpecObject_var element = pad.Spec();
  EXPECT_EQ(QORMfResultServices::CreateResult(import, element, configuration.Get()), 1);
  const QORBody_var body = As<QORIGeometricalElement>(import)->GetBodyResult();
  ASSERT_TRUE(body);
  const QORDynMassProperties3D mass(body.Get());
  // The box gives 100 * 50 * 20 = 100000. A face alone has no volume, and a part of the pad would
  // give less.
  EXPECT_NEAR(mass.GetVolume(), 100 * 50 * 20, 1e-6) << "the whole pad, not its face nor a part of it";
  EXPECT_NEAR(mass.GetWetArea(), 2 * (100 * 50 + 100 * 20 + 50 * 20), 1e-6);
  // Volume and area, here 2 * (5000 + 2000 + 1000) = 16000, stay the same when a body is moved, so
  // only the centre can reveal a displacement. Half of each edge, (50, 25, 10), is the centre of a
  // box with one corner at the origin.
  EXPECT_NEAR(mass.GetCenterOfGravity().DistanceTo({50, 25, 10}), 0, 1e-6) << "not moved";
}
