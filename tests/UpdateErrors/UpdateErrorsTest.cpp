// The update error of a mechanical feature, kept in its error attribute, and the document's list of them.

#include <gtest/gtest.h>

#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/UpdateErrors/QORIZvrUpdateErrorManager.h"
#include "tests/Support/QORTestNotifier.h"

namespace {

// Drives the update error of a feature through QORIUpdateError and the document's error list
// through QORIZvrUpdateErrorManager, on a new QORPart document for each test. Features come from
// the ErrPad start-up, and the notifier registered for ErrPad writes the statuses they announce to
// this vector: 1 when an error is stored, 0 when one is cleared. The vector is shared by the
// tests, so SetUp empties it first. Some tests empty it again after their preparation, so that
// they compare only the statuses of the step under test.
std::vector<int> errorStatuses;

/// Records the error statuses that a feature announces.
class TestErrorStatusNotifier : public QORTestSupport::SilentNotifier {
  QOR_CLASS(TestErrorStatusNotifier);

 public:
  HRESULT IChangeErrorStatus(int status) override {
    errorStatuses.push_back(status);
    return S_OK;
  }
};

class UpdateErrors : public ::testing::Test {
 protected:
  void SetUp() override {
    errorStatuses.clear();
    // A fatal failure here makes GoogleTest skip the test body, which is why the tests use
    // document_ without checking it.
    ASSERT_EQ(QORDocumentServices::New("QORPart", document_), S_OK);
  }
  void TearDown() override { QORDocumentServices::Close(document_); }

  // Each call instantiates the start-up again in the document's part container, so two calls give
  // two distinct features. They share an empty name, and the tests tell them apart by object.
  QORISpecObject_var Feature() {
    const auto container = As<QORIContainer>(document_->Container("QORPrtCont"));
    const QORISpecObject_var startUp = FindStartUp("QORISpecObject", "ErrPad", "ErrPad", container);
    return startUp->Instanciate(L"", container, 0);
  }
  QORIZvrUpdateErrorManager_var Manager() { return As<QORIZvrUpdateErrorManager>(document_); }

  // Sick features are added in the order given, which matters to a test that reads GetSickFeatures
  // by index.
  static QORMfErrUpdate_var Error(const wchar_t* diagnostic, std::initializer_list<QORISpecObject_var> sick = {}) {
    auto error = QORMake<QORMfErrUpdate>();
    error->SetDiagnostic(diagnostic);
    for (const auto& each : sick) error->AddSickFeature(each);
    return error;
  }
  static QORIUpdateError_var Errors(const QORISpecObject_var& feature) { return As<QORIUpdateError>(feature); }

  QORDocument_var document_;
};

}  // namespace

QOR_DECLARE_LATE_TYPES(UpdateErrorsTests, {"MechanicalFeature", "QORSpecObject"});
QOR_DECLARE_STARTUPS(UpdateErrorsTests, {"ErrPad", "", "", "MechanicalFeature", {}});
// Tied to ErrPad by name, so the features that Feature() makes announce their statuses here.
// Without it errorStatuses would stay empty in every test.
QOR_REGISTER(TestErrorStatusNotifier).Kind(2).Extends("ErrPad").Answers<QORIZVNotifier>();

TEST_F(UpdateErrors, AFeatureWithoutErrorHasNoneToGiveOrClear) {
  const auto pad = Feature();
  EXPECT_FALSE(Errors(pad)->GetUpdateError());
  EXPECT_EQ(Errors(pad)->TestExistingUpdateError(), 0);
  EXPECT_TRUE(Errors(pad)->GetFullDiagnostic(1).IsEmpty());
  // Clearing where nothing is stored announces nothing, unlike a real clear, which announces 0.
  Errors(pad)->UnsetUpdateError();
  EXPECT_TRUE(errorStatuses.empty());
  EXPECT_FALSE(Errors(pad)->GetFormUpdateError());
}

