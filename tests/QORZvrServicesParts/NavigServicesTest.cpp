// The working list of a body and the chains through it, on a part whose main body holds three sketches and
// then a pad and two pockets, each pocket modifying the shape before it; a second body holds a pad of its
// own.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Part/QORIPrtManagement.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Host/Visualization/QORVisuRecorder.h"
#include "Kivaform/MF0STARTUP/QORHBNavigServices.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"

namespace {

using Nav = QORHBNavigServices;

// Appending one by one turns handles of different interfaces into one list type while keeping
// their order, so results can be compared with a plain ==.
QORListValQORBaseUnknown_var ListOf(std::initializer_list<QORBaseUnknown_var> objects) {
  QORListValQORBaseUnknown_var list;
  for (const auto& object : objects) list.Append(object);
  return list;
}

// The three sketches are declared before the features that use them, so they fill places 1 to 3 of
// the working list, the pad takes 4 and the pockets 5 and 6. The limits used in the searches below
// depend on these places.
struct Chain {
  Workbench::Part part;
  Workbench::Sketch padSketch = part.NewSketch(Workbench::Rectangle(100, 50));
  Workbench::Sketch firstSketch = part.NewSketch(Workbench::Rectangle(10, 10, 20, 20));
  Workbench::Sketch secondSketch = part.NewSketch(Workbench::Rectangle(40, 10, 50, 20));
  QORISpecObject_var pad = part.Pad(padSketch, 20).Spec();
  QORISpecObject_var pocket = part.Pocket(firstSketch, 5).Spec();
  QORISpecObject_var last = part.Pocket(secondSketch, 5).Spec();
  QORISpecObject_var body = part.MainBody();

  /// The body's working list, containers after their content.
  QORListValQORBaseUnknown_var List() const {
    // The expansion yields QORISpecObject handles while the relation calls take QORBaseUnknown
    // lists, hence the copy. EXPECT is used because ASSERT cannot stand in a function that returns
    // a value.
    QORListValQORISpecObject_var expanded;
    EXPECT_EQ(Nav::ExpandListOfChildren(body, expanded, Nav::ContainerAfterContent), S_OK);
    QORListValQORBaseUnknown_var list;
    for (const auto& feature : expanded) list.Append(feature);
    return list;
  }
  // Reads the body's children afresh on each call, so a list taken before a move does not show the
  // move.
  QORListValQORISpecObject_var Children() const {
    return As<QORIDescendants>(body)->GetDirectChildren(QORISpecObject::InterfaceName());
  }
};

/// An ordered geometrical set after the main body that holds a sketch, a surface swept from it and two
/// translations, each modifying what it takes in.
struct Wire {
  // The set has to be made right after the part: OrderedSet also works in it, and that is what
  // puts the sketch, the surface and the translations inside it, at places 1 to 4.
  Workbench::Part part;
  QORISpecObject_var set = OrderedSet(part);
  Workbench::Sketch sketch = part.NewSketch(Workbench::Rectangle(10, 10));
  QORISpecObject_var surface = part.ExtrudedSurface(sketch, 5).Spec();
  QORISpecObject_var first = part.Translate(Workbench::Feature(surface), {0, 0, 10}).Spec();
  QORISpecObject_var second = part.Translate(Workbench::Feature(first), {0, 0, 10}).Spec();

  // Static because it runs while the members are still being initialised and must depend on the
  // part alone.
  static QORISpecObject_var OrderedSet(Workbench::Part& part) {
    QORISpecObject_var set;
    As<QORIMechanicalRootFactory>(part.PartFeature()->GetFeatContainer())
        ->CreateOrderedGeometricalSet(L"", part.MainBody(), set, QORMfAfterDestination);
    part.WorkIn(set);
    return set;
  }
  QORListValQORISpecObject_var Children() const {
    return As<QORIDescendants>(set)->GetDirectChildren(QORISpecObject::InterfaceName());
  }
  QORListValQORBaseUnknown_var List() const {
    QORListValQORISpecObject_var expanded;
    EXPECT_EQ(Nav::ExpandListOfChildren(set, expanded, Nav::ContainerAfterContent), S_OK);
    QORListValQORBaseUnknown_var list;
    for (const auto& feature : expanded) list.Append(feature);
    return list;
  }
};

/// The object that becomes the in-work object when `feature` is set in work.
QORISpecObject_var InWork(const QORISpecObject_var& feature) {
  // S_FALSE means another object takes the feature's place, and designated names it. With any
  // other result the feature itself is the answer.
  QORISpecObject_var designated;
  return QORMfGraphServices::CanBeSetInWork(feature, designated) == S_FALSE ? designated : feature;
}

QORISpecObject_var Current(const Workbench::Part& part) {
  return As<QORIPrtPart>(part.PartFeature())->GetCurrentFeature();
}

/// Works in the main body again, so that a move shows where it puts the user.
void WorkInMainBody(const Workbench::Part& part) {
  // A failed ASSERT in this helper leaves just the helper, not the test that called it.
  As<QORIPrtManagement>(part.PartFeature())->SetCurrentFeature(part.MainBody());
  ASSERT_EQ(Current(part), part.MainBody());
}

QORUnicodeString Alias(const QORISpecObject_var& feature) { return As<QORIAlias>(feature)->GetAlias(); }

// Expected messages are built from the same catalog as the real ones, so the tests do not depend
// on the wording of the texts.
QORUnicodeString Text(const char* key) { return QORMsgCatalog::BuildMessage("QORLBReorder", key, nullptr, 0, L""); }

}  // namespace

