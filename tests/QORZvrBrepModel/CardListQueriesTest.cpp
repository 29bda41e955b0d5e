// The card-list queries on a real pad whose top front edge is rounded: the groups of a face, an edge and a
// corner, the faces of either side of an edge and around a vertex, the sharpness of a box edge and of a
// tangent edge, and the feature that first made an element.

#include <gtest/gtest.h>

#include "Support/QORTestRaised.h"

#include <functional>
#include <string>
#include <vector>

#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

using Resolve = QORMfBRepResolve;
using QORTestSupport::RaisedBy;

/// A 100 x 50 pad, 20 high, then its top front edge (y = 0, z = 20) rounded with a radius of 5.
class RoundedBox : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    padScope = QORMfGNServices::GetScope(pad.Spec(), nullptr, 0);
    fillet = part.Fillet({pad.EdgeAt({50, 0, 20})}, 5);
    part.Update();
    filletScope = QORMfGNServices::GetScope(fillet.Spec(), nullptr, 0);
    ASSERT_TRUE(padScope && filletScope);
  }

  static QORReportSelect_var Select(QORBrpScope* scope, const Workbench::Element& element, int kind) {
    EXPECT_TRUE(element);
    return QORReportSelect::GetSelect(scope, element.cell, kind);
  }
  QORReportSelect_var PadEdge(const QORMathPoint& point) {
    return Select(padScope, pad.EdgeAt(point), QORReportSelect::RelimitedEdge);
  }
  QORReportSelect_var Corner(const QORMathPoint& point) {
    return Select(padScope, pad.VertexAt(point), QORReportSelect::Vertex);
  }
  QORReportSelect_var PadFace(const QORMathPoint& point) {
    return Select(padScope, pad.FaceAt(point), QORReportSelect::RelimitedFace);
  }
  QORINamingContext_var Context() const { return As<QORINamingContext>(pad.Spec()->GetFeatContainer()); }
  /// Whether the list holds the cell of that element.
  static bool Holds(const QORListValQORBaseUnknown_var& cells, const Workbench::Element& element) {
    for (const auto& cell : cells)
      if (cell.Get() == element.cell.Get()) return true;
    return false;
  }

  Workbench::Part part;
  Workbench::Feature pad;
  Workbench::Feature fillet;
  QORBrpScope* padScope = nullptr;
  QORBrpScope* filletScope = nullptr;
};

TEST_F(RoundedBox, AFaceHasOneGroupAnEdgeTwoAndACornerThree) {
  EXPECT_EQ(Resolve::GetCard(PadFace({50, 25, 20}).Get(), padScope), 1);
  EXPECT_EQ(Resolve::GetCard(PadEdge({100, 25, 0}).Get(), padScope), 2);
  EXPECT_EQ(Resolve::GetCard(Corner({100, 50, 0}).Get(), padScope), 3);
}

TEST_F(RoundedBox, ABoxEdgeHasItsTwoFacesOneOnEachSide) {
  const auto edge = PadEdge({100, 25, 0});
  QORListValQORBaseUnknown_var all, left, right, both;
  QORRawCollint cards{7};
  Resolve::GetFacesToEdge(edge.Get(), padScope, all, cards);
  EXPECT_EQ(all.Size(), 2);
  EXPECT_EQ(cards, (QORRawCollint{7, 1, 1})) << "card entries are appended";
  EXPECT_TRUE(Holds(all, pad.FaceAt({100, 25, 10})));
  EXPECT_TRUE(Holds(all, pad.FaceAt({50, 25, 0})));

  Resolve::GetFacesToEdge(edge.Get(), padScope, 1, left);
  Resolve::GetFacesToEdge(edge.Get(), padScope, 2, right);
  Resolve::GetFacesToEdge(edge.Get(), padScope, 0, both);
  ASSERT_EQ(left.Size(), 1);
  ASSERT_EQ(right.Size(), 1);
  EXPECT_NE(left[1].Get(), right[1].Get());
  EXPECT_EQ(both.Size(), 2);

  for (const int side : {-1, 3}) {
    const auto raised = RaisedBy([&] { Resolve::GetFacesToEdge(edge.Get(), padScope, side, both); });
    EXPECT_EQ(raised.errorClass, "QORMfErrOutOfRange") << side;
  }
  // A face label has one group only, which no side of an edge can be taken from.
  const auto face = PadFace({50, 25, 20});
  EXPECT_EQ(RaisedBy([&] { Resolve::GetFacesToEdge(face.Get(), padScope, 0, both); }).errorClass,
            "QORMfErrInternalError");
}