TEST_F(UpdateErrors, AStoredErrorLivesInTheErrorAttributeUntilCleared) {
  const auto pad = Feature();
  // Set up to date first, so that the IsUpToDate check below shows that storing the error takes
  // this state away.
  pad->SetUpToDate(1);
  const auto error = Error(L"Sketch is open");
  Errors(pad)->SetUpdateError(error.Get());

  EXPECT_EQ(Errors(pad)->TestExistingUpdateError(), 1);
  EXPECT_EQ(Errors(pad)->GetUpdateError().Get(), error.Get());
  EXPECT_TRUE(error->GetAssociatedFeature() == pad);
  EXPECT_EQ(Errors(pad)->GetFullDiagnostic(0), QORUnicodeString(L"Sketch is open"));
  // Looks at the storage itself through the generic attribute access. The key exists only while an
  // error is stored: the same lookup gives null after UnsetUpdateError.
  const auto access = As<QORISpecAttrAccess>(pad);
  const auto key = access->GetAttrKey(MaUpdateError);
  ASSERT_TRUE(key);
  EXPECT_EQ(access->GetType(key), QORAttr::Error);
  EXPECT_EQ(access->GetQuality(key), QORAttr::Neutral);
  EXPECT_FALSE(pad->IsUpToDate(nullptr));
  EXPECT_EQ(errorStatuses, (std::vector<int>{1}));

  Errors(pad)->UnsetUpdateError();
  EXPECT_FALSE(access->GetAttrKey(MaUpdateError));
  EXPECT_EQ(Errors(pad)->TestExistingUpdateError(), 0);
  EXPECT_EQ(errorStatuses, (std::vector<int>{1, 0}));
  // Clearing does not take the error from the document.
  EXPECT_EQ(Manager()->RemoveUpdateError(error.Get()), S_OK);
}

TEST_F(UpdateErrors, AnErrorThatBlamesTheFeatureItselfIsNotStored) {
  const auto pad = Feature(), sketch = Feature();
  // Directly, or down the chain: the sketch's own error blames the pad.
  const auto direct = Error(L"direct", {pad});
  Errors(pad)->SetUpdateError(direct.Get());
  // This error is stored, because it blames the pad and not the sketch. It prepares the chain for
  // the next call.
  Errors(sketch)->SetUpdateError(Error(L"sketch", {pad}).Get());
  errorStatuses.clear();
  // The error blames the sketch, whose stored error blames the pad, so the chain leads back to the
  // feature that would hold it. It is refused without any status.
  Errors(pad)->SetUpdateError(Error(L"chained", {sketch}).Get());
  EXPECT_EQ(Errors(pad)->TestExistingUpdateError(), 0);
  EXPECT_TRUE(errorStatuses.empty());
  // E_FAIL means that the error is not listed: a refused error does not reach the document's list
  // either.
  EXPECT_EQ(Manager()->RemoveUpdateError(direct.Get()), E_FAIL);
}

TEST_F(UpdateErrors, ASecondErrorTakesOverTheFirstOnesDiagnosticAndSickFeatures) {
  const auto pad = Feature(), sketch = Feature(), hole = Feature(), blamer = Feature();
  const auto first = Error(L"first", {sketch});
  Errors(pad)->SetUpdateError(first.Get());
  // Gives blamer an error that leads back to the pad, so that the second error below holds both a
  // direct and an indirect blame of the pad.
  Errors(blamer)->SetUpdateError(Error(L"blames the pad", {pad}).Get());
  errorStatuses.clear();

  // The new error names the pad (the old error's feature), a feature that blames the pad, and a hole;
  // after the merge it names the hole and the sketch, and even blaming the pad it is stored.
  const auto second = Error(L"second", {pad, blamer, hole});
  // An error is already stored here, so the two are merged. Without a stored error, the same blame
  // of the pad would have the new error refused, as in the test before.
  Errors(pad)->SetUpdateError(second.Get());
  EXPECT_EQ(Errors(pad)->GetUpdateError().Get(), second.Get());
  // The older diagnostic wins: the text "second" is overwritten.
  EXPECT_EQ(second->GetDiagnostic(), QORUnicodeString(L"first"));
  const auto sick = second->GetSickFeatures();
  ASSERT_EQ(sick.Size(), 2);
  // The list counts from 1. Of pad, blamer and hole only the hole remains, and the first error's
  // sketch is appended after it.
  EXPECT_TRUE(sick[1] == hole);
  EXPECT_TRUE(sick[2] == sketch);
  // The old error is cleared before the new one is stored, so a replacement announces 0 and then
  // 1.
  EXPECT_EQ(errorStatuses, (std::vector<int>{0, 1}));
}

