// The ordering services and their cache on a part whose main body holds sketch, pad, sketch, pocket, and
// whose second body holds a sketch and a pad. These tests run apart from the set services' tests, whose
// program declares the part's set types for a tree of bare features.

#include <gtest/gtest.h>

#include <functional>

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Errors/QORZvrErrors.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingCache.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Workbench/Builder/Part.h"

namespace {

// Keeps the given order and any repeated object. The tests need both: they compare whole lists,
// and one passes the same object twice.
QORListValQORBaseUnknown_var ListOf(std::initializer_list<QORBaseUnknown_var> objects) {
  QORListValQORBaseUnknown_var list;
  for (const auto& object : objects) list.Append(object);
  return list;
}

// Declaration order is model order here too. Within the main body a, b, c and d stand at positions
// 1 to 4, which the expected orders and gaps below are counted from. The object e is the pad of
// the second body, so it shares no ordered root with them.
struct TwoBodies {
  Workbench::Part part;
  Workbench::Sketch padSketch = part.NewSketch(Workbench::Rectangle(100, 50));
  Workbench::Feature pad = part.Pad(padSketch, 20);
  Workbench::Sketch pocketSketch = part.NewSketch(Workbench::Rectangle(10, 10, 20, 20));
  Workbench::Feature pocket = part.Pocket(pocketSketch, 5);
  Workbench::Feature second = part.NewBody();
  Workbench::Sketch otherSketch = part.NewSketch(Workbench::Rectangle(200, 0, 210, 10));
  Workbench::Feature otherPad = part.Pad(otherSketch, 5);

  QORBaseUnknown_var body = part.MainBody();
  QORBaseUnknown_var a = padSketch.Spec();
  QORBaseUnknown_var b = pad.Spec();
  QORBaseUnknown_var c = pocketSketch.Spec();
  QORBaseUnknown_var d = pocket.Spec();
  QORBaseUnknown_var e = otherPad.Spec();
};

/// Runs the check once with the cache off and once with it on: both must answer alike.
void WithAndWithoutCache(const std::function<void()>& check) {
  // The uncached run comes first, and the cache is switched off at the end so that the next test
  // starts without it. An ASSERT inside the check leaves only the lambda, so the switching off is
  // still reached.
  check();
  QORZvrOrderingServices::ActivateCache();
  check();
  QORZvrOrderingServices::DeactivateCache();
}

// An order of 0 does not mean that the two objects are the same: it also covers one holding the
// other. The holds flag then tells whether the first is the second or its holder.
struct Order {
  HRESULT status;
  int order;
  unsigned char holds;
};
Order Compare(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second) {
  // 99 and 9 are values the tests never expect as an answer, so an output that was not written can
  // be recognised.
  Order result{S_OK, 99, 9};
  result.status = QORZvrOrderingServices::ComparePosition(first, second, result.order, &result.holds);
  return result;
}

}  // namespace

TEST(OrderingServices, ComparesPositionsWithinOneOrderedRootAlikeWithTheCacheOnOrOff) {
  TwoBodies part;
  // The comparisons below rest on the main body being the root that orders its features, so the
  // test stops here if it is not.
  ASSERT_EQ(QORZvrSetServices::GetOrderedRoot(part.b), part.body) << "the main body is an ordered root";
  WithAndWithoutCache([&] {
    // Only the first element names std::tuple, which fixes the type for the others. For example, d
    // at position 4 against a at position 1 gives 1, and a against b gives -1.
    for (const auto& [first, second, expected] :
         {std::tuple{part.a, part.b, -1}, {part.b, part.d, -1}, {part.d, part.a, 1}, {part.c, part.b, 1}}) {
      const Order result = Compare(first, second);
      EXPECT_EQ(result.status, S_OK);
      EXPECT_EQ(result.order, expected);
    }
    const Order self = Compare(part.b, part.b);
    EXPECT_EQ(self.status, S_OK);
    EXPECT_EQ(self.order, 0);
    EXPECT_EQ(self.holds, 1);
    // Swapping the root and its feature keeps the order at 0; only the flag changes, from 1 to 0.
    const Order rootFirst = Compare(part.body, part.d);
    EXPECT_EQ(rootFirst.order, 0);
    EXPECT_EQ(rootFirst.holds, 1) << "the root holds what it orders";
    const Order rootSecond = Compare(part.d, part.body);
    EXPECT_EQ(rootSecond.order, 0);
    EXPECT_EQ(rootSecond.holds, 0);

    // Two roots give S_FALSE, not a failure, and a caller must check the status before reading the
    // order, since it is not written.
    const Order apart = Compare(part.b, part.e);
    EXPECT_EQ(apart.status, S_FALSE) << "two bodies are two ordered roots";
    EXPECT_EQ(apart.order, 99) << "untouched";
  });
}

