// Removing features through the public remove operation: the calling order it enforces, its diagnoses, and
// the features leaving the part.

#include <gtest/gtest.h>

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Services/QORZviServicesAccess.h"
#include "Workbench/Builder/Part.h"

namespace {

// The check is an EXPECT because a fatal ASSERT can only be used in a function returning void. A
// failed creation is reported here and the handle is returned all the same.
QORIZviRemoveOperation_var NewOperation() {
  QORIZviRemoveOperation_var operation;
  EXPECT_EQ(QORZviServicesAccess::CreateZviRemoveOperation(operation), S_OK);
  return operation;
}

// The list is handed over with an entry already in it. The callers compare the whole result, so
// they also prove that GetDiagnosis replaces the old content and does not append to it.
std::vector<std::wstring> Diagnoses(const QORIZviRemoveOperation_var& operation) {
  QORListValQORUnicodeString diagnoses{QORUnicodeString(L"left from before")};
  EXPECT_EQ(operation->GetDiagnosis(diagnoses), S_OK);
  std::vector<std::wstring> texts;
  for (const auto& diagnosis : diagnoses) texts.push_back(diagnosis.Str());
  return texts;
}

}  // namespace

TEST(RemoveOperation, StepsOutOfOrderOrRepeatedFailWithTheirDiagnoses) {
  Workbench::Part part;
  const auto point = part.Point({0, 0, 0});
  const auto operation = NewOperation();

  // Nothing has begun yet, so all three steps fail and each leaves one diagnosis, in call order.
  // Each names the step that should have come directly before it: Begin for the first,
  // SetObjectsToRemove for the other two.
  EXPECT_EQ(operation->SetObjectsToRemove({point.Spec()}), E_FAIL);
  EXPECT_EQ(operation->AllowRemoveChildren(), E_FAIL);
  EXPECT_EQ(operation->Remove(), E_FAIL);
  EXPECT_EQ(Diagnoses(operation), (std::vector<std::wstring>{L"Begin function was not first called",
                                                             L"SetObjectsToRemove function was not first called",
                                                             L"SetObjectsToRemove function was not first called"}));

  ASSERT_EQ(operation->Begin(), S_OK);
  EXPECT_TRUE(Diagnoses(operation).empty()) << "Begin empties the diagnoses";
  // An empty list is refused but does not end the sequence: the next call with a point succeeds
  // without another Begin.
  EXPECT_EQ(operation->SetObjectsToRemove({}), E_FAIL);
  EXPECT_EQ(operation->SetObjectsToRemove({point.Spec()}), S_OK);
  // After this failure the operation counts as not begun. That is why the message asks for Begin
  // and why the step after it fails for want of objects, although a valid list had been accepted.
  EXPECT_EQ(operation->SetObjectsToRemove({point.Spec()}), E_FAIL) << "a repeated step starts the state over";
  EXPECT_EQ(operation->AllowRemoveParents(), E_FAIL);
  EXPECT_EQ(Diagnoses(operation),
            (std::vector<std::wstring>{L"No object to remove", L"Begin function was not first called",
                                       L"SetObjectsToRemove function was not first called"}));
  EXPECT_TRUE(point.Spec()->GetFather()) << "nothing was removed";
  // End succeeds even though the sequence was broken off, and it empties the diagnoses as Begin
  // does.
  EXPECT_EQ(operation->End(), S_OK);
  EXPECT_TRUE(Diagnoses(operation).empty());
}

TEST(RemoveOperation, TheFeaturesGivenLeaveThePartAndAnEntryThatFailsIsReportedWithoutStoppingTheOthers) {
  Workbench::Part part;
  const auto set = part.NewGeometricalSet();
  const auto first = part.Point({0, 0, 0});
  const auto second = part.Point({0, 0, 10});
  const auto kept = part.Point({0, 0, 20});
  const auto last = part.Point({0, 0, 30});
  const auto points = As<QORIDescendants>(set.Spec());
  ASSERT_EQ(points->GetNumberOfChildren(), 4);

  const auto operation = NewOperation();
  operation->Begin();
  // The first point is given twice. The repeated entry is neither an error nor a diagnosis, and
  // two of the four points leave the set.
  ASSERT_EQ(operation->SetObjectsToRemove({first.Spec(), second.Spec(), first.Spec()}), S_OK);
  EXPECT_EQ(operation->Remove(), S_OK);
  EXPECT_TRUE(Diagnoses(operation).empty());
  EXPECT_EQ(points->GetNumberOfChildren(), 2);
  // The kept point was third of four. With the first two gone it moves up to position 1, where
  // counting starts.
  EXPECT_EQ(points->GetPosition(kept.Spec()), 1);
  EXPECT_FALSE(first.Spec()->GetFeatContainer()) << "the feature left its container";
  operation->End();

  // Each case pairs an entry that must fail with a feature that must still go. The object that is
  // no feature has no name to add, so its message ends after the colon, while the point removed
  // earlier is still reported by its name.
  const struct {
    const char* what;
    QORBaseUnknown_var failing;
    const Workbench::Feature& removed;
    std::wstring diagnosis;
  } cases[] = {
      {"an object that is no feature", QORMake<QORBaseUnknown>(), kept, L"Invalid feature: "},
      {"a feature removed already", first.Spec(), last, L"Failed to remove: Point.1"},
  };
  for (const auto& failing : cases) {
    // A new Begin for each case empties the diagnoses, so exactly one text is expected every time.
    operation->Begin();
    // The failing entry stands first, so the removal of the second shows that the loop over the
    // entries went on after the failure.
    ASSERT_EQ(operation->SetObjectsToRemove({failing.failing, failing.removed.Spec()}), S_OK) << failing.what;
    EXPECT_EQ(operation->Remove(), E_FAIL) << failing.what << ": a later success does not hide the failure";
    EXPECT_EQ(Diagnoses(operation), std::vector<std::wstring>{failing.diagnosis}) << failing.what;
    EXPECT_FALSE(failing.removed.Spec()->GetFeatContainer()) << failing.what << ": the next entry is still removed";
    operation->End();
  }
  // Two points were left before the cases, and each case removed one of them.
  EXPECT_EQ(points->GetNumberOfChildren(), 0);
  operation->Begin();
  operation->SetObjectsToRemove({QORMake<QORBaseUnknown>()});
  EXPECT_EQ(operation->Remove(), E_FAIL) << "no feature met";
}
