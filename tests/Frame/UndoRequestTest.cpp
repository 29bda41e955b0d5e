// Undoable transactions on the document the current editor shows: an undo request puts its features, their
// order, links and values back as they were when the transaction opened, those deleted since among them, and
// takes back the modifications logged on them since; a redo makes all of it again.

#include <gtest/gtest.h>

#include <functional>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecModification.h"
#include "Host/Frame/QORApplication.h"
#include "Host/Frame/QOREditor.h"
#include "Host/Frame/QORUndoRequest.h"

// Runs undo and redo on a part document whose body holds three steps, then compares order, links,
// values and the calls made on logged modifications. The fixture starts the application, opens an
// editor on the document and builds the body before a transaction opens, so all of that belongs to
// the state an undo returns to. Tests then open a transaction, edit, and undo either with a
// request that carries the transaction's identifier or through the application, which also does
// the redo. The last test goes without an application.
QOR_DECLARE_LATE_TYPES(UndoRequestTest, {"UndoBody", "QORSpecObject"}, {"UndoStep", "QORSpecObject"});

namespace {

/// A modification that writes what it is told into a shared journal.
class JournaledModification : public QORSpecModification {
  QOR_CLASS(JournaledModification);

 public:
  JournaledModification() : JournaledModification(nullptr, "") {}
  JournaledModification(std::vector<std::string>* journal, std::string name)
      : QORSpecModification(7), journal_(journal), name_(std::move(name)) {}
  HRESULT WSUndo() override { return Note("undo"); }
  HRESULT WSRedo() override { return Note("redo"); }
  HRESULT WSAfterUndo() override { return Note("after undo"); }
  HRESULT WSAfterRedo() override { return Note("after redo"); }

 private:
  HRESULT Note(const char* what) {
    // The journal may be null, in which case nothing is noted and the call still succeeds.
    // Otherwise "second" with "undo" gives the entry "second undo".
    if (journal_) journal_->push_back(name_ + " " + what);
    return S_OK;
  }
  // Not owned: the test's vector has to outlive each undo or redo that can reach this
  // modification.
  std::vector<std::string>* journal_;
  std::string name_;
};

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
    // The order of appending gives the steps positions 1, 2 and 3, the order the tests compare
    // against.
    for (const auto& step : {first, second, third}) As<QORIDescendants>(body)->Append(step);
    // The attributes are added before their keys are looked up. Both are inputs, which matters for
    // redo: a changed input blocks it, while a changed output does not.
    third->AddAttribute("Input", QORAttr::Specobject, QORAttr::In);
    third->AddAttribute("Height", QORAttr::Integer, QORAttr::In);
    Access(third)->SetSpecObject(Key(third, "Input"), second.Get());
    Access(third)->SetInteger(Key(third, "Height"), 10);
  }
  // Closes the editor while the application is still running. The fixture's handles are members
  // and are released after this body.
  ~EditedPart() override {
    editor->Close();
    QORApplication::Stop();
  }
  // Creates the feature in the document's container but not under the body, so a caller that wants
  // it as a step has to append it.
  QORISpecObject_var Make(const char* type) {
    const QORSpecObject_var feature = Features()->CreateFeature(QORLateType::Intern(type));
    return As<QORISpecObject>(feature);
  }
  QORFeatCont* Features() { return dynamic_cast<QORFeatCont*>(document->Container("QORPrtCont").Get()); }
  static QORISpecAttrAccess_var Access(const QORISpecObject_var& feature) { return As<QORISpecAttrAccess>(feature); }
  static QORISpecAttrKey_var Key(const QORISpecObject_var& feature, const char* name) {
    return Access(feature)->GetAttrKey(name);
  }
  // The pointers own nothing and serve to compare identity and order; the tests' own handles keep
  // the steps alive. Positions count from 1, so the loop includes the number of children itself.
  std::vector<QORISpecObject*> Steps() {
    std::vector<QORISpecObject*> steps;
    const auto members = As<QORIDescendants>(body);
    for (int position = 1; position <= members->GetNumberOfChildren(); ++position)
      steps.push_back(members->GetChildAtPosition(position).Get());
    return steps;
  }
  /// Moves the third step to the front, points it at the first step and raises it.
  void Edit() {
    // Turns first, second, third into third, first, second.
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
  // Without this check an edit that changed nothing would let the comparison after the undo pass.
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
  // The edit runs with this transaction open, so the whole change belongs to `later`.
  const std::int64_t later = QORAfrNewTransaction("Later", 1);
  Edit();
  application->EndTransaction();
  QORUndoRequest request("Earlier", "Earlier", 0, 1);
  request.SetTransaction(earlier);
  EXPECT_EQ(QORAfrExecuteUndo(request), E_FAIL);
  EXPECT_EQ(Access(third)->GetInteger(Key(third, "Height")), 30) << "a refused request changes nothing";

  // The request is still named "Earlier" and now succeeds, so the identifier and not the name
  // selects the transaction.
  request.SetTransaction(later);
  EXPECT_EQ(QORAfrExecuteUndo(request), S_OK);
  EXPECT_EQ(Access(third)->GetInteger(Key(third, "Height")), 10);
  EXPECT_EQ(QORAfrExecuteUndo(request), E_FAIL) << "undone already";
}