TEST(OrderingServices, AComparisonOfWhatStandsForNoFeatureRegistersAFailure) {
  TwoBodies part;
  const auto failures = QORZvrErrors::GetFailureCount();
  int order = 0;
  // A null object is treated as an error and registers one failure, in contrast to two features
  // that merely lie in different roots.
  EXPECT_EQ(QORZvrOrderingServices::ComparePosition(part.b, QORBaseUnknown_var(), order), E_FAIL);
  EXPECT_EQ(QORZvrErrors::GetFailureCount(), failures + 1);
}

TEST(OrderingServices, SortsOneRootInPlaceAndRefusesTwoRoots) {
  TwoBodies part;
  WithAndWithoutCache([&] {
    // The list holds the root as well as its features. Comparing the two gives order 0, so the
    // holds flag is what can place the body in front.
    auto list = ListOf({part.d, part.body, part.b, part.c, part.a});
    ASSERT_EQ(QORZvrOrderingServices::Sort(list), S_OK);
    EXPECT_EQ(list, ListOf({part.body, part.a, part.b, part.c, part.d})) << "a holder sorts before what it holds";

    // The object e belongs to the second body, so no single order covers the list. It must come
    // back as d, e, b, not partly sorted.
    auto mixed = ListOf({part.d, part.e, part.b});
    EXPECT_EQ(QORZvrOrderingServices::Sort(mixed), S_FALSE);
    EXPECT_EQ(mixed, ListOf({part.d, part.e, part.b})) << "unchanged";
  });
}

TEST(OrderingServices, SortAllGroupsByRootInTheOrderOfTheRootsInThePart) {
  TwoBodies part;
  QORListValQORBaseUnknown_var sorted;
  // An entry already in the output shows that the result is appended. The body is not part of the
  // input, so it can only come from here.
  sorted.Append(part.body);
  ASSERT_EQ(QORZvrOrderingServices::SortAll(ListOf({part.e, part.d, part.b}), sorted), S_OK);
  EXPECT_EQ(sorted, ListOf({part.body, part.b, part.d, part.e})) << "appended, main body first";
}

