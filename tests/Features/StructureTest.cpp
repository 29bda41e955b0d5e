// Fathers and children, start-ups and their types, and behaviours brought by extensions on late types.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Features/FeatureFixture.h"
#include "Host/Features/QORISpecScan.h"
#include "Host/Features/QORISpecUpdate.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Features/QORSpecObjectExt.h"
#include "Host/Runtime/QORMetaClass.h"

namespace {

// Only the direct children are asked for, so a grandchild does not show up. The list keeps the
// order of the children and is indexed from 1.
QORListValQORISpecObject_var Children(const QORISpecObject_var& father) {
  return As<QORIDescendants>(father)->GetDirectChildren("QORISpecObject");
}

/// A behaviour of the type "Pad", as a library brings one.
class TestPadBehaviour : public QORSpecObjectExt {
  QOR_CLASS(TestPadBehaviour);

 public:
  // The 7 is handed back by Update, so a test can tell that this very method ran and not another
  // Build.
  int Build() override {
    ++builds;
    return 7;
  }
  QORUnicodeString GetDisplayName() override { return QORUnicodeString("a pad"); }
  // Static, because a test reaches the behaviour only through a feature. It keeps its value
  // between tests, so a test that counts sets it to zero first.
  static inline int builds = 0;
};

}  // namespace

// The extended type is the start-up name "Pad" of the test catalog, not a C++ class. Pocket has
// Pad as its super type there and so gets this behaviour too; Hole stands directly under
// TestFeature and does not.
QOR_REGISTER(TestPadBehaviour)
    .Kind(2)
    .Base("QORSpecObjectExt")
    .Extends("Pad")
    .Answers<QORISpecObject, QORISpecUpdate, LifeCycleObject>();

TEST_F(FeatureFixture, ChildrenKeepTheirOrderAndMoveToTheVeryPositionAsked) {
  auto body = Make("Body");
  auto a = Make("Pad", "a"), b = Make("Pad", "b"), c = Make("Pad", "c"), d = Make("Pad", "d");
  auto children = As<QORIDescendants>(body);
  // Append puts each child at the end, which gives a b c.
  for (auto& child : {a, b, c}) ASSERT_EQ(children->Append(child), S_OK);
  // Positions count from 1, so d at 2 pushes b to 3 and c to 4.
  EXPECT_EQ(children->AddChild(d, 2), S_OK);  // a d b c
  EXPECT_TRUE(a->GetFather() == body);
  EXPECT_EQ(children->GetPosition(c), 4);
  // 0 means "not a child", which is free for that use because positions start at 1.
  EXPECT_EQ(children->GetPosition(body), 0);
  EXPECT_TRUE(children->GetChildAtPosition(2) == d);
  // A position past the end gives a null child here, whereas SetPosition accepts one and clamps
  // it.
  EXPECT_FALSE(children->GetChildAtPosition(5));

  // One move and the full order expected after it. Each row starts from the order the row before
  // left, so rows cannot be swapped or dropped on their own.
  struct Move {
    QORISpecObject_var child;
    int position;
    std::vector<const char*> order;
  };
  // The child stands at the position once moved, forward or backward; past the end clamps.
  const std::vector<Move> moves{{a, 3, {"d", "b", "a", "c"}},  {c, 1, {"c", "d", "b", "a"}},
                                {d, 99, {"c", "b", "a", "d"}}, {b, 2, {"c", "b", "a", "d"}},
                                {c, 3, {"b", "a", "c", "d"}},  {a, 0, {"a", "b", "c", "d"}}};
  // The child is taken out first and then put at the position asked. From a d b c, taking a out
  // leaves d b c, and putting it third gives d b a c. Moving b to 2 where it already stands
  // changes nothing, and position 0 counts as the first.
  for (const Move& move : moves) {
    ASSERT_EQ(children->SetPosition(move.child, move.position), S_OK);
    std::vector<std::string> names;
    for (const auto& child : Children(body)) names.push_back(child->GetName().ConvertToChar());
    EXPECT_EQ(names, std::vector<std::string>(move.order.begin(), move.order.end())) << move.position;
  }
  // The body is not among its own children, so there is nothing to move and the call fails.
  EXPECT_EQ(children->SetPosition(body, 1), E_FAIL);
}

