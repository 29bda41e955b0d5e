// The visual-property services on a real pad with a pocket: the graphic properties of one feature copied
// onto another under the colour flag, the colours that naming nodes give faces, the owners of visual
// properties, the bodies of mixed dimensions, and the views told of new properties.

#include <gtest/gtest.h>

#include <memory>

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Services/QORZvrInfoAbsoptionManager.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"
#include "Host/Naming/QORBrpVisuAttributeOnNodeComputer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORExtIVisu.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "tests/QORZvrBrepAttributes/PadAndPocketScopes.h"

namespace {

using PAO = QORBrpPriorityAndOwnerAttr;
using Services = QORZvrVisPropServices;

// This point is on the top of the pad and also on what the pocket leaves of that face, so the
// tests can reach the same face through the pad's scope or the pocket's.
const QORMathPoint kTop{10, 10, 20};

// Only the colour is valued. Every other property stays unset, so a test that needs an opacity or
// a width adds it to the result.
QORVisPropertiesValues Colour(unsigned int red, unsigned int green, unsigned int blue) {
  QORVisPropertiesValues values;
  values.SetColor(red, green, blue);
  return values;
}

// An empty vector stands for "no colour set". That keeps it apart from black, which comes back as
// {0, 0, 0}.
std::vector<unsigned int> ColourOf(const QORVisPropertiesValues& values) {
  unsigned int red = 0, green = 0, blue = 0;
  if (values.GetColor(red, green, blue) != 0) return {};
  return {red, green, blue};
}

/// What the object's properties hold for the type and geometry; nothing when the type is not set.
QORVisPropertiesValues Held(const QORISpecObject_var& object, QORVisPropertyType type, QORVisGeomType geometry) {
  QORVisPropertiesValues values;
  As<QORIVisProperties>(object)->GetPropertiesAtt(values, type, geometry);
  return values;
}

// Fixture for the service tests. NodeOf finds the naming node behind a face, GiveOwnColour stores
// a colour on such a node, and Face builds the B-rep access that the face services take. The scope
// passed must belong to the feature passed, as the cell is looked up and decoded in it.
class PadProperties : public PadAndPocketScopes {
 protected:
  // The result of the search is read from the list alone: an empty list gives nullptr, otherwise
  // the first node is taken. These lists count from 1, so nodes[1] is the first.
  QORBrpObject* NodeOf(QORBrpScope* scope, const Workbench::Feature& feature, const QORMathPoint& point) {
    QORListPtrQORBrpObject nodes;
    scope->FindNodesAssociatedToObject(feature.FaceAt(point).cell, nodes);
    return nodes.IsEmpty() ? nullptr : nodes[1];
  }
  // The node is dereferenced at once, so it must not be null. A failing ASSERT leaves only this
  // helper and the calling test runs on; ASSERT also requires the helper to return void.
  void GiveOwnColour(QORBrpObject* node, unsigned int red, unsigned int green, unsigned int blue) {
    std::unique_ptr<QORBrpVisuAttributeOnNodeComputer> computer;
    ASSERT_EQ(QORBrpVisuAttributeOnNodeComputer::CreateQORBrpVisuAttributeOnNodeComputer(node->GetScope(), computer),
              S_OK);
    QORBrpVisuAttributeOnNode_var colour(new QORBrpVisuAttributeOnNode);
    // The opacity is fixed at 90 for every caller. The test that reads a node's opacity back
    // expects this number.
    colour->SetColorAndOpacityBufferizedValue(red, green, blue, 90);
    // The owner recorded is the node's own key, which makes this a colour of the node itself.
    ASSERT_EQ(computer->PutVisuAttributeOnNode(node, colour.Get(), PAO(node->GetKey(), 60, PAO::BufferedColor)), S_OK);
  }
  // The same point gives different accesses for the pad and for the pocket, since each is decoded
  // in the scope given here.
  QORIBRepAccess_var Face(const Workbench::Feature& feature, QORBrpScope* scope, const QORMathPoint& point) {
    return QORBRepDecode(As<QORCell>(feature.FaceAt(point).cell), scope);
  }
};

}  // namespace

