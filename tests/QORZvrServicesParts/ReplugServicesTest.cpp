// The key solid shape features of a list of pasted features, and the features a replug works on.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORICCPInfo.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"

namespace {

/// The copy information of a feature that a copy replaces by the feature it points at.
class ReplicaCopyInfo : public QORICCPInfoAdapter {
  QOR_CLASS(ReplicaCopyInfo);

 public:
  // The target is written to the argument in either case. An empty attribute therefore gives 0
  // together with an empty object, and a filled one gives 1 with the feature to take instead.
  int IsComponentToReplicate(QORBaseUnknown_var& replicated) override {
    const auto access = As<QORISpecAttrAccess>(this);
    replicated = access->GetSpecObject(access->GetAttrKey("Replicates"));
    return replicated ? 1 : 0;
  }
  // A feature without a father answers 0 before the set query is reached. The comparison with S_OK
  // matters because S_FALSE, the answer for no, is not a failure code.
  unsigned int IsToolOrInOrderedSet() override {
    const auto father = As<QORISpecObject>(this)->GetFather();
    return father && QORZvrSetServices::IsAnOrderedSet(father, 0) == S_OK ? 1 : 0;
  }
  // The object passed in plays no part: the answer depends only on where this feature stands,
  // turned from 1 or 0 into a result code.
  HRESULT CheckToolOrInOrderedSet(const QORBaseUnknown_var&) override { return IsToolOrInOrderedSet() ? S_OK : E_FAIL; }
};

}  // namespace

QOR_DECLARE_STARTUPS(ReplugServicesTests, {"ReplugTestReplica", "", "", "GeometricalElement3D", {}});
// The extension is tied to the type name declared on the line above. The last test creates its
// feature under the same name, and a difference in spelling would leave that feature without this
// copy information.
QOR_REGISTER(ReplicaCopyInfo).Kind(2).Extends("ReplugTestReplica").Answers<QORICCPInfo>();

namespace {

QORBaseUnknown_var ProfileOf(const Workbench::Feature& feature) {
  const auto access = As<QORISpecAttrAccess>(feature.Spec());
  return access->GetSpecObject(access->GetAttrKey(Workbench::kProfile));
}

// The result starts as E_UNEXPECTED, a value that no test expects, so it cannot be mistaken for an
// answer of the search.
struct Keys {
  HRESULT result = E_UNEXPECTED;
  QORISpecObject_var first, firstInput, last, lastNext;
};

// The search hands back its four features through reference arguments. Gathering them with the
// result code lets a test compare one value per call.
Keys FindKeys(const QORListValQORBaseUnknown_var& features) {
  Keys keys;
  keys.result =
      QORKivaInternalServices::FindKeyShapeFeatures(features, keys.first, keys.firstInput, keys.last, keys.lastNext);
  return keys;
}

}  // namespace

// The solids form the chain pad, pocket, last pad. The points in the lists are there to be passed
// over, whether they come first, between solids or twice.
TEST(ReplugServices, KeyShapeFeaturesAreTheFirstAndLastSolidsWithTheirNeighboursInTheChain) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto point = part.Point({0, 0, 0});
  const auto pocket = part.Pocket(part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)), 5);
  const auto last = part.Pad(part.NewSketch(Workbench::Rectangle(200, 0, 210, 10)), 5);

  // Of the features given, the pocket is the first solid and the second pad the last. The pocket's
  // input is the first pad, which is not in the list, so neighbours are taken from the chain
  // itself, and nothing follows the last pad.
  const Keys both = FindKeys({point.Spec(), pocket.Spec(), point.Spec(), last.Spec()});
  EXPECT_EQ(both.result, S_OK);
  EXPECT_EQ(both.first.Get(), pocket.Spec().Get());
  EXPECT_EQ(both.firstInput.Get(), pad.Spec().Get());
  EXPECT_EQ(both.last.Get(), last.Spec().Get());
  EXPECT_FALSE(both.lastNext);

  // A single solid serves as both first and last, and S_FALSE tells this apart from the case of
  // two. Its next neighbour is the pocket, again from outside the list.
  const Keys one = FindKeys({point.Spec(), pad.Spec()});
  EXPECT_EQ(one.result, S_FALSE);
  EXPECT_EQ(one.first.Get(), pad.Spec().Get());
  EXPECT_EQ(one.last.Get(), pad.Spec().Get());
  EXPECT_EQ(one.lastNext.Get(), pocket.Spec().Get());

  // A list without any solid fails in the same way as an empty one.
  EXPECT_EQ(FindKeys({point.Spec()}).result, E_FAIL);
  EXPECT_EQ(FindKeys({}).result, E_FAIL);
}

