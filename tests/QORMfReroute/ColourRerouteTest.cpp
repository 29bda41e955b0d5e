// The colour run of the reroute manager on a real part: a face feature that colours a pad's top, under the
// pad, follows the pad when it still resolves on the new support, and is removed when the cells it coloured
// cannot be found on the new support; one found again on a twin surface or a twin pad goes under the twin, and
// follows its face when the twin's part updates.

#include <gtest/gtest.h>

#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/QORMfReroute/QORMfBRepReroute.h"
#include "Kivaform/QORMfReroute/QORMfRerouteManager.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrApplicativeAttributes.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Workbench/Builder/Part.h"

namespace {

constexpr const char* kRerouteText = "Erreur QORMfRerouteManagerObj::RerouteColor;";
constexpr const char* kFromCellText = "Erreur QORMfRerouteManagerObj::DoReplaceFromCell2;";

/// The colour that a colour feature gives its faces, as red, green and blue; empty when it gives none.
std::vector<unsigned int> ColourOf(const QORISpecObject_var& colour) {
  QORVisPropertiesValues values;
  if (FAILED(As<QORIVisProperties>(colour)->GetPropertiesAtt(values, QORVPColor, QORVPMesh))) return {};
  unsigned int red = 0, green = 0, blue = 0;
  values.GetColor(red, green, blue);
  return {red, green, blue};
}

/// A pad whose top face is coloured by a face feature under it, and a pad in another body.
class ColourReroute : public ::testing::Test {
 protected:
  void SetUp() override {
    part.WorkIn(part.NewBody());
    other = part.Pad(Workbench::Rectangle(10, 10), 5);
    part.Update();
    factoryOwner = As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP"));
    ASSERT_TRUE(factoryOwner);
    const QORIBRepAccess_var top = factoryOwner->GetBRepAccessFactory()->DecodeInScope(
        QORTopology_var(As<QORTopology>(pad.FaceAt({50, 25, 20}).cell)),
        QORMfGNServices::GetScope(pad.Spec(), nullptr, 0), MfSelectInitReuse);
    ASSERT_TRUE(top);
    colour = As<QORIFeaturize>(top)->FeaturizeF(MfNoDuplicateFeature);
    ASSERT_TRUE(colour);
    ASSERT_EQ(As<QORIDescendants>(pad.Spec())->Append(colour), S_OK);
    ASSERT_EQ(As<QORIProperty>(colour)->SetProperty("FeatureForColor", {}), S_OK);
  }
  void TearDown() override {
    if (factoryOwner) factoryOwner->DeleteBRepAccessFactory();
  }
  bool ColourIsUnderThePad() {
    return As<QORIDescendants>(pad.Spec())->GetDirectChildren("QORIMfBRep").Locate(colour) != 0;
  }

  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature other;
  QORIBRepAccessFactoryPriv_var factoryOwner;
  QORISpecObject_var colour;
};

}  // namespace

TEST_F(ColourReroute, AColourThatStillResolvesOnItsNewSupportIsLeftAlone) {
  QORMfRerouteManager manager;
  QORListValQORBaseUnknown_var accesses;
  ASSERT_EQ(manager.Initialize(2, pad.Spec(), accesses), S_OK);
  EXPECT_TRUE(accesses.IsEmpty()) << "a colour run lists no accesses";
  ASSERT_EQ(manager.SetFeature(pad.Spec()), S_OK);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(manager.Resolve(), S_OK);
  EXPECT_TRUE(recorder.Codes().empty());
  EXPECT_TRUE(ColourIsUnderThePad());
  EXPECT_EQ(manager.Resolve(), E_FAIL) << "the colour list is emptied by the first";
  EXPECT_TRUE(recorder.Has(9601, kRerouteText));
}

TEST_F(ColourReroute, AColourWhoseCellsAreNotFoundOnTheNewSupportIsRemoved) {
  QORMfRerouteManager manager;
  QORListValQORBaseUnknown_var accesses;
  ASSERT_EQ(manager.Initialize(2, pad.Spec(), accesses), S_OK);
  // The new support is the other pad's result, where nothing of the first pad's top is found again.
  ASSERT_EQ(manager.SetFeature(QORMfProceduralServices::GetFeatResultOut(other.Spec(), 0)), S_OK);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(manager.Resolve(), S_OK) << "a colour feature's failure does not stop the run";
  EXPECT_TRUE(recorder.Has(9205, kFromCellText));
  EXPECT_FALSE(ColourIsUnderThePad());
}