TEST_F(UpdateErrors, ACycleErrorIsClearedAndPassesNothingOn) {
  const auto pad = Feature(), sketch = Feature();
  // The class of the stored error decides what is handed on. The diagnostic and the sick feature
  // are filled in so that there is something the next error could wrongly take over.
  auto cycle = QORMake<QORMfErrUpdateCycle>();
  cycle->SetDiagnostic(L"cycle");
  cycle->AddSickFeature(sketch);
  Errors(pad)->SetUpdateError(cycle.Get());
  errorStatuses.clear();

  const auto error = Error(L"build failed");
  Errors(pad)->SetUpdateError(error.Get());
  EXPECT_EQ(Errors(pad)->GetUpdateError().Get(), error.Get());
  EXPECT_EQ(error->GetDiagnostic(), QORUnicodeString(L"build failed"));
  EXPECT_TRUE(error->GetSickFeatures().IsEmpty());
  EXPECT_EQ(errorStatuses, (std::vector<int>{0, 1}));
}

TEST_F(UpdateErrors, TheDocumentListsEachErrorOnce) {
  const auto manager = Manager();
  ASSERT_TRUE(manager);
  const auto error = Error(L"e");
  EXPECT_EQ(manager->RemoveUpdateError(error.Get()), E_FAIL);  // no list yet
  EXPECT_EQ(manager->DeleteUpdateErrors(), S_OK);
  EXPECT_EQ(manager->AddUpdateError(error.Get()), S_OK);
  // A duplicate is accepted with S_OK but not listed again: one removal takes the error out, and
  // the second finds nothing and fails.
  EXPECT_EQ(manager->AddUpdateError(error.Get()), S_OK);
  EXPECT_EQ(manager->RemoveUpdateError(error.Get()), S_OK);
  EXPECT_EQ(manager->RemoveUpdateError(error.Get()), E_FAIL);
}

TEST_F(UpdateErrors, DeletingTheDocumentsErrorsLeavesTheFeaturesErrorsWhole) {
  const auto pad = Feature();
  // The handle returned by Error ends with this statement, so once the document's list is emptied
  // only the pad can keep this error alive.
  Errors(pad)->SetUpdateError(Error(L"kept by the pad").Get());
  auto loose = Error(L"held by nobody else");
  QORWeakRef<QORMfErrUpdate> looseRef(loose.Get());
  Manager()->AddUpdateError(loose.Get());
  // Drops the test's own handle. The weak reference still answers afterwards, which shows that the
  // document's list keeps its errors alive.
  loose = nullptr;
  ASSERT_TRUE(looseRef.Get());

  EXPECT_EQ(Manager()->DeleteUpdateErrors(), S_OK);
  EXPECT_FALSE(looseRef.Get());
  const auto kept = Errors(pad)->GetUpdateError();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->GetDiagnostic(), QORUnicodeString(L"kept by the pad"));
  // The pad still has its error, but the document no longer lists it.
  EXPECT_EQ(Manager()->RemoveUpdateError(kept.Get()), E_FAIL);
}
