// Where a body or a geometrical set pasted into a part goes: into the body that is current, into the part,
// right after a sibling, or nowhere with the reason; and what the pasted copy is after the paste: saved with
// its part, shown, named, and updated.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Host/Features/ImplementationCCP_SPEC.h"
#include "Host/Features/QORFormat.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Frame/QORSettingRepository.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/CopyPaste/QORIZviCCPEditorManagement.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORLeakTracker.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Support/QORTestFiles.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "tests/Support/QORTestPaste.h"

namespace {

// Copies run from container to container, so a paste inside one part passes the same container as
// source and target.
QORIContainer_var ContainerOf(const Workbench::Part& part) { return part.PartFeature()->GetFeatContainer(); }

// The name is bound before the lookup, so a test can ask for a format that nothing earlier in the
// run has bound.
const QORFormat* Format(const char* name) {
  SpecBindNativeFormat(name, nullptr);
  return QORFormat::GetRegisteredFormat(name);
}

/// The framework's road from the selected feature through a clipboard into the target container, pasted onto
/// the targets. The features pasted, in the order of the clipboard.
QORListValQORISpecObject_var CopyPaste(const QORIContainer_var& source, const QORISpecObject_var& selected,
                                       const QORIContainer_var& target, const QORListValQORBaseUnknown_var& targets,
                                       const char* formatName = "QORPrtCont") {
  // One feature is selected per paste. An empty target list means that nothing is designated, and
  // the place then follows from the current feature of the receiving part.
  return QORTestSupport::CopyPaste(source, {selected}, target, Format(formatName), targets);
}

/// The first pasted feature that is a body or a set.
QORISpecObject_var PastedTool(const QORListValQORISpecObject_var& pasted) {
  // Null handles and features that are not tools are passed over, so a paste that returns other
  // features beside the body or set still yields the tool.
  for (const QORISpecObject_var& feature : pasted)
    if (feature && As<QORIBasicTool>(feature)) return feature;
  // An empty handle stands for "no tool was pasted"; callers assert on it before they dereference
  // the copy.
  return {};
}

/// The text of the paste error that the paste threw; empty when it threw none.
std::string RefusalOf(const std::function<void()>& paste) {
  // Only QORThrown is caught. An exception of another type leaves the helper and fails the test
  // instead of passing for a refusal.
  try {
    paste();
  } catch (const QORThrown& thrown) {
    // An EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns a string.
    EXPECT_TRUE(thrown->IsAKindOf("QORMfErrCCP"));
    const auto* error = dynamic_cast<QORMfError*>(thrown.Get());
    // An error that is no QORMfError gives "?", which keeps it apart from the empty string that
    // means the paste was accepted.
    return error ? error->GetErrorString().ConvertToChar() : std::string("?");
  }
  return {};
}

// The volume is read from the last shape feature after updating it, so it tests that the body can
// still be computed. The fixture's pad gives 10 x 10 x 5 = 500; a body without a shape gives 0.
double VolumeOfBody(const QORISpecObject_var& body) {
  const QORISpecObject_var last = As<QORIMechanicalTool>(body)->GetLastShapeFeature();
  if (!last) return 0;
  last->Update(QORBaseUnknown_var());
  return Workbench::Feature(last).Volume();
}

// Only the direct level is listed, so a body nested in a body counts as one child whatever it
// holds. These lists are indexed from 1: the first child is [1]. The father must support
// QORIDescendants, as the result of the cast is used unchecked.
QORListValQORISpecObject_var ChildrenOf(const QORISpecObject_var& father) {
  return As<QORIDescendants>(father)->GetDirectChildren("QORISpecObject");
}

/// Sets a level for the time of one scope.
class Level {
 public:
  // The destructor calls Reset and no earlier value is remembered, so two Levels of the same name
  // should not be nested in the expectation that the outer value comes back.
  Level(const char* name, int value) : name_(name) { QORLevels::Set(name, value); }
  ~Level() { QORLevels::Reset(name_); }

