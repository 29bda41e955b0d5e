// References to a face, an edge and a vertex of a part: they follow their elements through a change of
// length, a feature inserted upstream, and save and open; one whose face is gone carries a B-rep update
// error, and is whole again when the face comes back.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbReferenceServices.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Workbench/ReferenceMatchers.h"

using namespace WorkbenchMatchers;
using Workbench::Part;
using Workbench::Rectangle;

namespace {
/// A 100 x 50 block 20 high, with references to its top face, its front top edge and a top corner.
struct Block {
  Part part;
  Workbench::Feature pad = part.Pad(Rectangle(100, 50), 20);
  Workbench::Reference top, edge, corner;

  Block() {
    part.Update();
    top = part.Reference(pad.FaceAt({50, 25, 20}));
    edge = part.Reference(pad.EdgeAt({50, 0, 20}));
    corner = part.Reference(pad.VertexAt({100, 50, 20}));
  }
};
}  // namespace

TEST(Reference, FacesEdgesAndVerticesFollowTheirElementsWhenThePadGrows) {
  Block block;
  EXPECT_TRUE(As<QORIMfBRep>(block.top.Spec()) && As<QORIMfBRep>(block.edge.Spec()) &&
              As<QORIMfBRep>(block.corner.Spec()))
      << "each is a library B-rep feature";
  EXPECT_THAT(block.top, IsFaceThrough({50, 25, 20}));
  EXPECT_THAT(block.edge, IsEdgeThrough({50, 0, 20}));
  EXPECT_THAT(block.corner, IsVertexAt({100, 50, 20}));

  block.pad.SetLength(30);
  block.part.Update();
  EXPECT_THAT(block.top, IsFaceThrough({50, 25, 30}));
  EXPECT_THAT(block.edge, IsEdgeThrough({50, 0, 30}));
  EXPECT_THAT(block.corner, IsVertexAt({100, 50, 30}));
}

TEST(Reference, FollowsItsElementsThroughAFeatureInsertedUpstream) {
  Block block;
  auto& part = block.part;
  // A boss on the top face, then a pocket slipped in between the block and the boss.
  auto boss = part.Pad(part.NewSketch(block.pad.FaceAt({50, 25, 20}), Workbench::Circle(80, 25, 10)), 10);
  part.Update();
  auto bossTop = part.Reference(boss.FaceAt({80, 25, 30}));
  ASSERT_THAT(block.top, IsFaceThrough({50, 25, 20}));

  part.InsertAfter(block.pad);
  part.Pocket(part.NewSketch(block.pad.FaceAt({50, 25, 20}), Rectangle(10, 10, 30, 40)), 5);
  part.InsertAfter({});
  part.Update();
  EXPECT_NEAR(part.Volume(), 100 * 50 * 20 - 20 * 30 * 5 + 3.14159265358979 * 100 * 10, 1e-3);
  EXPECT_THAT(block.top, IsFaceThrough({50, 25, 20}));
  EXPECT_THAT(block.edge, IsEdgeThrough({50, 0, 20}));
  EXPECT_THAT(block.corner, IsVertexAt({100, 50, 20}));
  EXPECT_THAT(bossTop, IsFaceThrough({80, 25, 30}));
}

TEST(Reference, FollowsItsElementsThroughSaveAndOpen) {
  const auto path = (QORTestSupport::TempDir("WorkbenchReference") / "block.part").string();
  Block block;
  const std::string names[] = {block.top.Name(), block.edge.Name(), block.corner.Name()};
  const std::string label = block.top.Label();
  block.part.Reopen(path);
  auto top = block.part.FindReference(names[0]);
  auto edge = block.part.FindReference(names[1]);
  auto corner = block.part.FindReference(names[2]);
  EXPECT_EQ(top.Label(), label);
  EXPECT_THAT(top, IsFaceThrough({50, 25, 20}));
  EXPECT_THAT(edge, IsEdgeThrough({50, 0, 20}));
  EXPECT_THAT(corner, IsVertexAt({100, 50, 20}));

  block.part.Find("Pad.1").SetLength(30);
  block.part.Update();
  EXPECT_THAT(top, IsFaceThrough({50, 25, 30}));
  EXPECT_THAT(edge, IsEdgeThrough({50, 0, 30}));
  EXPECT_THAT(corner, IsVertexAt({100, 50, 30}));
}