// Each pair of property type and geometry can go three ways. What the source holds is copied; what
// it lacks on a geometry where it holds something else is reset on the target; a geometry for
// which it holds nothing is left alone. The flag decides only about colours and opacities: 1
// copies them, 0 resets them.
TEST_F(PadProperties, ReportedPropertiesFollowTheTableAndTheColourFlag) {
  const QORISpecObject_var source = pad.Spec();
  const QORISpecObject_var target = pocket.Spec();
  auto from = As<QORIVisProperties>(source);
  auto to = As<QORIVisProperties>(target);
  QORVisPropertiesValues set;
  set.SetShow(QORNoShowAttr);
  set.SetLayer(5);
  from->SetPropertiesAtt(set, QORVPAllPropertyType, QORVPGlobalType);
  QORVisPropertiesValues face = Colour(200, 0, 0);
  face.SetOpacity(100);
  from->SetPropertiesAtt(face, QORVPAllPropertyType, QORVPMesh);
  QORVisPropertiesValues edge = Colour(0, 200, 0);
  edge.SetWidth(3);
  from->SetPropertiesAtt(edge, QORVPAllPropertyType, QORVPEdge);
  // These values go to the target alone, one property per call as the type argument selects it.
  // The pick and the line type of edges must disappear, because the source has global and edge
  // properties without them. The line type of lines must survive, because the source holds nothing
  // for lines.
  QORVisPropertiesValues pick;
  pick.SetPick(QORNoPickAttr);
  pick.SetLineType(4);
  to->SetPropertiesAtt(pick, QORVPPick, QORVPGlobalType);
  to->SetPropertiesAtt(pick, QORVPLineType, QORVPEdge);
  to->SetPropertiesAtt(pick, QORVPLineType, QORVPLine);

  ASSERT_EQ(Services::ReportGraphicProperties(source, target, 1), S_OK);
  // Starts at the opposite of the expected value, so that QORNoShowAttr can only come from the
  // target.
  QORShowAttribut show = QORShowAttr;
  EXPECT_EQ(Held(target, QORVPShow, QORVPGlobalType).GetShow(show), 0);
  EXPECT_EQ(show, QORNoShowAttr);
  EXPECT_FALSE(Held(target, QORVPPick, QORVPGlobalType).IsValuated(QORVPPick)) << "the source has no pick";
  EXPECT_EQ(ColourOf(Held(target, QORVPColor, QORVPMesh)), (std::vector<unsigned int>{200, 0, 0}));
  EXPECT_TRUE(Held(target, QORVPOpacity, QORVPMesh).IsValuated(QORVPOpacity));
  EXPECT_EQ(ColourOf(Held(target, QORVPColor, QORVPEdge)), (std::vector<unsigned int>{0, 200, 0}));
  EXPECT_FALSE(Held(target, QORVPLineType, QORVPEdge).IsValuated(QORVPLineType)) << "reset, as the source has none";
  EXPECT_TRUE(Held(target, QORVPLineType, QORVPLine).IsValuated(QORVPLineType))
      << "lines are not defined on the source: they are left alone";

  // Another flag resets the colours and opacities and still copies the rest.
  QORVisPropertiesValues width;
  // The source's edges had width 3 during the first report. Finding 7 on the target therefore
  // proves that the second report, with flag 0, copied the width again.
  width.SetWidth(7);
  from->SetPropertiesAtt(width, QORVPWidth, QORVPEdge);
  ASSERT_EQ(Services::ReportGraphicProperties(source, target, 0), S_OK);
  EXPECT_FALSE(Held(target, QORVPColor, QORVPMesh).IsValuated(QORVPColor));
  EXPECT_FALSE(Held(target, QORVPOpacity, QORVPMesh).IsValuated(QORVPOpacity));
  EXPECT_FALSE(Held(target, QORVPColor, QORVPEdge).IsValuated(QORVPColor));
  unsigned int copied = 0;
  EXPECT_EQ(Held(target, QORVPWidth, QORVPEdge).GetWidth(copied), 0);
  EXPECT_EQ(copied, 7u);
  // An empty source counts as nothing to report and not as a failure, unlike the null node given
  // to GetVisPropertiesFromNode, which answers E_FAIL.
  EXPECT_EQ(Services::ReportGraphicProperties(QORISpecObject_var(), target, 1), S_OK);
}

