// The public faces of update errors on a real part: a pad that failed its update is read through the
// read-only view, an error made through the service object is edited and handed to a feature, and errors
// that are null or of another kind are refused.

#include <gtest/gtest.h>

#include "Host/Modeler/Errors/QORIZviUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Modeler/Services/QORZviExtendServicesFactory.h"
#include "Host/Runtime/QORICreateInstance.h"
#include "Host/Runtime/QORObject.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/PublicAdapters/QOREZviUpdateError.h"
#include "Workbench/Builder/Part.h"

namespace {

using Workbench::Part;
using Workbench::Rectangle;

// Makes a new service object on each call. The error to work on is passed as an argument, so an
// object made here can read an error that came from somewhere else, such as a failed pad.
QORIZviErrUpdate_var ErrorServices() {
  QORBaseUnknown_var object;
  EXPECT_EQ(QORCreateFromLateType("QORZVError", object), S_OK);
  return As<QORIZviErrUpdate>(object);
}

// The feature as the interface that the error lists hold, so that list entries and expected
// features can be compared directly.
QORIZviMechanicalFeature_var Public(const Workbench::Feature& feature) {
  return As<QORIZviMechanicalFeature>(feature.Spec());
}

// Copies the converted characters into a string of its own, so the result does not depend on how
// long the text lives.
std::string Text(const QORUnicodeString& text) { return text.ConvertToChar(); }

}  // namespace

TEST(UpdateErrorAdapters, AFailedPadShowsItsErrorThroughTheReadOnlyView) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  // Taken once, before the pad fails, and used again afterwards: the view reads the current state
  // of the pad, not a snapshot.
  const auto view = As<QORIZviUseUpdateError>(pad.Spec());
  ASSERT_TRUE(view);
  // S_FALSE counts as success for the usual HRESULT tests, so a caller must compare with S_OK to
  // learn that there is an error. The reading calls below answer E_FAIL in the same state.
  EXPECT_EQ(view->HasUpdateError(), S_FALSE) << "no error is a refusal, not a failure";
  QORUnicodeString diagnostic(L"untouched");
  EXPECT_EQ(view->GetDiagnostic(diagnostic), E_FAIL);
  QORListValQORIZviMechanicalFeature_var sick;
  EXPECT_EQ(view->GetSickFeatures(sick), E_FAIL);

  // The negative length is accepted here and rejected by the update, which throws. The error stays
  // on the pad after the exception, and that is what the view reads next.
  pad.SetLength(-5);
  EXPECT_THROW(part.Update(), QORThrown);
  ASSERT_EQ(view->HasUpdateError(), S_OK);
  ASSERT_EQ(view->GetDiagnostic(diagnostic), S_OK);
  // Searches for the message instead of comparing the whole text, so words around it do not
  // matter.
  EXPECT_NE(Text(diagnostic).find("the length must be positive"), std::string::npos);
  QORUnicodeString full;
  ASSERT_EQ(view->GetFullDiagnostic(full, 1), S_OK);
  EXPECT_NE(Text(full).find("the length must be positive"), std::string::npos);
  EXPECT_EQ(view->GetSickFeatures(sick), S_OK);

  // The editing face hands out the same error, which the service object reads.
  QORError_var error;
  // Reads the error through the editing interface of the same pad. The comparison at the end shows
  // that the service object and the view give the same diagnostic for it.
  ASSERT_EQ(As<QORIZviUpdateError>(pad.Spec())->GetUpdateError(error), S_OK);
  ASSERT_TRUE(error);
  QORUnicodeString read;
  ASSERT_EQ(ErrorServices()->GetDiagnostic(error, read), S_OK);
  EXPECT_EQ(Text(read), Text(diagnostic));
}

