// The graph questions of a reorder: on a chain of translations in an ordered set, what moves along with a
// set, which features are modifications and where a chain reaches back before a place; on the sets of a
// part, which targets the receiving sets accept and which other branches the part offers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Kivaform/MF0STARTUP/QORHBNavigServices.h"
#include "Kivaform/Reorder/QORZvrReorderGraphServices.h"
#include "Kivaform/Reorder/QORZvrReorderObject.h"
#include "tests/Reorder/ReorderParts.h"

using Graph = QORZvrReorderGraphServices;

namespace {

/// A surface of an ordered set translated three times, each translation taking the one before; the list is
/// the set followed by its content.
struct Chain {
  // The members are initialised in this order and each translation takes the one declared before
  // it, so the order of declaration is both the tree order and the chain.
  Workbench::Part part;
  Workbench::Feature set = ReorderParts::OrderedSet(part);
  Workbench::Feature surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5);
  Workbench::Feature up = part.Translate(surface, {0, 0, 10});
  Workbench::Feature aside = part.Translate(up, {0, 20, 0});
  Workbench::Feature further = part.Translate(aside, {30, 0, 0});
  QORListValQORBaseUnknown_var list;
  Chain() {
    part.Update();
    // The set is put at position 1 ahead of its children, so Sketch.1 is at 2, Extrude.1 at 3 and
    // the three translations at 4 to 6. The limits passed in the tests are such positions.
    list.Append(set.Spec());
    const auto children = As<QORIDescendants>(set.Spec());
    for (int position = 1; position <= children->GetNumberOfChildren(); ++position)
      list.Append(children->GetChildAtPosition(position));
  }
};

}  // namespace

TEST(ReorderGraph, AMovedOrderedSetTakesItsContentAlongInOrder) {
  Chain chain;
  QORListValQORBaseUnknown_var moved{chain.set.Spec()};
  // The list is extended in place: it goes in with the set alone and must come out equal to the
  // set followed by all its members.
  EXPECT_EQ(Graph::AddMovingContent(moved), S_OK);
  EXPECT_EQ(moved, chain.list);

  QORListValQORBaseUnknown_var content;
  EXPECT_EQ(Graph::GetAllContent(chain.set.Spec(), content), S_OK);
  // Unlike the moved list, the content leaves out the set itself, hence one entry less.
  EXPECT_EQ(content.Size(), chain.list.Size() - 1);
  QORListValQORBaseUnknown_var members;
  EXPECT_EQ(Graph::GetOrderedChildren(chain.set.Spec(), "QORISpecObject", members), S_OK);
  // The set holds no nested container, so its direct children and its whole content are the same
  // list.
  EXPECT_EQ(members, content);
}

TEST(ReorderGraph, ModificationsAreToldFromCreationsAndAbsorbedOnesLeftOut) {
  Chain chain;
  const QORListValQORBaseUnknown_var features{chain.surface.Spec(), chain.up.Spec(), chain.aside.Spec()};
  QORListValQORBaseUnknown_var modifying;
  Graph::GetModifyingFeatures(features, modifying);
  EXPECT_EQ(modifying, (QORListValQORBaseUnknown_var{chain.up.Spec(), chain.aside.Spec()}));
  // Starts with a feature that is not among those examined. It must be gone afterwards, which
  // shows that the result replaces the list instead of being added to it.
  QORListValQORBaseUnknown_var others{chain.further.Spec()};
  Graph::RemoveModifyingFeatures(features, others);
  EXPECT_EQ(others, QORListValQORBaseUnknown_var{chain.surface.Spec()});
  QORListValQORBaseUnknown_var unabsorbed;
  // The second translation is kept although a third one modifies it, because the third is not in
  // the given list: only features of that list count as absorbing one another.
  Graph::GetUnabsorbedModifyingFeatures(features, unabsorbed);
  EXPECT_EQ(unabsorbed, QORListValQORBaseUnknown_var{chain.aside.Spec()}) << "the second translation absorbs the first";
}

