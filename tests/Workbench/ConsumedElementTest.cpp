// Elements that a dress-up inserted before the feature that references them replaces by a face: they are
// gone, and their references say so instead of giving the borders of the chamfer or the round.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "Host/Modeler/Bodies/QORIEdgeFillet.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Workbench/ReferenceMatchers.h"

using namespace WorkbenchMatchers;
using Workbench::Part;
using Workbench::Rectangle;

namespace {

constexpr double kPi = std::numbers::pi;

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

// A null error gives an empty string, so IsGone can search the text without testing for null
// first.
std::string Diagnostic(const QORMfErrUpdate_var& error) { return error ? error->GetDiagnostic().ConvertToChar() : ""; }

/// Whether the reference carries the naming's message of an element that is gone, and gives no cell.
::testing::AssertionResult IsGone(const Workbench::Reference& reference) {
  const std::string diagnostic = Diagnostic(reference.Error());
  // Both conditions must hold: the message is there, and asking for the cells throws. A reference
  // that carried the message yet still led to a chamfer border would fail below.
  if (diagnostic.find("cannot be found any more") == std::string::npos)
    return ::testing::AssertionFailure() << "carries \"" << diagnostic << "\"";
  try {
    // The throw is the expected way out. If the call returns, the answer is a failure even for an
    // empty list, reported as 0 cells.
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
  // EXPECT is used because a fatal gtest assertion cannot return from a function with a result. If
  // the call fails the loop still runs, and the caller's check of the count stops the test.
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
    // The references are made and updated while the pad is still undressed, so each one has found
    // its element before that element is taken away.
    auto front = part.Reference(pad.EdgeAt({50, 0, 20}));
    // This corner is an end of both the front and the left top edge. Dressing the front edge cuts
    // it off, and the left edge then starts at y 4 instead of 0, so its middle at y 25 still lies
    // on it.
    auto corner = part.Reference(pad.VertexAt({0, 0, 20}));
    auto back = part.Reference(pad.EdgeAt({50, 50, 20}));
    auto left = part.Reference(pad.EdgeAt({0, 25, 20}));
    part.Update();

    // Chamfer and round of size 4 have the same borders: y 4 on the top at z 20, and z 16 on the
    // front at y 0. These are the nearby edges a wrong answer would give.
    auto dressing = DressAfter(part, pad, kind, {pad.EdgeAt({50, 0, 20})}, 4);
    part.Update();
    // The dressing's borders lie 4 from the edge, on the top and on the front: neither is the edge.
    EXPECT_TRUE(IsGone(front));
    EXPECT_TRUE(IsGone(corner));
    EXPECT_THAT(back, IsEdgeThrough({50, 50, 20})) << "the dressing leaves the back edge alone";
    EXPECT_THAT(left, IsEdgeThrough({0, 25, 20})) << "trimmed at its end, the left edge is still there";

    // The same reference objects are checked again afterwards, so they must find their elements
    // anew without being recreated.
    part.Deactivate(dressing);
    part.Update();
    EXPECT_THAT(front, IsEdgeThrough({50, 0, 20}));
    EXPECT_THAT(corner, IsVertexAt({0, 0, 20}));
  }
}

TEST(ConsumedElement, AFilletWhoseEdgeAChamferUpstreamReplacedRoundsTheOtherWarnsOfTheLossAndMendsWhenTheChamferGoes) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  auto fillet = part.Fillet({pad.EdgeAt({50, 0, 20}), pad.EdgeAt({50, 50, 20})}, 3);
  part.Update();
  // The volume with both rounds is kept as the yardstick for the end, where matching it to 1e-6
  // shows that both are back.
  const double filleted = part.Volume();