TEST(NavigServices, TheWorkingListHoldsTheBodyInTreeOrderAndTheRelationsFollowTheChain) {
  Chain chain;
  const auto list = chain.List();
  EXPECT_EQ(list, ListOf({chain.padSketch.Spec(), chain.firstSketch.Spec(), chain.secondSketch.Spec(), chain.pad,
                          chain.pocket, chain.last}));
  const QORBaseUnknown_var pad = chain.pad, pocket = chain.pocket, last = chain.last;

  // The last pocket's main input is the shape before it, not the sketch it is cut from.
  EXPECT_EQ(Nav::GetMainInput(list, last), pocket);
  EXPECT_FALSE(Nav::GetMainInput(list, pad)) << "the pad creates its result";
  QORListValQORBaseUnknown_var inputs;
  // The walk goes from the nearest input to the farthest: last leads to pocket, pocket to pad, and
  // the pad has no main input, so it ends there. Started at the pad, it finds nothing and reports
  // failure.
  EXPECT_EQ(Nav::GetAllMainInputs(list, last, inputs), S_OK);
  EXPECT_EQ(inputs, ListOf({pocket, pad}));
  QORListValQORBaseUnknown_var none;
  EXPECT_EQ(Nav::GetAllMainInputs(list, pad, none), E_FAIL);
  EXPECT_EQ(none.Size(), 0);

  QORListValQORBaseUnknown_var modified;
  EXPECT_EQ(Nav::GetAllModified(list, last, modified), S_OK);
  EXPECT_EQ(modified, ListOf({pocket, pad}));
  EXPECT_EQ(Nav::GetModified(list, QORBaseUnknown_var(), modified), E_INVALIDARG);

  // The inverse relation has two depths: this call gives the direct users of the pad, while the
  // All form goes on through the pocket to the last one.
  EXPECT_EQ(Nav::GetInverseMainInput(list, pad), ListOf({pocket}));
  QORListValQORBaseUnknown_var users;
  EXPECT_EQ(Nav::GetAllInverseMainInput(list, pad, users), S_OK);
  EXPECT_EQ(users, ListOf({pocket, last}));
  QORBaseUnknown_var modifying;
  EXPECT_EQ(Nav::GetInverseModifying(list, pad, modifying), S_OK);
  EXPECT_EQ(modifying, pocket);
  EXPECT_EQ(Nav::GetInverseModifying(list, last, modifying), E_FAIL);
  EXPECT_FALSE(modifying) << "the output is reset first";
  QORListValQORBaseUnknown_var allModifying;
  EXPECT_EQ(Nav::GetInverseModifyingAll(list, pad, allModifying), S_OK);
  EXPECT_EQ(allModifying, ListOf({pocket, last}));

  QORBaseUnknown_var junction;
  // The pad is modified by pocket and then last, while the inputs of last are pocket and then pad;
  // the pocket is what both have in common.
  EXPECT_EQ(Nav::GetJunction(list, pad, last, junction), S_OK);
  EXPECT_EQ(junction, pocket) << "the first feature modifying the pad that lies below the last pocket";
  // Setting the output beforehand makes an untouched output visible. The swapped call succeeds
  // without a junction because nothing modifies last, so S_OK alone does not prove one was found.
  junction = pad;
  EXPECT_EQ(Nav::GetJunction(list, last, pad, junction), S_OK);
  EXPECT_EQ(junction, pad) << "nothing common leaves the output as it was";
  // Here last is missing from the list. Unlike the case with nothing in common, this fails and
  // clears the output.
  EXPECT_EQ(Nav::GetJunction(ListOf({pad}), pad, last, junction), E_FAIL);
  EXPECT_FALSE(junction);
}

TEST(NavigServices, ASetComesAfterItsContentInMode1AndBeforeItInMode2) {
  Wire wire;
  QORISpecObject_var inner;
  ASSERT_EQ(As<QORIMechanicalRootFactory>(wire.part.PartFeature()->GetFeatContainer())
                ->CreateOrderedGeometricalSet(L"", wire.set, inner, 5),
            S_OK);
  // Without this the point would land in the outer set, beside inner rather than inside it.
  wire.part.WorkIn(inner);
  const auto point = wire.part.Point({1, 2, 3}).Spec();
  // Both modes list the same six objects: four from Wire, then inner and its point. With the
  // container after its content the point is 5th and inner 6th, a difference of 1; the other mode
  // swaps them and gives -1.
  for (const int mode : {int(Nav::ContainerAfterContent), int(Nav::ContainerBeforeContent)}) {
    QORListValQORISpecObject_var list;
    EXPECT_EQ(Nav::ExpandListOfChildren(wire.set, list, mode), S_OK);
    EXPECT_EQ(list.Size(), 6) << mode;
    EXPECT_EQ(list.Locate(inner) - list.Locate(point), mode == Nav::ContainerAfterContent ? 1 : -1) << mode;
    EXPECT_LT(list.Locate(wire.second), list.Locate(point));
  }
  QORListValQORISpecObject_var none;
  EXPECT_EQ(Nav::ExpandListOfChildren(point, none, Nav::ContainerAfterContent), E_FAIL) << "no navigation children";
  EXPECT_EQ(Nav::ExpandListOfChildren(QORBaseUnknown_var(), none, Nav::ContainerAfterContent), E_FAIL);
}