TEST(ReorderGraph, TheInputBeforeAPlaceIsFoundDownTheChainOfModifications) {
  Chain chain;
  const int upAt = chain.list.Locate(chain.up.Spec());
  QORBaseUnknown_var input;
  // The second translation modifies the first, which stands at the limit and not before it. The
  // search therefore goes one step further down and answers with the surface at position 3.
  EXPECT_EQ(Graph::FindInputBefore(chain.list, chain.aside.Spec(), chain.further.Spec(), upAt, input), S_OK);
  EXPECT_EQ(input, chain.surface.Spec());
  EXPECT_EQ(Graph::FindInputBefore(chain.list, chain.surface.Spec(), chain.further.Spec(), upAt, input), E_FAIL)
      << "a creation modifies nothing";

  // Here 1 means that no input has to be found, and the variable, which still held the surface,
  // must come back null. With the modified feature in the moving group, as in the next call, the
  // search runs and gives the surface.
  EXPECT_EQ(Graph::FindInputBeforeForModifGoingDown(chain.list, chain.up.Spec(), chain.aside.Spec(), {}, upAt, input),
            1)
      << "each modifies one feature, and what the user modifies stays";
  EXPECT_FALSE(input);
  EXPECT_EQ(Graph::FindInputBeforeForModifGoingDown(chain.list, chain.up.Spec(), chain.aside.Spec(), {chain.up.Spec()},
                                                    upAt, input),
            S_OK);
  EXPECT_EQ(input, chain.surface.Spec());

  // With the flag at 0 the limit is ignored, so the answer is the first translation although it
  // stands exactly at the limit. With 1 the limit holds and the surface is found.
  EXPECT_EQ(Graph::FindInputBeforeWithOwnLimit(chain.list, chain.aside.Spec(), 0, upAt, input, {}), S_OK);
  EXPECT_EQ(input, chain.up.Spec()) << "without its own limit the first modified feature answers";
  EXPECT_EQ(Graph::FindInputBeforeWithOwnLimit(chain.list, chain.aside.Spec(), 1, upAt, input, {}), S_OK);
  EXPECT_EQ(input, chain.surface.Spec());
}

TEST(ReorderGraph, AModificationGoingDownStopsWhereTheChainReachesAFeatureOfOneInput) {
  // The main body: a plate, a pocket in it, the union with a second body's block, and a pocket after it.
  Workbench::Part part;
  const auto plate = part.Pad(Workbench::Rectangle(100, 50), 10);
  const auto first = part.Pocket(part.NewSketch(Workbench::Rectangle(70, 10, 80, 20)), 5);
  const auto tool = part.NewBody();
  const auto block = part.Pad(Workbench::Rectangle(10, 10, 20, 20), 40);
  // The second body became the place of work when it was created. Returning to the main body puts
  // the union and the last pocket behind the plate and the first pocket.
  part.WorkIn(part.MainBody());
  const auto joined = part.Boolean(tool, Workbench::Part::Operation::Union);
  const auto last = part.Pocket(part.NewSketch(Workbench::Rectangle(30, 10, 40, 20)), 5);
  part.Update();
  const QORListValQORBaseUnknown_var list{plate.Spec(), first.Spec(),  tool.Spec(),
                                          block.Spec(), joined.Spec(), last.Spec()};
  QORListValQORBaseUnknown_var modified;
  // Asserted first because the cases below rest on it: an input search through the union has two
  // branches to follow, while the pocket has one.
  ASSERT_EQ(QORHBNavigServices::GetModified(list, joined.Spec(), modified), S_OK);
  ASSERT_EQ(modified, (QORListValQORBaseUnknown_var{first.Spec(), block.Spec()})) << "the union takes two inputs";
  // The union's first input lies at the limit: the chain goes on to the pocket it modifies.
  const int limit = list.Locate(first.Spec());
  QORBaseUnknown_var input;
  EXPECT_EQ(Graph::FindInputBefore(list, joined.Spec(), last.Spec(), limit, input), S_OK);
  EXPECT_EQ(input, plate.Spec());
  // The variable still holds the plate from the call above, so the null check that follows shows
  // that this outcome clears it.
  EXPECT_EQ(Graph::FindInputBeforeForModifGoingDown(list, joined.Spec(), last.Spec(), {}, limit, input), 1)
      << "the first pocket takes one input, and what the last pocket modifies stays";
  EXPECT_FALSE(input);
  EXPECT_EQ(Graph::FindInputBeforeForModifGoingDown(list, joined.Spec(), last.Spec(), {joined.Spec()}, limit, input),
            S_OK)
      << "the union moves along";
  EXPECT_EQ(input, plate.Spec());
}

