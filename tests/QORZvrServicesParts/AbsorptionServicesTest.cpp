// Absorption and virtual placements on a part whose main body holds pad, pocket and pocket, each pocket
// modifying the shape before it, and whose second body holds a pad of its own.

#include <gtest/gtest.h>

#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/Errors/QORZvrErrors.h"
#include "Host/Modeler/Services/QORIZviAbsorptionServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"
#include "Kivaform/QORZvrServices/QORZvrVirtualPositioning.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"

namespace {

QORListValQORBaseUnknown_var ListOf(std::initializer_list<QORBaseUnknown_var> objects) {
  QORListValQORBaseUnknown_var list;
  for (const auto& object : objects) list.Append(object);
  return list;
}

// Declaration order is build order here. The three solids go into the main body, and NewBody() has
// to stand before otherPad so that this pad lands in the second body.
struct Chain {
  Workbench::Part part;
  QORBaseUnknown_var pad = part.Pad(Workbench::Rectangle(100, 50), 20).Spec();
  // This pocket covers 10 to 20 in both directions and the next one 40 to 50 by 10 to 20. They do
  // not overlap, yet the later one has the earlier one as main input: the chain follows the order
  // in the body, not contact between the shapes.
  QORBaseUnknown_var pocket = part.Pocket(part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)), 5).Spec();
  QORBaseUnknown_var last = part.Pocket(part.NewSketch(Workbench::Rectangle(40, 10, 50, 20)), 5).Spec();
  QORBaseUnknown_var body = part.MainBody();
  QORBaseUnknown_var second = part.NewBody().Spec();
  QORBaseUnknown_var otherPad = part.Pad(Workbench::Rectangle(200, 0, 210, 10), 5).Spec();
};

int Order(const QORZvrVirtualPositioning& positioning, const QORBaseUnknown_var& first,
          const QORBaseUnknown_var& second) {
  // Starts at 99, outside the answers -1, 0 and 1, so an order that was never written shows up in
  // the caller's comparison.
  int order = 99;
  EXPECT_EQ(positioning.ComparePosition(first, second, order), S_OK);
  return order;
}

/// An object of the services' late type, as a library that wants them makes one.
class ImplementServices : public QORBaseUnknown {
  QOR_CLASS(ImplementServices);
};

}  // namespace

// The late type inherits the services from the named base and adds nothing; Creatable() is what
// lets the test make an instance by name.
QOR_REGISTER(ImplementServices).Base("QORZvrImplementServices").Creatable();

TEST(AbsorptionServices, ThePublicServicesAnswerAsTheLibrarysOwn) {
  Chain chain;
  const auto services = QORCreateInstance<QORIZviAbsorptionServices>("ImplementServices");
  ASSERT_TRUE(services);
  EXPECT_EQ(services->IsAbsorbing(chain.pocket), S_OK);
  EXPECT_EQ(services->IsAbsorbing(chain.pad), S_FALSE);
  QORBaseUnknown_var found;
  EXPECT_EQ(services->GetMainInput(chain.last, found), S_OK);
  EXPECT_EQ(found, chain.pocket);
  QORListValQORBaseUnknown_var list;
  EXPECT_EQ(services->GetAbsorbed(chain.pocket, list), S_OK);
  EXPECT_EQ(list, ListOf({chain.pad}));
  EXPECT_EQ(services->GetAbsorbing(chain.pad, found), S_OK);
  EXPECT_EQ(found, chain.pocket);
  // Emptied between calls, so that each comparison sees the entries of one call only.
  list.RemoveAll();
  EXPECT_EQ(services->GetAbsorbings(chain.pad, chain.body, list), S_OK);
  EXPECT_EQ(list, ListOf({chain.pocket}));
  list.RemoveAll();
  // The previous call gives only the direct absorbing, the pocket. This one goes on from there:
  // the pocket takes in the pad and the last pocket takes in the pocket, so both are listed.
  EXPECT_EQ(services->GetFullAbsorbings(chain.pad, chain.body, list), S_OK);
  EXPECT_EQ(list, ListOf({chain.pocket, chain.last}));
  EXPECT_EQ(services->GetInitialMainInput(chain.last, found), S_OK);
  EXPECT_EQ(found, chain.pad);
  EXPECT_EQ(services->GetLastAbsorbing(chain.pad, found, chain.pocket), S_OK);
  EXPECT_EQ(found, chain.last) << "the limit has no effect";
  EXPECT_EQ(services->IsAbsorbedBefore(chain.pad, chain.last, 1), S_OK);
}

