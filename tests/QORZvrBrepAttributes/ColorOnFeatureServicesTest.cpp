// The colour services on features on real parts whose colours live on naming nodes: a feature colours its
// own nodes and loses the colour again, the other properties go to its scope, sets hand their colours to
// the features they federate, reorders tell the new body what changed, and copies follow the settings.

#include <gtest/gtest.h>

#include "Host/Features/QORIDescendants.h"
#include "Host/Frame/QORSettingRepository.h"
#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORModify.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnFeatureServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "tests/QORZvrBrepAttributes/PadAndPocketScopes.h"
#include "tests/QORZvrBrepAttributes/ShownColour.h"

namespace {

using PAO = QORBrpPriorityAndOwnerAttr;
using Attribute = QORBrpVisuAttributeOnScope;
using Services = QORZvrColorOnFeatureServices;
constexpr auto kOnDemand = QORIZvrColorOnContextServices::OnDemand;
const QORMathPoint kPadTop{10, 10, 20};

// The number that stands for a feature as colour owner, both in the scope's attribute and in the
// nodes' attributes.
std::uint32_t NumberOf(const QORISpecObject_var& feature) {
  return QORZvlGNServices::GetDiezele(QORBaseUnknown_var(feature));
}

// The return code is dropped and the value starts at 0, so a read that writes nothing looks the
// same as an owner of 0. The tests take 0 as "no owner".
std::uint32_t UIntOf(QORBrpScope* scope, int index) {
  std::uint32_t value = 0;
  scope->GetVisuAttribute()->GetUIntValue(index, value);
  return value;
}

// The signed counterpart of UIntOf. Rendering style, show and symbol are read through this one;
// owners, line type, width and layer through the other.
std::int32_t IntOf(QORBrpScope* scope, int index) {
  std::int32_t value = 0;
  scope->GetVisuAttribute()->GetIntValue(index, value);
  return value;
}

QORVisPropertiesValues Red() {
  QORVisPropertiesValues red;
  red.SetColor(255, 0, 0);
  return red;
}

QORIZvrColorOnContextServices_var NewComponent() {
  return QORCreateInstance<QORIZvrColorOnContextServices>("ZvrColorOnContextServices");
}

class FeatureColours : public PadAndPocketScopes {
 protected:
  // The base must run first, since the part, the pad and the pad's scope used here come from it.
  // The graphic properties are then activated on the nodes, which the colour tests rely on. A
  // failed assertion here keeps the test body from running.
  void SetUp() override {
    PadAndPocketScopes::SetUp();
    ASSERT_EQ(As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(part.PartFeature())->ActivateGPOnNodes(), S_OK);
    QORListPtrQORBrpObject nodes;
    padScope->FindNodesAssociatedToObject(pad.FaceAt(kPadTop).cell, nodes);
    ASSERT_FALSE(nodes.IsEmpty());
    // Lists count from 1, so this is the first node found for the top face.
    padTop = nodes[1];
  }
  QORBrpObject* padTop = nullptr;
};

}  // namespace

// Goes through the component, whereas most other tests call the static services. The colour is
// followed in two places: on the node, which shows red with the pad as owner at priority 40, and
// on the scope, whose colour owner becomes the pad's number and returns to 0 after the reset.
TEST_F(FeatureColours, APadColouredByItselfShowsItOnItsNodesAndLosesItWhenReset) {
  const auto component = NewComponent();
  const std::uint32_t padNumber = NumberOf(pad.Spec());
  ASSERT_EQ(component->SetGPOnFeature(QORBaseUnknown_var(pad.Spec()), Red(), QORVPColor, padNumber, 40, 1, kOnDemand),
            S_OK);
  EXPECT_EQ(ColourShownBy(padTop), (Shown{255, 0, 0, PAO(padNumber, 40, PAO::Color)}));
  EXPECT_EQ(UIntOf(padScope, Attribute::ColorOwner), padNumber) << "the pad's scope now owns the colour";

  // The same owner and priority that the colour was set with.
  unsigned int owner = padNumber;
  unsigned short priority = 40;
  ASSERT_EQ(component->ResetGPOnFeature(QORBaseUnknown_var(pad.Spec()), QORVPColor, owner, priority, 1, kOnDemand),
            S_OK);
  EXPECT_EQ(UIntOf(padScope, Attribute::ColorOwner), 0u) << "the pad's faces have no colour of their own to keep";
  EXPECT_EQ(ColourShownBy(padTop).owner.GetOwner(), 0u);
}

