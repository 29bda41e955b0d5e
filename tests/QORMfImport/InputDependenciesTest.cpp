// What an input declares it depends on, on workbench parts: a source of another document is reached through a
// link that is an input of the update and declares the source itself, a source moved to another part is an
// external input followed by callbacks, a source of its own part an input of the update; the setting on the update
// status of imports decides whether updates synchronise imports of other documents; a source moved to
// another container marks the input replaced; an input whose source document closed waits for the
// session's documents; a disconnected source is logged for the undo of its step; removal, and the closing
// of the input's document, withdraw everything; a linked point follows its source.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecEvents.h"
#include "Host/Features/QORSpecObject.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Frame/QORApplication.h"
#include "Host/Frame/QOREditor.h"
#include "Host/Frame/QORSettingRepository.h"
#include "Host/Frame/QORUndoRequest.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Import/QORIMechanicalImport.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Import/QORISynchronize.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Product/QORXDLLinks.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Runtime/QORSession.h"
#include "Kivaform/QORMfImport/QORIMfInput.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Kivaform/QORMfImport/QORMfInputExt.h"
#include "Kivaform/QORMfImport/QORMfInputModification.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORMfImport/FrontFaceImport.h"
#include "tests/Support/QORTestFiles.h"

namespace {

// The result is -1 when the feature is no geometrical element or has no body. No face has that
// area, so a lost result fails the area checks instead of passing for an old value.
double AreaOf(const QORISpecObject_var& feature) {
  const auto element = As<QORIGeometricalElement>(feature);
  const QORBody_var body = element ? element->GetBodyResult() : QORBody_var();
  return body ? QORDynMassProperties3D(body.Get()).GetWetArea() : -1;
}

QORPathElement_var PathOf(std::initializer_list<QORBaseUnknown*> objects) { return FrontFaceImport::Path(objects); }

bool Holds(const QORListValQORISpecObject_var& list, const QORISpecObject_var& feature) {
  for (const QORISpecObject_var& item : list)
    if (item == feature) return true;
  return false;
}

/// The features that the update brings up to date before the input.
bool IsUpdateInput(const QORISpecObject_var& input, const QORISpecObject_var& feature) {
  // Inputs() lists implementation objects, not handles, so both features are brought down to their
  // QORSpecObject before the pointers are compared. Both handles must be set, as they are
  // dereferenced at once.
  auto* host = dynamic_cast<QORSpecObject*>(input->GetImpl(0));
  auto* wanted = dynamic_cast<QORSpecObject*>(feature->GetImpl(0));
  for (QORSpecObject* each : host->Inputs())
    if (each == wanted) return true;
  return false;
}

/// The front face of a pad imported with link into another document, and the input behind it.
struct InputDependencies : FrontFaceImport {
  // An import does not point at its source directly. It holds the input feature under this key,
  // and the input in turn points at the source or at a link to it.
  static QORISpecObject_var InputOf(const QORISpecObject_var& import) {
    const auto access = As<QORISpecAttrAccess>(import);
    return access->GetSpecObject(QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access));
  }
  // The cast from the interface to the implementing class gives the tests members such as
  // SourceDisconnected and remove. The returned pointer carries no reference of its own, so the
  // caller has to keep the input feature alive while using it.
  static QORMfInputExt* Extension(const QORISpecObject_var& input) {
    return dynamic_cast<QORMfInputExt*>(As<QORIMfInput>(input).Get());
  }
  static QORISpecObject_var SourceOf(const QORISpecObject_var& input) { return Extension(input)->GetSource(); }
  // GetPrdInput gives whatever the input points at first, which is either a link or the source
  // itself. Only an object that answers QORIXDLInput counts as a link, so an empty result also
  // means that the input points straight at its source.
  static QORISpecObject_var LinkOf(const QORISpecObject_var& input) {
    const QORISpecObject_var pointed = Extension(input)->GetPrdInput();
    return As<QORIXDLInput>(pointed) ? pointed : QORISpecObject_var();
  }
};