TEST(Reference, FollowsItsElementsThroughManyEditsWhileTheSavedFileKeepsItsSize) {
  const auto path = (QORTestSupport::TempDir("WorkbenchEditedReference") / "edited.part").string();
  Block block;
  auto& part = block.part;
  part.Hole(block.pad.FaceAt({50, 25, 20}), 30, 25, 10, 40);
  part.Update();
  const std::string top = block.top.Name(), corner = block.corner.Name();
  const auto graph = [&] { return As<QORIBrpGraphAccess>(part.Document()->Container("QORMFBRP"))->GetGraph(); };
  // Each edit sets the height to 30 or 25, in turn, and updates.
  int edits = 0;
  const auto edit = [&](int times) {
    for (int time = 0; time < times; ++time, ++edits) {
      part.Find("Pad.1").SetLength(edits % 2 ? 25 : 30);
      part.Update();
    }
  };
  const auto reopened = [&] {
    part.Reopen(path);
    return std::pair{std::filesystem::file_size(path), graph()->GetNbScopes()};
  };

  edit(1);
  // A point of the hole's top rim away from the seam of its wall.
  const double x = 30 + 5 * std::sqrt(0.5), y = 25 + 5 * std::sqrt(0.5);
  const std::string rim = part.Reference(part.Find("Hole.1").EdgeAt({x, y, 30})).Name();
  const auto [onceSize, onceScopes] = reopened();
  edit(5);
  const std::string front = part.Reference(part.Find("Pad.1").FaceAt({80, 0, 10})).Name();
  edit(6);
  EXPECT_GT(graph()->GetNbScopes(), onceScopes + 20) << "the open part keeps the scopes it replaced";
  const auto [size, scopes] = reopened();
  EXPECT_EQ(scopes, onceScopes + 1) << "one more for the reference taken between the edits";
  EXPECT_LT(size, onceSize + onceSize / 10);
  EXPECT_THAT(part.FindReference(top), IsFaceThrough({50, 25, 25}));
  EXPECT_THAT(part.FindReference(corner), IsVertexAt({100, 50, 25}));
  EXPECT_THAT(part.FindReference(rim), IsEdgeThrough({x, y, 25}));
  EXPECT_THAT(part.FindReference(front), IsFaceThrough({80, 0, 20}));

  edit(1);
  EXPECT_THAT(part.FindReference(top), IsFaceThrough({50, 25, 30}));
  EXPECT_THAT(part.FindReference(rim), IsEdgeThrough({x, y, 30}));
  EXPECT_THAT(part.FindReference(front), IsFaceThrough({80, 0, 25}));
}

TEST(Reference, APartRebuiltAgainAndAgainHoldsNoMoreKernelObjectsWhileItsReferencesFollow) {
  Block block;
  auto& part = block.part;
  auto hole = part.Hole(block.pad.FaceAt({50, 25, 20}), 30, 25, 10, 40);
  part.Update();
  const double x = 30 + 5 * std::sqrt(0.5), y = 25 + 5 * std::sqrt(0.5);
  const auto rim = part.Reference(hole.EdgeAt({x, y, 20}));
  part.Update();
  const QORGeoFactory* factory = QORMfBRepServices::GetGeoFactory(part.PartFeature());
  const int built = factory->GetObjectCount();
  // Each edit sets the height to 30 or 25, in turn, which changes no count of faces, edges or vertices: the
  // part holds one result of each feature and of each reference, as it did once built.
  std::vector<int> held;
  for (int edit = 0; edit < 8; ++edit) {
    block.pad.SetLength(edit % 2 ? 25 : 30);
    part.Update();
    held.push_back(factory->GetObjectCount());
  }
  EXPECT_EQ(held, std::vector<int>(8, built)) << "as many kernel objects after each edit as once built";
  EXPECT_THAT(block.top, IsFaceThrough({50, 25, 25}));
  EXPECT_THAT(block.corner, IsVertexAt({100, 50, 25}));
  EXPECT_THAT(rim, IsEdgeThrough({x, y, 25}));

  // The rim goes with the hole off the part and comes back with it.
  hole.MoveTo(200, 25);
  part.Update();
  EXPECT_THAT(rim, CarriesABRepUpdateError());
  hole.MoveTo(30, 25);
  part.Update();
  EXPECT_THAT(rim, IsEdgeThrough({x, y, 25}));
}