// The order of the three calls matters, as the answer depends on who owns the scope's colour.
// While nobody does, the pocket's colour fails; the pad's own number then succeeds and makes the
// pad the owner; after that the pocket's same call gives S_FALSE.
TEST_F(FeatureColours, AColourOfAnotherFeatureReachesTheScopeOnlyThroughTheFeaturesOwnColours) {
  const std::uint32_t padNumber = NumberOf(pad.Spec());
  const std::uint32_t pocketNumber = NumberOf(pocket.Spec());
  EXPECT_EQ(Services::WillColoringFeatureModifyPropertyOnCurrentFeature(pad.Spec(), pocketNumber, Red(), QORVPColor),
            E_FAIL)
      << "the pad's scope is not its own and the pocket gives the pad nothing";
  // The failed call must leave the scope as it was, or the next call would not start from an
  // unowned scope.
  EXPECT_EQ(UIntOf(padScope, Attribute::ColorOwner), 0u);
  ASSERT_EQ(Services::WillColoringFeatureModifyPropertyOnCurrentFeature(pad.Spec(), padNumber, Red(), QORVPColor),
            S_OK);
  EXPECT_EQ(UIntOf(padScope, Attribute::ColorOwner), padNumber);
  EXPECT_EQ(Services::WillColoringFeatureModifyPropertyOnCurrentFeature(pad.Spec(), pocketNumber, Red(), QORVPColor),
            S_FALSE)
      << "the pad owns its colour";

  // Done only now, for the last row of the table: a deactivated feature is refused even with its
  // own number. The pocket's number was read before.
  part.Deactivate(pocket);
  // Each row breaks one condition: no feature, a colouring number of 0, all properties at once, a
  // property that is neither colour nor opacity, and a deactivated feature.
  const struct {
    QORISpecObject_var feature;
    std::uint32_t colouring;
    QORVisPropertyType type;
  } refused[] = {{QORISpecObject_var(), padNumber, QORVPColor},
                 {pad.Spec(), 0, QORVPColor},
                 {pad.Spec(), padNumber, QORVPAllPropertyType},
                 {pad.Spec(), padNumber, QORVPLineType},
                 {pocket.Spec(), pocketNumber, QORVPColor}};
  for (const auto& each : refused)
    EXPECT_EQ(
        Services::WillColoringFeatureModifyPropertyOnCurrentFeature(each.feature, each.colouring, Red(), each.type),
        E_INVALIDARG)
        << each.colouring << " " << each.type;
}

// The pad is first made the colour owner, so that each removal has something to lose. The calls
// then go from those that must leave the owner alone to the one that clears it.
TEST_F(FeatureColours, RemovingAColourFeatureChangesOnlyTheScopesItReaches) {
  const std::uint32_t padNumber = NumberOf(pad.Spec());
  ASSERT_EQ(Services::WillColoringFeatureModifyPropertyOnCurrentFeature(pad.Spec(), padNumber, Red(), QORVPColor),
            S_OK);
  const std::uint32_t unrelated = NumberOf(pocket.Spec());
  EXPECT_EQ(Services::WillRemovingColorFeatureModifyCurrentFeature(pad.Spec(), unrelated, QORVPColor), E_FAIL);
  EXPECT_EQ(UIntOf(padScope, Attribute::ColorOwner), padNumber) << "unchanged";
  // A line type is refused even with the pad's own number.
  EXPECT_EQ(Services::WillRemovingColorFeatureModifyCurrentFeature(pad.Spec(), padNumber, QORVPLineType), E_INVALIDARG);
  EXPECT_EQ(Services::WillRemovingColorFeatureModifyCurrentFeature(pad.Spec(), padNumber, QORVPOpacity), S_OK)
      << "the pad's own number always concerns it";
  EXPECT_EQ(UIntOf(padScope, Attribute::ColorOwner), padNumber) << "an opacity removal leaves the colour owner";
  // All properties at once are accepted for a removal, unlike for a colouring, and include the
  // colour: the owner goes from the pad's number to 0.
  EXPECT_EQ(Services::WillRemovingColorFeatureModifyCurrentFeature(pad.Spec(), padNumber, QORVPAllPropertyType), S_OK);
  EXPECT_EQ(UIntOf(padScope, Attribute::ColorOwner), 0u);
}