namespace {

/// Two points in a geometrical set of the part, an empty set, and a block in the main body.
struct Sets {
  // The points go into the set created just before them, and the second set stays empty because
  // nothing follows it. The block is made first, while the main body still receives features.
  Workbench::Part part;
  Workbench::Feature block = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature from = part.NewGeometricalSet();
  Workbench::Feature first = part.Point({0, 0, 0});
  Workbench::Feature second = part.Point({0, 0, 10});
  Workbench::Feature empty = part.NewGeometricalSet();
  Sets() { part.Update(); }
};

}  // namespace

TEST(ReorderGraph, ATargetIsAuthorizedWhenItsReceivingSetTakesTheObjectsAndItIsNoReferencePlaneButTheLast) {
  Sets model;
  // The list is counted from 1, so planes[3] is the last one. Of the places around the planes
  // tried here, only the one after it is accepted.
  const QORListValQORISpecObject_var planes = As<QORIPrtPart>(model.part.PartFeature())->GetReferencePlanes();
  ASSERT_EQ(planes.Size(), 3);
  const QORListValQORBaseUnknown_var set{model.empty.Spec()};
  const QORListValQORBaseUnknown_var point{model.first.Spec()};
  // Each row differs from a neighbour in the target or the position only, so a wrong answer points
  // to the rule that failed. The row without a target must give false and not an error.
  const struct {
    QORListValQORBaseUnknown_var objects;
    QORBaseUnknown_var target;
    QORZviReorderPosition position;
    bool authorized;
    const char* why;
  } cases[] = {
      {set, planes[3], QORZviReorderAfter, true, "after the last plane, in the part"},
      {set, planes[3], QORZviReorderBefore, false, "before a plane"},
      {set, planes[1], QORZviReorderAfter, false, "after a plane that is not the last"},
      {set, planes[2], QORZviReorderInside, false, "inside a plane"},
      {point, model.second.Spec(), QORZviReorderAfter, true, "after a point of a set"},
      {point, model.empty.Spec(), QORZviReorderInside, true, "inside a set"},
      {point, model.second.Spec(), QORZviReorderInside, false, "a point has no aggregation rules"},
      {point, QORBaseUnknown_var(), QORZviReorderAfter, false, "no target"},
  };
  for (const auto& test : cases)
    EXPECT_EQ(Graph::IsAuthorizedTarget(test.objects, test.target, test.position, 1, 0), test.authorized) << test.why;
}

TEST(ReorderGraph, TheOtherBranchesOfThePartAreItsOtherToolsEachFollowedByItsContent) {
  Sets model;
  QORListValQORBaseUnknown_var full;
  QORListValQORBaseUnknown_var tops;
  EXPECT_EQ(Graph::AddOtherRootBranches({}, model.from.Spec(), full, tops), E_INVALIDARG);
  ASSERT_EQ(Graph::AddOtherRootBranches({model.first.Spec()}, model.from.Spec(), full, tops), S_OK);
  // The set that holds the moved point is the root and is left out, which leaves the main body and
  // the empty set, in tree order.
  EXPECT_EQ(tops, (QORListValQORBaseUnknown_var{model.part.MainBody(), model.empty.Spec()}));
  EXPECT_EQ(full.Locate(model.part.MainBody()), 1);
  EXPECT_GT(full.Locate(model.block.Spec()), 1) << "the body's content follows it";
  // The empty set closes the list because it is the last branch and has no content to follow it.
  EXPECT_EQ(full.Locate(model.empty.Spec()), full.Size());
  EXPECT_FALSE(full.Locate(model.first.Spec())) << "the root is no other branch";
}