TEST_F(ColourReroute, OnlyAColourRunRecordsAndOnlyWhatCarriesAColour) {
  QORBreadcrumbRecorder recorder;
  {
    QORMfRerouteManager manager;
    QORListValQORBaseUnknown_var accesses;
    ASSERT_EQ(manager.Initialize(1, pad.Spec(), accesses), S_OK);
    EXPECT_TRUE(recorder.Has(9501, "Erreur QORMfRerouteManagerObj::FindColor;")) << "mode 1 records no colour";
    ASSERT_EQ(manager.SetFeature(other.Spec()), S_OK);
    EXPECT_EQ(manager.Resolve(), E_FAIL);
  }
  As<QORIProperty>(colour)->RemoveProperty("FeatureForColor");
  QORMfRerouteManager manager;
  QORListValQORBaseUnknown_var accesses;
  ASSERT_EQ(manager.Initialize(2, pad.Spec(), accesses), S_OK);
  ASSERT_EQ(manager.SetFeature(other.Spec()), S_OK);
  recorder.Clear();
  EXPECT_EQ(manager.Resolve(), E_FAIL) << "nothing recorded in mode 2";
  EXPECT_TRUE(recorder.Has(9601, kRerouteText));
  EXPECT_TRUE(ColourIsUnderThePad());
}

namespace {

/// Two extruded surfaces made alike in a geometrical set, each its own result; a colour feature designates the
/// face of the first.
class TwinSurfaceColour : public ::testing::Test {
 protected:
  void SetUp() override {
    part.NewGeometricalSet();
    surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
    twin = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
    part.Update();
    factoryOwner = As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP"));
    ASSERT_TRUE(factoryOwner);
    const QORIBRepAccess_var face = FaceOf(surface);
    ASSERT_TRUE(face);
    const QORISpecObject_var colour = As<QORIFeaturize>(face)->FeaturizeF(MfNoFeatureSupport);
    ASSERT_TRUE(colour && As<QORIMfFsur>(colour));
    ASSERT_EQ(As<QORIDescendants>(surface.Spec())->Append(colour), S_OK);
    ASSERT_EQ(As<QORIProperty>(colour)->SetProperty("FeatureForColor", {}), S_OK);
    QORVisPropertiesValues red;
    red.SetColor(200, 10, 20);
    ASSERT_EQ(As<QORIVisProperties>(colour)->SetPropertiesAtt(red, QORVPColor, QORVPMesh), S_OK);
  }
  void TearDown() override {
    if (factoryOwner) factoryOwner->DeleteBRepAccessFactory();
  }
  static QORListValQORISpecObject_var ColoursUnder(const Workbench::Feature& feature) {
    QORListValQORISpecObject_var colours;
    for (const QORISpecObject_var& child : As<QORIDescendants>(feature.Spec())->GetDirectChildren("QORIMfBRep"))
      if (As<QORIProperty>(child)->HasProperty("FeatureForColor")) colours.Append(child);
    return colours;
  }
  /// The access of the coloured face of one of the two surfaces.
  QORIBRepAccess_var FaceOf(const Workbench::Feature& feature) const {
    return factoryOwner->GetBRepAccessFactory()->DecodeInScope(
        QORTopology_var(As<QORTopology>(feature.FaceAt(kFace).cell)),
        QORMfGNServices::GetScope(feature.Spec(), nullptr, 0), MfSelectInitReuse);
  }
  /// The one colour under the twin is the first's red, and after the twin grows the part updates and the
  /// colour follows the twin's face.
  void ExpectTheColourMovedAndFollowingTheTwin() {
    const QORListValQORISpecObject_var moved = ColoursUnder(twin);
    ASSERT_EQ(moved.Size(), 1);
    EXPECT_EQ(ColourOf(moved[1]), (std::vector<unsigned int>{200, 10, 20}));
    twin.SetLength(15);
    ASSERT_NO_THROW(part.Update());
    const QORListValQORBaseUnknown_var cells = As<QORIMfBRep>(moved[1])->GetCells(twin.Spec());
    ASSERT_EQ(cells.Size(), 1);
    EXPECT_TRUE(cells[1] == twin.FaceAt({20, 0, 7.5}).cell);
  }