// Runs a chain of changes over one father and after each compares the order, the position of each
// child and the child at each position. A position kept from before a change would show up as a
// mismatch.
TEST_F(FeatureFixture, PositionsStayTrueAsChildrenLeaveFromTheFrontOrTheMiddleAndOthersCome) {
  auto body = Make("Body"), other = Make("Body");
  auto children = As<QORIDescendants>(body);
  std::map<std::string, QORISpecObject_var> pads;
  // x and g are made with the others but not appended, as later steps bring them in. The map keeps
  // a reference to each pad, so b can still be asked for its position after it has left.
  for (const char* name : {"a", "b", "c", "d", "e", "f", "x", "g"}) pads[name] = Make("Pad", name);
  for (const char* name : {"a", "b", "c", "d", "e", "f"}) ASSERT_EQ(children->Append(pads[name]), S_OK);
  const auto remove = [&](const char* name) { As<LifeCycleObject>(pads[name])->remove(0); };

  struct Step {
    const char* what;
    std::function<void()> run;
    std::vector<std::string> order;
  };
  // The steps build on each other, starting from a b c d e f. Their functions capture by reference
  // and run only in the loop below, so building this table changes nothing.
  const std::vector<Step> steps{
      {"the first deleted", [&] { remove("a"); }, {"b", "c", "d", "e", "f"}},
      {"the first to another father", [&] { pads["b"]->ChangeFather(nullptr, other, nullptr); }, {"c", "d", "e", "f"}},
      {"one put first", [&] { children->AddChild(pads["x"], 1); }, {"x", "c", "d", "e", "f"}},
      {"one of the middle deleted", [&] { remove("d"); }, {"x", "c", "e", "f"}},
      {"the first taken out", [&] { body->RemoveComponent(pads["x"]); }, {"c", "e", "f"}},
      {"the last moved first", [&] { children->SetPosition(pads["f"], 1); }, {"f", "c", "e"}},
      {"the first deleted again", [&] { remove("f"); }, {"c", "e"}},
      {"one appended", [&] { children->Append(pads["g"]); }, {"c", "e", "g"}}};
  for (const Step& step : steps) {
    step.run();
    std::vector<std::string> names;
    for (const auto& child : Children(body)) names.push_back(child->GetName().ConvertToChar());
    EXPECT_EQ(names, step.order) << step.what;
    // Positions start at 1 and the vector at 0, hence the minus one. Position and child are
    // checked both ways, since one could be right while the other is stale.
    for (int position = 1; position <= static_cast<int>(step.order.size()); ++position) {
      const QORISpecObject_var& child = pads[step.order[static_cast<std::size_t>(position - 1)]];
      EXPECT_EQ(children->GetPosition(child), position) << step.what;
      EXPECT_TRUE(children->GetChildAtPosition(position) == child) << step.what;
    }
  }
  // The old father no longer knows b, and the new one has it as its first and only child.
  EXPECT_EQ(children->GetPosition(pads["b"]), 0);
  EXPECT_EQ(As<QORIDescendants>(other)->GetPosition(pads["b"]), 1);
}

