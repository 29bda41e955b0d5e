// What the back-up tests tell of a feature from the attributes its own type left behind, on features of a
// part made from start-ups that carry those attributes.

#include <gtest/gtest.h>

#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Kivaform/QORZvrBackupStartup/QORZvrBackUp.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Workbench/Builder/Part.h"

using namespace QORAttr;

namespace {

// Runs features through QORZvrBackUp's classifying calls and checks both the status and what they
// write back. Each start-up below adds a different set of attributes to the same base type, so a
// difference in the answers comes from those attributes. A test makes a feature with Make, values
// attributes through Access and Key, then asks the question. S_OK means yes, S_FALSE means no and
// E_FAIL answers an empty feature. Some calls also fill an output, so the tests preset it to a
// value that shows whether it was written.
QOR_DECLARE_STARTUPS(
    BackUpKinds, {"BkkTyped", "", "", "GeometricalElement3D", {{"FeatureType", Integer, 0, Neutral}}},
    {"BkkActive", "", "", "GeometricalElement3D", {{"Activity2", Integer, 0, Neutral}}},
    {"BkkPlain", "", "", "GeometricalElement3D", {}},
    {"BkkShape", "", "", "GeometricalElement3D", {{MaResultIN, Specobject, 0, In}, {MaResultOUT, Specobject, 0, Out}}},
    {"BkkUdf",
     "",
     "",
     "GeometricalElement3D",
     {{"UdfShapeFeature", Integer, 0, Neutral},
      {"UdfShapeIn", Specobject, 0, In},
      {"UdfShapeOut", Specobject, 0, Out}}});

class BackUpKinds : public ::testing::Test {
 protected:
  // The name serves as both type and late type in the look-up and as the new feature's name. It
  // must be one of the start-ups declared above, because the result of the look-up is used at
  // once.
  QORISpecObject_var Make(const char* startUp) {
    const auto container = part_.PartFeature()->GetFeatContainer();
    return FindStartUp(QORISpecObject::InterfaceName(), startUp, startUp, container)
        ->Instanciate(QORUnicodeString(startUp), container, 0);
  }
  static QORISpecAttrAccess_var Access(const QORISpecObject_var& feature) { return As<QORISpecAttrAccess>(feature); }
  // The key is empty when the feature lacks the attribute, so the tests also use it to ask whether
  // an attribute exists.
  static QORISpecAttrKey_var Key(const QORISpecObject_var& feature, const char* name) {
    return Access(feature)->GetAttrKey(name);
  }

