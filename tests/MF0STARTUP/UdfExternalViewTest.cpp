// The external view of features for user-defined features and templates, on workbench parts: what is
// duplicated with a feature, what a selection needs, the attributes that become the template's inputs, the
// specific inputs of shape bodies and the restoration of constraints.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIReplacable.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Knowledge/QORIKnqRelation.h"
#include "Host/Knowledge/QORIParmRestore.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Update/QORIBloc.h"
#include "Host/Product/QORICst.h"
#include "Host/Product/QORIUdfExternalView.h"
#include "Host/Product/QORUdfAttributes.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORObject.h"
#include "Kivaform/MF0STARTUP/QOREMfInputUdfExternalView.h"
#include "Kivaform/MF0STARTUP/QORZvrUdfExternalViewAdapter.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "Workbench/Builder/Sketch.h"
#include "Workbench/Features/WbNames.h"

namespace {

/// A view whose features may not be components of a template.
class RefusingExternalView : public QORZvrUdfExternalViewAdapter {
  // It overrides the component answer alone. A refusal seen through another question therefore
  // shows that the adapter asked this class's own CanBeComponent.
  QOR_CLASS(RefusingExternalView);

 public:
  HRESULT CanBeComponent(unsigned char& answer, QORUnicodeString&, TemplateType) override {
    answer = 0;
    return S_OK;
  }
};

/// Constraints of the test, and the part's block that takes them in.
int restoredLinks = 0;
// Holds bare identities without owning them, and outlives each test, so a test that reads it has
// to clear it first.
std::set<QORBaseUnknown*> blockConstraints;

// A constraint counts as being in a block once TestBlock has recorded it, so the two classes work
// together through blockConstraints.
class TestConstraint : public QORICstInternal {
  QOR_CLASS(TestConstraint);

 public:
  QORBaseUnknown_var GetBloc() override {
    return blockConstraints.count(Identity()) ? QORBaseUnknown_var(Identity()) : nullptr;
  }
  HRESULT RestoreLinks() override {
    ++restoredLinks;
    return S_OK;
  }
};

class TestBlock : public QORIBloc {
  QOR_CLASS(TestBlock);

 public:
  int UpdateBloc(QORBaseUnknown_var) override { return 0; }
  HRESULT ListElements(QORBaseUnknown_var, QORListValQORBaseUnknown_var&, QORListValQORBaseUnknown_var&) override {
    return S_OK;
  }
  // Recording the identity is what makes the constraint's GetBloc answer non-null from then on.
  // Adding the same constraint twice leaves one entry.
  HRESULT AddConstraint(const QORBaseUnknown_var& constraint) override {
    blockConstraints.insert(constraint->Identity());
    return S_OK;
  }
};

/// A relation as a feature: its inputs are the features its "paramin" list holds. Restoring it switches
/// it off.
int restoredParameters = 0;

class TestRelation : public QORIKnqRelation, public QORIParmRestore {
  QOR_CLASS(TestRelation);

 public:
  QORUnicodeString GetName() override { return L"Relation"; }
  void SetName(const QORUnicodeString&) override {}
  QORBaseUnknown_var GetOwner() override { return {}; }
  void SetOwner(QORBaseUnknown*) override {}
  // List attributes are indexed from 1, so the loop runs up to and including the size; an empty
  // list gives no inputs.
  QORListValQORBaseUnknown_var GetInputs() override {
    QORListValQORBaseUnknown_var inputs;
    const auto access = As<QORISpecAttrAccess>(Identity());
    const auto key = access->GetAttrKey("paramin");
    for (int index = 1; index <= access->GetListSize(key); ++index) inputs.Append(access->GetSpecObject(key, index));
    return inputs;
  }
  QORListValQORBaseUnknown_var GetOutputs() override { return {}; }
  HRESULT Evaluate() override { return S_OK; }
  int IsActivated() override { return active_; }
  void Activate(int active) override { active_ = active; }
  // Switching the relation off makes the effect visible: a caller that wants the activity kept has
  // to read it before the restore and set it again afterwards.
  HRESULT Restore() override {
    ++restoredParameters;
    active_ = 0;
    return S_OK;
  }

 private:
  // Starts switched on, so a relation that is still active after a restore must have been switched
  // back by someone.
  int active_ = 1;
};

/// A feature whose "Locked" link may not be replaced.
class LockedReplacable : public QORIReplacable {
  QOR_CLASS(LockedReplacable);

 public:
  // The answer is written for the refused role alone. For other roles the caller's value stands,
  // so the caller has to set it to allowed beforehand.
  HRESULT AllowReplace(const QORUnicodeString& role, const QORBaseUnknown_var&, int& allowed) override {
    if (role == QORUnicodeString("Locked")) allowed = 0;
    return S_OK;
  }
};

}  // namespace

