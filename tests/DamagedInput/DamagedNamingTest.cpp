// Naming data damaged so that a node of a face names another kind of cell, as a stored graph whose
// associations were altered reads: the references that it supports resolve or fail with a host error.

#include <gtest/gtest.h>

#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

TEST(DamagedNaming, AnEdgeWhoseSupportingFaceNowNamesAnEdgeResolvesOrFails) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  const Workbench::Reference edge = part.Reference(pad.EdgeAt({50, 0, 20}));
  part.Update();
  ASSERT_EQ(edge.Cells().Size(), 1);

  // The top face's nodes now name an edge of the top instead, so that the edge's two supports meet nowhere.
  QORBrpScope* scope = QORMfGNServices::GetScope(pad.Spec(), nullptr, 0);
  ASSERT_NE(scope, nullptr);
  QORListPtrQORBrpObject nodes;
  scope->FindNodesAssociatedToObject(pad.FaceAt({50, 25, 20}).cell, nodes);
  ASSERT_FALSE(nodes.IsEmpty());
  const QORBaseUnknown_var other = pad.EdgeAt({100, 25, 20}).cell;
  for (QORBrpObject* node : nodes) {
    node->RemoveAssociatedObjects();
    node->AddAssociatedObject(other);
  }

  try {
    const QORListValQORBaseUnknown_var cells = edge.Cells();
    for (const QORBaseUnknown_var& cell : cells) EXPECT_NE(cell.Get(), other.Get()) << "an edge named as a face";
  } catch (const QORThrown& thrown) {
    EXPECT_TRUE(thrown->IsAKindOf("QORError"));
  }
}
