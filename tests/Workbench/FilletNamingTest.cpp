// The naming of a fillet's faces: the faces it trims keep their own names and do not take in the round it
// makes, the round and its tangent edges can be named in the fillet's own result, and a dress-up face label
// built from the edge the fillet rounds finds the round.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Workbench/Builder/Part.h"
#include "tests/Workbench/ReferenceMatchers.h"

using namespace WorkbenchMatchers;
using Workbench::Part;
using Workbench::Rectangle;

namespace {
constexpr double kPi = std::numbers::pi;

/// The extended label of an element in the scope of the feature it was picked on.
QORUnicodeString LabelOf(const Workbench::Element& element, QORMfBRepType type = MfRelimitedBRepType) {
  QORBrpScope* scope = Workbench::WbFeatureServices::ScopeOf(element.feature);
  QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(scope);
  const QORIBRepAccess_var access =
      factory->DecodeInScope(QORTopology_var(dynamic_cast<QORTopology*>(element.cell.Get())), scope, MfSelectInitNew);
  return access ? access->GetExtendedLabel(element.feature, type) : QORUnicodeString();
}

/// The cells a label names in the result of a feature.
QORListValQORBaseUnknown_var CellsIn(const QORUnicodeString& label, const Workbench::Feature& feature) {
  const QORReportSelect_var selector = QORMfBRepResolve::GetSelector(label);
  QORListValQORBaseUnknown_var cells;
  if (selector)
    QORMfBRepResolve::Resolve(selector.Get(), Workbench::WbFeatureServices::ScopeOf(feature.Spec()),
                              MfResolveMode_Default, cells);
  return cells;
}

/// A 100 x 50 x 20 block whose front top edge is rounded with a radius of 5.
struct RoundedBlock {
  Part part;
  Workbench::Feature pad = part.Pad(Rectangle(100, 50), 20);
  Workbench::Feature fillet;
  /// A point in the middle of the round.
  const QORMathPoint onRound{50, 5 - 5 * std::cos(kPi / 4), 15 + 5 * std::sin(kPi / 4)};

  RoundedBlock() {
    part.Update();
    fillet = part.Fillet({pad.EdgeAt({50, 0, 20})}, 5);
    part.Update();
  }
};
}  // namespace

TEST(FilletNaming, TheFacesItTrimsResolveToThemselvesAlone) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  auto top = part.Reference(pad.FaceAt({50, 25, 20}));
  auto front = part.Reference(pad.FaceAt({50, 0, 10}));
  part.Fillet({pad.EdgeAt({50, 0, 20})}, 5);
  part.Update();
  EXPECT_THAT(top, IsFaceThrough({50, 25, 20})) << "the round is made from the edge, not from the top";
  EXPECT_THAT(front, IsFaceThrough({50, 0, 10}));
}

TEST(FilletNaming, TheRoundAndItsTangentEdgesAreNamedInTheFilletsOwnResult) {
  RoundedBlock block;
  const struct {
    Workbench::Element element;
    short dimension;
    QORMathPoint point;
  } cases[] = {{block.fillet.FaceAt(block.onRound), 2, block.onRound},
               {block.fillet.EdgeAt({50, 5, 20}), 1, {50, 5, 20}},
               {block.fillet.EdgeAt({50, 0, 15}), 1, {50, 0, 15}}};
  for (const auto& with : cases) {
    ASSERT_TRUE(with.element) << with.dimension;
    QORUnicodeString label;
    ASSERT_NO_THROW(label = LabelOf(with.element)) << with.dimension;
    ASSERT_FALSE(label.IsEmpty()) << with.dimension;
    const QORListValQORBaseUnknown_var cells = CellsIn(label, block.fillet);
    ASSERT_EQ(cells.Size(), 1) << label.ConvertToChar();
    const auto* cell = CellOf(cells[1]);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetDimension(), with.dimension);
    EXPECT_TRUE(Workbench::WbFeatureServices::IsOn(cell, with.point)) << label.ConvertToChar();
  }
}

TEST(FilletNaming, ADressUpFaceLabelOfTheRoundedEdgeFindsTheRound) {
  RoundedBlock block;
  const QORUnicodeString edge = LabelOf(block.pad.EdgeAt({50, 0, 20}));
  ASSERT_FALSE(edge.IsEmpty());
  const QORUnicodeString round = QOREtiquetteServices::CreateGNExtendedLabelContextual(block.fillet.Spec(), edge, 0);
  ASSERT_FALSE(round.IsEmpty());
  const QORListValQORBaseUnknown_var cells = CellsIn(round, block.fillet);
  ASSERT_EQ(cells.Size(), 1) << round.ConvertToChar();
  EXPECT_TRUE(Workbench::WbFeatureServices::IsOn(CellOf(cells[1]), block.onRound));
}