// "ConstraintDYS" and "WFSSweepSketch" are declared here until the features of those types are.
QOR_DECLARE_STARTUPS(
    UdfExternalViewTests,
    {"UdfTestConstraint",
     "",
     "",
     "Constraint",
     {{"elts", QORAttr::List, QORAttr::Specobject, QORAttr::In},
      {"Other", QORAttr::Specobject, 0, QORAttr::In},
      {"father", QORAttr::Specobject, 0, QORAttr::Neutral}}},
    {"UdfTestDysConstraint", "", "", "ConstraintDYS", {{"father", QORAttr::Specobject, 0, QORAttr::Neutral}}},
    {"ConstraintDYS", "", "", "Constraint", {}}, {"WFSSweepSketch", "", "", MfGeom3D, {}},
    {"UdfTestSweepSketch",
     "",
     "",
     "WFSSweepSketch",
     {{"ListSketches", QORAttr::List, QORAttr::Specobject, QORAttr::In},
      {"Guide", QORAttr::Specobject, 0, QORAttr::In}}},
    {"UdfTestRelation",
     "",
     "",
     MfMechanicalFeature,
     {{"paramin", QORAttr::List, QORAttr::Specobject, QORAttr::In},
      {"paramout", QORAttr::List, QORAttr::Specobject, QORAttr::Out},
      {"Comment", QORAttr::String, 0, QORAttr::In}}},
    {"UdfTestBend", "", "", "Bend", {{"Wall", QORAttr::Specobject, 0, QORAttr::In}}},
    {"UdfTestPlain", "", "", MfMechanicalFeature, {{"BendRadius", QORAttr::Specobject, 0, QORAttr::In}}},
    {"UdfTestLocked",
     "",
     "",
     MfMechanicalFeature,
     {{"Locked", QORAttr::Specobject, 0, QORAttr::In}, {"Free", QORAttr::Specobject, 0, QORAttr::In}}});
// The registrations tie the classes above to feature types, so a test gets them by asking a
// feature for the interface, never by making them directly.
QOR_REGISTER(TestRelation).Kind(2).Extends("UdfTestRelation").Answers<QORIKnqRelation, QORIParmRestore>();
// This covers the workbench's own point type, so points made in the other tests of this program
// answer with the refusing view too.
QOR_REGISTER(RefusingExternalView).Kind(4).Extends(Workbench::kPointType).Answers<QORIUdfExternalView>();
QOR_REGISTER(TestConstraint).Kind(2).Extends("UdfTestConstraint", "UdfTestDysConstraint").Answers<QORICstInternal>();
// The block sits on the part feature itself, which is why a constraint that joins the part's block
// ends up with the part as its father.
QOR_REGISTER(TestBlock).Kind(2).Extends(MfPart).Answers<QORIBloc>();
QOR_REGISTER(LockedReplacable).Kind(2).Extends("UdfTestLocked").Answers<QORIReplacable>();

namespace {

QORIUdfExternalView_var View(const QORISpecObject_var& feature) { return As<QORIUdfExternalView>(feature); }
QORIUdfExternalView_var View(const Workbench::Feature& feature) { return View(feature.Spec()); }

// Identities are compared because two interface pointers to one object may differ in address. A
// null list gives an empty vector, while a null entry keeps its place as a null pointer.
std::vector<QORBaseUnknown*> Objects(const QORListValQORISpecObject_var* list) {
  std::vector<QORBaseUnknown*> objects;
  if (list)
    for (const QORISpecObject_var& feature : *list) objects.push_back(feature ? feature->Identity() : nullptr);
  return objects;
}
std::vector<QORBaseUnknown*> Objects(std::initializer_list<QORISpecObject_var> list) {
  std::vector<QORBaseUnknown*> objects;
  for (const QORISpecObject_var& feature : list) objects.push_back(feature->Identity());
  return objects;
}

/// The names of the attributes of a list of records, in order.
std::vector<std::string> Names(const QORListValQORBaseUnknown_var* records) {
  // A null list reads as no names, so a test that must tell null from empty has to check the
  // pointer itself. An entry that is not an attribute record shows up as "?" instead of being
  // dropped.
  std::vector<std::string> names;
  if (!records) return names;
  for (const QORBaseUnknown_var& entry : *records) {
    auto* record = dynamic_cast<QORUdfAttributes*>(entry->Identity());
    names.push_back(record ? record->GetKey()->GetName().c_str() : "?");
  }
  return names;
}

QORListValQORISpecObject_var List(std::initializer_list<QORISpecObject_var> features) {
  QORListValQORISpecObject_var list;
  for (const QORISpecObject_var& feature : features) list.Append(feature);
  return list;
}

// The index is 0 for a single link and counts from 1 for a list. The ASSERT leaves this helper
// alone, not the calling test, which goes on after a failed link.
void Link(const QORISpecObject_var& feature, const char* attribute, const QORISpecObject_var& target, int index = 0) {
  const auto access = As<QORISpecAttrAccess>(feature);
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey(attribute), target.Get(), index), S_OK) << attribute;
}