TEST_F(FeatureFixture, ChangingFatherMovesTheChildAndAFatherCannotBecomeItsOwnChild) {
  auto part = Make("Body", "part");
  auto body = Make("Body", "body");
  auto pad = Make("Pad");
  As<QORIDescendants>(part)->Append(body);
  As<QORIDescendants>(part)->Append(pad);
  // The pad leaves the part and goes under the body, which is itself a child of the part: part,
  // then body, then pad.
  ASSERT_EQ(pad->ChangeFather(nullptr, body, nullptr), S_OK);
  EXPECT_TRUE(pad->GetFather() == body);
  // Only the body is left directly under the part.
  EXPECT_EQ(As<QORIDescendants>(part)->GetNumberOfChildren(), 1);
  // The root is found by climbing through all fathers, pad to body to part, not just one step.
  EXPECT_TRUE(pad->GetRootFather() == part);
  // The body already stands under the part, so taking the part as a child would close a loop of
  // fathers. It is refused.
  EXPECT_EQ(As<QORIDescendants>(body)->Append(part), E_INVALIDARG);
  // The descendants at any depth are counted: the body and, below it, the pad.
  EXPECT_EQ(As<QORIDescendants>(part)->GetAllChildren("QORISpecObject").Size(), 2);
  // The aggregating attribute counts among the inverse links.
  EXPECT_EQ(pad->InverseAttrLink("", "_FtrList", "").Size(), 1);
  // A private component: held under another key.
  body->AddAttribute("Sketch", QORAttr::Component, QORAttr::Neutral);
  auto sketch = Make("Plane");
  // Setting a value of kind Component makes the owner the father of that value, without any call
  // to Append.
  As<QORISpecAttrAccess>(body)->SetSpecObject(As<QORISpecAttrAccess>(body)->GetAttrKey("Sketch"), sketch.Get());
  EXPECT_TRUE(sketch->GetFather() == body);
  // Starts at a value that neither check expects, so a call that leaves it untouched cannot pass.
  int status = -1;
  As<QORISpecChildPrivacy>(body)->GetChildPrivacy(sketch.Get(), status);
  // 1 stands for a child held by another attribute than the list of children, as the sketch is.
  // The pad, held by that list, gives 0.
  EXPECT_EQ(status, 1);
  As<QORISpecChildPrivacy>(body)->GetChildPrivacy(pad.Get(), status);
  EXPECT_EQ(status, 0);
  // Components are counted whatever attribute holds them: the pad in the list and the sketch under
  // its own key.
  EXPECT_EQ(body->ListComponents("QORISpecObject").Size(), 2);
  // The tree adds the levels below: body, pad and sketch.
  EXPECT_EQ(part->ListComponentsTree("QORISpecObject").Size(), 3);
}

TEST_F(FeatureFixture, RemovalCascadesThroughComponentsAndLeavesThemQueryable) {
  auto body = Make("Body");
  auto pad = Make("Pad");
  auto plane = Make("Plane");
  As<QORIDescendants>(body)->Append(pad);
  // A plain link, not a component: the plane only points at the pad, so it must outlive the pad
  // and lose the value.
  plane->AddAttribute("User", QORAttr::Specobject, QORAttr::Neutral);
  As<QORISpecAttrAccess>(plane)->SetSpecObject(As<QORISpecAttrAccess>(plane)->GetAttrKey("User"), pad.Get());
  int deleted = 0;
  // The callback is set on the pad although the body is what gets removed, so the count proves
  // that the deletion came down to the component, and just once.
  GetDefaultCallbackManager(pad.Get())->AddCallback(As<QORISpecEvents>(pad)->GetDeleteEventName(), nullptr,
                                                    [&](const char*, QORBaseUnknown*, QORBaseUnknown*) { ++deleted; });
  As<LifeCycleObject>(body)->remove(0);
  EXPECT_EQ(deleted, 1);
  EXPECT_FALSE(container_->FindFeature(pad->GetUniqueIdentifier()));
  // The plane's attribute is still there, but it has no value any more now that its target is
  // deleted.
  EXPECT_EQ(As<QORISpecAttrAccess>(plane)->TestAttributeValue(As<QORISpecAttrAccess>(plane)->GetAttrKey("User")), 0);
  EXPECT_FALSE(pad->GetFather());
  // The variable still holds the pad, so code with such a reference can go on asking it for
  // interfaces and its type after the removal.
  EXPECT_TRUE(As<QORISpecAttrAccess>(pad));  // still answers
  EXPECT_STREQ(pad->GetType().c_str(), "Pad");
}