TEST(AbsorptionServices, AModificationAbsorbsThePreviousShapeOfItsBodyAlikeWithTheCacheOnOrOff) {
  Chain chain;
  // Both passes have to give the same answers. The cache is switched through static calls and
  // outlives the test body, so the checks in between are EXPECTs, which do not leave the function
  // before it is switched off again.
  for (const bool cached : {false, true}) {
    if (cached) QORZvrOrderingServices::ActivateCache();
    QORListValQORBaseUnknown_var absorbed;
    EXPECT_EQ(QORZvrAbsorptionServices::GetAbsorbed(chain.pocket, absorbed), S_OK);
    EXPECT_EQ(absorbed, ListOf({chain.pad}));
    QORBaseUnknown_var input;
    EXPECT_EQ(QORZvrAbsorptionServices::GetMainInput(chain.last, input), S_OK);
    EXPECT_EQ(input, chain.pocket) << "a feature absorbing one feature has it as main input";
    EXPECT_EQ(QORZvrAbsorptionServices::IsAbsorbing(chain.pocket), S_OK);

    EXPECT_EQ(QORZvrAbsorptionServices::IsAbsorbing(chain.pad), S_FALSE) << "the first shape creates its result";
    // The handle still holds the pocket from the call above, so finding it empty shows that
    // S_FALSE also clears the output.
    EXPECT_EQ(QORZvrAbsorptionServices::GetMainInput(chain.pad, input), S_FALSE);
    EXPECT_FALSE(input);
    absorbed.RemoveAll();
    // This pad was built after the pockets of the main body but is the first solid of its own
    // body, so it absorbs nothing: absorption does not reach across bodies.
    EXPECT_EQ(QORZvrAbsorptionServices::GetAbsorbed(chain.otherPad, absorbed), S_FALSE);
    EXPECT_EQ(absorbed.Size(), 0);
    if (cached) QORZvrOrderingServices::DeactivateCache();
  }
}

TEST(AbsorptionServices, WalksTheMainInputsBackToTheFirstShapeWithinALimit) {
  Chain chain;
  QORBaseUnknown_var initial;
  // Walks last, pocket, pad and stops at the pad, which has no main input.
  EXPECT_EQ(QORZvrAbsorptionServices::GetInitialMainInput(chain.last, initial), S_OK);
  EXPECT_EQ(initial, chain.pad);
  EXPECT_EQ(QORZvrAbsorptionServices::GetInitialMainInput(chain.last, initial, chain.pocket, QORZviLimitTakesLimit),
            S_OK);
  EXPECT_EQ(initial, chain.pocket) << "the limit is taken and the walk stops there";
  // The near side is what lies strictly between the start and the limit. The pocket is the direct
  // input of the last pocket, so there is nothing to return.
  EXPECT_EQ(QORZvrAbsorptionServices::GetInitialMainInput(chain.last, initial, chain.pocket, QORZviLimitTakesNearSide),
            S_FALSE)
      << "nothing lies between the last pocket and the limit";
  // A feature without a main input is not its own initial input; the answer is S_FALSE and not the
  // pad.
  EXPECT_EQ(QORZvrAbsorptionServices::GetInitialMainInput(chain.pad, initial), S_FALSE);

  QORListValQORBaseUnknown_var firsts;
  EXPECT_EQ(QORZvrAbsorptionServices::GetInitialAbsorbed(chain.last, firsts), S_OK);
  EXPECT_EQ(firsts, ListOf({chain.pad}));
  firsts.RemoveAll();
  // The limit cuts this walk as it cuts the one along the main inputs: the pocket is returned in
  // place of the pad it absorbs.
  EXPECT_EQ(QORZvrAbsorptionServices::GetInitialAbsorbed(chain.last, firsts, chain.pocket, QORZviLimitTakesLimit),
            S_OK);
  EXPECT_EQ(firsts, ListOf({chain.pocket}));
}