/// A block with a sketch, a pad and a fillet on one edge of its top, in the main body.
class Block : public ::testing::Test {
 protected:
  // The pad is updated before the fillet picks its edge by position: {50, 0, 20} is the middle of
  // a top edge of the 100 x 50 x 20 block. The second update builds the fillet, whose single B-rep
  // component becomes the edge that the tests follow.
  void SetUp() override {
    sketch = part.NewSketch(Workbench::Rectangle(0, 0, 100, 50));
    pad = part.Pad(sketch, 20);
    part.Update();
    fillet = part.Fillet({pad.EdgeAt({50, 0, 20})}, 2);
    part.Update();
    body = part.MainBody();
    const auto edges = fillet.Spec()->ListComponents("QORIMfBRep");
    ASSERT_EQ(edges.Size(), 1);
    edge = edges[1];
  }
  /// A feature of a test type in the part's container.
  QORISpecObject_var Make(const char* type) {
    // The type's start-up is looked up from the body's container and instantiated into it, so the
    // new feature lives beside the block's. An unknown type records a failure and gives null,
    // which the caller would then use.
    const auto container = body->GetFeatContainer();
    const QORISpecObject_var startUp = FindStartUp("QORISpecObject", type, type, container);
    EXPECT_TRUE(startUp) << type;
    return startUp ? startUp->Instanciate(L"", container, 0) : QORISpecObject_var();
  }

  Workbench::Part part;
  Workbench::Sketch sketch;
  Workbench::Feature pad, fillet;
  QORISpecObject_var body, edge;
};

}  // namespace

TEST_F(Block, TheDefaultAnswersLetEveryFeatureInAndTheRootAnswerComesFromTheFeaturesOwnClass) {
  const auto view = View(pad);
  ASSERT_TRUE(view);
  using Answer = HRESULT (QORIUdfExternalView::*)(unsigned char&, QORUnicodeString&, TemplateType);
  // The five questions share one signature, so a table of member pointers puts the same check to
  // each of them.
  for (Answer answer : {&QORIUdfExternalView::CanBeComponent, &QORIUdfExternalView::CanBeRootComponent,
                        &QORIUdfExternalView::CanBeMainOutput, &QORIUdfExternalView::CanBeSecondaryOutput,
                        &QORIUdfExternalView::CanBeShared}) {
    // Starts at the opposite of the expected answer, so a view that returns S_OK without writing
    // the answer fails the check.
    unsigned char yes = 0;
    QORUnicodeString message;
    EXPECT_EQ(((*view).*answer)(yes, message, FeatureTemplate), S_OK);
    EXPECT_EQ(yes, 1);
  }
  QORBaseUnknown_var substitute;
  QORUnicodeString message;
  // Having no substitute is S_FALSE with the object left null, which is a different answer from
  // the E_FAIL that the exclusion question below gives by default.
  EXPECT_EQ(view->GetSubstituteFeature(substitute, message, UserFeatureTemplate), S_FALSE);
  EXPECT_FALSE(substitute);
  EXPECT_EQ(view->ExcludeThisAttributeFromExternalParentsAttributs({}, nullptr, {}), E_FAIL);

  const auto point = part.Point({1, 2, 3});
  // Preset to yes, so the 0 checked below must have been written by the view.
  unsigned char root = 1;
  EXPECT_EQ(View(point)->CanBeRootComponent(root, message, FeatureTemplate), S_OK);
  EXPECT_EQ(root, 0) << "the point's own view refuses it as a component";
}

