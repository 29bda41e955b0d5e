// Initial edges on a real part: a block of 100 x 50 x 20 with a pocket 5 deep over x 10..20, y 10..20 of
// its top face. An initial edge made from the pocket's rim at (10, 15, 20) lies between the pocket's wall at
// x = 10 and the block's top face, and is computed again at every build by intersecting the two.

#include <gtest/gtest.h>

#include "Host/Features/QORIDescendants.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Modeler/QORIMfBRepFactory.h"
#include "Host/Modeler/QORMfFeaturizeModes.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfInitialEdge.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

QORMathPoint CentreOf(const QORBaseUnknown_var& cell) { return dynamic_cast<QORCell*>(cell.Get())->EstimateCenter(); }

class InitialEdge : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(10, 10, 20, 20)), 5);
    part.Update();
    part.Reference(pad.FaceAt({50, 25, 0}));
  }
  QORIBRepAccess_var RimAt(const QORMathPoint& point) {
    return QORBRepDecode(As<QORCell>(pocket.EdgeAt(point).cell), QORMfGNServices::GetScope(pocket.Spec(), nullptr, 0));
  }
  /// An initial edge made by the part's factory from the edge access, placed among the references.
  QORISpecObject_var MakeEdge(const QORIBRepAccess_var& access) {
    const auto factory = As<QORIMfBRepFactory>(part.PartFeature()->GetFeatContainer());
    QORIMfBRep_var made;
    factory->CreateMfInitialEdge(made, access, MfFeaturizeInitial, QORBaseUnknown_var(pocket.Spec().Get()));
    const auto edge = made ? As<QORISpecObject>(made) : QORISpecObject_var();
    if (edge) As<QORIDescendants>(part.Find("References").Spec())->Append(edge);
    return edge;
  }

  Workbench::Part part;
  Workbench::Feature pad, pocket;
};

TEST_F(InitialEdge, MadeFromARimItLiesWhereThePocketWallMeetsTheTopFace) {
  const auto edge = MakeEdge(RimAt({10, 15, 20}));
  ASSERT_TRUE(edge);
  const auto initial = As<QORIMfInitialEdge>(edge);
  ASSERT_TRUE(initial);
  EXPECT_TRUE(initial->GetBRep1());
  EXPECT_TRUE(initial->GetBRep2());
  const auto cells = As<QORIMfBRep>(edge)->GetCells(QORISpecObject_var());
  ASSERT_EQ(cells.Size(), 1);
  const QORMathPoint c = CentreOf(cells[1]);
  EXPECT_NEAR(c.GetX(), 10, 1e-6);
  EXPECT_NEAR(c.GetY(), 15, 1e-6);
  EXPECT_NEAR(c.GetZ(), 20, 1e-6);
}

}  // namespace