TEST(NavigServices, AnOrderedSetMovesWholeAfterItsTarget) {
  Wire wire;
  QORISpecObject_var inner;
  ASSERT_EQ(As<QORIMechanicalRootFactory>(wire.part.PartFeature()->GetFeatContainer())
                ->CreateOrderedGeometricalSet(L"", wire.set, inner, 5),
            S_OK);
  wire.part.WorkIn(inner);
  const auto point = wire.part.Point({1, 2, 3}).Spec();
  // Starting from the main body gives the last check its meaning, since it looks for a change of
  // the in-work object.
  WorkInMainBody(wire.part);
  EXPECT_EQ(Nav::MoveAfter(inner, wire.surface), S_OK) << "nothing in it modifies a chain";
  // The surface is child 2, so inner moves from the end of the set to place 3 and the translations
  // shift back by one.
  const auto children = wire.Children();
  EXPECT_EQ(children.Locate(inner), children.Locate(wire.surface) + 1);
  EXPECT_EQ(point->GetFather(), inner) << "its content goes with it";
  EXPECT_NE(Current(wire.part), wire.part.MainBody()) << "the move puts the user next to the set";
}

TEST(NavigServices, AMainInputOutsideTheListIsNoMainInputButStillNoSecondaryModified) {
  Chain chain;
  const QORBaseUnknown_var pocket = chain.pocket;
  // The pad is left out on purpose, so the pocket's main input lies outside the list. GetMainInput
  // then answers null, yet the pad still counts as the main input when secondary ones are sorted
  // out, and as the pocket modifies nothing else, that call fails.
  const auto list = ListOf({pocket, chain.last});
  EXPECT_FALSE(Nav::GetMainInput(list, pocket));
  QORListValQORBaseUnknown_var secondary;
  EXPECT_EQ(Nav::GetSecondaryModified(list, pocket, secondary), E_FAIL);
  EXPECT_EQ(secondary.Size(), 0);
  QORListValQORBaseUnknown_var parents;
  EXPECT_EQ(Nav::GetSecondaryParents(chain.List(), chain.last, parents), S_OK);
  EXPECT_TRUE(parents.Locate(chain.secondSketch.Spec())) << "the sketch is a parent besides the main input";
  EXPECT_FALSE(parents.Locate(pocket));
}

TEST(NavigServices, ChangePositionsMovesAnElementToItsIndexAndRefusesPlacesOutsideTheList) {
  Chain chain;
  const QORBaseUnknown_var a = chain.pad, b = chain.pocket, c = chain.last;
  struct Case {
    int from, to;
    HRESULT result;
    QORListValQORBaseUnknown_var expected;
  };
  // Places run from 1 to 3. Moving 1 to 3 takes a out, lets b and c close up and puts a last: b,
  // c, a. Equal places succeed without a change, and a place of 0 or 4 on either side is refused
  // with the list untouched.
  const Case cases[] = {{3, 3, S_OK, ListOf({a, b, c})},   {1, 3, S_OK, ListOf({b, c, a})},
                        {3, 1, S_OK, ListOf({c, a, b})},   {0, 2, E_FAIL, ListOf({a, b, c})},
                        {2, 0, E_FAIL, ListOf({a, b, c})}, {4, 1, E_FAIL, ListOf({a, b, c})},
                        {1, 4, E_FAIL, ListOf({a, b, c})}};
  for (const auto& test : cases) {
    // Each case needs a new list, because a successful call reorders the one it is given.
    auto list = ListOf({a, b, c});
    EXPECT_EQ(Nav::ChangePositions(list, test.from, test.to), test.result) << test.from << " to " << test.to;
    EXPECT_EQ(list, test.expected) << test.from << " to " << test.to;
  }
}