TEST_F(Block, AFeatureIsDuplicatedWithItsComponentsAndItsBRepFeaturesFollowADuplicatedSupport) {
  QORIUdfExternalView::SpecList duplicates, brepFeatures;
  ASSERT_EQ(View(fillet)->GetDuplicateComponents(duplicates, brepFeatures, 1), S_OK);
  // The fillet's own solid is a component and is copied with it. The order matters in the next
  // check: the feature first, then its component.
  const QORISpecObject_var filletSolid = fillet.Spec()->ListComponents("QORIGeometricalElement")[1];
  EXPECT_EQ(Objects(duplicates.get()), Objects({fillet.Spec(), filletSolid}));
  // The edge lies on the pad, which is not among the duplicates, so it is reported in the separate
  // list.
  EXPECT_EQ(Objects(brepFeatures.get()), Objects({edge})) << "the edge's support is not copied";

  // Both lists are emptied so that what is checked next comes from the second call alone.
  duplicates.reset();
  brepFeatures.reset();
  ASSERT_EQ(View(body)->GetDuplicateComponents(duplicates, brepFeatures, 1), S_OK);
  ASSERT_TRUE(duplicates);
  const auto copied = Objects(duplicates.get());
  EXPECT_EQ(std::set<QORBaseUnknown*>(copied.begin(), copied.end()).size(), copied.size()) << "no repeats";
  // With the whole body copied, the pad and the edge it supports travel together, so the same edge
  // moves from the separate list into the duplicates.
  EXPECT_NE(std::find(copied.begin(), copied.end(), edge->Identity()), copied.end());
  EXPECT_NE(std::find(copied.begin(), copied.end(), pad.Spec()->Identity()), copied.end());
  // The list must exist even though it is empty; Objects alone would not tell the two apart.
  ASSERT_TRUE(brepFeatures);
  EXPECT_EQ(brepFeatures->Size(), 0) << "the pad that supports the edge is copied with the body";
}

TEST_F(Block, TheBRepImpactPassRecomputesTheExternalAttributesOnlyUnderItsLevel) {
  const auto roots = List({fillet.Spec()});
  // The same request runs at both levels, so a difference in the external attributes can come from
  // the level alone.
  for (const int level : {0, 1}) {
    QORLevels::Set("TEMPLACOPY_FEATURE_BREP_IMPACT", level);
    QORIUdfExternalView::SpecList duplicates, brepFeatures;
    QORIUdfExternalView::UnknownList external = std::make_unique<QORListValQORBaseUnknown_var>();
    // The marker is no attribute record and reads as "?". It shows whether the caller's list was
    // kept or computed again.
    external->Append(QORMake<QORObject>("UdfTestMarker"));
    ASSERT_EQ(View(fillet)->GetDuplicateComponentsAndExtParent(&roots, duplicates, brepFeatures, 1, 0, external), S_OK);
    ASSERT_TRUE(external);
    if (level == 0) {
      EXPECT_EQ(Names(external.get()), std::vector<std::string>{"?"}) << "left as the caller gave it";
    } else {
      // At level 1 the marker is gone, and the list equals what the view gives when asked directly
      // for the external attributes of the same duplicates.
      EXPECT_EQ(Names(external.get()), Names(View(fillet)->GetExternalParentsAttributes(duplicates.get(), 0).get()));
    }
    EXPECT_EQ(Objects(brepFeatures.get()), Objects({edge})) << "no B-rep feature is found impacted";
  }
  // Levels are shared by the whole program, so the default is put back for the tests that run
  // later.
  QORLevels::Reset("TEMPLACOPY_FEATURE_BREP_IMPACT");
}

TEST_F(Block, ASelectionLosesTheComponentsOfItsFeaturesAndANullOneIsLeftAlone) {
  // A null selection is a valid input: the call succeeds and must not make a list of its own.
  QORIUdfExternalView::UnknownList none;
  EXPECT_EQ(View(body)->AddNecessaryFeatures(none), S_OK);
  EXPECT_FALSE(none);

  // The pad and the sketch are both below the body, the sketch by way of the pad's chain of
  // features, so copying the body already covers them and one entry remains.
  auto selection = std::make_unique<QORListValQORBaseUnknown_var>();
  selection->Append(body);
  selection->Append(pad.Spec());
  selection->Append(sketch.Spec());
  QORIUdfExternalView::UnknownList selected(std::move(selection));
  ASSERT_EQ(View(body)->AddNecessaryFeatures(selected), S_OK);
  ASSERT_EQ(selected->Size(), 1);
  EXPECT_EQ((*selected)[1], body);

  // Unlike AddNecessaryFeatures, this call only reports: the pad goes into the removal list but
  // stays in the selection, and applying the change is left to the caller.
  QORIUdfExternalView::SpecList list = std::make_unique<QORListValQORISpecObject_var>(List({body, pad.Spec()}));
  QORIUdfExternalView::SpecList toAdd, toRemove;
  ASSERT_EQ(View(body)->ComputeNecessaryFeatures(list, toAdd, toRemove), S_OK);
  EXPECT_EQ(Objects(toRemove.get()), Objects({pad.Spec()}));
  // With nothing to add, the list stays null rather than empty, so a caller has to test the
  // pointer before reading it.
  EXPECT_FALSE(toAdd);
  EXPECT_EQ(Objects(list.get()), Objects({body, pad.Spec()})) << "given back in the set's order";
}

