// The graphic properties of a feature's scope on a real part: taken from the feature's visual properties,
// lent by the surface that a modification moves, given by an absorbed feature, brought up to date when a datum
// changes set; the views told to draw the nodes again, and the component that other libraries reach the
// services through.

#include <gtest/gtest.h>

#include "Host/Features/QORIProperty.h"
#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Modeler/Colors/QORZvlColor.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpVisuAttributeOnScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORViewer.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrPackedColor.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORZvrBrepAttributes/ShownColour.h"

namespace {

using Services = QORZvrColorOnNodeServices;
using Attribute = QORBrpVisuAttributeOnScope;
using PAO = QORBrpPriorityAndOwnerAttr;

/// The priority of a colour that a feature gives its own nodes.
constexpr std::uint16_t kFeaturePriority = 40;

/// A surface and its translation, in a body (ordered) or a geometrical set.
class MovedSurface : public ::testing::Test {
 protected:
  // The body or set is made first, so that the features that follow go into it. The line of 40 is
  // extruded by 10 and the result moved by 50 along z. The update gives both features the geometry
  // that the tests read.
  void Build(bool inBody) {
    inBody ? part.NewBody() : part.NewGeometricalSet();
    surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
    moved = part.Translate(surface, {0, 0, 50});
    part.Update();
  }
  void SetUp() override { Build(true); }

  static QORBrpScope* ScopeOf(const Workbench::Feature& feature) {
    return QORZvlGNServices::GetScope(QORBaseUnknown_var(feature.Spec()), nullptr, 0);
  }
  // This number identifies a feature in the attributes: ColorOwner and OpacityOwner are compared
  // with it, and 0 there means that no feature owns the value.
  static std::uint32_t NumberOf(const Workbench::Feature& feature) {
    return QORZvlGNServices::GetDiezele(QORBaseUnknown_var(feature.Spec()));
  }
  static void Paint(const Workbench::Feature& feature, QORVisPropertiesValues values, QORVisPropertyType type,
                    QORVisGeomType geometry) {
    // A failed ASSERT in a helper leaves only the helper. The test goes on, so a paint that failed
    // also shows up in later expectations.
    ASSERT_EQ(As<QORIVisProperties>(feature.Spec())->SetPropertiesAtt(values, type, geometry), S_OK);
  }
  static void PaintFaces(const Workbench::Feature& feature, unsigned int red, unsigned int green, unsigned int blue) {
    // Only the colour is set, so a scope valued from this paint alone packs the opacity as 0.
    QORVisPropertiesValues values;
    values.SetColor(red, green, blue);
    Paint(feature, values, QORVPColor, QORVPMesh);
  }
  static std::uint32_t UIntOf(QORBrpScope* scope, int index) {
    // The result of the read is ignored, so a value that cannot be read comes back as 0, just like
    // a stored 0. The attribute is fetched from the scope at each call and therefore shows the
    // latest state.
    std::uint32_t value = 0;
    scope->GetVisuAttribute()->GetUIntValue(index, value);
    return value;
  }
  static std::int32_t IntOf(QORBrpScope* scope, int index) {
    std::int32_t value = 0;
    scope->GetVisuAttribute()->GetIntValue(index, value);
    return value;
  }
  static HRESULT Initialize(const Workbench::Feature& feature, int type) {
    // The type is one of the QORVP property types and limits what is read from the feature. Values
    // outside it stay as they were in the scope.
    return Services::InitializeScopeWithFeatureGraphicProperties(feature.Spec(), type);
  }
  static HRESULT MoveInto(const Workbench::Feature& feature, const Workbench::Feature& set) {
    return As<QORIMechanicalFeature>(feature.Spec())->ChangeMechanicalFather(As<QORIMechanicalFeature>(set.Spec()));
  }
  /// Makes the feature a datum, as libraries that bring geometry without history mark it.
  static void MarkAsDatum(const Workbench::Feature& feature) {
    // The mark has to be set before MoveInto. With colours on nodes, a marked feature has its
    // scope valued by the move, while an unmarked one keeps its scope unchanged.
    As<QORIProperty>(feature.Spec())->SetProperty("FromFennToKQ", {});
  }

