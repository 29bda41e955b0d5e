// Copy, cut and paste of a part's bodies, geometrical sets and of the part itself: what goes into the copy,
// what a cut takes along, and bodies pasted into their own part or another one.

#include <gtest/gtest.h>

#include <vector>

#include "Host/Features/ImplementationCCP_SPEC.h"
#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORFormat.h"
#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIEarlySpec.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Visualization/QORIMechanicalVisu.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/MF0CCP/QORMfPartBodyCCP.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "tests/Support/QORTestPaste.h"

namespace {

// Also used to check where a pasted body ended up, by comparing containers.
QORIContainer_var ContainerOf(const Workbench::Part& part) { return part.PartFeature()->GetFeatContainer(); }

// Turns a feature handle into the base handle that the boundary lists hold, so that Append, Locate
// and == work on the same type.
QORBaseUnknown_var Object(const QORISpecObject_var& feature) { return feature; }

/// The paste format of that name, made known as the paste framework does.
const QORFormat* Format(const char* name) {
  SpecBindNativeFormat(name, nullptr);
  return QORFormat::GetRegisteredFormat(name);
}

/// The framework's road from the selection through a clipboard into the target container. The features
/// pasted, in the order of the clipboard.
QORListValQORISpecObject_var CopyPaste(const QORIContainer_var& source, const QORISpecObject_var& selected,
                                       const QORIContainer_var& target) {
  // The selection is this one feature; whatever else comes back was taken along by its own
  // boundary.
  return QORTestSupport::CopyPaste(source, {Object(selected)}, target, Format("QORPrtCont"));
}

// A body's volume is read from its last shape feature, which carries the result of those before
// it. For the fixture's body that is 500 - 32 = 468 if the pocket cuts its full depth. A body
// without shape features gives 0.
double VolumeOfBody(const QORISpecObject_var& body) {
  const QORISpecObject_var last = As<QORIMechanicalTool>(body)->GetLastShapeFeature();
  if (!last) return 0;
  // A freshly pasted feature may have no result yet, so it is updated before its volume is read.
  last->Update(QORBaseUnknown_var());
  return Workbench::Feature(last).Volume();
}

// Takes the first body in the order of the paste. An empty handle means that none was pasted,
// which the callers assert against.
QORISpecObject_var PastedBody(const QORListValQORISpecObject_var& pasted) {
  for (const QORISpecObject_var& feature : pasted)
    if (feature && As<QORIMechanicalTool>(feature)) return feature;
  return {};
}

/// A part with a second body holding a pad 10 x 10 x 5 with a 4 x 4 pocket 2 deep, and a geometrical set.
class BodyCopyPaste : public ::testing::Test {
 protected:
  // The first pad is made before WorkIn, so it goes into the main body and both bodies have
  // content. The order matters: WorkIn decides which body receives the features that follow.
  void SetUp() override {
    part.Pad(Workbench::Rectangle(1, 1), 1);
    body = part.NewBody().Spec();
    part.WorkIn(body);
    part.Pad(Workbench::Rectangle(10, 10), 5);
    Workbench::Sketch pocketSketch = part.NewSketch(Workbench::Rectangle(4, 4));
    part.Pocket(pocketSketch, 2);
    set = part.NewGeometricalSet().Spec();
    part.Update();
    // Measured after the update and kept as the reference, so the tests compare a copy with what
    // the source really has and not with a computed figure.
    bodyVolume = VolumeOfBody(body);
  }
  // The clipboard is closed through a static call because the fixture does not own it. Left open,
  // it could carry one test's content into the next.
  void TearDown() override { ImplementationCCP_SPEC::CloseClipboard(); }

  // The list is both input and output: the boundary adds to it or takes from it, and answers 1 or
  // 0. A null name passes a null format on, which is a case of its own below.
  int Extract(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& objects, const char* format) const {
    return As<QORICutAndPastable>(feature)->BoundaryExtract(objects, {}, format ? Format(format) : nullptr);
  }