TEST(AbsorptionServices, TheChainOfMainInputsIsSortedAndCutToItsLimits) {
  Chain chain;
  QORListValQORBaseUnknown_var whole;
  ASSERT_EQ(QORZvrAbsorptionServices::GetAbsorptionChain(chain.last, QORZviPropagateMainInputs, 0, whole), S_OK);
  EXPECT_EQ(whole, ListOf({chain.pad, chain.pocket, chain.last})) << "the starting feature is in it, by position";

  QORListValQORBaseUnknown_var fromPocket;
  // The fifth argument is the lower limit and is itself kept: of pad, pocket and last, only the
  // pad falls away.
  ASSERT_EQ(QORZvrAbsorptionServices::GetAbsorptionChain(
                chain.last, QORZviPropagateMainInputs | QORZviPropagateAbsorbed, 0, fromPocket, chain.pocket),
            S_OK);
  EXPECT_EQ(fromPocket, ListOf({chain.pocket, chain.last}));
  QORListValQORBaseUnknown_var toPocket;
  // With an empty lower limit and the pocket as upper limit, the chain loses even the feature it
  // was started from; the limit again stays in.
  ASSERT_EQ(QORZvrAbsorptionServices::GetAbsorptionChain(
                chain.last, QORZviPropagateMainInputs | QORZviPropagateAbsorbed, 0, toPocket, {}, chain.pocket),
            S_OK);
  EXPECT_EQ(toPocket, ListOf({chain.pad, chain.pocket}));

  QORListValQORBaseUnknown_var none;
  EXPECT_EQ(QORZvrAbsorptionServices::GetAbsorptionChain(chain.last, QORZviPropagateAbsorbed, 0, none), S_FALSE)
      << "absorbed features alone leave the main inputs out, and these pockets have no other";
  // A chain that would consist of the starting feature alone counts as no chain: S_FALSE and an
  // empty list.
  EXPECT_EQ(QORZvrAbsorptionServices::GetAbsorptionChain(chain.pad, QORZviPropagateMainInputs, 0, none), S_FALSE);
  EXPECT_EQ(none.Size(), 0);
}

TEST(VirtualPositioning, AnObjectMovedToTheEndOfASetComesAfterWhatItHoldsAndLevelWithTheSet) {
  Chain chain;
  QORZvrVirtualPositioning positioning;
  // The pad of the second body is placed virtually at the end of the main body, giving pad,
  // pocket, last, otherPad.
  ASSERT_EQ(positioning.AddMove(chain.body, QORZviPositionInsideLast, ListOf({chain.otherPad})), S_OK);
  for (const auto& held : {chain.pad, chain.pocket, chain.last}) {
    EXPECT_EQ(Order(positioning, chain.otherPad, held), 1);
    EXPECT_EQ(Order(positioning, held, chain.otherPad), -1);
  }
  // Order 0 is a regular answer and does not mean the same object: the moved pad comes after
  // everything the body holds, yet is level with the body itself.
  EXPECT_EQ(Order(positioning, chain.otherPad, chain.body), 0);
  EXPECT_EQ(positioning.GetVirtualFather(chain.otherPad), chain.body);
  EXPECT_EQ(positioning.GetVirtualFather(chain.pad), chain.body);
  EXPECT_EQ(positioning.GetVirtualOrderedRoot(chain.otherPad), chain.body);

  EXPECT_EQ(positioning.AddMove(chain.pad, QORZviPositionAfter, ListOf({chain.otherPad})), E_FAIL)
      << "an object moved twice";
  EXPECT_EQ(positioning.AddMove(chain.pad, QORZviPositionInvalid, ListOf({chain.last})), E_INVALIDARG);
  // Neither of the two refused moves, the repeated object and the invalid position, is counted.
  EXPECT_EQ(positioning.GetMoveCount(), 1);
}

