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
using ReorderParts::Unknown;

namespace {

/// A surface of an ordered set translated three times, each translation taking the one before; the list is
/// the set followed by its content.
struct Chain {
  Workbench::Part part;
  Workbench::Feature set = ReorderParts::OrderedSet(part);
  Workbench::Feature surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5);
  Workbench::Feature up = part.Translate(surface, {0, 0, 10});
  Workbench::Feature aside = part.Translate(up, {0, 20, 0});
  Workbench::Feature further = part.Translate(aside, {30, 0, 0});
  QORListValQORBaseUnknown_var list;
  Chain() {
    part.Update();
    list.Append(Unknown(set));
    const auto children = As<QORIDescendants>(set.Spec());
    for (int position = 1; position <= children->GetNumberOfChildren(); ++position)
      list.Append(Unknown(children->GetChildAtPosition(position)));
  }
};

}  // namespace

TEST(ReorderGraph, AMovedOrderedSetTakesItsContentAlongInOrder) {
  Chain chain;
  QORListValQORBaseUnknown_var moved{Unknown(chain.set)};
  EXPECT_EQ(Graph::AddMovingContent(moved), S_OK);
  EXPECT_EQ(moved, chain.list);

  QORListValQORBaseUnknown_var content;
  EXPECT_EQ(Graph::GetAllContent(Unknown(chain.set), content), S_OK);
  EXPECT_EQ(content.Size(), chain.list.Size() - 1);
  QORListValQORBaseUnknown_var members;
  EXPECT_EQ(Graph::GetOrderedChildren(Unknown(chain.set), "QORISpecObject", members), S_OK);
  EXPECT_EQ(members, content);
}

TEST(ReorderGraph, ModificationsAreToldFromCreationsAndAbsorbedOnesLeftOut) {
  Chain chain;
  const QORListValQORBaseUnknown_var features{Unknown(chain.surface), Unknown(chain.up), Unknown(chain.aside)};
  QORListValQORBaseUnknown_var modifying;
  Graph::GetModifyingFeatures(features, modifying);
  EXPECT_EQ(modifying, (QORListValQORBaseUnknown_var{Unknown(chain.up), Unknown(chain.aside)}));
  QORListValQORBaseUnknown_var others{Unknown(chain.further)};
  Graph::RemoveModifyingFeatures(features, others);
  EXPECT_EQ(others, QORListValQORBaseUnknown_var{Unknown(chain.surface)});
  QORListValQORBaseUnknown_var unabsorbed;
  Graph::GetUnabsorbedModifyingFeatures(features, unabsorbed);
  EXPECT_EQ(unabsorbed, QORListValQORBaseUnknown_var{Unknown(chain.aside)})
      << "the second translation absorbs the first";
}

TEST(ReorderGraph, TheInputBeforeAPlaceIsFoundDownTheChainOfModifications) {
  Chain chain;
  const int upAt = chain.list.Locate(Unknown(chain.up));
  QORBaseUnknown_var input;
  EXPECT_EQ(Graph::FindInputBefore(chain.list, Unknown(chain.aside), Unknown(chain.further), upAt, input), S_OK);
  EXPECT_EQ(input, Unknown(chain.surface));
  EXPECT_EQ(Graph::FindInputBefore(chain.list, Unknown(chain.surface), Unknown(chain.further), upAt, input), E_FAIL)
      << "a creation modifies nothing";

  EXPECT_EQ(
      Graph::FindInputBeforeForModifGoingDown(chain.list, Unknown(chain.up), Unknown(chain.aside), {}, upAt, input), 1)
      << "each modifies one feature, and what the user modifies stays";
  EXPECT_FALSE(input);
  EXPECT_EQ(Graph::FindInputBeforeForModifGoingDown(chain.list, Unknown(chain.up), Unknown(chain.aside),
                                                    {Unknown(chain.up)}, upAt, input),
            S_OK);
  EXPECT_EQ(input, Unknown(chain.surface));

  EXPECT_EQ(Graph::FindInputBeforeWithOwnLimit(chain.list, Unknown(chain.aside), 0, upAt, input, {}), S_OK);
  EXPECT_EQ(input, Unknown(chain.up)) << "without its own limit the first modified feature answers";
  EXPECT_EQ(Graph::FindInputBeforeWithOwnLimit(chain.list, Unknown(chain.aside), 1, upAt, input, {}), S_OK);
  EXPECT_EQ(input, Unknown(chain.surface));
}