TEST_F(InputDependencies, ASourceOfAnotherDocumentIsReachedThroughALinkThatTellsTheImport) {
  const QORISpecObject_var input = InputOf(import);
  ASSERT_TRUE(input);
  // The answer is dropped on purpose: the check is made so that the input settles its dependencies
  // before they are inspected. The other tests repeat it after each change of the source for the
  // same reason.
  input->IsUpToDate(QORBaseUnknown_var());
  const QORISpecObject_var sourceFeature = SourceOf(input), link = LinkOf(input);
  ASSERT_TRUE(sourceFeature && link);
  EXPECT_FALSE(Holds(QORSpecListINExternal(input.Get()), sourceFeature)) << "the link declares the source itself";
  EXPECT_TRUE(IsUpdateInput(input, link));
  EXPECT_EQ(input->IsInactive(), 1) << "without the setting, updates leave it to the synchronisation";

  // The front face measures 100 by the pad's length, so it grows from 2000 to 3000 in the source.
  // The source has to be updated before the import is asked, and the target's update must then
  // still leave 2000.
  pad.SetLength(30);
  source.Update();
  EXPECT_EQ(As<QORIMechanicalImport>(import)->IsResultSynchronized(), 0) << "the import knows its source changed";
  target.Update();
  EXPECT_NEAR(AreaOf(import), 100 * 20, 1e-6) << "the update of the part does not synchronise it";
}

TEST_F(InputDependencies, WithTheSettingTheUpdateFollowsTheSourceOfAnotherDocument) {
  // The fixture has already made the import when the setting changes, so this also covers imports
  // that exist before the setting is turned on. The setting lasts as long as this local object,
  // which therefore needs a name and the scope of the whole test.
  const QORScopedSetting followed("PartInfrastructure", "ImportUpdateStatus", 1);
  const QORISpecObject_var input = InputOf(import);
  target.Update();
  EXPECT_EQ(input->IsInactive(), 0) << "the input follows its import's activity";
  pad.SetLength(30);
  source.Update();
  target.Update();
  // The same steps without the setting leave 2000 here; with it the target's update alone brings
  // the face to 3000.
  EXPECT_NEAR(AreaOf(import), 100 * 30, 1e-6);
}

TEST_F(InputDependencies, ASourceOfItsOwnPartIsAnInputOfTheUpdate) {
  const Workbench::Feature set = source.NewGeometricalSet();
  // The set has to be made the working one before the point is created, since the point goes where
  // work is being done.
  source.WorkIn(set);
  const Workbench::Feature point = source.Point({1, 2, 3});
  source.Update();
  // The factory comes from the source's own container, and both the path to the point and the
  // destination path start at the same part. That makes this a copy inside one part, where the
  // fixture's import crosses two documents.
  const auto factory = As<QORIMfInternalImportFactory>(source.Document()->Container("QORPrtCont"));
  const QORISpecObject_var copy =
      factory->CreateImportFromGeometricalElement(PathOf({source.PartFeature().Get(), point.Spec().Get()}).Get(), 1, 1,
                                                  PathOf({source.PartFeature().Get()}).Get(), 1);
  ASSERT_TRUE(copy);
  const QORISpecObject_var input = InputOf(copy);
  input->IsUpToDate(QORBaseUnknown_var());
  const QORISpecObject_var sourceFeature = SourceOf(input);
  ASSERT_TRUE(sourceFeature);
  // Inside one part no link stands in between: the source itself is among the update's inputs, and
  // it is not registered as external as well. This is the reverse of a source moved to another
  // part, which is external only.
  EXPECT_TRUE(IsUpdateInput(input, sourceFeature));
  EXPECT_FALSE(Holds(QORSpecListINExternal(input.Get()), sourceFeature));
  EXPECT_EQ(input->IsInactive(), 0) << "an input of its own part is built by the update";
}

TEST_F(InputDependencies, ASourceReconnectedInAnotherContainerMarksTheInputReplaced) {
  const QORISpecObject_var input = InputOf(import);
  input->IsUpToDate(QORBaseUnknown_var());
  // The order matters: the input is told of the disconnection while its attribute still points at
  // the old source, then the attribute is emptied, and only then does it receive the new object.
  // The check that follows compares the new source with what the input knew before.
  Extension(input)->SourceDisconnected();
  Workbench::Part third;
  third.Pad(Workbench::Rectangle(10, 10), 10);
  third.Update();
  const auto access = As<QORISpecAttrAccess>(input);
  const QORISpecAttrKey_var pointing = QORKeySetKivo::GetKeyMfInputPrdInput(access);
  access->UnsetAttributeValue(pointing);
  // The body of the third part is set directly, without a link, so the input has to register it as
  // an external source itself.
  access->SetExternalObject(pointing, third.MainBody().Get());
  input->IsUpToDate(QORBaseUnknown_var());
  const QORISpecAttrKey_var replaced = access->GetAttrKey("_Replace");
  ASSERT_TRUE(replaced);
  // The expected value depends on the environment, so the test also holds in a run where
  // ZV_NO_REPLACE is set for the whole process. The mark then stays 0 while the new source is
  // still registered.
  EXPECT_EQ(access->GetInteger(replaced), std::getenv("ZV_NO_REPLACE") ? 0 : 1);
  EXPECT_TRUE(Holds(QORSpecListINExternal(input.Get()), third.MainBody())) << "the new source is registered";
}