TEST(OrderingServices, ChecksThatABlockIsConsecutiveAndGivesItInPositionOrder) {
  TwoBodies part;
  QORListValQORBaseUnknown_var ordered;
  // The positions 4, 2, 3 form the block 2, 3, 4 without a gap. The status is 1 here, where the
  // objects were given out of order, and S_OK below, where a and b already stand in order. A
  // caller must therefore not take a non-zero status for a failure.
  EXPECT_EQ(QORZvrOrderingServices::CheckConsecutivity(part.body, ListOf({part.d, part.b, part.c}), ordered), 1);
  EXPECT_EQ(ordered, ListOf({part.b, part.c, part.d}));
  EXPECT_EQ(QORZvrOrderingServices::CheckConsecutivity(part.body, ListOf({part.a, part.b}), ordered), S_OK);
  EXPECT_EQ(ordered, ListOf({part.a, part.b}));

  // Positions 2 and 4 leave out c at 3.
  EXPECT_EQ(QORZvrOrderingServices::CheckConsecutivity(part.body, ListOf({part.b, part.d}), ordered), E_FAIL)
      << "a gap";
  EXPECT_EQ(QORZvrOrderingServices::CheckConsecutivity(part.body, ListOf({part.b, part.b}), ordered), E_FAIL)
      << "one position twice";
  EXPECT_EQ(QORZvrOrderingServices::CheckConsecutivity(part.body, ListOf({part.d, part.e}), ordered), E_FAIL)
      << "another root";
  // A single object is returned without being matched against the given root: e lies in the second
  // body, yet the answer is S_OK.
  EXPECT_EQ(QORZvrOrderingServices::CheckConsecutivity(part.body, ListOf({part.e}), ordered), S_OK)
      << "one object is given back as it is";
  EXPECT_EQ(ordered, ListOf({part.e}));
  // A null root and an empty list are E_INVALIDARG, apart from the E_FAIL given for objects that
  // form no block.
  EXPECT_EQ(QORZvrOrderingServices::CheckConsecutivity({}, ListOf({part.e}), ordered), E_INVALIDARG);
  EXPECT_EQ(QORZvrOrderingServices::CheckConsecutivity(part.body, {}, ordered), E_INVALIDARG);
}

TEST(OrderingServices, CategorizesFeaturesBeforeInsideAndAfterTheSpanOfAGroup) {
  TwoBodies part;
  QORListValQORBaseUnknown_var inside, before, after;
  // Given in reverse on purpose of the check: the span runs from the earliest member to the
  // latest, here from position 2 to 4, so c at 3 falls inside and a at 1 before.
  const auto group = ListOf({part.d, part.b});
  ASSERT_EQ(QORZvrOrderingServices::CategorizeFeaturesVersusGroup(1, group, ListOf({part.a, part.c, part.e}), &inside,
                                                                  &before, &after),
            S_OK);
  EXPECT_EQ(before, ListOf({part.a}));
  EXPECT_EQ(inside, ListOf({part.c}));
  EXPECT_EQ(after, ListOf({part.e})) << "the second body comes after the main one";

  ASSERT_EQ(QORZvrOrderingServices::CategorizeFeaturesVersusGroup(0, group, ListOf({part.a, part.e}), &inside, &before,
                                                                  &after),
            S_OK);
  // The list still held c from the call before, so this equality also shows that the outputs are
  // emptied first; the same holds for the other two below.
  EXPECT_EQ(inside, ListOf({part.a, part.e})) << "mode 0 puts everything inside";
  EXPECT_EQ(before.Size() + after.Size(), 0);

  // A feature cannot be sorted against a group it belongs to, so b is refused and not counted as
  // inside.
  for (const int mode : {1, 3})
    EXPECT_EQ(
        QORZvrOrderingServices::CategorizeFeaturesVersusGroup(mode, group, ListOf({part.b}), &inside, nullptr, nullptr),
        E_FAIL)
        << "a member of the group, mode " << mode;
  // An unknown mode fails; it does not fall back to putting features inside as mode 0 does.
  EXPECT_EQ(
      QORZvrOrderingServices::CategorizeFeaturesVersusGroup(7, group, ListOf({part.a}), &inside, nullptr, nullptr),
      E_FAIL);
  // With no output list at all the call fails, and so does an empty group below, which has no span
  // to compare with.
  EXPECT_EQ(
      QORZvrOrderingServices::CategorizeFeaturesVersusGroup(1, group, ListOf({part.a}), nullptr, nullptr, nullptr),
      E_FAIL);
  EXPECT_EQ(QORZvrOrderingServices::CategorizeFeaturesVersusGroup(1, {}, ListOf({part.a}), &inside, nullptr, nullptr),
            E_FAIL);
}