 private:
  // The pointer is kept, not the text, so the name must outlive the object; the tests pass string
  // literals.
  const char* name_;
};

/// A part whose main body holds a plate, with a second body holding a pad 10 x 10 x 5 and a geometrical set
/// holding a point; and an empty part to paste into.
class BodyPastePlacement : public ::testing::Test {
 protected:
  // WorkIn chooses where the next features go, so the order matters: the pad must follow
  // WorkIn(body) and the point WorkIn(set). The update comes last, once everything is built, and
  // the set is still the place of work when a test begins.
  void SetUp() override {
    plate = part.Pad(Workbench::Rectangle(40, 40), 1).Spec();
    body = part.NewBody().Spec();
    part.WorkIn(body);
    part.Pad(Workbench::Rectangle(10, 10), 5);
    set = part.NewGeometricalSet().Spec();
    part.WorkIn(set);
    part.Point({1, 2, 3});
    part.Update();
  }
  // The clipboard is reached through a static call and is shared by the tests, so it is closed
  // here to keep one test's copy from reaching the next.
  void TearDown() override { ImplementationCCP_SPEC::CloseClipboard(); }

  // Sets the feature that a paste without a target is placed by. The feature must belong to the
  // part given.
  static void MakeCurrent(const Workbench::Part& in, const QORISpecObject_var& feature) {
    As<QORIPrtPart>(in.PartFeature())->SetCurrentFeature(feature);
  }

  // The framework builds a new fixture for each test, so both parts start afresh and a test may
  // change them freely.
  Workbench::Part part;
  Workbench::Part other;
  QORISpecObject_var plate;
  QORISpecObject_var body;
  QORISpecObject_var set;
};

// Two conditions are crossed: what is current, and whether bodies may hold bodies. With the main
// body current, level 1 puts the copy into it and level 0 sends the same paste to the part. With a
// pad current, the copy goes to the part although level 1 would allow nesting.
TEST_F(BodyPastePlacement, ABodyPastedWithoutTargetGoesIntoTheCurrentBodyOrIntoThePart) {
  struct Case {
    const char* name;
    bool currentIsMainBody;  // else a pad, which is no body
    int bodyInBody;
    bool intoMainBody;  // else into the part
  };
  const Case cases[] = {
      {"a current body that may hold bodies", true, 1, true},
      {"a current body that may not", true, 0, false},
      {"a current feature that is no body", false, 1, false},
  };
  for (const Case& c : cases) {
    // A new target per case keeps the current feature and the copy of one case from influencing
    // the next.
    Workbench::Part target;
    const QORISpecObject_var pad = target.Pad(Workbench::Rectangle(2, 2), 2).Spec();
    // The level must be set before the paste and ends with this turn of the loop.
    Level level("IRD_BODY_IN_BODY", c.bodyInBody);
    MakeCurrent(target, c.currentIsMainBody ? target.MainBody() : pad);
    const QORISpecObject_var copy = PastedTool(CopyPaste(ContainerOf(part), body, ContainerOf(target), {}));
    ASSERT_TRUE(copy) << c.name;
    EXPECT_EQ(copy->GetFather(), c.intoMainBody ? target.MainBody() : target.PartFeature()) << c.name;
    // Equal child counts show that the copy brought its contents along and is not an empty body.
    EXPECT_EQ(ChildrenOf(copy).Size(), ChildrenOf(body).Size()) << c.name;
  }
}

TEST_F(BodyPastePlacement, ABodyPastedOntoThePartIsSavedAndReopenedWithItAndUpdates) {
  const QORISpecObject_var copy =
      PastedTool(CopyPaste(ContainerOf(part), body, ContainerOf(other), {PathOf(other.PartFeature())}));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetFather(), other.PartFeature());
  EXPECT_EQ(copy->GetFeatContainer(), ContainerOf(other));
  // Counted after the paste, so the number includes the copy. The same count after reopening shows
  // that no child of the part was lost or added by saving.
  const int bodies = ChildrenOf(other.PartFeature()).Size();

  // Saves the part to a temporary file and loads it again. From here on features are fetched anew
  // from the part; the handle of the copy is not used again.
  other.Reopen((QORTestSupport::TempDir("BodyPastePlacement") / "onto.kiva").string());
  const QORListValQORISpecObject_var children = ChildrenOf(other.PartFeature());
  ASSERT_EQ(children.Size(), bodies);
  QORISpecObject_var reopened;
  // The copy is recognised as the body that is not the main body, since its handle from before the
  // reopening cannot be compared.
  for (const QORISpecObject_var& child : children)
    if (As<QORIMechanicalTool>(child) && child != other.MainBody()) reopened = child;
  ASSERT_TRUE(reopened);
  EXPECT_EQ(ChildrenOf(reopened).Size(), ChildrenOf(body).Size());
  EXPECT_NEAR(VolumeOfBody(reopened), 500, 1e-6);
}