TEST_F(FeatureFixture, StartUpsHaveSuperTypesAndDeclaredAttributes) {
  // This start-up is named Open_body while its type is WFSTool, so the name and the type can be
  // told apart below.
  auto set = Make("Open_body");
  EXPECT_STREQ(set->GetType().c_str(), "WFSTool");
  EXPECT_STREQ(set->GetSuperType().c_str(), "Body");
  EXPECT_TRUE(set->IsSubTypeOf("Body"));
  // The question climbs the super types, from Open_body to Body to TestFeature, and takes the name
  // of a start-up as well as a type.
  EXPECT_TRUE(set->IsSubTypeOf("TestFeature"));
  EXPECT_TRUE(set->IsSubTypeOf("Open_body"));
  EXPECT_FALSE(set->IsSubTypeOf("Pad"));
  EXPECT_FALSE(set->IsSubTypeOf("NoSuchType"));
  // The super start-up's declarations come with it.
  auto access = As<QORISpecAttrAccess>(set);
  ASSERT_TRUE(access->GetAttrKey("_FtrList"));
  ASSERT_TRUE(access->GetAttrKey("_Type"));
  // One attribute comes from Body, the list of children, and one from Open_body itself.
  EXPECT_EQ(access->ListAttrKeys().Size(), 2);
  EXPECT_TRUE(set->GetStartUp()->IsStartUp());
  // A feature made from a start-up has it as its reference; a copy of a feature has that feature
  // instead.
  EXPECT_TRUE(set->GetReference() == set->GetStartUp());
  EXPECT_TRUE(FindStartUp("QORISpecObject", "Open_body", "WFSTool", Container()));
  EXPECT_FALSE(FindStartUp("QORISpecObject", "NoSuchStartUp", "", Container()));
  // Made on demand under a super type, and found afterwards.
  auto super = FindStartUp("QORISpecObject", "Plane", "Plane", Container());
  auto line = CreateStartUp("Line", "Line", "QORISpecObject", Container(), "Plane", super);
  ASSERT_TRUE(line);
  EXPECT_TRUE(FindStartUp("QORISpecObject", "Line", "Line", Container()) == line);
  // The start-up exists already under this name and type, so the second creation gives null rather
  // than another one.
  EXPECT_FALSE(CreateStartUp("Line", "Line", "QORISpecObject", Container(), "Plane", super));
  // Line was put under Plane, which is under TestFeature, so an instance of the new start-up
  // reaches that type in two steps up.
  EXPECT_TRUE(line->Instanciate(QORUnicodeString("l"), Container(), 0)->IsSubTypeOf("TestFeature"));
}

TEST_F(FeatureFixture, AFeatureIsOfTheStartUpThatBearsANameWhenItIsAsked) {
  auto set = Make("Open_body");
  // Both names are asked for before the renaming on purpose: an answer remembered from here, yes
  // or no, would be wrong after it.
  ASSERT_TRUE(set->IsSubTypeOf("Open_body"));
  EXPECT_FALSE(set->IsSubTypeOf("Open_set"));
  // Renamed between two asks, the start-up answers to its new name alone.
  set->GetStartUp()->SetName(QORUnicodeString("Open_set"));
  EXPECT_FALSE(set->IsSubTypeOf("Open_body"));
  EXPECT_TRUE(set->IsSubTypeOf("Open_set"));
  // A name asked for in vain is found once a start-up bears it: here one of a type the set derives from.
  EXPECT_FALSE(set->IsSubTypeOf("Late_body"));
  // The set was not made from this start-up. It matches because the start-up is of type Body,
  // which the set derives from.
  ASSERT_TRUE(CreateStartUp("Late_body", "Body", "QORISpecObject", Container(), "", QORISpecObject_var()));
  EXPECT_TRUE(set->IsSubTypeOf("Late_body"));
  // Names are compared as text, a name that is not plain ASCII too.
  EXPECT_FALSE(set->IsSubTypeOf("Corps_fermé"));
  ASSERT_TRUE(CreateStartUp("Corps_fermé", "Body", "QORISpecObject", Container(), "", QORISpecObject_var()));
  EXPECT_TRUE(set->IsSubTypeOf("Corps_fermé"));
  // The same name without its last letter must not match, which a comparison that stopped at the
  // first character outside ASCII would let through.
  EXPECT_FALSE(set->IsSubTypeOf("Corps_ferm"));
}

