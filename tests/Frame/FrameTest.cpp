// The main application, its transactions and end-of-transaction event, undo requests, commands, command
// headers, the execution log and editors.

#include <gtest/gtest.h>

#include "Host/Frame/QORApplication.h"
#include "Host/Frame/QORCommandHeader.h"
#include "Host/Frame/QOREditor.h"
#include "Host/Frame/QORExecutionLog.h"

namespace {

// Exercises the shared state of the frame: the main application, the commands waiting for
// deletion, the command headers found by name, the execution log and the current editor. That
// state is reached through static calls and outlives a single test, so a test that needs an
// application holds a MainApplication, while the log and editor tests stop or close by hand what
// they opened. The two types registered here supply a plain document and the extension through
// which it answers for its editor.
class TestDocument : public QORBaseUnknown {
  QOR_CLASS(TestDocument);
};
class TestEditorOfDocument : public QOREditorOfDocumentExt {
  QOR_CLASS(TestEditorOfDocument);
};
QOR_REGISTER(TestDocument);
// The registration ties the extension to TestDocument and names the interface it answers, which is
// what lets the editor test ask a plain TestDocument for QORIZviEditorOfDocument.
QOR_REGISTER(TestEditorOfDocument)
    .Kind(2)
    .Base("QOREditorOfDocumentExt")
    .Extends("TestDocument")
    .Answers<QORIZviEditorOfDocument>();

// Keeps an application running for the length of one scope. The stop sits in the destructor so
// that it also runs when a failed ASSERT returns early, and the next test again finds no main
// application.
struct MainApplication {
  QORApplication_var application = QORApplication::Start("Test");
  ~MainApplication() { QORApplication::Stop(); }
};

TEST(Application, ABatchProcessHasNoMainApplication) {
  EXPECT_EQ(QORApplication::MainApplication(), nullptr);
  {
    MainApplication main;
    EXPECT_EQ(QORApplication::MainApplication(), main.application.Get());
  }
  EXPECT_EQ(QORApplication::MainApplication(), nullptr);
}

TEST(Application, TheEndOfATransactionCallsItsSubscribersWithTheirData) {
  MainApplication main;
  auto receiver = QORMake<QORCommand>(nullptr, "Receiver");
  // Just the address counts: it is handed back to the callback as an opaque pointer, and the value
  // is never read.
  int data = 0;
  std::vector<std::pair<QORCommand*, void*>> calls;
  main.application->Subscribe(QORApplication::EndTransactionEvent, receiver.Get(), &data,
                              [&](QORCommand* who, void* what) { calls.emplace_back(who, what); });
  main.application->BeginTransaction("Pad");
  EXPECT_TRUE(main.application->IsInTransaction());
  // Neither subscribing nor beginning a transaction may fire the event.
  EXPECT_TRUE(calls.empty());
  main.application->EndTransaction();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].first, receiver.Get());
  EXPECT_EQ(calls[0].second, &data);

  EXPECT_EQ(main.application->Unsubscribe(QORApplication::EndTransactionEvent, receiver.Get()), 1);
  // Ends with no transaction begun since the last end. No call comes, as the receiver has
  // unsubscribed, yet the expected list holds an empty name after "Pad".
  main.application->EndTransaction();
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(main.application->Transactions(), (std::vector<std::string>{"Pad", ""}));
}

TEST(Application, AReceiverThatIsGoneIsNotCalled) {
  MainApplication main;
  int calls = 0;
  {
    // The handle in this block goes away without an Unsubscribe. The subscription must therefore
    // not keep the receiver alive, and the application must neither call nor count it afterwards.
    auto receiver = QORMake<QORCommand>();
    main.application->Subscribe(QORApplication::EndTransactionEvent, receiver.Get(), nullptr,
                                [&](QORCommand*, void*) { ++calls; });
    EXPECT_EQ(main.application->CountSubscribers(QORApplication::EndTransactionEvent), 1);
  }
  main.application->EndTransaction();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(main.application->CountSubscribers(QORApplication::EndTransactionEvent), 0);
}

TEST(Application, UndoRequestsTakeTheTransactionsBackInTurn) {
  MainApplication main;
  main.application->BeginTransaction("Pad");
  main.application->BeginTransaction("Pocket");  // ends the pad first
  main.application->EndTransaction();
  // Two transactions were recorded, so two requests succeed, latest first. The third finds none
  // left, fails and adds no name to the list.
  EXPECT_EQ(main.application->RequestUndo(), S_OK);
  EXPECT_EQ(main.application->RequestUndo(), S_OK);
  EXPECT_EQ(main.application->RequestUndo(), E_FAIL);
  EXPECT_EQ(main.application->UndoRequests(), (std::vector<std::string>{"Pocket", "Pad"}));
}

TEST(Command, DeferredDeletionKeepsTheCommandUntilTheTransactionEnds) {
  MainApplication main;
  // A weak reference watches the command without owning it, so once the local handle is gone
  // IsAlive shows whether the deferral alone still holds the command.
  QORWeakRef<QORCommand> watched;
  {
    auto command = QORMake<QORCommand>(nullptr, "Receiver");
    watched = QORWeakRef<QORCommand>(command.Get());
    QORCommandDeletion::Defer(command.Get());
  }
  EXPECT_TRUE(watched.IsAlive());
  EXPECT_EQ(QORCommandDeletion::PendingCount(), 1);
  // No transaction was begun here: the end by itself empties the pending deletions.
  main.application->EndTransaction();
  EXPECT_FALSE(watched.IsAlive());
  EXPECT_EQ(QORCommandDeletion::PendingCount(), 0);

  EXPECT_EQ(QORCommand::IsCapture(), 0);
  QORCommand::SetReplay(1);
  EXPECT_EQ(QORCommand::IsReplay(), 1);
  // The replay flag is static, so it is set back for the tests that run later in the process.
  QORCommand::SetReplay(0);
}