TEST(ReorderGraph, AModificationGoingDownStopsWhereTheChainReachesAFeatureOfOneInput) {
  // The main body: a plate, a pocket in it, the union with a second body's block, and a pocket after it.
  Workbench::Part part;
  const auto plate = part.Pad(Workbench::Rectangle(100, 50), 10);
  const auto first = part.Pocket(part.NewSketch(Workbench::Rectangle(70, 10, 80, 20)), 5);
  const auto tool = part.NewBody();
  const auto block = part.Pad(Workbench::Rectangle(10, 10, 20, 20), 40);
  part.WorkIn(part.MainBody());
  const auto joined = part.Boolean(tool, Workbench::Part::Operation::Union);
  const auto last = part.Pocket(part.NewSketch(Workbench::Rectangle(30, 10, 40, 20)), 5);
  part.Update();
  const QORListValQORBaseUnknown_var list{Unknown(plate), Unknown(first),  Unknown(tool),
                                          Unknown(block), Unknown(joined), Unknown(last)};
  QORListValQORBaseUnknown_var modified;
  ASSERT_EQ(QORHBNavigServices::GetModified(list, Unknown(joined), modified), S_OK);
  ASSERT_EQ(modified, (QORListValQORBaseUnknown_var{Unknown(first), Unknown(block)})) << "the union takes two inputs";
  // The union's first input lies at the limit: the chain goes on to the pocket it modifies.
  const int limit = list.Locate(Unknown(first));
  QORBaseUnknown_var input;
  EXPECT_EQ(Graph::FindInputBefore(list, Unknown(joined), Unknown(last), limit, input), S_OK);
  EXPECT_EQ(input, Unknown(plate));
  EXPECT_EQ(Graph::FindInputBeforeForModifGoingDown(list, Unknown(joined), Unknown(last), {}, limit, input), 1)
      << "the first pocket takes one input, and what the last pocket modifies stays";
  EXPECT_FALSE(input);
  EXPECT_EQ(
      Graph::FindInputBeforeForModifGoingDown(list, Unknown(joined), Unknown(last), {Unknown(joined)}, limit, input),
      S_OK)
      << "the union moves along";
  EXPECT_EQ(input, Unknown(plate));
}