TEST_F(Block, ASelectedBooleanBringsTheBodyItOperates) {
  const auto tool = part.NewBody();
  const auto boss = part.Pad(Workbench::Rectangle(10, 10, 20, 20), 40);
  // The boss was built in the tool body. Going back to the main body first puts the boolean there,
  // where it operates on the tool from outside.
  part.WorkIn(body);
  const auto boolean = part.Boolean(tool, Workbench::Part::Operation::Union);
  part.Update();
  // The question is always put to the boolean's view, whatever is selected, and the answer keeps
  // the order of the selection so that the checks can compare it exactly.
  const auto select = [&](std::initializer_list<QORISpecObject_var> features) {
    auto list = std::make_unique<QORListValQORBaseUnknown_var>();
    for (const auto& feature : features) list->Append(feature);
    QORIUdfExternalView::UnknownList selection(std::move(list));
    EXPECT_EQ(View(boolean)->AddNecessaryFeatures(selection), S_OK);
    QORListValQORISpecObject_var answer;
    for (const auto& selected : *selection) answer.Append(As<QORISpecObject>(selected));
    return Objects(&answer);
  };

  // One selected feature becomes two: the body that the boolean needs is added behind it.
  EXPECT_EQ(select({boolean.Spec()}), Objects({boolean.Spec(), tool.Spec()}));
  // The tool is added and the boss removed in the same call, since the boss is a component of the
  // body just brought in.
  EXPECT_EQ(select({boolean.Spec(), boss.Spec()}), Objects({boolean.Spec(), tool.Spec()}))
      << "the body brings its boss";
  // A tool that is already selected is not added a second time.
  EXPECT_EQ(select({boolean.Spec(), tool.Spec(), boss.Spec()}), Objects({boolean.Spec(), tool.Spec()}));
}

TEST_F(Block, TheParentsAttributesAreTheInputsOfTheFeatureSaveTheRulesOfItsType) {
  EXPECT_EQ(Names(View(pad)->GetParentsAttributes(0).get()),
            (std::vector<std::string>{Workbench::kProfile, Workbench::kLength}))
      << "inputs only, the chain's plug left out";
  EXPECT_EQ(Names(View(fillet)->GetParentsAttributes(0).get()), std::vector<std::string>{Workbench::kSize});

  const auto constraint = Make("UdfTestConstraint");
  // "Other" is declared as an input just like "elts", yet a constraint publishes "elts" alone. The
  // father link is neutral and so is no input at all.
  EXPECT_EQ(Names(View(constraint)->GetParentsAttributes(0).get()), std::vector<std::string>{"elts"});
  const auto sweep = Make("UdfTestSweepSketch");
  // The sketch list is an input too but is held back. "FromExternalSpecification" is not declared
  // by the test's own type and still comes first.
  EXPECT_EQ(Names(View(sweep)->GetParentsAttributes(0).get()),
            (std::vector<std::string>{"FromExternalSpecification", "Guide"}));
}

TEST_F(Block, ARelationPublishesItsParametersOnlyWhileTheTemplateRulesAreUnset) {
  // The type has no particular rule for "Comment", a string input, and it appears in neither
  // answer; "paramout" is published although it is declared as an output.
  const auto relation = Make("UdfTestRelation");
  // Null removes the variable and an empty string sets it. The view tells the two apart and reads
  // the variable at each call, so a value kept from the first call would fail the second check.
  QORSetEnv("TemplacopyRules", nullptr);
  EXPECT_EQ(Names(View(relation)->GetParentsAttributes(0).get()), (std::vector<std::string>{"paramin", "paramout"}));
  QORSetEnv("TemplacopyRules", "");
  EXPECT_TRUE(Names(View(relation)->GetParentsAttributes(0).get()).empty()) << "set, even empty, at the next call";
  // The environment belongs to the whole process, so the variable is removed again for the tests
  // that follow.
  QORSetEnv("TemplacopyRules", nullptr);
}

TEST_F(Block, ARestoredRelationKeepsItsActivityAndGoesOutOfDateWhenItReadsFeatures) {
  const auto relation = Make("UdfTestRelation");
  Link(relation, "paramin", pad.Spec(), 1);
  // Marked up to date after linking, and checked, so that the out-of-date state at the end can
  // only come from the restore.
  relation->SetUpToDate(1);
  ASSERT_TRUE(relation->IsUpToDate({}));
  // The counter is shared by the program and may hold counts from earlier tests.
  restoredParameters = 0;
  const auto features = List({relation});
  ASSERT_EQ(View(relation)->RestoreOnInstanciation(&features, 0), S_OK);
  EXPECT_EQ(restoredParameters, 1);
  // TestRelation's Restore sets its activity to 0, so finding 1 here means that the view saved the
  // activity before the call and set it again after it.
  EXPECT_EQ(As<QORIKnqRelation>(relation)->IsActivated(), 1) << "the restore switched it off; it is switched back";
  EXPECT_FALSE(relation->IsUpToDate({})) << "it reads the pad";
}