TEST(OrderingServices, TellsWhetherAFeatureLiesWithinLimits) {
  TwoBodies part;
  EXPECT_EQ(QORZvrOrderingServices::IsInsideLimits(part.c, {}, 0, {}, 0), S_OK) << "no limits";
  // The number after each limit tells whether the limit itself counts as inside: 1 includes it, 0
  // leaves it out. Here c at 3 lies strictly between 2 and 4, so the numbers do not matter.
  EXPECT_EQ(QORZvrOrderingServices::IsInsideLimits(part.c, part.b, 0, part.d, 0), S_OK);
  EXPECT_EQ(QORZvrOrderingServices::IsInsideLimits(part.b, part.b, 0, part.d, 0), S_FALSE) << "bound excluded";
  EXPECT_EQ(QORZvrOrderingServices::IsInsideLimits(part.b, part.b, 1, part.d, 0), S_OK) << "bound included";
  // A null limit leaves that side open. The feature a at 1 is before the lower limit b at 2, so it
  // is outside even with the limit included.
  EXPECT_EQ(QORZvrOrderingServices::IsInsideLimits(part.a, part.b, 1, {}, 0), S_FALSE);
  EXPECT_EQ(QORZvrOrderingServices::IsInsideLimits(part.d, {}, 0, part.c, 1), S_FALSE);
  // The missing upper limit does not help: e cannot be compared with b in the other body. That is
  // E_FAIL, where ComparePosition itself answers S_FALSE for two roots.
  EXPECT_EQ(QORZvrOrderingServices::IsInsideLimits(part.e, part.b, 1, {}, 0), E_FAIL) << "not comparable";
}

TEST(OrderingServices, ListsTheGeometricalElementsOfAContainerInEachOrder) {
  TwoBodies part;
  const auto point = part.part.Point({1, 2, 3});
  part.part.Update();
  const QORIContainer_var container = part.pad.Spec()->GetFeatContainer();
  for (const int sortMode : {0, 1, 2}) {
    QORListValQORISpecObject_var features;
    // The pad is put in beforehand so that its absence afterwards proves that the call emptied the
    // list.
    features.Append(part.pad.Spec());
    EXPECT_EQ(QORZvrOrderingServices::GetAllFeaturesInteresting(container, features, 0, sortMode), S_OK);
    EXPECT_FALSE(features.Locate(part.pad.Spec())) << "emptied first, and a pad is no geometrical element";
    EXPECT_TRUE(features.Locate(part.padSketch.Spec())) << "mode " << sortMode;
    EXPECT_TRUE(features.Locate(point.Spec())) << "mode " << sortMode;
    // Works on a copy: if removing duplicates shortens it, the call listed some feature more than
    // once.
    QORListValQORISpecObject_var once = features;
    once.RemoveDuplicates();
    EXPECT_EQ(once.Size(), features.Size()) << "no feature twice, mode " << sortMode;
  }
  QORListValQORISpecObject_var none;
  // The third argument is the filter and the fourth the order. An unknown value of either gives
  // S_OK with an empty list, so only the size shows it, whereas a null container fails.
  EXPECT_EQ(QORZvrOrderingServices::GetAllFeaturesInteresting(container, none, 2, 0), S_OK);
  EXPECT_EQ(none.Size(), 0) << "an unknown filter keeps nothing";
  EXPECT_EQ(QORZvrOrderingServices::GetAllFeaturesInteresting(container, none, 0, 5), S_OK);
  EXPECT_EQ(none.Size(), 0) << "an unknown order lists nothing";
  EXPECT_EQ(QORZvrOrderingServices::GetAllFeaturesInteresting({}, none, 0, 0), E_FAIL);
}

