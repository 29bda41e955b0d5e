// The reroute manager on real parts: a replace run that moves a pad from one sketch to another, with a
// fillet on the pad's side edge following onto the new sketch's lines, a sketch's corner following its two
// lines, a surface's face following the wire it is swept from and an extrusion's side following the border
// edge of its surface; its refusals out of order, and the colour modes' switch of geometric reroute on update
// errors.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfRerouteManager.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"
#include "tests/Workbench/ReferenceMatchers.h"

namespace {

constexpr const char* kDoReplaceText = "Erreur QORMfRerouteManagerObj::DoReplace;";
constexpr const char* kFromAccessText = "Erreur QORMfRerouteManagerObj::DoReplaceFromBRepAccess;";

QORBaseUnknown_var ProfileOf(const Workbench::Feature& feature) {
  const auto access = As<QORISpecAttrAccess>(feature.Spec());
  return access->GetSpecObject(access->GetAttrKey(Workbench::kProfile));
}

/// A pad of a small square sketch, and a larger square sketch beside it.
struct TwoSketches {
  Workbench::Part part;
  Workbench::Sketch small = part.NewSketch(Workbench::Rectangle(10, 10));
  Workbench::Sketch large = part.NewSketch(Workbench::Rectangle(20, 20));
  Workbench::Feature pad = part.Pad(small, 5);
  TwoSketches() { part.Update(); }
  /// An access of the large sketch, to stand as a new element.
  QORBaseUnknown_var LargeEdge() const { return LargeEdgeAt({10, 0, 0}); }
  QORBaseUnknown_var LargeEdgeAt(const QORMathPoint& point) const {
    return QORBRepDecode(As<QORCell>(large.EdgeAt(point).cell), As<QORIGeometricalElement>(large.Spec()));
  }
  /// Replaces each line of the small sketch that an access names, its bottom or its right line, by the large
  /// sketch's line of the same name, through a manager initialized on the small sketch.
  HRESULT ReplaceBottomAndRightLines(QORMfRerouteManager& manager, const QORListValQORBaseUnknown_var& accesses) {
    QORListValQORBaseUnknown_var newElements;
    for (const QORBaseUnknown_var& access : accesses) {
      const QORBaseUnknown_var cell = As<QORIBRepAccess>(access)->GetCell();
      const bool bottom = cell == small.EdgeAt({5, 0, 0}).cell;
      EXPECT_TRUE(bottom || cell == small.EdgeAt({10, 5, 0}).cell) << "an access names neither line";
      newElements.Append(LargeEdgeAt(bottom ? QORMathPoint(10, 0, 0) : QORMathPoint(20, 10, 0)));
    }
    return manager.DoReplace(large.Spec(), newElements);
  }
};

/// An access of the element, on the feature it was picked on, to stand as a new element.
QORBaseUnknown_var Decoded(const Workbench::Element& element) {
  return QORBRepDecode(As<QORCell>(element.cell), As<QORIGeometricalElement>(element.feature));
}

/// The volume a fillet of that radius takes off a right-angled edge of that length.
double FilletCut(double radius, double length) { return (1 - std::numbers::pi / 4) * radius * radius * length; }

using WorkbenchMatchers::IsFaceThrough;
using WorkbenchMatchers::IsVertexAt;

}  // namespace

TEST(RerouteManager, AReplaceRunMovesThePadOntoTheNewSketch) {
  TwoSketches part;
  QORMfRerouteManager manager;
  QORListValQORBaseUnknown_var accesses;
  ASSERT_EQ(manager.Initialize(part.small.Spec(), accesses), S_OK);
  EXPECT_TRUE(accesses.IsEmpty()) << "nothing points at the small sketch's sub-elements";
  const QORListValQORBaseUnknown_var newElements{part.LargeEdge()};
  QORBreadcrumbRecorder recorder;
  // One new element for no access: the feature itself is replaced, no child is.
  EXPECT_EQ(manager.DoReplace(part.large.Spec(), newElements), S_OK);
  EXPECT_TRUE(recorder.Codes().empty());
  EXPECT_EQ(ProfileOf(part.pad), part.large.Spec());
  part.part.Update();
  EXPECT_NEAR(part.pad.Volume(), 20 * 20 * 5, 1e-6);
}