  static constexpr QORMathPoint kFace{20, 0, 5};
  Workbench::Part part;
  Workbench::Feature surface, twin;
  QORIBRepAccessFactoryPriv_var factoryOwner;
};

}  // namespace

TEST_F(TwinSurfaceColour, AColourMovedOntoTheTwinColoursItsFaceAndThePartStillUpdates) {
  QORMfRerouteManager manager;
  QORListValQORBaseUnknown_var accesses;
  ASSERT_EQ(manager.Initialize(2, surface.Spec(), accesses), S_OK);
  ASSERT_EQ(manager.SetFeature(twin.Spec()), S_OK);
  EXPECT_EQ(manager.Resolve(), S_OK);
  EXPECT_TRUE(ColoursUnder(surface).IsEmpty()) << "the colour left the surface";
  ExpectTheColourMovedAndFollowingTheTwin();
}

TEST_F(TwinSurfaceColour, APacketMovingTheColourOntoTheTwinLeavesAPartThatStillUpdates) {
  const QORListValQORISpecObject_var colours = ColoursUnder(surface);
  ASSERT_EQ(colours.Size(), 1);
  QORRawCollint results;
  QORListValQORUnicodeString messages;
  QORMfBRepReroute::ReplacePacket(As<QORIMfBRep>(colours[1]), {QORUnicodeString("label")}, {FaceOf(surface)},
                                  {FaceOf(twin)}, results, messages);
  ExpectTheColourMovedAndFollowingTheTwin();
}

namespace {

/// Two pads made alike, the first alone in the main body and its twin alone in another; the side face at x = 0
/// of the first is coloured as a colouring command does it.
class TwinPadColour : public ::testing::Test {
 protected:
  void SetUp() override {
    part.WorkIn(part.NewBody());
    twin = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    QORListPtrQORIBRepAccess faces;
    faces.Append(QORBRepDecode(As<QORCell>(pad.FaceAt(kSide).cell), QORMfGNServices::GetScope(pad.Spec(), nullptr, 0)));
    ASSERT_TRUE(faces[1]);
    QORRawCollint failed;
    ASSERT_EQ(QORZvrBRepAttributeServices::SetAttributesOrColorOnFaces(faces, nullptr, nullptr, {200}, {10}, {20}, {},
                                                                       QORZvrBRepAttributeServices::kColours, failed),
              S_OK);
    ASSERT_EQ(ColoursUnder(pad).Size(), 1);
    ASSERT_FALSE(As<QORIMfFsur>(ColoursUnder(pad)[1])) << "the colour services make face features of the result";
  }
  static QORListValQORISpecObject_var ColoursUnder(const Workbench::Feature& feature) {
    QORListValQORISpecObject_var colours;
    for (const QORISpecObject_var& child : As<QORIDescendants>(feature.Spec())->GetAllChildren("QORIMfBRep"))
      if (As<QORIProperty>(child)->HasProperty("FeatureForColor")) colours.Append(child);
    return colours;
  }

  static constexpr QORMathPoint kSide{0, 25, 10};
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature twin;
};

}  // namespace

TEST_F(TwinPadColour, AColourOnAFirstPadsFaceMovesOntoTheTwinsMatchingFace) {
  QORMfRerouteManager manager;
  QORListValQORBaseUnknown_var accesses;
  ASSERT_EQ(manager.Initialize(2, pad.Spec(), accesses), S_OK);
  ASSERT_EQ(manager.SetFeature(twin.Spec()), S_OK);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(manager.Resolve(), S_OK);
  EXPECT_TRUE(recorder.Has(96035, kRerouteText)) << "a first pad takes nothing in";
  EXPECT_TRUE(ColoursUnder(pad).IsEmpty()) << "the colour left the pad";
  const QORListValQORISpecObject_var moved = ColoursUnder(twin);
  ASSERT_EQ(moved.Size(), 1);
  EXPECT_EQ(ColourOf(moved[1]), (std::vector<unsigned int>{200, 10, 20}));

  // The twin grows: the part updates, and the colour stays on the twin's side face.
  twin.SetLength(30);
  ASSERT_NO_THROW(part.Update());
  const QORListValQORBaseUnknown_var cells = As<QORIMfBRep>(moved[1])->GetCells(twin.Spec());
  ASSERT_EQ(cells.Size(), 1);
  EXPECT_TRUE(cells[1] == twin.FaceAt({0, 25, 15}).cell);
}
