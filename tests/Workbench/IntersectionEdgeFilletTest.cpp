// A fillet given an intersection edge among its edges: what it dresses is what each reference resolves to in
// the fillet's input scope, found by its selector there.

#include <gtest/gtest.h>

#include <numbers>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectionEdge.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"

namespace {

constexpr double kRadius = 1;

/// A block of 100 x 50 x 20 with a pocket 5 deep over x 10..20, y 10..20 of its top face.
struct PocketedBlock {
  PocketedBlock() {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(10, 10, 20, 20)), 5);
    part.Update();
  }
  /// The single edge where the pocket's side at x = 10 meets the block's top, as an intersection edge of the
  /// pocket and the pad.
  QORISpecObject_var RimAtTen() {
    rim = part.Reference(pocket.EdgeAt({10, 15, 20}));
    const auto container = part.PartFeature()->GetFeatContainer();
    const auto startUp = FindStartUp("QORISpecObject", MfIntersectionEdge, MfIntersectionEdge, container);
    const QORISpecObject_var edge = startUp->Instanciate(QORUnicodeString(L"Edge.1"), container, 0);
    const auto access = As<QORISpecAttrAccess>(edge);
    access->SetInteger(QORKeySetKivo::GetKeyFeatureIntersectionEdgeResolution(access),
                       QORIMfIntersectionEdge::SngEdge * 10000 + QORIMfIntersectionEdge::GeneratedEdges);
    access->SetInteger(QORKeySetKivo::GetKeyFeatureIntersectionEdgeNumerobis(access), MfIE_Current);
    access->SetSpecObject(QORKeySetKivo::GetKeyFeatureIntersectionEdgeFirstOperand(access), pocket.Spec().Get(), 0);
    access->SetSpecObject(QORKeySetKivo::GetKeyFeatureIntersectionEdgeSecondOperand(access), pad.Spec().Get(), 0);
    access->SetSpecObject(QORKeySetKivo::GetKeyFeatureIntersectionEdgeAreteInit(access), rim.Spec().Get());
    return edge;
  }
  Workbench::Part part;
  Workbench::Feature pad, pocket;
  Workbench::Reference rim;
};

/// What a fillet of kRadius takes off a right-angled convex edge of that length.
double RoundedOff(double length) { return (1 - std::numbers::pi / 4) * kRadius * kRadius * length; }

}  // namespace

TEST(IntersectionEdgeFillet, ThatItsResolutionScopeGivesNoCellsIsLostAndTheEdgesLeftAreDressed) {
  PocketedBlock block;
  const QORISpecObject_var rim = block.RimAtTen();
  // The pocket's rim edge at x = 20, picked, and the intersection edge added to the fillet's edges.
  const Workbench::Feature fillet = block.part.Fillet({block.pocket.EdgeAt({20, 15, 20})}, kRadius);
  const auto access = As<QORISpecAttrAccess>(fillet.Spec());
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey(Workbench::kEdges), rim.Get(), 0), S_OK);
  block.part.Update();
  ASSERT_FALSE(fillet.Error());
  // An intersection edge answers no selector in the fillet's input: the fillet warns of it and rounds the
  // picked edge alone, whatever the intersection edge's own build found when it was brought up to date.
  EXPECT_FALSE(fillet.Warning().empty());
  EXPECT_NEAR(block.part.Volume(), 100 * 50 * 20 - 10 * 10 * 5 - RoundedOff(10), 1e-4);
}
