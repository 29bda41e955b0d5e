// The B-rep feature base on a feature of the host's sub-element start-up: its flag-word fields, its
// resolution-scope key, its label and support attributes, and what the base answers for its kinds.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepFlags.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "tests/QORZvrBrepAccess/MfBRepFixture.h"

namespace {

// Works on the `feature_` and `brep_` of the shared fixture, here for a feature named Face.1. The
// tests write through the base class and read back through its getters or the raw word, so they
// check both the stored form and its meaning.
class MfBRepFeature : public MfBRepFixture {
 protected:
  MfBRepFeature() : MfBRepFixture(L"Face.1") {}

  /// The diagnostic text of what `call` raised, of error class E; empty when it raised nothing of E.
  template <class E, class Call>
  static std::string Raised(Call call) {
    // An error of another class gives the same empty text as no error at all, so a comparison with
    // the expected text fails in both cases. Only QORThrown is caught; other exceptions go on to
    // the test framework.
    try {
      call();
    } catch (const QORThrown& thrown) {
      if (auto* error = dynamic_cast<E*>(thrown.Get())) return error->GetErrorString().ConvertToChar();
    }
    return {};
  }
};

}  // namespace

TEST_F(MfBRepFeature, TheSubElementStartUpIsExtendedByTheBRepFeature) {
  // The class that answers the interface is asked for its name, which shows that the extension is
  // bound to the start-up and not merely that some class answers.
  EXPECT_STREQ(As<QORIMechanicalFeature>(feature_)->GetMetaObject()->GetName(), "QORMfBRep");
}

TEST_F(MfBRepFeature, AStoredLegacyWordAnswersItsFields) {
  // The word is stored raw, without the field setters, as an old feature would hold it. All the
  // getters below must read their field from this one word, so a change in decoding would alter
  // the meaning of features that already hold it.
  ASSERT_EQ(brep_->SetBRepInfo(13), 1);
  std::uint32_t word = 0;
  ASSERT_TRUE(brep_->GetBRepInfo(word));
  EXPECT_EQ(word, 13u);
  EXPECT_EQ(brep_->GetBRepType(), MfWireBRepType);
  EXPECT_TRUE(brep_->IsBRepType(MfWireBRepType));
  EXPECT_EQ(brep_->GetBRepBuildType(), MfPermanentBodyType);
  EXPECT_EQ(brep_->GetBRepBuildError(), MfWithoutBuildErrorType);
  EXPECT_EQ(brep_->GetBRepSupportType(), MfDefaultSupportType);
  EXPECT_FALSE(brep_->IsGeometricRerouteAuthorized());
  EXPECT_TRUE(brep_->IsMultiFond());
}

TEST_F(MfBRepFeature, FlagsStoredComeBackFieldByField) {
  // Starts at 0 and is passed by reference through four setters, each adding its own field. The
  // type and the super B-rep mode are not part of it; SetBRepFlags takes them as separate
  // arguments.
  std::uint32_t mode = 0;
  QORMfBRepUtils::SetBuildErrorFeaturizeMode(MfWithBuildErrorType, mode);
  QORMfBRepUtils::SetSupportFeaturizeMode(MfSelectingSupportType, mode);
  QORMfBRepUtils::SetFondTypeFeaturizeMode(MfMonoFondType, mode);
  QORMfBRepUtils::SetRerouteModeFeaturizeMode(MfGeometricRerouteAuthorizedMode, mode);
  brep_->SetBRepFlags(MfRelimitedBRepType, MfSuperBRep | MfSBWithMultiBody, mode);

  EXPECT_EQ(brep_->GetBRepType(), MfRelimitedBRepType);
  EXPECT_EQ(brep_->GetBRepBuildError(), MfWithBuildErrorType);
  EXPECT_EQ(brep_->GetBRepSupportType(), MfSelectingSupportType);
  EXPECT_FALSE(brep_->IsMultiFond());
  EXPECT_TRUE(brep_->IsGeometricRerouteAuthorized());
  // No setter above wrote the inverse mode, so it must read as not inversed.
  EXPECT_EQ(brep_->GetBRepInverseMode(), MfNotInversedMode);
  // The super B-rep mode is a set of flags asked one at a time: the two that were stored answer
  // true, and the simple mode must answer false once any of them is set.
  EXPECT_TRUE(brep_->IsSuperBRepMode(MfSuperBRep));
  EXPECT_TRUE(brep_->IsSuperBRepMode(MfSBWithMultiBody));
  EXPECT_FALSE(brep_->IsSuperBRepMode(MfSBWithMonoBody));
  EXPECT_FALSE(brep_->IsSuperBRepMode(MfSimpleBRep));
  EXPECT_FALSE(brep_->IsSuperBRepMode(MfIntersectionBRep));

  // The way back: the mode given out by the feature must be readable by the same static helpers
  // that packed it.
  const std::uint32_t packed = brep_->GetFeaturizeMode();
  EXPECT_EQ(QORMfBRepUtils::GetBRepSupportType(packed), MfSelectingSupportType);
  EXPECT_EQ(QORMfBRepUtils::GetBRepBuildError(packed), MfWithBuildErrorType);
  EXPECT_EQ(QORMfBRepUtils::GetBRepFondType(packed), MfMonoFondType);

  // One field set leaves the others as they were.
  brep_->SetBRepInverseMode(MfInversedMode);
  EXPECT_EQ(brep_->GetBRepInverseMode(), MfInversedMode);
  EXPECT_EQ(brep_->GetBRepSupportType(), MfSelectingSupportType);
  EXPECT_EQ(brep_->GetBRepType(), MfRelimitedBRepType);
}