  Workbench::Part part;
  Workbench::Feature surface, moved;
};

class MovedSurfaceInASet : public MovedSurface {
 protected:
  // A geometrical set has no order of features, and that is what stops the translation from
  // borrowing the properties of its input.
  void SetUp() override { Build(false); }
};

/// The surface and its translation in a geometrical set of a part whose colours live on naming nodes, and a
/// second set to move them to.
class SurfaceMovedBetweenSets : public MovedSurface {
 protected:
  void SetUp() override {
    // Build is called directly, because the SetUp of the base would put the surface in a body.
    Build(false);
    to = part.NewGeometricalSet();
    part.Update();
    // Activation comes after the build and before any test paints. A colour painted later
    // therefore does not reach the scope or the face by itself, and the tests can see what the
    // move brings.
    ASSERT_EQ(As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(part.PartFeature())->ActivateGPOnNodes(), S_OK);
  }
  /// The node of the feature's only face.
  static QORBrpObject* FaceNodeOf(const Workbench::Feature& feature) {
    // Dimension 2 asks for faces. A result with no face or with several gives null, as there would
    // be no single node to return; callers must check for it.
    const QORListPtrQORCell faces = feature.Result()->GetAllCells(2);
    if (faces.Size() != 1) return nullptr;
    QORListPtrQORBrpObject nodes;
    ScopeOf(feature)->FindNodesAssociatedToObject(QORBaseUnknown_var(faces[1]), nodes);
    return nodes.IsEmpty() ? nullptr : nodes[1];
  }

  Workbench::Feature to;
};

}  // namespace

TEST_F(MovedSurface, AScopeTakesTheFeaturesOwnPropertiesOfTheTypeAsked) {
  PaintFaces(surface, 200, 100, 50);
  // Each value object carries one property, so each Paint sets that property alone and the types
  // can be asked for separately below.
  QORVisPropertiesValues opacity, hidden, width;
  opacity.SetOpacity(128);
  Paint(surface, opacity, QORVPOpacity, QORVPMesh);
  hidden.SetShow(QORNoShowAttr);
  Paint(surface, hidden, QORVPShow, QORVPGlobalType);
  width.SetWidth(4);
  Paint(surface, width, QORVPWidth, QORVPEdge);
  QORBrpScope* scope = ScopeOf(surface);

  ASSERT_EQ(Initialize(surface, QORVPWidth), S_OK);
  // The colour is already painted at this point, so the owner of 0 that follows shows that it was
  // not read, not that it was missing.
  EXPECT_EQ(UIntOf(scope, Attribute::LineWidth), 4u);
  EXPECT_EQ(UIntOf(scope, Attribute::ColorOwner), 0u) << "a width asks nothing of the faces";
  EXPECT_EQ(scope->IsGraphicPropertyValuated(), S_OK);

  ASSERT_EQ(Initialize(surface, QORVPOpacity), S_OK);
  EXPECT_EQ(UIntOf(scope, Attribute::OpacityOwner), NumberOf(surface));
  EXPECT_EQ(UIntOf(scope, Attribute::ColorOwner), NumberOf(surface)) << "both faces reads run for an opacity";
  // The opacity of 128 is packed together with the colour 200, 100, 50 in one number, so asking
  // for the opacity fills in the colour too.
  EXPECT_EQ(UIntOf(scope, Attribute::PackedColor), QORZvrPackedColor(200, 100, 50, 128).Packed());
  EXPECT_EQ(IntOf(scope, Attribute::Show), 1) << "the show is not asked yet: a fresh scope is shown";

  ASSERT_EQ(Initialize(surface, QORVPAllPropertyType), S_OK);
  // The surface was hidden from the start, but only this call, which covers all types, brings the
  // 0 into the scope.
  EXPECT_EQ(IntOf(scope, Attribute::Show), 0);
  QORVisPropertiesValues shown;
  shown.SetShow(QORShowAttr);
  Paint(surface, shown, QORVPShow, QORVPGlobalType);
  ASSERT_EQ(Initialize(surface, QORVPShow), S_OK);
  EXPECT_EQ(IntOf(scope, Attribute::Show), 1) << "shown in the visualization is 1 in the attribute";
}