// The steps depend on their order. The node must be without an attribute for the first check, and
// the same values object is passed to every call, so it has to be still empty when the symbol is
// asked for and without opacity when only the colour is.
TEST_F(PadProperties, ANodeGivesTheColourAndOpacityOfItsAttribute) {
  QORBrpObject* top = NodeOf(padScope, pad, kTop);
  ASSERT_NE(top, nullptr);
  QORVisPropertiesValues values;
  EXPECT_EQ(Services::GetVisPropertiesFromNode(top, values, QORVPAllPropertyType), E_FAIL) << "no attribute yet";
  {
    // Several failures share E_FAIL, so the breadcrumb number tells them apart: 100 for a null
    // node here, 300 in the next test for a node without a colour of its own.
    QORBreadcrumbRecorder crumbs;
    EXPECT_EQ(Services::GetVisPropertiesFromNode(nullptr, values, QORVPColor), E_FAIL);
    EXPECT_TRUE(crumbs.Has(100, "QORZvrVisPropServices::GetVisPropertiesFromNode"));
  }
  GiveOwnColour(top, 10, 20, 30);
  ASSERT_EQ(Services::GetVisPropertiesFromNode(top, values, QORVPSymbol), S_OK);
  EXPECT_TRUE(values.IsEmpty()) << "a symbol sets nothing";
  ASSERT_EQ(Services::GetVisPropertiesFromNode(top, values, QORVPColor), S_OK);
  EXPECT_EQ(ColourOf(values), (std::vector<unsigned int>{10, 20, 30}));
  // The node does hold an opacity of 90, but a request for the colour alone must not bring it
  // along.
  EXPECT_FALSE(values.IsValuated(QORVPOpacity));
  ASSERT_EQ(Services::GetVisPropertiesFromNode(top, values, QORVPAllPropertyType), S_OK);
  unsigned int opacity = 0;
  EXPECT_EQ(values.GetOpacity(opacity), 0);
  EXPECT_EQ(opacity, 90u);
}

// Asking for all properties fails as a whole when the colour is missing: the opacity of 128 is not
// handed out as a partial result. It can be had only by asking for the opacity by itself.
TEST_F(PadProperties, ANodeWithoutAColourOfItsOwnGivesNoColourButItsOpacity) {
  QORBrpObject* top = NodeOf(padScope, pad, kTop);
  ASSERT_NE(top, nullptr);
  // Unlike GiveOwnColour, this puts an attribute on the node that has an alpha value and no
  // colour.
  const QORBrpVisuAttributeOnNode_var attribute = GetOrGenerateVisuAttributeOnNodeForColor(top);
  ASSERT_EQ(attribute->SetValue(QORBrpVisuAttributeOnNode::Alpha, 128), S_OK);
  ASSERT_EQ(SetVisuAttributeOnNodeForColor(top, attribute.Get()), S_OK);

  for (const QORVisPropertyType type : {QORVPColor, QORVPAllPropertyType}) {
    // The recorder and the values are new in each round, so a breadcrumb left by the first type
    // cannot satisfy the check for the second.
    QORBreadcrumbRecorder crumbs;
    QORVisPropertiesValues values;
    EXPECT_EQ(Services::GetVisPropertiesFromNode(top, values, type), E_FAIL) << "not black: type " << type;
    EXPECT_TRUE(crumbs.Has(300, "QORZvrVisPropServices::GetVisPropertiesFromNode"));
    EXPECT_TRUE(values.IsEmpty());
  }
  QORVisPropertiesValues values;
  ASSERT_EQ(Services::GetVisPropertiesFromNode(top, values, QORVPOpacity), S_OK);
  unsigned int opacity = 0;
  EXPECT_EQ(values.GetOpacity(opacity), 0);
  EXPECT_EQ(opacity, 128u);
  EXPECT_FALSE(values.IsValuated(QORVPColor));
}