// The body is both the source and the target, so the copy has to land inside its own original.
// Both volumes are measured: 500 for the copy shows it is complete, and 500 for the original shows
// that taking in the copy did not change its last shape.
TEST_F(BodyPastePlacement, ABodyPastedOntoABodyOfItsPartGoesIntoIt) {
  const QORISpecObject_var copy = PastedTool(CopyPaste(ContainerOf(part), body, ContainerOf(part), {PathOf(body)}));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetFather(), body);
  EXPECT_NEAR(VolumeOfBody(copy), 500, 1e-6);
  EXPECT_NEAR(VolumeOfBody(body), 500, 1e-6);
}

TEST_F(BodyPastePlacement, APlaceThatRefusesTheCopyStopsThePasteWithItsReason) {
  // The point is the one child of the set, at index 1.
  const QORISpecObject_var point = ChildrenOf(set)[1];
  const int before = ChildrenOf(part.PartFeature()).Size();
  EXPECT_EQ(RefusalOf([&] { CopyPaste(ContainerOf(part), body, ContainerOf(part), {PathOf(set)}); }),
            "A body cannot be pasted into a geometrical set.");
  // A target inside the set is refused with the same reason as the set itself: the place is judged
  // by the set that holds the point.
  EXPECT_EQ(RefusalOf([&] { CopyPaste(ContainerOf(part), body, ContainerOf(part), {PathOf(point)}); }),
            "A body cannot be pasted into a geometrical set.");
  // A refusal must leave nothing half done, so both possible receivers are counted: the part has
  // as many children as before and the set still holds its one point.
  EXPECT_EQ(ChildrenOf(part.PartFeature()).Size(), before);
  EXPECT_EQ(ChildrenOf(set).Size(), 1);
}

// Both cases make a set current and differ in its private flag alone. The public set receives the
// copy; the private one is passed over and the copy goes to the part, without a refusal.
TEST_F(BodyPastePlacement, AGeometricalSetPastedWithoutTargetFollowsTheCurrentFeature) {
  struct Case {
    const char* name;
    int privateSet;
    bool intoCurrent;  // else into the part
  };
  const Case cases[] = {{"a public set", 0, true}, {"a private set", 1, false}};
  for (const Case& c : cases) {
    Workbench::Part target;
    const QORISpecObject_var current = target.NewGeometricalSet().Spec();
    As<QORIWFSTool>(current)->SetPrivate(c.privateSet);
    MakeCurrent(target, current);
    const QORISpecObject_var copy = PastedTool(CopyPaste(ContainerOf(part), set, ContainerOf(target), {}));
    ASSERT_TRUE(copy) << c.name;
    EXPECT_EQ(copy->GetFather(), c.intoCurrent ? current : target.PartFeature()) << c.name;
    EXPECT_EQ(ChildrenOf(copy).Size(), 1) << c.name;
  }
}

TEST_F(BodyPastePlacement, NothingIsPastedIntoTheBodyForExternalReferences) {
  // This is an ordinary geometrical set. What makes it the body for external references is the
  // part's attribute that points to it, set below, and not its type.
  const QORISpecObject_var external = other.NewGeometricalSet().Spec();
  const auto access = As<QORISpecAttrAccess>(other.PartFeature());
  access->SetSpecObject(QORKeySetKivo::GetKeyMechanicalPartBodyForExternalReferences(access), external.Get());
  EXPECT_EQ(RefusalOf([&] { CopyPaste(ContainerOf(part), set, ContainerOf(other), {PathOf(external)}); }),
            "Nothing can be pasted into the body for external references.");
  // The set was empty before the paste, so zero children show that the refusal came before
  // anything was added.
  EXPECT_EQ(ChildrenOf(external).Size(), 0);
}