  Workbench::Part part;
  QORISpecObject_var body;
  QORISpecObject_var set;
  double bodyVolume = 0;
};

// The main body and an added body share one kind of paste object; a geometrical set and the part
// each have another.
TEST_F(BodyCopyPaste, BodiesSetsAndThePartHaveTheirOwnPasteObjects) {
  EXPECT_TRUE(As<QORMfPartBodyCCP>(As<QORICutAndPastable>(body)));
  EXPECT_TRUE(As<QORMfPartBodyCCP>(As<QORICutAndPastable>(part.MainBody())));
  EXPECT_TRUE(As<QORMfOpenBodyCCP>(As<QORICutAndPastable>(set)));
  EXPECT_TRUE(As<QORMfPartCCP>(As<QORICutAndPastable>(part.PartFeature())));
}

TEST_F(BodyCopyPaste, ABodyCopiedAsSpecificationTakesItsFeaturesAndIsListedOnce) {
  QORListValQORBaseUnknown_var objects;
  ASSERT_EQ(Extract(body, objects, "QORPrtCont"), 1);
  // The second call gets the list that the first one filled. It must still answer 1, but may not
  // list the body again.
  ASSERT_EQ(Extract(body, objects, "QORPrtCont"), 1);
  // Counted by hand, because a single position from Locate would not reveal a second entry.
  int listed = 0;
  for (const QORBaseUnknown_var& object : objects) listed += object == Object(body) ? 1 : 0;
  EXPECT_EQ(listed, 1);
  // Locate gives a position counted from 1, and 0 for an object that is not in the list.
  for (const QORISpecObject_var& child : As<QORIDescendants>(body)->GetDirectChildren("QORISpecObject"))
    EXPECT_GT(objects.Locate(Object(child)), 0) << child->GetName().ConvertToChar();
}

// Each case starts with a list that holds only the main body, which is never the feature asked.
// What happens to that bystander tells the two kinds of refusal apart: it stays when only the
// feature is refused, and goes when the list is emptied.
TEST_F(BodyCopyPaste, TheBoundaryRefusesWhatItsFormatDoesNotAllow) {
  struct Case {
    const char* name;
    QORISpecObject_var feature;
    const char* format;
    int answer;
    bool emptied;  // else the feature alone was taken out
  };
  // Rows differ in feature and format; the answer is 0 in each. With no format the list keeps its
  // one entry, while the part as specification leaves it empty.
  const Case cases[] = {
      {"no format", body, nullptr, 0, false},
      {"a format of no paste", body, "QORNoPasteFormat", 0, false},
      {"all views outside sheet metal", body, "QORPrtResultAllViews", 0, true},
      {"the flat view outside sheet metal", body, "QORPrtResultFlat", 0, true},
      {"a set with link, outside the clipboard", set, "QORPrtResult", 0, true},
      {"the part as specification", part.PartFeature(), "QORPrtCont", 0, true},
      {"the part as result", part.PartFeature(), "QORPrtResult", 0, true},
  };
  for (const Case& c : cases) {
    QORListValQORBaseUnknown_var objects;
    const QORBaseUnknown_var other = part.MainBody();
    objects.Append(other);
    EXPECT_EQ(Extract(c.feature, objects, c.format), c.answer) << c.name;
    EXPECT_EQ(objects.Locate(Object(c.feature)), 0) << c.name;
    EXPECT_EQ(objects.Size(), c.emptied ? 0 : 1) << c.name;
  }
}

// First the refusals: the main body and the part each answer 0 and take their own entry out, so
// two entries become none. Then a body used by a boolean is cut, and the operation has to go with
// it.
TEST_F(BodyCopyPaste, ACutKeepsTheMainBodyAndThePartAndTakesABooleanAlong) {
  QORListValQORBaseUnknown_var objects;
  objects.Append(Object(part.MainBody()));
  objects.Append(Object(part.PartFeature()));
  EXPECT_EQ(As<QORICutAndPastable>(part.MainBody())->BoundaryRemove(objects, {}, Format("QORPrtCont")), 0);
  EXPECT_EQ(As<QORICutAndPastable>(part.PartFeature())->BoundaryRemove(objects, {}, Format("QORPrtCont")), 0);
  EXPECT_EQ(objects.Size(), 0);

  // The operation has to sit in the main body and use the second body as its operand.
  part.WorkIn(part.MainBody());
  const QORISpecObject_var operation = part.Boolean(Workbench::Feature(body), Workbench::Part::Operation::Union).Spec();
  part.Update();
  // The list is empty at this point, so the operation found in it afterwards was added by this
  // call.
  EXPECT_EQ(As<QORICutAndPastable>(body)->BoundaryRemove(objects, {}, Format("QORPrtCont")), 1);
  EXPECT_GT(objects.Locate(Object(operation)), 0);
}

// Pastes the same body twice, into another part and back into its own, and holds both copies
// against the source.
TEST_F(BodyCopyPaste, ABodyPastedIntoAnotherPartAndIntoItsOwnIsCopiedWithItsFeaturesAndVolume) {
  Workbench::Part other;
  const QORISpecObject_var pasted = PastedBody(CopyPaste(ContainerOf(part), body, ContainerOf(other)));
  ASSERT_TRUE(pasted);
  EXPECT_EQ(pasted->GetFeatContainer(), ContainerOf(other));
  EXPECT_NEAR(VolumeOfBody(pasted), bodyVolume, 1e-6);

  const QORISpecObject_var copy = PastedBody(CopyPaste(ContainerOf(part), body, ContainerOf(part)));
  ASSERT_TRUE(copy);
  // In its own part a paste could hand back the source itself; the copy has to be a different
  // feature.
  EXPECT_NE(copy, body);
  EXPECT_EQ(As<QORIDescendants>(copy)->GetNumberOfChildren(), As<QORIDescendants>(pasted)->GetNumberOfChildren());
  EXPECT_NEAR(VolumeOfBody(copy), bodyVolume, 1e-6);
  // The source is measured again last, to show that pasting beside it did not change it.
  EXPECT_NEAR(VolumeOfBody(body), bodyVolume, 1e-6);
}

TEST_F(BodyCopyPaste, AHiddenBodyIsPastedShown) {
  // VisuOnOff(0) hides the body. GetShowStatus reads the other way round from what one may expect:
  // 0 is shown and 1 is hidden.
  ASSERT_EQ(As<QORIMechanicalVisu>(body)->VisuOnOff(0), S_OK);
  Workbench::Part other;
  const QORISpecObject_var pasted = PastedBody(CopyPaste(ContainerOf(part), body, ContainerOf(other)));
  ASSERT_TRUE(pasted);
  EXPECT_EQ(As<QORIMechanicalVisu>(pasted)->GetShowStatus(), 0);
  EXPECT_EQ(As<QORIMechanicalVisu>(body)->GetShowStatus(), 1) << "the source stays hidden";
}

// SetReferencePath keeps its own copy of the path, cut off below the source. The table checks
// where it ends, and the steps after it check what makes the paste object forget it.
TEST_F(BodyCopyPaste, TheKeptPathIsACopyThatEndsAtTheSourceAndGoesWithTheComponent) {
  // Serves as an element below the body, so that the cut has something to drop.
  const QORISpecObject_var pad = As<QORIDescendants>(body)->GetChildAtPosition(2);
  const auto paste = As<QORMfPartBodyCCP>(As<QORICutAndPastable>(body));
  struct Case {
    const char* name;
    std::vector<QORBaseUnknown*> path;  // from the top
    QORISpecObject_var source;
    // The expected path from the top. With {top, body, pad} and the body as source, the pad is
    // dropped and {top, body} stays. An empty list means a kept path of size 0, not a missing one.
    std::vector<QORBaseUnknown*> kept;
  };
  QORBaseUnknown* const top = part.PartFeature().Get();
  const Case cases[] = {
      {"the body is the leaf", {top, body.Get()}, body, {top, body.Get()}},
      {"a feature of the body is the leaf", {top, body.Get(), pad.Get()}, body, {top, body.Get()}},
      {"the source is higher up", {top, body.Get(), pad.Get()}, part.PartFeature(), {top}},
      {"the source is not on the path", {top, body.Get(), pad.Get()}, set, {}},
  };
  for (const Case& c : cases) {
    // The path is built from its leaf upwards: the last entry starts it, and the loop walks from
    // the one before it back to the top, adding each as the father of what is there.
    QORPathElement_var path(new QORPathElement(c.path.back()));
    for (auto above = c.path.rbegin() + 1; above != c.path.rend(); ++above) path->AddFatherElement(*above);
    EXPECT_EQ(paste->SetReferencePath(path.Get(), c.source), S_OK);
    // The caller's path is checked first, since cutting it in place instead of in a copy would
    // shorten it here.
    ASSERT_EQ(path->GetSize(), static_cast<int>(c.path.size())) << c.name << ": the caller's path is left whole";
    // Path elements count from 1 and the vector from 0, hence i - 1.
    for (int i = 1; i <= path->GetSize(); ++i) EXPECT_EQ(path->GetElement(i).Get(), c.path[i - 1]) << c.name;
    const QORPathElement_var kept = paste->GetReferencePath();
    // Holds for the last row too: a source that is not on the path gives an empty path, while null
    // is kept for the case of no path at all.
    ASSERT_TRUE(kept) << c.name;
    EXPECT_NE(kept, path) << c.name;
    ASSERT_EQ(kept->GetSize(), static_cast<int>(c.kept.size())) << c.name;
    for (int i = 1; i <= kept->GetSize(); ++i) EXPECT_EQ(kept->GetElement(i).Get(), c.kept[i - 1]) << c.name;
  }
  EXPECT_EQ(paste->SetReferencePath(nullptr, body), S_OK);
  EXPECT_FALSE(paste->GetReferencePath()) << "no path forgets the kept one";
  // Sets a path again, because the null call above has just cleared it and the state changes below
  // need one to act on.
  QORPathElement_var path(new QORPathElement(body.Get()));
  paste->SetReferencePath(path.Get(), body);
  // A change from Live to Live must leave the path alone; only the step to Removed drops it.
  paste->ChangeComponentState(QORComponentState::Live, QORComponentState::Live, nullptr);
  EXPECT_TRUE(paste->GetReferencePath());
  paste->ChangeComponentState(QORComponentState::Live, QORComponentState::Removed, nullptr);
  EXPECT_FALSE(paste->GetReferencePath());
}

// Builds a clipboard by hand, spoils the path kept by the copied body, and expects Create to throw
// before it has made anything.
TEST_F(BodyCopyPaste, AClipboardBodyWhoseKeptPathHoldsNoBodyRefusesItsPasteAsAResult) {
  const auto from = As<QORICutAndPastable>(ContainerOf(part));
  QORListValQORBaseUnknown_var boundary;
  boundary.Append(Object(body));
  // The container extracts the clipboard, which is then asked for its own content in the same
  // format to find the copied body in it.
  const QORBaseUnknown_var clipboard = from->Extract(boundary, Format("QORPrtResultWithOutLink"));
  ASSERT_TRUE(clipboard);
  QORListValQORBaseUnknown_var content;
  As<QORICutAndPastable>(clipboard)->BoundaryExtract(content, {}, Format("QORPrtResultWithOutLink"));
  QORISpecObject_var copied;
  for (const QORBaseUnknown_var& object : content)
    if (const auto tool = As<QORIMechanicalTool>(object)) copied = As<QORISpecObject>(tool);
  ASSERT_TRUE(copied);
  // The path kept for it names only a pad: no body to import.
  const QORISpecObject_var pad = As<QORIMechanicalTool>(body)->GetFirstShapeFeature();
  // The path is the pad alone and does not contain the body given as source, so nothing kept from
  // it can name a body.
  QORPathElement_var path(new QORPathElement(pad.Get()));
  As<QORMfPartBodyCCP>(As<QORICutAndPastable>(copied))->SetReferencePath(path.Get(), body);

  Workbench::Part target;
  QORBaseUnknown_Associations associations;
  // Tells the paste which container stands for the copied body's own, as the framework would
  // before calling Create.
  associations.AddAssociation(copied->GetFeatContainer(), ContainerOf(target));
  // Has to exist before Create runs, so that it hears the crumb left on the way to the throw.
  QORBreadcrumbRecorder crumbs;
  try {
    As<QORICutAndPastable>(copied)->Create(associations, Format("QORPrtResultWithOutLink"));
    // Reached only if Create returns; without this line a paste that went through would pass
    // unnoticed.
    ADD_FAILURE() << "a paste without body went on";
  } catch (const QORThrown& thrown) {
    EXPECT_TRUE(thrown->IsAKindOf("QORMfErrCCP"));
    // The class name has been checked through the runtime; the C++ cast is needed to reach the
    // error's text.
    const auto* error = dynamic_cast<QORMfError*>(thrown.Get());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->GetErrorString(), QORUnicodeString("The element cannot be cut, copied or pasted."));
  }
  EXPECT_TRUE(crumbs.Has(11119, "QORMfAssume"));
  // Had Create failed halfway, the copied body could already be associated with an instance in the
  // target.
  EXPECT_EQ(associations.IsAssociatedTo(copied.Get()), QORBaseUnknown_var()) << "nothing was made";
}