TEST(VirtualPositioning, ObjectsOfOneMoveCompareByTheirIndicesAndStandBesideTheirTarget) {
  Chain chain;
  QORZvrVirtualPositioning positioning;
  // The list names the pockets against their order in the body, so the virtual order is last,
  // pocket, pad. The comparisons below can only hold if the indices in the list decide.
  ASSERT_EQ(positioning.AddMove(chain.pad, QORZviPositionBefore, ListOf({chain.last, chain.pocket})), S_OK);
  EXPECT_EQ(Order(positioning, chain.last, chain.pocket), -1);
  EXPECT_EQ(Order(positioning, chain.pocket, chain.last), 1);
  EXPECT_EQ(Order(positioning, chain.pocket, chain.pad), -1) << "just before the target";
  EXPECT_EQ(Order(positioning, chain.pad, chain.last), 1);

  EXPECT_EQ(positioning.IsLinkRelevant(chain.last, chain.pocket), S_OK);
  // Once a move is recorded, a link from a moved object to itself no longer matters, while one
  // between two different objects of the same move still does.
  EXPECT_EQ(positioning.IsLinkRelevant(chain.last, chain.last), S_FALSE);
  QORZvrVirtualPositioning none;
  EXPECT_EQ(none.IsLinkRelevant(chain.last, chain.last), S_OK) << "no move: every link matters";
}

TEST(VirtualPositioning, WhatAMovedSetHoldsMovesWithItAndLinksInsideItDoNotMatter) {
  Chain chain;
  QORZvrVirtualPositioning positioning;
  // Moves a whole body to just after the first pad. The virtual order becomes pad, second with
  // otherPad inside it, pocket, last.
  ASSERT_EQ(positioning.AddMove(chain.pad, QORZviPositionAfter, ListOf({chain.second})), S_OK);
  EXPECT_EQ(positioning.IsLinkRelevant(chain.otherPad, chain.second), S_FALSE);
  EXPECT_EQ(positioning.GetVirtualFather(chain.otherPad), chain.second) << "held, not moved itself";
  // The father depends on which object was named in the move: the moved body now answers the main
  // body, while the pad it carries still answers the moved body.
  EXPECT_EQ(positioning.GetVirtualFather(chain.second), chain.body);
  EXPECT_EQ(Order(positioning, chain.otherPad, chain.pocket), -1) << "right after the pad, so before the pocket";
  EXPECT_EQ(Order(positioning, chain.pad, chain.otherPad), -1);

  QORBaseUnknown_var input;
  // The second body now stands between pad and pocket, but its solid does not become the pocket's
  // input; the pocket keeps the pad.
  EXPECT_EQ(QORZvrAbsorptionServices::GetMainInput(chain.pocket, input, &positioning), S_OK);
  EXPECT_EQ(input, chain.pad);
}

TEST(AbsorptionServices, AModificationAbsorbsOnlyInAnOrderedGeometricalSet) {
  Workbench::Part part;
  const auto set = part.NewGeometricalSet();
  const QORBaseUnknown_var point = part.Point({1, 2, 3}).Spec();
  const QORBaseUnknown_var moved = part.Translate(Workbench::Feature(As<QORISpecObject>(point)), {0, 0, 5}).Spec();
  const auto tool = As<QORIWFSTool>(set.Spec());
  ASSERT_TRUE(tool);
  // Type 1 is the ordered set and type 0 the plain one, each tried without and with the cache.
  for (const auto& [type, cached] : {std::pair{1, false}, {1, true}, {0, false}, {0, true}}) {
    // The type changes while the cache is off, and this ASSERT stands before the activation, so
    // leaving the test here cannot leave the cache on for later tests.
    ASSERT_EQ(tool->SetType(type), S_OK);
    if (cached) QORZvrOrderingServices::ActivateCache();
    QORListValQORBaseUnknown_var absorbed;
    QORBaseUnknown_var input;
    if (type == 1) {
      EXPECT_EQ(QORZvrAbsorptionServices::GetAbsorbed(moved, absorbed), S_OK);
      EXPECT_EQ(absorbed, ListOf({point}));
      EXPECT_EQ(QORZvrAbsorptionServices::GetMainInput(moved, input), S_OK);
      EXPECT_EQ(input, point);
    } else {
      EXPECT_EQ(QORZvrAbsorptionServices::GetAbsorbed(moved, absorbed), S_FALSE) << "no absorption root";
      // The translation still has the point as its input; what changes is only the type of the
      // set, and with it the answer.
      EXPECT_EQ(QORZvrAbsorptionServices::GetMainInput(moved, input), S_FALSE);
      EXPECT_EQ(QORZvrAbsorptionServices::IsAbsorbing(moved), S_FALSE);
    }
    if (cached) QORZvrOrderingServices::DeactivateCache();
  }
}

