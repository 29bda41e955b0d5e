// The graph questions of a reorder on a chain of translations in an ordered set: what moves along with a
// set, which features are modifications, and where a chain reaches back before a place.

#include <gtest/gtest.h>

#include "Host/Features/QORIDescendants.h"
#include "Kivaform/Reorder/QORZvrReorderGraphServices.h"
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
