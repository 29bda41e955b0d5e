// The B-rep scan services on the accesses of a real pad, the buffered result adapter, and the upkeep of the
// graph's scope order.

#include <gtest/gtest.h>

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfGN2Services.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrBRepScanServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrBufferedResultAdpt.h"
#include "Workbench/Builder/Part.h"

namespace {

using Scan = QORZvrBRepScanServices;

// Builds a real pad, decodes its top face into an access, and checks how the scan services refuse
// missing or contradictory arguments. Setup gets the access factory from the document's container
// and decodes in the pad's scope; teardown drops the access before the factory that made it is
// deleted. The remaining tests use the same pad to check the breadcrumbs left by resetting the
// scope order and the default answer of the buffered result adapter.
class ScanOfPad : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    owner = As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP"));
    ASSERT_TRUE(owner);
    QORBRepAccessFactory* factory = owner->GetBRepAccessFactory();
    ASSERT_NE(factory, nullptr);
    top = factory->DecodeInScope(QORTopology_var(As<QORTopology>(pad.FaceAt({50, 25, 20}).cell)),
                                 QORMfGNServices::GetScope(pad.Spec(), nullptr, 0), MfSelectInitReuse);
    ASSERT_TRUE(top);
  }
  void TearDown() override {
    top = QORIBRepAccess_var();
    // Teardown also runs when an assertion stops the setup early, and the owner may then be null.
    if (owner) owner->DeleteBRepAccessFactory();
  }

  // Declared first and so destroyed last, after the handles that refer into it.
  Workbench::Part part;
  Workbench::Feature pad;
  QORIBRepAccessFactoryPriv_var owner;
  QORIBRepAccess_var top;
};

TEST_F(ScanOfPad, ADualAccessIsAskedForExactlyOneSide) {
  QORIBRepAccess_var given = top;
  QORIBRepAccess_var other = top;
  QORIBRepAccess_var none;
  QORIBRepAccess_var noneEither;
  QORISpecObject* feature = pad.Spec().Get();
  // The null one of the two accesses marks the side to be found, so exactly one must be set. With
  // both or neither there is nothing to tell input from output.
  EXPECT_EQ(Scan::FindDualBRepAccess(feature, feature, given, other), E_INVALIDARG) << "both";
  EXPECT_EQ(Scan::FindDualBRepAccess(feature, feature, none, noneEither), E_INVALIDARG) << "neither";
  EXPECT_EQ(Scan::FindDualBRepAccess(feature, nullptr, given, none), E_INVALIDARG) << "no feature";
  EXPECT_EQ(Scan::FindDualBRepAccess(nullptr, feature, given, none), E_INVALIDARG)
      << "a pad is no import: the reference feature must be given";
  EXPECT_FALSE(none) << "the output is set only on success";
}

TEST_F(ScanOfPad, FeaturesBehindAnAccessNeedAnAccess) {
  QORListValQORISpecObject_var features;
  EXPECT_EQ(Scan::ListAncestorsSinceGenerationFeature(nullptr, features), E_INVALIDARG);
  EXPECT_EQ(Scan::ListFeaturesForGeometry(nullptr, features), E_INVALIDARG);
  EXPECT_TRUE(features.IsEmpty());
}

TEST_F(ScanOfPad, ResettingTheScopeOrderIsCountedOnceAPart) {
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(QORMfGN2Services::EraseObsoleteDataInGraph(0, pad.Spec()), S_OK);
  EXPECT_EQ(QORMfGN2Services::EraseObsoleteDataInGraph(7, pad.Spec()), S_OK);
  EXPECT_EQ(QORMfGN2Services::EraseObsoleteDataInGraph(0, QORISpecObject_var()), S_OK);
  const std::vector<int> codes = recorder.Codes();
  ASSERT_EQ(codes.size(), 2u) << "nothing for a missing feature";
  // The counter outlives a call, so its starting value is not fixed. Only the step is checked: if
  // the first code is -4, the second must be -5.
  EXPECT_LT(codes[0], 0);
  EXPECT_EQ(codes[1], codes[0] - 1);
  EXPECT_TRUE(recorder.Has(codes[0], "QORMfGN2Services::EraseObsoleteDataInGraph ResetCacheScopeSorter"));
}

// Overrides the one method under test and hands out whatever is kept, which is null until someone
// sets it.
class KeptResult : public QORZvrBufferedResultAdpt {
 public:
  HRESULT GetFeatureBeforeOperation(QORISpecObject_var& feature) override {
    feature = kept;
    return S_OK;
  }
  QORISpecObject_var kept;
};

TEST_F(ScanOfPad, TheBufferedResultAdapterAnswersOnlyThroughItsDerivedClasses) {
  // Starts on a real feature, so that both leaving it alone and clearing it can be seen.
  QORISpecObject_var out = pad.Spec();
  QORZvrBufferedResultAdpt plain;
  EXPECT_EQ(plain.GetFeatureBeforeOperation(out), E_NOTIMPL);
  EXPECT_TRUE(out == pad.Spec()) << "left unchanged";

  KeptResult derived;
  QORZvrBufferedResultAdpt& base = derived;
  EXPECT_EQ(base.GetFeatureBeforeOperation(out), S_OK);
  // Nothing was put in kept, so the override reached through the base reference replaces the pad
  // with null and still reports S_OK.
  EXPECT_FALSE(out);
}

}  // namespace