TEST_F(FeatureFixture, AStartUpLetGoOfAnswersToItsNewNameOnceRenamed) {
  auto set = Make("Open_body");
  ASSERT_TRUE(set->IsSubTypeOf("Open_body"));
  EXPECT_FALSE(set->IsSubTypeOf("Open_set"));
  // Removed, the start-up stays among the container's start-ups, out of its container.
  const QORISpecObject_var startUp = set->GetStartUp();
  As<LifeCycleObject>(startUp)->remove(0);
  // A precondition of what follows: the renaming happens while the start-up has no container to be
  // told of it.
  ASSERT_FALSE(startUp->GetFeatContainer());
  startUp->SetName(QORUnicodeString("Open_set"));
  EXPECT_FALSE(set->IsSubTypeOf("Open_body"));
  EXPECT_TRUE(set->IsSubTypeOf("Open_set"));
}

TEST_F(FeatureFixture, ABehaviourOnALateTypeReachesItsFeaturesAndTheTypesBelow) {
  auto pad = Make("Pad");
  auto pocket = Make("Pocket");
  auto hole = Make("Hole");
  EXPECT_EQ(pad->GetDisplayName().ConvertToChar(), "a pad");
  // Pocket has no behaviour of its own and answers through the one of its super type.
  EXPECT_EQ(pocket->GetDisplayName().ConvertToChar(), "a pad");
  // Hole is not under Pad, so it keeps its default name. The number is 3 although this is the
  // first hole: it is the third feature made here.
  EXPECT_EQ(hole->GetDisplayName().ConvertToChar(), "Hole.3");
  TestPadBehaviour::builds = 0;
  // Update returns what Build returned, and the counter shows a single call.
  EXPECT_EQ(pocket->Update(nullptr), 7);
  EXPECT_EQ(TestPadBehaviour::builds, 1);
  // The behaviour keeps working on the feature's data.
  pocket->AddAttribute("Depth", QORAttr::Double, QORAttr::In);
  EXPECT_TRUE(As<QORISpecAttrAccess>(pocket)->GetAttrKey("Depth"));
}

TEST_F(FeatureFixture, InstantiatingAFeatureCopiesItsComponentsAndLeavesTheCopyFatherless) {
  auto part = Make("Body");
  auto body = Make("Body", "body");
  auto pad = Make("Pad", "pad");
  As<QORIDescendants>(part)->Append(body);
  As<QORIDescendants>(body)->Append(pad);
  body->AddAttribute("Length", QORAttr::Double, QORAttr::In);
  As<QORISpecAttrAccess>(body)->SetDouble(As<QORISpecAttrAccess>(body)->GetAttrKey("Length"), 5.0);
  // The body has a father, but no father is passed on to the copy.
  auto copy = body->Instanciate(QORUnicodeString("copy"), nullptr, 0);
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->GetFather());
  // The reference of a copy is the feature it was copied from, not the start-up of both.
  EXPECT_TRUE(copy->GetReference() == body);
  auto copied = Children(copy);
  ASSERT_EQ(copied.Size(), 1);
  // The component is copied with its holder and not shared, so it has the same name but is another
  // object.
  EXPECT_FALSE(copied[1] == pad);
  EXPECT_EQ(copied[1]->GetName().ConvertToChar(), "pad");
  EXPECT_EQ(As<QORISpecAttrAccess>(copy)->GetDouble(As<QORISpecAttrAccess>(copy)->GetAttrKey("Length")), 5.0);
  // The copied pad went under the copy and not under the original.
  EXPECT_EQ(Children(body).Size(), 1);
}