TEST(Reference, AHoleIntoAFaceAnEarlierHoleChangedDrillsIntoTheBodyThatHoleMade) {
  // The bottom face lies in the plate against its surface's normal. The second hole's face is picked on the
  // pad, and the hole takes it in the first hole's result, where the first hole made that face anew: the face's
  // outside is told by the body the face lies in now.
  Part part;
  const Workbench::Feature pad = part.Pad(Rectangle(100, 20), 10);
  part.Update();
  const Workbench::Element bottom = pad.FaceAt({1, 1, 0});
  // The frame of a face looking down has its second axis along -y.
  part.Hole(bottom, 20, -10, 6, 5);
  part.Hole(bottom, 60, -10, 6, 5);
  part.Update();
  const double drilled = std::numbers::pi * 9 * 5;
  EXPECT_NEAR(part.Volume(), 100 * 20 * 10 - 2 * drilled, 1e-3);
  EXPECT_EQ(part.LastShape().FacesThrough({60, 10, 5}), 1) << "the second hole's floor, 5 up from the bottom";
}

TEST(Reference, AGoneFaceCarriesABRepUpdateErrorUntilItComesBack) {
  Block block;
  auto& part = block.part;
  auto right = part.Reference(block.pad.FaceAt({100, 25, 10}));
  // A pocket over the right end: 5 deep it notches the right face, through the block it takes it away.
  auto pocket = part.Pocket(part.NewSketch(block.pad.FaceAt({50, 25, 20}), Rectangle(80, -10, 120, 60)), 5);
  part.Update();
  EXPECT_THAT(right, IsFaceThrough({100, 25, 10}));

  pocket.SetLength(30);
  part.Update();
  EXPECT_NEAR(part.Volume(), 80 * 50 * 20, 1e-6);
  EXPECT_THAT(right, CarriesABRepUpdateError());
  EXPECT_THAT(block.top, IsFaceThrough({50, 25, 20})) << "the others are untouched";

  pocket.SetLength(5);
  part.Update();
  EXPECT_FALSE(right.Error());
  EXPECT_THAT(right, IsFaceThrough({100, 25, 10}));
}

TEST(Reference, AGoneFaceEdgeOrVertexSaysThatItIsGone) {
  Block block;
  auto& part = block.part;
  auto right = part.Reference(block.pad.FaceAt({100, 25, 10}));
  auto rightTop = part.Reference(block.pad.EdgeAt({100, 25, 20}));
  auto corner = block.corner;
  // A pocket through the block over its right end takes the right face, its edges and its corners away.
  part.Pocket(part.NewSketch(block.pad.FaceAt({50, 25, 20}), Rectangle(80, -10, 120, 60)), 30);
  part.Update();
  for (const Workbench::Reference* gone : {&right, &rightTop, &corner}) {
    SCOPED_TRACE(gone->Name());
    ASSERT_THAT(*gone, CarriesABRepUpdateError());
    const std::string diagnostic = gone->Error()->GetDiagnostic().ConvertToChar();
    EXPECT_NE(diagnostic.find("A referenced element cannot be found any more."), std::string::npos) << diagnostic;
    EXPECT_EQ(diagnostic.find("one piece"), std::string::npos) << diagnostic;
  }
}

