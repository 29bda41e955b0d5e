// The set services on a small tree: a part with a solid body holding a pad, a hybrid body holding an
// ordered geometrical set, and an unordered geometrical set holding an ordered one.

#include <gtest/gtest.h>

#include <string>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrServices/QORZvrOsmMigrServices.h"
#include "Kivaform/QORZvrServices/QORZvrPublicAggregatedView.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServicesP.h"

// Builds a small feature tree from late types and puts questions to the set services, the
// aggregated view and the inverse attribute links. Tree creates its features as members, each
// appended to a father declared before it, and PrivateTree adds components that are kept out of
// the father's list. Each test makes a tree of its own, whose container is closed when the test
// ends. Answers come back as S_OK or S_FALSE, as a feature, or as a list counted from 1.
QOR_DECLARE_LATE_TYPES(ZvrSetTest, {"MechanicalPart", "QORSpecObject"}, {"MechanicalTool", "QORSpecObject"},
                       {"HybridBody", "QORSpecObject"}, {"WFSTool", "QORSpecObject"},
                       {"ZvrTestFeature", "QORSpecObject"});

namespace {
struct Tree {
  QORFeatCont_var container = QORMake<QORFeatCont>("QORFeatCont");
  QORBaseUnknown_var Make(const char* type, const QORBaseUnknown_var& father = {}) {
    QORSpecObject_var feature = container->CreateFeature(QORLateType::Intern(type));
    QORBaseUnknown_var object(feature);
    // The father is optional: the part has none, and Private leaves it out so that the feature
    // does not land in a list.
    if (father) As<QORIDescendants>(father)->Append(As<QORISpecObject>(object));
    return object;
  }
  // The type decides the kind of set: 1 makes an ordered set, as IsAnOGS confirms for innerSet,
  // and 0 a plain one.
  QORBaseUnknown_var Set(int type, const QORBaseUnknown_var& father) {
    QORBaseUnknown_var set = Make("WFSTool", father);
    SetInteger(set, "_Type", type);
    SetInteger(set, "_PrivateTool", 0);
    return set;
  }
  static void SetInteger(const QORBaseUnknown_var& object, const char* name, int value) {
    auto spec = As<QORISpecObject>(object);
    // The attribute has to exist before its key can be looked up and written.
    spec->AddAttribute(name, QORAttr::Integer, QORAttr::Neutral);
    auto access = As<QORISpecAttrAccess>(object);
    access->SetInteger(access->GetAttrKey(name), value);
  }
  /// A component of `father` held by an attribute of its own, out of the father's "_FtrList".
  QORBaseUnknown_var Private(const char* attribute, const QORBaseUnknown_var& father) {
    // Made without a father; the attribute below is what ties the feature to it. Passing the
    // father here would put the feature in the list as well and make it a shown component.
    QORBaseUnknown_var feature = Make("ZvrTestFeature");
    As<QORISpecObject>(father)->AddAttribute(attribute, QORAttr::Component, QORAttr::Neutral);
    auto access = As<QORISpecAttrAccess>(father);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that has a result.
    EXPECT_EQ(access->SetSpecObject(access->GetAttrKey(attribute), feature.Get(), 0), S_OK);
    return feature;
  }
  // The destructor's body runs before the members are released, so the container is still alive
  // when it is closed.
  ~Tree() { container->Close(); }

  // The members form the tree, and their order matters twice: a father must be declared above its
  // children, and children are appended in the order they appear here.
  QORBaseUnknown_var part = Make("MechanicalPart");
  QORBaseUnknown_var body = Make("MechanicalTool", part);
  QORBaseUnknown_var pad = Make("ZvrTestFeature", body);
  QORBaseUnknown_var hybrid = Make("HybridBody", part);
  QORBaseUnknown_var hybridSet = Set(1, hybrid);
  QORBaseUnknown_var hybridPoint = Make("ZvrTestFeature", hybridSet);
  QORBaseUnknown_var plainSet = Set(0, part);
  QORBaseUnknown_var innerSet = Set(1, plainSet);
  QORBaseUnknown_var innerPoint = Make("ZvrTestFeature", innerSet);
  QORBaseUnknown_var plainPoint = Make("ZvrTestFeature", plainSet);
};

/// A set holding a shown point in its list, a private component with nothing below it, and a private
/// component whose own list holds a shown curve.
struct PrivateTree : Tree {
  // The base is built first, so part already exists. This is a new plain set beside plainSet.
  QORBaseUnknown_var set = Set(0, part);
  QORBaseUnknown_var point = Make("ZvrTestFeature", set);
  QORBaseUnknown_var hidden = Private("ZvrHidden", set);
  QORBaseUnknown_var holder = Private("ZvrHolder", set);
  // Goes into the holder's own list, so it is two levels below the set, and only through a private
  // component.
  QORBaseUnknown_var curve = Make("ZvrTestFeature", holder);
};

bool Same(const QORBaseUnknown_var& left, const QORBaseUnknown_var& right) { return left == right; }
}  // namespace

