// What delegates answer beyond the host's delegate: modification warnings passed to their listeners, the
// analysis' ignored attributes asked of their contract, their featurization, and the target of a label
// under a contract.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/Delegation/QORIZviDelegateListener.h"
#include "Host/Modeler/Delegation/QORIZviFeaturize.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Modeler/Delegation/QORZvrDelegateObject.h"
#include "Host/Modeler/Update/QORIZviGlobalDispatcher.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORObject.h"
#include "Kivaform/QORMfAnalyse/QORIZvrParentChildDescriptor.h"
#include "Kivaform/QORZvrBrepFtr/QORZvrBrepFtrContractServices.h"
#include "Kivaform/QORZvrBrepMAccess/QORIZvrTargetServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Workbench/Builder/Part.h"

namespace {

/// A listener that counts what a delegate tells it.
class CountingListener : public QORIZviDelegateListener {
  QOR_CLASS(CountingListener);

 public:
  HRESULT OnDelegateRemove() override { return S_OK; }
  // The one callback that counts. The other two just return S_OK, so a warning sent to the wrong
  // callback would leave the count at 0.
  HRESULT OnDelegateModify() override {
    ++modified;
    return S_OK;
  }
  HRESULT OnDelegateUpdate() override { return S_OK; }
  int modified = 0;
};

QOR_REGISTER(CountingListener).Answers<QORIZviDelegateListener>();

QORIZviContract_var Make(const char* className) { return QORCreateInstance<QORIZviContract>(className); }

class DelegateExtensions : public ::testing::Test {
 protected:
  // The pad measures 100 by 50 by 20, so {50, 25, 20} is the middle of its top face: half of each
  // side, at full height. The update comes first because the face is looked up in the result. A
  // failed ASSERT here keeps the test body from running.
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    top = QORBRepDecodeCellInBody(As<QORCell>(pad.FaceAt({50, 25, 20}).cell), pad.Result());
    ASSERT_TRUE(top);
  }
  /// A delegate of the pad's top under the contract, held by no manager.
  QORZvrDelegateObject_var DelegateUnder(const QORIZviContract_var& contract) const {
    // Built directly, without the factory, so a test may pass any contract, a null one included.
    // The identifier is left null.
    return QORMake<QORZvrDelegateObject>(QORBaseUnknown_var(part.Document()->Container("QORMFBRP")),
                                         As<QORILinkableObject>(top), 1, contract, QORIZvlDelegateIdentifier_var());
  }
  // Sets the resolution level to the pad. Make() alone leaves that level unset, and the tests use
  // this difference to show what a missing level causes.
  QORIZviContract_var AtPad(const char* className) const {
    const auto contract = Make(className);
    As<QORIZvrContractPrivate>(contract)->SetCacheResolutionLevel(QORZvrSpecLevel(pad.Spec()));
    return contract;
  }

  Workbench::Part part;
  Workbench::Feature pad;
  QORIBRepAccess_var top;
};

TEST_F(DelegateExtensions, AModificationWarningIsPassedToTheListenersOnce) {
  const auto delegate = DelegateUnder(AtPad("QORZvrContractInitial"));
  const auto listener = QORMake<CountingListener>();
  delegate->AddDelegateListener(QORBaseUnknown_var(listener));
  const auto hearing = As<QORIZviGlobalListener>(QORBaseUnknown_var(delegate));
  ASSERT_TRUE(hearing);
  // Of the three warnings sent below, kind 3 is the one passed on; kind 2 and the null pointer are
  // dropped. All three return S_OK, so the listener's count of 1 is what shows the difference.
  QORZvrWarning modify(3, QORIZviGlobalDispatcher_var());
  QORZvrWarning other(2, QORIZviGlobalDispatcher_var());
  EXPECT_EQ(hearing->Warn(&modify), S_OK);
  EXPECT_EQ(hearing->Warn(&other), S_OK);
  EXPECT_EQ(hearing->Warn(nullptr), S_OK);
  EXPECT_EQ(listener->modified, 1);
}

TEST_F(DelegateExtensions, TheAnalysisAsksTheDelegatesContractWhatToIgnore) {
  const QORISpecObject_var feature = pad.Spec();
  // The pad gets both attributes so that a key exists for each. One feature can then be tested
  // against contracts that ignore opposite ones.
  for (const char* name : {"ResolutionFeature", "InitialFeature"})
    ASSERT_TRUE(SUCCEEDED(feature->AddAttribute(name, QORAttr::Specobject, QORAttr::In))) << name;
  auto resolution = As<QORISpecAttrAccess>(feature)->GetAttrKey("ResolutionFeature");
  auto initial = As<QORISpecAttrAccess>(feature)->GetAttrKey("InitialFeature");
  // Three delegates on the same face that differ just in their contract. HighestTool ignores
  // ResolutionFeature and Last ignores InitialFeature: each ignores the attribute that it does not
  // replace. Without a contract the answer is 0, not an error.
  const auto highest = As<QORIZvrParentChildDescriptor>(DelegateUnder(Make("QORZvrContractHighestTool")));
  const auto last = As<QORIZvrParentChildDescriptor>(DelegateUnder(Make("QORZvrContractLast")));
  const auto bare = As<QORIZvrParentChildDescriptor>(DelegateUnder(QORIZviContract_var()));
  ASSERT_TRUE(highest && last && bare);
  EXPECT_EQ(highest->IsAnIgnoredAttribute(resolution), 1);
  EXPECT_EQ(highest->IsAnIgnoredAttribute(initial), 0);
  EXPECT_EQ(last->IsAnIgnoredAttribute(initial), 1);
  EXPECT_EQ(last->IsAnIgnoredAttribute(resolution), 0);
  EXPECT_EQ(bare->IsAnIgnoredAttribute(resolution), 0);
}

