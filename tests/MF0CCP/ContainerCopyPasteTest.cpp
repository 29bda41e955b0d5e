// Copy, cut and paste of a part's features through the part container: a pad copied with its sketch and
// pasted into the same part or another one builds from a sketch of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Host/Features/ImplementationCCP_SPEC.h"
#include "Host/Features/ObjectCCP_SPEC.h"
#include "Host/Features/QORBaseUnknown_Associations.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Kernel/QORRZLMultiCopyPasteTransaction.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/CopyPaste/QORIZviCCPPostProcess.h"
#include "Host/Modeler/Part/QORIPrtManagement.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Runtime/QORComponentState.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/MF0CCP/ImplementationCCP_Mech.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Support/QORTestFiles.h"
#include "Support/QORTestOwnProcess.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "Workbench/Features/WbNames.h"
#include "tests/Support/QORTestPaste.h"

namespace {

/// A feature whose copy refuses to be pasted into a part: its post-process fails before the update of a
/// paste from the clipboard.
class RefusingPostProcess : public QORIZviCCPPostProcess {
  QOR_CLASS(RefusingPostProcess);

 public:
  HRESULT PostProcessPaste(const QORBaseUnknown_Associations&, const QORFormat*, const Moment& moment,
                           const PasteContext& context) override {
    // The other moments and contexts return S_OK, so the extraction into the clipboard goes
    // through and the error comes up in the paste itself, when there are copies in the part to
    // take away again.
    if (moment == BeforeUpdate && context == FromClipboard)
      QORThrowError<QORInternalError>(__FILE__, __LINE__, 0x20001u, "PasteRefused", "TestCopyPaste");
    return S_OK;
  }
  HRESULT PostProcessRemove(const QORListValQORBaseUnknown_var&, const RemoveContext&) override { return S_OK; }
};

/// A feature whose copy records whether it was made and completed inside a kernel copy-paste transaction.
class TransactionProbeCCP : public ObjectCCP_SPEC {
  QOR_CLASS(TransactionProbeCCP);

 public:
  // Static because the framework makes the extension objects and a test has no hold on them. The
  // list outlives a test, and extraction writes to it too, so it is cleared right before the calls
  // to be observed.
  static inline std::vector<std::string> seen;
  // The note is taken before the base class runs, so it tells the state in which the caller made
  // the call and not one that the base leaves behind.
  int Create(QORBaseUnknown_Associations& associations, const QORFormat* format) override {
    Note("create");
    return ObjectCCP_SPEC::Create(associations, format);
  }
  int Update(QORBaseUnknown_Associations& associations, const QORFormat* format,
             const QORListValQORBaseUnknown_var& targets) override {
    Note("update");
    return ObjectCCP_SPEC::Update(associations, format, targets);
  }

 private:
  static void Note(const char* step) {
    // Yields entries such as "create in" or "update out": the step, then whether Current() gave a
    // transaction at that moment.
    seen.push_back(std::string(step) + (QORRZLMultiCopyPasteTransaction::Current() ? " in" : " out"));
  }
};

}  // namespace

QOR_DECLARE_STARTUPS(ContainerCopyPasteTests, {"RefusingPasteProbe", "", "", MfMechanicalFeature, {}},
                     {"TransactionProbe", "", "", MfMechanicalFeature, {}});
// Base names the class whose Create and Update the probe hands on to after its note, so a probe
// feature is still copied in the ordinary way.
QOR_REGISTER(TransactionProbeCCP)
    .Kind(2)
    .Base("ObjectCCP_SPEC")
    .Extends("TransactionProbe")
    .Answers<QORICutAndPastable>();
QOR_REGISTER(RefusingPostProcess).Kind(2).Extends("RefusingPasteProbe").Answers<QORIZviCCPPostProcess>();

namespace {

QORIContainer_var ContainerOf(const Workbench::Part& part) { return part.PartFeature()->GetFeatContainer(); }

// Keeps the order given. Tests rely on it: with the sketch first and the pad second, the pasted
// list has the sketch at 1 and the pad at 2, since these lists count from 1.
QORListValQORBaseUnknown_var Selection(std::initializer_list<QORISpecObject_var> features) {
  QORListValQORBaseUnknown_var selection;
  for (const QORISpecObject_var& feature : features) selection.Append(feature);
  return selection;
}

/// The framework's road: the boundary of the selection, its extraction into a clipboard, the clipboard's
/// content, and its paste into the target container. The features pasted, in the order of the clipboard.
QORListValQORISpecObject_var CopyPaste(const QORIContainer_var& source, const QORListValQORBaseUnknown_var& selection,
                                       const QORIContainer_var& target, const char* formatName = "QORPrtCont") {
  // Passes no paste targets, so the place comes from the state of the target container, such as
  // its current feature or a paste target set beforehand. Tests that aim by a path call the
  // support function themselves.
  return QORTestSupport::CopyPaste(source, selection, target, QORFormat::GetRegisteredFormat(formatName));
}

// The sketch a pad is built from, read as an object reference. Comparing it tells whether a copy
// uses its own sketch or still the original's, which equal volumes could not show.
QORISpecObject_var ProfileOf(const QORISpecObject_var& pad) {
  const auto access = As<QORISpecAttrAccess>(pad);
  return access->GetSpecObject(access->GetAttrKey(Workbench::kProfile));
}

// Updates the feature before it measures, so a freshly pasted pad can be asked for its volume
// without an update of the whole part.
double VolumeOf(const QORISpecObject_var& feature) {
  feature->Update(QORBaseUnknown_var());
  return Workbench::Feature(feature).Volume();
}

/// Counts the events of that name that the container sends, for as long as it lives.
struct EventCount {
  // The callback captures the address of this object, so it must not be copied or moved while
  // registered. The destructor unregisters through the same manager, so the container has to
  // outlive the counter.
  EventCount(const QORIContainer_var& container, const char* event)
      : manager(GetDefaultCallbackManager(container.Get())) {
    cookie = manager->AddCallback(event, nullptr, [this](const char*, QORBaseUnknown*, QORBaseUnknown*) { ++count; });
  }
  ~EventCount() { manager->RemoveCallback(cookie); }
  QORCallbackManager* manager;
  std::int64_t cookie = 0;
  int count = 0;
};

/// A feature of the container whose copies note whether a kernel copy-paste transaction was open.
QORISpecObject_var TransactionProbe(const QORIContainer_var& container) {
  const QORISpecObject_var startUp =
      FindStartUp(QORISpecObject::InterfaceName(), "TransactionProbe", "TransactionProbe", container);
  return startUp ? startUp->Instanciate(L"Probe", container, 0) : QORISpecObject_var();
}

// Counts the components of features too, such as the solids of a pad, and not just what stands in
// the tree. Expected counts after a removal must therefore subtract the components as well.
int FeaturesIn(const QORIContainer_var& container) {
  return container->ListMembers(QORISpecObject::InterfaceName()).Size();
}

std::vector<std::string> Names(const QORListPtrQORFormat& formats) {
  std::vector<std::string> names;
  for (const QORFormat* format : formats) names.emplace_back(format->GetName());
  return names;
}

class ContainerCopyPaste : public ::testing::Test {
 protected:
  void SetUp() override {
    // The block is 100 x 50 x 20, which gives the 100000 that the volume checks expect. The update
    // comes before the tests, as some of them read the solids that the pad holds.
    sketch = part.NewSketch(Workbench::Rectangle(100, 50));
    pad = part.Pad(sketch, 20).Spec();
    part.Update();
  }
  // The clipboard is reached through a static call and belongs to no fixture, so without this its
  // content would stay for the next test.
  void TearDown() override { ImplementationCCP_SPEC::CloseClipboard(); }