TEST_F(EditedPart, ARedoMakesTheUndoneTransactionAgainWithItsModifications) {
  std::vector<std::string> journal;
  const auto earlier = QORMake<JournaledModification>(&journal, "first");
  const auto later = QORMake<JournaledModification>(&journal, "second");
  EXPECT_EQ(QORSpecPubServices::LogForUndoRedo(Features(), earlier.Get()), E_FAIL) << "no undo step to take it back";
  EXPECT_EQ(application->RequestRedo(), E_FAIL);

  const std::int64_t transaction = QORAfrNewTransaction("Edit", 1);
  Edit();
  ASSERT_EQ(QORSpecPubServices::LogForUndoRedo(Features(), earlier.Get()), S_OK);
  ASSERT_EQ(QORSpecPubServices::LogForUndoRedo(Features(), later.Get()), S_OK);
  EXPECT_EQ(QORSpecPubServices::LogForUndoRedo(Features(), nullptr), E_INVALIDARG);
  const std::vector<QORISpecObject*> steps = Steps();
  QORUndoRequest request("Edit", "Edit", 0, 1);
  request.SetTransaction(transaction);
  ASSERT_EQ(QORAfrExecuteUndo(request), S_OK);
  // The undo calls run against the order of logging, so that the last modification is taken back
  // first. The calls after it run in logging order, and start once both undo calls are done.
  EXPECT_EQ(journal, (std::vector<std::string>{"second undo", "first undo", "first after undo", "second after undo"}));
  EXPECT_TRUE(Features()->Modifications().empty());
  EXPECT_EQ(Access(third)->GetInteger(Key(third, "Height")), 10);

  journal.clear();
  ASSERT_EQ(application->RequestRedo(), S_OK);
  // Unlike the undo, a redo keeps to the order of logging in both rounds.
  EXPECT_EQ(journal, (std::vector<std::string>{"first redo", "second redo", "first after redo", "second after redo"}));
  // The undo had emptied this list. The redo puts the same objects back in their first order, not
  // copies.
  ASSERT_EQ(Features()->Modifications().size(), 2u);
  EXPECT_EQ(Features()->Modifications()[0].Get(), earlier.Get());
  EXPECT_EQ(Access(third)->GetInteger(Key(third, "Height")), 30);
  EXPECT_EQ(Access(third)->GetSpecObject(Key(third, "Input")), first);
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(application->RequestRedo(), E_FAIL) << "redone already";

  ASSERT_EQ(application->RequestUndo(), S_OK) << "a redone transaction can be undone again";
  EXPECT_EQ(Access(third)->GetInteger(Key(third, "Height")), 10);
  // Opening the transaction is enough to drop what the undo above had left to redo; no edit is
  // made in it.
  QORAfrNewTransaction("Another", 1);
  EXPECT_EQ(application->RequestRedo(), E_FAIL) << "a new transaction leaves nothing to redo";
}

TEST_F(EditedPart, AnUndoBringsBackADeletedStepWithItsLinksAndARedoDeletesItAgain) {
  const std::vector<QORISpecObject*> before = Steps();
  const std::int64_t transaction = QORAfrNewTransaction("Delete", 1);
  // Made and removed within the transaction, so it was not there when the transaction opened and
  // the undo must leave it out.
  const QORISpecObject_var made = Make("UndoStep");
  As<QORIDescendants>(body)->Append(made);
  As<LifeCycleObject>(made)->remove(0);
  As<LifeCycleObject>(second)->remove(0);
  // The fixture's handle still reaches the removed step; having no container is what marks it as
  // deleted.
  ASSERT_FALSE(second->GetFeatContainer());
  ASSERT_FALSE(Access(third)->GetSpecObject(Key(third, "Input")));

  QORUndoRequest request("Delete", "Delete", 0, 1);
  request.SetTransaction(transaction);
  ASSERT_EQ(QORAfrExecuteUndo(request), S_OK);
  // The very same object returns to the container, which is why the addresses in `before` and the
  // handle `second` still match.
  EXPECT_TRUE(second->GetFeatContainer());
  EXPECT_EQ(Steps(), before);
  EXPECT_EQ(second->GetFather(), body);
  EXPECT_EQ(Access(third)->GetSpecObject(Key(third, "Input")), second);
  EXPECT_FALSE(made->GetFeatContainer()) << "a step made in the transaction is not there to bring back";

  ASSERT_EQ(application->RequestRedo(), S_OK);
  EXPECT_FALSE(second->GetFeatContainer());
  EXPECT_EQ(Steps(), (std::vector<QORISpecObject*>{first.Get(), third.Get()}));
  EXPECT_FALSE(Access(third)->GetSpecObject(Key(third, "Input")));
}

