// The update error: its diagnostic, its sick features down the chain of errors, and its features.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"

namespace {

/// Where a feature keeps its update error, as the part's features do: one per feature.
class TestUpdateErrorExt : public QORIUpdateError {
  QOR_CLASS(TestUpdateErrorExt);

 public:
  void SetUpdateError(QORMfErrUpdate* error) override { error_ = QORMfErrUpdate_var(error); }
  void UnsetUpdateError() override { error_ = nullptr; }
  QORMfErrUpdate_var GetUpdateError() override { return error_; }
  void SetFormUpdateError(QORMfErrUpdate*) override {}
  void UnsetFormUpdateError() override {}
  QORMfErrUpdate_var GetFormUpdateError() override { return {}; }
  QORUnicodeString GetFullDiagnostic(int mode) override { return error_ ? error_->GetFullDiagnostic(mode) : L""; }
  int TestExistingUpdateError() override { return error_ ? 1 : 0; }
  void BuildErrorRep() override {}
  void UnreferenceErrorRep() override {}

 private:
  // The feature's extension owns the error through this handle, so the error must not own the
  // feature in return, or neither would be released.
  QORMfErrUpdate_var error_;
};

// Turns the list into plain object addresses, so that two lists compare by identity and order. The
// pointers own nothing and are good only while the features live.
std::vector<QORBaseUnknown*> Objects(const QORListValQORISpecObject_var& list) {
  std::vector<QORBaseUnknown*> objects;
  for (const auto& each : list) objects.push_back(each->GetImpl(0));
  return objects;
}

class UpdateError : public ::testing::Test {
 protected:
  void SetUp() override { container_ = QORMake<QORFeatCont>("QORFeatCont"); }
  void TearDown() override { container_->Close(); }

  QORISpecObject_var Feature() {
    const QORIContainer_var container = As<QORIContainer>(container_);
    // The type and name must match the start-up declared below, from which each feature is made.
    const QORISpecObject_var startUp = FindStartUp("QORISpecObject", "ErrTestFeature", "ErrTestFeature", container);
    return startUp->Instanciate(L"", container, 0);
  }

  /// Makes an error with a diagnostic and sick features and sets it on `feature`.
  static QORMfErrUpdate_var Fail(const QORISpecObject_var& feature, const wchar_t* diagnostic,
                                 std::initializer_list<QORISpecObject_var> sick = {}) {
    auto error = QORMake<QORMfErrUpdate>();
    error->SetDiagnostic(diagnostic);
    for (const auto& each : sick) error->AddSickFeature(each);
    // Ties the error to the feature. A walk down the chain goes from an error to its sick
    // features, and from each of those to its own error through this interface.
    As<QORIUpdateError>(feature)->SetUpdateError(error.Get());
    error->SetAssociatedFeature(feature);
    return error;
  }

  QORFeatCont_var container_;
};

}  // namespace

QOR_DECLARE_STARTUPS(UpdateErrorTests, {"ErrTestFeature", "", "", "", {}});
// Each ErrTestFeature answers QORIUpdateError through this extension; without it the As in Fail
// would have nothing to give.
QOR_REGISTER(TestUpdateErrorExt).Kind(2).Extends("ErrTestFeature").Answers<QORIUpdateError>();

TEST_F(UpdateError, KeepsEachSickFeatureOnceInTheOrderAdded) {
  const QORISpecObject_var pad = Feature(), pocket = Feature();
  QORMfErrUpdate error;
  error.AddSickFeature(pad);
  error.AddSickFeature(pocket);
  // The second pad and the null are dropped without a sign, so four calls leave {pad, pocket}, and
  // one removal is enough to take pad out.
  error.AddSickFeature(pad);
  error.AddSickFeature(nullptr);
  EXPECT_EQ(Objects(error.GetSickFeatures()), (std::vector<QORBaseUnknown*>{pad->GetImpl(0), pocket->GetImpl(0)}));
  error.RemoveSickFeature(pad);
  EXPECT_EQ(Objects(error.GetSickFeatures()), (std::vector<QORBaseUnknown*>{pocket->GetImpl(0)}));
}