  Workbench::Part part;
  Workbench::Sketch sketch;
  QORISpecObject_var pad;
};

TEST_F(ContainerCopyPaste, APadPastedIntoItsPartBuildsFromItsOwnSketchAfterTheCurrentFeature) {
  // Makes the pad the insertion point. Left alone, the body would be current and the copies would
  // go after the sketch instead.
  As<QORIPrtManagement>(part.PartFeature())->SetCurrentFeature(pad);
  const auto pasted = CopyPaste(ContainerOf(part), Selection({sketch.Spec(), pad}), ContainerOf(part));

  ASSERT_EQ(pasted.Size(), 2);
  const QORISpecObject_var& pastedSketch = pasted[1];
  const QORISpecObject_var& pastedPad = pasted[2];
  EXPECT_NE(pastedPad, pad);
  EXPECT_EQ(pastedPad->GetFeatContainer(), ContainerOf(part));
  EXPECT_EQ(ProfileOf(pastedPad), pastedSketch);
  EXPECT_EQ(ProfileOf(pad), sketch.Spec());
  EXPECT_NEAR(VolumeOf(pastedPad), 100.0 * 50.0 * 20.0, 1e-6);
  EXPECT_EQ(QORZVPasteInProgress, 0);
  part.Update();
  // The pasted pad lies exactly on the original one, so their union is still one block of 100000
  // and not 200000.
  EXPECT_NEAR(part.Volume(), 100.0 * 50.0 * 20.0, 1e-6);
  // The copies follow the current pad in the order of the paste, and the pasted pad becomes current.
  const auto body = As<QORIDescendants>(pad->GetFather());
  ASSERT_TRUE(body);
  EXPECT_EQ(body->GetPosition(pastedSketch), body->GetPosition(pad) + 1);
  EXPECT_EQ(body->GetPosition(pastedPad), body->GetPosition(pad) + 2);
  EXPECT_EQ(As<QORIPrtPart>(part.PartFeature())->GetCurrentFeature(), pastedPad);
}

TEST_F(ContainerCopyPaste, AFilletPastedIntoItsPartAndRemovedLeavesTheOriginalItsEdge) {
  // The copy's edge reference shares the label of the original's: removing the copy must not take it.
  const Workbench::Feature fillet = part.Fillet({Workbench::Feature(pad).EdgeAt({100, 25, 20})}, 5);
  part.Update();
  const QORListValQORISpecObject_var pasted =
      CopyPaste(ContainerOf(part), Selection({fillet.Spec()}), ContainerOf(part));
  ASSERT_EQ(pasted.Size(), 1);
  part.Update();
  part.Remove(Workbench::Feature(pasted[1]));

  // Moves the filleted edge from z = 20 to z = 30. The original fillet has to find it again
  // through its reference, which fails if the removal of the copy took the shared label along.
  Workbench::Feature(pad).SetLength(30);
  part.Update();
  // The 100 x 50 x 30 block less the fillet's strip of radius 5 along the 50 mm edge.
  constexpr double kStrip = (25.0 - 3.14159265358979 * 25.0 / 4.0) * 50.0;
  // The strip is (25 - 19.635) * 50, about 268.25, so the expected volume is about 149731.75. A
  // fillet that lost its edge would leave 150000 or fail to build.
  EXPECT_NEAR(fillet.Volume(), 100.0 * 50.0 * 30.0 - kStrip, 1e-3);
}

TEST_F(ContainerCopyPaste, WithTheBodyCurrentTheCopiesFollowItsLastGeometryInPasteOrder) {
  const QORISpecObject_var body = pad->GetFather();
  ASSERT_EQ(As<QORIPrtPart>(part.PartFeature())->GetCurrentFeature(), body);
  const auto pasted = CopyPaste(ContainerOf(part), Selection({sketch.Spec(), pad}), ContainerOf(part));

  ASSERT_EQ(pasted.Size(), 2);
  // The sketch is the body's last 3D geometry: a pad is none.
  const auto children = As<QORIDescendants>(body);
  // The copies push in between the sketch and the pad: the sketch keeps position 1, its copy gets
  // 2, the pasted pad 3, and the original pad ends up at 4.
  EXPECT_EQ(children->GetPosition(sketch.Spec()), 1);
  EXPECT_EQ(children->GetPosition(pasted[1]), 2);
  EXPECT_EQ(children->GetPosition(pasted[2]), 3);
  EXPECT_EQ(children->GetPosition(pad), 4);
  part.Update();
  EXPECT_NEAR(part.Volume(), 100.0 * 50.0 * 20.0, 1e-6);
}

TEST_F(ContainerCopyPaste, APadPastedOntoABodyOfAnotherPartGoesIntoItAndComesBackFromItsFile) {
  Workbench::Part other;
  other.Pad(Workbench::Rectangle(10, 10), 5);
  // A new, empty body beside the main one. Its copies can then be expected at positions 1 and 2,
  // and copies that went to the main body by default would be noticed.
  const QORISpecObject_var body = other.NewBody().Spec();
  const QORIContainer_var target = ContainerOf(other);
  std::int32_t ontoTarget = 2;
  // The context value and the paste target work together and both must be set on the receiving
  // container before the paste starts.
  As<QORIIdentifyContext>(target)->SetFirstValue(ontoTarget);
  As<QORIPrtContCCPManagement>(target)->SetPasteTarget(body, 2);

  const auto pasted = CopyPaste(ContainerOf(part), Selection({sketch.Spec(), pad}), target);
  ASSERT_EQ(pasted.Size(), 2);
  const auto children = As<QORIDescendants>(body);
  EXPECT_EQ(children->GetPosition(pasted[1]), 1);
  EXPECT_EQ(children->GetPosition(pasted[2]), 2);
  EXPECT_EQ(ProfileOf(pasted[2]), pasted[1]);
  EXPECT_NEAR(VolumeOf(pasted[2]), 100.0 * 50.0 * 20.0, 1e-6);

  other.Reopen((QORTestSupport::TempDir("ContainerCopyPaste") / "onto.kiva").string());
  // The body is the part's tool after its main body.
  const auto tools = As<QORIDescendants>(other.PartFeature())->GetDirectChildren(QORIMechanicalTool::InterfaceName());
  ASSERT_EQ(tools.Size(), 2);
  ASSERT_EQ(tools[1], other.MainBody());
  // After the reopening the pad is looked up again from the part down, as the file brings new
  // objects: second tool, then second child, the place where the pad was pasted.
  const QORISpecObject_var reopened = As<QORIDescendants>(tools[2])->GetChildAtPosition(2);
  ASSERT_TRUE(reopened);
  EXPECT_NEAR(VolumeOf(reopened), 100.0 * 50.0 * 20.0, 1e-6);
}

TEST_F(ContainerCopyPaste, EachFeaturePastedAsSpecificationSendsThePasteEvent) {
  // Source and target are the same container here, so a count of 2, one for the sketch and one for
  // the pad, also shows that the extraction into the clipboard sends no paste event of its own.
  EventCount pasteEvents(ContainerOf(part), ImplementationCCP_Mech::EvtMechanicalCCPPaste());
  CopyPaste(ContainerOf(part), Selection({sketch.Spec(), pad}), ContainerOf(part));
  EXPECT_EQ(pasteEvents.count, 2);
}

TEST_F(ContainerCopyPaste, APadPastedIntoAnotherPartBuildsThereAndComesBackFromItsFile) {
  Workbench::Part other;
  const auto pasted = CopyPaste(ContainerOf(part), Selection({sketch.Spec(), pad}), ContainerOf(other));

  ASSERT_EQ(pasted.Size(), 2);
  EXPECT_EQ(pasted[2]->GetFeatContainer(), ContainerOf(other));
  // With no target given, the copies go to the main body of the receiving part, so that body is
  // fetched to compare with their fathers.
  const QORISpecObject_var otherBody =
      QORISpecObject_var(As<QORISpecObject>(As<QORIPrtPart>(other.PartFeature())->GetMainTool()));
  EXPECT_EQ(pasted[1]->GetFather(), otherBody);
  EXPECT_EQ(pasted[2]->GetFather(), otherBody);
  EXPECT_EQ(ProfileOf(pasted[2]), pasted[1]);
  EXPECT_NEAR(VolumeOf(pasted[2]), 100.0 * 50.0 * 20.0, 1e-6);

  const auto file = QORTestSupport::TempDir("ContainerCopyPaste") / "other.kiva";
  other.Reopen(file.string());
  const auto reopened = other.Find(pasted[2]->GetName().ConvertToChar());
  ASSERT_TRUE(reopened);
  // The sketch read back must lie in the receiving part. A profile that still pointed into the
  // source part would show up here as another container.
  EXPECT_EQ(ProfileOf(reopened.Spec())->GetFeatContainer(), ContainerOf(other));
  EXPECT_NEAR(VolumeOf(reopened.Spec()), 100.0 * 50.0 * 20.0, 1e-6);
}

TEST_F(ContainerCopyPaste, ACutPadLeavesThePartAndPastesBackOntoItsSketch) {
  const auto container = As<QORICutAndPastable>(ContainerOf(part));
  const QORFormat* format = QORFormat::GetRegisteredFormat("QORPrtCont");
  // Listed before the removal, while the pad still has them: they go with it and are needed for
  // the count further down.
  const QORListValQORISpecObject_var solids = pad->ListComponents("QORBaseUnknown");
  QORListValQORBaseUnknown_var boundary;
  // The pad is taken without its sketch. The sketch stays in the part, which is why the pasted pad
  // can be joined to it again.
  container->BoundaryExtract(boundary, Selection({pad}), format);
  const QORBaseUnknown_var clipboard = container->Extract(boundary, format);
  ASSERT_TRUE(clipboard);
  const int before = FeaturesIn(ContainerOf(part));
  {
    EventCount removeEvents(ContainerOf(part), ImplementationCCP_Mech::EvtMechanicalCCPRemove());
    QORListValQORBaseUnknown_var removal;
    // The boundary call fills the list of what is to go and the removal then works on that list,
    // so the order matters. Both return 1, as the pad counts as one object and its solids are not
    // counted.
    EXPECT_EQ(container->BoundaryRemove(removal, Selection({pad}), format), 1);
    EXPECT_EQ(container->Remove(removal, format), 1);
    EXPECT_EQ(removeEvents.count, 1);
  }
  EXPECT_EQ(FeaturesIn(ContainerOf(part)), before - 1 - solids.Size());
  EXPECT_FALSE(part.Find("Pad.1"));

  QORListValQORBaseUnknown_var content;
  // Asked with an empty selection, the clipboard gives out all that it holds, and this is the list
  // that the paste takes as its sources.
  As<QORICutAndPastable>(clipboard)->BoundaryExtract(content, {}, format);
  const QORListValQORBaseUnknown_var pasted = container->Paste(content, {}, format);
  ASSERT_EQ(pasted.Size(), 1);
  // The name Pad.1 was freed by the cut, so the pasted pad can be found under it again.
  const QORISpecObject_var back = part.Find("Pad.1").Spec();
  ASSERT_TRUE(back);
  EXPECT_EQ(ProfileOf(back), sketch.Spec());
  EXPECT_NEAR(VolumeOf(back), 100.0 * 50.0 * 20.0, 1e-6);
}

TEST_F(ContainerCopyPaste, ASecondUpdateOfTheCopiesChangesNothing) {
  const auto pasted = CopyPaste(ContainerOf(part), Selection({sketch.Spec(), pad}), ContainerOf(part));
  ASSERT_EQ(pasted.Size(), 2);
  // The pairs that a paste works with, rebuilt by hand: container to container and each original
  // to its copy. The paste has completed these copies already, so even the first pass below must
  // find nothing left to do.
  QORBaseUnknown_Associations associations;
  associations.Associate(ContainerOf(part), ContainerOf(part));
  associations.Associate(sketch.Spec(), pasted[1]);
  associations.Associate(pad, pasted[2]);
  const auto container = As<QORICutAndPastable>(ContainerOf(part));
  const int features = FeaturesIn(ContainerOf(part));
  for (int pass = 1; pass <= 2; ++pass) {
    container->Update(associations, QORFormat::GetRegisteredFormat("QORPrtCont"), {});
    EXPECT_EQ(ProfileOf(pasted[2]), pasted[1]);
    EXPECT_EQ(ProfileOf(pad), sketch.Spec());
  }
  EXPECT_EQ(FeaturesIn(ContainerOf(part)), features);
  EXPECT_NEAR(VolumeOf(pasted[2]), 100.0 * 50.0 * 20.0, 1e-6);
}

TEST_F(ContainerCopyPaste, AFailedPasteTakesItsCopiesAwayAndLeavesNoPasteRunning) {
  const QORIContainer_var container = ContainerOf(part);
  const QORISpecObject_var startUp =
      FindStartUp(QORISpecObject::InterfaceName(), "RefusingPasteProbe", "RefusingPasteProbe", container);
  ASSERT_TRUE(startUp);
  // The probe is what makes the paste fail. The pad goes along in the selection so that the copy
  // of a harmless feature has to be taken away as well.
  const QORISpecObject_var probe = startUp->Instanciate(L"Probe", container, 0);
  const int before = FeaturesIn(container);

  // Has to exist before the paste, since it records the raises made during its own lifetime.
  QORBreadcrumbRecorder recorder;
  EXPECT_THROW(CopyPaste(container, Selection({probe, pad}), container), QORThrown);

  int hooks = 0;
  for (const QORRaiseRecord& raise : recorder.Raises())
    hooks += raise.code == 66669 && raise.tag == "QORZVRaiseError" ? 1 : 0;
  EXPECT_EQ(hooks, 2) << "the accident frame and the paste each pass the error to the raise hook";
  EXPECT_EQ(QORZVPasteInProgress, 0);
  EXPECT_EQ(FeaturesIn(container), before);
  // Starts at -1 so that the 0 expected afterwards must have been written by the call. It shows
  // that a failed paste also sets the container's context back.
  std::int32_t context = -1;
  As<QORIIdentifyContext>(container)->GetFirstValue(context);
  EXPECT_EQ(context, 0);
}

TEST_F(ContainerCopyPaste, CopiesFromTheClipboardAreMadeAndCompletedInsideAKernelCopyPasteTransaction) {
  const QORIContainer_var container = ContainerOf(part);
  const QORISpecObject_var probe = TransactionProbe(container);
  ASSERT_TRUE(probe);
  // Cleared here so that the list holds the steps of this one copy and paste and can be compared
  // as a whole, order included.
  TransactionProbeCCP::seen.clear();

  EXPECT_EQ(CopyPaste(container, Selection({probe}), container).Size(), 1);

  // The clipboard step runs outside, the part step inside; the update of the copy in the part step too.
  const std::vector<std::string> expected{"create out", "update out", "create in", "update in"};
  EXPECT_EQ(TransactionProbeCCP::seen, expected);
  // The transaction must be closed again after the paste, or later work in the kernel would run
  // inside it.
  EXPECT_FALSE(QORRZLMultiCopyPasteTransaction::Current());
}

TEST_F(ContainerCopyPaste, CopiesFromAClipboardKnownOnlyThroughTheirSourcesAreMadeInsideAKernelCopyPasteTransaction) {
  const QORIContainer_var container = ContainerOf(part);
  const QORISpecObject_var probe = TransactionProbe(container);
  ASSERT_TRUE(probe);
  const QORFormat* format = QORFormat::GetRegisteredFormat("QORPrtCont");
  const auto from = As<QORICutAndPastable>(container);
  QORListValQORBaseUnknown_var boundary;
  from->BoundaryExtract(boundary, Selection({probe}), format);
  const QORBaseUnknown_var clipboard = from->Extract(boundary, format);
  ASSERT_TRUE(clipboard);
  QORListValQORBaseUnknown_var content;
  As<QORICutAndPastable>(clipboard)->BoundaryExtract(content, {}, format);
  ASSERT_EQ(content.Size(), 1);
  // No pair of the two containers: the clipboard is the container of the first source.
  QORBaseUnknown_Associations associations;
  // The source is paired with nothing, as its copy does not exist yet. Create has to find the
  // clipboard through this source alone, for the usual pair of containers is left out.
  associations.Associate(content[1], {});
  // The extraction above has already noted its own steps. Cleared now, the list can hold just the
  // "create in" of the direct call, and no update, since Update is not called.
  TransactionProbeCCP::seen.clear();

  As<QORICutAndPastable>(container)->Create(associations, format);

  EXPECT_EQ(TransactionProbeCCP::seen, std::vector<std::string>{"create in"});
  EXPECT_FALSE(QORRZLMultiCopyPasteTransaction::Current());
}

TEST_F(ContainerCopyPaste, APasteOntoATargetThatCannotBeInWorkIsRefusedAndUndone) {
  const QORIContainer_var container = ContainerOf(part);
  // A solid that the pad holds as a component. It is a real object of the part, but not one that
  // can be the object in work, so the paste has to refuse it.
  const QORISpecObject_var hiddenSolid = pad->ListComponents("QORBaseUnknown")[1];
  const auto management = As<QORIPrtContCCPManagement>(container);
  management->SetPasteTarget(hiddenSolid, 2);
  const int before = FeaturesIn(container);
  try {
    const auto from = As<QORICutAndPastable>(container);
    const QORFormat* format = QORFormat::GetRegisteredFormat("QORPrtCont");
    QORListValQORBaseUnknown_var boundary;
    from->BoundaryExtract(boundary, Selection({sketch.Spec(), pad}), format);
    const QORBaseUnknown_var clipboard = from->Extract(boundary, format);
    QORListValQORBaseUnknown_var content;
    As<QORICutAndPastable>(clipboard)->BoundaryExtract(content, {}, format);
    std::int32_t ontoTarget = 2;
    As<QORIIdentifyContext>(container)->SetFirstValue(ontoTarget);
    from->Paste(content, {}, format);
    // Records the failure without leaving the function, so the paste target is still reset and the
    // counts below are still checked.
    ADD_FAILURE() << "the paste went through";
  } catch (const QORThrown& thrown) {
    EXPECT_TRUE(thrown->IsAKindOf("QORMfErrCCP"));
    const auto* error = dynamic_cast<QORMfError*>(thrown.Get());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->GetErrorString(), QORUnicodeString("The paste target cannot be the object in work."));
  }
  // The target was set by hand and not by the paste, so it is also taken off by hand before the
  // state is checked.
  management->ResetPasteTarget();
  EXPECT_EQ(FeaturesIn(container), before);
  EXPECT_EQ(QORZVPasteInProgress, 0);
}