TEST_F(MfBRepFeature, AWordWithoutBodyIsStoredAgainWithATemporaryBody) {
  // This word can only be stored raw. It says that there is no body, yet the getter must already
  // read it as a temporary body.
  brep_->SetBRepInfo(MfBRepFlag_Functional | MfBRepFlag_WithoutBody | MfBRepFlag_WithoutBuildError);
  EXPECT_EQ(brep_->GetBRepBuildType(), MfTemporaryBodyType);
  // The value itself is of no interest here. Setting any one field stores the whole word again,
  // and that is what replaces the flag for no body by the one for a temporary body.
  brep_->SetBRepInverseMode(MfNotInversedMode);
  std::uint32_t word = 0;
  ASSERT_TRUE(brep_->GetBRepInfo(word));
  EXPECT_TRUE(word & MfBRepFlag_WithTemporaryBody);
  EXPECT_FALSE(word & MfBRepFlag_WithoutBody);

  brep_->SetBRepBuildType(MfPermanentBodyType);
  EXPECT_EQ(brep_->GetBRepBuildType(), MfPermanentBodyType);
  // The base class stores a default support as the default support flag.
  ASSERT_TRUE(brep_->GetBRepInfo(word));
  EXPECT_TRUE(word & MfBRepFlag_DefaultFeatureSupport);
}

TEST_F(MfBRepFeature, TheResolutionScopeKeyIsZeroUntilWritten) {
  // A key that was never written reads as 0, so callers cannot tell it from a written 0.
  EXPECT_EQ(brep_->GetCurrentResolveScopeInfo(), 0);
  brep_->SetCurrentResolveScopeInfo(4711);
  EXPECT_EQ(brep_->GetCurrentResolveScopeInfo(), 4711);
}

TEST_F(MfBRepFeature, UnsetLabelAndSuperBRepRaiseWhileAnUnsetSupportIsNone) {
  // These two getters raise on an unset attribute instead of giving null, so a caller must be
  // ready for the error. The text names the attribute.
  EXPECT_EQ(Raised<QORMfErrInternalError>([&] { brep_->GetSpecLabel(); }), "attribute Label is unset");
  EXPECT_EQ(Raised<QORMfErrInternalError>([&] { brep_->GetSuperBRepFeature(); }), "attribute SuperBRep is unset");
  EXPECT_FALSE(brep_->GetSupport());
  // The start-up declares the support as an input link to a feature.
  EXPECT_TRUE(brep_->GetAttrSupport());
}