TEST_F(UpdateError, HoldsItsFeaturesWeaklySoAFeatureAndItsErrorCanGo) {
  QORWeakRef<QORMfErrUpdate> error;
  // The weak reference only watches its error, while this one is held by the test to show what an
  // error tells once its feature has gone.
  QORMfErrUpdate_var survivor = QORMake<QORMfErrUpdate>();
  {
    const QORISpecObject_var feature = Feature();
    // The handle that Fail returns is a temporary that ends with this statement, after which only
    // the feature's extension holds the error.
    error = QORWeakRef<QORMfErrUpdate>(Fail(feature, L"Sketch not closed"));
    EXPECT_EQ(error.GetRaw()->GetAssociatedFeature(), feature);
    survivor->AddSickFeature(feature);
    survivor->SetAssociatedFeature(feature);
    As<LifeCycleObject>(feature)->remove(0);
  }
  // Once the feature is removed, nothing holds its error, which points back at it.
  EXPECT_FALSE(error.IsAlive());
  // A feature that has gone reads as null here, and in the list of sick features its entry is left
  // out rather than returned as null.
  EXPECT_FALSE(survivor->GetAssociatedFeature());
  EXPECT_TRUE(survivor->GetSickFeatures().IsEmpty());
}

TEST_F(UpdateError, FollowsTheChainOfSickFeaturesToWhereTheFailureBegan) {
  const QORISpecObject_var part = Feature(), body = Feature(), pad = Feature(), sketch = Feature();
  // The error of pad names no sick feature and sketch gets no error at all: the two ways in which
  // a chain can end.
  Fail(pad, L"Pad.1: the profile is open");
  Fail(body, L"Body failed", {pad, sketch});
  const QORMfErrUpdate_var top = Fail(part, L"Part failed", {body});

  EXPECT_EQ(Objects(top->GetSickFeatures()), (std::vector<QORBaseUnknown*>{body->GetImpl(0)}));
  EXPECT_EQ(Objects(top->GetAllSickFeatures()),
            (std::vector<QORBaseUnknown*>{body->GetImpl(0), pad->GetImpl(0), sketch->GetImpl(0)}));
  // body is left out because its error blames others; only the ends of the chain remain.
  EXPECT_EQ(Objects(top->GetDeepSickFeatures()), (std::vector<QORBaseUnknown*>{pad->GetImpl(0), sketch->GetImpl(0)}));
  EXPECT_EQ(top->GetFullDiagnostic(0).ConvertToChar(), "Part failed");
  // Mode 0 gives the error's own text, and mode 1 adds one line for each error further down.
  // sketch has no error and so adds no line.
  EXPECT_EQ(top->GetFullDiagnostic(1).ConvertToChar(), "Part failed\nBody failed\nPad.1: the profile is open");
}

TEST_F(UpdateError, ErrorsThatBlameEachOtherAreWalkedOnce) {
  const QORISpecObject_var first = Feature(), second = Feature();
  const QORMfErrUpdate_var firstError = Fail(first, L"first", {second});
  Fail(second, L"second", {first});
  // first blames second, which blames first again: the feature where the walk started is listed
  // once, and its error is not entered a second time.
  EXPECT_EQ(Objects(firstError->GetAllSickFeatures()),
            (std::vector<QORBaseUnknown*>{second->GetImpl(0), first->GetImpl(0)}));
  // No feature ends this chain, since each error names another sick feature.
  EXPECT_TRUE(firstError->GetDeepSickFeatures().IsEmpty());
  EXPECT_EQ(firstError->GetFullDiagnostic(1).ConvertToChar(), "first\nsecond");
  // Break the ring so that both can go.
  As<QORIUpdateError>(first)->UnsetUpdateError();
}

TEST_F(UpdateError, ACloneKeepsDiagnosticFeaturesAndErrorString) {
  const QORISpecObject_var feature = Feature(), sick = Feature();
  auto error = QORMake<QORMfErrUpdate>(0x20001u, "MfErrUpdate", "KivoError");
  error->SetDiagnostic(L"lost");
  error->SetErrorString(L"detail");
  error->AddSickFeature(sick);
  error->SetAssociatedFeature(feature);
  error->SetCycleDetected(1);
  const QORError_var clone = error->CloneSelf();
  // CloneSelf gives the base type QORError; the cast holds because the clone is of the same class
  // as its source, as IsA confirms below.
  const auto& copy = static_cast<const QORMfErrUpdate&>(*clone);
  EXPECT_STREQ(clone->IsA(), "QORMfErrUpdate");
  EXPECT_TRUE(clone->IsAKindOf("QORMfError"));
  EXPECT_EQ(copy.GetDiagnostic().ConvertToChar(), "lost");
  EXPECT_EQ(copy.GetErrorString().ConvertToChar(), "detail");
  EXPECT_EQ(Objects(copy.GetSickFeatures()), (std::vector<QORBaseUnknown*>{sick->GetImpl(0)}));
  EXPECT_EQ(copy.GetAssociatedFeature(), feature);
  EXPECT_EQ(copy.IsCycleDetected(), 1);
  error->ResetErrorString();
  EXPECT_TRUE(error->GetErrorString().IsEmpty());
}