TEST_F(ContainerCopyPaste, ARemovalInAnotherFormatSendsNoRemoveEventAndTakesEachObjectOnce) {
  const auto container = As<QORICutAndPastable>(ContainerOf(part));
  // The list already holds the pad before the boundary call, which is asked for the same pad
  // again. A size of 1 shows that it was not entered twice.
  QORListValQORBaseUnknown_var removal{pad};
  container->BoundaryRemove(removal, Selection({pad}), nullptr);
  EXPECT_EQ(removal.Size(), 1);

  EventCount removeEvents(ContainerOf(part), ImplementationCCP_Mech::EvtMechanicalCCPRemove());
  // Binds the format name before it is looked up. The tests that use QORPrtResult or
  // QORMaterialCont with this container do the same before GetRegisteredFormat.
  SpecBindNativeFormat("QORPrtResult", nullptr);
  // The pad goes and is counted, just as with QORPrtCont, where the same removal sends one event.
  // Here the count of events must stay at 0.
  EXPECT_EQ(container->Remove(removal, QORFormat::GetRegisteredFormat("QORPrtResult")), 1);
  EXPECT_EQ(removeEvents.count, 0);
  EXPECT_FALSE(part.Find("Pad.1"));
}

TEST_F(ContainerCopyPaste, AReferencePlaneNeverJoinsARemoval) {
  const auto container = As<QORICutAndPastable>(ContainerOf(part));
  const QORISpecObject_var plane = As<QORIPrtPart>(part.PartFeature())->GetReferencePlanes()[1];
  QORListValQORBaseUnknown_var removal;
  // Two features are selected and 1 is returned: the plane is passed over in silence, without an
  // error, and the pad behind it still gets in.
  EXPECT_EQ(container->BoundaryRemove(removal, Selection({plane, pad}), nullptr), 1);
  ASSERT_EQ(removal.Size(), 1);
  EXPECT_EQ(As<QORISpecObject>(removal[1]), pad);
}