// The body's paste object keeps a path that holds the body, which is a cycle of references.
// Closing the document has to break it, or the body would outlive its part.
TEST_F(BodyCopyPaste, ABodyThatKeepsItsPathGoesWithItsDocument) {
  // A weak reference declared outside the block, so it can be asked after the part is gone without
  // keeping the body alive itself.
  QORBaseUnknown_WR watched;
  {
    Workbench::Part closing;
    const QORISpecObject_var kept = closing.NewBody().Spec();
    // The path runs through the body itself: the body's paste object holds the body while it keeps it.
    QORPathElement_var path(new QORPathElement(kept.Get()));
    // The part feature goes above the body, so the kept path runs from the part down to the body.
    path->AddFatherElement(closing.PartFeature().Get());
    As<QORMfPartBodyCCP>(As<QORICutAndPastable>(kept))->SetReferencePath(path.Get(), kept);
    watched = QORBaseUnknown_WR(kept.Get());
  }
  EXPECT_FALSE(watched.IsAlive()) << "the closing document's body forgets the path it kept";
}

// The same cycle as in the test before, but the part stays open here, so only the deletion can
// release the body.
TEST_F(BodyCopyPaste, ADeletedBodyForgetsThePathItKept) {
  QORBaseUnknown_WR watched;
  {
    const QORISpecObject_var deleted = part.NewBody().Spec();
    // Moves the work back to the main body, so that the builder is not working in the body about
    // to be deleted.
    part.WorkIn(part.MainBody());
    QORPathElement_var path(new QORPathElement(deleted.Get()));
    path->AddFatherElement(part.PartFeature().Get());
    As<QORMfPartBodyCCP>(As<QORICutAndPastable>(deleted))->SetReferencePath(path.Get(), deleted);
    watched = QORBaseUnknown_WR(deleted.Get());
    // The path is kept before this call and the strong handles end with the block, so a body still
    // alive afterwards would be held by something else.
    As<LifeCycleObject>(deleted)->remove(0);
  }
  EXPECT_FALSE(watched.IsAlive()) << "the path through the deleted body no longer holds it";
}