TEST_F(MovedSurface, AColourOnlyGivesZeroOpacityAndAnOtherwiseUnpaintedFeatureOwnsNothing) {
  QORBrpScope* scope = ScopeOf(surface);
  // Valuing succeeds for a feature without paint and leaves both owners at 0. The scope still
  // counts as valued, so an owner of 0 must not be read as "not valued yet".
  ASSERT_EQ(Initialize(surface, QORVPAllPropertyType), S_OK);
  EXPECT_EQ(UIntOf(scope, Attribute::ColorOwner), 0u);
  EXPECT_EQ(UIntOf(scope, Attribute::OpacityOwner), 0u);
  EXPECT_EQ(scope->IsGraphicPropertyValuated(), S_OK);

  PaintFaces(surface, 10, 20, 30);
  ASSERT_EQ(Initialize(surface, QORVPColor), S_OK);
  EXPECT_EQ(UIntOf(scope, Attribute::PackedColor), QORZvrPackedColor(10, 20, 30, 0).Packed());
  EXPECT_EQ(UIntOf(scope, Attribute::OpacityOwner), 0u);
}

TEST_F(MovedSurface, AModificationInTheSameBodyTakesItsInputsPropertiesAndKeepsItsAbsorption) {
  QORISpecObject_var input;
  ASSERT_EQ(Services::GetMainInputForSurfacicVisProperties(moved.Spec(), input), S_OK);
  EXPECT_TRUE(input == surface.Spec());
  // The variable still holds the surface from the call before. A feature without a main input is
  // no error: the result is S_OK and the variable is cleared.
  ASSERT_EQ(Services::GetMainInputForSurfacicVisProperties(surface.Spec(), input), S_OK);
  EXPECT_FALSE(input) << "the surface creates its result";

  PaintFaces(surface, 1, 2, 3);
  ASSERT_EQ(Initialize(surface, QORVPAllPropertyType), S_OK);
  QORBrpScope* movedScope = ScopeOf(moved);
  // The absorption values are changed on the attribute and then given back to the scope with
  // SetVisuAttribute. They stand for a state that valuing the graphic properties must not wipe
  // out.
  auto own = movedScope->GetVisuAttribute();
  own->SetIntValue(Attribute::AbsorptionStatus, 1);
  own->ValuateAbsorption(1, 77);
  movedScope->SetVisuAttribute(*own);
  // The translation gets a colour of its own, so that 1, 2, 3 in its scope can only have come from
  // the surface.
  PaintFaces(moved, 9, 9, 9);

  ASSERT_EQ(Initialize(moved, QORVPAllPropertyType), S_OK);
  // The owner is the number of the surface and not of the translation: the colour is lent, and its
  // owner is lent with it.
  EXPECT_EQ(UIntOf(movedScope, Attribute::ColorOwner), NumberOf(surface));
  EXPECT_EQ(UIntOf(movedScope, Attribute::PackedColor), QORZvrPackedColor(1, 2, 3, 0).Packed());
  EXPECT_EQ(IntOf(movedScope, Attribute::AbsorptionStatus), 1);
  EXPECT_EQ(IntOf(movedScope, Attribute::AbsorbingFlag), 1);
  EXPECT_EQ(UIntOf(movedScope, Attribute::AbsorbedNumber), 77u);
}