TEST_F(BodyPastePlacement, ACopyIsNamedAfterItsSourceUnlessThePasteKeepsNames) {
  As<QORIAlias>(body)->SetAlias(QORUnicodeString("Bracket"));
  const QORISpecObject_var copy =
      PastedTool(CopyPaste(ContainerOf(part), body, ContainerOf(part), {PathOf(part.PartFeature())}));
  ASSERT_TRUE(copy);
  const std::string name = As<QORIAlias>(copy)->GetAlias().ConvertToChar();
  // The copy's name must contain the source's name yet differ from it, because source and copy now
  // sit in the same part. The test does not fix the form of the addition.
  EXPECT_NE(name, "Bracket");
  EXPECT_NE(name.find("Bracket"), std::string::npos) << name;

  const QORIContainer_var container = ContainerOf(other);
  // The value 1 in the receiving container's context asks the paste to keep names; the tests of
  // paste targets below use 2 in the same place. The second paste goes to the other part, where
  // the exact name "Bracket" is expected.
  std::int32_t keepNames = 1;
  As<QORIIdentifyContext>(container)->SetFirstValue(keepNames);
  const QORISpecObject_var kept =
      PastedTool(CopyPaste(ContainerOf(part), body, container, {PathOf(other.PartFeature())}));
  // Reset before the assertion, which would leave the test at once if it failed.
  As<QORIIdentifyContext>(container)->ResetFirstValue();
  ASSERT_TRUE(kept);
  EXPECT_EQ(As<QORIAlias>(kept)->GetAlias().ConvertToChar(), "Bracket");
}

TEST_F(BodyPastePlacement, ABodyPastedAsAResultIsANewBodyOfImportsOfWhatItExports) {
  struct Case {
    const char* format;
    bool linked;
  };
  // The two formats must give the same new body and the same shape. They differ in the link, seen
  // in the inputs counted at the end.
  for (const Case& c : {Case{"QORPrtResult", true}, Case{"QORPrtResultWithOutLink", false}}) {
    Workbench::Part target;
    const QORISpecObject_var copy = PastedTool(CopyPaste(ContainerOf(part), body, ContainerOf(target), {}, c.format));
    ASSERT_TRUE(copy) << c.format;
    EXPECT_NE(copy, body) << c.format;
    // No paste target: the current body of the target part, its main body, receives it.
    EXPECT_EQ(copy->GetFather(), target.MainBody()) << c.format;
    // The finished copy must not carry this property.
    EXPECT_FALSE(As<QORIProperty>(copy)->HasProperty("ForHybridChangeFather")) << c.format;
    const QORListValQORISpecObject_var imports = ChildrenOf(copy);
    // The body's one pad makes one result, so one import is expected however the body was built.
    ASSERT_EQ(imports.Size(), 1) << c.format;
    // The import is updated before it is measured; the volume must be the pad's 500.
    imports[1]->Update(QORBaseUnknown_var());
    EXPECT_NEAR(Workbench::Feature(imports[1]).Volume(), 500, 1e-6) << c.format;
    int inputs = 0;
    // Each test adds 0 or 1, so the sum is the number of MfInput features directly under the
    // target part: 1 for the format with a link, 0 for the one without.
    for (const QORISpecObject_var& child : ChildrenOf(target.PartFeature())) inputs += child->IsSubTypeOf("MfInput");
    EXPECT_EQ(inputs, c.linked ? 1 : 0) << c.format;
  }
}

/// The frame's record of the object pasted onto, for the time of one scope.
class PastedOnto {
 public:
  explicit PastedOnto(const QORISpecObject_var& target) {
    const QORPathElement_var path = As<QORIPathAccess>(target)->GetPathElement();
    QORZviCCPEditorManagement::SetPasteTarget(path.Get(), QORZviCCPInside);
  }
  ~PastedOnto() { QORZviCCPEditorManagement::SetPasteTarget(nullptr, QORZviCCPNoPosition); }
};

TEST_F(BodyPastePlacement, ASetCopiedAsAResultWithoutLinkIsANewSetOfImportsOfWhatItExports) {
  Workbench::Part target;
  QORISpecObject_var copy;
  {
    // The imports are made under the path of the part pasted onto, as the frame records it.
    const PastedOnto onto(target.PartFeature());
    // The copy is declared outside the block so that it can be checked after the record has been
    // cleared.
    copy = PastedTool(CopyPaste(ContainerOf(part), set, ContainerOf(target), {}, "QORPrtResultWithOutLink"));
  }
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, set);
  EXPECT_TRUE(copy->IsSubTypeOf("WFSTool"));
  EXPECT_EQ(copy->GetFeatContainer(), ContainerOf(target));
  const QORListValQORISpecObject_var imports = ChildrenOf(copy);
  ASSERT_EQ(imports.Size(), 1);
  // The import is a new feature, at the point.
  EXPECT_NE(imports[1], ChildrenOf(set)[1]);
  imports[1]->Update(QORBaseUnknown_var());
  // The import is a copy of geometry, so it is recognised by its position: a vertex at the source
  // point's coordinates.
  EXPECT_TRUE(Workbench::Feature(imports[1]).VertexAt({1, 2, 3}));
  EXPECT_EQ(ChildrenOf(set).Size(), 1);
  // With a link, a set is copied only from a clipboard: the part's own set leaves the clipboard empty.
  EXPECT_EQ(CopyPaste(ContainerOf(part), set, ContainerOf(target), {}, "QORPrtResult").Size(), 0);
}

