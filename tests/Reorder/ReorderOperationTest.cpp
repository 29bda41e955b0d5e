// The public reorder operation: its calling order, its own check that the destination is an authorized
// target, and the diagnoses it hands on.

#include <gtest/gtest.h>

#include "Host/Modeler/QORZviServicesAccess.h"
#include "Kivaform/Reorder/QORIZviReorderOperationPrivate.h"
#include "tests/Reorder/ReorderParts.h"

using ReorderParts::Texts;
using ReorderParts::Unknown;

namespace {

QORIZviReorderOperation_var NewOperation() {
  QORIZviReorderOperation_var operation;
  EXPECT_EQ(QORZviServicesAccess::CreateZviReorderOperation(operation), S_OK);
  return operation;
}

std::vector<std::wstring> Diagnoses(const QORIZviReorderOperation_var& operation) {
  QORListValQORUnicodeString lines;
  EXPECT_EQ(operation->GetDiagnoses(lines), S_OK);
  return Texts(lines);
}

/// A pad and a pocket on its top in a solid body.
struct PadAndPocket {
  Workbench::Part part;
  Workbench::Feature body = ReorderParts::SolidBody(part);
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature pocket;
  PadAndPocket() {
    part.Update();
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({5, 25, 20}), Workbench::Rectangle(10, 10, 30, 40)), 5);
    part.Update();
  }
};

}  // namespace

TEST(ReorderOperation, NothingRunsBeforeInitialize) {
  PadAndPocket model;
  const auto operation = NewOperation();
  const auto modes = As<QORIZviReorderOperationPrivate>(operation);
  ASSERT_TRUE(modes);
  EXPECT_EQ(operation->SetObjectToMove(Unknown(model.pocket)), E_FAIL);
  EXPECT_EQ(operation->SetDestination(model.pad.Spec(), 1), E_FAIL);
  EXPECT_EQ(operation->Move(), E_FAIL);
  EXPECT_EQ(modes->SetForceUpdate(0), E_FAIL);
  EXPECT_EQ(modes->SetReorderInterbranch(1), E_FAIL);
  EXPECT_TRUE(Diagnoses(operation).empty());

  ASSERT_EQ(operation->Initialize(), S_OK);
  EXPECT_EQ(modes->SetForceUpdate(0), S_OK);
  EXPECT_EQ(modes->SetReorderInterbranch(1), S_OK);
}

TEST(ReorderOperation, ADestinationThatIsNoAuthorizedTargetIsRefusedOnce) {
  PadAndPocket model;
  const auto operation = NewOperation();
  operation->Initialize();
  ASSERT_EQ(operation->SetObjectToMove(Unknown(model.pocket)), S_OK);
  EXPECT_EQ(operation->SetDestination(model.pad.Spec(), 1), E_FAIL) << "the pocket rests on the pad's top";
  EXPECT_EQ(Diagnoses(operation), std::vector<std::wstring>{L"The destination is not one where the elements may go."});
  EXPECT_EQ(operation->SetDestination(model.pad.Spec(), 0), E_FAIL) << "a failure closes the operation";
  EXPECT_EQ(operation->Move(), E_FAIL);
  EXPECT_EQ(Diagnoses(operation).size(), 1u);

  EXPECT_EQ(operation->Reset(), S_OK);
  EXPECT_TRUE(Diagnoses(operation).empty());
  EXPECT_EQ(operation->Move(), E_FAIL) << "Reset drops the reorder: a new one starts with Initialize";
  EXPECT_EQ(operation->Initialize(), S_OK);
  EXPECT_EQ(operation->SetObjectToMove(Unknown(model.pocket)), S_OK);
}

TEST(ReorderOperation, TheReorderObjectsDiagnosesComeFirstAndInitializeKeepsThem) {
  PadAndPocket model;
  PadAndPocket other;
  const auto operation = NewOperation();
  operation->Initialize();
  EXPECT_EQ(operation->SetObjectsToMove({Unknown(model.pocket), Unknown(other.pocket)}), E_FAIL);
  EXPECT_EQ(operation->SetDestination(model.pad.Spec(), 0), E_FAIL);
  EXPECT_EQ(operation->Move(), E_FAIL);
  const std::vector<std::wstring> refused{L"Pocket.1 does not belong to the part of the other elements to move."};
  EXPECT_EQ(Diagnoses(operation), refused);

  EXPECT_EQ(operation->Initialize(), S_OK);
  EXPECT_EQ(Diagnoses(operation), refused) << "the reorder object is kept, with its refusal";
  EXPECT_EQ(operation->SetDestination(model.pad.Spec(), 0), E_FAIL);
}