TEST(RerouteManager, AFilletOnThePadsSideEdgeFollowsTheSketchsLinesOntoTheNewSketch) {
  TwoSketches part;
  // The edge between the sides swept from the bottom line and the right line.
  const Workbench::Feature fillet = part.part.Fillet({part.pad.EdgeAt({10, 0, 2.5})}, 1);
  part.part.Update();
  ASSERT_NEAR(fillet.Volume(), 10 * 10 * 5 - FilletCut(1, 5), 1e-6);

  QORMfRerouteManager manager;
  QORListValQORBaseUnknown_var accesses;
  ASSERT_EQ(manager.Initialize(part.small.Spec(), accesses), S_OK);
  ASSERT_EQ(accesses.Size(), 2) << "the two lines the rounded edge is swept from";
  ASSERT_EQ(part.ReplaceBottomAndRightLines(manager, accesses), S_OK);
  part.part.Update();

  EXPECT_NEAR(fillet.Volume(), 20 * 20 * 5 - FilletCut(1, 5), 1e-6);
  const double off = 1 - std::numbers::sqrt2 / 2;
  EXPECT_TRUE(fillet.FaceAt({20 - off, off, 2.5})) << "the round lies on the large square's corner";
  EXPECT_EQ(fillet.FacesThrough({10 - off, off, 2.5}), 0);
}

TEST(RerouteManager, ARunIsRefusedOutOfOrder) {
  TwoSketches part;
  QORMfRerouteManager manager;
  EXPECT_EQ(manager.SetFeature(part.large.Spec()), E_FAIL) << "before Initialize";
  const QORListValQORBaseUnknown_var newElements{part.LargeEdge()};
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(manager.DoReplace(part.large.Spec(), newElements), E_FAIL);
  EXPECT_EQ(recorder.Codes(), (std::vector<int>{9101, 9301}));
  EXPECT_TRUE(recorder.Has(9101, kFromAccessText) && recorder.Has(9301, kDoReplaceText));

  QORListValQORBaseUnknown_var accesses;
  EXPECT_EQ(manager.Initialize(-1, part.small.Spec(), accesses), S_OK);
  recorder.Clear();
  EXPECT_EQ(manager.Initialize(0, part.small.Spec(), accesses), E_FAIL);
  EXPECT_TRUE(recorder.Has(9001, "Erreur QORMfRerouteManagerObj::Initialize;"));
  recorder.Clear();
  EXPECT_EQ(manager.DoReplace(part.large.Spec(), newElements), E_FAIL) << "still an analysis run";
  EXPECT_TRUE(recorder.Has(9301, kDoReplaceText));
  EXPECT_EQ(ProfileOf(part.pad), part.small.Spec());
}

TEST(RerouteManager, AnEmptyListStillReplacesTheFeatureAndSaysSo) {
  TwoSketches part;
  QORMfRerouteManager manager;
  QORListValQORBaseUnknown_var accesses;
  ASSERT_EQ(manager.Initialize(part.small.Spec(), accesses), S_OK);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(manager.DoReplace(part.large.Spec(), {}), S_OK);
  EXPECT_TRUE(recorder.Has(9302, kDoReplaceText));
  EXPECT_EQ(ProfileOf(part.pad), part.large.Spec());
}

TEST(RerouteManager, ABodyIsReplacedItselfWithoutAClone) {
  TwoSketches part;
  QORMfRerouteManager manager;
  QORListValQORBaseUnknown_var accesses;
  EXPECT_EQ(manager.Initialize(part.part.MainBody(), accesses), S_OK);
  EXPECT_TRUE(accesses.IsEmpty());
}

TEST(RerouteManager, AColourModeSwitchesGeometricRerouteOnForItsLife) {
  TwoSketches part;
  {
    QORMfRerouteManager manager;
    QORListValQORBaseUnknown_var accesses;
    EXPECT_EQ(manager.Initialize(1, part.pad.Spec(), accesses), S_OK);
    EXPECT_TRUE(accesses.IsEmpty());
    EXPECT_TRUE(QORMfBRepFLAGS::Get_GEOMETRIC_REROUTE_ON_UPDATE_ERROR());
    EXPECT_EQ(manager.SetFeature(part.large.Spec()), S_OK);
    EXPECT_EQ(manager.Resolve(), E_FAIL) << "mode 1 moves no colours";

    QORBreadcrumbRecorder recorder;
    const QORListValQORBaseUnknown_var cells{part.large.EdgeAt({10, 0, 0}).cell};
    EXPECT_EQ(manager.DoReplace(part.large.Spec(), cells), E_FAIL);
    EXPECT_EQ(recorder.Codes(), (std::vector<int>{9101, 9303})) << "the access replace is still tried";
  }
  EXPECT_FALSE(QORMfBRepFLAGS::Get_GEOMETRIC_REROUTE_ON_UPDATE_ERROR());
}