// Create is called directly on the feature, with no container anywhere in the arguments. Both
// outputs are checked, the returned count and the associations, because a caller may rely on
// either to learn that nothing was made.
TEST_F(BodyPastePlacement, ACopyAsAResultThatMakesNothingCountsNothing) {
  // Without a container to receive it, neither a body nor a point is copied.
  const QORISpecObject_var point = part.Point({4, 5, 6}).Spec();
  for (const QORISpecObject_var& feature : {body, point}) {
    QORBaseUnknown_Associations associations;
    EXPECT_EQ(As<QORICutAndPastable>(feature)->Create(associations, Format("QORPrtResultWithOutLink")), 0)
        << feature->GetName().ConvertToChar();
    EXPECT_EQ(associations.Size(), 0);
  }
}

/// The clipboard of a copy of `feature` as specification, pasted into the target as a result without link.
QORListValQORISpecObject_var PasteAsResultWithoutLink(const QORIContainer_var& source,
                                                      const QORISpecObject_var& feature,
                                                      const QORIContainer_var& target) {
  const auto from = As<QORICutAndPastable>(source);
  QORListValQORBaseUnknown_var boundary;
  boundary.Append(feature);
  const QORBaseUnknown_var clipboard = from->Extract(boundary, Format("QORPrtCont"));
  QORListValQORBaseUnknown_var content;
  // The clipboard's content is asked for in the format it was filled with; what comes back is
  // handed to Paste with no targets.
  As<QORICutAndPastable>(clipboard)->BoundaryExtract(content, {}, Format("QORPrtCont"));
  QORListValQORISpecObject_var pasted;
  for (const QORBaseUnknown_var& object :
       As<QORICutAndPastable>(target)->Paste(content, {}, Format("QORPrtResultWithOutLink"))) {
    // Paste may answer with a path or with the object itself. A path is searched for its feature,
    // so the caller gets features in both cases.
    const auto path = As<QORPathElement>(object);
    pasted.Append(As<QORISpecObject>(path ? path->Search(QORISpecObject::IID()) : object));
  }
  return pasted;
}

// The set arrives as a new, empty set in the current set: the point copied with it is not kept,
// and no reference leads back to the source. The source must still hold its point, which shows
// that the removal touched the copy alone.
TEST_F(BodyPastePlacement, ASetPastedAsAResultKeepsNoneOfItsOwnFeaturesAndNoLinkToItsSource) {
  Workbench::Part target;
  const QORISpecObject_var current = target.NewGeometricalSet().Spec();
  MakeCurrent(target, current);
  const QORISpecObject_var copy = PastedTool(PasteAsResultWithoutLink(ContainerOf(part), set, ContainerOf(target)));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetFeatContainer(), ContainerOf(target));
  EXPECT_FALSE(copy->GetReference());
  EXPECT_EQ(copy->GetFather(), current);
  EXPECT_EQ(ChildrenOf(copy).Size(), 0);
  EXPECT_EQ(ChildrenOf(set).Size(), 1);
}

TEST_F(BodyPastePlacement, AMultiSelectionPastedAsAResultIsANewSetOfThePart) {
  const QORIContainer_var container = ContainerOf(part);
  const QORISpecObject_var startUp =
      FindStartUp(QORISpecObject::InterfaceName(), "WFSMultiSel", "WFSMultiSel", container);
  // Without the start-up there is nothing to instantiate, so the test stops here.
  ASSERT_TRUE(startUp);
  const QORISpecObject_var multi = startUp->Instanciate(QORUnicodeString("MultiSel.1"), container, 0);
  // The new feature is put under the part before it is copied, so that it is pasted from a regular
  // place in the tree.
  As<QORIDescendants>(part.PartFeature())->Append(multi);
  Workbench::Part target;
  const QORISpecObject_var copy = PastedTool(PasteAsResultWithoutLink(container, multi, ContainerOf(target)));
  ASSERT_TRUE(copy);
  // The kind changes on the way: a WFSMultiSel goes in and a plain WFSTool comes out.
  EXPECT_FALSE(copy->IsSubTypeOf("WFSMultiSel"));
  EXPECT_TRUE(copy->IsSubTypeOf("WFSTool"));
  EXPECT_EQ(copy->GetFather(), target.PartFeature());
  EXPECT_FALSE(As<QORIProperty>(copy)->HasProperty("ForMOChangeFather"));
}