TEST_F(RoundedBox, ACornerGivesOneFacePerGroupAndRefusesAGroupOutsideItsCard) {
  const auto corner = Corner({100, 50, 0});
  QORListValQORBaseUnknown_var all, each;
  QORRawCollint cards;
  Resolve::GetFacesToVertex(corner.Get(), padScope, all, cards);
  EXPECT_EQ(cards, (QORRawCollint{1, 1, 1}));
  EXPECT_TRUE(Holds(all, pad.FaceAt({100, 25, 10})));
  EXPECT_TRUE(Holds(all, pad.FaceAt({50, 50, 10})));
  EXPECT_TRUE(Holds(all, pad.FaceAt({50, 25, 0})));
  for (int group = 1; group <= 3; ++group) {
    QORListValQORBaseUnknown_var one;
    Resolve::GetFacesToVertex(corner.Get(), padScope, group, one);
    ASSERT_EQ(one.Size(), 1) << group;
    EXPECT_EQ(one[1].Get(), all[group].Get()) << group;
  }
  Resolve::GetFacesToVertex(corner.Get(), padScope, 0, each);
  EXPECT_EQ(each.Size(), 3);
  for (const int group : {-1, 4}) {
    const auto raised = RaisedBy([&] { Resolve::GetFacesToVertex(corner.Get(), padScope, group, each); });
    EXPECT_EQ(raised.errorClass, "QORMfErrOutOfRange") << group;
  }
  // An edge label has two groups: too few for a vertex.
  const auto edge = PadEdge({100, 25, 0});
  EXPECT_EQ(RaisedBy([&] { Resolve::GetFacesToVertex(edge.Get(), padScope, 1, each); }).errorClass,
            "QORMfErrInternalError");
}

TEST_F(RoundedBox, ABoxEdgeIsSharpAndTheRoundedEdgeIsGoneWithItsSharpnessUndetermined) {
  EXPECT_EQ(Resolve::IsSharp(PadEdge({100, 25, 0}).Get(), padScope), MfSharpEdge);
  EXPECT_EQ(Resolve::IsSharp(PadEdge({50, 0, 20}).Get(), padScope), MfSharpEdge);
  // After the fillet the box edge still stands; the rounded edge is gone, and the two tangent edges of the
  // round, which lie on the top and on the front away from it, are not it: its sharpness is not determined.
  EXPECT_EQ(Resolve::IsSharp(PadEdge({100, 25, 0}).Get(), filletScope), MfSharpEdge);
  const auto rounded = PadEdge({50, 0, 20});
  QORListValQORBaseUnknown_var cells;
  EXPECT_EQ(RaisedBy([&] { Resolve::Resolve(rounded.Get(), filletScope, MfResolveMode_Default, cells); }).errorClass,
            "QORReportConnexityError");
  EXPECT_EQ(cells.Size(), 0);
  EXPECT_EQ(RaisedBy([&] { Resolve::GetCard(rounded.Get(), filletScope); }).errorClass, "QORReportConnexityError");
  EXPECT_EQ(Resolve::IsSharp(rounded.Get(), filletScope), MfUndeterminedSharpness);
  // A face or a corner is no edge: its sharpness is not determined.
  EXPECT_EQ(Resolve::IsSharp(PadFace({50, 25, 20}).Get(), padScope), MfUndeterminedSharpness);
  EXPECT_EQ(Resolve::IsSharp(Corner({100, 50, 0}).Get(), padScope), MfUndeterminedSharpness);
}

TEST_F(RoundedBox, AGoneEdgeIsUndeterminedForSharpnessAndHasNoInitialFeature) {
  // A pocket over the right end takes the edge between the top and the right face away.
  const auto edge = PadEdge({100, 25, 20});
  part.Pocket(part.NewSketch(fillet.FaceAt({50, 25, 20}), Workbench::Rectangle(80, -10, 120, 60)), 5);
  part.Update();
  QORBrpScope* pocketScope = QORMfGNServices::GetScope(part.LastShape().Spec(), nullptr, 0);
  ASSERT_TRUE(pocketScope);
  EXPECT_EQ(Resolve::IsSharp(edge.Get(), pocketScope), MfUndeterminedSharpness);
  EXPECT_FALSE(Resolve::GetInitialFeature(edge.Get(), pocketScope, MfNodeModification));
  // Only those two queries answer for a gone element; the others let the error through.
  QORListValQORBaseUnknown_var faces;
  EXPECT_EQ(RaisedBy([&] { Resolve::GetFacesToEdge(edge.Get(), pocketScope, 0, faces); }).errorClass,
            "QORReportConnexityError");
  EXPECT_EQ(RaisedBy([&] { Resolve::GetCard(edge.Get(), pocketScope); }).errorClass, "QORReportConnexityError");
  // The box edge that stayed is still sharp there.
  EXPECT_EQ(Resolve::IsSharp(PadEdge({100, 25, 0}).Get(), pocketScope), MfSharpEdge);
}