TEST_F(InputDependencies, TheUndoOfASourceMovedToAnotherPartFindsTheFormerSourceAgainAndTheRedoTheNewOne) {
  const QORISpecObject_var input = InputOf(import);
  input->IsUpToDate(QORBaseUnknown_var());
  const QORISpecObject_var former = SourceOf(input), link = LinkOf(input);
  // The container is cast to its implementation to read the modifications it has logged. The plain
  // pointer is used until the last line of the test, after the application has stopped, and relies
  // on the fixture's target part keeping the document open.
  auto* features = dynamic_cast<QORFeatCont*>(target.Document()->Container("QORPrtCont").Get());
  ASSERT_TRUE(former && link && features);
  Extension(input)->SourceDisconnected();
  EXPECT_TRUE(features->Modifications().empty()) << "no undo step could take it back";
  // The attribute has not been touched yet and still points at the link, so this check lets the
  // input take up its source again. The transaction below then starts from a connected input.
  input->IsUpToDate(QORBaseUnknown_var());

  Workbench::Part third;
  third.Pad(Workbench::Rectangle(10, 10), 10);
  third.Update();
  // The same disconnection logged nothing above. With an application running, an editor on the
  // target document and a transaction open, it leaves one modification in the target's container.
  QORApplication_var application = QORApplication::Start("Links");
  const QOREditor_var editor = QOREditor::Open(target.Document().Get());
  QORAfrNewTransaction("Move the source", 1);
  Extension(input)->SourceDisconnected();
  const auto access = As<QORISpecAttrAccess>(input);
  const QORISpecAttrKey_var pointing = QORKeySetKivo::GetKeyMfInputPrdInput(access);
  access->UnsetAttributeValue(pointing);
  access->SetExternalObject(pointing, third.MainBody().Get());
  // The check comes before the transaction ends, so that what the input does on taking its new
  // source falls within the same step as the disconnection and the change of the attribute.
  input->IsUpToDate(QORBaseUnknown_var());
  application->EndTransaction();
  // This has to be an assertion that stops the test, because the next lines read element 0 of the
  // list.
  ASSERT_EQ(features->Modifications().size(), 1u);
  EXPECT_TRUE(dynamic_cast<QORMfInputModification*>(features->Modifications()[0].Get()));
  EXPECT_EQ(features->Modifications()[0]->GetKind(), 1);

  ASSERT_EQ(application->RequestUndo(), S_OK);
  EXPECT_TRUE(features->Modifications().empty());
  // Undo brings the attribute back, but the input works out its registrations when it is checked.
  // Only after this call can the former source, the link and the absence of the third part's body
  // be verified, and the redo below needs the same call.
  input->IsUpToDate(QORBaseUnknown_var());
  EXPECT_EQ(SourceOf(input), former);
  EXPECT_EQ(LinkOf(input), link) << "reached through its link again";
  EXPECT_FALSE(Holds(QORSpecListINExternal(input.Get()), third.MainBody()));

  ASSERT_EQ(application->RequestRedo(), S_OK);
  ASSERT_EQ(features->Modifications().size(), 1u);
  input->IsUpToDate(QORBaseUnknown_var());
  EXPECT_TRUE(Holds(QORSpecListINExternal(input.Get()), third.MainBody()));
  // After the redo the input points straight at the body, which is no link, so LinkOf is empty
  // although the input has a source.
  EXPECT_FALSE(LinkOf(input));
  // The editor is closed and the local handle dropped before the application is stopped, so
  // neither outlives it. The list of modifications is read only after that.
  editor->Close();
  application = QORApplication_var();
  QORApplication::Stop();
  EXPECT_TRUE(features->Modifications().empty()) << "the undo steps went with the application";
}

/// The switch is read once a process, before the import is made.
struct InputDependenciesWithoutReplace : InputDependencies {
  void SetUp() override {
    // The variable is set only in the process that runs this test alone, so it cannot change the
    // outcome of other tests. It has to be set before the base SetUp, which makes the import.
    if (QORTestSupport::RunsAlone()) setenv("ZV_NO_REPLACE", "1", 1);
    InputDependencies::SetUp();
  }
};