/// A paste onto a designated target: in the paste context, with the paste target and its position, when a
/// position is given.
QORListValQORISpecObject_var PasteOnto(const Workbench::Part& part, const QORISpecObject_var& selected,
                                       const QORISpecObject_var& onto, int position) {
  const QORIContainer_var container = ContainerOf(part);
  if (position != 0) {
    std::int32_t context = 2;
    As<QORIIdentifyContext>(container)->SetFirstValue(context);
    As<QORIPrtContCCPManagement>(container)->SetPasteTarget(onto, position);
  }
  // This state lives in the container, which outlasts the call, so it is cleared on both ways out.
  // Left behind by a refused paste, it would steer the next case of the table.
  const auto reset = [&] {
    As<QORIIdentifyContext>(container)->ResetFirstValue();
    As<QORIPrtContCCPManagement>(container)->ResetPasteTarget();
  };
  try {
    const QORListValQORISpecObject_var pasted = CopyPaste(container, selected, container, {PathOf(onto)});
    reset();
    return pasted;
  } catch (const QORThrown&) {
    reset();
    // The error is thrown on, because RefusalOf reads its text further out.
    throw;
  }
}

TEST_F(BodyPastePlacement, TheKindOfThePastedObjectAndThePasteTargetChooseItsPlace) {
  const QORISpecObject_var ordered = part.NewGeometricalSet().Spec();
  // Type 1 makes the set an ordered one.
  As<QORIWFSTool>(ordered)->SetType(1);
  QORISpecObject_var solid;
  {
    // The level has to hold while the body is made, since that is when its kind is decided. It
    // ends with the block, so the pastes below run without it.
    Level level("IRD_FULLHYBRIDBODY", 0);
    solid = part.NewBody().Spec();
  }
  ASSERT_FALSE(solid->IsSubTypeOf("HybridBody"));
  struct Case {
    const char* name;
    QORISpecObject_var pasted;
    QORISpecObject_var onto;
    int position;  // 0 outside the paste context
    int bodyInBody;
    const char* refusal;
    QORISpecObject_var father;
    QORISpecObject_var after;  // the sibling the copy follows, or none
  };
  const QORISpecObject_var root = part.PartFeature();
  // Read the rows in pairs. An ordered set is refused inside the set at position 0, yet goes after
  // it, under the part, at position 1. A body with level 0 goes to the part both times, and only
  // position 1 fixes which sibling it follows. The solid body is refused by the set outside the
  // paste context and goes to the part within it.
  const Case cases[] = {
      {"an ordered set onto a set",
       ordered,
       set,
       0,
       1,
       "An ordered geometrical set cannot be pasted into a geometrical set.",
       {},
       {}},
      {"an ordered set after a set", ordered, set, 1, 1, nullptr, root, set},
      {"a body after a body that may not hold it", body, body, 1, 0, nullptr, root, body},
      {"a body onto a body that may not hold it", body, body, 0, 0, nullptr, root, {}},
      {"a solid body onto a set", solid, set, 0, 1, "A solid body cannot be pasted into a geometrical set.", {}, {}},
      {"a solid body in the paste context", solid, set, 1, 1, nullptr, root, {}},
  };
  for (const Case& c : cases) {
    Level level("IRD_BODY_IN_BODY", c.bodyInBody);
    QORListValQORISpecObject_var pasted;
    // The result is assigned inside the lambda, so it stays empty when the paste throws.
    const std::string refusal = RefusalOf([&] { pasted = PasteOnto(part, c.pasted, c.onto, c.position); });
    EXPECT_EQ(refusal, c.refusal ? c.refusal : "") << c.name;
    // A refused case has no copy to examine.
    if (c.refusal) continue;
    const QORISpecObject_var copy = PastedTool(pasted);
    ASSERT_TRUE(copy) << c.name;
    EXPECT_EQ(copy->GetFather(), c.father) << c.name;
    if (c.after) {
      const auto children = As<QORIDescendants>(c.father);
      // Positions are compared with each other and not with fixed numbers, because the cases share
      // one part and every accepted paste adds a child to it. If the sibling stands at 4, the copy
      // must stand at 5.
      EXPECT_EQ(children->GetPosition(copy), children->GetPosition(c.after) + 1) << c.name;
    }
  }
}