// Rendering styles are translated between the two sides: 8 is written as 5, 3 as 0 and 0 as 1. The
// line type, width, layer and symbol go through unchanged, while hidden becomes 0 and shown 1.
TEST_F(FeatureColours, TheOtherPropertiesOfAFeatureAreWrittenOnItsScopeInTheScopesCodes) {
  struct Case {
    const char* name;
    QORVisPropertyType type;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*valuate)(QORVisPropertiesValues&);
    // Selects the reader, IntOf or UIntOf; it must match the way the scope keeps the value at that
    // index.
    bool isSigned;
    int index;
    std::int64_t expected;
  };
  // The rows run in order on the same scope. Style 8 leaves a 5 there, so the 0 expected for style
  // 3 is not just the starting state. In the same way, "shown" must turn the 0 of "hidden" into 1.
  const Case cases[] = {
      {"style 8", QORVPRenderingStyle, [](QORVisPropertiesValues& v) { v.SetRenderingStyle(8); }, true,
       Attribute::RenderingStyle, 5},
      {"style 3", QORVPRenderingStyle, [](QORVisPropertiesValues& v) { v.SetRenderingStyle(3); }, true,
       Attribute::RenderingStyle, 0},
      {"style 0", QORVPRenderingStyle, [](QORVisPropertiesValues& v) { v.SetRenderingStyle(0); }, true,
       Attribute::RenderingStyle, 1},
      {"hidden", QORVPShow, [](QORVisPropertiesValues& v) { v.SetShow(QORNoShowAttr); }, true, Attribute::Show, 0},
      {"shown", QORVPShow, [](QORVisPropertiesValues& v) { v.SetShow(QORShowAttr); }, true, Attribute::Show, 1},
      {"line type", QORVPLineType, [](QORVisPropertiesValues& v) { v.SetLineType(4); }, false, Attribute::LineType, 4},
      {"width", QORVPWidth, [](QORVisPropertiesValues& v) { v.SetWidth(3); }, false, Attribute::LineWidth, 3},
      {"layer", QORVPLayer, [](QORVisPropertiesValues& v) { v.SetLayer(12); }, false, Attribute::Layer, 12},
      {"symbol", QORVPSymbol, [](QORVisPropertiesValues& v) { v.SetSymbolType(6); }, true, Attribute::Symbol, 6},
  };
  for (const Case& each : cases) {
    QORVisPropertiesValues values;
    each.valuate(values);
    ASSERT_EQ(Services::SetFeatureGraphicProperties(pad.Spec(), values, each.type), S_OK) << each.name;
    // The two branches meet as an unsigned 32-bit value before they are widened, so the expected
    // values in the table must not be negative.
    const std::int64_t written = each.isSigned ? IntOf(padScope, each.index) : UIntOf(padScope, each.index);
    EXPECT_EQ(written, each.expected) << each.name;
  }
  // A colour is the nodes' business: the scope keeps no colour owner for it.
  EXPECT_EQ(Services::SetFeatureGraphicProperties(pad.Spec(), Red(), QORVPColor), S_OK);
  // The call succeeds although it writes no colour owner, so S_OK alone does not tell that the
  // scope was changed.
  EXPECT_EQ(UIntOf(padScope, Attribute::ColorOwner), 0u);
  EXPECT_EQ(Services::SetFeatureGraphicProperties(QORISpecObject_var(), Red(), QORVPColor), E_FAIL);
}

