// The change of an input's source on a face of another part's document imported with its link: a source of
// another document is reached through the input's own link, pointed at it, and the document keeps no link to
// the former source; a source of the input's own part drops the link, and a link is made for a source of
// another document as an import's is. The change survives saving and opening, and an undo takes it back.

#include <gtest/gtest.h>

#include <string>

#include "Host/Features/QORIReplace.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecEvents.h"
#include "Host/Frame/QORApplication.h"
#include "Host/Frame/QOREditor.h"
#include "Host/Frame/QORUndoRequest.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Product/QORXDLLinks.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Kivaform/QORMfImport/QORIMfInput.h"
#include "Kivaform/QORMfImport/QORMfInputExt.h"
#include "tests/QORMfImport/FrontFaceImport.h"
#include "tests/Support/QORTestFiles.h"

namespace {

/// The front face import, and a third part whose body may become its source.
struct InputSourceChange : FrontFaceImport {
  // The part has to be declared before the pad, since members are initialised in the order of
  // their declaration and the pad is built in it.
  Workbench::Part third;
  Workbench::Feature block = third.Pad(Workbench::Rectangle(10, 10), 10);

  // A fatal check inside the base's SetUp leaves just that function, so the import is checked
  // again here. Failing here, the test body is not run, and the tests can use the import without a
  // check of their own.
  void SetUp() override {
    FrontFaceImport::SetUp();
    ASSERT_TRUE(import);
    third.Update();
  }