// The operand body is no child of the main body; the copy has to reach it through the operation,
// and then take its features as well.
TEST_F(BodyCopyPaste, ABodyCopiedWithABooleanOperationTakesTheOperandBodyAlong) {
  part.WorkIn(part.MainBody());
  const QORISpecObject_var operation = part.Boolean(Workbench::Feature(body), Workbench::Part::Operation::Union).Spec();
  part.Update();
  QORListValQORBaseUnknown_var objects;
  // Makes sure that the operation belongs to the main body, since otherwise the extraction below
  // would not pass through it.
  ASSERT_EQ(operation->GetFather(), part.MainBody());
  ASSERT_EQ(Extract(part.MainBody(), objects, "QORPrtCont"), 1);
  EXPECT_GT(objects.Locate(Object(body)), 0);
  for (const QORISpecObject_var& child : As<QORIDescendants>(body)->GetDirectChildren("QORISpecObject"))
    EXPECT_GT(objects.Locate(Object(child)), 0) << child->GetName().ConvertToChar();
}

// Runs the same extraction twice, before and after a level is set, and expects opposite answers.
// The main body holds a boolean whose operand is an import of the second body.
TEST_F(BodyCopyPaste, AnOperandImportingFromOutsideTheBodyRefusesItsCopyOnlyWhenImportsFollowTheCopy) {
  auto source = QORMake<QORPathElement>();
  source->AddChildElement(part.PartFeature().Get());
  source->AddChildElement(body.Get());
  // The source path leads down to the second body, while the context is the part alone.
  auto context = QORMake<QORPathElement>();
  context->AddChildElement(part.PartFeature().Get());
  const QORISpecObject_var imported =
      As<QORIMfInternalImportFactory>(ContainerOf(part))->CreateImportFromTool(source.Get(), 1, 1, context.Get());
  ASSERT_TRUE(imported);
  const QORISpecObject_var first = As<QORIMechanicalTool>(imported)->GetFirstShapeFeature();
  // Confirms that the operand really begins with an import; with an ordinary feature there the
  // refusal below would have no cause.
  ASSERT_TRUE(first && As<QORIMechanicalImportInternal>(first));
  part.WorkIn(part.MainBody());
  part.Boolean(Workbench::Feature(imported), Workbench::Part::Operation::Union);
  part.Update();
  // The level is not yet set here, so this first extraction shows the behaviour without it.
  QORListValQORBaseUnknown_var objects;
  EXPECT_EQ(Extract(part.MainBody(), objects, "QORPrtCont"), 1) << "an import with its source is copied as one";
  EXPECT_GT(objects.Locate(Object(imported)), 0) << "the operand goes along";

  // With imports followed into the copy, the import's source, the second body, lies outside the main body:
  // the copy would lose its link.
  const QORScopedLevel importsFollow{"IRD_CCPIMPORT", 0};
  // The level holds until the end of the test. The list is refilled with the set alone, an
  // unrelated entry, so that a size of 0 shows that the refusal empties the list.
  objects.RemoveAll();
  objects.Append(Object(set));
  EXPECT_EQ(Extract(part.MainBody(), objects, "QORPrtCont"), 0);
  EXPECT_EQ(objects.Size(), 0);
  // The second body itself holds no import: it is copied.
  objects.RemoveAll();
  // The level is still in force, so this answer shows that the refusal depends on the import and
  // not on the level alone.
  EXPECT_EQ(Extract(body, objects, "QORPrtCont"), 1);
  EXPECT_GT(objects.Locate(Object(body)), 0);
}