TEST_F(MovedSurfaceInASet, AModificationOutsideAnOrderedBodyKeepsItsOwnProperties) {
  QORISpecObject_var input;
  ASSERT_EQ(Services::GetMainInputForSurfacicVisProperties(moved.Spec(), input), S_OK);
  // The call answers S_OK with no input, as for a feature that creates its result, and so the
  // scope takes 9, 8, 7 from the translation itself.
  EXPECT_FALSE(input);
  PaintFaces(surface, 1, 2, 3);
  ASSERT_EQ(Initialize(surface, QORVPAllPropertyType), S_OK);
  PaintFaces(moved, 9, 8, 7);
  ASSERT_EQ(Initialize(moved, QORVPAllPropertyType), S_OK);
  EXPECT_EQ(UIntOf(ScopeOf(moved), Attribute::ColorOwner), NumberOf(moved));
  EXPECT_EQ(UIntOf(ScopeOf(moved), Attribute::PackedColor), QORZvrPackedColor(9, 8, 7, 0).Packed());
}

TEST_F(MovedSurfaceInASet, ADatumMovedToAnotherSetOfAPartWhoseColoursAreNotOnNodesLeavesItsScope) {
  MarkAsDatum(surface);
  PaintFaces(surface, 200, 100, 50);
  const auto other = part.NewGeometricalSet();
  // The move itself succeeds. Only the valuing of the scope is left out, although the surface is a
  // marked and painted datum.
  ASSERT_EQ(MoveInto(surface, other), S_OK);
  EXPECT_EQ(UIntOf(ScopeOf(surface), Attribute::ColorOwner), 0u);
  EXPECT_EQ(UIntOf(ScopeOf(surface), Attribute::PackedColor), 0u);
}

TEST_F(MovedSurface, AnUpdateWithoutFullFlagValuesOnlyWhatIsNotValuedYet) {
  QORBrpScope* scope = ScopeOf(surface);
  std::uint32_t number = 0;
  // E_INVALIDARG here means that the absorption has not been valued yet. The update has to change
  // this answer, whatever it then says about absorbing.
  ASSERT_EQ(scope->IsShapeAbsorbingUnderOrderedSet(number), E_INVALIDARG);
  PaintFaces(surface, 5, 6, 7);
  ASSERT_EQ(Services::UpdateMyNodeAndScopeProperty(surface.Spec(), 0), S_OK);
  EXPECT_NE(scope->IsShapeAbsorbingUnderOrderedSet(number), E_INVALIDARG);
  EXPECT_EQ(UIntOf(scope, Attribute::PackedColor), QORZvrPackedColor(5, 6, 7, 0).Packed());

  PaintFaces(surface, 50, 60, 70);
  ASSERT_EQ(Services::UpdateMyNodeAndScopeProperty(surface.Spec(), 0), S_OK);
  // With flag 0 the second update succeeds without reading the feature again, so the scope keeps
  // 5, 6, 7 while the feature is painted 50, 60, 70.
  EXPECT_EQ(UIntOf(scope, Attribute::PackedColor), QORZvrPackedColor(5, 6, 7, 0).Packed()) << "already valued";

  Workbench::Part solid;
  const auto pad = solid.Pad(Workbench::Rectangle(10, 10), 5);
  solid.Update();
  EXPECT_EQ(Services::UpdateMyNodeAndScopeProperty(pad.Spec(), 0), E_INVALIDARG) << "no 3D geometrical element";
  EXPECT_EQ(Services::UpdateMyNodeAndScopeProperty(QORISpecObject_var(), 0), E_FAIL);
}