  // Gives a null handle unless the part holds exactly one input, so a test never picks one of
  // several by chance. The list counts from 1.
  static QORISpecObject_var InputOf(const Workbench::Part& part) {
    const auto container = As<QORIContainer>(part.Document()->Container("QORPrtCont"));
    const QORListValQORBaseUnknown_var inputs = container->ListMembers(QORIMfInput::InterfaceName());
    return inputs.Size() == 1 ? As<QORISpecObject>(inputs[1]) : QORISpecObject_var();
  }
  // Goes from the interface to the class behind it, to reach GetSource, GetPrdInput and
  // ChangeSource. The result is a raw pointer and null if another class answers the interface; it
  // keeps nothing alive, so the caller's handle on the input must outlast its use.
  static QORMfInputExt* Extension(const QORISpecObject_var& input) {
    return dynamic_cast<QORMfInputExt*>(As<QORIMfInput>(input).Get());
  }
  /// The links across documents of the part's document, by what they point at (empty for a target that
  /// cannot be reached).
  static QORListValQORBaseUnknown_var LinkTargets(const Workbench::Part& part) {
    // The container is asked anew at each call, so the list shows the links as they are after a
    // replace, an undo or a reopening.
    const auto container = As<QORIContainer>(part.Document()->Container("QORPrtCont"));
    QORListValQORBaseUnknown_var targets;
    for (const QORBaseUnknown_var& member : container->ListMembers(QORIXDLInput::InterfaceName())) {
      QORBaseUnknown_var target;
      // The status is not looked at and the target is appended even when it stayed null. The size
      // of the list is therefore the number of links, reachable or not: one link whose target is
      // closed gives size 1 with a null at index 1.
      As<QORIXDLInput>(member)->GetPointedElement(target, 0);
      targets.Append(target);
    }
    return targets;
  }
  /// The first link across documents of the part's document.
  static QORBaseUnknown_var LinkOf(const Workbench::Part& part) {
    // With several links the choice would depend on the order of the container's list, so a test
    // that uses this first checks that there is exactly one.
    const auto container = As<QORIContainer>(part.Document()->Container("QORPrtCont"));
    const QORListValQORBaseUnknown_var links = container->ListMembers(QORIXDLInput::InterfaceName());
    return links.Size() > 0 ? links[1] : QORBaseUnknown_var();
  }
  QORBaseUnknown_var ThirdBody() const { return third.MainBody(); }
  // Takes the way of the generic replace interface, where other tests call ChangeSource on the
  // extension directly. A failed check here leaves this helper and not the test, so the tests look
  // at the source again afterwards.
  void Replace(const QORISpecObject_var& input, const QORBaseUnknown_var& by) const {
    // A copy of the handle is passed on, so the caller's own handle stays as it is.
    QORBaseUnknown_var replacing = by;
    // Read before the call, because the replace is given both the new and the former source.
    const QORBaseUnknown_var former = Extension(input)->GetSource();
    ASSERT_EQ(As<QORIReplace>(input)->Replace(QORUnicodeString(L"PrdInput"), replacing, former), S_OK);
  }
};

TEST_F(InputSourceChange, ASourceOfAnotherDocumentIsReachedThroughTheInputsOwnLinkAfterSavingAndOpening) {
  const QORISpecObject_var input = InputOf(target);
  // GetPrdInput gives what the input points at directly, here the link, while GetSource gives the
  // element at the far end. The link is kept from before the replace, to compare its identity with
  // the one found after it.
  const QORISpecObject_var link = Extension(input)->GetPrdInput();
  ASSERT_TRUE(As<QORIXDLInput>(link));
  Replace(input, ThirdBody());
  EXPECT_EQ(Extension(input)->GetPrdInput(), link) << "the input keeps its link";
  EXPECT_EQ(Extension(input)->GetSource(), ThirdBody());
  // The count and the target are checked together: a second link left beside the first would give
  // 2, and a link that was not pointed anew would still give the former source at index 1.
  QORListValQORBaseUnknown_var targets = LinkTargets(target);
  ASSERT_EQ(targets.Size(), 1) << "no link to the former source is left";
  EXPECT_EQ(targets[1], ThirdBody());

  target.Reopen((QORTestSupport::TempDir("InputSourceChange") / "Target.QORPart").string());
  // The input is looked up again in the reopened document, since the handle above was taken before
  // the reopening. The third part stays open meanwhile, so the link can reach its body.
  const QORISpecObject_var opened = InputOf(target);
  ASSERT_TRUE(opened);
  EXPECT_EQ(Extension(opened)->GetSource(), ThirdBody());
  targets = LinkTargets(target);
  ASSERT_EQ(targets.Size(), 1);
  EXPECT_EQ(targets[1], ThirdBody());
}

TEST_F(InputSourceChange, ASourceOfItsOwnPartDropsTheLinkAndOneOfAnotherDocumentGetsALinkAsAnImportDoes) {
  const QORISpecObject_var input = InputOf(target);
  const Workbench::Feature local = target.Point({1, 2, 3});
  // The point lies in the same part as the input, so no link is needed: GetPrdInput then gives the
  // point itself, and the number of links falls from 1 to 0.
  Extension(input)->ChangeSource(local.Spec());
  EXPECT_EQ(Extension(input)->GetPrdInput(), local.Spec()) << "pointed at directly";
  EXPECT_EQ(LinkTargets(target).Size(), 0) << "the link it read through went";

  // Starts from an input that has no link any more, so a link has to be made here. In the test
  // above there was one to point anew.
  Extension(input)->ChangeSource(ThirdBody());
  const auto link = As<QORIXDLInput>(Extension(input)->GetPrdInput());
  ASSERT_TRUE(link) << "a source of another document is reached through a link";
  QORString kind, role;
  // A link made for a changed source has to carry this kind and role, or it would differ from the
  // link that an import makes.
  link->GetLinkKind(kind, role);
  EXPECT_EQ(kind.Str(), "RefRef");
  EXPECT_EQ(role.Str(), "Geometry");
  EXPECT_EQ(Extension(input)->GetSource(), ThirdBody());
  EXPECT_EQ(LinkTargets(target).Size(), 1);
}

TEST_F(InputSourceChange, ANewSourceOfAnotherDocumentIsHeardOnceTheInputLooksAgain) {
  const QORISpecObject_var input = InputOf(target);
  // The answer is dropped: the call is there to make the input look at its source once before the
  // change, so that it starts from the former source.
  input->IsUpToDate(QORBaseUnknown_var());
  ASSERT_TRUE(Extension(input)->GetSource());
  Extension(input)->ChangeSource(ThirdBody());
  // The second look has to come after the change and before the dispatch below, as it is what
  // makes the input listen to the new source.
  input->IsUpToDate(QORBaseUnknown_var());
  const QORISpecObject_var body = third.MainBody();
  ASSERT_EQ(Extension(input)->GetSource(), ThirdBody());
  // The event is sent by hand on the new body, without rebuilding it. At least 1 is asked for and
  // not exactly 1, so further listeners on the body do no harm.
  EXPECT_GE(GetDefaultCallbackManager(body.Get())->DispatchCallbacks(QORSpecEventNames::UpdateStamp, body.Get()), 1)
      << "the input listens to its new source";
}

TEST_F(InputSourceChange, AnUndoBringsBackTheFormerSourceAndARedoTheNewOne) {
  const QORISpecObject_var input = InputOf(target);
  // Source and link target are both noted before the transaction, as the undo is measured against
  // them.
  const QORISpecObject_var former = Extension(input)->GetSource();
  const QORListValQORBaseUnknown_var before = LinkTargets(target);
  ASSERT_TRUE(former);
  ASSERT_EQ(before.Size(), 1);
  // The application is started before the editor is opened on the target's document. The end of
  // the test goes the other way: the editor is closed, the application's handle is emptied, and
  // then the application is stopped.
  QORApplication_var application = QORApplication::Start("Links");
  const QOREditor_var editor = QOREditor::Open(target.Document().Get());
  // The transaction holds nothing but the replace, so one undo request takes back that one change.
  QORAfrNewTransaction("Replace the source", 1);
  Replace(input, ThirdBody());
  application->EndTransaction();
  // Makes sure that the replace took place; without it, an undo of nothing would pass the checks
  // below.
  ASSERT_EQ(Extension(input)->GetSource(), ThirdBody());

  ASSERT_EQ(application->RequestUndo(), S_OK);
  EXPECT_EQ(Extension(input)->GetSource(), former);
  // Asked again after the undo, since the list is a snapshot and does not follow the document.
  QORListValQORBaseUnknown_var targets = LinkTargets(target);
  ASSERT_EQ(targets.Size(), 1);
  EXPECT_EQ(targets[1], before[1]) << "the link points where it pointed";

  ASSERT_EQ(application->RequestRedo(), S_OK);
  EXPECT_EQ(Extension(input)->GetSource(), ThirdBody());
  editor->Close();
  // The handle is let go before Stop, so that this test holds the application no longer when it
  // ends.
  application = QORApplication_var();
  QORApplication::Stop();
}

TEST_F(InputSourceChange, AnUndoGivesAnInputThatDroppedItsLinkALinkToItsFormerSourceAgain) {
  const QORISpecObject_var input = InputOf(target);
  const QORISpecObject_var former = Extension(input)->GetSource();
  const QORListValQORBaseUnknown_var before = LinkTargets(target);
  ASSERT_EQ(before.Size(), 1);
  // Made before the transaction opens, so the undo does not take the point away and the redo still
  // finds it as a source.
  const Workbench::Feature local = target.Point({1, 2, 3});
  QORApplication_var application = QORApplication::Start("Links");
  const QOREditor_var editor = QOREditor::Open(target.Document().Get());
  QORAfrNewTransaction("Replace the source", 1);
  // This drops the link, so the undo has more to do than in the test above: there the link stayed
  // and was pointed back, here the document has no link left to point.
  Extension(input)->ChangeSource(local.Spec());
  application->EndTransaction();
  ASSERT_EQ(LinkTargets(target).Size(), 0);

  ASSERT_EQ(application->RequestUndo(), S_OK);
  EXPECT_EQ(Extension(input)->GetSource(), former);
  QORListValQORBaseUnknown_var targets = LinkTargets(target);
  ASSERT_EQ(targets.Size(), 1) << "the input reads through a link of its document again";
  EXPECT_EQ(targets[1], before[1]);
  // There is one link at this point, so LinkOf is unambiguous. The input must point at that very
  // link; a link in the document that the input does not use would pass the two checks before.
  EXPECT_EQ(Extension(input)->GetPrdInput(), As<QORISpecObject>(LinkOf(target)));

  // A second round of redo and undo shows that the link given back by the first undo is itself
  // dropped and given back again, with no link left over in between.
  ASSERT_EQ(application->RequestRedo(), S_OK);
  EXPECT_EQ(Extension(input)->GetPrdInput(), local.Spec());
  EXPECT_EQ(LinkTargets(target).Size(), 0) << "the link given back goes again";
  ASSERT_EQ(application->RequestUndo(), S_OK);
  EXPECT_EQ(Extension(input)->GetSource(), former) << "and comes back at the next undo";
  editor->Close();
  application = QORApplication_var();
  QORApplication::Stop();

  // The reopening comes after the application has stopped, so the link is found through the saved
  // file and not through what the undo kept.
  target.Reopen((QORTestSupport::TempDir("InputSourceChange") / "Undone.QORPart").string());
  EXPECT_EQ(Extension(InputOf(target))->GetSource(), former) << "the link given back is saved with the document";
}

}  // namespace