/// An early feature of the container, made while `creating` was created, holding `components` early
/// features of its own.
QORISpecObject_var EarlyFeature(const QORIContainer_var& container, const QORISpecObject_var& creating,
                                int components) {
  // Calls itself for the components with a count of 0, so it goes one level deep and stops: a
  // count of 2 makes three features, the outer one and two inside it.
  const QORISpecObject_var startUp =
      FindStartUp(QORISpecObject::InterfaceName(), "QOREarlySpecAttr", "QOREarlySpecAttr", container);
  // Without the start-up there is nothing to instantiate; the caller checks for the empty handle.
  if (!startUp) return {};
  const QORISpecObject_var early = startUp->Instanciate(QORUnicodeString(), container, 0);
  const auto access = As<QORISpecAttrAccess>(early);
  // Records the creating feature as a link. The clipboard test later checks that the source keeps
  // this link and the copy does not.
  access->SetSpecObject(access->GetAttrKey("_Creating_Spec"), creating.Get());
  // The counter is also the position in the list, which starts at 1.
  for (int made = 1; made <= components; ++made)
    access->SetSpecObject(access->GetAttrKey("_FtrList"), EarlyFeature(container, creating, 0).Get(), made);
  return early;
}

// Puts an early feature with two components of its own into the body, so that the copy has two
// levels to cut from the source. Both levels are checked, since cutting only the direct children
// would leave the inner ones tied.
TEST_F(BodyCopyPaste, AClipboardCopyAsAResultCutsItsComponentsAndTheirsFromTheSource) {
  const QORIContainer_var source = ContainerOf(part);
  const QORISpecObject_var pad = As<QORIMechanicalTool>(body)->GetFirstShapeFeature();
  const QORISpecObject_var early = EarlyFeature(source, pad, 2);
  ASSERT_TRUE(early);
  // Checks the setup, so that a copy with fewer components cannot be blamed on the source.
  ASSERT_EQ(As<QORIEarlySpec>(early)->GetNumberOfComponents(), 2);
  // The modeler's insertion takes only mechanical features: the early one goes straight into the list.
  const auto bodyAccess = As<QORISpecAttrAccess>(body);
  ASSERT_EQ(bodyAccess->SetSpecObject(bodyAccess->GetAttrKey("_FtrList"), early.Get()), S_OK);

  Workbench::Part clipboard;
  QORBaseUnknown_Associations associations;
  // Maps the source container to that of a second part, which plays the clipboard here; Create is
  // called directly on the body.
  associations.AddAssociation(source, ContainerOf(clipboard));
  ASSERT_EQ(As<QORICutAndPastable>(body)->Create(associations, Format("QORPrtResult")), 1);
  // Create answers only 1 or 0, so the copy is fetched through the association it left for the
  // body.
  const QORBaseUnknown_var instance = associations.IsAssociatedTo(body.Get());
  ASSERT_TRUE(instance);
  const QORListValQORISpecObject_var components = As<QORIDescendants>(instance)->GetDirectChildren("QORISpecObject");
  // The count includes the early feature added above; a copy that dropped it would be one short.
  ASSERT_EQ(components.Size(), As<QORIDescendants>(body)->GetNumberOfChildren());
  QORIEarlySpec_var copied;
  for (const QORISpecObject_var& component : components) {
    // An empty reference means that the component stands on its own and no longer follows a
    // feature of the source.
    EXPECT_FALSE(component->GetReference()) << component->GetDisplayName().ConvertToChar();
    // Picks the early feature out of the components, for the second level of checks.
    if (const auto found = As<QORIEarlySpec>(component)) copied = found;
  }
  ASSERT_TRUE(copied);
  ASSERT_EQ(copied->GetNumberOfComponents(), 2);
  for (int position = 1; position <= 2; ++position) {
    const QORISpecObject_var inner = copied->GetComponent(position);
    ASSERT_TRUE(inner);
    // An independent copy must also be another object, not the source's component placed in the
    // copy.
    EXPECT_NE(inner, As<QORIEarlySpec>(early)->GetComponent(position));
    EXPECT_FALSE(inner->GetReference()) << "the early feature's own components are cut too";
  }
  // The copy no longer designates the source's feature that made the early one; the source still does.
  const auto copiedAccess = As<QORISpecAttrAccess>(copied);
  EXPECT_FALSE(copiedAccess->TestAttributeValue(copiedAccess->GetAttrKey("_Creating_Spec")));
  const auto sourceAccess = As<QORISpecAttrAccess>(early);
  // Cutting the copy must not reach back into the source, whose link still leads to the pad.
  EXPECT_EQ(sourceAccess->GetSpecObject(sourceAccess->GetAttrKey("_Creating_Spec")), pad);
}

}  // namespace