TEST(UpdateErrorAdapters, AnErrorMadeByTheServiceIsEditedAndGivenToAFeature) {
  Part part;
  auto sketch = part.NewSketch(Rectangle(100, 50));
  auto pad = part.Pad(sketch, 20);
  // The hole is placed on a face picked from the pad, so the pad has to be built first.
  part.Update();
  auto hole = part.Hole(pad.FaceAt({50, 25, 20}), 20, 10, 6, 10);
  // The hole updates without throwing, so the error it shows later is the one set by hand.
  part.Update();
  const auto services = ErrorServices();
  ASSERT_TRUE(services);

  QORError_var error;
  ASSERT_EQ(services->CreateUpdateError(error), S_OK);
  ASSERT_TRUE(error);
  EXPECT_EQ(services->CheckUpdateError(error), S_OK);
  EXPECT_EQ(services->SetDiagnostic(error, QORUnicodeString(L"the hole lost its face")), S_OK);
  // An empty list is accepted and adds nothing, as the count further down confirms.
  EXPECT_EQ(services->AddSickFeatures(error, QORListValQORIZviMechanicalFeature_var()), S_OK);
  QORListValQORIZviMechanicalFeature_var both;
  both.Append(Public(pad));
  both.Append(Public(hole));
  EXPECT_EQ(services->AddSickFeatures(error, both), S_OK);
  // Pad and hole were added and the hole is taken out again, which leaves the pad as the one sick
  // feature.
  EXPECT_EQ(services->RemoveSickFeature(error, Public(hole)), S_OK);
  // The associated feature is kept apart from the sick ones: the hole can be associated although
  // it was just removed from that list.
  EXPECT_EQ(services->SetAssociatedFeature(error, Public(hole)), S_OK);

  QORListValQORIZviMechanicalFeature_var sick;
  // The sketch has no part in the error and only marks the first place. The pad is then appended
  // at 2, since lists count from 1.
  sick.Append(Public(sketch));
  ASSERT_EQ(services->GetSickFeatures(error, sick), S_OK);
  ASSERT_EQ(sick.Size(), 2) << "appended after what the list held";
  EXPECT_EQ(sick[2], Public(pad));
  QORIZviMechanicalFeature_var associated;
  ASSERT_EQ(services->GetAssociatedFeature(error, associated), S_OK);
  EXPECT_EQ(associated, Public(hole));
  // Preset to true, so the false checked below has to come from the call.
  bool cycle = true;
  EXPECT_EQ(services->IsCycleDetected(error, cycle), S_OK);
  EXPECT_FALSE(cycle);

  const auto editor = As<QORIZviUpdateError>(hole.Spec());
  ASSERT_TRUE(editor);
  ASSERT_EQ(editor->SetUpdateError(error), S_OK);
  ASSERT_TRUE(hole.Error());
  EXPECT_EQ(Text(hole.Error()->GetDiagnostic()), "the hole lost its face");
  QORListValQORIZviMechanicalFeature_var shown;
  // This list starts empty, so its size is the number of sick features alone: 1, the pad.
  ASSERT_EQ(As<QORIZviUseUpdateError>(hole.Spec())->GetSickFeatures(shown), S_OK);
  ASSERT_EQ(shown.Size(), 1);
  EXPECT_EQ(shown[1], Public(pad));

  ASSERT_EQ(editor->UnsetUpdateError(), S_OK);
  EXPECT_FALSE(hole.Error());
  // After the error is removed the view answers as it does for a feature that has not failed.
  EXPECT_EQ(As<QORIZviUseUpdateError>(hole.Spec())->HasUpdateError(), S_FALSE);
}