TEST(ReorderGraph, AGroupFreeOfItsRootMayGoIntoAnyPlaceTheReceivingSetsAccept) {
  Sets model;
  auto reorder = QORMake<QORZvrReorderObject>();
  // The calls build on each other: the objects are named first, targets are computed for them, the
  // destination is set and only then does Move act. The asserts stop the test at the first step
  // that fails.
  ASSERT_EQ(reorder->SetObjectsToMove({model.first.Spec()}), S_OK);
  QORListValQORBaseUnknown_var targets;
  ASSERT_EQ(reorder->ComputeAuthorizedTargets(QORZviReorderInside, targets), S_OK);
  EXPECT_TRUE(targets.Locate(model.empty.Spec()));
  EXPECT_TRUE(targets.Locate(model.from.Spec())) << "its own set, to go after its last member";
  EXPECT_FALSE(targets.Locate(model.second.Spec())) << "a point takes nothing inside";
  EXPECT_FALSE(targets.Locate(model.first.Spec())) << "nor does an object onto itself";
  ASSERT_EQ(reorder->SetDestination(model.empty.Spec(), QORZviReorderInside, 1, 0), S_OK);
  EXPECT_EQ(reorder->Move(1), S_OK);
  EXPECT_EQ(model.first.Spec()->GetFather(), model.empty.Spec());
}

TEST(ReorderGraph, InAnOrderedSetACreationStaysBeforeWhatModifiesItAndAModificationAfterItsChainsStart) {
  Chain chain;
  // Gives the set a known name, since the set itself appears among the expected targets.
  chain.set.Spec()->SetName(QORUnicodeString("Set.1"));
  const auto name = [](const QORBaseUnknown_var& object) {
    return As<QORISpecObject>(object)->GetName().ConvertToChar();
  };
  // The surface may only stand between its sketch and the first translation, which is where it
  // already is, so one target is left for each position. The last translation has more room, but
  // never ahead of the surface.
  const struct {
    const Workbench::Feature& moved;
    QORZviReorderPosition position;
    std::vector<std::string> targets;
  } cases[] = {
      {chain.surface, QORZviReorderAfter, {"Sketch.1"}},
      {chain.surface, QORZviReorderBefore, {"Translate.1"}},
      // A modification may go up past what it modifies, or out of its set after it, into the body.
      {chain.further, QORZviReorderAfter, {"Extrude.1", "Translate.1", "Translate.2", "Set.1"}},
      {chain.further, QORZviReorderBefore, {"Translate.1", "Translate.2"}},
  };
  for (const auto& test : cases) {
    // Each case gets its own reorder object so that no objects or targets carry over. Nothing is
    // moved here, so one chain serves all the cases.
    auto reorder = QORMake<QORZvrReorderObject>();
    ASSERT_EQ(reorder->SetObjectsToMove({test.moved.Spec()}), S_OK);
    QORListValQORBaseUnknown_var targets;
    EXPECT_EQ(reorder->ComputeAuthorizedTargets(test.position, targets), S_OK);
    std::vector<std::string> names;
    for (const auto& target : targets) names.push_back(name(target));
    EXPECT_EQ(names, test.targets) << name(test.moved.Spec()) << " position " << test.position;
  }
}

TEST(ReorderGraph, ABodyThatABooleanOperationConsumesReceivesNoSolids) {
  Workbench::Part part;
  const auto plate = part.Pad(Workbench::Rectangle(100, 50), 10);
  const auto tool = part.NewBody();
  part.Pad(Workbench::Rectangle(10, 10, 20, 20), 40);
  // A second extra body, built like the tool but used by no operation. It shows that the tool is
  // left out for being consumed and not merely for being another body.
  const auto free = part.NewBody();
  part.Pad(Workbench::Rectangle(60, 10, 70, 20), 40);
  part.WorkIn(part.MainBody());
  part.Boolean(tool, Workbench::Part::Operation::Union);
  part.Update();
  QORListValQORBaseUnknown_var full, tops;
  ASSERT_EQ(Graph::AddReceivingBodies({plate.Spec()}, part.MainBody(), full, tops), S_OK);
  // Position 0 means absent, as positions start at 1.
  EXPECT_EQ(tops.Locate(tool.Spec()), 0);
  EXPECT_NE(tops.Locate(free.Spec()), 0);
}