// The same line type reset fails on a sketch given directly, but succeeds on the body that
// contains that sketch.
TEST_F(FeatureColours, ResettingASketchIsRefusedAndABodyIsResetThroughItsElements) {
  QORBreadcrumbRecorder crumbs;
  // Taken from the body's direct children, so the sketch refused here is also one the body's reset
  // meets.
  const auto sketch = As<QORIDescendants>(part.MainBody())->GetDirectChildren("QORI3DGeometricalElement");
  ASSERT_FALSE(sketch.IsEmpty());
  EXPECT_EQ(Services::ResetFeatureGraphicProperties(sketch[1], QORVPLineType), E_FAIL);
  EXPECT_TRUE(crumbs.Has(100, "QORZvrColorOnFeatureServices::ResetFeatureGraphicProperties"));
  // Without this the breadcrumb of the refused sketch would still be there, and the check that the
  // body's reset leaves none would fail.
  crumbs.Clear();
  EXPECT_EQ(Services::ResetFeatureGraphicProperties(part.MainBody(), QORVPLineType), S_OK)
      << "the body's sketches are left alone";
  EXPECT_TRUE(crumbs.Breadcrumbs().empty());
  EXPECT_EQ(Services::ResetFeatureGraphicProperties(pad.Spec(), QORVPColor), S_OK) << "colours are the nodes'";
}

// The surface gets a colour marked as the set's, then the set is reset. The owner on the surface's
// scope must go from the set's number to 0, which shows that the action went down from the set to
// its element.
TEST(FeatureColoursOfSets, ASetWithoutOwnerDispatchesItsNumberAndTheSetPriorityToItsElements) {
  Workbench::Part part;
  const auto set = part.NewGeometricalSet();
  const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
  part.Update();
  ASSERT_EQ(As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(part.PartFeature())->ActivateGPOnNodes(), S_OK);
  QORBrpScope* scope = QORMfGNServices::GetScope(surface.Spec(), nullptr, 0);
  ASSERT_TRUE(scope);
  // The surface shows a colour that its set gave it.
  const std::uint32_t setNumber = NumberOf(set.Spec());
  // The attribute is taken from the scope, changed and then written back with SetVisuAttribute, so
  // its other values come along.
  auto given = scope->GetVisuAttribute();
  QORZvrColorOnNodeServices::ModifyVisuAttributeColorAndOpacityValueAndOwner(given.get(), 1, 255, 0, 0, 255, setNumber,
                                                                             0);
  scope->SetVisuAttribute(*given);

  // Both go in as 0, which means that no owner is given. Dispatch fills them in: the owner becomes
  // the set's number and the priority 20.
  unsigned int owner = 0;
  unsigned short priority = 0;
  ASSERT_EQ(Services::Dispatch(QORBaseUnknown_var(set.Spec()), Services::ResetAction, QORVPColor, Red(), owner,
                               priority, 0, kOnDemand),
            S_OK);
  EXPECT_EQ(owner, setNumber);
  EXPECT_EQ(priority, 20);
  EXPECT_EQ(UIntOf(scope, Attribute::ColorOwner), 0u) << "the set's reset reached the surface it federates";

  unsigned int none = 0;
  unsigned short nothing = 0;
  EXPECT_EQ(
      Services::Dispatch(QORBaseUnknown_var(), Services::SetAction, QORVPColor, Red(), none, nothing, 0, kOnDemand),
      E_FAIL);
  // 3 stands for neither setting nor resetting. An unknown action counts as success, while a
  // missing feature fails.
  EXPECT_EQ(Services::Dispatch(QORBaseUnknown_var(surface.Spec()), 3, QORVPColor, Red(), none, nothing, 0, kOnDemand),
            S_OK)
      << "another action does nothing";
}