TEST_F(InputDependenciesWithoutReplace, NoSourceIsMarkedReplaced) {
  QOR_TEST_IN_OWN_PROCESS();
  const QORISpecObject_var input = InputOf(import);
  input->IsUpToDate(QORBaseUnknown_var());
  Extension(input)->SourceDisconnected();
  // This part is neither given a pad nor updated: its main body is enough as a new source, because
  // only the mark is examined.
  Workbench::Part third;
  const auto access = As<QORISpecAttrAccess>(input);
  const QORISpecAttrKey_var pointing = QORKeySetKivo::GetKeyMfInputPrdInput(access);
  access->UnsetAttributeValue(pointing);
  access->SetExternalObject(pointing, third.MainBody().Get());
  input->IsUpToDate(QORBaseUnknown_var());
  EXPECT_EQ(access->GetInteger(access->GetAttrKey("_Replace")), 0);
}

TEST_F(InputDependencies, AnInputWhoseSourceDocumentClosedFindsItAgainWhenItOpens) {
  const QORISpecObject_var input = InputOf(import);
  input->IsUpToDate(QORBaseUnknown_var());
  const std::string file = (QORTestSupport::TempDir("InputDependencies") / "InputWaitsForItsSource.QORPart").string();
  // Saving must come before closing. The block below moves the part into a local that ends with
  // it, which closes the document, and `source` stays moved-from until a part opened from this
  // file is assigned to it.
  source.Save(file);
  { const Workbench::Part closed = std::move(source); }
  EXPECT_FALSE(SourceOf(input));
  // This check runs while the source's document is closed, and from here the input waits. Opening
  // the file must then be enough for SourceOf to answer, since no further check is made before it
  // is asked.
  input->IsUpToDate(QORBaseUnknown_var());

  source = Workbench::Part::Open(file);
  ASSERT_TRUE(SourceOf(input)) << "the link is found again";
  EXPECT_TRUE(IsUpdateInput(input, LinkOf(input)));
  EXPECT_EQ(input->IsUpToDate(QORBaseUnknown_var()), 0) << "it waits for its update, to take its source again";
}

TEST_F(InputDependencies, AnInputWhoseDocumentClosedNoLongerHearsItsSource) {
  const QORISpecObject_var input = InputOf(import);
  input->IsUpToDate(QORBaseUnknown_var());
  const QORISpecObject_var sourceFeature = SourceOf(input);
  ASSERT_TRUE(sourceFeature);
  // The manager is taken from the source feature, whose document stays open when the target
  // closes. Dispatching the event by hand returns how many callbacks heard it, so the
  // registrations can be counted without changing or updating the source: 2 before the closing, 0
  // after.
  QORCallbackManager* manager = GetDefaultCallbackManager(sourceFeature.Get());
  const int heard = manager->DispatchCallbacks(QORSpecEventNames::UpdateStamp, sourceFeature.Get());
  ASSERT_EQ(heard, 2) << "the input and its link";
  { const Workbench::Part closed = std::move(target); }
  EXPECT_EQ(manager->DispatchCallbacks(QORSpecEventNames::UpdateStamp, sourceFeature.Get()), 0)
      << "the input kept alive here let go of its source as its document closed, and its link went with it";
}

TEST_F(InputDependencies, RemovalWithdrawsEveryRegistration) {
  const QORISpecObject_var input = InputOf(import);
  input->IsUpToDate(QORBaseUnknown_var());
  // The link is fetched while the input still points at it, because it is needed after the removal
  // to show that the update no longer lists it.
  const QORISpecObject_var link = LinkOf(input);
  ASSERT_TRUE(link && IsUpdateInput(input, link));
  // Only the extension's removal is called. The feature itself is still held here, so its inputs
  // and external list can be read afterwards.
  Extension(input)->remove(1);
  EXPECT_FALSE(IsUpdateInput(input, link));
  EXPECT_EQ(QORSpecListINExternal(input.Get()).Size(), 0);
}

}  // namespace