TEST(ReplugServices, SignificantFeaturesKeepGeometryWithItsDescendantsAndOpenOrderedSets) {
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto set = part.NewGeometricalSet();
  const auto point = part.Point({0, 0, 0});
  const auto line = part.Line({0, 0, 0}, {10, 0, 0});
  const QORBaseUnknown_var partFeature = part.PartFeature();

  QORListValQORBaseUnknown_var unordered;
  // Neither a set that is still unordered nor the part itself counts as significant, so nothing is
  // returned.
  QORKivaInternalServices::GetSignificantFeaturesForReplug({set.Spec(), partFeature}, unordered);
  EXPECT_TRUE(unordered.IsEmpty());

  const auto access = As<QORISpecAttrAccess>(set.Spec());
  // This changes the type of the set between the two calls, so that the set, which gave nothing
  // before, now contributes what it holds.
  access->SetInteger(access->GetAttrKey("_Type"), 1);
  QORListValQORBaseUnknown_var significant;
  QORKivaInternalServices::GetSignificantFeaturesForReplug({point.Spec(), partFeature, set.Spec()}, significant);
  // Three entries come from three inputs, but not one for each: the point gives itself, the part
  // gives nothing, and the set gives its point and its line. The point is listed twice because
  // duplicates are kept.
  ASSERT_EQ(significant.Size(), 3);
  EXPECT_EQ(significant[1].Get(), point.Spec().Get());
  EXPECT_EQ(significant[2].Get(), point.Spec().Get());
  EXPECT_EQ(significant[3].Get(), line.Spec().Get());
}

TEST(ReplugServices, ListsOfDifferentSizesAreNotReplaced) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto point = part.Point({0, 0, 0});
  QORListValQORUnicodeString messages;
  // The lists are paired entry by entry, so one element against two is refused as a whole. Two
  // empty lists are refused with the same code, and neither call leaves a message.
  EXPECT_EQ(QORKivaInternalServices::ReplaceListByList({pad.Spec()}, {point.Spec(), pad.Spec()}, messages, 1),
            E_INVALIDARG);
  EXPECT_EQ(QORKivaInternalServices::ReplaceListByList({}, {}, messages, 0), E_INVALIDARG);
  EXPECT_TRUE(messages.IsEmpty());
}

TEST(ReplugServices, APairLeftInPlaceIsReportedByNameAndTheNextPairsAreStillReplaced) {
  Workbench::Part part;
  const auto first = part.NewSketch(Workbench::Rectangle(10, 10));
  const auto second = part.NewSketch(Workbench::Rectangle(20, 20));
  const auto larger = part.NewSketch(Workbench::Rectangle(30, 30));
  const auto onFirst = part.Pad(first, 5);
  const auto onSecond = part.Pad(second, 5);
  part.Update();

  QORListValQORUnicodeString messages;
  // The first pair has nothing to replace by and the second is valid. S_FALSE stands for a partly
  // done replacement, so a caller that tests only for failure codes would miss the pair left in
  // place.
  EXPECT_EQ(QORKivaInternalServices::ReplaceListByList({first.Spec(), second.Spec()},
                                                       {QORBaseUnknown_var(), larger.Spec()}, messages, 0),
            S_FALSE);
  ASSERT_EQ(messages.Size(), 1);
  // The message puts the name of the replacing element before the full stop. With no element that
  // name is empty, which leaves "by ." at the end.
  EXPECT_EQ(messages[1], first.Spec()->GetName() + QORUnicodeString(" could not be replaced by ."))
      << "nothing to replace by has no name";
  EXPECT_EQ(ProfileOf(onFirst), first.Spec());
  EXPECT_EQ(ProfileOf(onSecond), larger.Spec()) << "the second pair is replaced all the same";
}

TEST(ReplugServices, TheReplacingElementIsUpdatedFirstUnlessTheSwitchOrItsErrorSaysOtherwise) {
  // Whether the replacing sketch is up to date once the pad points at it.
  const auto replaceAndTell = [](int withoutUpdate, bool inError, unsigned char testUpdateError) {
    // Each call sets the switch itself, to 0 or 1, so no case relies on the value used by the one
    // before.
    QORScopedLevel level("ZVR_REPLACE_WITHOUT_UPDATE", withoutUpdate);
    Workbench::Part part;
    const auto small = part.NewSketch(Workbench::Rectangle(10, 10));
    const auto large = part.NewSketch(Workbench::Rectangle(20, 20));
    const auto pad = part.Pad(small, 5);
    part.Update();
    // The sketch is marked out of date only after the part's update, which could otherwise bring
    // it up to date again. A non-zero state at the end must then come from the replacement.
    large.Spec()->SetUpToDate(0);
    // The error is set on the replacing sketch, not on the one being replaced, since it is the
    // replacing one whose update is in question.
    if (inError) As<QORIUpdateError>(large.Spec())->SetUpdateError(QORMake<QORMfErrUpdate>().Get());
    QORListValQORUnicodeString messages;
    EXPECT_EQ(QORKivaInternalServices::ReplaceListByList({small.Spec()}, {large.Spec()}, messages, testUpdateError),
              S_OK);
    // The pad must point at the new sketch in every case: the switch and the error decide about
    // the update, not about the replacement.
    EXPECT_EQ(ProfileOf(pad), large.Spec()) << withoutUpdate;
    return large.Spec()->IsUpToDate(QORBaseUnknown_var());
  };
  EXPECT_NE(replaceAndTell(0, false, 1), 0);
  EXPECT_EQ(replaceAndTell(1, false, 0), 0) << "the switch leaves the replacing element as it is";
  // This case and the next differ only in the last argument. With 1 the error holds the update
  // back, with 0 the same element is updated in spite of it.
  EXPECT_EQ(replaceAndTell(0, true, 1), 0) << "an element in error is left as it is when asked";
  EXPECT_NE(replaceAndTell(0, true, 0), 0) << "its error is not looked at otherwise";
}

