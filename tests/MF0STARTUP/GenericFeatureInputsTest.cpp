// The inputs repository of a generic feature under the replace machinery: any input may be replaced, each
// asks for a feature, and a replacement re-points the input or is refused with a breadcrumb.

#include <gtest/gtest.h>

#include "Host/Features/QORIAttrBehavior.h"
#include "Host/Features/QORIReplacable.h"
#include "Host/Features/QORIReplace.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/GenericFeatures/QORIZviGenericFeature.h"
#include "Host/Modeler/GenericFeatures/QORIZviGeometricalElement3DWithASet.h"
#include "Host/Modeler/GenericFeatures/QORIZviLog.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0STARTUP/QORZvrLogValue.h"
#include "Workbench/Builder/Part.h"

namespace {

// Starts from a generic feature with one input, Support, that points at the first of two pads. The
// replace interfaces are then asked of the inputs repository, not of the generic feature, and
// Support reads the result back.
class GenericFeatureInputs : public ::testing::Test {
 protected:
  void SetUp() override {
    pad_ = part_.Pad(Workbench::Rectangle(0, 0, 100, 50), 20);
    other_ = part_.Pad(Workbench::Rectangle(200, 0, 300, 50), 10);
    QORIZviGenericFeature_var made;
    ASSERT_EQ(As<QORIZviGenericFeatureInstanciate>(part_.MainBody())->InstanciateGenericFeature(made), S_OK);
    const auto log = As<QORIZviLog>(made);
    QORIZviLog_var inputs, support;
    ASSERT_EQ(log->GetChildLog(QORZviLogProtocolKeys::GFLog::_Inputs, 1, inputs), S_OK);
    // The child is made first and gets its feature with the write below. Its key, Support, is also
    // the name of the attribute read later in the repository.
    ASSERT_EQ(inputs->CreateChildLog("Support", 1, support), S_OK);
    std::unique_ptr<QORZviLogValue> value;
    ASSERT_EQ(QORZvrLogValueFactory().CreateLogSpec(pad_.Spec(), value), S_OK);
    ASSERT_EQ(support->WriteLogValue(*value), S_OK);
    ASSERT_EQ(As<QORIZviGeometricalElement3DWithASet>(made)->GetInputComponent(repository_), S_OK);
    ASSERT_TRUE(repository_);
  }
  // Reads the attribute at each call, so it shows where the input points now and not where it
  // pointed at setup.
  QORISpecObject_var Support() const {
    const auto access = As<QORISpecAttrAccess>(repository_);
    return access->GetSpecObject(access->GetAttrKey("Support"));
  }
  QORBaseUnknown_var Pad() const { return pad_.Spec(); }
  QORBaseUnknown_var Other() const { return other_.Spec(); }

  Workbench::Part part_;
  Workbench::Feature pad_, other_;
  QORISpecObject_var repository_;
};

TEST_F(GenericFeatureInputs, AnyInputMayBeReplacedAndAsksForAFeature) {
  int allowed = 0;
  EXPECT_EQ(As<QORIReplacable>(repository_)->AllowReplace(L"Support", Pad(), allowed), S_OK);
  EXPECT_EQ(allowed, 1);
  // Put back to 0 so that the next call has to set it again.
  allowed = 0;
  EXPECT_EQ(As<QORIReplacable>(repository_)->AllowReplace(L"", nullptr, allowed), S_OK);
  EXPECT_EQ(allowed, 1);

  const auto behavior = As<QORIAttrBehavior>(repository_);
  std::unique_ptr<QORAttrBehaviorList> requested;
  EXPECT_EQ(behavior->GetRequestedBehavior(L"", requested), E_FAIL);
  EXPECT_FALSE(requested);
  // The repository has no input of this name; the answer does not depend on the input existing.
  ASSERT_EQ(behavior->GetRequestedBehavior(L"Anything", requested), S_OK);
  ASSERT_EQ(requested->Size(), 1);
  // Lists count from 1: one behavior, holding one interface.
  ASSERT_EQ((*requested)[1].Size(), 1);
  EXPECT_EQ((*requested)[1][1], QORISpecObject::IID());
}

TEST_F(GenericFeatureInputs, AReplacementRepointsTheInputOrIsRefused) {
  const auto replace = As<QORIReplace>(repository_);
  QORUnicodeString message;
  int valid = 1;
  EXPECT_EQ(replace->IsElementValidForReplace(L"Support", Other(), message, valid, Pad()), S_OK);
  EXPECT_EQ(valid, 1);
  QORBaseUnknown_var replacing = Other();
  // From here on Support holds the second pad, and the refused cases below start from that state.
  ASSERT_EQ(replace->Replace(L"Support", replacing, Pad()), S_OK);
  EXPECT_EQ(Support(), other_.Spec());

  struct Case {
    const char* why;
    const wchar_t* role;
    QORBaseUnknown_var replacing, replaced;
  };
  // Each row breaks one condition. In the first, Pad is given as the element to replace although
  // the input has moved on to Other.
  const Case refused[] = {
      {"the old element is not held", L"Support", Other(), Pad()},
      {"no such input", L"Missing", Pad(), Other()},
      {"the repository itself", L"Support", repository_, Other()},
  };
  for (const Case& each : refused) {
    SCOPED_TRACE(each.why);
    // Made anew for each row, so a breadcrumb left by an earlier case cannot satisfy the checks.
    QORBreadcrumbRecorder recorder;
    // Set to 1 first, so that the 0 found after the call was written by it.
    valid = 1;
    EXPECT_EQ(replace->IsElementValidForReplace(each.role, each.replacing, message, valid, each.replaced), E_FAIL);
    EXPECT_EQ(valid, 0) << "the flag stays as the standard check left it";
    EXPECT_TRUE(recorder.Has(9101, "QOREZvrGenericFeatureInputsReplace::IsElementValidForReplace"));
    // A copy is handed over, which leaves the rows of the table as they are.
    QORBaseUnknown_var element = each.replacing;
    EXPECT_EQ(replace->Replace(each.role, element, each.replaced), E_FAIL);
    EXPECT_TRUE(recorder.Has(9101, "QOREZvrGenericFeatureInputsReplace::Replace"));
    EXPECT_EQ(Support(), other_.Spec()) << "a refused replacement changes nothing";
  }
}

}  // namespace