// The moved pad has no colour of its own and only shows its body's green. Leaving that body
// changes its faces, and the new body must announce this to its listeners.
TEST(FeatureColoursOnReorder, AFeatureLeavingAColouredBodyTellsItsNewBodyThatItsFacesChanged) {
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto moved = part.Pad(Workbench::Rectangle(10, 10), 40);
  const auto other = part.NewBody();
  part.WorkIn(other);
  const auto second = part.Pad(Workbench::Rectangle(200, 10), 5);
  part.Update();
  QORVisPropertiesValues green;
  green.SetColor(0, 255, 0);
  // The colour is set on the body's mesh, that is on the faces; edges, lines and points get
  // nothing, so only the mesh may be announced later.
  ASSERT_EQ(As<QORIVisProperties>(part.MainBody())->SetPropertiesAtt(green, QORVPColor, QORVPMesh), S_OK);
  // Checks the starting point: the colour is known as the body's, not as the feature's. With a
  // colour of its own, the pad would not depend on the body it is in.
  QORMfGraphicInformations before;
  ASSERT_EQ(Services::GetGraphicProperties(moved.Spec(), before, Services::FeatureAndBody), S_OK);
  EXPECT_EQ(before.body.colourSet, 1);
  EXPECT_EQ(before.body.colourOwner, NumberOf(part.MainBody()));
  EXPECT_EQ(before.feature.colourSet, 0);

  std::vector<QORVisGeomType> told;
  const auto listener = part.PartFeature();
  // The callback is on the new body and must be in place before the reorder, or the event would be
  // missed.
  As<QORIModelEvents>(other.Spec())
      ->GetDispatcher()
      ->AddCallback(listener.Get(), [&](const char*, QORNotificationDispatcher*, QORNotification& notification) {
        // Other notifications may pass through the same dispatcher. Only visual property changes
        // that cover all property types are kept, each with the geometry type it names.
        if (const auto* modify = dynamic_cast<QORModifyVisProperties*>(&notification))
          if (modify->GetPropertyType() == QORVPAllPropertyType)
            told.push_back(static_cast<QORVisGeomType>(modify->GetArgument()));
      });
  part.Reorder(moved, second);
  // Makes sure that the pad really changed bodies before the events are judged.
  ASSERT_EQ(NumberOf(moved.Spec()->GetFather()), NumberOf(other.Spec()));
  // Comparing the whole list also checks the count: one event for the mesh, with no repeat and
  // none for another geometry type.
  EXPECT_EQ(told, std::vector<QORVisGeomType>{QORVPMesh});
}

// Builds the states before and after by hand, so that each kind of geometry meets a different case
// and no reorder is needed.
TEST(FeatureColoursOnReorder, EdgeLineAndPointChangesAreFlaggedApartAndEachSentOnce) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(10, 10), 5);
  part.Update();
  QORMfGraphicInformations before, after;
  before.edgePropertiesSet = 1;
  before.edgeProperties.SetColor(1, 2, 3);
  after.edgePropertiesSet = 1;
  // Differs from the colour before only in blue, 4 against 3, which is enough to flag the edges.
  after.edgeProperties.SetColor(1, 2, 4);
  // Set on one side only and without values. The values on both sides are still empty, so the
  // lines count as unchanged.
  after.linePropertiesSet = 1;
  before.pointPropertiesSet = 1;
  before.pointProperties.SetSymbolType(2);
  after.pointPropertiesSet = 1;
  // Set on both sides with the same symbol 2, so the points stay unflagged.
  after.pointProperties.SetSymbolType(2);
  int faces = 0, edges = 0, lines = 0, points = 0;
  EXPECT_EQ(Services::ApplyGraphicPropertiesWhenReorder(pad.Spec(), before, after, faces, edges, lines, points),
            S_FALSE);
  EXPECT_EQ((std::vector<int>{faces, edges, lines, points}), (std::vector<int>{0, 1, 0, 0}))
      << "an edge colour changed; lines with no values on either side and equal points did not";
  // With all four flags at 0 there is nothing to send, and this is treated as a bad argument
  // instead of an empty success.
  EXPECT_EQ(Services::SendVisuEventForReorder(pad.Spec(), 0, 0, 0, 0), E_INVALIDARG);
  EXPECT_EQ(
      Services::ApplyGraphicPropertiesWhenReorder(QORISpecObject_var(), before, after, faces, edges, lines, points),
      E_INVALIDARG);
}

// The general mode alone turns on both questions, while each of the other two modes turns on only
// its own. The rows cover all modes off and each one on by itself.
TEST(FeatureColoursSettings, SynchronisationIsAskedByTheGeneralModeOrTheModeOfItsKind) {
  const struct {
    int general, features, subElements;
    HRESULT forFeature, forNodes;
  } cases[] = {{0, 0, 0, S_FALSE, S_FALSE}, {1, 0, 0, S_OK, S_OK}, {0, 1, 0, S_OK, S_FALSE}, {0, 0, 1, S_FALSE, S_OK}};
  for (const auto& each : cases) {
    // The settings are in place before the part is built and last for one pass of the loop. Being
    // declared before the part, they are also destroyed after it.
    QORScopedSetting general("PartInfrastructure", "ColorSynchronization", each.general);
    QORScopedSetting features("PartInfrastructure", "ColorSynchronizationFeatures", each.features);
    QORScopedSetting subElements("PartInfrastructure", "ColorSynchronizationSubElements", each.subElements);
    Workbench::Part part;
    const QORBaseUnknown_var pad(part.Pad(Workbench::Rectangle(10, 10), 5).Spec());
    part.Update();
    EXPECT_EQ(Services::IsColorSynchroRequieredBySettingsForFeature(pad), each.forFeature)
        << each.general << each.features << each.subElements;
    EXPECT_EQ(Services::IsColorSynchroRequieredBySettingsForNodes(pad), each.forNodes)
        << each.general << each.features << each.subElements;
  }
  // A missing feature gives an error of its own, different from the S_FALSE that means "not asked
  // for".
  EXPECT_EQ(Services::IsColorSynchroRequieredBySettingsForNodes(QORBaseUnknown_var()), E_INVALIDARG);
}

