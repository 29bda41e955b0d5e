// The update error: its diagnostic, its sick features down the chain of errors, and its features.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/Modeler/QORIUpdateError.h"
#include "Host/Modeler/QORMfErrUpdate.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"

namespace {

/// A feature that carries an update error, as features of the part do.
class TestFeature : public QORIUpdateError {
  QOR_CLASS(TestFeature);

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
  QORMfErrUpdate_var error_;
};

/// Makes an error with a diagnostic and sick features and sets it on `feature`.
QORMfErrUpdate_var Fail(const QORBaseUnknown_var& feature, const wchar_t* diagnostic,
                        std::initializer_list<QORBaseUnknown_var> sick = {}) {
  auto error = QORMake<QORMfErrUpdate>();
  error->SetDiagnostic(diagnostic);
  for (const auto& each : sick) error->AddSickFeature(each);
  As<QORIUpdateError>(feature)->SetUpdateError(error.Get());
  error->SetAssociatedFeature(feature);
  return error;
}

std::vector<QORBaseUnknown*> Objects(const QORListValQORBaseUnknown_var& list) {
  std::vector<QORBaseUnknown*> objects;
  for (const auto& each : list) objects.push_back(each.Get());
  return objects;
}

}  // namespace

QOR_REGISTER(TestFeature).Answers<QORIUpdateError>();

TEST(UpdateError, KeepsEachSickFeatureOnceInTheOrderAdded) {
  const QORBaseUnknown_var pad = QORMake<TestFeature>(), pocket = QORMake<TestFeature>();
  QORMfErrUpdate error;
  error.AddSickFeature(pad);
  error.AddSickFeature(pocket);
  error.AddSickFeature(pad);
  error.AddSickFeature(nullptr);
  EXPECT_EQ(Objects(error.GetSickFeatures()), (std::vector<QORBaseUnknown*>{pad.Get(), pocket.Get()}));
  error.RemoveSickFeature(pad);
  EXPECT_EQ(Objects(error.GetSickFeatures()), (std::vector<QORBaseUnknown*>{pocket.Get()}));
}

TEST(UpdateError, HoldsItsFeaturesWeaklySoAFeatureAndItsErrorCanGo) {
  QORWeakRef<QORMfErrUpdate> error;
  QORMfErrUpdate_var survivor = QORMake<QORMfErrUpdate>();
  {
    const QORBaseUnknown_var feature = QORMake<TestFeature>();
    error = QORWeakRef<QORMfErrUpdate>(Fail(feature, L"Sketch not closed"));
    EXPECT_EQ(error.GetRaw()->GetAssociatedFeature(), feature);
    survivor->AddSickFeature(feature);
    survivor->SetAssociatedFeature(feature);
  }
  // The feature held the only reference to its error, which points back at it.
  EXPECT_FALSE(error.IsAlive());
  EXPECT_FALSE(survivor->GetAssociatedFeature());
  EXPECT_TRUE(survivor->GetSickFeatures().IsEmpty());
}

TEST(UpdateError, FollowsTheChainOfSickFeaturesToWhereTheFailureBegan) {
  const QORBaseUnknown_var part = QORMake<TestFeature>(), body = QORMake<TestFeature>(), pad = QORMake<TestFeature>(),
                           sketch = QORMake<TestFeature>();
  Fail(pad, L"Pad.1: the profile is open");
  Fail(body, L"Body failed", {pad, sketch});
  const QORMfErrUpdate_var top = Fail(part, L"Part failed", {body});

  EXPECT_EQ(Objects(top->GetSickFeatures()), (std::vector<QORBaseUnknown*>{body.Get()}));
  EXPECT_EQ(Objects(top->GetAllSickFeatures()), (std::vector<QORBaseUnknown*>{body.Get(), pad.Get(), sketch.Get()}));
  EXPECT_EQ(Objects(top->GetDeepSickFeatures()), (std::vector<QORBaseUnknown*>{pad.Get(), sketch.Get()}));
  EXPECT_EQ(top->GetFullDiagnostic(0).ConvertToChar(), "Part failed");
  EXPECT_EQ(top->GetFullDiagnostic(1).ConvertToChar(), "Part failed\nBody failed\nPad.1: the profile is open");
}

TEST(UpdateError, ErrorsThatBlameEachOtherAreWalkedOnce) {
  const QORBaseUnknown_var first = QORMake<TestFeature>(), second = QORMake<TestFeature>();
  const QORMfErrUpdate_var firstError = Fail(first, L"first", {second});
  Fail(second, L"second", {first});
  EXPECT_EQ(Objects(firstError->GetAllSickFeatures()), (std::vector<QORBaseUnknown*>{second.Get(), first.Get()}));
  EXPECT_TRUE(firstError->GetDeepSickFeatures().IsEmpty());
  EXPECT_EQ(firstError->GetFullDiagnostic(1).ConvertToChar(), "first\nsecond");
  // Break the ring so that both can go.
  As<QORIUpdateError>(first)->UnsetUpdateError();
}

TEST(UpdateError, ACloneKeepsDiagnosticFeaturesAndErrorString) {
  const QORBaseUnknown_var feature = QORMake<TestFeature>(), sick = QORMake<TestFeature>();
  auto error = QORMake<QORMfErrUpdate>(0x20001u, "MfErrUpdate", "KivoError");
  error->SetDiagnostic(L"lost");
  error->SetErrorString(L"detail");
  error->AddSickFeature(sick);
  error->SetAssociatedFeature(feature);
  error->SetCycleDetected(1);
  const QORError_var clone = error->CloneSelf();
  const auto& copy = static_cast<const QORMfErrUpdate&>(*clone);
  EXPECT_STREQ(clone->IsA(), "QORMfErrUpdate");
  EXPECT_TRUE(clone->IsAKindOf("QORMfError"));
  EXPECT_EQ(copy.GetDiagnostic().ConvertToChar(), "lost");
  EXPECT_EQ(copy.GetErrorString().ConvertToChar(), "detail");
  EXPECT_EQ(Objects(copy.GetSickFeatures()), (std::vector<QORBaseUnknown*>{sick.Get()}));
  EXPECT_EQ(copy.GetAssociatedFeature(), feature);
  EXPECT_EQ(copy.IsCycleDetected(), 1);
  error->ResetErrorString();
  EXPECT_TRUE(error->GetErrorString().IsEmpty());
}