TEST(UpdateErrorAdapters, ErrorsThatAreNullOrOfAnotherKindAreRefused) {
  const auto services = ErrorServices();
  ASSERT_TRUE(services);
  QORError_var none;
  // A real error object, but not of the update class, so the refusals below are shown to depend on
  // the kind of the error and not just on its presence.
  QORError_var other(QORMake<QORMfErrInternalError>().Get());
  // Goes over pointers so that the handles themselves are passed to the services. Both are used
  // again after the loop.
  for (QORError_var* error : {&none, &other}) {
    // Asking about the kind is a question and gets S_FALSE. The calls that need an update error to
    // work on get E_FAIL.
    EXPECT_EQ(services->CheckUpdateError(*error), S_FALSE);
    QORUnicodeString text(L"kept");
    EXPECT_EQ(services->GetDiagnostic(*error, text), E_FAIL);
    // A refused read leaves the caller's text alone, unlike the cycle flag below, which is reset
    // to false even though the call fails.
    EXPECT_EQ(Text(text), "kept");
    EXPECT_EQ(services->SetDiagnostic(*error, text), E_FAIL);
    EXPECT_EQ(services->GetFullDiagnostic(*error, text, 1), E_FAIL);
    EXPECT_EQ(services->GetNLSDiagnostic(*error, text), E_FAIL);
    QORListValQORIZviMechanicalFeature_var features;
    EXPECT_EQ(services->GetSickFeatures(*error, features), E_FAIL);
    EXPECT_EQ(services->GetAllSickFeatures(*error, features), E_FAIL);
    EXPECT_EQ(services->GetDeepSickFeatures(*error, features), E_FAIL);
    EXPECT_EQ(services->AddSickFeatures(*error, features), E_FAIL);
    QORIZviMechanicalFeature_var feature;
    EXPECT_EQ(services->GetAssociatedFeature(*error, feature), E_FAIL);
    EXPECT_EQ(services->SetAssociatedFeature(*error, feature), E_FAIL);
    EXPECT_EQ(services->AddSickFeature(*error, feature), E_FAIL);
    EXPECT_EQ(services->RemoveSickFeature(*error, feature), E_FAIL);
    bool cycle = true;
    EXPECT_EQ(services->IsCycleDetected(*error, cycle), E_FAIL);
    EXPECT_FALSE(cycle) << "preset before the check";
  }

  // A cycle error is an update error of a derived class.
  QORError_var cycle(QORMake<QORMfErrUpdateCycle>().Get());
  EXPECT_EQ(services->CheckUpdateError(cycle), S_OK);

  // A feature given an error of another kind keeps the one it had.
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  const auto editor = As<QORIZviUpdateError>(pad.Spec());
  ASSERT_TRUE(editor);
  // The pad was updated without error, so finding none afterwards shows that neither refused call
  // stored anything.
  EXPECT_EQ(editor->SetUpdateError(other), E_FAIL);
  EXPECT_EQ(editor->SetUpdateError(none), E_FAIL);
  EXPECT_FALSE(pad.Error());
}

TEST(UpdateErrorAdapters, TheConditionAsksForAnUpdateErrorOfTheObjectsOwn) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  EXPECT_EQ(AdhesionConditionUpdateError(nullptr, QORIZviUpdateError::IID()), 0);
  // The pad has not been updated at this point, so the answer does not depend on an update having
  // failed.
  EXPECT_EQ(AdhesionConditionZviUpdateError(pad.Spec().Get(), QORIZviUpdateError::IID()), 1);
  // An object with the service's late type but no feature behind it. It works on errors handed to
  // it and has none of its own, so the condition answers 0.
  const auto plain = QORMake<QORObject>("QORZVError");
  EXPECT_EQ(AdhesionConditionUpdateError(plain.Get(), QORIZviUseUpdateError::IID()), 0);
}

TEST(UpdateErrorAdapters, TheHostsFactoryServesUpdateErrorsThroughTheServiceLateType) {
  QORIZviErrUpdate_var access;
  ASSERT_EQ(QORZviExtendServicesFactory::CreateUpdateErrorAccess(access), S_OK);
  ASSERT_TRUE(access);
  QORBaseUnknown_var made;
  // The creation goes through the interface that a plain object of this late type answers, and the
  // object made carries the same type name and serves update errors.
  ASSERT_EQ(As<QORICreateInstance>(QORMake<QORObject>("QORZVError"))->CreateInstance(made), S_OK);
  EXPECT_STREQ(made->IsA(), "QORZVError");
  EXPECT_TRUE(As<QORIZviErrUpdate>(made));
}