TEST(NavigServices, AChainThatLoopsIsWalkedOnceWithoutEndingInARepeat) {
  // Two translations that each take in the other: a broken model, which the walks must survive.
  Workbench::Part part;
  auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Rectangle(10, 10)), 5);
  auto first = part.Translate(surface, {0, 0, 10});
  auto second = part.Translate(first, {0, 0, 10});
  const auto access = Workbench::WbFeatureServices::Access(first.Spec());
  // Writing the input attribute directly closes the loop: first now takes in second, which already
  // takes in first.
  access->SetSpecObject(access->GetAttrKey(Workbench::kInput), second.Spec().Get());
  const auto list = ListOf({first.Spec(), second.Spec()});

  QORListValQORBaseUnknown_var inputs;
  EXPECT_EQ(Nav::GetAllMainInputs(list, second.Spec(), inputs), S_OK);
  // From second the walk reaches first, whose input is second again. It stops before adding its
  // own starting point.
  EXPECT_EQ(inputs, ListOf({first.Spec()}));
  QORListValQORBaseUnknown_var modified;
  EXPECT_EQ(Nav::GetAllModified(list, second.Spec(), modified), S_OK);
  // This walk differs from the one over main inputs: it lists the starting feature once, when the
  // loop comes back to it, and then ends.
  EXPECT_EQ(modified, ListOf({first.Spec(), second.Spec()}));
  QORBaseUnknown_var found;
  // The two features stand at places 1 and 2, so no place lies below 1 or reaches 3. The searches
  // have to notice the loop and fail instead of circling.
  EXPECT_EQ(Nav::FindPreviousMainInput(list, second.Spec(), 1, found), E_FAIL);
  EXPECT_EQ(Nav::FindNextMainInput(list, first.Spec(), 3, found), E_FAIL);
}

TEST(NavigServices, SearchesAlongTheChainStopAtTheirLimit) {
  Chain chain;
  const auto list = chain.List();  // sketches at 1 to 3, the pad at 4, the pockets at 5 and 6
  const QORBaseUnknown_var pad = chain.pad, pocket = chain.pocket, last = chain.last;
  QORBaseUnknown_var found;
  // The pad's users stand at 5 and 6, and the search takes the first one at or beyond the start
  // index 6.
  EXPECT_EQ(Nav::FindNextMainInput(list, pad, 6, found), S_OK);
  EXPECT_EQ(found, last);
  EXPECT_EQ(Nav::FindNextMainInput(list, pocket, 5, found), S_OK);
  EXPECT_EQ(found, pocket) << "a feature at the start index answers itself";

  struct Case {
    int mode;
    HRESULT result;
    QORBaseUnknown_var expected;
  };
  // With limit 6 the search goes as far along the chain as the mode allows: BeforeLimit stops at
  // the pocket at 5, AtOrBeforeLimit takes last at 6. A mode that is neither finds nothing.
  const Case untilSix[] = {{Nav::BeforeLimit, S_OK, pocket}, {Nav::AtOrBeforeLimit, S_OK, last}, {2, E_FAIL, {}}};
  for (const auto& test : untilSix) {
    // The outputs must start null. One reused from an earlier case would turn the expected failure
    // into S_OK.
    QORBaseUnknown_var out;
    EXPECT_EQ(Nav::FindNextMainInputUntil(list, pad, 6, out, test.mode), test.result) << test.mode;
    EXPECT_EQ(out, test.expected) << test.mode;
    QORBaseUnknown_var modifying;
    EXPECT_EQ(Nav::FindNextModifyingUntil(list, pad, 6, modifying, test.mode), test.result) << test.mode;
    EXPECT_EQ(modifying, test.expected) << test.mode;
  }
  // Success here depends on the output being non-null, not on a match: mode 2 still finds nothing,
  // and the pad put in beforehand stays. A caller that wants to detect a failure has to pass a
  // null handle.
  QORBaseUnknown_var kept = pad;
  EXPECT_EQ(Nav::FindNextMainInputUntil(list, pad, 6, kept, 2), S_OK) << "a non-null output stays";
  // The index is exclusive in this search: the pocket at 5 is passed over for last at 6.
  // FindNextMainInput, by contrast, accepts a feature standing at its index.
  EXPECT_EQ(Nav::FindNextModifying(list, pad, 5, found), S_OK);
  EXPECT_EQ(found, last);

  // The limit is exclusive: the pocket at 5 does not lie before 5, so the walk goes on to the pad
  // at 4.
  EXPECT_EQ(Nav::FindPreviousMainInput(list, last, 5, found), S_OK);
  EXPECT_EQ(found, pad);
  QORBaseUnknown_var untouched = last;
  EXPECT_EQ(Nav::FindPreviousMainInput(list, last, 4, untouched), E_FAIL) << "the chain ends at the pad";
  EXPECT_EQ(untouched, last);
  // The list holds just the pocket at 1 and last at 2, and nothing can lie before 1. The chain
  // then leaves the list at the pad, which S_FALSE reports. SUCCEEDED is true for that value too,
  // so a caller must compare it to tell the cases apart.
  EXPECT_EQ(Nav::FindPreviousMainInput(ListOf({pocket, last}), last, 1, found), S_FALSE);
  EXPECT_EQ(found, pad) << "the first main input outside the list";

  // In this form the limit is inclusive and the result must not lie before it: the pad at 4 meets
  // limit 4. The pocket at 5 already lies before 6, so starting there fails.
  EXPECT_EQ(Nav::FindPreviousMainInputUntil(list, last, 4, found), S_OK);
  EXPECT_EQ(found, pad);
  EXPECT_EQ(Nav::FindPreviousMainInputUntil(list, last, 6, found), S_OK);
  EXPECT_EQ(found, last) << "a feature at the limit answers itself";
  EXPECT_EQ(Nav::FindPreviousMainInputUntil(list, pocket, 6, found), E_FAIL);

  QORListValQORBaseUnknown_var previous = ListOf({last});
  QORBaseUnknown_var unused;
  EXPECT_EQ(Nav::FindPreviousModified(list, last, 6, previous, unused), S_OK);
  EXPECT_EQ(previous, ListOf({pocket})) << "the list is replaced";
  // With limit 5 the pocket no longer lies before the limit, so the search takes what the pocket
  // modifies, the pad at 4. With limit 4 the pad falls out as well and has nothing to go on to.
  EXPECT_EQ(Nav::FindPreviousModified(list, last, 5, previous, unused), S_OK);
  EXPECT_EQ(previous, ListOf({pad})) << "the search went on from the pocket";
  EXPECT_EQ(Nav::FindPreviousModified(list, last, 4, previous, unused), E_FAIL) << "the pad modifies nothing";

  EXPECT_EQ(Nav::FindNextModificationFeatureRelatedTo(list, 1, last, found), E_FAIL)
      << "the shape before is no parent: the pocket's parent is its sketch, a creation";

  Wire wire;
  const auto wireList = wire.List();  // the sketch, the surface, then the translations
  ASSERT_EQ(wireList.Size(), 4);
  // Starting at 1, the sketch and the surface are creations and are passed over; the translation
  // at 3 is the first modification that second builds on.
  EXPECT_EQ(Nav::FindNextModificationFeatureRelatedTo(wireList, 1, wire.second, found), S_OK);
  EXPECT_EQ(found, wire.first);
  EXPECT_EQ(Nav::FindNextModificationFeatureRelatedTo(wireList, 4, wire.second, found), E_FAIL)
      << "the last entry is not looked at from the size on";
}