TEST_F(Block, AnInputPublishesNoParentsAttributesAndOtherwiseAnswersAsTheAdapter) {
  const auto input = Make(MfInput);
  ASSERT_TRUE(input);
  const auto view = View(input);
  ASSERT_TRUE(view);
  // The class is checked in both directions: an input must get the special view, and a pad must
  // not.
  EXPECT_NE(dynamic_cast<QOREMfInputUdfExternalView*>(view.Get()), nullptr);
  EXPECT_EQ(dynamic_cast<QOREMfInputUdfExternalView*>(View(pad).Get()), nullptr) << "other features keep the adapter";
  const auto attributes = view->GetParentsAttributes(0);
  // No parents' attributes means an empty list here, not a null one.
  ASSERT_TRUE(attributes);
  EXPECT_EQ(attributes->Size(), 0);
  unsigned char yes = 0;
  QORUnicodeString message;
  EXPECT_EQ(view->CanBeShared(yes, message, FeatureTemplate), S_OK);
  EXPECT_EQ(yes, 1);
}

TEST_F(Block, AttributesThatPointOutsideTheCopiedFeaturesBecomeInputs) {
  // The same view is asked with a growing set of copied features. A link is published while its
  // target is outside the set, so adding the sketch removes the profile and exposes the sketch's
  // own support.
  const auto padOnly = List({pad.Spec()});
  EXPECT_EQ(Names(View(pad)->GetExternalParentsAttributes(&padOnly, 0).get()),
            std::vector<std::string>{Workbench::kProfile});
  const auto withSketch = List({pad.Spec(), sketch.Spec()});
  EXPECT_EQ(Names(View(pad)->GetExternalParentsAttributes(&withSketch, 0).get()),
            std::vector<std::string>{Workbench::kSupport})
      << "the profile is copied; the sketch's plane is not";
  // A null list is not an empty one: it stands for what lies below the body. Pad, fillet and
  // sketch are then all copied, and only the link to the sketch's plane still leads outside.
  EXPECT_EQ(Names(View(body)->GetExternalParentsAttributes(nullptr, 0).get()),
            std::vector<std::string>{Workbench::kSupport})
      << "without features, those below the feature are copied";
}

TEST_F(Block, ALinkItsFeatureDoesNotLetBeReplacedIsNoInput) {
  const auto locked = Make("UdfTestLocked");
  const auto point = part.Point({0, 0, 0}).Spec();
  // Both links lead to the same point, which is not copied, so the attribute's role alone decides
  // which one is published.
  Link(locked, "Locked", point);
  Link(locked, "Free", point);
  const auto copied = List({locked});
  EXPECT_EQ(Names(View(locked)->GetExternalParentsAttributes(&copied, 0).get()), std::vector<std::string>{"Free"});
}

TEST_F(Block, ASheetMetalValueStaysAnInputEvenWhenCopied) {
  // Everything the bend points to is copied as well, so under the ordinary rule nothing would be
  // published. "BendRadius" still is, while "Wall" on the same feature follows the rule.
  const auto radius = part.Point({0, 0, 0}).Spec();
  const auto wall = part.Point({1, 0, 0}).Spec();
  const auto bend = Make("UdfTestBend");
  // This type has an attribute of the same name but does not derive from "Bend", which shows that
  // the exception depends on the type and not on the name alone.
  const auto plain = Make("UdfTestPlain");
  Link(bend, "BendRadius", radius);
  Link(bend, "Wall", wall);
  Link(plain, "BendRadius", radius);
  const auto bendCopy = List({bend, radius, wall});
  EXPECT_EQ(Names(View(bend)->GetExternalParentsAttributes(&bendCopy, 0).get()),
            std::vector<std::string>{"BendRadius"});
  const auto plainCopy = List({plain, radius});
  EXPECT_TRUE(Names(View(plain)->GetExternalParentsAttributes(&plainCopy, 0).get()).empty());
}

TEST_F(Block, EverySheetMetalParameterOfTheThreeSheetMetalTypesStaysAnInput) {
  // Each row pairs a type with the parameters that stay inputs when their values are copied. A
  // parameter missing here is not covered by any check in this test.
  const std::pair<const char*, std::vector<const char*>> rows[] = {
      {"Bend",
       {"BendRadius", "KFactor", "RadiusTable", "RadiusTableParm", "BendTable", "BendTableParm", "CornerReliefType",
        "CornerReliefRadius", "CornerRelievesMode"}},
      {"BendExtremity", {"BendExtremityType", "ReliefRadialLength", "ReliefAxialLength"}},
      {"WallOnEdge", {"Offset"}},
  };
  for (const auto& [type, attributes] : rows)
    for (const char* attribute : attributes) {
      // A fresh feature for each attribute keeps earlier links out of the answer, so exactly one
      // name is expected each time.
      const auto feature = Make(type);
      const auto value = part.Point({0, 0, 0}).Spec();
      Link(feature, attribute, value);
      const auto copied = List({feature, value});
      EXPECT_EQ(Names(View(feature)->GetExternalParentsAttributes(&copied, 0).get()),
                std::vector<std::string>{attribute})
          << type;
    }
}