TEST_F(EditedPart, ARedoIsRefusedAndChangesNothingOnceTheUndoneDocumentIsEditedButNotForWhatABuildWrites) {
  third->AddAttribute("Area", QORAttr::Integer, QORAttr::Out);
  const auto height = [&] { return Access(third)->GetInteger(Key(third, "Height")); };
  // Leaves one transaction to redo and the document as it was: the height goes up by 5 and back
  // again. The answer is that of the undo.
  const auto raiseAndUndo = [&] {
    const std::int64_t transaction = QORAfrNewTransaction("Raise", 1);
    Access(third)->SetInteger(Key(third, "Height"), height() + 5);
    QORUndoRequest request("Raise", "Raise", 0, 1);
    request.SetTransaction(transaction);
    return QORAfrExecuteUndo(request);
  };

  ASSERT_EQ(raiseAndUndo(), S_OK);
  // Written with no transaction open, so it is the changed input itself that blocks the redo, and
  // not a newly opened transaction.
  Access(third)->SetInteger(Key(third, "Height"), 20);
  EXPECT_EQ(application->RequestRedo(), E_FAIL);
  EXPECT_EQ(height(), 20);
  // Returns the height to the 10 that the undo had left, so the inputs match again. Area now
  // differs, but as an output it does not count, and the redo gives 10 + 5 = 15.
  Access(third)->SetInteger(Key(third, "Height"), 10);
  Access(third)->SetInteger(Key(third, "Area"), 7);
  ASSERT_EQ(application->RequestRedo(), S_OK) << "the edit is taken back and an output is no edit";
  EXPECT_EQ(height(), 15);

  const struct {
    const char* edit;
    std::function<void()> make;
  } edits[] = {
      {"a new input", [&] { Access(third)->SetSpecObject(Key(third, "Input"), first.Get()); }},
      {"another order", [&] { As<QORIDescendants>(body)->SetPosition(first, 3); }},
      {"a step made", [&] { Make("UndoStep"); }},
      {"a modification logged",
       [&] { QORSpecPubServices::LogForUndoRedo(Features(), QORMake<JournaledModification>(nullptr, "late").Get()); }},
      {"a step deleted", [&] { As<LifeCycleObject>(second)->remove(0); }},
  };
  // The edits pile up, as none is taken back between rounds. Each round opens and undoes a new
  // transaction, which gives it a fresh redo to refuse, and the height returns to 15 each time.
  // Deleting the second step comes last, when the third step's input already points at the first.
  for (const auto& edit : edits) {
    SCOPED_TRACE(edit.edit);
    const std::int64_t undone = height();
    ASSERT_EQ(raiseAndUndo(), S_OK);
    edit.make();
    // Taken after the edit, since a refused redo must leave the edit itself in place too.
    const std::vector<QORISpecObject*> steps = Steps();
    // A step that is made but not appended does not show in Steps(), so the container's features
    // are counted as well.
    const std::size_t count = Features()->Features().size();
    const QORISpecObject_var input = Access(third)->GetSpecObject(Key(third, "Input"));
    EXPECT_EQ(application->RequestRedo(), E_FAIL);
    EXPECT_EQ(height(), undone) << "the undone raise stays undone";
    EXPECT_EQ(Steps(), steps);
    EXPECT_EQ(Features()->Features().size(), count);
    EXPECT_EQ(Access(third)->GetSpecObject(Key(third, "Input")), input);
  }
}

TEST_F(EditedPart, ARequestThatTakesBackARefusedChangeLeavesItAndWhatFollowedItNothingToRedo) {
  const std::int64_t earlier = QORAfrNewTransaction("Earlier", 1);
  Access(third)->SetInteger(Key(third, "Height"), 20);
  QORAfrNewTransaction("Later", 1);
  Access(third)->SetInteger(Key(third, "Height"), 30);
  application->EndTransaction();
  // Takes back "Later", from 30 to 20, and leaves it as the step to redo.
  ASSERT_EQ(application->RequestUndo(), S_OK);

  QORUndoRequest request("Earlier", "Earlier", 0, 1);
  request.SetTransaction(earlier);
  // With redo switched off, this undo goes from 20 to 10 and leaves no step of its own to redo. It
  // must drop "Later" as well, because its 30 was set on top of the 20 that is now gone.
  request.SetRedoable(0);
  ASSERT_EQ(QORAfrExecuteUndo(request), S_OK);
  EXPECT_EQ(Access(third)->GetInteger(Key(third, "Height")), 10);
  EXPECT_EQ(application->RequestRedo(), E_FAIL) << "the later step was made on the refused one";
  EXPECT_EQ(Access(third)->GetInteger(Key(third, "Height")), 10);
}

// Does not use the fixture, which would start an application. An identifier of 0 stands for no
// transaction, and a request that was given no identifier fails.
TEST(UndoRequest, WithoutAMainApplicationThereIsNoTransactionToUndo) {
  EXPECT_EQ(QORAfrNewTransaction("Edit", 1), 0);
  QORUndoRequest request("Edit", "Edit", 0, 1);
  EXPECT_EQ(QORAfrExecuteUndo(request), E_FAIL);
}

}  // namespace

QOR_REGISTER(JournaledModification).Base("QORSpecModification");