TEST(SetServices, OrderedRootIsTheOutermostOrderedSetBelowASolidBodyPartOrPlainSet) {
  Tree tree;
  EXPECT_FALSE(QORZvrSetServices::GetOrderedRoot(tree.pad)) << "a feature of a solid body has none";
  // Going up from hybridPoint the fathers are hybridSet, hybrid and part. hybridSet is ordered but
  // hybrid encloses it, and the part ends the search, so hybrid is the outermost.
  EXPECT_TRUE(Same(QORZvrSetServices::GetOrderedRoot(tree.hybridPoint), tree.hybrid))
      << "an ordered set inside a hybrid body gives the hybrid body";
  // Here the plain set above innerSet ends the search, so the search does not go on to the part.
  EXPECT_TRUE(Same(QORZvrSetServices::GetOrderedRoot(tree.innerPoint), tree.innerSet))
      << "an ordered set inside a plain set is its own root";
  EXPECT_TRUE(Same(QORZvrSetServices::GetOrderedRoot(tree.hybrid), tree.hybrid)) << "a hybrid body is its own root";
  EXPECT_FALSE(QORZvrSetServices::GetOrderedRoot(tree.plainSet)) << "a plain set has none";
  EXPECT_FALSE(QORZvrSetServices::GetOrderedRoot(QORBaseUnknown_var()));
}

TEST(SetServices, FederatorIsTheFatherAndNothingForWhatIsNoFeature) {
  Tree tree;
  EXPECT_TRUE(Same(QORZvrSetServices::GetFederator(tree.body), tree.part));
  EXPECT_TRUE(Same(QORZvrSetServices::GetFederator(tree.hybridPoint), tree.hybridSet));
  EXPECT_FALSE(QORZvrSetServices::GetFederator(tree.part)) << "the part has no father";
  EXPECT_FALSE(QORZvrSetServices::GetFederator(QORBaseUnknown_var()));
}

// S_FALSE is a success code, so SUCCEEDED holds for a "no" as well. Callers have to compare with
// S_OK, as these checks do.
TEST(SetServices, SetTestsAnswerSOkForYesAndSFalseForNo) {
  Tree tree;
  EXPECT_EQ(QORZvrSetServices::IsASet(tree.body), S_OK);
  EXPECT_EQ(QORZvrSetServices::IsASet(tree.pad), S_FALSE);
  EXPECT_EQ(QORZvrSetServices::IsABody(tree.hybrid), S_OK);
  EXPECT_EQ(QORZvrSetServices::IsABody(tree.body), S_FALSE) << "only hybrid bodies are bodies";
  EXPECT_EQ(QORZvrSetServices::IsASolidBody(tree.body), S_OK);
  EXPECT_EQ(QORZvrSetServices::IsAnOGS(tree.innerSet, 0), S_OK);
  EXPECT_EQ(QORZvrSetServices::IsAGS(tree.innerSet, 0), S_FALSE);
  EXPECT_EQ(QORZvrSetServicesP::IsInsideOrderedSet(tree.hybridPoint), S_OK);
  // Makes sure the point really has a father, so that the S_FALSE below is about the plain set and
  // not about a feature standing alone.
  ASSERT_TRUE(As<QORISpecObject>(tree.plainPoint)->GetFather());
  EXPECT_EQ(QORZvrSetServicesP::IsInsideOrderedSet(tree.plainPoint), S_FALSE);
  QORBaseUnknown_var direct;
  // The direct set is the nearest one, hybridSet, where GetOrderedRoot gives hybrid for the same
  // point.
  EXPECT_EQ(QORZvrSetServices::GetDirectSet(tree.hybridPoint, direct), S_OK);
  EXPECT_TRUE(Same(direct, tree.hybridSet));
}

