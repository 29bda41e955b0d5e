// The build of a B-rep feature that has nothing to resolve, and the update error and sick body that
// record a failure, on a feature of the host's sub-element start-up.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Kivaform/Diagnostics/QORMfErrBRep.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/src/QORMfBRepBuildMemo.h"
#include "tests/QORZvrBrepAccess/MfBRepFixture.h"
#include "tests/Support/QORTestRaised.h"

using QORTestSupport::RaisedBy;

namespace {

// brep_ and feature_ are two views of one feature: the tests change it through brep_ and read what
// was recorded through the interfaces of feature_.
class MfBRepBuild : public MfBRepFixture {
 protected:
  MfBRepBuild() : MfBRepFixture(L"Face.1") {}

  // Gives a null handle as long as no error is recorded, so the tests use it as a yes or no as
  // well as for the error itself.
  QORMfErrUpdate_var Recorded() { return As<QORIUpdateError>(feature_)->GetUpdateError(); }
};

}  // namespace

TEST_F(MfBRepBuild, TheFeatureAnswersItsPublicAndPrivateInterfaces) {
  const auto brep = As<QORIMfBRep>(feature_);
  const auto priv = As<QORIMfBRepPriv>(feature_);
  ASSERT_TRUE(brep);
  ASSERT_TRUE(priv);
  // Set through the class and read back through the interface, 13 gives the type 3: GetBRepType
  // derives its answer from the stored word and does not return it whole.
  brep_->SetBRepInfo(13);
  EXPECT_EQ(brep->GetBRepType(), 3);
  EXPECT_EQ(priv->GetBRepBuildError(), MfWithoutBuildErrorType);
}

TEST_F(MfBRepBuild, WithNothingToResolveTheBuildRecordsNothing) {
  brep_->SetBRepFlags(MfFunctionalBRepType, MfSimpleBRep, 0);
  EXPECT_EQ(brep_->Build(), 0);
  EXPECT_FALSE(Recorded());
  EXPECT_EQ(brep_->HasUpdateError(), 0);
  // With nothing resolved, no scope information may be left behind either.
  EXPECT_EQ(brep_->GetCurrentResolveScopeInfo(), 0);
}

TEST_F(MfBRepBuild, WhileItBuildsAFeatureReadsEachNewFlagWordAndTheWordStoredOnceTheBuildEnds) {
  brep_->SetBRepFlags(MfFunctionalBRepType, MfSimpleBRep, 0);
  const auto container = As<QORIContainer>(container_);
  // The second feature lives in the same container, so only its identity separates it from the
  // first one while that one builds.
  const QORISpecObject_var second =
      FindStartUp("QORISpecObject", MfBrep, MfBrep, container)->Instanciate(QORUnicodeString(L"Face.2"), container, 0);
  auto* other = dynamic_cast<QORMfBRep*>(As<QORIMechanicalFeature>(second).Get());
  ASSERT_NE(other, nullptr);
  other->SetBRepFlags(MfFunctionalBRepType, MfSimpleBRep, 0);
  // The opposite of the first feature's body type, so that a memo answering for the wrong feature
  // would show as MfTemporaryBodyType below.
  other->SetBRepBuildType(MfPermanentBodyType);
  {
    // The build lasts as long as this object, so the braces around it mark where the build begins
    // and ends.
    const QORMfBRepBuildMemo build(*brep_);
    EXPECT_EQ(brep_->GetBRepBuildType(), MfTemporaryBodyType);
    EXPECT_EQ(other->GetBRepBuildType(), MfPermanentBodyType) << "another feature reads its own word";
    // The word was already read as temporary during this build; the store has to reach the memo
    // too, or the next read would still answer the old type.
    brep_->SetBRepBuildType(MfPermanentBodyType);
    EXPECT_EQ(brep_->GetBRepBuildType(), MfPermanentBodyType) << "a word stored during the build";
    EXPECT_EQ(brep_->GetBRepInverseMode(), MfNotInversedMode);
    {
      // A build of the same feature inside the first, as an inversion that updates the feature runs.
      const QORMfBRepBuildMemo inner(*brep_);
      EXPECT_EQ(brep_->GetBRepInverseMode(), MfNotInversedMode);
      // Stored while both builds run. The end of the inner one must not bring back the word it
      // started with, or the outer build would read MfNotInversedMode again.
      brep_->SetBRepInverseMode(MfInversedMode);
    }
    EXPECT_EQ(brep_->GetBRepInverseMode(), MfInversedMode) << "a word the inner build stored";
    // The body type set before the inner build survives as well: storing the inverse mode changes
    // its own part of the word and leaves the rest.
    EXPECT_EQ(brep_->GetBRepBuildType(), MfPermanentBodyType);
  }
  // Once the build ends, the attribute is read again, whoever wrote it.
  const auto access = As<QORISpecAttrAccess>(feature_);
  const std::uint32_t temporary = brep_->BuildBRepFlag(MfFunctionalBRepType, MfSimpleBRep, 0);
  // Written straight to the attribute, past the feature's setters. The last type read was
  // permanent, so only a fresh read of the attribute can answer temporary.
  access->SetInteger(QORKeySetKivo::GetKeyGeometricalSubElementBRepType(access), temporary);
  EXPECT_EQ(brep_->GetBRepBuildType(), MfTemporaryBodyType);
}