TEST_F(Block, AShapeBodyIsASpecificInputUnlessTheShapeAfterItIsCopied) {
  // The fillet takes in the pad's result through its plug, and the pad is not copied, so the plug
  // is reported as an attribute and the fillet itself as a feature.
  const auto filletOnly = List({fillet.Spec()});
  std::unique_ptr<QORListValQORISpecAttribute_var> attributes;
  std::unique_ptr<QORRawCollint> attributeKinds, featureKinds;
  QORIUdfExternalView::SpecList inputs;
  ASSERT_EQ(View(fillet)->GetSpecificInputs(&filletOnly, attributes, attributeKinds, inputs, featureKinds), S_OK);
  ASSERT_TRUE(attributes);
  ASSERT_EQ(attributes->Size(), 1) << "the plug that takes in the pad's result";
  EXPECT_EQ((*attributes)[1]->GetName(), QORString(MaResultIN));
  // Each list of kinds runs parallel to its list of inputs, one number per entry, so the two have
  // to be read and kept at the same length.
  EXPECT_EQ(*attributeKinds, QORRawCollint({1}));
  EXPECT_EQ(Objects(inputs.get()), Objects({fillet.Spec()}));
  EXPECT_EQ(*featureKinds, QORRawCollint({2}));

  // The four answers are cleared so that a null list after the second call is that call's own
  // answer, not something left from the first.
  attributes.reset();
  attributeKinds.reset();
  featureKinds.reset();
  inputs.reset();
  // The question is now put to the pad, with the fillet that follows it in the set. The result
  // taken over by the fillet stays within the copy, so the pad is no input from outside.
  const auto both = List({pad.Spec(), fillet.Spec()});
  ASSERT_EQ(View(pad)->GetSpecificInputs(&both, attributes, attributeKinds, inputs, featureKinds), S_OK);
  EXPECT_FALSE(inputs) << "the fillet after the pad is copied with it";
}

TEST_F(Block, AConstraintOutsideAnyBlockJoinsThePartsBlockButADysConstraintDoesNot) {
  // Both records are shared by the program. Without clearing them, what earlier restores left
  // would count here.
  blockConstraints.clear();
  restoredLinks = 0;
  const auto constraint = Make("UdfTestConstraint");
  const auto dys = Make("UdfTestDysConstraint");
  const auto features = List({constraint, dys});
  // Both constraints start outside a block, since TestConstraint answers null until it is
  // recorded. They are restored the same way, so what follows differs by type alone.
  for (const auto& feature : {constraint, dys}) ASSERT_EQ(View(feature)->RestoreOnInstanciation(&features, 0), S_OK);
  EXPECT_EQ(blockConstraints, std::set<QORBaseUnknown*>{constraint->Identity()});
  const auto access = As<QORISpecAttrAccess>(constraint);
  // Joining the block also links the constraint to the part as its father; the record in the block
  // alone would not show that.
  EXPECT_EQ(access->GetSpecObject(access->GetAttrKey("father")), part.PartFeature());
  const auto dysAccess = As<QORISpecAttrAccess>(dys);
  EXPECT_FALSE(dysAccess->GetSpecObject(dysAccess->GetAttrKey("father")));

  ASSERT_EQ(View(constraint)->RestoreOnInstanciation(&features, 1), S_OK);
  // The count runs over all three restores, so it also shows that the two calls with mode 0 did
  // not bind links.
  EXPECT_EQ(restoredLinks, 1) << "another mode binds the constraint again";
  EXPECT_EQ(blockConstraints.size(), 1u);
}

// A ghost and a user feature, as the features that use them in a feature container of their own.
QOR_DECLARE_LATE_TYPES(UdfExternalViewGhosts, {"WFSInverseLocal", MfMechanicalFeature},
                       {"UserFeatureSpec", MfMechanicalFeature}, {"UdfTestGhost", "WFSInverseLocal"},
                       {"UdfTestUser", MfMechanicalFeature}, {"UdfTestUserFeature", "UserFeatureSpec"});