TEST_F(ContainerCopyPaste, TheCleanUpOfAPasteEmptiesBothListsAndDropsWhatItMarkedToGo) {
  const auto management = As<QORIPrtContCCPManagement>(ContainerOf(part));
  management->AddFeatureToDestroyAfterAccident(pad);
  // Empties the list of features to destroy without destroying them, so the next call finds
  // nothing and the pad survives. This is the road of a paste that went well.
  management->CleanDataAfterPaste();
  management->DestroyFeaturesAfterAccident();
  EXPECT_TRUE(part.Find("Pad.1"));

  std::int32_t toBeDeleted = 5;
  As<QORIIdentifyContext>(pad)->SetFirstValue(toBeDeleted);
  management->AddFeatureToCleanAfterPaste(pad);
  // Added twice on purpose: the clean-up must cope with a feature that is listed again after it
  // has already been dealt with.
  management->AddFeatureToCleanAfterPaste(pad);
  management->CleanDataAfterPaste();
  std::int32_t context = -1;
  // The pad has left the part by now, but the smart pointer of the fixture keeps the object alive,
  // so its context can still be read.
  As<QORIIdentifyContext>(pad)->GetFirstValue(context);
  EXPECT_EQ(context, 0);
  EXPECT_FALSE(part.Find("Pad.1"));
  EXPECT_TRUE(part.Find(sketch.Spec()->GetName().ConvertToChar()));
}