  // The chamfer goes between the pad and the existing fillet, so the fillet meets a shape whose
  // front edge is already replaced.
  auto chamfer = DressAfter(part, pad, DressUp::Chamfer, {pad.EdgeAt({50, 0, 20})}, 4);
  EXPECT_NO_THROW(part.Update());
  EXPECT_FALSE(chamfer.Error());
  EXPECT_FALSE(fillet.Error());
  const auto edges = EdgesOf(fillet);
  ASSERT_EQ(edges.size(), 2u);
  const std::string warning = fillet.Warning();
  // The references come in the order the edges were given to the fillet, so the first is the front
  // edge and the second the back one.
  EXPECT_NE(warning.find("its edge " + edges[0].Name() + " is gone"), std::string::npos) << warning;
  EXPECT_EQ(warning.find("too large"), std::string::npos) << warning;
  EXPECT_TRUE(IsGone(edges[0])) << "not the chamfer's borders";
  EXPECT_FALSE(edges[1].Error()) << "the back edge is still there";
  // The round of radius 3 along y 50, z 20 has its axis at y 47, z 17, so the middle of its arc is
  // near y 49.12, z 19.12.
  EXPECT_TRUE(fillet.FaceAt({50, 47 + 3 * std::cos(kPi / 4), 17 + 3 * std::sin(kPi / 4)})) << "the back round";

  part.Remove(chamfer);
  part.Update();
  EXPECT_FALSE(fillet.Error());
  EXPECT_EQ(fillet.Warning(), "");
  EXPECT_NEAR(part.Volume(), filleted, 1e-6);
}

TEST(ConsumedElement, AReferenceWhoseElementIsGoneStillSaysSoAfterSaveAndOpen) {
  struct Loss {
    const char* name;
    // Adds the feature that takes the front edge away and returns it, so that its name can be
    // noted for deactivating it later.
    std::function<Workbench::Feature(Part&, const Workbench::Feature&)> remove;
  };
  const Loss losses[] = {
      {"chamfer upstream",
       [](Part& part, const Workbench::Feature& pad) {
         return DressAfter(part, pad, DressUp::Chamfer, {pad.EdgeAt({50, 0, 20})}, 4);
       }},
      {"pocket over the edge", [](Part& part, const Workbench::Feature& pad) {
         // The rectangle overhangs the block by 10 at the front and both ends, so the cut takes
         // the whole front edge. It leaves parallel edges at y 10, z 20 and at y 0, z 15, neither
         // of which is the edge referred to.
         return part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Rectangle(-10, -10, 110, 10)), 5);
       }}};
  for (const Loss& loss : losses) {
    SCOPED_TRACE(loss.name);
    Part part;
    auto pad = part.Pad(Rectangle(100, 50), 20);
    part.Update();
    // Names are kept instead of handles, because everything is looked up by name again once the
    // part is reopened.
    const std::string front = part.Reference(pad.EdgeAt({50, 0, 20})).Name();
    const std::string back = part.Reference(pad.EdgeAt({50, 50, 20})).Name();
    part.Update();
    const std::string remover = loss.remove(part, pad).Name();
    part.Update();
    ASSERT_TRUE(IsGone(part.FindReference(front)));
    const std::string before = Diagnostic(part.FindReference(front).Error());

    part.Reopen((QORTestSupport::TempDir("ConsumedElement") / "part.kiva").string());
    // Checked before the test updates the part, so the loss has to show in the part as opened; the
    // second round of checks shows that an update does not change the answer.
    EXPECT_TRUE(IsGone(part.FindReference(front))) << "as opened";
    EXPECT_EQ(Diagnostic(part.FindReference(front).Error()), before);
    EXPECT_THAT(part.FindReference(back), IsEdgeThrough({50, 50, 20}));
    part.Update();
    EXPECT_TRUE(IsGone(part.FindReference(front))) << "updated after opening";
    EXPECT_EQ(Diagnostic(part.FindReference(front).Error()), before);
    EXPECT_THAT(part.FindReference(back), IsEdgeThrough({50, 50, 20}));

    part.Deactivate(part.Find(remover));
    part.Update();
    EXPECT_THAT(part.FindReference(front), IsEdgeThrough({50, 0, 20})) << "once what removed it is gone";
  }
}