TEST(ReplugServices, TheFeatureToSetCurrentIsTheLastShownOneOrTheSetThatHoldsIt) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto set = part.NewGeometricalSet();
  const auto point = part.Point({0, 0, 0});
  // The service takes a list object, so this helper fills one from the braces and keeps the order
  // given, on which the answer depends.
  const auto find = [](std::initializer_list<QORISpecObject_var> features) {
    QORListValQORISpecObject_var list;
    for (const auto& feature : features) list.Append(feature);
    return QORKivaInternalServices::FindFeatureToBeSetCurrent(list);
  };

  // The pad is the last entry and is taken directly. In the next check it stands first and is
  // reached only after both points behind it have been passed over.
  EXPECT_EQ(find({point.Spec(), pad.Spec()}).Get(), pad.Spec().Get()) << "a shape feature is made current itself";
  EXPECT_EQ(find({pad.Spec(), point.Spec(), point.Spec()}).Get(), pad.Spec().Get())
      << "a point of an unordered set is no body, set nor member of an ordered set: it is passed over";
  // Here the set is in the list too. The same kind of point that was passed over above now leads
  // to the set that holds it.
  EXPECT_EQ(find({set.Spec(), point.Spec()}).Get(), set.Spec().Get()) << "the point lies in the pasted set's tree";
  EXPECT_FALSE(find({}));

  // Turning the set into an ordered one changes the answer for its point. The check that follows
  // confirms the change took effect, since the last expectation means nothing without it.
  ASSERT_EQ(As<QORIWFSTool>(set.Spec())->SetType(1), S_OK);
  ASSERT_EQ(QORZvrSetServices::IsAnOrderedSet(set.Spec(), 0), S_OK);
  EXPECT_EQ(find({point.Spec()}).Get(), point.Spec().Get()) << "in an ordered set the point itself";
}

TEST(ReplugServices, AFeatureThatACopyReplicatesStandsForTheFeatureItReplicates) {
  Workbench::Part part;
  const auto set = part.NewGeometricalSet();
  const auto point = part.Point({0, 0, 0});
  const auto ordered = part.NewGeometricalSet();
  ASSERT_EQ(As<QORIWFSTool>(ordered.Spec())->SetType(1), S_OK);
  // CreateFeature is called on the container's class, so the handle from the part is cast down to
  // it.
  auto* features = dynamic_cast<QORFeatCont*>(part.PartFeature()->GetFeatContainer().Get());
  const QORISpecObject_var replica(features->CreateFeature(QORLateType::Intern("ReplugTestReplica")).Get());
  // The replica is placed in the ordered set so that its copy information finds an ordered father
  // and answers 1 for it.
  ASSERT_EQ(As<QORIDescendants>(ordered.Spec())->Append(replica), S_OK);
  // The attribute is added without a value. The copy information therefore reports nothing to
  // replicate at first, and the replica is judged by its own place in the ordered set.
  replica->AddAttribute("Replicates", QORAttr::Specobject, 0, QORAttr::Neutral);
  QORListValQORISpecObject_var pasted;
  pasted.Append(replica);
  EXPECT_TRUE(QORKivaInternalServices::FindFeatureToBeSetCurrent(pasted) == replica)
      << "a feature of an ordered set is made current itself";

  const auto access = As<QORISpecAttrAccess>(replica);
  // From here on the replica points at the point, so the search works with the point and its
  // unordered set. The pasted list itself is unchanged: the different answer comes from this
  // attribute alone.
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("Replicates"), point.Spec().Get()), S_OK);
  EXPECT_TRUE(QORKivaInternalServices::FindFeatureToBeSetCurrent(pasted) == set.Spec())
      << "the replicated point lies in an unordered set, which is made current";
  // The point is now also pasted directly, as the last entry, and the answer must stay the same
  // set.
  pasted.Append(point.Spec());
  EXPECT_TRUE(QORKivaInternalServices::FindFeatureToBeSetCurrent(pasted) == set.Spec());
}