namespace {

/// Where the vertex of a point feature's result stands; far away when it has none.
QORMathPoint VertexOf(const QORISpecObject_var& feature) {
  // Exactly one cell of dimension 0 is accepted, and the list counts from 1. No body, no vertex or
  // several vertices all give the far point, so a distance check fails on a bad result instead of
  // the test crashing.
  const auto element = As<QORIGeometricalElement>(feature);
  const QORBody_var body = element ? element->GetBodyResult() : QORBody_var();
  const QORListPtrQORCell vertices = body ? body->GetAllCells(0) : QORListPtrQORCell();
  auto* vertex = vertices.Size() == 1 ? dynamic_cast<QORVertex*>(vertices[1]) : nullptr;
  return vertex ? vertex->GetPoint()->GetMathPoint() : QORMathPoint(1e9, 1e9, 1e9);
}

/// A point of a geometrical set imported with link into another part.
struct LinkedPoint : ::testing::Test {
  Workbench::Part source, target;
  Workbench::Feature set = source.NewGeometricalSet();
  // Members are initialised in the order they are declared, and this one exists only to run WorkIn
  // between the creation of the set and that of the point. Its value is not used, but moving it
  // below `point` would create the point outside the set.
  bool inSet = (source.WorkIn(set), true);
  Workbench::Feature point = source.Point({1, 2, 3});
  QORISpecObject_var import;

  void SetUp() override {
    // The source is updated first so that the point has a result to import.
    source.Update();
    // Here the container and the destination path belong to the target, while the source path
    // starts at the other part, so the import crosses documents.
    const auto factory = As<QORIMfInternalImportFactory>(target.Document()->Container("QORPrtCont"));
    import = factory->CreateImportFromGeometricalElement(PathOf({source.PartFeature().Get(), point.Spec().Get()}).Get(),
                                                         1, 1, PathOf({target.PartFeature().Get()}).Get(), 1);
    target.Update();
  }
};

TEST_F(LinkedPoint, AMovedSourceIsFollowedByThePartsUpdateUnderTheSetting) {
  const QORScopedSetting followed("PartInfrastructure", "ImportUpdateStatus", 1);
  ASSERT_TRUE(import);
  EXPECT_LT(VertexOf(import).DistanceTo(QORMathPoint(1, 2, 3)), 1e-9);
  point.SetCoordinates({4, 5, 6});
  source.Update();
  EXPECT_NO_THROW(target.Update());
  // The two positions lie about 5.2 apart (the root of 3 times 9), far above the tolerance, so a
  // vertex left at (1, 2, 3) cannot pass.
  EXPECT_LT(VertexOf(import).DistanceTo(QORMathPoint(4, 5, 6)), 1e-9) << "the input synchronised the moved point";
  EXPECT_EQ(As<QORIMechanicalImport>(import)->IsResultSynchronized(), 1);
}

TEST_F(LinkedPoint, ThePartIsUpToDateOnlyOnceWhatItsUpdateSynchronisedIsBuiltAgain) {
  const QORScopedSetting followed("PartInfrastructure", "ImportUpdateStatus", 1);
  // This `set` hides the fixture's member of the same name: it is the import's father in the
  // target part, not the set that holds the source point.
  const QORISpecObject_var part = target.PartFeature(), set = import->GetFather();
  point.SetCoordinates({4, 5, 6});
  source.Update();
  target.Update();
  EXPECT_LT(VertexOf(import).DistanceTo(QORMathPoint(4, 5, 6)), 1e-9);
  // One update need not leave everything built, but the part must not claim more than is true. A
  // part that is not up to date passes whatever the state of the other two; a part that is up to
  // date fails as soon as the import or its father is not.
  for (const QORISpecObject_var& held : {import, set})
    EXPECT_FALSE(part->IsUpToDate(nullptr) && !held->IsUpToDate(nullptr))
        << "the part is up to date, " << held->GetName().ConvertToChar() << " is not";
  // If the first update left anything to build again because of the synchronisation, the second
  // must finish it, so from here all three have to be up to date without conditions.
  target.Update();
  EXPECT_TRUE(part->IsUpToDate(nullptr));
  EXPECT_TRUE(set->IsUpToDate(nullptr));
  EXPECT_TRUE(import->IsUpToDate(nullptr));
  EXPECT_LT(VertexOf(import).DistanceTo(QORMathPoint(4, 5, 6)), 1e-9);
}

TEST_F(LinkedPoint, WithoutTheSettingTheMovedSourceWaitsForTheSynchronisation) {
  point.SetCoordinates({4, 5, 6});
  source.Update();
  target.Update();
  EXPECT_LT(VertexOf(import).DistanceTo(QORMathPoint(1, 2, 3)), 1e-9);
  // The explicit synchronisation rebuilds the import's result by itself: the vertex is read at its
  // new place with no further update of the target.
  ASSERT_EQ(As<QORISynchronize>(import)->SynchronizeLink(), S_OK);
  EXPECT_LT(VertexOf(import).DistanceTo(QORMathPoint(4, 5, 6)), 1e-9);
}

}  // namespace