TEST_F(ContainerCopyPaste, AComponentThatGoesDropsTheStateOfAPasteButNotItsLists) {
  const QORIContainer_var container = ContainerOf(part);
  const auto management = As<QORIPrtContCCPManagement>(container);
  const QORListValQORISpecObject_var toPaste{pad};
  management->SetPasteTarget(pad, 1);
  management->SetCurrentForInsertion(pad, 2);
  management->SetSourceContainer(container);
  management->SetFeaturesToPaste(&toPaste);
  management->AddFeatureToDestroyAfterAccident(pad);

  // This change of state must leave the paste state alone. The source container and the features
  // to paste are read back to prove it before the second change, which does clear them.
  QORChangeComponentState(container.Get(), 0, 3, nullptr);
  EXPECT_TRUE(management->GetSourceContainer());
  ASSERT_TRUE(management->GetFeaturesToPaste());

  QORChangeComponentState(container.Get(), 0, 2, nullptr);
  QORISpecObject_var target;
  int mode = -1;
  management->GetPasteTarget(target, mode);
  EXPECT_FALSE(target);
  EXPECT_EQ(mode, 0);
  // The insertion point kept (inside the pad) is gone: it is computed again from the part's current feature.
  QORISpecObject_var point;
  management->GetCurrentForInsertion(point, mode);
  EXPECT_TRUE(point);
  EXPECT_EQ(mode, 0);
  EXPECT_FALSE(management->GetSourceContainer());
  EXPECT_EQ(management->GetFeaturesToPaste(), nullptr);
  // The list of features to destroy was filled before the state was cleared. That the pad goes now
  // shows that the list was kept.
  management->DestroyFeaturesAfterAccident();
  EXPECT_FALSE(part.Find("Pad.1"));
}