TEST_F(PadProperties, AFaceTakesTheColourOfItsAncestorInTheFeatureAskedFor) {
  // The colour goes on the pad's node only. The face asked about below belongs to the pocket's
  // result, so the service has to go back from it to its ancestor in the pad.
  GiveOwnColour(NodeOf(padScope, pad, kTop), 10, 20, 30);
  const auto pocketTop = Face(pocket, pocketScope, kTop);
  ASSERT_TRUE(pocketTop);
  QORVisPropertiesValues values;
  ASSERT_EQ(Services::GetVisPropertiesFromNodes(pocketTop, pad.Spec(), values, QORVPColor), S_OK);
  EXPECT_EQ(ColourOf(values), (std::vector<unsigned int>{10, 20, 30}));
  // A separate object, as values already holds a colour. It stays empty through both failing
  // calls, which shows that a failure writes nothing.
  QORVisPropertiesValues none;
  EXPECT_EQ(Services::GetVisPropertiesFromNodes(pocketTop, part.MainBody(), none, QORVPColor), E_FAIL)
      << "no ancestor belongs to the body";
  EXPECT_EQ(Services::GetVisPropertiesFromNodes(QORIBRepAccess_var(), pad.Spec(), none, QORVPColor), E_FAIL);
  EXPECT_TRUE(none.IsEmpty());
}

TEST_F(PadProperties, ASolidShowsThePropertiesOfTheFirstSolidOfItsBody) {
  QORISpecObject_var solidBody;
  ASSERT_EQ(As<QORIMechanicalRootFactoryPriv>(part.Document()->Container("QORPrtCont"))
                ->CreateBodyAfterDestination(L"", part.MainBody(), false, solidBody),
            S_OK);
  // The sketches stay in the main body: under the solid body they would be its first solids.
  auto lowerSketch = part.NewSketch(Workbench::Rectangle(200, 0, 220, 20));
  auto upperSketch = part.NewSketch(Workbench::Rectangle(200, 0, 210, 10));
  // From here new features go into the solid body. The lower pad has to be made first: that makes
  // it the body's first solid, and so the owner expected for the upper one.
  part.WorkIn(solidBody);
  auto lower = part.Pad(lowerSketch, 10);
  auto upper = part.Pad(upperSketch, 15);
  part.Update();

  QORBaseUnknown_var first(lower.Spec());
  QORBaseUnknown_var second(upper.Spec());
  // Filled beforehand so that the check after the call shows the output being emptied, and not
  // merely left untouched. S_FALSE passes the SUCCEEDED macro, so a caller has to compare with
  // S_OK before using the owner.
  QORBaseUnknown_var owner(second);
  EXPECT_EQ(Services::GetSolidOwnerForVisProperties(first, owner), S_FALSE) << "the first solid is its own owner";
  EXPECT_FALSE(owner);
  ASSERT_EQ(Services::GetSolidOwnerForVisProperties(second, owner), S_OK);
  EXPECT_TRUE(owner->IsEqual(first.Get()));
  ASSERT_EQ(Services::GetOwnerForVisProperties(second, owner, -1), S_OK) << "a solid asks the solid owner";
  EXPECT_TRUE(owner->IsEqual(first.Get()));
  // The solid owner depends on the order of children in the body, not on what the pocket cuts. For
  // the same pocket GetSurfacicOwnerForVisProperties gives the pad.
  QORBaseUnknown_var inHybrid(pocket.Spec());
  ASSERT_EQ(Services::GetSolidOwnerForVisProperties(inHybrid, owner), S_OK) << "a hybrid body is a solid set too";
  EXPECT_TRUE(owner->IsEqual(As<QORIDescendants>(part.MainBody())->GetChildAtPosition(1).Get()))
      << "the pad's sketch, the main body's first child, behaves as a solid there";

  QORBaseUnknown_var body(part.MainBody());
  EXPECT_EQ(Services::GetOwnerForVisProperties(body, owner, -1), E_FAIL) << "a body has no 3D behaviour";
  QORBaseUnknown_var nothing;
  EXPECT_EQ(Services::GetOwnerForVisProperties(nothing, owner, 0), E_FAIL);
  EXPECT_EQ(Services::GetSurfacicOwnerForVisProperties(first, owner), S_FALSE) << "a pad modifies nothing";
  EXPECT_FALSE(owner);
}

// "Not mixed" is answered with E_FAIL, the same as for an empty object, so the code alone does not
// tell a caller which of the two it met.
TEST_F(PadProperties, OnlyABodyOfSeveralDimensionsIsMixed) {
  QORISpecObject_var feature = pad.Spec();
  EXPECT_EQ(Services::HasAMixedBody(feature), E_FAIL) << "one lump";
  // This pad stands apart from the first, which gives the body a second lump, again a solid.
  part.Pad(Workbench::Rectangle(200, 0, 220, 20), 10);
  part.Update();
  QORISpecObject_var body = part.MainBody();
  EXPECT_EQ(Services::HasAMixedBody(body), E_FAIL) << "two lumps of one dimension";
  QORISpecObject_var nothing;
  EXPECT_EQ(Services::HasAMixedBody(nothing), E_FAIL);
}