TEST(AbsorptionServices, WalksThroughACycleOfModificationsEndInAFailure) {
  Workbench::Part part;
  ASSERT_EQ(As<QORIWFSTool>(part.NewGeometricalSet().Spec())->SetType(1), S_OK);
  const auto point = part.Point({1, 2, 3});
  const auto first = part.Translate(point, {0, 0, 5});
  const auto second = part.Translate(first, {0, 0, 5});
  // The first translation now takes the second one in: each modifies the other.
  const auto access = Workbench::WbFeatureServices::Access(first.Spec());
  // Before this line the chain is point, first, second. Afterwards first takes second and second
  // takes first, so a walk along the main inputs never reaches a feature without one.
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey(Workbench::kInput), second.Spec().Get()), S_OK);
  const QORBaseUnknown_var start = second.Spec();

  QORBaseUnknown_var initial;
  // The failure count carries over from earlier calls, so the test compares it with its value just
  // before the call and not with a fixed number.
  const auto failures = QORZvrErrors::GetFailureCount();
  EXPECT_EQ(QORZvrAbsorptionServices::GetInitialMainInput(start, initial), E_FAIL);
  EXPECT_EQ(QORZvrErrors::GetFailureCount(), failures + 1) << "the failure is registered";
  EXPECT_FALSE(initial) << "emptied on failure";
  QORListValQORBaseUnknown_var firsts;
  // Filled beforehand so that the size of 0 below shows the list being emptied when the walk
  // fails.
  firsts.Append(start);
  EXPECT_EQ(QORZvrAbsorptionServices::GetInitialAbsorbed(start, firsts), E_FAIL);
  EXPECT_EQ(firsts.Size(), 0);
  QORListValQORBaseUnknown_var chain;
  EXPECT_EQ(QORZvrAbsorptionServices::GetAbsorptionChain(start, QORZviPropagateMainInputs, 0, chain), E_FAIL);
  QORBreadcrumbRecorder crumbs;
  QORListValQORBaseUnknown_var full;
  EXPECT_EQ(QORZvrAbsorptionServices::GetFullAbsorbings(start, {}, full), E_FAIL);
  EXPECT_EQ(full.Size(), 0);
  EXPECT_TRUE(crumbs.Has(9002, "QORZvrAbsorptionServices::GetFullAbsorbings"));
}

TEST(AbsorptionServices, TwoModificationsOfOneFeatureLeaveItWithoutTheOneAbsorbing) {
  Workbench::Part part;
  ASSERT_EQ(As<QORIWFSTool>(part.NewGeometricalSet().Spec())->SetType(1), S_OK);
  const auto point = part.Point({1, 2, 3});
  // Both translations take the same point as input, which gives it two direct absorbings, in the
  // order up, aside.
  const QORBaseUnknown_var up = part.Translate(point, {0, 0, 5}).Spec();
  const QORBaseUnknown_var aside = part.Translate(point, {5, 0, 0}).Spec();
  const QORBaseUnknown_var start = point.Spec();

  QORListValQORBaseUnknown_var absorbings;
  EXPECT_EQ(QORZvrAbsorptionServices::GetAbsorbings(start, {}, absorbings), S_OK);
  EXPECT_EQ(absorbings, ListOf({up, aside}));
  // Starts out filled, since an empty handle could not show that the failing call clears its
  // output.
  QORBaseUnknown_var absorbing = up;
  const auto failures = QORZvrErrors::GetFailureCount();
  // Two candidates are an error for the method that returns a single absorbing; GetAbsorbings,
  // which returns a list, accepts the same situation with S_OK.
  EXPECT_EQ(QORZvrAbsorptionServices::GetAbsorbing(start, absorbing), E_FAIL);
  EXPECT_FALSE(absorbing) << "emptied";
  EXPECT_EQ(QORZvrErrors::GetFailureCount(), failures + 1);
  // Looking for the last absorbing meets the same fork at its first step and fails too, without
  // choosing one of the branches.
  EXPECT_EQ(QORZvrAbsorptionServices::GetLastAbsorbing(start, absorbing), E_FAIL);

  QORBaseUnknown_var before;
  EXPECT_EQ(QORZvrAbsorptionServices::IsAbsorbedBefore(start, aside, 0, &before), S_OK);
  EXPECT_EQ(before, up) << "the first absorbing placed before the reference";
  // With 0 the reference itself does not count. Aside lies after up, so no absorbing is left
  // before it, and the handle filled by the previous call is emptied.
  EXPECT_EQ(QORZvrAbsorptionServices::IsAbsorbedBefore(start, up, 0, &before), S_FALSE);
  EXPECT_FALSE(before);
  EXPECT_EQ(QORZvrAbsorptionServices::IsAbsorbedBefore(start, up, 1, &before), S_OK) << "inclusive";
  EXPECT_EQ(before, up);
}