TEST_F(ContainerCopyPaste, TheFeaturesToPasteAreACopyThatANullListLeavesInPlace) {
  const auto management = As<QORIPrtContCCPManagement>(ContainerOf(part));
  EXPECT_EQ(management->GetFeaturesToPaste(), nullptr);
  QORListValQORISpecObject_var toPaste{pad};
  EXPECT_EQ(management->SetFeaturesToPaste(&toPaste), S_OK);
  // Changes the caller's list after it was handed over. The kept list must still have one entry,
  // which a stored pointer to the caller's list would not give.
  toPaste.Append(sketch.Spec());
  // Null is accepted with S_OK but does not clear anything: the list set before stays in force.
  EXPECT_EQ(management->SetFeaturesToPaste(nullptr), S_OK);
  const QORListValQORISpecObject_var* kept = management->GetFeaturesToPaste();
  ASSERT_NE(kept, nullptr);
  ASSERT_EQ(kept->Size(), 1);
  EXPECT_EQ((*kept)[1], pad);
}

TEST_F(ContainerCopyPaste, TheFeaturesOfAFailedPasteGoOnceEach) {
  const auto management = As<QORIPrtContCCPManagement>(ContainerOf(part));
  // Worked out before the removal, while the pad can still list its components at all depths: the
  // pad itself is 1, and the whole tree below it goes too.
  const int after = FeaturesIn(ContainerOf(part)) - 1 - pad->ListComponentsTree("QORBaseUnknown").Size();
  management->AddFeatureToDestroyAfterAccident(pad);
  management->AddFeatureToDestroyAfterAccident(pad);
  management->DestroyFeaturesAfterAccident();
  EXPECT_FALSE(part.Find("Pad.1"));
  EXPECT_EQ(FeaturesIn(ContainerOf(part)), after);
  // The first call emptied the list, so a second one must remove nothing more and the count stays.
  management->DestroyFeaturesAfterAccident();
  EXPECT_EQ(FeaturesIn(ContainerOf(part)), after);
}

TEST_F(ContainerCopyPaste, ABodysInternalListAndAFeaturesComponentsComeInTreeOrder) {
  QORListValQORISpecObject_var internals;
  EXPECT_EQ(ImplementationCCP_Mech::ExpandInternals(part.MainBody(), internals), S_OK);
  const QORListValQORISpecObject_var sketchTree = sketch.Spec()->ListComponentsTree("QORBaseUnknown");
  // A lower bound, because components of the pad may follow it. The sketch is at 1 and its n
  // components at 2 to n + 1, so the pad is at n + 2: with three components, at 5.
  ASSERT_GE(internals.Size(), 2 + sketchTree.Size());
  EXPECT_EQ(internals[1], sketch.Spec());
  for (int position = 1; position <= sketchTree.Size(); ++position)
    EXPECT_EQ(internals[position + 1], sketchTree[position]) << "the sketch's components follow it";
  EXPECT_EQ(internals[sketchTree.Size() + 2], pad);

  QORListValQORBaseUnknown_var components;
  ImplementationCCP_Mech::GetAllComponents(pad, components);
  const QORListValQORISpecObject_var tree = pad->ListComponentsTree("QORBaseUnknown");
  // Unlike ListComponentsTree, the list begins with the feature itself, hence one entry more and a
  // shift by one in the loop.
  ASSERT_EQ(components.Size(), 1 + tree.Size());
  EXPECT_EQ(As<QORISpecObject>(components[1]), pad);
  for (int position = 1; position <= tree.Size(); ++position)
    EXPECT_EQ(As<QORISpecObject>(components[position + 1]), tree[position]);
}

TEST_F(ContainerCopyPaste, APastedModificationInAnOrderedBodyNeedsItsParentBeforeIt) {
  const QORISpecObject_var surface =
      part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5).Spec();
  const QORISpecObject_var second = part.Translate(Workbench::Feature(surface), {1, 0, 0}).Spec();
  part.Update();
  const auto container = As<ImplementationCCP_Mech>(ContainerOf(part));
  ASSERT_TRUE(container);
  const QORFormat* format = QORFormat::GetRegisteredFormat("QORPrtCont");

  // The surface comes before its translate in this list. With its parent pasted ahead of it, the
  // modification can be plugged into the main body.
  const QORListValQORBaseUnknown_var both{PathOf(surface), PathOf(second)};
  QORISpecObject_var rootSet;
  EXPECT_EQ(container->IsReplugNecessary(both, format, second, rootSet), 1);
  EXPECT_EQ(rootSet, part.MainBody());
  EXPECT_EQ(container->ReplugPastedFeatures(both, format, second, rootSet), S_OK);

  const QORListValQORBaseUnknown_var alone{PathOf(second)};
  try {
    // The same translate and the same set, but the surface is no longer among the pasted features,
    // so the call must throw and not plug it.
    container->ReplugPastedFeatures(alone, format, second, rootSet);
    ADD_FAILURE() << "a modification pasted without its parent was plugged";
  } catch (const QORThrown& thrown) {
    const auto* error = dynamic_cast<QORMfError*>(thrown.Get());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->GetErrorString(), QORUnicodeString("The pasted feature cannot be plugged at its new place."));
  }
  EXPECT_EQ(container->IsReplugNecessary({}, format, second, rootSet), 0);
}

QORISpecObject_var InputOf(const QORISpecObject_var& translation) {
  const auto access = As<QORISpecAttrAccess>(translation);
  return access->GetSpecObject(access->GetAttrKey(Workbench::kInput));
}