TEST_F(DelegateExtensions, FeaturizingNeedsAFeatureContractAndAResolutionContract) {
  const auto featurize = As<QORIZviFeaturize>(DelegateUnder(AtPad("QORZvrContractInitial")));
  ASSERT_TRUE(featurize);
  const auto resolution = AtPad("QORZvrContractInitial");
  QORIMfBRep_var feature;
  QORBreadcrumbRecorder crumbs;
  // The two refusals have separate codes: 9001 for a null feature contract, 9002 for a contract of
  // the wrong kind. The resolution contract is valid both times, so the first argument alone
  // causes them.
  EXPECT_EQ(featurize->BuildBrepFtr(QORBaseUnknown_var(), resolution, feature), E_FAIL);
  EXPECT_TRUE(crumbs.Has(9001, "QORZvrDelegateFeaturize::BuildBrepFtr en echec"));
  // A resolution contract is no B-rep feature contract.
  EXPECT_EQ(featurize->BuildBrepFtr(QORBaseUnknown_var(resolution), resolution, feature), E_FAIL);
  EXPECT_TRUE(crumbs.Has(9002));
  // Checked after both calls: a failure leaves the output null.
  EXPECT_FALSE(feature);
}

TEST_F(DelegateExtensions, AFeaturizedDelegateIsAFeatureWithContractOnItsFace) {
  const auto resolution = AtPad("QORZvrContractInitial");
  // The delegate and the later BuildBrepFtr call share one resolution contract, so both refer to
  // the pad's level.
  const auto featurize = As<QORIZviFeaturize>(DelegateUnder(resolution));
  ASSERT_TRUE(featurize);
  QORIZviBrepFtrContractClassic_var classic;
  ASSERT_EQ(QORZvrBrepFtrContractFactoryServices::CreateBrepFtrContractClassic(classic), S_OK);
  QORIMfBRep_var feature;
  ASSERT_EQ(featurize->BuildBrepFtr(classic, resolution, feature), S_OK);
  ASSERT_TRUE(feature);
  // Dimension 2 means a face, which agrees with the single cell of dimension 2 expected in the
  // body below.
  EXPECT_EQ(feature->GetDimension(), 2);
  EXPECT_TRUE(As<QORISpecObject>(feature)->GetFeatContainer() ==
              As<QORIContainer>(part.Document()->Container("QORPrtCont")))
      << "made among the part's features, not beside the delegate";
  const QORBody_var body = feature->GetBody();
  ASSERT_TRUE(body);
  ASSERT_EQ(body->GetAllCells(2).Size(), 1);
  // The height tells which face was taken: the flat top has its centre at z = 20, a side face
  // would give 10 and the bottom 0.
  EXPECT_NEAR(body->GetBoundingBox().GetCenter().GetZ(), 20, 1e-6) << "the pad's top";
}

TEST_F(DelegateExtensions, ALabelNamesItsTargetAtTheContractsResolutionLevel) {
  const auto services = As<QORIZvrTargetServices>(QORMake<QORObject>("QORZvrDelegateTarget"));
  ASSERT_TRUE(services);
  // One selector serves all three calls of this test, so it is given back after the last of them
  // and not sooner.
  QORZvrHandedSelector selector(*top, top->GetSelector());
  ASSERT_TRUE(selector);
  QORILinkableObject_var target;
  EXPECT_EQ(services->GetTargetFromLabel(AtPad("QORZvrContractInitial"), target, {}, selector), S_OK);
  ASSERT_TRUE(target);
  // Compares by IsSameBRep and not by pointer, since what matters is that both accesses name the
  // same face.
  EXPECT_TRUE(As<QORIBRepAccess>(target)->IsSameBRep(top));
  // Without a resolution level there is no scope to resolve in.
  QORILinkableObject_var none;
  // The selector is the one that just succeeded, so the contract alone causes the failure: first
  // one without a level, then a null one. The target stays null in both cases.
  EXPECT_EQ(services->GetTargetFromLabel(Make("QORZvrContractInitial"), none, {}, selector), E_FAIL);
  EXPECT_EQ(services->GetTargetFromLabel(QORIZviContract_var(), none, {}, selector), E_FAIL);
  EXPECT_FALSE(none);
  selector.GiveBack();
}

}  // namespace