TEST_F(MovedSurface, AnAbsorbingFeatureTakesTheColourOfTheFeatureItAbsorbs) {
  PaintFaces(surface, 11, 22, 33);
  QORVisPropertiesValues opacity;
  opacity.SetOpacity(99);
  Paint(surface, opacity, QORVPOpacity, QORVPMesh);
  ASSERT_EQ(Initialize(surface, QORVPAllPropertyType), S_OK);
  QORBrpScope* absorbing = ScopeOf(moved);

  // The number is one off on purpose: being marked as absorbing is not enough, the number must be
  // that of the absorbed feature.
  absorbing->SetShapeAbsorbingUnderOrderedSet(NumberOf(surface) + 1);
  EXPECT_EQ(Services::UpdateMyAbsorbingsGraphicProperties(surface.Spec(), moved.Spec(), QORVPColor), S_FALSE)
      << "it absorbs another feature";
  absorbing->SetNotShapeAbsorbingUnderOrderedSet();
  // S_FALSE tells that nothing was passed on. It is a success code, so a check with FAILED alone
  // would miss it.
  EXPECT_EQ(Services::UpdateMyAbsorbingsGraphicProperties(surface.Spec(), moved.Spec(), QORVPColor), S_FALSE);

  absorbing->SetShapeAbsorbingUnderOrderedSet(NumberOf(surface));
  ASSERT_EQ(Services::UpdateMyAbsorbingsGraphicProperties(surface.Spec(), moved.Spec(), QORVPColor), S_OK);
  EXPECT_EQ(UIntOf(absorbing, Attribute::ColorOwner), NumberOf(surface));
  // The surface has an opacity of 99 as well, but only the colour was asked for, so the opacity
  // stays without an owner until the next call.
  EXPECT_EQ(UIntOf(absorbing, Attribute::OpacityOwner), 0u);
  EXPECT_EQ(QORZvrPackedColor(UIntOf(absorbing, Attribute::PackedColor)).green, 22u);
  ASSERT_EQ(Services::UpdateMyAbsorbingsGraphicProperties(surface.Spec(), moved.Spec(), QORVPOpacity), S_OK);
  EXPECT_EQ(UIntOf(absorbing, Attribute::OpacityOwner), NumberOf(surface));
  EXPECT_EQ(QORZvrPackedColor(UIntOf(absorbing, Attribute::PackedColor)).opacity, 99u);
}

TEST_F(MovedSurface, TheViewsOfTheNodesMastersAreToldToDrawAgainUnlessTheNodesAreTheChangedFeatures) {
  const QORListPtrQORBrpObject nodes = ScopeOf(moved)->GetNodes();
  ASSERT_FALSE(nodes.IsEmpty());
  auto viewer = QORMake<QORViewer>();
  ASSERT_EQ(viewer->Watch(moved.Spec().Get()), S_OK);

  // The nodes belong to the translation, and its own number is given as the changed feature, so
  // its view gets no message.
  ASSERT_EQ(Services::RefreshVisualizationOfImpactedNodes(nodes, NumberOf(moved)), S_OK);
  EXPECT_EQ(viewer->Count("QORModifyVisProperties", moved.Spec().Get()), 0);
  // With 0 no feature is named as the changed one, so nothing is held back and the view is told
  // once.
  ASSERT_EQ(Services::RefreshVisualizationOfImpactedNodes(nodes, 0), S_OK);
  EXPECT_EQ(viewer->Count("QORModifyVisProperties", moved.Spec().Get()), 1);
  ASSERT_EQ(Services::RefreshVisualizationOfImpactedNodes(nodes, NumberOf(surface)), S_OK);
  EXPECT_EQ(viewer->Count("QORModifyVisProperties", moved.Spec().Get()), 1)
      << "a surface's change reaches no surface that is not under it";
  EXPECT_EQ(Services::RefreshVisualizationOfImpactedNodes(QORListPtrQORBrpObject(), 0), S_OK);
}