TEST(Reference, AfterAnUpdateTheKernelRefusedEachCarriesItsErrorOrGivesCellsOfTheResultItResolvesIn) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  auto fillet = part.Fillet({pad.EdgeAt({100, 25, 20})}, 4);
  part.Update();
  const double diagonal = 4 * std::sqrt(0.5);
  std::vector<Workbench::Reference> references{
      part.Reference(fillet.FaceAt({96 + diagonal, 25, 16 + diagonal})),  // the round
      part.Reference(fillet.EdgeAt({96, 25, 20})),                        // the round's border on the top
      part.Reference(pad.FaceAt({50, 25, 20})), part.Reference(pad.EdgeAt({50, 0, 20})),
      part.Reference(pad.VertexAt({0, 0, 20}))};

  // The kernel refuses a round larger than the block.
  fillet.SetSize(40);
  EXPECT_ANY_THROW(part.Update());
  ASSERT_TRUE(fillet.Error());
  int carried = 0;
  for (const Workbench::Reference& reference : references) {
    SCOPED_TRACE(reference.Name());
    if (reference.Error()) {
      ++carried;
      EXPECT_THROW(reference.Cells(), QORThrown) << "one that carries its error gives no cells";
      continue;
    }
    QORListValQORBaseUnknown_var cells;
    try {
      cells = reference.Cells();
    } catch (const QORThrown& thrown) {
      ADD_FAILURE() << "no error carried, yet its cells throw: " << thrown->GetMessageText().ConvertToChar();
      thrown.Flush();
      continue;
    }
    QORBrpScope* scope = Workbench::WbReferenceServices::ResolutionScope(reference.Spec());
    ASSERT_TRUE(scope);
    const auto* body = dynamic_cast<QORBody*>(scope->GetAssociatedObject().Get());
    ASSERT_TRUE(body);
    for (const auto& cell : cells)
      EXPECT_TRUE(body->ContainsCell(CellOf(cell))) << "a cell outside the result it resolves in";
  }
  EXPECT_EQ(carried, 2) << "the round and its border are not in the result before the fillet";

  fillet.SetSize(5);
  part.Update();
  EXPECT_THAT(references[0], IsFaceThrough({95 + 5 * std::sqrt(0.5), 25, 15 + 5 * std::sqrt(0.5)}));
  EXPECT_THAT(references[1], IsEdgeThrough({95, 25, 20}));
  EXPECT_THAT(references[2], IsFaceThrough({50, 25, 20}));

  // The block grows in the update the kernel refuses: the result before the refused round holds the top and
  // its corner 30 high, and each reference that gives cells gives them there, vertices as faces and edges,
  // never where the round's last result had them.
  pad.SetLength(30);
  fillet.SetSize(40);
  EXPECT_ANY_THROW(part.Update());
  const QORBody_var standing = pad.Result();
  ASSERT_TRUE(standing);
  for (const std::size_t index : {2, 3, 4}) {
    const Workbench::Reference& reference = references[index];
    SCOPED_TRACE(reference.Name());
    ASSERT_FALSE(reference.Error()) << "its element is in the result before the round";
    const QORListValQORBaseUnknown_var cells = reference.Cells();
    ASSERT_EQ(cells.Size(), 1);
    EXPECT_TRUE(standing->ContainsCell(CellOf(cells[1]))) << "a cell of the round's old result";
  }
  EXPECT_THAT(references[2], IsFaceThrough({50, 25, 30}));
  EXPECT_THAT(references[3], IsEdgeThrough({50, 0, 30}));
  EXPECT_THAT(references[4], IsVertexAt({0, 0, 30}));

  // Once the round builds again, every reference follows the body's result as before.
  fillet.SetSize(5);
  part.Update();
  pad.SetLength(25);
  part.Update();
  EXPECT_THAT(references[1], IsEdgeThrough({95, 25, 25}));
  EXPECT_THAT(references[4], IsVertexAt({0, 0, 25}));
  EXPECT_FALSE(As<QORIMechanicalTool>(Workbench::WbReferenceServices::BRepOf(references[4].Spec())->GetSupport()))
      << "it rests on the body's output again, not on the body";
}

TEST(Reference, OnTheBodyIsRefusedWhileTheBodyHoldsNoShapeToResolveIn) {
  Part part;
  part.NewGeometricalSet();
  auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
  part.Update();

  EXPECT_THROW(part.Reference(surface.FaceAt({20, 0, 5})), std::invalid_argument) << "the main body gives out nothing";
  EXPECT_FALSE(part.FindReference("Reference.1")) << "no reference is left behind";
  EXPECT_THAT(part.ReferenceOnItsFeature(surface.FaceAt({20, 0, 5})), IsFaceThrough({20, 0, 5}));

  part.WorkIn(part.MainBody());
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  EXPECT_THAT(part.Reference(pad.FaceAt({50, 25, 20})), IsFaceThrough({50, 25, 20}));
}

TEST(Reference, HeldByAShapeGivesItsCellsAndTheirScopeInTheResultOfTheInputItIsMovedOnto) {
  Block block;
  const Workbench::Feature pocket =
      block.part.Pocket(block.part.NewSketch(block.pad.FaceAt({50, 25, 20}), Rectangle(10, 10, 20, 20)), 5);
  block.part.Update();
  // Moved from the pad's result onto the pocket's and back: each time the scope is that of the input it rests
  // on now, not of the one it rested on when asked.
  for (const Workbench::Feature& input : {block.pad, pocket, block.pad}) {
    SCOPED_TRACE(input.Name());
    QORBrpScope* scope = nullptr;
    const QORListValQORBaseUnknown_var cells =
        Workbench::WbReferenceServices::CellsOn(block.edge.Spec(), input.Spec(), scope);
    ASSERT_EQ(cells.Size(), 1);
    ASSERT_TRUE(scope);
    EXPECT_EQ(scope, Workbench::WbReferenceServices::ResolutionScope(block.edge.Spec()));
    const auto* body = dynamic_cast<QORBody*>(scope->GetAssociatedObject().Get());
    EXPECT_EQ(body, input.Result().Get());
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->ContainsCell(CellOf(cells[1])));
  }
}