// A copied operand that is consumed in its new part stays hidden, while the same body pasted alone
// is shown. Both pastes go into one other part, from a source body that is hidden beforehand.
TEST_F(BodyCopyPaste, ABodyThatABooleanConsumesThroughALinkIsPastedAsTheCopyMadeIt) {
  part.WorkIn(part.MainBody());
  const QORISpecObject_var operation = part.Boolean(Workbench::Feature(body), Workbench::Part::Operation::Union).Spec();
  part.Update();
  ASSERT_NE(operation->GetFather(), body) << "the operation holds its body through a link";
  ASSERT_EQ(As<QORIMechanicalVisu>(body)->VisuOnOff(0), S_OK);
  Workbench::Part other;
  QORListValQORISpecObject_var tools;
  // The paste also returns the features inside the bodies, so only the bodies themselves are kept.
  for (const QORISpecObject_var& pasted : CopyPaste(ContainerOf(part), part.MainBody(), ContainerOf(other)))
    if (pasted && As<QORIMechanicalTool>(pasted)) tools.Append(pasted);
  // Two bodies are expected: the selected main body and the operand that its boolean takes along.
  ASSERT_EQ(tools.Size(), 2);
  // Relies on the order of the clipboard, with the selected body before its operand. The checks
  // below would fail if the two were swapped.
  const QORISpecObject_var mainCopy = tools[1], operandCopy = tools[2];
  ASSERT_EQ(As<QORIMechanicalVisu>(operandCopy)->GetVisuStatus(), 0) << "the pasted operation consumes the copy";
  EXPECT_EQ(As<QORIMechanicalVisu>(operandCopy)->GetShowStatus(), 1) << "the consumed copy stays hidden";
  EXPECT_EQ(As<QORIMechanicalVisu>(mainCopy)->GetShowStatus(), 0) << "a body that nothing consumes is shown";

  // The source is the same hidden body as before; only the absence of the operation differs, so
  // the change from 1 to 0 comes from that.
  const QORISpecObject_var alone = PastedBody(CopyPaste(ContainerOf(part), body, ContainerOf(other)));
  ASSERT_TRUE(alone);
  EXPECT_EQ(As<QORIMechanicalVisu>(alone)->GetShowStatus(), 0) << "pasted without its operation, the body is shown";
}