TEST_F(BodyPastePlacement, APasteRepeatedFromAPlaceThatLeadsBackToTheRepeatGoesIntoThePart) {
  // The place of the repeated paste is another part: its path holds neither a body, a set nor an element, so
  // the placement started again from it would repeat again; it starts again once, then takes the part.
  const QORIContainer_var container = ContainerOf(part);
  // The remembered place must be set before the paste; it belongs to another part than the one
  // pasted into.
  As<QORIPrtContCCPManagement>(container)->SetCurrentForRepeat(other.PartFeature());
  QORListValQORISpecObject_var pasted;
  std::int32_t context = 2;
  As<QORIIdentifyContext>(container)->SetFirstValue(context);
  As<QORIPrtContCCPManagement>(container)->SetPasteTarget(set, 1);
  const std::string refusal =
      RefusalOf([&] { pasted = CopyPaste(container, set, container, {PathOf(part.PartFeature())}); });
  // All three records are cleared before the checks, so a failing check cannot leave them set in
  // the container.
  As<QORIIdentifyContext>(container)->ResetFirstValue();
  As<QORIPrtContCCPManagement>(container)->ResetPasteTarget();
  As<QORIPrtContCCPManagement>(container)->ResetCurrentForRepeat();
  EXPECT_EQ(refusal, "");
  const QORISpecObject_var copy = PastedTool(pasted);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetFather(), part.PartFeature());
}

// The body is not published, so the setting alone turns a paste with a link into a refusal. The
// main body of the receiving part, where such a copy would otherwise go, stays empty.
TEST_F(BodyPastePlacement, OnlyWhatAnotherPartPublishesIsPastedWithALinkWhenTheSettingAsks) {
  QORScopedSetting published("PartInfrastructure", "PublishedOnly", 1);
  EXPECT_EQ(RefusalOf([&] { CopyPaste(ContainerOf(part), body, ContainerOf(other), {}, "QORPrtResult"); }),
            "Only published elements of another part can be pasted with a link.");
  EXPECT_EQ(ChildrenOf(other.MainBody()).Size(), 0);
}

// Same setting, same format and same unpublished body as in the test before; the one difference is
// that the source is also the receiver, and the paste is accepted.
TEST_F(BodyPastePlacement, WhatThePartItselfHoldsIsPastedWithALinkWhateverTheSetting) {
  QORScopedSetting published("PartInfrastructure", "PublishedOnly", 1);
  QORListValQORISpecObject_var pasted;
  EXPECT_EQ(RefusalOf([&] { pasted = CopyPaste(ContainerOf(part), body, ContainerOf(part), {}, "QORPrtResult"); }), "");
  EXPECT_TRUE(PastedTool(pasted));
}

TEST_F(BodyPastePlacement, ABodyPastedWithALinkGoesWithTheDocumentsWhicheverPartReceivesIt) {
  // The counts are taken before the documents of this test are opened. They already include the
  // fixture's own parts, so the comparison is with this baseline and not with zero.
  const long features = QORLeakTracker::LiveCount("QORSpecObject");
  const long containers = QORLeakTracker::LiveCount("QORContainer");
  for (const bool ownPart : {true, false}) {
    {
      Workbench::Part source;
      Workbench::Part receiver;
      const QORISpecObject_var selected = source.NewBody().Spec();
      source.WorkIn(selected);
      source.Pad(Workbench::Rectangle(10, 10), 5);
      source.Update();
      // The receiver exists in both turns, so the two runs differ only in where the copy goes.
      const Workbench::Part& target = ownPart ? source : receiver;
      const QORISpecObject_var copy =
          PastedTool(CopyPaste(ContainerOf(source), selected, ContainerOf(target), {}, "QORPrtResult"));
      ASSERT_TRUE(copy) << ownPart;
      EXPECT_EQ(copy->GetFeatContainer(), ContainerOf(target)) << ownPart;
      // Closed here and not left to TearDown, which runs after the counts below and would be too
      // late for them.
      ImplementationCCP_SPEC::CloseClipboard();
    }
    // By now the parts and the handles of the block are gone. A count above the baseline means
    // that something still holds a feature, for example through the link.
    EXPECT_EQ(QORLeakTracker::LiveCount("QORSpecObject"), features) << "into its own part: " << ownPart;
    EXPECT_EQ(QORLeakTracker::LiveCount("QORContainer"), containers) << "into its own part: " << ownPart;
  }
}