TEST_F(ContainerCopyPaste, APastedTranslateOfASurfaceJoinsTheChainOfItsModificationsAtItsPlace) {
  QORISpecObject_var set;
  ASSERT_EQ(
      As<QORIMechanicalRootFactory>(ContainerOf(part))->CreateOrderedGeometricalSet(L"", part.PartFeature(), set, 0),
      S_OK);
  part.WorkIn(set);
  // A chain of three translates over one surface, each taking the one before as its input. It
  // gives the paste a place in the middle, between second and later.
  const QORISpecObject_var surface =
      part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5).Spec();
  const QORISpecObject_var first = part.Translate(Workbench::Feature(surface), {0, 0, 10}).Spec();
  const QORISpecObject_var second = part.Translate(Workbench::Feature(first), {0, 0, 10}).Spec();
  const QORISpecObject_var later = part.Translate(Workbench::Feature(second), {0, 0, 10}).Spec();
  part.Update();

  // The first translate, copied alone, pasted onto the second one.
  const auto pasted = QORTestSupport::CopyPaste(ContainerOf(part), Selection({first}), ContainerOf(part),
                                                QORFormat::GetRegisteredFormat("QORPrtCont"), {PathOf(second)});
  ASSERT_EQ(pasted.Size(), 1);
  const QORISpecObject_var& copy = pasted[1];
  ASSERT_EQ(copy->GetFather(), set);
  const auto children = As<QORIDescendants>(set);
  EXPECT_EQ(children->GetPosition(copy), children->GetPosition(second) + 1);
  EXPECT_EQ(InputOf(copy), second) << "the pasted translate takes the last modification before it";
  EXPECT_EQ(InputOf(later), copy) << "what modified that one now modifies the pasted translate";
  EXPECT_EQ(InputOf(first), surface);
  EXPECT_EQ(InputOf(second), first);
  part.Update();
  // The surface goes up by 10 + 10 + 10 + 10.
  EXPECT_TRUE(Workbench::Feature(later).FaceAt({5, 0, 42.5}));
  // Before the paste the last surface spanned z = 30 to 35. With the copy in the chain it spans 40
  // to 45, so nothing may be left at 32.5. A copy that was placed but not linked would fail here.
  EXPECT_EQ(Workbench::Feature(later).FacesThrough({5, 0, 32.5}), 0);
}

// Builds the expected text from the message catalog by its key, so the checks follow the catalog
// and not a text written twice.
QORUnicodeString KivoMessage(const char* key) { return QORMsgCatalog::BuildMessage("KivoError", key, nullptr, 0, {}); }

TEST_F(ContainerCopyPaste, ASurfaceCopiedFromABodyIsRefusedByTheBodyAndBySetsAndLeavesNoCopyBehind) {
  // The translate lies directly in the part body, which makes it a feature of a body without a
  // procedural view: wherever the paste aims, it has no place to go.
  const QORISpecObject_var surface =
      part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5).Spec();
  const QORISpecObject_var translation = part.Translate(Workbench::Feature(surface), {0, 0, 10}).Spec();
  const QORISpecObject_var set = part.NewGeometricalSet().Spec();
  part.Update();
  const QORIContainer_var container = ContainerOf(part);
  // One feature, four aims: no target, the body, the feature itself and a geometrical set. Each
  // has its own message, so the test also tells which refusal took effect.
  const struct {
    const char* onto;
    QORListValQORBaseUnknown_var targets;
    QORUnicodeString message;
  } cases[] = {{"nothing", {}, L"No suitable destination was found for the feature"},
               {"the body", {PathOf(part.MainBody())}, KivoMessage("MfErrInvalidFeature")},
               {"the translate", {PathOf(translation)}, KivoMessage("MfErrInvalidFeature")},
               {"a geometrical set", {PathOf(set)}, KivoMessage("MfErrFromSolidToShape")}};
  for (const auto& c : cases) {
    const int before = FeaturesIn(container);
    try {
      QORTestSupport::CopyPaste(container, Selection({translation}), container,
                                QORFormat::GetRegisteredFormat("QORPrtCont"), c.targets);
      ADD_FAILURE() << "a surface of a body was pasted onto " << c.onto;
    } catch (const QORThrown& thrown) {
      const auto* error = dynamic_cast<QORMfError*>(thrown.Get());
      ASSERT_NE(error, nullptr);
      EXPECT_EQ(error->GetErrorString(), c.message) << c.onto;
    }
    EXPECT_EQ(FeaturesIn(container), before) << "a copy stayed behind, pasted onto " << c.onto;
    EXPECT_EQ(QORZVPasteInProgress, 0);
    // The fixture closes the clipboard once, after the test. Within the loop it has to be done
    // here, so that each aim starts with an empty one.
    ImplementationCCP_SPEC::CloseClipboard();
  }
}

/// A copy with link of the feature, made in its own part after the current feature.
QORISpecObject_var CopyWithLinkOf(const Workbench::Part& part, const QORISpecObject_var& feature) {
  // The source path leads from the part down to the feature, while the context path stops at the
  // part. Both start at the same part, so the copy is made where its reference lives.
  auto source = QORMake<QORPathElement>();
  source->AddChildElement(part.PartFeature().Get());
  source->AddChildElement(feature.Get());
  auto context = QORMake<QORPathElement>();
  context->AddChildElement(part.PartFeature().Get());
  const auto factory = As<QORIMfInternalImportFactory>(ContainerOf(part));
  return factory->CreateImportFromGeometricalElement(source.Get(), 1, 1, context.Get(), 1);
}

TEST_F(ContainerCopyPaste, AResultPastedWithLinkInItsReferencesBodyMustFollowItUnmodified) {
  const QORISpecObject_var line = part.Line({0, 0, 0}, {10, 0, 0}).Spec();
  part.Update();
  const auto container = As<ImplementationCCP_Mech>(ContainerOf(part));
  ASSERT_TRUE(container);
  SpecBindNativeFormat("QORPrtResult", nullptr);
  const QORFormat* format = QORFormat::GetRegisteredFormat("QORPrtResult");
  // Made while nothing modifies the line yet, so no modification lies between the reference and
  // this result and the re-plug is accepted.
  const QORISpecObject_var right = CopyWithLinkOf(part, line);
  ASSERT_TRUE(right);
  EXPECT_EQ(container->ReplugPastedFeatures({right}, format, right, part.MainBody()), S_OK);

  // Placed between the line and the second copy made below. This modification is what turns the
  // same call from accepted into refused.
  part.Translate(Workbench::Feature(line), {1, 0, 0});
  part.Update();
  const QORISpecObject_var absorbed = CopyWithLinkOf(part, line);
  ASSERT_TRUE(absorbed);
  try {
    container->ReplugPastedFeatures({absorbed}, format, absorbed, part.MainBody());
    ADD_FAILURE() << "a result pasted after a modification of its reference was accepted";
  } catch (const QORThrown& thrown) {
    const auto* error = dynamic_cast<QORMfError*>(thrown.Get());
    ASSERT_NE(error, nullptr);
    // The message names the reference, not the pasted result, and uses its alias at both places.
    const QORUnicodeString name = As<QORIAlias>(line)->GetAlias();
    EXPECT_EQ(error->GetErrorString(),
              QORUnicodeString(L"A feature between ") + name + L" and its pasted result modifies " + name + L".");
  }
  // Another set's reference is not this check's concern.
  EXPECT_EQ(container->ReplugPastedFeatures({absorbed}, format, absorbed, part.NewGeometricalSet().Spec()), S_OK);
}