TEST(NavigServices, ChangeAggregationMovesASolidAfterATargetAndReplugsTheChainAroundIt) {
  Chain chain;
  // The result 1 is S_FALSE, a success code that says nothing had to move. The call also shows
  // that the counter pointer may be null.
  EXPECT_EQ(Nav::ChangeAggregation(chain.pocket, chain.pad, nullptr), 1) << "already just after the target";
  EXPECT_EQ(Nav::ChangeAggregation(chain.pad, chain.part.PartFeature(), nullptr), E_INVALIDARG);
  EXPECT_EQ(Nav::ChangeAggregation(QORISpecObject_var(), chain.pad, nullptr), E_INVALIDARG);

  int modified = 0;
  // The body's order goes from pad, pocket, last to pad, last, pocket. Two links have to change
  // with it: last now builds on the pad, and the pocket builds on last instead of the pad.
  EXPECT_EQ(Nav::ChangeAggregation(chain.last, chain.pad, &modified), S_OK);
  EXPECT_EQ(modified, 1);
  const auto children = chain.Children();
  EXPECT_EQ(children.Locate(chain.last), children.Locate(chain.pad) + 1);
  EXPECT_EQ(children.Locate(chain.pocket), children.Locate(chain.last) + 1);
  EXPECT_EQ(As<QORIShapeFeatureBody>(chain.last)->GetPreviousShape(), As<QORIShapeFeatureBody>(chain.pad));
  EXPECT_EQ(As<QORIShapeFeatureBody>(chain.pocket)->GetPreviousShape(), As<QORIShapeFeatureBody>(chain.last));

  int untouched = 0;
  // The sketch starts at place 1 and its target at 3. Once it is taken out the target slides to 2,
  // so just after the target is place 3, not 4.
  EXPECT_EQ(Nav::ChangeAggregation(chain.padSketch.Spec(), chain.secondSketch.Spec(), &untouched), S_OK);
  EXPECT_EQ(untouched, 0) << "a sketch moves without plugs";
  EXPECT_EQ(chain.Children()[3], chain.padSketch.Spec()) << "forwards too it lands just after the target";
}

TEST(NavigServices, ABodyPutAfterThePartsPropertiesIsAskedTheirOwnPosition) {
  Chain chain;
  const auto other = chain.part.NewBody().Spec();
  const auto properties = As<QORISpecObject>(As<QORIPrtPart>(chain.part.PartFeature())->GetPartProperties());
  const auto children = As<QORIDescendants>(chain.part.PartFeature());
  ASSERT_TRUE(properties);
  ASSERT_GT(children->GetPosition(properties), 0);
  // The body has to stand before its target, because the case under test is a move forwards past
  // the properties.
  ASSERT_LT(children->GetPosition(other), children->GetPosition(properties));
  EXPECT_EQ(Nav::ChangeAggregation(other, properties, nullptr), S_OK);
  // The part moves a child to the index asked: one that stood before its properties lands just after them.
  EXPECT_EQ(children->GetPosition(other), children->GetPosition(properties) + 1);
}

