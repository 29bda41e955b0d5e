// Undoable transactions on the document the current editor shows: an undo request puts its features, their
// order, links and values back as they were when the transaction opened.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Frame/QORApplication.h"
#include "Host/Frame/QOREditor.h"
#include "Host/Frame/QORUndoRequest.h"

QOR_DECLARE_LATE_TYPES(UndoRequestTest, {"UndoBody", "QORSpecObject"}, {"UndoStep", "QORSpecObject"});

namespace {

/// A body of three steps in an edited part document; the last step leans on the second and has a height.
struct EditedPart : ::testing::Test {
  QORApplication_var application = QORApplication::Start("Undo");
  QORDocument_var document;
  QOREditor_var editor;
  QORISpecObject_var body, first, second, third;

  void SetUp() override {
    ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
    editor = QOREditor::Open(document.Get());
    body = Make("UndoBody");
    first = Make("UndoStep");
    second = Make("UndoStep");
    third = Make("UndoStep");
    for (const auto& step : {first, second, third}) As<QORIDescendants>(body)->Append(step);
    third->AddAttribute("Input", QORAttr::Specobject, QORAttr::In);
    third->AddAttribute("Height", QORAttr::Integer, QORAttr::In);
    Access(third)->SetSpecObject(Key(third, "Input"), second.Get());
    Access(third)->SetInteger(Key(third, "Height"), 10);
  }
  ~EditedPart() override {
    editor->Close();
    QORApplication::Stop();
  }
  QORISpecObject_var Make(const char* type) {
    const QORSpecObject_var feature = Features()->CreateFeature(QORLateType::Intern(type));
    return As<QORISpecObject>(static_cast<QORBaseUnknown*>(feature.Get()));
  }
  QORFeatCont* Features() { return dynamic_cast<QORFeatCont*>(document->Container("QORPrtCont").Get()); }
  static QORISpecAttrAccess_var Access(const QORISpecObject_var& feature) { return As<QORISpecAttrAccess>(feature); }
  static QORISpecAttrKey_var Key(const QORISpecObject_var& feature, const char* name) {
    return Access(feature)->GetAttrKey(name);
  }
  std::vector<QORISpecObject*> Steps() {
    std::vector<QORISpecObject*> steps;
    const auto members = As<QORIDescendants>(body);
    for (int position = 1; position <= members->GetNumberOfChildren(); ++position)
      steps.push_back(members->GetChildAtPosition(position).Get());
    return steps;
  }
  /// Moves the third step to the front, points it at the first step and raises it.
  void Edit() {
    As<QORIDescendants>(body)->SetPosition(third, 1);
    Access(third)->SetSpecObject(Key(third, "Input"), first.Get());
    Access(third)->SetInteger(Key(third, "Height"), 30);
  }
};

TEST_F(EditedPart, AnUndoRequestPutsOrderLinksAndValuesBack) {
  const std::vector<QORISpecObject*> before = Steps();
  const std::int64_t transaction = QORAfrNewTransaction("Edit", 1);
  ASSERT_NE(transaction, 0);
  Edit();
  ASSERT_NE(Steps(), before);

  QORUndoRequest request("Edit", "Edit", 0, 1);
  request.SetTransaction(transaction);
  EXPECT_EQ(QORAfrExecuteUndo(request), S_OK);
  EXPECT_EQ(Steps(), before);
  EXPECT_EQ(Access(third)->GetSpecObject(Key(third, "Input")), second);
  EXPECT_EQ(Access(third)->GetInteger(Key(third, "Height")), 10);
  EXPECT_EQ(third->GetFather(), body);
  EXPECT_EQ(application->UndoRequests(), std::vector<std::string>{"Edit"});
  EXPECT_FALSE(application->IsInTransaction()) << "the open transaction ends before it is undone";
}

TEST_F(EditedPart, OnlyTheLatestTransactionStillToUndoIsTakenBack) {
  const std::int64_t earlier = QORAfrNewTransaction("Earlier", 1);
  const std::int64_t later = QORAfrNewTransaction("Later", 1);
  Edit();
  application->EndTransaction();
  QORUndoRequest request("Earlier", "Earlier", 0, 1);
  request.SetTransaction(earlier);
  EXPECT_EQ(QORAfrExecuteUndo(request), E_FAIL);
  EXPECT_EQ(Access(third)->GetInteger(Key(third, "Height")), 30) << "a refused request changes nothing";

  request.SetTransaction(later);
  EXPECT_EQ(QORAfrExecuteUndo(request), S_OK);
  EXPECT_EQ(Access(third)->GetInteger(Key(third, "Height")), 10);
  EXPECT_EQ(QORAfrExecuteUndo(request), E_FAIL) << "undone already";
}

TEST(UndoRequest, WithoutAMainApplicationThereIsNoTransactionToUndo) {
  EXPECT_EQ(QORAfrNewTransaction("Edit", 1), 0);
  QORUndoRequest request("Edit", "Edit", 0, 1);
  EXPECT_EQ(QORAfrExecuteUndo(request), E_FAIL);
}

}  // namespace
