// Elements that a dress-up inserted before the feature that references them replaces by a face: they are
// gone, and their references say so instead of giving the borders of the chamfer or the round.

#include <gtest/gtest.h>

#include <string>

#include "Host/Modeler/QORIEdgeFillet.h"
#include "Workbench/Builder/Part.h"
#include "tests/Workbench/ReferenceMatchers.h"

using namespace WorkbenchMatchers;
using Workbench::Part;
using Workbench::Rectangle;

namespace {

enum class DressUp { Fillet, Chamfer };

const char* NameOf(DressUp kind) { return kind == DressUp::Fillet ? "fillet" : "chamfer"; }

/// Dresses the edges of the pad, right after it, and goes on adding features at the end of the body.
Workbench::Feature DressAfter(Part& part, const Workbench::Feature& pad, DressUp kind,
                              std::initializer_list<Workbench::Element> edges, double size) {
  part.InsertAfter(pad);
  auto dressing = kind == DressUp::Fillet ? part.Fillet(edges, size) : part.Chamfer(edges, size);
  part.InsertAfter({});
  return dressing;
}

std::string Diagnostic(const QORMfErrUpdate_var& error) { return error ? error->GetDiagnostic().ConvertToChar() : ""; }

/// Whether the reference carries the naming's message of an element that is gone, and gives no cell.
::testing::AssertionResult IsGone(const Workbench::Reference& reference) {
  const std::string diagnostic = Diagnostic(reference.Error());
  if (diagnostic.find("cannot be found any more") == std::string::npos)
    return ::testing::AssertionFailure() << "carries \"" << diagnostic << "\"";
  try {
    const auto cells = reference.Cells();
    return ::testing::AssertionFailure() << "gives " << cells.Size() << " cells";
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
  return ::testing::AssertionSuccess();
}

/// The references a fillet holds for its edges, in order.
std::vector<Workbench::Reference> EdgesOf(const Workbench::Feature& fillet) {
  QORListValQORBaseUnknown_var edges;
  EXPECT_EQ(As<QORIEdgeFillet>(fillet.Spec())->GetObjectsToFillet(edges), S_OK);
  std::vector<Workbench::Reference> references;
  for (const auto& edge : edges) references.emplace_back(As<QORISpecObject>(edge));
  return references;
}

}  // namespace

TEST(ConsumedElement, AnEdgeAndTheCornerAtItsEndDressedUpstreamAreGoneAndComeBackWhenTheDressingGoes) {
  for (const DressUp kind : {DressUp::Chamfer, DressUp::Fillet}) {
    SCOPED_TRACE(NameOf(kind));
    Part part;
    auto pad = part.Pad(Rectangle(100, 50), 20);
    part.Update();
    auto front = part.Reference(pad.EdgeAt({50, 0, 20}));
    auto corner = part.Reference(pad.VertexAt({0, 0, 20}));
    auto back = part.Reference(pad.EdgeAt({50, 50, 20}));
    auto left = part.Reference(pad.EdgeAt({0, 25, 20}));
    part.Update();

    auto dressing = DressAfter(part, pad, kind, {pad.EdgeAt({50, 0, 20})}, 4);
    part.Update();
    // The dressing's borders lie 4 from the edge, on the top and on the front: neither is the edge.
    EXPECT_TRUE(IsGone(front));
    EXPECT_TRUE(IsGone(corner));
    EXPECT_THAT(back, IsEdgeThrough({50, 50, 20})) << "the dressing leaves the back edge alone";
    EXPECT_THAT(left, IsEdgeThrough({0, 25, 20})) << "trimmed at its end, the left edge is still there";

    part.Deactivate(dressing);
    part.Update();
    EXPECT_THAT(front, IsEdgeThrough({50, 0, 20}));
    EXPECT_THAT(corner, IsVertexAt({0, 0, 20}));
  }
}

TEST(ConsumedElement, AFilletWhoseEdgeAChamferUpstreamReplacedFailsWithTheLossAndMendsWhenTheChamferGoes) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  auto fillet = part.Fillet({pad.EdgeAt({50, 0, 20}), pad.EdgeAt({50, 50, 20})}, 3);
  part.Update();
  const double filleted = part.Volume();

  auto chamfer = DressAfter(part, pad, DressUp::Chamfer, {pad.EdgeAt({50, 0, 20})}, 4);
  EXPECT_THROW(part.Update(), QORThrown);
  EXPECT_FALSE(chamfer.Error());
  const std::string diagnostic = Diagnostic(fillet.Error());
  EXPECT_NE(diagnostic.find("one of its edges is gone"), std::string::npos) << diagnostic;
  EXPECT_EQ(diagnostic.find("too large"), std::string::npos) << diagnostic;
  const auto edges = EdgesOf(fillet);
  ASSERT_EQ(edges.size(), 2u);
  EXPECT_TRUE(IsGone(edges[0])) << "not the chamfer's borders";
  EXPECT_FALSE(edges[1].Error()) << "the back edge is still there";

  part.Remove(chamfer);
  part.Update();
  EXPECT_FALSE(fillet.Error());
  EXPECT_NEAR(part.Volume(), filleted, 1e-6);
}