TEST(NavigServices, CanMoveAfterProtectsTheChainsOfModifications) {
  Wire wire;
  // The text put in beforehand shows that neither the result 1 nor the refusal across root sets
  // writes a message. A failure therefore does not promise a text to show.
  QORUnicodeString message = L"kept";
  EXPECT_EQ(Nav::CanMoveAfter(wire.first, wire.surface, message), 1) << "already there";
  EXPECT_EQ(Nav::CanMoveAfter(wire.first, wire.part.LastShape().Spec(), message), E_FAIL) << "another root set";
  EXPECT_EQ(message.ConvertToChar(), "kept");

  // The translation first modifies the surface, so moving the surface behind it would leave first
  // with its input placed after it.
  EXPECT_EQ(Nav::CanMoveAfter(wire.surface, wire.first, message), E_FAIL);
  EXPECT_EQ(message.ConvertToChar(),
            (Alias(wire.surface) + Text("ImpossibleReorderAfter") + Alias(wire.first)).ConvertToChar())
      << "the translation would lose what it modifies";
  // The order becomes surface, second, first. That is allowed because second can take in the
  // surface directly. The message argument may be left out.
  EXPECT_EQ(Nav::CanMoveAfter(wire.first, wire.second), S_OK) << "its user keeps the surface before its old place";
  EXPECT_EQ(Nav::CanMoveAfter(wire.second, wire.surface), S_OK) << "its chain has the surface before the new place";
  // Right after the sketch, neither first nor the surface would stand before second, so it would
  // have nothing to modify. This refusal has its own text, with the alias at the end.
  EXPECT_EQ(Nav::CanMoveAfter(wire.second, wire.sketch.Spec(), message), E_FAIL);
  EXPECT_EQ(message.ConvertToChar(), (Text("ImpossibleReplugInput") + Alias(wire.second)).ConvertToChar())
      << "nothing of its chain lies before";
  // With a null target the message simply ends after the text, without a second alias.
  EXPECT_EQ(Nav::MessageImpossibleAfter(wire.surface, QORBaseUnknown_var()).ConvertToChar(),
            (Alias(wire.surface) + Text("ImpossibleReorderAfter")).ConvertToChar());
  // If the catalog lacked this text, both sides of the comparisons above would miss it alike and
  // still match, so its presence is checked on its own.
  EXPECT_FALSE(Text("ImpossibleReorderAfter").ConvertToChar().empty()) << "the host's catalog has the text";

  Chain chain;
  EXPECT_EQ(Nav::CanMoveAfter(chain.pocket, chain.pad, message), 1) << "already there";
  // ChangeAggregation carries out this very move in its own test. The refusal belongs to
  // CanMoveAfter, so calling ChangeAggregation directly does not apply it.
  EXPECT_EQ(Nav::CanMoveAfter(chain.last, chain.pad, message), E_FAIL);
  EXPECT_EQ(message.ConvertToChar(), (Alias(chain.last) + Text("ImpossibleReorderNotGeometry")).ConvertToChar())
      << "the host's shape features are no 3D geometrical elements";
}

TEST(NavigServices, MoveAfterPutsTheFeatureAfterTheTargetAndSetsTheFeatureBeforeItsPlaceInWork) {
  Wire wire;
  EXPECT_EQ(Nav::MoveAfter(wire.first, wire.part.LastShape().Spec()), E_FAIL) << "across root sets";
  // Place 3 is where first began, after the sketch and the surface, so the refused move left the
  // order alone.
  EXPECT_EQ(wire.Children().Locate(wire.first), 3);

  WorkInMainBody(wire.part);
  // CanMoveAfter answers 1 for this pair, but MoveAfter reports plain S_OK, so its result does not
  // tell whether the tree changed.
  EXPECT_EQ(Nav::MoveAfter(wire.first, wire.surface), S_OK) << "already there: only the in-work object changes";
  EXPECT_EQ(Current(wire.part), wire.first) << "the feature itself";

  // Backwards between two elements of its own chain; the re-plug waits on the replace engine.
  WorkInMainBody(wire.part);
  // Here second goes from place 4 to 3 and pushes first to 4. The check takes any success code,
  // not S_OK alone.
  const HRESULT backward = Nav::MoveAfter(wire.second, wire.surface);
  EXPECT_TRUE(SUCCEEDED(backward)) << backward;
  auto children = wire.Children();
  EXPECT_EQ(children.Locate(wire.second), children.Locate(wire.surface) + 1);
  EXPECT_EQ(children.Locate(wire.first), children.Locate(wire.second) + 1);
  EXPECT_EQ(Current(wire.part), InWork(wire.surface)) << "the feature before the new place";
  // States the expected object outright. Without it the line above would compare against whatever
  // InWork happens to answer.
  EXPECT_EQ(InWork(wire.surface), wire.set) << "which a feature of an ordered set puts the user in";

  // And forwards again, after the translation it left.
  WorkInMainBody(wire.part);
  // second goes from place 3 back to 4. Going forwards, the user is put at the feature before the
  // place left behind, the surface at 2, and not at the one before the new place.
  const HRESULT forward = Nav::MoveAfter(wire.second, wire.first);
  EXPECT_TRUE(SUCCEEDED(forward)) << forward;
  // The list is a snapshot, so it has to be read again after each move.
  children = wire.Children();
  EXPECT_EQ(children.Locate(wire.second), children.Locate(wire.first) + 1);
  EXPECT_EQ(Current(wire.part), InWork(wire.surface)) << "the feature before the old place";
}