TEST_F(MfBRepBuild, AnUpdateErrorWithoutCauseSaysSoAndEmptiesTheBody) {
  QORMfErrBRepUpdate* error = brep_->BuildUpdateError(nullptr);
  ASSERT_NE(error, nullptr);
  // The pointer returned is the very object the feature records, not a copy of it.
  EXPECT_EQ(Recorded().Get(), error);
  EXPECT_EQ(error->GetDiagnostic().Str(), L"Error Feature BRep");
  // An ID of 0 stands for no cause; the next test gets the cause's own ID here.
  EXPECT_EQ(error->GetAssociatedErrorID(), 0u);
  EXPECT_FALSE(error->GetAssociatedBody());
  EXPECT_EQ(brep_->HasUpdateError(), 1);
  EXPECT_FALSE(brep_->CalcBody(0));

  QORBody_var sick;
  brep_->GetSickBody(sick);
  EXPECT_FALSE(sick);
}

TEST_F(MfBRepBuild, AnUpdateErrorTakesItsCauseAndReplacesTheOneBefore) {
  QORMfErrBRepUpdate* first = brep_->BuildUpdateError(nullptr);
  const auto cause = QORMake<QORMfErrInternalError>(QORUnicodeString(L"lost"));
  QORMfErrBRepUpdate* second = brep_->BuildUpdateError(cause.Get());
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(Recorded().Get(), second);
  EXPECT_EQ(second->GetAssociatedErrorID(), cause->GetId());
  EXPECT_FALSE(second->GetDiagnostic().IsEmpty());
}

TEST_F(MfBRepBuild, ForcingANullSickBodyRaisesBeforeTouchingTheFeature) {
  const auto raised = RaisedBy([&] { brep_->SetSickBody(QORBody_var()); });
  EXPECT_EQ(raised.errorClass, "QORMfErrNullPointerAccess");
  EXPECT_EQ(raised.text, L"body");
  // The argument is checked first, so a refused call leaves no update error on the feature.
  EXPECT_FALSE(Recorded());
}

TEST_F(MfBRepBuild, RerouteIsAllowedOnceUnlessForbidden) {
  EXPECT_FALSE(brep_->IsAllowGeomReroute());
  brep_->AuthorizeGeomReroute();
  EXPECT_TRUE(brep_->IsAllowGeomReroute());
  brep_->ConsumeGeomRerouteAllowed();
  EXPECT_FALSE(brep_->IsAllowGeomReroute());

  brep_->ForbidGeomReroute();
  // Forbidding wins over a later authorization; without the call before it, this one would allow
  // the reroute.
  brep_->AuthorizeGeomReroute();
  EXPECT_FALSE(brep_->IsAllowGeomReroute());
  // Starts at a value the property does not answer in these tests, so a read that wrote nothing
  // would be noticed.
  int value = -1;
  brep_->ManagePropertyAllowGeomReroute(0, value);
  EXPECT_EQ(value, 2);
  // Consuming takes back a leave that was given, but does not lift the ban: the value stays 2.
  brep_->ConsumeGeomRerouteAllowed();
  brep_->ManagePropertyAllowGeomReroute(0, value);
  EXPECT_EQ(value, 2);
}

TEST_F(MfBRepBuild, AValueOutsideTheThreeIsNotStored) {
  brep_->SetBRepFlags(MfFunctionalBRepType, MfSimpleBRep, 0);
  int bad = 7;
  // A first argument of 1 stores the value and 0 reads it. The 7 is dropped without an error and
  // the property still reads 0.
  brep_->ManagePropertyAllowGeomReroute(1, bad);
  int value = -1;
  brep_->ManagePropertyAllowGeomReroute(0, value);
  EXPECT_EQ(value, 0);
}

TEST_F(MfBRepBuild, TheFeatureDelegatesToOneGeometryAtATimeUntilTheDelegationIsRemoved) {
  const QORGeoFactory_var factory = QORCreateGeoFactory();
  const auto line = factory->CreateLine(QORMathPoint(0, 0, 0), QORMathPoint(10, 0, 0));
  const QORBaseUnknown_var object(static_cast<QORIMfBRep*>(brep_));
  const auto delegated = [&]() -> QORBaseUnknown* {
    const auto delegates = object->ListDelegatedInterface();
    // The list counts from 1. Null means no delegate or more than one, which is why the size is
    // also checked on its own below.
    return delegates.Size() == 1 ? delegates[1].Get() : nullptr;
  };
  EXPECT_EQ(delegated(), nullptr);

  EXPECT_EQ(brep_->AddDelegationFromObject(line), 0);
  EXPECT_EQ(delegated(), line.Get());
  EXPECT_EQ(brep_->AddDelegationFromObject(line), 0) << "the same geometry again";

  const auto other = factory->CreateLine(QORMathPoint(0, 0, 0), QORMathPoint(0, 10, 0));
  // Added without removing the line before it: the new geometry takes its place. Had both stayed,
  // delegated() would answer null.
  brep_->AddDelegationFromObject(other);
  EXPECT_EQ(delegated(), other.Get());
  EXPECT_EQ(object->ListDelegatedInterface().Size(), 1);

  EXPECT_EQ(brep_->RemoveDelegation(), 0);
  EXPECT_EQ(object->ListDelegatedInterface().Size(), 0);
  const auto raised = RaisedBy([&] { brep_->AddDelegationFromObject(QORBaseUnknown_var()); });
  EXPECT_EQ(raised.text, L"obj");
}