TEST_F(PadProperties, ViewsAreToldOfNewPropertiesOfSolidsAndFaces) {
  QORVisPropertiesValues red = Colour(255, 0, 0);
  ASSERT_EQ(Services::RefreshSolid3DView(pad.Spec(), QORI3DGeoVisu_var(), QORISpecObject_var(), red), S_OK);
  EXPECT_EQ(ColourOf(As<QORExtIVisu>(pad.Spec())->GetReceivedProperties()), (std::vector<unsigned int>{255, 0, 0}));
  {
    QORBreadcrumbRecorder crumbs;
    EXPECT_EQ(Services::RefreshSolid3DView(QORISpecObject_var(), QORI3DGeoVisu_var(), QORISpecObject_var(), red),
              E_FAIL);
    EXPECT_TRUE(crumbs.Has(200, "QORZvrVisPropServices::RefreshSolid3DView"));
  }

  const auto top = Face(pocket, pocketScope, kTop);
  const auto side = Face(pocket, pocketScope, {0, 25, 10});
  ASSERT_TRUE(top && side);
  // Both faces report to the view of their body, which shows the properties it received last.
  // After a successful send that is the side's colour, not the top's.
  const auto body = As<QORExtIVisu>(top->GetBody());
  ASSERT_TRUE(body);
  // The values pair with the accesses found, not with the objects of the list: an empty object and a feature
  // between and after the two faces take no entry.
  QORListValQORBaseUnknown_var faces{QORBaseUnknown_var(top), QORBaseUnknown_var(), QORBaseUnknown_var(side),
                                     QORBaseUnknown_var(pad.Spec())};
  // One entry for each access, in list order: the top takes {1, 2, 3} and the side {4, 5, 6}. The
  // empty object and the pad are passed over without using up an entry.
  QORRawCollPV entries;
  entries.push_back(std::make_unique<QORVisPropertiesValues>(Colour(1, 2, 3)));
  entries.push_back(std::make_unique<QORVisPropertiesValues>(Colour(4, 5, 6)));
  QORRawCollPV* values = &entries;
  QORRawCollPV* none = nullptr;
  EXPECT_EQ(Services::UpdateFacesProperties(faces, none, QORVPSymbol), E_NOINTERFACE)
      << "a symbol is not sent, so no values are read";
  EXPECT_TRUE(body->GetReceivedProperties().IsEmpty()) << "a symbol is not sent";
  // The answer reflects the last object of the list, so E_NOINTERFACE does not mean that nothing
  // happened: both faces have been sent their colours by then.
  EXPECT_EQ(Services::UpdateFacesProperties(faces, values, QORVPColor), E_NOINTERFACE)
      << "the last object is no B-rep access";
  EXPECT_EQ(ColourOf(body->GetReceivedProperties()), (std::vector<unsigned int>{4, 5, 6}))
      << "the side is the second access found and took the second entry";

  // Two accesses now face a single entry. The shortage is found before anything is sent; otherwise
  // the top would have taken {8, 8, 8} and the body would show it.
  entries.pop_back();
  entries[0] = std::make_unique<QORVisPropertiesValues>(Colour(8, 8, 8));
  EXPECT_EQ(Services::UpdateFacesProperties(faces, values, QORVPColor), E_INVALIDARG) << "one entry short";
  EXPECT_EQ(ColourOf(body->GetReceivedProperties()), (std::vector<unsigned int>{4, 5, 6})) << "nothing sent";
  EXPECT_EQ(Services::UpdateFacesProperties(faces, none, QORVPColor), E_INVALIDARG);
}

// S_OK comes back whether or not anything was sent, so the test reads the view itself. The empty
// check must come before ActivateGPOnNodes, which changes the part for the rest of the test.
TEST_F(PadProperties, APartSendsItsNodeColoursOnlyWhenTheyLiveOnNodes) {
  const auto view = As<QORExtIVisu>(part.PartFeature());
  ASSERT_TRUE(view);
  ASSERT_EQ(Services::RefreshPart3DView(part.PartFeature()), S_OK);
  EXPECT_TRUE(view->GetReceivedProperties().IsEmpty());
  EXPECT_EQ(Services::RefreshPart3DView(pad.Spec()), E_FAIL) << "not a part";

  ASSERT_EQ(As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(part.PartFeature())->ActivateGPOnNodes(), S_OK);
  ASSERT_EQ(Services::RefreshPart3DView(part.PartFeature()), S_OK);
  EXPECT_TRUE(view->GetReceivedProperties().IsValuated(QORVPColor));
}