namespace {

/// Two points in a geometrical set of the part, an empty set, and a block in the main body.
struct Sets {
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
  const QORListValQORISpecObject_var planes = As<QORIPrtPart>(model.part.PartFeature())->GetReferencePlanes();
  ASSERT_EQ(planes.Size(), 3);
  const QORListValQORBaseUnknown_var set{Unknown(model.empty)};
  const QORListValQORBaseUnknown_var point{Unknown(model.first)};
  const struct {
    QORListValQORBaseUnknown_var objects;
    QORBaseUnknown_var target;
    QORZviReorderPosition position;
    bool authorized;
    const char* why;
  } cases[] = {
      {set, Unknown(planes[3]), QORZviReorderAfter, true, "after the last plane, in the part"},
      {set, Unknown(planes[3]), QORZviReorderBefore, false, "before a plane"},
      {set, Unknown(planes[1]), QORZviReorderAfter, false, "after a plane that is not the last"},
      {set, Unknown(planes[2]), QORZviReorderInside, false, "inside a plane"},
      {point, Unknown(model.second), QORZviReorderAfter, true, "after a point of a set"},
      {point, Unknown(model.empty), QORZviReorderInside, true, "inside a set"},
      {point, Unknown(model.second), QORZviReorderInside, false, "a point has no aggregation rules"},
      {point, QORBaseUnknown_var(), QORZviReorderAfter, false, "no target"},
  };
  for (const auto& test : cases)
    EXPECT_EQ(Graph::IsAuthorizedTarget(test.objects, test.target, test.position, 1, 0), test.authorized) << test.why;
}

TEST(ReorderGraph, TheOtherBranchesOfThePartAreItsOtherToolsEachFollowedByItsContent) {
  Sets model;
  QORListValQORBaseUnknown_var full;
  QORListValQORBaseUnknown_var tops;
  EXPECT_EQ(Graph::AddOtherRootBranches({}, Unknown(model.from), full, tops), E_INVALIDARG);
  ASSERT_EQ(Graph::AddOtherRootBranches({Unknown(model.first)}, Unknown(model.from), full, tops), S_OK);
  EXPECT_EQ(tops, (QORListValQORBaseUnknown_var{Unknown(model.part.MainBody()), Unknown(model.empty)}));
  EXPECT_EQ(full.Locate(Unknown(model.part.MainBody())), 1);
  EXPECT_GT(full.Locate(Unknown(model.block)), 1) << "the body's content follows it";
  EXPECT_EQ(full.Locate(Unknown(model.empty)), full.Size());
  EXPECT_FALSE(full.Locate(Unknown(model.first))) << "the root is no other branch";
}

TEST(ReorderGraph, AGroupFreeOfItsRootMayGoIntoAnyPlaceTheReceivingSetsAccept) {
  Sets model;
  auto reorder = QORMake<QORZvrReorderObject>();
  ASSERT_EQ(reorder->SetObjectsToMove({Unknown(model.first)}), S_OK);
  QORListValQORBaseUnknown_var targets;
  ASSERT_EQ(reorder->ComputeAuthorizedTargets(QORZviReorderInside, targets), S_OK);
  EXPECT_TRUE(targets.Locate(Unknown(model.empty)));
  EXPECT_TRUE(targets.Locate(Unknown(model.from))) << "its own set, to go after its last member";
  EXPECT_FALSE(targets.Locate(Unknown(model.second))) << "a point takes nothing inside";
  EXPECT_FALSE(targets.Locate(Unknown(model.first))) << "nor does an object onto itself";
  ASSERT_EQ(reorder->SetDestination(model.empty.Spec(), QORZviReorderInside, 1, 0), S_OK);
  EXPECT_EQ(reorder->Move(1), S_OK);
  EXPECT_EQ(model.first.Spec()->GetFather(), model.empty.Spec());
}

TEST(ReorderGraph, InAnOrderedSetACreationStaysBeforeWhatModifiesItAndAModificationAfterItsChainsStart) {
  Chain chain;
  chain.set.Spec()->SetName(QORUnicodeString("Set.1"));
  const auto name = [](const QORBaseUnknown_var& object) {
    return As<QORISpecObject>(object)->GetName().ConvertToChar();
  };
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
    auto reorder = QORMake<QORZvrReorderObject>();
    ASSERT_EQ(reorder->SetObjectsToMove({Unknown(test.moved)}), S_OK);
    QORListValQORBaseUnknown_var targets;
    EXPECT_EQ(reorder->ComputeAuthorizedTargets(test.position, targets), S_OK);
    std::vector<std::string> names;
    for (const auto& target : targets) names.push_back(name(target));
    EXPECT_EQ(names, test.targets) << name(Unknown(test.moved)) << " position " << test.position;
  }
}

TEST(ReorderGraph, ABodyThatABooleanOperationConsumesReceivesNoSolids) {
  Workbench::Part part;
  const auto plate = part.Pad(Workbench::Rectangle(100, 50), 10);
  const auto tool = part.NewBody();
  part.Pad(Workbench::Rectangle(10, 10, 20, 20), 40);
  const auto free = part.NewBody();
  part.Pad(Workbench::Rectangle(60, 10, 70, 20), 40);
  part.WorkIn(part.MainBody());
  part.Boolean(tool, Workbench::Part::Operation::Union);
  part.Update();
  QORListValQORBaseUnknown_var full, tops;
  ASSERT_EQ(Graph::AddReceivingBodies({Unknown(plate)}, Unknown(part.MainBody()), full, tops), S_OK);
  EXPECT_EQ(tops.Locate(Unknown(tool)), 0);
  EXPECT_NE(tops.Locate(Unknown(free)), 0);
}