TEST_F(FeatureFixture, AScanListsWhatTheFeatureHoldsAndPointsAtButNotWhatPointsAtIt) {
  auto body = Make("Body");
  auto pad = Make("Pad");
  auto pocket = Make("Pocket");
  auto plane = Make("Plane");
  auto solid = Make("Solid");
  As<QORIDescendants>(body)->Append(pad);
  As<QORIDescendants>(body)->Append(pocket);
  const auto access = [](const QORISpecObject_var& feature) { return As<QORISpecAttrAccess>(feature); };
  pad->AddAttribute("Support", QORAttr::Specobject, QORAttr::In);
  access(pad)->SetSpecObject(access(pad)->GetAttrKey("Support"), plane.Get());
  pad->AddAttribute("Result", QORAttr::Component, QORAttr::Neutral);
  access(pad)->SetSpecObject(access(pad)->GetAttrKey("Result"), solid.Get());
  solid->AddAttribute("Origin", QORAttr::Specobject, QORAttr::Neutral);
  access(solid)->SetSpecObject(access(solid)->GetAttrKey("Origin"), plane.Get());
  pocket->AddAttribute("Input", QORAttr::Specobject, QORAttr::In);
  access(pocket)->SetSpecObject(access(pocket)->GetAttrKey("Input"), pad.Get());

  // The list is returned by value, so the comparisons work on a copy of their own.
  const auto scanOf = [](const QORISpecObject_var& feature) { return *As<QORISpecScan>(feature)->ScanFeatures(); };
  EXPECT_EQ(scanOf(pad), (QORListValQORBaseUnknown_var{plane, solid}))
      << "the plane once, though the solid points at it too; not the pocket that points at the pad";
  // The order is depth first: the pad, then what the pad reaches, then the pocket. The pocket's
  // input is the pad, listed already, so it adds nothing.
  EXPECT_EQ(scanOf(body), (QORListValQORBaseUnknown_var{pad, plane, solid, pocket}))
      << "components are followed down, links are not";
  // Two features point at the plane, but it holds and points at nothing itself.
  EXPECT_TRUE(scanOf(plane).IsEmpty());
}

TEST_F(FeatureFixture, AFeatureNamedAfterAFatherTakesTheFirstNumberOfItsTypeFreeInTheFathersTree) {
  auto body = Make("Body");
  auto children = As<QORIDescendants>(body);
  ASSERT_EQ(children->Append(Make("Pad", "Pad.1")), S_OK);
  ASSERT_EQ(children->Append(Make("Pad", "Pad.3")), S_OK);
  // The name starts like a pad's but has no number after the dot, so it takes none.
  ASSERT_EQ(children->Append(Make("Hole", "Pad.x")), S_OK);
  auto unnamed = Make("Pad");
  EXPECT_FALSE(unnamed->GetAutoNameFather());
  unnamed->SetAutoNameFather(body);
  EXPECT_TRUE(unnamed->GetAutoNameFather() == body);
  // Numbers 1 and 3 are taken in the body's tree, so 2 is the first one free.
  EXPECT_EQ(unnamed->GetName(), QORUnicodeString("Pad.2"));
  // A name once given, automatic or not, stays under another father.
  auto other = Make("Body");
  unnamed->SetAutoNameFather(other);
  EXPECT_TRUE(unnamed->GetAutoNameFather() == other);
  EXPECT_EQ(unnamed->GetName(), QORUnicodeString("Pad.2"));
  // Features named after one father have numbers of their own, though the father's tree does not hold them.
  auto next = Make("Pad");
  next->SetAutoNameFather(other);
  // The other body has no children, but the feature named Pad.2 is now named after it. That leaves
  // 1 for this one, and the next has to skip 2 and take 3.
  EXPECT_EQ(next->GetName(), QORUnicodeString("Pad.1"));
  auto third = Make("Pad");
  third->SetAutoNameFather(other);
  EXPECT_EQ(third->GetName(), QORUnicodeString("Pad.3"));
  auto named = Make("Hole", "Mine");
  named->SetAutoNameFather(body);
  // A name given by hand is kept; only an unnamed feature gets one from the father.
  EXPECT_EQ(named->GetName(), QORUnicodeString("Mine"));
  // A null father undoes the tie.
  unnamed->SetAutoNameFather(QORISpecObject_var());
  EXPECT_FALSE(unnamed->GetAutoNameFather());
}