TEST(AbsorptionServices, TheLastAbsorbingIsTakenOnTheSidesOfTheLimitThatTheMaskNames) {
  Chain chain;
  // The chain runs pad, pocket, last and every case starts at the pad. With the pocket as limit,
  // taking the limit gives the pocket and taking the first beyond gives last; with last as limit,
  // the near side alone gives the pocket. Mask 0 switches the limit off, so the walk goes to the
  // end. In the first case the limit is the start itself, and the answer is S_OK with an empty
  // handle.
  const struct {
    QORBaseUnknown_var limit;
    QORZviLimitingPosition mask;
    HRESULT result;
    QORBaseUnknown_var last;
  } cases[] = {
      {chain.pad, QORZviLimitTakesLimit | QORZviLimitTakesNearSide, S_OK, {}},
      {chain.pad, QORZviLimitTakesFirstBeyond, S_OK, chain.pocket},
      {chain.pocket, QORZviLimitTakesLimit, S_OK, chain.pocket},
      {chain.pocket, QORZviLimitTakesFirstBeyond, S_OK, chain.last},
      {chain.last, QORZviLimitTakesNearSide, S_OK, chain.pocket},
      {chain.last, QORZviLimitTakesNearSide | QORZviLimitTakesLimit, S_OK, chain.last},
      {chain.last, 0, S_OK, chain.last},
  };
  for (const auto& c : cases) {
    // Preset to the body, which is in no expected result, so a handle the call did not write would
    // show.
    QORBaseUnknown_var last = chain.body;
    EXPECT_EQ(QORZvrAbsorptionServices::GetLastAbsorbing(chain.pad, last, c.limit, c.mask), c.result) << c.mask;
    EXPECT_EQ(last, c.last) << "mask " << c.mask;
  }
  QORBaseUnknown_var last = chain.body;
  // Here the empty handle comes with S_FALSE, while an empty handle caused by the limit comes with
  // S_OK; the result code tells the two apart.
  EXPECT_EQ(QORZvrAbsorptionServices::GetLastAbsorbing(chain.last, last), S_FALSE) << "nothing absorbs the last";
  EXPECT_FALSE(last);
}

TEST(AbsorptionServices, FullAbsorbingsStopAtALevelThatMeetsTheStopList) {
  Chain chain;
  QORListValQORBaseUnknown_var full;
  // The level that contains a stop object is still returned, and the walk ends after it: the
  // pocket is listed, but last, one level further on, is not.
  const auto stop = ListOf({chain.pocket});
  EXPECT_EQ(QORZvrAbsorptionServices::GetFullAbsorbings(chain.pad, chain.body, full, &stop), S_OK);
  EXPECT_EQ(full, ListOf({chain.pocket}));
  full.RemoveAll();
  EXPECT_EQ(QORZvrAbsorptionServices::GetFullAbsorbings(chain.last, chain.body, full), S_FALSE);
  EXPECT_EQ(full.Size(), 0);
  EXPECT_EQ(QORZvrAbsorptionServices::GetFullAbsorbings(chain.pad, chain.second, full), S_FALSE)
      << "the absorbings lie in another root";
}
