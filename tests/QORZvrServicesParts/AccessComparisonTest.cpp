// A B-rep access compares as the feature its feature decodes it into; an access whose feature has no
// decode method stands for no feature.

#include <gtest/gtest.h>

#include "Host/Kernel/QORTopology.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORIDecodeMethod.h"
#include "Host/Modeler/Errors/QORZvrErrors.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"

namespace {

// Turns an element picked on a feature into its B-rep access. The answer is empty when the feature
// has no scope or the scope no factory, so callers have to check it.
QORBaseUnknown_var AccessOf(const Workbench::Element& element) {
  QORBrpScope* scope = Workbench::WbFeatureServices::ScopeOf(element.feature);
  QORBRepAccessFactory* factory = scope ? QORMfBRepUtils::GetInternalBRepAccessFactory(scope) : nullptr;
  if (!factory) return {};
  const QORIBRepAccess_var access =
      factory->DecodeInScope(QORTopology_var(dynamic_cast<QORTopology*>(element.cell.Get())), scope, MfSelectInitNew);
  return access;
}

}  // namespace

TEST(OrderingServices, ABRepAccessWhoseFeatureCannotDecodeItRegistersAFailure) {
  Workbench::Part part;
  const auto sketch = part.NewSketch(Workbench::Rectangle(100, 50));
  const auto pad = part.Pad(sketch, 20);
  // The update comes before the edge is picked and decoded, as both work on computed geometry.
  part.Update();
  // The point {50, 0, 0} is the middle of a long side of the 100 by 50 rectangle, so it names one
  // edge and no corner.
  const QORBaseUnknown_var edge = AccessOf(sketch.EdgeAt({50, 0, 0}));
  ASSERT_TRUE(edge);
  // The case rests on this: if the sketch could decode its accesses, the comparison below would
  // have a feature to work with.
  ASSERT_FALSE(As<QORIDecodeMethod>(sketch.Spec()));
  const auto failures = QORZvrErrors::GetFailureCount();
  // The value 5 is no possible order, so finding it again after the call shows that a failure
  // leaves the output alone.
  int order = 5;
  EXPECT_EQ(QORZvrOrderingServices::ComparePosition(edge, pad.Spec(), order), E_FAIL);
  EXPECT_EQ(QORZvrErrors::GetFailureCount(), failures + 1);
  EXPECT_EQ(order, 5);
  int padOrder = 5;
  // The same pair compares once the sketch stands in for its edge, at -1 because it lies before
  // the pad. The failure above therefore comes from the access and not from the two features.
  EXPECT_EQ(QORZvrOrderingServices::ComparePosition(sketch.Spec(), pad.Spec(), padOrder), S_OK)
      << "the sketch itself compares";
  EXPECT_EQ(padOrder, -1);
}