TEST(FeatureColoursOnCopy, AFeaturesOwnColoursAreRemovedAndPastedPropertiesGoByFormat) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(10, 10), 5);
  const auto other = part.Pad(Workbench::Rectangle(30, 10), 5);
  part.Update();
  const auto properties = As<QORIVisProperties>(pad.Spec());
  QORVisPropertiesValues red = Red();
  ASSERT_EQ(properties->SetPropertiesAtt(red, QORVPColor, QORVPMesh), S_OK);
  ASSERT_EQ(Services::RemoveColorProperties(pad.Spec()), S_OK);
  QORVisPropertiesValues read;
  // The reading only has to fail; the test does not depend on which code it returns.
  EXPECT_NE(properties->GetPropertiesAtt(read, QORVPColor, QORVPMesh), S_OK);

  // Started after the colour was removed, so it holds only what the clipboard calls below leave.
  QORBreadcrumbRecorder crumbs;
  constexpr const char* kText = "QORZvrColorOnFeatureServices::manageVisPropertiesForCCPFromClipboard";
  // Both features are valid here, so the format alone causes the refusal, with breadcrumb 400. The
  // next call has a format that passes but no source, and leaves 100 instead.
  EXPECT_EQ(Services::manageVisPropertiesForCCPFromClipboard(pad.Spec(), other.Spec(), "QORMaterialCont"), E_FAIL);
  EXPECT_TRUE(crumbs.Has(400, kText)) << "a format that carries no graphic properties";
  EXPECT_EQ(Services::manageVisPropertiesForCCPFromClipboard(QORISpecObject_var(), other.Spec(), "QORPrtCont"), E_FAIL);
  EXPECT_TRUE(crumbs.Has(100, kText));
  // The general entry point answers a missing feature with E_INVALIDARG, where the clipboard one
  // gives E_FAIL.
  EXPECT_EQ(Services::manageVisPropertiesForCCP(pad.Spec(), QORISpecObject_var(), "QORPrtCont", 1), E_INVALIDARG);
  EXPECT_EQ(Services::manageVisPropertiesForCCPToClipboard(pad.Spec(), other.Spec()), S_OK)
      << "a pad is no modification: nothing to take from an initial input";
}

// Both result formats must carry the colour over from the same source, which stays red throughout.
TEST(FeatureColoursOnCopy, AResultPastedAsSuchTakesTheSourcesProperties) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(10, 10), 5);
  const auto other = part.Pad(Workbench::Rectangle(30, 10), 5);
  part.Update();
  QORVisPropertiesValues red = Red();
  ASSERT_EQ(As<QORIVisProperties>(pad.Spec())->SetPropertiesAtt(red, QORVPColor, QORVPMesh), S_OK);
  for (const char* format : {"QORPrtResult", "QORPrtResultWithOutLink"}) {
    const auto target = As<QORIVisProperties>(other.Spec());
    // Clears what the previous pass pasted. Without it the second format would find the red of the
    // first and pass even if it copied nothing.
    target->ResetPropertiesAtt(QORVPColor, QORVPMesh);
    EXPECT_EQ(Services::manageVisPropertiesForCCP(pad.Spec(), other.Spec(), format, 1), S_OK) << format;
    // New in each pass, so the colour compared below was read from the target in this pass.
    QORVisPropertiesValues read;
    ASSERT_EQ(target->GetPropertiesAtt(read, QORVPColor, QORVPMesh), S_OK) << format;
    EXPECT_EQ(read, red) << format;
  }
}