TEST_F(BodyPastePlacement, ABodyPastedOntoATargetOfItsPartGoesWithTheDocument) {
  const long features = QORLeakTracker::LiveCount("QORSpecObject");
  // A weak reference watches the part without keeping it alive. It stands outside the block so
  // that it can be asked after the document is closed.
  QORWeakRef<QORISpecObject> closedPart;
  {
    Workbench::Part source;
    closedPart = QORWeakRef<QORISpecObject>(source.PartFeature());
    const QORISpecObject_var selected = source.NewBody().Spec();
    source.WorkIn(selected);
    source.Pad(Workbench::Rectangle(10, 10), 5);
    source.Update();
    // The target is the path the frame hands over, from the part down to the body.
    const QORISpecObject_var copy =
        PastedTool(CopyPaste(ContainerOf(source), selected, ContainerOf(source), {PathOf(selected)}));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetFather(), selected);
    ImplementationCCP_SPEC::CloseClipboard();
  }
  EXPECT_FALSE(closedPart.IsAlive()) << "the part outlives its document";
  EXPECT_EQ(QORLeakTracker::LiveCount("QORSpecObject"), features);
}

TEST_F(BodyPastePlacement, OnlyASheetMetalToolIsPastedWithASheetMetalRootInIt) {
  const QORISpecObject_var root = part.OtherApplicationFeature("TwbRoot", body).Spec();
  // Confirms that the root really sits in the body; otherwise the refusal below would be tested on
  // the wrong tree.
  ASSERT_EQ(root->GetFather(), body);
  const int bodies = ChildrenOf(other.PartFeature()).Size();
  EXPECT_EQ(RefusalOf([&] { CopyPaste(ContainerOf(part), body, ContainerOf(other), {}); }),
            "A body cannot be pasted with a sheet-metal feature in it.");
  EXPECT_EQ(ChildrenOf(other.PartFeature()).Size(), bodies);

  // Each of these tool types may carry the root that a body may not, so the same paste must
  // succeed and bring the root along as the copy's single child.
  for (const char* type : {"TwbTool", "TWB_NewGenTool"}) {
    const QORISpecObject_var tool = part.OtherApplicationFeature(type, part.PartFeature()).Spec();
    ASSERT_EQ(tool->GetFather(), part.PartFeature()) << type;
    ASSERT_EQ(part.OtherApplicationFeature("TwbRoot", tool).Spec()->GetFather(), tool) << type;
    QORISpecObject_var copy;
    EXPECT_EQ(RefusalOf([&] { copy = PastedTool(CopyPaste(ContainerOf(part), tool, ContainerOf(other), {})); }), "")
        << type;
    ASSERT_TRUE(copy) << type;
    EXPECT_TRUE(copy->IsSubTypeOf(type));
    ASSERT_EQ(ChildrenOf(copy).Size(), 1) << type;
    EXPECT_TRUE(ChildrenOf(copy)[1]->IsSubTypeOf("TwbRoot")) << type;
  }
}

TEST_F(BodyPastePlacement, APartWithoutItsThreeReferencePlanesReceivesNoBody) {
  const QORListValQORISpecObject_var planes = As<QORIPrtPart>(other.PartFeature())->GetReferencePlanes();
  ASSERT_EQ(planes.Size(), 3);
  // The list starts at 1, so index 3 is the last of the three planes.
  As<QORIDescendants>(other.PartFeature())->RemoveChild(planes[3]);
  // Makes sure that the part itself now reports two planes, so the refusal that follows comes from
  // this lack. The source part keeps its planes: it is the receiver that is examined.
  ASSERT_EQ(As<QORIPrtPart>(other.PartFeature())->GetReferencePlanes().Size(), 2);
  EXPECT_EQ(RefusalOf([&] { CopyPaste(ContainerOf(part), body, ContainerOf(other), {}); }),
            "The part does not have its three reference planes.");
}

}  // namespace