TEST(OrderingCache, AnswersTheOrderedRootAndKeepsNoFeatureAlive) {
  TwoBodies part;
  QORBaseUnknown_var root;
  // S_FALSE means that the cache has no answer to give, so the root must be found another way; it
  // is not an error.
  EXPECT_EQ(QORZvrOrderingCache::GetOrderedRoot(part.b, root), S_FALSE) << "off: no answer";
  QORZvrOrderingServices::ActivateCache();
  EXPECT_EQ(QORZvrOrderingCache::GetOrderedRoot(part.b, root), S_OK);
  EXPECT_EQ(root, part.body);
  // The set services must give the right root for the second body while the cache is on.
  EXPECT_EQ(QORZvrSetServices::GetOrderedRoot(part.e), part.second.Spec());
  // Taken just before the comparison, so a strong reference added by it to b would show as a
  // higher count.
  const auto count = part.b->GetReferenceCount();
  int order = 0;
  QORZvrOrderingServices::ComparePosition(part.b, part.d, order);
  EXPECT_EQ(part.b->GetReferenceCount(), count) << "entries hold features weakly";
  QORZvrOrderingServices::DeactivateCache();
  EXPECT_FALSE(QORZvrOrderingCache::IsActive());
  EXPECT_EQ(QORZvrOrderingCache::GetOrderedRoot(part.b, root), S_FALSE);
}

TEST(OrderingCache, AComponentLevelWithItsHolderComesAfterItWithTheCacheOffAndByKeyLengthWithItOn) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  // The edge is looked up on the computed pad, so the part is updated before the fillet is made.
  part.Update();
  const auto fillet = part.Fillet({pad.EdgeAt({50, 0, 20})}, 5);
  const auto components = fillet.Spec()->ListComponents(QORISpecObject::InterfaceName());
  ASSERT_GE(components.Size(), 1) << "the fillet holds a reference of its own for its edge";
  const QORBaseUnknown_var reference = components[1];
  const QORBaseUnknown_var holder = fillet.Spec();

  // With the cache off the holding itself decides: the reference comes first in the call but is
  // the one held, so the flag is 0, and 1 when the two are swapped.
  const Order off = Compare(reference, holder);
  EXPECT_EQ(off.status, S_OK);
  EXPECT_EQ(off.order, 0);
  EXPECT_EQ(off.holds, 0) << "the fillet lists its reference among its children: it holds it";
  EXPECT_EQ(Compare(holder, reference).holds, 1);

  QORZvrOrderingServices::ActivateCache();
  // The same call as before with a different flag, which is why this test cannot use
  // WithAndWithoutCache. The two keys are equal, so the flag only says which object was passed
  // first and must not be read as proof that it holds the other.
  const Order on = Compare(reference, holder);
  EXPECT_EQ(on.status, S_OK);
  EXPECT_EQ(on.order, 0);
  EXPECT_EQ(on.holds, 1) << "equal keys: the first of the two comes first";
  QORZvrOrderingServices::DeactivateCache();
}

TEST(OrderingServices, CategorizesByTheOrderOfNamingScopesAndByProceduralOrder) {
  TwoBodies part;
  part.part.Update();
  const auto group = ListOf({part.b, part.d});
  for (const int mode : {2, 3}) {
    // Fresh lists for each mode, so a result of mode 2 cannot pass for one of mode 3.
    QORListValQORBaseUnknown_var inside, before, after;
    ASSERT_EQ(QORZvrOrderingServices::CategorizeFeaturesVersusGroup(mode, group, ListOf({part.a, part.c}), &inside,
                                                                    &before, &after),
              S_OK)
        << "mode " << mode;
    // Both modes agree here with the division by position: a precedes the span from b to d, and c
    // lies within it.
    EXPECT_EQ(before, ListOf({part.a})) << "mode " << mode;
    EXPECT_EQ(inside, ListOf({part.c})) << "mode " << mode;
    EXPECT_EQ(after.Size(), 0) << "mode " << mode;
  }
  QORListValQORBaseUnknown_var inside;
  // Mode 2 refuses a feature that belongs to the group, as modes 1 and 3 do in the earlier test.
  EXPECT_EQ(
      QORZvrOrderingServices::CategorizeFeaturesVersusGroup(2, group, ListOf({part.d}), &inside, nullptr, nullptr),
      E_FAIL)
      << "a scope of the group";
}