TEST(NavigServices, TheDependantSpecFlagIsFourBitsOfVisuGraph) {
  Chain chain;
  // The recorder has to exist before the flag is written, as the redraw counts at the end are read
  // from it.
  QORVisuRecorder recorder;
  const auto access = As<QORISpecAttrAccess>(chain.pad);
  // A missing attribute, a null access and an attribute without a value all read as 0, so a reader
  // cannot tell them apart from a flag set to 0.
  EXPECT_EQ(Nav::IsWFSDependantSpec(access), 0) << "no attribute";
  EXPECT_EQ(Nav::IsWFSDependantSpec(QORISpecAttrAccess_var()), 0);
  ASSERT_EQ(chain.pad->AddAttribute("VisuGraph", QORAttr::Integer, QORAttr::Neutral), S_OK);
  const auto key = access->GetAttrKey("VisuGraph");
  EXPECT_EQ(Nav::IsWFSDependantSpec(access), 0) << "not valuated";

  EXPECT_EQ(Nav::SetWFSDependantSpec(access, 1), S_OK);
  // Writing 1 to an attribute without a value gives 16777217: bit 24 for the flag, with the lowest
  // bit set as well.
  EXPECT_EQ(access->GetInteger(key), 1 | (1L << 24));
  // In binary 19 is 10011: its low four bits, 3, are the flag, and the remaining 16 falls on bit
  // 28, outside it. Writing 0 must clear bits 24 to 27 while keeping bit 28 and the low 0x5A.
  access->SetInteger(key, (19L << 24) | 0x5A);
  EXPECT_EQ(Nav::IsWFSDependantSpec(access), 3) << "only bits 24 to 27 count";
  EXPECT_EQ(Nav::SetWFSDependantSpec(access, 0), S_OK);
  EXPECT_EQ(access->GetInteger(key), (16L << 24) | 0x5A);
  // The two writes through SetWFSDependantSpec each redraw the pad and the body with its children.
  // The direct SetInteger between them adds no redraw, so code that writes the attribute itself
  // gets none.
  EXPECT_EQ(recorder.CountRedraws(chain.pad.Get()), 2);
  EXPECT_EQ(recorder.CountRedraws(chain.body.Get(), QORRedrawKind::NodeAndChildren), 2);
}

TEST(NavigServices, ChangeAggregationBetweenTwoFeaturesWithoutFatherMovesNothing) {
  Workbench::Part part;
  const auto set = part.NewGeometricalSet().Spec();
  const auto first = part.Point({1, 2, 3}).Spec();
  const auto second = part.Point({4, 5, 6}).Spec();
  // The points are made inside the set and then taken out of it, which leaves two live features
  // without a father.
  for (const auto& point : {first, second}) ASSERT_EQ(As<QORIDescendants>(set)->RemoveChild(point), S_OK);
  ASSERT_FALSE(first->GetFather());
  // Both have the same father, none, which holds no children to place them among.
  EXPECT_EQ(Nav::ChangeAggregation(first, second, nullptr), E_FAIL);
  // The failed call must not give the feature a father either.
  EXPECT_FALSE(first->GetFather());
}

TEST(NavigServices, ChangeAggregationMovesASolidIntoAnotherBodyAndJoinsItToTheChainThere) {
  Chain chain;
  const auto other = chain.part.NewBody().Spec();
  // The new body is the one being worked in, so this pad starts there and not in the main body.
  const auto boss = chain.part.Pad(Workbench::Rectangle(10, 10, 20, 20), 30).Spec();
  int modified = 0;
  EXPECT_EQ(Nav::ChangeAggregation(boss, chain.pad, &modified), S_OK);
  EXPECT_EQ(modified, 1);
  EXPECT_EQ(boss->GetFather(), chain.body);
  const auto children = chain.Children();
  EXPECT_EQ(children.Locate(boss), children.Locate(chain.pad) + 1);
  // The chain is rejoined on both sides: boss now builds on the pad, and the pocket, which built
  // on the pad, builds on boss.
  EXPECT_EQ(As<QORIShapeFeatureBody>(boss)->GetPreviousShape(), As<QORIShapeFeatureBody>(chain.pad));
  EXPECT_EQ(As<QORIShapeFeatureBody>(chain.pocket)->GetPreviousShape(), As<QORIShapeFeatureBody>(boss));
  // Position 0 means no child of it: positions count from 1, so boss has left its old body.
  EXPECT_EQ(As<QORIDescendants>(other)->GetPosition(boss), 0);
}