TEST_F(RoundedBox, TheInitialFeatureOfAnElementIsTheFeatureThatMadeIt) {
  const auto boxEdge = PadEdge({100, 25, 0});
  const auto corner = Corner({100, 50, 0});
  const auto top = PadFace({50, 25, 20});
  QORINamingContext_var context = Context();
  ASSERT_TRUE(context);
  for (QORBrpScope* scope : {padScope, filletScope}) {
    EXPECT_EQ(Resolve::GetInitialFeature(top.Get(), scope, MfNodeModification).Get(), pad.Spec().Get());
    EXPECT_EQ(Resolve::GetInitialFeature(boxEdge.Get(), scope, MfNodeModification).Get(), pad.Spec().Get());
    EXPECT_EQ(Resolve::GetInitialFeature(corner.Get(), scope, MfNodeModification).Get(), pad.Spec().Get());
  }
  EXPECT_EQ(Resolve::GetInitialFeature(top.Get(), context).Get(), pad.Spec().Get());
  EXPECT_EQ(Resolve::GetInitialFeature(boxEdge.Get(), context).Get(), pad.Spec().Get());
  EXPECT_EQ(Resolve::GetInitialFeature(corner.Get(), context).Get(), pad.Spec().Get());
  // A face the fillet modified still comes from the pad.
  const auto roundedTop = Select(filletScope, fillet.FaceAt({50, 25, 20}), QORReportSelect::RelimitedFace);
  EXPECT_EQ(Resolve::GetInitialFeature(roundedTop.Get(), filletScope, MfNodeModification).Get(), pad.Spec().Get());
}

TEST_F(RoundedBox, MissingArgumentsAreNamed) {
  const auto edge = PadEdge({100, 25, 0});
  QORListValQORBaseUnknown_var faces;
  QORRawCollint cards;
  QORINamingContext_var none;
  const std::vector<std::function<void()>> calls = {
      [&] { Resolve::GetCard(nullptr, padScope); },
      [&] { Resolve::GetFacesToEdge(nullptr, padScope, faces, cards); },
      [&] { Resolve::GetFacesToVertex(nullptr, padScope, 0, faces); },
      [&] { Resolve::IsSharp(nullptr, padScope); },
      [&] { Resolve::GetInitialFeature(nullptr, padScope, MfNodeModification); },
      [&] { Resolve::GetInitialFeature(nullptr, none); },
  };
  for (const auto& call : calls) {
    const auto raised = RaisedBy(call);
    EXPECT_EQ(raised.errorClass, "QORMfErrNullPointerAccess");
    EXPECT_EQ(raised.text, L"Selector");
  }
  EXPECT_EQ(RaisedBy([&] { Resolve::IsSharp(edge.Get(), nullptr); }).text, L"scope");
  EXPECT_EQ(RaisedBy([&] { Resolve::GetCard(edge.Get(), nullptr); }).text, L"scope");
  EXPECT_EQ(RaisedBy([&] { Resolve::GetInitialFeature(edge.Get(), none); }).text, L"namingContext");
}

TEST_F(RoundedBox, EachMissingArgumentIsRaisedFromItsOwnLine) {
  const auto edge = PadEdge({100, 25, 0});
  std::vector<QORRaiseRecord> raises;
  for (const auto& call : std::vector<std::function<void()>>{[&] { Resolve::GetCard(nullptr, padScope); },
                                                             [&] { Resolve::GetCard(edge.Get(), nullptr); }}) {
    QORBreadcrumbRecorder recorder;
    RaisedBy(call);
    ASSERT_EQ(recorder.Raises().size(), 1u);
    raises.push_back(recorder.Raises()[0]);
  }
  EXPECT_NE(raises[0].line, raises[1].line);
  for (const auto& raise : raises) {
    EXPECT_EQ(raise.code, 33339);
    EXPECT_NE(raise.file.find("QORMfBRepResolveCards.cpp"), std::string::npos) << raise.file;
  }
}

}  // namespace