TEST_F(ContainerCopyPaste, EachRefusedReplugIsRaisedFromTheLineThatRefusesIt) {
  // A modification pasted without its parent, and a result pasted with link after a modification of its
  // reference: two refusals of the re-plug, made at two places.
  const QORISpecObject_var surface =
      part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5).Spec();
  const QORISpecObject_var translation = part.Translate(Workbench::Feature(surface), {1, 0, 0}).Spec();
  const QORISpecObject_var line = part.Line({0, 0, 0}, {10, 0, 0}).Spec();
  part.Translate(Workbench::Feature(line), {1, 0, 0});
  part.Update();
  const auto container = As<ImplementationCCP_Mech>(ContainerOf(part));
  ASSERT_TRUE(container);
  SpecBindNativeFormat("QORPrtResult", nullptr);
  const QORISpecObject_var absorbed = CopyWithLinkOf(part, line);
  ASSERT_TRUE(absorbed);
  const QORListValQORBaseUnknown_var alone{PathOf(translation)};
  const std::function<void()> refusals[] = {
      [&] {
        container->ReplugPastedFeatures(alone, QORFormat::GetRegisteredFormat("QORPrtCont"), translation,
                                        part.MainBody());
      },
      [&] {
        container->ReplugPastedFeatures({absorbed}, QORFormat::GetRegisteredFormat("QORPrtResult"), absorbed,
                                        part.MainBody());
      }};
  std::vector<int> lines;
  for (const auto& refuse : refusals) {
    // A new recorder for each refusal, so that exactly one raise is expected and entry 0 belongs
    // to the call just made.
    QORBreadcrumbRecorder recorder;
    QORError_var error;
    try {
      refuse();
    } catch (const QORThrown& thrown) {
      // The error is taken out of the exception before the flush, so it can be examined after the
      // handler has ended.
      error = thrown.Error();
      thrown.Flush();
    }
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->IsAKindOf("QORMfErrCCP"));
    ASSERT_EQ(recorder.Raises().size(), 1u);
    const QORRaiseRecord& raise = recorder.Raises()[0];
    EXPECT_EQ(raise.code, 66669);
    EXPECT_EQ(raise.file, "Kivaform/MF0CCP/src/ImplementationCCP_Mech");
    EXPECT_STREQ(error->GetSourceFileName(), "Kivaform/MF0CCP/src/ImplementationCCP_Mech");
    // The line stored in the error must match the line of the recorded raise. Comparing the two
    // with each other keeps the test valid when lines of the source shift.
    EXPECT_EQ(error->GetSourceLineNumber(), raise.line);
    lines.push_back(raise.line);
  }
  EXPECT_NE(lines[0], lines[1]) << "both refusals are reported from one line";
}

TEST(ContainerFormats, ResultFormatsInAllViewsAreCopiedOnlyUnderTheirLevelButAlwaysPasted) {
  // The level below is set through a static call and not on the part, so a process of its own
  // keeps the setting away from other tests.
  QOR_TEST_IN_OWN_PROCESS();
  Workbench::Part part;
  const auto container = As<QORICutAndPastable>(part.PartFeature()->GetFeatContainer());
  const std::vector<std::string> always{"QORPrtCont",   "QORMechProdCont",         "QORProdCont",
                                        "QORPrtResult", "QORPrtResultWithOutLink", "QORPrtResultFlat"};
  std::vector<std::string> allViews = always;
  allViews.insert(allViews.end(), {"QORPrtResultAllViews", "QORPrtResultWithLinkAllViews"});
  // Not the same set as the copied formats: QORProdCont can be copied but is not offered for
  // pasting, while the two formats in all views can be pasted whatever the level.
  const std::vector<std::string> pasted{"QORPrtCont",
                                        "QORMechProdCont",
                                        "QORPrtResult",
                                        "QORPrtResultWithOutLink",
                                        "QORPrtResultFlat",
                                        "QORPrtResultAllViews",
                                        "QORPrtResultWithLinkAllViews"};

  QORLevels::Set("IRD_CCP_ALLVIEWS_MODE", 0);
  EXPECT_EQ(Names(container->ListExtractFormats()), always);
  EXPECT_EQ(Names(container->ListPasteFormats()), pasted);
  QORLevels::Set("IRD_CCP_ALLVIEWS_MODE", 1);
  EXPECT_EQ(Names(container->ListExtractFormats()), allViews);
  QORLevels::Reset("IRD_CCP_ALLVIEWS_MODE");
  EXPECT_EQ(Names(container->ListRemoveFormats()), std::vector<std::string>{"QORPrtCont"});
}

TEST(ContainerFormats, AMaterialFormatCarriesNoMechanicalFeatureAndARemovalOnlyTheOwnFormat) {
  Workbench::Part part;
  const auto sketch = part.NewSketch(Workbench::Rectangle(10, 10));
  const auto container = As<QORICutAndPastable>(part.PartFeature()->GetFeatContainer());
  SpecBindNativeFormat("QORMaterialCont", nullptr);
  SpecBindNativeFormat("QORPrtResult", nullptr);

  QORListValQORBaseUnknown_var boundary;
  EXPECT_EQ(container->BoundaryExtract(boundary, Selection({sketch.Spec()}),
                                       QORFormat::GetRegisteredFormat("QORMaterialCont")),
            0);
  EXPECT_EQ(boundary.Size(), 0);

  // The sketch is in the list from the start. A result of 0 with a size of 1 means that the call
  // added nothing and also left alone what was there.
  QORListValQORBaseUnknown_var removal{sketch.Spec()};
  EXPECT_EQ(
      container->BoundaryRemove(removal, Selection({sketch.Spec()}), QORFormat::GetRegisteredFormat("QORPrtResult")),
      0);
  EXPECT_EQ(removal.Size(), 1);
}

}  // namespace