TEST_F(MovedSurface, TheComponentRefusesAPartWhoseColoursAreNotOnNodes) {
  const auto component = QORCreateInstance<QORIZvrColorOnNodeServices>("ZvrColorOnNodeServices");
  ASSERT_TRUE(component);
  const QORBaseUnknown_var feature(surface.Spec());
  // The surface is valid. The component refuses it because the colours of its part are not on
  // nodes, and accepts the same call once they are activated below.
  EXPECT_EQ(component->UpdateMyNodeAndScopeProperty(feature, 0), E_FAIL);
  EXPECT_EQ(component->ManageDelegatedBRepFeatureAtUpdate(feature), E_FAIL);
  // Both refusals return E_FAIL, so the crumbs with codes 100 and 150 are what tells the two
  // reasons apart.
  QORBreadcrumbRecorder recorder;
  const char* text = "QORZvrColorOnNodeServicesImpl::RefreshMyNodeAndScopeProperty";
  EXPECT_EQ(component->RefreshMyNodeAndScopeProperty(QORBaseUnknown_var()), E_FAIL);
  EXPECT_EQ(component->RefreshMyNodeAndScopeProperty(feature), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, text));
  EXPECT_TRUE(recorder.Has(150, text));

  ASSERT_EQ(As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(part.PartFeature())->ActivateGPOnNodes(), S_OK);
  EXPECT_EQ(component->UpdateMyNodeAndScopeProperty(feature, 0), S_OK);
  EXPECT_EQ(ScopeOf(surface)->IsGraphicPropertyValuated(), S_OK);
  EXPECT_EQ(component->ManageDelegatedBRepFeatureAtUpdate(feature), S_OK) << "no colour B-rep feature under it";

  PaintFaces(surface, 40, 50, 60);
  // The scope was already valued by the update above. An update with flag 0 would keep the old
  // values, but a refresh reads the feature again and brings in 40, 50, 60.
  EXPECT_EQ(component->RefreshMyNodeAndScopeProperty(feature), S_OK);
  EXPECT_EQ(UIntOf(ScopeOf(surface), Attribute::PackedColor), QORZvrPackedColor(40, 50, 60, 0).Packed())
      << "the scope is valued again from the feature";
}

TEST_F(SurfaceMovedBetweenSets, ADatumMovedToAnotherSetShowsItsOwnColourOnItsScopeAndFace) {
  MarkAsDatum(surface);
  PaintFaces(surface, 200, 100, 50);
  QORBrpScope* scope = ScopeOf(surface);
  QORBrpObject* face = FaceNodeOf(surface);
  ASSERT_TRUE(face);
  // The feature is painted, but neither its face node nor its scope shows it yet. This fixes the
  // starting state, so the colour found afterwards must come from the move.
  ASSERT_EQ(ColourShownBy(face), Shown{}) << "painted after its colours went on nodes";
  ASSERT_EQ(UIntOf(scope, Attribute::ColorOwner), 0u);

  ASSERT_EQ(MoveInto(surface, to), S_OK);
  ASSERT_TRUE(surface.Spec()->GetFather() == to.Spec());
  EXPECT_EQ(scope->IsGraphicPropertyValuated(), S_OK);
  EXPECT_EQ(UIntOf(scope, Attribute::ColorOwner), NumberOf(surface));
  EXPECT_EQ(UIntOf(scope, Attribute::PackedColor), QORZvrPackedColor(200, 100, 50, 0).Packed());
  // The face shows the colour with the number of the surface as its owner and the priority of a
  // feature's own colour, 40.
  EXPECT_EQ(ColourShownBy(face), (Shown{200, 100, 50, PAO(NumberOf(surface), kFeaturePriority, PAO::Color)}));
}

TEST_F(SurfaceMovedBetweenSets, AMoveOfAFeatureThatIsNoDatumLeavesItsScopeAsItWas) {
  PaintFaces(moved, 10, 20, 30);
  QORBrpObject* face = FaceNodeOf(moved);
  ASSERT_TRUE(face);
  ASSERT_EQ(MoveInto(moved, to), S_OK);
  // The move did take place, so the unchanged scope and face come from the absent datum mark and
  // not from a refused move.
  ASSERT_TRUE(moved.Spec()->GetFather() == to.Spec());
  EXPECT_EQ(UIntOf(ScopeOf(moved), Attribute::ColorOwner), 0u);
  EXPECT_EQ(ColourShownBy(face), Shown{});
}