TEST(RerouteManager, AReplaceRunMovesAReferenceOnAFaceOfTheFeatureOntoTheNewFace) {
  Workbench::Part part;
  const auto lower = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0), 2), 5);
  const auto upper = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 20, 10, 20), 2), 5);
  const auto moved = part.Translate(lower, {0, 0, 5});
  part.Update();
  const auto face = part.ReferenceOnItsFeature(lower.FaceAt({2.5, 5, 0}));
  QORMfRerouteManager manager;
  QORListValQORBaseUnknown_var accesses;
  ASSERT_EQ(manager.Initialize(lower.Spec(), accesses), S_OK);
  ASSERT_EQ(accesses.Size(), 1) << "the one face of the surface that a reference points at";
  EXPECT_EQ(As<QORIBRepAccess>(accesses[1])->GetCell(), lower.FaceAt({2.5, 5, 0}).cell);
  const QORListValQORBaseUnknown_var newElements{
      QORBRepDecode(As<QORCell>(upper.FaceAt({2.5, 5, 20}).cell), As<QORIGeometricalElement>(upper.Spec()))};
  EXPECT_EQ(manager.DoReplace(upper.Spec(), newElements), S_OK);
  part.Update();
  EXPECT_TRUE(moved.FaceAt({2.5, 5, 25})) << "the translation takes the upper surface in";
  EXPECT_THAT(face, IsFaceThrough({2.5, 5, 20}));
}

TEST(RerouteManager, AReferenceOnASketchsCornerFollowsItsTwoLinesOntoTheNewSketch) {
  TwoSketches part;
  const auto corner = part.part.ReferenceOnItsFeature(part.small.VertexAt({10, 0, 0}));
  ASSERT_THAT(corner, IsVertexAt({10, 0, 0})) << "one corner of the small square";

  QORMfRerouteManager manager;
  QORListValQORBaseUnknown_var accesses;
  ASSERT_EQ(manager.Initialize(part.small.Spec(), accesses), S_OK);
  ASSERT_EQ(accesses.Size(), 2) << "the two lines the corner joins";
  ASSERT_EQ(part.ReplaceBottomAndRightLines(manager, accesses), S_OK);
  part.part.Update();
  EXPECT_THAT(corner, IsVertexAt({20, 0, 0})) << "the same corner of the large square";
}

TEST(RerouteManager, AReferenceOnASurfaceFollowsTheWireItIsSweptFromOntoTheNewSketch) {
  Workbench::Part part;
  const auto lower = part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0), 2);
  const auto upper = part.NewSketch(Workbench::Profile().Line(0, 20, 10, 20), 2);
  const auto surface = part.ExtrudedSurface(lower, 5);
  part.Update();
  const auto face = part.ReferenceOnItsFeature(surface.FaceAt({2.5, 5, 0}));

  QORMfRerouteManager manager;
  QORListValQORBaseUnknown_var accesses;
  ASSERT_EQ(manager.Initialize(lower.Spec(), accesses), S_OK);
  ASSERT_EQ(accesses.Size(), 1) << "the line the face is swept from";
  EXPECT_EQ(As<QORIBRepAccess>(accesses[1])->GetCell(), lower.EdgeAt({0, 5, 0}).cell);
  ASSERT_EQ(manager.DoReplace(upper.Spec(), {Decoded(upper.EdgeAt({0, 5, 20}))}), S_OK);
  part.Update();
  EXPECT_TRUE(surface.FaceAt({2.5, 5, 20})) << "the surface is swept from the upper line";
  EXPECT_THAT(face, IsFaceThrough({2.5, 5, 20}));
}

TEST(RerouteManager, AReferenceOnAnExtrusionsSideFollowsAReplaceOfTheExtrudedSurface) {
  Workbench::Part part;
  const auto lower = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0), 2), 5);
  const auto upper = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 20, 10, 20), 2), 5);
  const auto up = part.Line({0, 0, 0}, {0, 0, 1});
  part.Update();
  const auto extrusion = part.Extrusion(lower, up, 3);
  part.Update();
  // The side swept from the surface's border edge at y = 0.
  const auto side = part.Reference(extrusion.FaceAt({2.5, 0, 1.5}));

  QORMfRerouteManager manager;
  QORListValQORBaseUnknown_var accesses;
  ASSERT_EQ(manager.Initialize(lower.Spec(), accesses), S_OK);
  // The border edge the side is swept from, and the surface's face that the extrusion names it by as a
  // specific element.
  ASSERT_EQ(accesses.Size(), 2);
  QORListValQORBaseUnknown_var newElements;
  for (const QORBaseUnknown_var& access : accesses) {
    const QORBaseUnknown_var cell = As<QORIBRepAccess>(access)->GetCell();
    const bool face = cell == lower.FaceAt({2.5, 5, 0}).cell;
    ASSERT_TRUE(face || cell == lower.EdgeAt({2.5, 0, 0}).cell);
    newElements.Append(Decoded(face ? upper.FaceAt({2.5, 5, 20}) : upper.EdgeAt({2.5, 0, 20})));
  }
  ASSERT_EQ(manager.DoReplace(upper.Spec(), newElements), S_OK);
  part.Update();
  EXPECT_NEAR(extrusion.Volume(), 5 * 10 * 3, 1e-6);
  EXPECT_TRUE(extrusion.FaceAt({2.5, 5, 23})) << "the extrusion stands on the upper surface";
  EXPECT_THAT(side, IsFaceThrough({2.5, 0, 21.5}));
}