namespace {

/// A geometrical set holding a ghost of an outside element and two users of the ghost, and a user feature
/// holding a feature that points back at it.
class Ghosts : public ::testing::Test {
 protected:
  // Features are made by late type in a bare container, without a part or start-ups, so they begin
  // without the attributes that the tests need.
  QORISpecObject_var Make(const char* type) {
    return QORISpecObject_var(container->CreateFeature(QORLateType::Intern(type)).Get());
  }
  // The attribute is added on first use because the late types declare none. A second call with
  // the same name only redirects the link.
  static void Point(const QORISpecObject_var& from, const char* attribute, const QORISpecObject_var& to) {
    if (!from->GetAttribute(attribute)) from->AddAttribute(attribute, QORAttr::Specobject, 0, QORAttr::In);
    const auto access = As<QORISpecAttrAccess>(from);
    access->SetSpecObject(access->GetAttrKey(attribute), to.Get());
  }
  /// A new feature appended to the father's component list.
  QORISpecObject_var Inside(const char* type, const QORISpecObject_var& father) {
    // The father must come from Holder, which gives it the component list. Indexes count from 1,
    // so writing at size + 1 appends: in an empty list the first feature goes to 1.
    QORISpecObject_var made = Make(type);
    const auto access = As<QORISpecAttrAccess>(father);
    const auto list = access->GetAttrKey("_FtrList");
    EXPECT_EQ(access->SetSpecObject(list, made.Get(), access->GetListSize(list) + 1), S_OK);
    return made;
  }
  QORISpecObject_var Holder(const char* type) {
    QORISpecObject_var made = Make(type);
    // The list holds components rather than plain links, and this is what makes the holder the
    // father of the features appended to it.
    made->AddAttribute("_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral);
    return made;
  }
  // The element is made outside the set and the other three inside it. The users reach it only
  // through the ghost: first and second point to the ghost, and the ghost points to the element.
  void SetUp() override {
    set = Holder("WFSTool");
    element = Make("UdfTestUser");
    ghost = Inside("UdfTestGhost", set);
    first = Inside("UdfTestUser", set);
    second = Inside("UdfTestUser", set);
    Point(ghost, "Inverted", element);
    Point(first, "Support", ghost);
    Point(second, "Support", ghost);
  }
  void TearDown() override { container->Close(); }

  // Declared before the features, so it is built first and destroyed last; TearDown closes it
  // while the features are still held.
  QORFeatCont_var container = QORMake<QORFeatCont>("QORFeatCont");
  QORISpecObject_var set, element, ghost, first, second;
};

// Pairs each attribute with the feature that owns it, since the name alone could not tell two
// "Support" links apart. Null lists and entries of other kinds are not handled, so the caller
// checks the list first.
std::vector<std::pair<QORBaseUnknown*, std::string>> Owners(const QORListValQORBaseUnknown_var* records) {
  std::vector<std::pair<QORBaseUnknown*, std::string>> owners;
  for (const QORBaseUnknown_var& entry : *records) {
    auto* record = dynamic_cast<QORUdfAttributes*>(entry->Identity());
    owners.emplace_back(record->GetAttrAccess()->Identity(), record->GetKey()->GetName().c_str());
  }
  return owners;
}

}  // namespace

TEST_F(Ghosts, ALinkThroughAGhostIsPublishedAsTheLinksOfTheFeaturesThatReferenceIt) {
  const auto copied = List({ghost});
  // The ghost's own "Inverted" link leaves the copied set, but it is not what gets published. Its
  // two users appear instead, in the order in which they stand in the set.
  const auto records = View(ghost)->GetExternalParentsAttributes(&copied, 0);
  ASSERT_TRUE(records);
  EXPECT_EQ(Owners(records.get()), (std::vector<std::pair<QORBaseUnknown*, std::string>>{
                                       {first->Identity(), "Support"}, {second->Identity(), "Support"}}));
  // Once the element is copied too, the ghost's link stays inside the set and its users are no
  // longer published.
  const auto withElement = List({ghost, element});
  EXPECT_TRUE(Names(View(ghost)->GetExternalParentsAttributes(&withElement, 0).get()).empty());
}

TEST_F(Ghosts, ALinkToTheUserFeatureAboveIsNoInput) {
  const auto userFeature = Holder("UdfTestUserFeature");
  const auto member = Inside("UdfTestUser", userFeature);
  // The rule under test depends on the father, so it is checked first that appending to the list
  // has really set it.
  ASSERT_EQ(member->GetFather(), userFeature);
  // The user feature is not among the copied ones, so this link would count as external by the
  // ordinary rule. The "Support" link beside it leads outside as well and shows that the rule
  // still applies to other targets.
  Point(member, "Owner", userFeature);
  Point(member, "Support", element);
  const auto copied = List({member});
  EXPECT_EQ(Names(View(member)->GetExternalParentsAttributes(&copied, 0).get()), std::vector<std::string>{"Support"});
}