  Workbench::Part part_;
};

TEST_F(BackUpKinds, AFeatureTypeOfTwoMeansAModification) {
  // Only a stored 2 reads as a modification. The other values tried, 0 and the out-of-range 5
  // included, read as a creation.
  struct Case {
    long stored;
    QORIInputDescription::FeatureType expected;
  } cases[] = {{2, QORIInputDescription::FeatureType_Modification},
               {1, QORIInputDescription::FeatureType_Creation},
               {0, QORIInputDescription::FeatureType_Creation},
               {5, QORIInputDescription::FeatureType_Creation}};
  for (const Case& c : cases) {
    const auto feature = Make("BkkTyped");
    Access(feature)->SetInteger(Key(feature, "FeatureType"), c.stored);
    // Starts from a value that no case expects, so a call that wrote nothing would fail the
    // comparison.
    auto type = QORIInputDescription::FeatureType_Other;
    EXPECT_EQ(QORZvrBackUp::IsAWFSFeature(QORBaseUnknown_var(feature), &type), S_OK) << c.stored;
    EXPECT_EQ(type, c.expected) << c.stored;
  }
  auto type = QORIInputDescription::FeatureType_Other;
  EXPECT_EQ(QORZvrBackUp::IsAWFSFeature(QORBaseUnknown_var(Make("BkkTyped")), &type), S_OK);
  EXPECT_EQ(type, QORIInputDescription::FeatureType_Other) << "an unset type leaves the caller's value";
}

TEST_F(BackUpKinds, AnActivityAloneMakesAWireframeFeatureThatCreates) {
  const auto active = Make("BkkActive");
  // This call comes before the look at "FeatureType": the start-up declares only "Activity2", yet
  // afterwards the feature carries a type of 1, which reads as a creation.
  EXPECT_EQ(QORZvrBackUp::IsManaged(QORBaseUnknown_var(active)), S_OK);
  ASSERT_TRUE(Key(active, "FeatureType"));
  EXPECT_EQ(Access(active)->GetInteger(Key(active, "FeatureType")), 1);
  auto type = QORIInputDescription::FeatureType_Other;
  EXPECT_EQ(QORZvrBackUp::IsAWFSFeature(QORBaseUnknown_var(active), &type), S_OK);
  EXPECT_EQ(type, QORIInputDescription::FeatureType_Creation);

  const auto plain = Make("BkkPlain");
  // Asked without a place for the type, which the call accepts. The key is looked up afterwards to
  // show that a refused feature gains no attribute.
  EXPECT_EQ(QORZvrBackUp::IsAWFSFeature(QORBaseUnknown_var(plain), nullptr), S_FALSE);
  EXPECT_FALSE(Key(plain, "FeatureType")) << "nothing is added";
  EXPECT_EQ(QORZvrBackUp::IsManaged(QORBaseUnknown_var(plain)), S_FALSE);
  EXPECT_EQ(QORZvrBackUp::IsManaged(QORBaseUnknown_var()), E_FAIL);
}

TEST_F(BackUpKinds, AnUnvaluedResultInStillMakesAShapeFeature) {
  const auto shape = Make("BkkShape");
  // The master is both input and output. It goes in as the part's feature and must come back
  // unchanged while the result-in attribute has no value.
  QORBaseUnknown_var master(part_.PartFeature());
  EXPECT_EQ(QORZvrBackUp::IsAMechanicalShapeFeature(QORBaseUnknown_var(shape), &master), S_OK);
  EXPECT_TRUE(master == QORBaseUnknown_var(part_.PartFeature())) << "the master is left alone";
  EXPECT_EQ(QORZvrBackUp::IsManaged(QORBaseUnknown_var(shape)), S_OK);
  EXPECT_EQ(QORZvrShapeFeatureBodyPreCond(shape.Get(), QORIShapeFeatureBody::IID()), 1);
  EXPECT_EQ(QORZvrBackUp::GetInAttribute(QORBaseUnknown_var(shape))->GetName(), QORString(MaResultIN));
  EXPECT_EQ(QORZvrBackUp::GetOutAttribute(QORBaseUnknown_var(shape))->GetName(), QORString(MaResultOUT));

  const auto input = Make("BkkPlain");
  const QORISpecObject_var inputMaster = QORMfBRepServices::GetMasterFeature(input);
  ASSERT_TRUE(inputMaster);
  Access(shape)->SetSpecObject(Key(shape, MaResultIN), input.Get());
  // Reset to the shape itself, so that finding the input's master below shows that the call
  // replaced it.
  master = QORBaseUnknown_var(shape);
  EXPECT_EQ(QORZvrBackUp::IsAMechanicalShapeFeature(QORBaseUnknown_var(shape), &master), S_OK);
  EXPECT_TRUE(master == QORBaseUnknown_var(inputMaster)) << "the master of the input";
}

TEST_F(BackUpKinds, AUserFeatureIsAShapeFeatureOnlyWhenItSaysSo) {
  const auto udf = Make("BkkUdf");
  const QORBaseUnknown_var feature(udf);
  // Neither 0 nor 1, so the 0 expected below must have been written by the call.
  unsigned char isShape = 7;
  Access(udf)->SetInteger(Key(udf, "UdfShapeFeature"), 0);
  // Being a user feature and being a shape feature are separate answers: the status stays S_OK
  // while the flag comes back 0.
  EXPECT_EQ(QORZvrBackUp::IsAnUDF(feature, isShape, nullptr), S_OK);
  EXPECT_EQ(isShape, 0);
  EXPECT_FALSE(QORZvrBackUp::GetInAttribute(feature));
  EXPECT_EQ(QORZvrShapeFeatureBodyPreCond(udf.Get(), QORIShapeFeatureBody::IID()), 0);
  EXPECT_FALSE(QORZvrBackUp::GetOutAttribute(feature)) << "an unvalued \"UdfShapeOut\"";

  const auto input = Make("BkkPlain");
  // With the flag at 1 and an input linked, the same feature now yields its in attribute, a master
  // and a passed precondition.
  Access(udf)->SetInteger(Key(udf, "UdfShapeFeature"), 1);
  Access(udf)->SetSpecObject(Key(udf, "UdfShapeIn"), input.Get());
  QORBaseUnknown_var master(udf);
  EXPECT_EQ(QORZvrBackUp::IsAnUDF(feature, isShape, &master), S_OK);
  EXPECT_EQ(isShape, 1);
  ASSERT_TRUE(QORMfBRepServices::GetMasterFeature(input));
  EXPECT_TRUE(master == QORBaseUnknown_var(QORMfBRepServices::GetMasterFeature(input))) << "the master of the input";
  EXPECT_EQ(QORZvrBackUp::GetInAttribute(feature)->GetName(), QORString("UdfShapeIn"));
  EXPECT_EQ(QORZvrShapeFeatureBodyPreCond(udf.Get(), QORIShapeFeatureBody::IID()), 1);
  // For a feature that is no user feature the status alone answers, and the flag keeps the
  // caller's value.
  unsigned char untouched = 7;
  EXPECT_EQ(QORZvrBackUp::IsAnUDF(QORBaseUnknown_var(input), untouched, nullptr), S_FALSE);
  EXPECT_EQ(untouched, 7);
}

}  // namespace