TEST_F(MfBRepFeature, TheBaseRefusesWhatOnlyKindsAnswer) {
  // Texts are compared letter by letter, so the spelling here must stay the one that the base
  // class raises.
  EXPECT_EQ(Raised<QORMfErrImpossibleOperation>([&] { brep_->IsSolvable({}); }), "not alowed for base class");
  EXPECT_EQ(Raised<QORMfErrImpossibleOperation>([&] { brep_->UpdateSupport(QORISpecObject_var()); }),
            "not alowed for base class");
  QORListValQORISpecObject_var ancestors;
  // The list goes in with one entry so that the size of 0 checked below shows that it is emptied
  // even though the call raises.
  ancestors.Append(feature_);
  EXPECT_EQ(Raised<QORMfErrImpossibleOperation>([&] { brep_->GetValidFeatureAncestors(ancestors); }),
            "Not Supported on KVL10/KVL11");
  EXPECT_EQ(ancestors.Size(), 0);

  // The base stands for no kind of cell, so it answers with neutral values: -1 for the dimension,
  // 0 for the count, null handles and empty lists. A kind that forgets to override one of these
  // gets the neutral value, not an error.
  EXPECT_EQ(brep_->GetDimension(), -1);
  EXPECT_EQ(brep_->GetCard(), 0);
  EXPECT_EQ(brep_->GetDefaultSupportType(), MfDefaultSupportType);
  EXPECT_FALSE(brep_->IsSemanticBRep());
  EXPECT_EQ(brep_->RefusedPrivOperation({}), E_FAIL);
  QORListValQORBaseUnknown_var topologies;
  // E_NOTIMPL here and E_FAIL above are different answers, and a caller may tell them apart.
  EXPECT_EQ(brep_->GetBrepFtrTopologies(topologies, QORBaseUnknown_var()), E_NOTIMPL);
  EXPECT_EQ(brep_->GetFaces(0).Size(), 0);
  EXPECT_FALSE(brep_->FeaturizeF());
  EXPECT_FALSE(brep_->FeaturizeR());
  EXPECT_FALSE(brep_->FeaturizeBorder(feature_));
  EXPECT_FALSE(brep_->FeaturizeWire(QORBaseUnknown_var()));
}

TEST_F(MfBRepFeature, GivingBackNoSelectorDoesNothing) {
  // A null selector must be accepted, so callers can give back what they never got; both caches
  // stay null.
  brep_->DeleteSelector(nullptr);
  EXPECT_EQ(brep_->GetCacheScope(), nullptr);
  EXPECT_EQ(brep_->GetCacheRerouteSelector(), nullptr);
}

// Each case calls a method that needs the attribute access, then checks that the error and the
// recorded raise name the same place. That place must lie in the method's own source file, not in
// a shared helper that does the raising.
TEST(MfBRepWithoutFeature, AMissingAttributeAccessIsRaisedFromTheFileAndLineThatNeedIt) {
  // A B-rep feature that extends no feature has no attribute access to read its attributes through.
  const QORHandle<QORMfBRep> object = QORMake<QORMfBRep>();
  QORIMfBRep* const brep = object.Get();
  // The codes belong to the raising statements, so moving one of these methods to another source
  // file means changing its row here.
  const struct {
    std::function<void()> call;
    const char* file;
    int code;
  } cases[] = {{[&] { brep->GetConnectedSupport(); }, "QORMfBRepQueries.cpp", 33339},
               {[&] { brep->GetSelector(); }, "QORMfBRepResolution.cpp", 22229}};
  for (const auto& each : cases) {
    // Made anew for each case, or the count of exactly one raise would fail on the second.
    QORBreadcrumbRecorder recorder;
    // Declared outside the try block so that the error can still be examined after the catch block
    // has ended.
    QORError_var error;
    try {
      each.call();
    } catch (const QORThrown& thrown) {
      // The error is taken into its own handle before Flush is called on the thrown object.
      error = thrown.Error();
      thrown.Flush();
    }
    ASSERT_TRUE(error) << each.file;
    // The exact class is compared, so an error of a derived class would not pass.
    EXPECT_STREQ(error->IsA(), "QORMfErrNullPointerAccess");
    EXPECT_EQ(static_cast<QORMfError&>(*error).GetErrorString().ConvertToChar(), "acc");
    ASSERT_EQ(recorder.Raises().size(), 1u) << each.file;
    const QORRaiseRecord& raise = recorder.Raises()[0];
    EXPECT_EQ(raise.code, each.code);
    // Searched for within the recorded name, because that may carry a directory path before the
    // file name.
    EXPECT_NE(raise.file.find(each.file), std::string::npos) << raise.file;
    EXPECT_EQ(raise.file, error->GetSourceFileName());
    EXPECT_EQ(raise.line, error->GetSourceLineNumber());
  }
}
