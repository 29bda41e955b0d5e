// A colour given to one side face of a real pad stays on that face through the pad's rebuilds: a longer pad, a
// sketch moved under it, and saving and opening the part. The colour B-rep feature that carries it designates
// the face that follows; where colours live on naming nodes, the new nodes of that face show the colour, and
// those of the other faces do not.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnFeatureServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORZvrBrepAttributes/ShownColour.h"
#include "tests/Support/QORTestFiles.h"

namespace {

constexpr unsigned int kRed = 200, kGreen = 10, kBlue = 20;
/// The priority under which a colour B-rep feature's colour reaches the nodes.
constexpr std::uint16_t kColourFeaturePriority = 80;

enum class Storage { ColourFeatures, NamingNodes };

/// A pad on a rectangle sketch of 100 x 50, 20 high, whose side face at x = 0 is coloured.
class ColouredSide : public ::testing::TestWithParam<Storage> {
 protected:
  void SetUp() override {
    sketch = part.NewSketch(Workbench::Rectangle(100, 50));
    pad = part.Pad(sketch, 20);
    part.Update();
    if (OnNodes()) {
      ASSERT_EQ(As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(part.PartFeature())->ActivateGPOnNodes(), S_OK);
    }
    QORListPtrQORIBRepAccess faces;
    faces.Append(QORBRepDecode(As<QORCell>(pad.FaceAt({0, 25, 10}).cell), Scope()));
    ASSERT_TRUE(faces[1]);
    QORRawCollint failed;
    ASSERT_EQ(
        QORZvrBRepAttributeServices::SetAttributesOrColorOnFaces(faces, nullptr, nullptr, {kRed}, {kGreen}, {kBlue}, {},
                                                                 QORZvrBRepAttributeServices::kColours, failed),
        S_OK);
    ASSERT_EQ(ColourFeatures().Size(), 1);
    if (OnNodes()) {
      // What a colouring command does once the colour feature holds its colour: the feature's nodes take it.
      QORVisPropertiesValues values;
      values.SetColor(kRed, kGreen, kBlue);
      unsigned int owner = 0;
      unsigned short priority = 0;
      ASSERT_EQ(QORZvrColorOnFeatureServices::Dispatch(ColourFeatures()[1], 1, QORVPColor, values, owner, priority, 0,
                                                       QORIZvrColorOnContextServices::OnDemand),
                S_OK);
    }
  }
  bool OnNodes() const { return GetParam() == Storage::NamingNodes; }
  QORBrpScope* Scope() { return QORMfGNServices::GetScope(pad.Spec(), nullptr, 0); }
  QORListValQORISpecObject_var ColourFeatures() {
    QORListValQORISpecObject_var colours;
    for (const QORISpecObject_var& child : As<QORIDescendants>(pad.Spec())->GetAllChildren("QORIMfBRep"))
      if (As<QORIProperty>(child)->HasProperty("FeatureForColor")) colours.Append(child);
    return colours;
  }
  /// Whether the face through the point shows the colour: designated by a colour feature of that colour, or,
  /// on naming nodes, shown by the face's node under the colour feature's priority.
  bool ShowsTheColour(const QORMathPoint& point) {
    const QORBaseUnknown_var cell = pad.FaceAt(point).cell;
    if (OnNodes()) {
      QORListPtrQORBrpObject nodes;
      if (Scope()->FindNodesAssociatedToObject(cell, nodes) == 0) return false;
      const Shown shown = ColourShownBy(nodes[1]);
      return shown.red == kRed && shown.green == kGreen && shown.blue == kBlue &&
             shown.owner.GetPriority() == kColourFeaturePriority;
    }
    const QORISpecObject_var result = QORMfProceduralServices::GetFeatResultOut(pad.Spec(), 0);
    for (const QORISpecObject_var& colour : ColourFeatures()) {
      QORVisPropertiesValues values;
      unsigned int red = 0, green = 0, blue = 0;
      if (As<QORIVisProperties>(colour)->GetPropertiesAtt(values, QORVPColor, QORVPMesh) != S_OK) continue;
      values.GetColor(red, green, blue);
      if (red != kRed || green != kGreen || blue != kBlue) continue;
      for (const QORBaseUnknown_var& designated : As<QORIMfBRep>(colour)->GetCells(result))
        if (designated == cell) return true;
    }
    return false;
  }
  /// The points of the faces that show the colour, among the coloured side and three others.
  std::vector<std::string> Coloured(double dx, double height) {
    const struct {
      const char* name;
      QORMathPoint point;
    } faces[] = {{"coloured side", {dx, 25, height / 2}},
                 {"opposite side", {dx + 100, 25, height / 2}},
                 {"front", {dx + 50, 0, height / 2}},
                 {"top", {dx + 50, 25, height}}};
    std::vector<std::string> coloured;
    for (const auto& face : faces)
      if (ShowsTheColour(face.point)) coloured.push_back(face.name);
    return coloured;
  }

  Workbench::Part part;
  Workbench::Sketch sketch;
  Workbench::Feature pad;
};

const std::vector<std::string> kOnlyTheSide{"coloured side"};

}  // namespace

TEST_P(ColouredSide, TheColourStaysOnItsFaceThroughRebuilds) {
  EXPECT_EQ(Coloured(0, 20), kOnlyTheSide);

  pad.SetLength(30);
  part.Update();
  EXPECT_EQ(Coloured(0, 30), kOnlyTheSide) << "a longer pad";

  for (const std::string& name : sketch.Names()) ASSERT_TRUE(sketch.Move(name, 10, 0));
  part.Update();
  EXPECT_EQ(Coloured(10, 30), kOnlyTheSide) << "the sketch moved 10 along x";
  EXPECT_EQ(ColourFeatures().Size(), 1);
}

TEST_P(ColouredSide, TheColourIsSavedAndOpenedWithThePartAndFollowsItsFaceAfter) {
  for (const std::string& name : sketch.Names()) ASSERT_TRUE(sketch.Move(name, 10, 0));
  part.Update();
  const std::string name = pad.Name();
  part.Reopen((QORTestSupport::TempDir("ColourFollowsItsFace") / "Side.QORPart").string());
  pad = part.Find(name);
  EXPECT_EQ(Coloured(10, 20), kOnlyTheSide) << "after opening";
  ASSERT_EQ(ColourFeatures().Size(), 1);

  pad.SetLength(25);
  part.Update();
  EXPECT_EQ(Coloured(10, 25), kOnlyTheSide) << "a rebuild after opening";
}

INSTANTIATE_TEST_SUITE_P(Storage, ColouredSide, ::testing::Values(Storage::ColourFeatures, Storage::NamingNodes),
                         [](const auto& info) {
                           return info.param == Storage::NamingNodes ? "OnNamingNodes" : "OnColourFeatures";
                         });