TEST(PublicAggregatedView, ListsShownComponentsAndWhatPrivateOnesHoldButNotThemselves) {
  PrivateTree tree;
  QORListValQORBaseUnknown_var all, direct;
  // The walk meets point, hidden and holder. hidden is private and has nothing to show, holder is
  // left out but its curve is taken, which gives two entries.
  ASSERT_EQ(QORZvrPublicAggregatedView::GetAllChildren(tree.set, all), S_OK);
  ASSERT_EQ(QORZvrPublicAggregatedView::GetDirectChildren(tree.set, direct), S_OK);

  ASSERT_EQ(all.Size(), 2);
  EXPECT_TRUE(Same(all[1], tree.point));
  EXPECT_TRUE(Same(all[2], tree.curve)) << "a private holder shows what its list holds, without itself";
  // The curve sits one level deeper and both private components are left out, so only the point
  // remains.
  ASSERT_EQ(direct.Size(), 1);
  EXPECT_TRUE(Same(direct[1], tree.point));
}

TEST(PublicAggregatedView, DescendsThroughShownSetsParentsFirstAndRefusesWhatIsNoFeature) {
  Tree tree;
  QORListValQORBaseUnknown_var children;
  ASSERT_EQ(QORZvrPublicAggregatedView::GetAllChildren(tree.hybrid, children), S_OK);
  ASSERT_EQ(children.Size(), 2);
  EXPECT_TRUE(Same(children[1], tree.hybridSet));
  EXPECT_TRUE(Same(children[2], tree.hybridPoint));
  // A null object is refused before the list is touched: the two children found above are still in
  // it after both calls.
  EXPECT_EQ(QORZvrPublicAggregatedView::GetAllChildren(QORBaseUnknown_var(), children), E_INVALIDARG);
  EXPECT_EQ(QORZvrPublicAggregatedView::GetDirectChildren(QORBaseUnknown_var(), children), E_INVALIDARG);
  EXPECT_EQ(children.Size(), 2);
}

TEST(OsmMigrServices, InverseLinkListsTheLinkingAttributesWhoseOwnerAnswersTheInterfaceElseNull) {
  Tree tree;
  auto pad = As<QORISpecObject>(tree.pad);
  auto user = As<QORISpecObject>(tree.hybridPoint);
  ASSERT_EQ(pad->AddAttribute("ZvrOut", QORAttr::Specobject, QORAttr::Out), S_OK);
  ASSERT_EQ(user->AddAttribute("ZvrIn", QORAttr::Specobject, QORAttr::In), S_OK);
  // The link runs from the user's attribute to the pad's, so the inverse search has to start at
  // the pad's end.
  ASSERT_EQ(user->GetAttribute("ZvrIn")->SetAttribute(pad->GetAttribute("ZvrOut").Get()), S_OK);

  // The interface name filters by the owner of the linking attribute, here hybridPoint, not by the
  // attribute itself.
  const auto linking = QORZvrOsmMigrServices::InverseAttrLink(pad->GetAttribute("ZvrOut"), "QORISpecObject");
  ASSERT_TRUE(linking);
  ASSERT_EQ(linking->Size(), 1);
  EXPECT_EQ(std::string((*linking)[1]->GetName().c_str()), "ZvrIn");
  EXPECT_TRUE(Same((*linking)[1]->GetOwner(), tree.hybridPoint));

  EXPECT_FALSE(QORZvrOsmMigrServices::InverseAttrLink(pad->GetAttribute("ZvrOut"), "QORIPrtPart"))
      << "no linking owner answers the interface: null, not an empty list";
  // ZvrIn points at ZvrOut and is pointed at by nothing. The link counts in one direction only.
  EXPECT_FALSE(QORZvrOsmMigrServices::InverseAttrLink(user->GetAttribute("ZvrIn"), "QORISpecObject"))
      << "nothing links to it";
  // A null attribute gives null as well, so callers have to test the result before they read a
  // size from it.
  EXPECT_FALSE(QORZvrOsmMigrServices::InverseAttrLink(QORISpecAttribute_var(), "QORISpecObject"));
}