TEST(NavigServices, ChangeAggregationMovesAGeometricalSetIntoAnotherThroughItsFeatureList) {
  Workbench::Part part;
  const auto outer = part.NewGeometricalSet().Spec();
  const auto point = part.Point({1, 2, 3}).Spec();
  // This second point stays behind the target, so a set placed just after the first point, at 2,
  // can be told from one put at the end, at 3.
  part.Point({4, 5, 6});
  const auto inner = part.NewGeometricalSet().Spec();
  // A new set goes under the part, not into the set worked in before, so the move really changes
  // its father.
  ASSERT_EQ(inner->GetFather(), part.PartFeature());
  int untouched = 0;
  EXPECT_EQ(Nav::ChangeAggregation(inner, point, &untouched), S_OK);
  EXPECT_EQ(untouched, 0) << "a set is no solid";
  EXPECT_EQ(inner->GetFather(), outer);
  EXPECT_EQ(As<QORIDescendants>(outer)->GetPosition(inner), 2);
  EXPECT_EQ(As<QORIDescendants>(part.PartFeature())->GetPosition(inner), 0);
}

// The type name has to match the one given at the registration and the one the test creates its
// features by.
QOR_DECLARE_LATE_TYPES(NavigServicesTest, {"NavTestFeature", "QORSpecObject"});

namespace {

/// A feature that modifies what its "Modified" list holds, the first of them as its main input.
class NavTestModification : public QORIInputDescription {
  QOR_CLASS(NavTestModification);

 public:
  // The features are appended in stored order without clearing the caller's list, so callers pass
  // an empty one. An empty attribute is no error: it gives S_OK and adds nothing.
  HRESULT GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) override {
    const auto access = As<QORISpecAttrAccess>(Identity());
    const auto key = access->GetAttrKey("Modified");
    for (int index = 1; index <= access->GetListSize(key); ++index) features.Append(access->GetSpecObject(key, index));
    return S_OK;
  }
  // With nothing modified this fails and leaves input as it was, which marks the end of a chain.
  HRESULT GetMainInput(QORBaseUnknown_var& input) override {
    QORListValQORBaseUnknown_var modified;
    GetListOfModifiedFeatures(modified);
    if (modified.IsEmpty()) return E_FAIL;
    input = modified[1];
    return S_OK;
  }
  // The type follows from the data: a feature counts as a modification as soon as its list holds
  // something, so the test shapes the graph through the attribute alone.
  HRESULT GetFeatureType(FeatureType& type) override {
    QORListValQORBaseUnknown_var modified;
    GetListOfModifiedFeatures(modified);
    type = modified.IsEmpty() ? FeatureType_Creation : FeatureType_Modification;
    return S_OK;
  }
  HRESULT GetListOfDimensioningFeatures(QORListValQORBaseUnknown_var&) override { return S_OK; }
};

}  // namespace

QOR_REGISTER(NavTestModification).Kind(2).Extends("NavTestFeature").Answers<QORIInputDescription>();

TEST(NavigServices, FindPreviousModifiedGoesOnFromTheLastPlacedOfSeveralModifiedFeatures) {
  // A bare container without a part or body: the places searched are just those of the list built
  // here, so they can be arranged freely.
  const auto container = QORMake<QORFeatCont>("QORFeatCont");
  QORListValQORBaseUnknown_var list;
  QORListValQORISpecObject_var features;
  for (int count = 0; count < 8; ++count) {
    const QORISpecObject_var feature(container->CreateFeature(QORLateType::Intern("NavTestFeature")).Get());
    // The attribute is added to each feature, but its list stays empty until modify fills it, so
    // most of the eight modify nothing.
    feature->AddAttribute("Modified", QORAttr::List, QORAttr::Specobject, QORAttr::In);
    features.Append(feature);
    list.Append(feature);
  }
  const auto modify = [&](int modification, std::initializer_list<int> modified) {
    const auto access = As<QORISpecAttrAccess>(features[modification]);
    // Index 0 appends to the list, so the features keep the order given and the first becomes the
    // main input. The numbers are places from 1 to 8, as the lists count from 1.
    for (int position : modified) access->SetSpecObject(access->GetAttrKey("Modified"), features[position].Get(), 0);
  };
  modify(8, {2, 7});
  modify(7, {1});

  QORListValQORBaseUnknown_var found;
  QORBaseUnknown_var unused;
  // Feature 8 modifies 2 and 7. As 7 does not lie before 5, the pair is dropped as a whole, 2
  // included, and the search goes on from 7, the one placed last. That leads to 1, which lies
  // before the limit.
  EXPECT_EQ(Nav::FindPreviousModified(list, list[8], 5, found, unused), S_OK);
  EXPECT_EQ(found, ListOf({list[1]})) << "the one at 7 lies after the limit: the search went on from it";
  EXPECT_EQ(Nav::FindPreviousModified(list, list[8], 8, found, unused), S_OK);
  EXPECT_EQ(found, ListOf({list[2], list[7]})) << "both lie before the limit";
  // No place lies before 1, so the search runs from 8 to 7 to 1 and finds nothing further.
  EXPECT_EQ(Nav::FindPreviousModified(list, list[8], 1, found, unused), E_FAIL)
      << "the descent ends at the first feature, which modifies nothing";
  // No part holds this container, so the test closes it itself once the last search is done.
  container->Close();
}