// For IsATransformationFeature an empty object is simply no transformation, answered with 0,
// whereas CheckForFeatureVisuProblems keeps 0 for a feature without problems and answers E_FAIL
// when there is none.
TEST_F(PadProperties, AHealthyFeatureHasNoVisualizationProblem) {
  EXPECT_EQ(Services::CheckForFeatureVisuProblems(pad.Spec()), 0);
  EXPECT_EQ(Services::CheckForFeatureVisuProblems(pocket.Spec()), 0);
  EXPECT_EQ(Services::CheckForFeatureVisuProblems(QORISpecObject_var()), E_FAIL);
  QORBaseUnknown_var nothing;
  EXPECT_EQ(Services::IsATransformationFeature(nothing), 0);
  QORBaseUnknown_var padObject(pad.Spec());
  EXPECT_EQ(Services::IsATransformationFeature(padObject), 0);
}

TEST_F(PadProperties, AModificationTakesThePropertiesOfWhatItModifiesInTheSameBody) {
  QORBaseUnknown_var modification(pocket.Spec());
  QORBaseUnknown_var owner;
  ASSERT_EQ(Services::GetSurfacicOwnerForVisProperties(modification, owner), S_OK);
  EXPECT_TRUE(owner->IsEqual(QORBaseUnknown_var(pad.Spec()).Get()));

  // An owner recorded as absorbed ends the walk on what absorbs it.
  QORZvrInfoAbsoptionManager absorptions;
  // The record is filed under the pad's identifier and names the main body as what absorbs it,
  // with 7 as its flag.
  absorptions.StoreQORZvrInfoAbsoptionFeature(QORZvlGNServices::GetDiezele(QORBaseUnknown_var(pad.Spec())),
                                              {QORWeakRef<QORBaseUnknown>(part.MainBody().Get()), 7});
  auto description = As<QORIInputDescription>(modification);
  // Input and output at once: the walk starts from the pad, finds the record for it, and leaves
  // the main body here and 7 in flag.
  QORBaseUnknown_var walked(pad.Spec());
  int flag = 0;
  ASSERT_EQ(Services::GetSurfacicOwnerForVisPropertiesLoop(modification, walked, flag, &absorptions, description),
            S_OK);
  EXPECT_TRUE(walked->IsEqual(QORBaseUnknown_var(part.MainBody()).Get()));
  EXPECT_EQ(flag, 7);
  QORBreadcrumbRecorder crumbs;
  QORBaseUnknown_var nothing;
  EXPECT_EQ(Services::GetSurfacicOwnerForVisPropertiesLoop(nothing, walked, flag, nullptr, description), E_FAIL);
  EXPECT_TRUE(crumbs.Has(100, "QORZvrVisPropServices::GetSurfacicOwnerForVisPropertiesLoop"));
}

TEST_F(PadProperties, AFeatureWithoutAVersionedConfigurationLeavesTheColourAsItWas) {
  QORISpecObject_var feature = pad.Spec();
  QORIBRepAccess_var face = Face(pad, padScope, kTop);
  // The node gets a colour different from the one in values, so the unchanged {1, 2, 3} shows that
  // the service did not take it, and not that there was none to take. S_OK alone therefore does
  // not say that a colour was found.
  GiveOwnColour(NodeOf(padScope, pad, kTop), 10, 20, 30);
  QORVisPropertiesValues values = Colour(1, 2, 3);
  EXPECT_EQ(Services::GetColorOnTransformationFeature(feature, face, QORVPColor, QORVPMesh, values), S_OK)
      << "the workbench's pad keeps no configuration, so no versioning level of 3 or more";
  EXPECT_EQ(ColourOf(values), (std::vector<unsigned int>{1, 2, 3}));
  QORIBRepAccess_var none;
  EXPECT_EQ(Services::GetColorOnTransformationFeature(feature, none, QORVPColor, QORVPMesh, values), E_FAIL);
}
