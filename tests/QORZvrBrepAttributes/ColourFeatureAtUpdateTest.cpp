// A part whose colours live on naming nodes gives a face the colour of the colour B-rep feature that designates
// it: at the update of a feature that is its own result, and when the part's colours are recomputed scope by
// scope.

#include <gtest/gtest.h>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORZvrBrepAttributes/ShownColour.h"

namespace {

using PAO = QORBrpPriorityAndOwnerAttr;

/// The priority under which a colour B-rep feature's colour reaches the nodes.
constexpr std::uint16_t kColourFeaturePriority = 80;

QORBrpScope* ScopeOf(const Workbench::Feature& feature) {
  return QORMfGNServices::GetScope(feature.Spec(), nullptr, 0);
}

QORBrpObject* NodeOf(const Workbench::Feature& feature, const QORMathPoint& point) {
  QORListPtrQORBrpObject nodes;
  QORBrpScope* scope = ScopeOf(feature);
  if (!scope || scope->FindNodesAssociatedToObject(feature.FaceAt(point).cell, nodes) == 0) return nullptr;
  return nodes[1];
}

/// A part with a pad and, in a geometrical set, an extruded surface; colours on naming nodes.
class ColourFeatureAtUpdate : public ::testing::Test {
 protected:
  void SetUp() override {
    part.NewGeometricalSet();
    surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
    part.Update();
    ASSERT_EQ(As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(part.PartFeature())->ActivateGPOnNodes(), S_OK);
    factoryOwner = As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP"));
    ASSERT_TRUE(factoryOwner);
  }
  void TearDown() override {
    if (factoryOwner) factoryOwner->DeleteBRepAccessFactory();
  }
  /// A colour B-rep feature under the feature on its face at the point, of the colour given. Like the colour
  /// features of a part, it has no support: it designates a face of the feature that holds it.
  QORISpecObject_var Colour(const Workbench::Feature& feature, const QORMathPoint& point, unsigned int red,
                            unsigned int green, unsigned int blue) {
    const QORIBRepAccess_var face = factoryOwner->GetBRepAccessFactory()->DecodeInScope(
        QORTopology_var(As<QORTopology>(feature.FaceAt(point).cell)), ScopeOf(feature), MfSelectInitReuse);
    if (!face) return {};
    const QORISpecObject_var colour = As<QORIFeaturize>(face)->FeaturizeF(MfNoFeatureSupport);
    if (!colour) return {};
    As<QORIDescendants>(feature.Spec())->Append(colour);
    As<QORIProperty>(colour)->SetProperty("FeatureForColor", {});
    QORVisPropertiesValues values;
    values.SetColor(red, green, blue);
    As<QORIVisProperties>(colour)->SetPropertiesAtt(values, QORVPColor, QORVPMesh);
    return colour;
  }

  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature surface;
  QORIBRepAccessFactoryPriv_var factoryOwner;
};

}  // namespace

TEST_F(ColourFeatureAtUpdate, ASurfaceThatIsItsOwnResultTakesItsColourFeaturesColourAtItsUpdate) {
  const QORISpecObject_var colour = Colour(surface, {20, 0, 5}, 200, 10, 20);
  ASSERT_TRUE(colour);
  surface.SetLength(15);
  ASSERT_NO_THROW(part.Update());
  const Shown shown = ColourShownBy(NodeOf(surface, {20, 0, 5}));
  EXPECT_EQ((std::vector<unsigned int>{shown.red, shown.green, shown.blue}), (std::vector<unsigned int>{200, 10, 20}));
  EXPECT_EQ(shown.owner.GetPriority(), kColourFeaturePriority);
}

TEST_F(ColourFeatureAtUpdate, ARecomputationOfThePartsColoursGivesEachColourFeaturesFaceItsColour) {
  ASSERT_TRUE(Colour(pad, {50, 25, 20}, 200, 10, 20));
  ASSERT_TRUE(Colour(pad, {0, 25, 10}, 0, 90, 0));
  const auto component = QORCreateInstance<QORIZvrColorOnContextServices>("ZvrColorOnContextServices");
  ASSERT_TRUE(component);
  ASSERT_EQ(component->RecomputePartColorsInfosOnNodes(part.PartFeature()), S_OK);
  const Shown top = ColourShownBy(NodeOf(pad, {50, 25, 20}));
  const Shown side = ColourShownBy(NodeOf(pad, {0, 25, 10}));
  EXPECT_EQ((std::vector<unsigned int>{top.red, top.green, top.blue}), (std::vector<unsigned int>{200, 10, 20}));
  EXPECT_EQ((std::vector<unsigned int>{side.red, side.green, side.blue}), (std::vector<unsigned int>{0, 90, 0}));
  EXPECT_EQ(top.owner.GetPriority(), kColourFeaturePriority);
  const Shown bottom = ColourShownBy(NodeOf(pad, {50, 25, 0}));
  EXPECT_NE(bottom.owner.GetPriority(), kColourFeaturePriority) << "a face no colour feature designates";

  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(component->RecomputePartColorsInfosOnNodes(pad.Spec()), E_FAIL)
      << "a pad cannot start a recomputation of the part's colours";
  EXPECT_TRUE(crumbs.Has(1007, "QORZvrColorOnContextServicesImpl::RecomputePartColorsInfosOnNodes erreur"));
  EXPECT_EQ(component->RecomputePartColorsInfosOnNodes(QORBaseUnknown_var()), E_FAIL) << "no graph";
}
