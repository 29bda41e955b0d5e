// The place of features in the feature graph: owners, aggregation, the navigation tree, features made on
// the fly, the in-work object, the common node of two features and the tests of kind.

#include "Host/Features/QORINavigateObject.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "MechanicalFeatureFixture.h"

// Nodes of the tree that show the features listed in "Shown" below them and are used by those listed in
// "UsedBy"; an element of the same kind; a user-feature specification; a sketch.
QOR_DECLARE_STARTUPS(GraphServicesTests,
                     {"GsNode",
                      "",
                      "",
                      "MechanicalFeature",
                      {{"_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral},
                       {"Shown", QORAttr::List, QORAttr::Specobject, QORAttr::Neutral},
                       {"UsedBy", QORAttr::List, QORAttr::Specobject, QORAttr::Neutral}}},
                     {"GsElement",
                      "",
                      "",
                      "GeometricalElement3D",
                      {{"_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral},
                       {"Shown", QORAttr::List, QORAttr::Specobject, QORAttr::Neutral},
                       {"UsedBy", QORAttr::List, QORAttr::Specobject, QORAttr::Neutral}}},
                     {"UserFeatureSpec",
                      "",
                      "",
                      "MechanicalFeature",
                      {{"_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral}}},
                     {"GsSketchFeature",
                      "",
                      "",
                      "MechanicalFeature",
                      {{"_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral}}});

namespace {

// Reads a list attribute into a list of objects. Positions run from 1 up to and including the
// size, so an empty attribute gives an empty list.
QORListValQORBaseUnknown_var Listed(QORBaseUnknown* object, const char* attribute) {
  const auto access = As<QORISpecAttrAccess>(QORBaseUnknown_var(object));
  const auto key = access->GetAttrKey(attribute);
  QORListValQORBaseUnknown_var list;
  for (int position = 1; position <= access->GetListSize(key); ++position)
    list.Append(access->GetSpecObject(key, position));
  return list;
}

// The children shown in the tree come from an attribute and not from aggregation, so a test can
// show a feature below one node while another node holds it.
class GsNavigation : public QORINavigateObject {
  QOR_CLASS(GsNavigation);

 public:
  QORListValQORBaseUnknown_var GetChildren() override { return Listed(Identity(), "Shown"); }
};

// Only the direct children are answered, from the "UsedBy" attribute and whatever string is
// passed. The other three methods leave the caller's list as it is, so a service that relied on
// them would find nothing here.
class GsUsers : public QORIStructureAnalyse {
  QOR_CLASS(GsUsers);

 public:
  void AnalyseParents(const char*, QORListValQORBaseUnknown_var&) override {}
  void AnalyseDirectParents(const char*, QORListValQORBaseUnknown_var&) override {}
  void AnalyseChildren(const char*, QORListValQORBaseUnknown_var&) override {}
  void AnalyseDirectChildren(const char*, QORListValQORBaseUnknown_var& children) override {
    // Appends, so anything the caller already had in the list stays in front.
    children.Append(Listed(Identity(), "UsedBy"));
  }
};

// A sketch in interface only: it has no position, axes or reported feature. The sketch tests still
// pass with it, which shows that having the interface is what counts there.
class GsSketch : public QORISketch {
  QOR_CLASS(GsSketch);

 public:
  HRESULT GetAbsolutePosition(QORMathPoint&, QORMathDirection&, QORMathDirection&) override { return E_FAIL; }
  QORI2DAxis_var GetAxisSystem() override { return {}; }
  QORI2DLine_var GetAxisLine() override { return {}; }
  QORBaseUnknown_var GetPositioning() override { return {}; }
  HRESULT GetReportedFeature(QORISpecObject_var& feature) override {
    feature = {};
    return E_FAIL;
  }
};

// Nodes and elements get both navigation and use analysis; the sketch feature gets only the sketch
// interface. A new start-up has to be added to these lists before the tree services can see its
// attributes.
QOR_REGISTER(GsNavigation).Kind(2).Extends("GsNode", "GsElement").Answers<QORINavigateObject>();
QOR_REGISTER(GsUsers).Kind(2).Extends("GsNode", "GsElement").Answers<QORIStructureAnalyse>();
QOR_REGISTER(GsSketch).Kind(2).Extends("GsSketchFeature").Answers<QORISketch>();

using Services = QORMfGraphServices;

// Trees are built from the leaves up, since each helper takes children that already exist.
// Aggregation comes from these helpers, while the "Shown" and "UsedBy" relations are added
// separately with List.
class GraphServices : public MechanicalFeatureFixture {
 protected:
  QORISpecObject_var Node(const wchar_t* name, std::initializer_list<QORISpecObject_var> children = {}) {
    return Body(name, children, "GsNode");
  }
  QORISpecObject_var Element(const wchar_t* name, std::initializer_list<QORISpecObject_var> children = {}) {
    return Body(name, children, "GsElement");
  }
  QORISpecObject_var Part(std::initializer_list<QORISpecObject_var> children) {
    // The level object needs a name: an unnamed temporary would be destroyed at the end of this
    // line, before the children are added to the part.
    const QORScopedLevel rulesOff("ZVR_AggRules_BEHAVIOUR", 0);
    return Body(L"Part", children, "MechanicalPart");
  }
  /// A geometrical set holding the children, ordered or not, public or private.
  QORISpecObject_var Set(const wchar_t* name, std::initializer_list<QORISpecObject_var> children, bool ordered = false,
                         bool hidden = false) {
    const auto set = Make("Open_body", name);
    // Type and privacy are set before any child is added, so the set already has its final kind
    // when its content arrives.
    As<QORIWFSTool>(set)->SetType(ordered ? 1 : 0);
    if (hidden) As<QORIWFSTool>(set)->SetPrivate(1);
    const QORScopedLevel rulesOff("ZVR_AggRules_BEHAVIOUR", 0);
    for (const auto& child : children) As<QORIDescendants>(set)->Append(child);
    return set;
  }
  static void List(const QORISpecObject_var& feature, const char* attribute,
                   std::initializer_list<QORISpecObject_var> features) {
    const auto access = As<QORISpecAttrAccess>(feature);
    // Position 0 adds at the end of a list attribute, so features keep the order given and a
    // second call adds to the first. The same call fills a single-object attribute, as the
    // user-feature test does with its link.
    for (const auto& each : features) access->SetSpecObject(access->GetAttrKey(attribute), each.Get(), 0);
  }
  // Adds the attribute as well as setting it, so it is meant for one call per feature.
  static void Hide(const QORISpecObject_var& feature) {
    feature->AddAttribute("_Hidden", QORAttr::Boolean, QORAttr::Neutral);
    const auto access = As<QORISpecAttrAccess>(feature);
    access->SetBoolean(access->GetAttrKey("_Hidden"), 1);
  }
  static std::vector<std::string> Names(const QORListValQORBaseUnknown_var& list) {
    std::vector<std::string> names;
    for (const auto& each : list) names.push_back(NameOf(each));
    return names;
  }
  // Converts to the base handle that many of the services take as their parameter.
  static QORBaseUnknown_var U(const QORISpecObject_var& feature) { return feature; }
};

}  // namespace

// The tree is Part > Outer > Inner > Pad beside Part > Private > HiddenPad, with Loose outside of
// it.
TEST_F(GraphServices, OwnersAndFathersAreFoundUpTheTree) {
  const auto pad = Pad(L"Pad"), hiddenPad = Pad(L"HiddenPad"), loose = Pad(L"Loose");
  const auto inner = Node(L"Inner", {pad}), outer = Node(L"Outer", {inner});
  const auto privateSet = Set(L"Private", {hiddenPad}, false, true);
  const auto part = Part({outer, privateSet});

  // Aggregation counts through any depth: Outer holds Pad only by way of Inner.
  EXPECT_TRUE(Services::IsAggregatedBy(pad, outer));
  EXPECT_FALSE(Services::IsAggregatedBy(outer, pad));
  EXPECT_FALSE(Services::IsAggregatedBy(QORISpecObject_var(), outer));
  EXPECT_TRUE(Services::IsUnderPart(outer));
  // Being under the part means directly under it. Pad is two nodes further down and does not
  // count.
  EXPECT_FALSE(Services::IsUnderPart(pad));
  EXPECT_FALSE(Services::IsUnderPart(QORISpecObject_var()));

  QORISpecObject_var father;
  EXPECT_TRUE(Services::BelongsToPrivateTool(hiddenPad, father));
  EXPECT_EQ(father, privateSet);
  // The father is filled in even when the answer is no, and it is cleared when there is none, as
  // for Loose below. The return value tells only whether the father is private.
  EXPECT_FALSE(Services::BelongsToPrivateTool(pad, father));
  EXPECT_EQ(father, inner);
  EXPECT_FALSE(Services::BelongsToPrivateTool(loose, father));
  EXPECT_FALSE(father);

  // The public owner is the father as the tree shows it: a hidden father stands for its own father.
  QORISpecObject_var owner;
  Services::GetPublicOwner(pad, owner);
  EXPECT_EQ(owner, inner);
  Hide(inner);
  Services::GetPublicOwner(pad, owner);
  EXPECT_EQ(owner, outer);
  // Set to a recognisable value first, since GetPublicOwner, unlike BelongsToPrivateTool, does not
  // clear its output when there is no owner. Callers have to initialise the handle themselves.
  owner = pad;
  Services::GetPublicOwner(loose, owner);
  EXPECT_EQ(owner, pad) << "left as it was";
}

TEST_F(GraphServices, ElementsAndUserFeaturesOwnWhatTheyHold) {
  const auto pad = Pad(L"Pad"), plain = Pad(L"Plain");
  const auto element = Element(L"Element", {pad});
  // The holder puts one node between the pad and the specification, so the search has to climb
  // past the direct father.
  const auto specification = Body(L"Udf", {Node(L"Holder", {plain})}, "UserFeatureSpec");
  QORISpecObject_var owner;
  EXPECT_TRUE(Services::BelongsToGeometricalElement(pad, owner));
  EXPECT_EQ(owner, element);
  EXPECT_TRUE(Services::BelongsTo3DGeometricalElement(pad, owner));
  EXPECT_EQ(owner, element);
  // The owner still holds the element from the calls above, so the null below proves that a failed
  // search clears it.
  EXPECT_FALSE(Services::BelongsTo3DGeometricalElement(plain, owner));
  EXPECT_FALSE(owner);
  EXPECT_FALSE(Services::BelongsToGeometricalElement(plain, owner));

  QORISpecObject_var found;
  EXPECT_TRUE(Services::BelongsToUserFeatureSpec(plain, found));
  EXPECT_EQ(found, specification);
  EXPECT_FALSE(Services::BelongsToUserFeatureSpec(pad, found));
}

TEST_F(GraphServices, TheNavigationTreeIsWalkedDepthFirst) {
  const auto a = Node(L"A"), b = Node(L"B"), c = Node(L"C"), d = Node(L"D"), pad = Pad(L"Pad");
  const auto root = Node(L"Root");
  List(root, "Shown", {a, b});
  List(a, "Shown", {c, pad});
  List(c, "Shown", {d});
  // Root shows A and B, A shows C and Pad, and C shows D. Each branch is finished before the next
  // sibling, so D comes before Pad and B comes last. The root itself is not in the result.
  EXPECT_EQ(Names(Services::GetAllGraphChildren(U(root))), (std::vector<std::string>{"A", "C", "D", "Pad", "B"}));
  EXPECT_TRUE(Services::GetAllGraphChildren(U(pad)).IsEmpty());
  EXPECT_TRUE(Services::IsDirectGraphChild(U(root), U(a)));
  // C is shown below A, not below Root, so it is a graph child but not a direct one.
  EXPECT_FALSE(Services::IsDirectGraphChild(U(root), U(c)));
  EXPECT_FALSE(Services::IsDirectGraphChild(U(pad), U(a)));
}

// Two relations must agree: the feature lists a user in "UsedBy", and that user lists the feature
// in "Shown". Containment is a third condition, which only ContainsOnTheFlyFeatures adds here.
TEST_F(GraphServices, AFeatureShownBelowTheOneThatUsesItWasMadeOnTheFly) {
  const auto made = Element(L"Made"), user = Element(L"User", {made}), elsewhere = Element(L"Elsewhere");
  const auto viewer = Element(L"Viewer");
  const auto body = Set(L"Set", {user, elsewhere});
  Part({body});
  // The user that does not show the feature comes first, so the search must go on past it to find
  // the right one.
  List(made, "UsedBy", {elsewhere, user});
  List(user, "Shown", {made});

  QORISpecObject_var owner;
  EXPECT_TRUE(Services::IsCreatedOnTheFly(made, owner));
  EXPECT_EQ(owner, user);
  // At this point nothing is listed as using this feature; the lines at the end of the test change
  // that.
  EXPECT_FALSE(Services::IsCreatedOnTheFly(user, owner));
  EXPECT_FALSE(Services::IsCreatedOnTheFly(Pad(L"Pad"), owner)) << "no structure analysis";

  QORListValQORISpecObject_var contained;
  EXPECT_TRUE(Services::ContainsOnTheFlyFeatures(user, contained));
  ASSERT_EQ(contained.Size(), 1);
  EXPECT_EQ(contained[1], made);
  // Shown below another feature, but not held by it: not on the fly inside it.
  List(viewer, "Shown", {made});
  contained = {};
  EXPECT_FALSE(Services::ContainsOnTheFlyFeatures(viewer, contained));
  EXPECT_TRUE(contained.IsEmpty());

  // The user works in the feature that made it, or in the set when that feature was itself made on the fly.
  QORISpecObject_var inWork;
  // S_FALSE means that the feature itself cannot be set in work and that the output names the
  // object to use instead.
  EXPECT_EQ(Services::CanBeSetInWork(made, inWork), S_FALSE);
  EXPECT_EQ(inWork, user);
  // User is now on the fly itself, made by Elsewhere. The answer for Made is then neither User nor
  // Elsewhere but the set that holds them both.
  List(user, "UsedBy", {elsewhere});
  List(elsewhere, "Shown", {user});
  EXPECT_EQ(Services::CanBeSetInWork(made, inWork), S_FALSE);
  EXPECT_EQ(inWork, body);
}

// Three results are told apart: S_OK when the feature can be in work itself, S_FALSE with a
// replacement in the output, and E_INVALIDARG for a null feature.
TEST_F(GraphServices, TheInWorkObjectOfAnOrderedSetsContentIsTheSet) {
  const auto ordered = Pad(L"InOrdered"), plain = Pad(L"InPlain");
  const auto orderedSet = Set(L"Ordered", {ordered}, true);
  const auto plainSet = Set(L"Plain", {plain});
  Part({orderedSet, plainSet});
  QORISpecObject_var inWork;
  EXPECT_EQ(Services::CanBeSetInWork(ordered, inWork), S_FALSE);
  EXPECT_EQ(inWork, orderedSet);
  // The handle still holds the ordered set. Clearing it shows that S_OK comes without a
  // replacement.
  inWork = nullptr;
  EXPECT_EQ(Services::CanBeSetInWork(plain, inWork), S_OK);
  EXPECT_FALSE(inWork);
  EXPECT_EQ(Services::CanBeSetInWork(plainSet, inWork), S_OK);
  EXPECT_EQ(Services::CanBeSetInWork(QORISpecObject_var(), inWork), E_INVALIDARG);
}

// The tree is Part > Common > Left > First and Common > Right > Second, with Part > Body > InBody
// beside it. Left, Right and Common are geometrical sets, but Body is a plain node.
TEST_F(GraphServices, TwoFeaturesMeetAtTheirFirstCommonNode) {
  const auto first = Pad(L"First"), second = Pad(L"Second"), inBody = Pad(L"InBody");
  const auto left = Set(L"Left", {first}), right = Set(L"Right", {second});
  const auto common = Set(L"Common", {left, right});
  const auto body = Node(L"Body", {inBody});
  const auto part = Part({common, body});

  struct Case {
    QORISpecObject_var a, b;
    HRESULT answer;
    QORISpecObject_var node;
    const char* what;
  };
  // The order of the arguments matters when one feature holds the other: Common with First gives
  // S_OK, First with Common gives S_FALSE, and the node is Common both times.
  const Case cases[] = {
      {first, first, S_OK, first, "a feature with itself"},
      {common, first, S_OK, common, "the second within the first's tree"},
      {first, common, S_FALSE, common, "the first within the second's tree"},
      {common, body, S_OK, part, "two features under the part"},
      {first, second, S_OK, common, "the nearest set above both"},
  };
  for (const Case& each : cases) {
    QORISpecObject_var node;
    EXPECT_EQ(Services::GetFirstCommonGraphNode(each.a, each.b, node), each.answer) << each.what;
    EXPECT_EQ(node, each.node) << each.what;
  }
  QORISpecObject_var node;
  EXPECT_EQ(Services::GetFirstCommonGraphNode(first, QORISpecObject_var(), node), E_INVALIDARG);
  // Neither pad has a father, so there is no node to meet at. That is a failure, distinct from the
  // invalid argument of a null feature.
  EXPECT_EQ(Services::GetFirstCommonGraphNode(Pad(L"Alone"), Pad(L"Apart"), node), E_FAIL);
  // The part is above both features, and still the search fails. It climbs from a feature through
  // sets, so a feature in a plain node cannot be taken further, although Body itself met Common at
  // the part above.
  EXPECT_EQ(Services::GetFirstCommonGraphNode(inBody, first, node), E_FAIL) << "a body of no set has no tool father";

  // Walks up from the second argument and looks for the first on the way: from Second it passes
  // Right and Common and ends at the part. Left is a sibling of Right, so it is never met.
  EXPECT_TRUE(Services::IsInTreeDelimitation(U(common), U(second)));
  EXPECT_FALSE(Services::IsInTreeDelimitation(U(left), U(second)));
  EXPECT_TRUE(Services::IsInTreeDelimitation(U(part), U(second))) << "the part itself is reached";
  EXPECT_FALSE(Services::IsInTreeDelimitation(U(body), U(second))) << "the walk stops at the part";
  EXPECT_FALSE(Services::IsInTreeDelimitation(QORBaseUnknown_var(), U(second)));
}

// Each kind is checked with a feature that has it, one that lacks it and, for datums and
// visibility, a null object, which gives false and no error.
TEST_F(GraphServices, KindsAreToldByInterfacesAndVisibility) {
  const auto datum = Make("Solid", L"Datum");
  const auto hiddenDatum = Make("Solid", L"HiddenDatum");
  Hide(hiddenDatum);
  EXPECT_TRUE(Services::IsAPublicSolidDatum(U(datum)));
  // Hiding alone turns the answer round, since both datums are made from the same start-up.
  EXPECT_FALSE(Services::IsAPublicSolidDatum(U(hiddenDatum)));
  EXPECT_FALSE(Services::IsAPublicSolidDatum(U(Pad(L"Pad"))));
  EXPECT_FALSE(Services::IsAPublicSolidDatum(QORBaseUnknown_var()));

  EXPECT_TRUE(Services::IsVisible(U(datum)));
  EXPECT_FALSE(Services::IsVisible(U(hiddenDatum)));
  // A bare object that is not a feature counts as not visible, so false does not prove that
  // something was hidden.
  EXPECT_FALSE(Services::IsVisible(QORMake<QORBaseUnknown>()));
  EXPECT_FALSE(Services::IsVisible(QORBaseUnknown_var()));

  const auto line = Pad(L"Line"), deep = Pad(L"Deep"), other = Pad(L"Other");
  Body(L"Sketch", {line, Node(L"Group", {deep})}, "GsSketchFeature");
  // Gives the third pad a father that is no sketch, so having an owner is not enough to be a
  // sketch element.
  Node(L"NoSketch", {other});
  EXPECT_TRUE(Services::IsSketchElement(U(line)));
  EXPECT_TRUE(Services::IsSketchElement(U(deep))) << "owned through a group of the sketch";
  EXPECT_FALSE(Services::IsSketchElement(U(other)));
  EXPECT_FALSE(Services::IsSketchElement(U(Pad(L"Loose"))));
}

// The link has three states: attribute absent, attribute present but empty, and attribute filled.
// Only the last gives S_OK, with the linked specification as output.
TEST_F(GraphServices, AUserFeatureResultIsFoundThroughItsLink) {
  const auto result = Pad(L"Result"), specification = Pad(L"Specification");
  result->AddAttribute("UserFeatureSpecLink", QORAttr::Specobject, QORAttr::Neutral);
  QORISpecObject_var found;
  EXPECT_EQ(Services::IsANonSharedUserFeatureResult(result, found), E_FAIL) << "an empty link";
  List(result, "UserFeatureSpecLink", {specification});
  EXPECT_EQ(Services::IsANonSharedUserFeatureResult(result, found), S_OK);
  EXPECT_EQ(found, specification);
  EXPECT_EQ(Services::IsANonSharedUserFeatureResult(specification, found), E_FAIL) << "no link";
  EXPECT_EQ(Services::IsANonSharedUserFeatureResult(QORISpecObject_var(), found), E_FAIL);

  // Without a father that marks it as a user feature's member, no result is associated.
  EXPECT_EQ(Services::GetAssociatedUserFeatureResult(specification, found), E_FAIL);
  const auto holder = Node(L"Holder", {specification});
  EXPECT_EQ(Services::GetAssociatedUserFeatureResult(specification, found), E_FAIL);
  EXPECT_EQ(Services::GetAssociatedUserFeatureResult(QORISpecObject_var(), found), E_FAIL);

  // Under a father of user-feature type 3 the one feature that links the specification is its result; two
  // that link it leave it without one.
  holder->AddAttribute("UdfType", QORAttr::Integer, QORAttr::Neutral);
  const auto type = As<QORISpecAttrAccess>(holder);
  // Type 2 is tried first, so the test shows that the value is compared and that the mere presence
  // of the attribute is not enough.
  type->SetInteger(type->GetAttrKey("UdfType"), 2);
  EXPECT_EQ(Services::GetAssociatedUserFeatureResult(specification, found), E_FAIL);
  type->SetInteger(type->GetAttrKey("UdfType"), 3);
  // Cleared so that the result found below must come from this call.
  found = nullptr;
  EXPECT_EQ(Services::GetAssociatedUserFeatureResult(specification, found), S_OK);
  // The result was never placed under the holder. It is found only because its link points to the
  // specification.
  EXPECT_EQ(found, result);
  const auto other = Pad(L"Other");
  other->AddAttribute("UserFeatureSpecLink", QORAttr::Specobject, QORAttr::Neutral);
  // With two features linking the same specification the answer is ambiguous, so the service fails
  // and clears the output, which held the first result until now.
  List(other, "UserFeatureSpecLink", {specification});
  EXPECT_EQ(Services::GetAssociatedUserFeatureResult(specification, found), E_FAIL);
  EXPECT_FALSE(found);
}