TEST(CommandHeader, AHeaderIsFoundByNameWhileItLivesAndTheLatestOfANameWins) {
  EXPECT_FALSE(QORCommandHeader::GetHeader("Pad"));
  // The lookup does not keep a header alive, so the handle is held to the end of the test.
  const QORCommandHeader_var pad = QORCommandHeader::Create("Pad", "PadCommand");
  EXPECT_EQ(QORCommandHeader::GetHeader("Pad"), pad);
  EXPECT_EQ(pad->GetCommand(), "PadCommand");
  {
    const QORCheckHeader_var check = QORCheckHeader::Create("Pad", "PadCommand", 5);
    EXPECT_EQ(QORCommandHeader::GetHeader("Pad").Get(), check.Get());
    EXPECT_EQ(check->GetState(), 1);
    check->SetState(0);
    EXPECT_EQ(check->GetState(), 0);
  }
  // The first header is still held by `pad` here, yet the lookup finds nothing: the later header
  // took over the name, and the end of that one does not give it back.
  EXPECT_FALSE(QORCommandHeader::GetHeader("Pad")) << "the check header that replaced it is gone";
  EXPECT_FALSE(QORCommandHeader::GetHeader(nullptr));
}

TEST(ExecutionLog, AnActiveLogKeepsThePicksAndTheInputsJournaledIntoIt) {
  const QORBaseUnknown_var picked = QORMake<TestDocument>();
  const QORBaseUnknown_var other = QORMake<TestDocument>();
  EXPECT_EQ(QORExecutionLog::IsActive(), 0);
  EXPECT_EQ(QORJournalingInputSpecSink::Get(), nullptr);
  // A pick recorded while no log is active is dropped, and no error is raised.
  QORExecutionLog::RecordPick(picked);

  QORExecutionLog::Start();
  EXPECT_EQ(VELOXReference(picked).IsSelectionObject(), 0) << "picked before the log started";
  QORExecutionLog::RecordPick(picked);
  EXPECT_EQ(VELOXReference(picked).IsSelectionObject(), 1);
  EXPECT_EQ(VELOXReference(other).IsSelectionObject(), 0);
  QORJournalingInputSpecSink* sink = QORJournalingInputSpecSink::Get();
  ASSERT_NE(sink, nullptr);
  EXPECT_EQ(sink->GetCurrentIndex(), 1);
  EXPECT_EQ(sink->PutInput("Boundary", sink->GetCurrentIndex(), picked), S_OK);
  // Steps on from index 1, so that the 2 passed next is the current index and the null value is
  // what stands out in the refused call.
  sink->NextIndex();
  EXPECT_EQ(sink->PutInput("Boundary", 2, QORBaseUnknown_var()), E_INVALIDARG);
  QORExecutionLog::Stop();

  EXPECT_EQ(VELOXReference(picked).IsSelectionObject(), 0);
  // Stopping ends the selection answers but leaves the inputs in place until the next start clears
  // them. One entry is expected, as the refused null input was not kept.
  ASSERT_EQ(QORExecutionLog::Inputs().size(), 1u) << "readable once stopped";
  EXPECT_EQ(QORExecutionLog::Inputs()[0].value, picked);
  QORExecutionLog::Start();
  EXPECT_TRUE(QORExecutionLog::Inputs().empty());
  EXPECT_TRUE(QORExecutionLog::Picks().empty());
  // The first session had moved past index 1, so this shows that a start resets the index too.
  EXPECT_EQ(QORJournalingInputSpecSink::Get()->GetCurrentIndex(), 1);
  QORExecutionLog::Stop();
}

TEST(Editor, TheCurrentEditorMayBeNullAndADocumentFindsItsOwn) {
  EXPECT_EQ(QOREditor::GetCurrentEditor(), nullptr);
  auto document = QORMake<TestDocument>();
  auto other = QORMake<TestDocument>();
  // The extension answers even when no editor shows the document, so it is the result of GetEditor
  // that a caller has to test.
  EXPECT_FALSE(As<QORIZviEditorOfDocument>(document)->GetEditor());

  QOREditor_var editor = QOREditor::Open(document.Get());
  editor->SetFlag(1);
  ASSERT_NE(editor->GetViewer(), nullptr);
  EXPECT_STREQ(editor->GetViewer()->GetViewName(), "MfDefault3DView");
  EXPECT_EQ(QOREditor::GetCurrentEditor(), editor.Get());
  EXPECT_EQ(As<QORIZviEditorOfDocument>(document)->GetEditor(), editor);
  EXPECT_EQ(As<QORIZviEditorOfDocument>(document)->GetEditor()->GetFlag(), 1);
  EXPECT_FALSE(As<QORIZviEditorOfDocument>(other)->GetEditor());

  // Being current and being open are separate states: clearing the current editor leaves the
  // document's link to it, and Close is what breaks that link.
  QOREditor::SetCurrentEditor(nullptr);
  EXPECT_EQ(QOREditor::GetCurrentEditor(), nullptr);
  EXPECT_EQ(As<QORIZviEditorOfDocument>(document)->GetEditor(), editor);  // still open
  editor->Close();
  EXPECT_FALSE(As<QORIZviEditorOfDocument>(document)->GetEditor());
  QOREditor::SetCurrentEditor(editor.Get());  // a closed editor cannot become current
  EXPECT_EQ(QOREditor::GetCurrentEditor(), nullptr);
}

}  // namespace
