// The colour services on the nodes of a real part: the colour modes of its naming graph, the marks of copy
// nodes, packed colours and owner priorities, the choice of the graphic-property operator, the node-based
// reading of face colours and the node questions of the colour rules.

#include <gtest/gtest.h>

#include <string>

#include "Host/Frame/QORSettingRepository.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Modeler/Colors/QORIZviDefaultGraphicProperties.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpVisuAttributeOnScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0GEOM/QORMfResultBehaviourAdapter.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPGNOperator.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPGNSubElemHelper.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPLumoLegacyOperator.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "tests/QORZvrBrepAttributes/PadAndPocketScopes.h"

namespace {

using Services = QORZvrColorOnNodeServices;

// The length of 15 counts the 14 letters and the terminating zero, so the zero is part of the key.
// Built from the bare literal, the string would stop at 14 characters and be a different key.
const std::string kTrueColorKey("TrueColorGraph", 15);
// Here too the length takes in the terminating zero: 24 letters and one zero make 25.
const std::string kBreakKey("BreakHYXToJNWColorPropag", 25);

// Stores the characters of the text alone, without a terminating zero, unlike the keys. The ASSERT
// ends only this helper when it fails; the calling test runs on.
void PutText(QORBrpGraph& graph, const std::string& key, const std::string& text) {
  ASSERT_EQ(graph.PutData(key, _SEQUENCE_octet(text.begin(), text.end())), S_OK);
}

// Gives "(none)" whenever GetData answers anything but S_OK, so a missing entry shows up as a
// readable mismatch in the comparison.
std::string TextOf(const QORBrpGraph& graph, const std::string& key) {
  _SEQUENCE_octet stored;
  if (graph.GetData(key, stored) != S_OK) return "(none)";
  return std::string(stored.begin(), stored.end());
}

// Adds to the pad and pocket part the ways from a geometric element to its node and to its access,
// and the switch that puts the part's colours on nodes.
class ColouredPart : public PadAndPocketScopes {
 protected:
  // Returns the first node associated with the element's cell, the list counting from 1, or null
  // when the scope has none. Callers assert the result before they use it.
  QORBrpObject* NodeOf(QORBrpScope* scope, const Workbench::Element& element) const {
    QORListPtrQORBrpObject nodes;
    scope->FindNodesAssociatedToObject(element.cell, nodes);
    return nodes.IsEmpty() ? nullptr : nodes[1];
  }
  // Decodes the element's cell within the given scope. The cell must belong to that scope's
  // result, so the tests pair padScope with faces of the pad.
  QORIBRepAccess_var AccessOf(QORBrpScope* scope, const Workbench::Element& element) const {
    QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(scope);
    return factory->DecodeInScope(QORTopology_var(dynamic_cast<QORTopology*>(element.cell.Get())), scope,
                                  MfSelectInitNew);
  }
  // Changes the whole part, so a test that also wants the earlier behaviour has to check it before
  // this call.
  void PutColoursOnNodes() {
    ASSERT_EQ(As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(part.PartFeature())->ActivateGPOnNodes(), S_OK);
  }
  // The graph is reached through the pad's scope; the tests write mode texts into it and then read
  // them back through the services.
  QORBrpGraph* Graph() const { return padScope->GetGraph(); }
};

}  // namespace

TEST_F(ColouredPart, ColoursLiveOnNodesOnlyOnceThePartPutsThemThere) {
  // Asked before the switch, so that the 1 expected afterwards can only come from
  // PutColoursOnNodes. An empty feature answers 0, not an error.
  EXPECT_EQ(Services::COLORS_ON_NODES(pocket.Spec()), 0);
  PutColoursOnNodes();
  EXPECT_EQ(Services::COLORS_ON_NODES(pocket.Spec()), 1) << "the pocket's part decides";
  EXPECT_EQ(Services::COLORS_ON_NODES(part.PartFeature()), 1);
  EXPECT_EQ(Services::COLORS_ON_NODES(QORISpecObject_var()), 0);
}

TEST_F(ColouredPart, TheTrueColourModeIsReadFromGraphDataThenKept) {
  PutText(*Graph(), kTrueColorKey, "1");
  // The answer is the return code itself: S_OK for true colours, S_FALSE for none, E_FAIL when
  // undetermined. S_FALSE is a success code too, so a caller must compare exact values and not
  // merely test for failure.
  EXPECT_EQ(Services::GetTrueColorMode(QORBaseUnknown_var(), nullptr, Graph()), S_OK);
  // The start value of -5 is no mode, so the 1 read back proves that the first reading stored its
  // result in the graph.
  int kept = -5;
  EXPECT_EQ(Graph()->GetColorInheritanceMode(kept), S_OK);
  EXPECT_EQ(kept, 1);
  // The text now contradicts the kept mode. A service that read the data again would answer
  // S_FALSE below instead of S_OK.
  PutText(*Graph(), kTrueColorKey, "0");
  EXPECT_EQ(Services::GetTrueColorMode(QORBaseUnknown_var(pad.Spec()), nullptr, nullptr), S_OK)
      << "the kept mode answers, the feature's graph is the same";
  EXPECT_EQ(Services::GetTrueColorMode(QORBaseUnknown_var(), padScope, nullptr), S_OK);
  // Feature, scope and graph are three ways to name one graph; at least one of them has to be
  // given.
  EXPECT_EQ(Services::GetTrueColorMode(QORBaseUnknown_var(), nullptr, nullptr), E_INVALIDARG);
}

TEST_F(ColouredPart, AnUndeterminedTrueColourTextAnswersFail) {
  // Only "0" and "1" are shown to decide the mode; "7" is present but decides nothing, and the
  // setting is not consulted in its place.
  PutText(*Graph(), kTrueColorKey, "7");
  EXPECT_EQ(Services::GetTrueColorMode(QORBaseUnknown_var(), nullptr, Graph()), E_FAIL);
  // Without data the setting decides once, and is written into the graph.
  auto fresh = QORMake<QORBrpGraph>();
  {
    // The setting lasts for this block only, so it is restored before the opposite one is put in
    // place further down.
    QORScopedSetting off("PartInfrastructure", "TrueColor", 0);
    EXPECT_EQ(Services::GetTrueColorMode(QORBaseUnknown_var(), nullptr, fresh.Get()), S_FALSE);
  }
  EXPECT_EQ(TextOf(*fresh, kTrueColorKey), "0");
  // The setting now says 1 while the graph holds "0" from the first reading. S_FALSE shows that
  // the graph wins, so a graph does not change its mode with the user's settings.
  QORScopedSetting on("PartInfrastructure", "TrueColor", 1);
  EXPECT_EQ(Services::GetTrueColorMode(QORBaseUnknown_var(), nullptr, fresh.Get()), S_FALSE)
      << "later readings no longer depend on the settings";
}

TEST_F(ColouredPart, TheBreakOfPropagationMeansNothingInATrueColourGraph) {
  // The value -3 is no valid flag, so finding it unchanged after the two failures shows that a
  // failing call leaves the output alone.
  int flag = -3;
  EXPECT_EQ(Services::GetGraphHYXToJNWBreakPropagMode(nullptr, flag), E_INVALIDARG);
  EXPECT_EQ(Services::GetGraphHYXToJNWBreakPropagMode(Graph(), flag), E_FAIL) << "no data: undetermined";
  EXPECT_EQ(flag, -3);
  auto fresh = QORMake<QORBrpGraph>();
  PutText(*fresh, kBreakKey, "1");
  EXPECT_EQ(Services::GetGraphHYXToJNWBreakPropagMode(fresh.Get(), flag), S_OK);
  EXPECT_EQ(flag, 1);

  // The overload without a flag looks at the true colour mode as well. With "0" there the break
  // text "1" counts and gives S_OK; with "1" the same break text gives E_FAIL.
  PutText(*fresh, kTrueColorKey, "0");
  EXPECT_EQ(Services::GetGraphHYXToJNWBreakPropagMode(QORBaseUnknown_var(), nullptr, fresh.Get()), S_OK);
  auto trueColour = QORMake<QORBrpGraph>();
  PutText(*trueColour, kBreakKey, "1");
  PutText(*trueColour, kTrueColorKey, "1");
  EXPECT_EQ(Services::GetGraphHYXToJNWBreakPropagMode(QORBaseUnknown_var(), nullptr, trueColour.Get()), E_FAIL);

  // The setter takes the number and stores it as text: 0 becomes "0", which the getter then
  // reports as S_FALSE with the flag at 0.
  ASSERT_EQ(Services::SetGraphHYXToJNWBreakPropagMode(0, QORBaseUnknown_var(pad.Spec()), nullptr), S_OK);
  EXPECT_EQ(TextOf(*Graph(), kBreakKey), "0");
  EXPECT_EQ(Services::GetGraphHYXToJNWBreakPropagMode(Graph(), flag), S_FALSE);
  EXPECT_EQ(flag, 0);
  ASSERT_EQ(Services::SetTrueColorMode(1, QORBaseUnknown_var(pad.Spec()), nullptr), S_OK);
  EXPECT_EQ(TextOf(*Graph(), kTrueColorKey), "1");
}

TEST_F(ColouredPart, CopyMarksFollowTheNodeKindAndScope) {
  // A node counts as marked when bit 0x400 of its status is set; the other status bits are
  // ignored.
  const auto isMarked = [](const QORBrpObject* node) { return (node->GetStatus() & 0x400) != 0; };
  QORBrpObject* own = nullptr;
  QORBrpObject* modification = nullptr;
  QORBrpObject* inherited = nullptr;
  // The scope also lists nodes that belong to another scope, and these are the inherited ones. The
  // loop keeps the first such node and the first two of the pocket's own, the second of which is
  // turned into a modification node below.
  for (QORBrpObject* node : pocketScope->GetNodes()) {
    if (node->GetScope() != pocketScope)
      inherited = inherited ? inherited : node;
    else if (!own)
      own = node;
    else if (!modification)
      modification = node;
  }
  // All three kinds are needed: with one of them absent, the checks below would dereference a null
  // pointer.
  ASSERT_TRUE(own && modification && inherited);
  modification->SetModificationNode(1);
  ASSERT_TRUE(modification->IsAModificationNode());

  // Copy marks only the scope's own nodes that are not modification nodes.
  ASSERT_EQ(Services::DeclaregenerCopyNodes(pocketScope, QORIZviGenerCopyBehavior::Copy), S_OK);
  EXPECT_TRUE(isMarked(own));
  EXPECT_FALSE(isMarked(modification));
  EXPECT_FALSE(isMarked(inherited));
  // Copy did not mark the inherited node, so the bit is set by hand; otherwise the check after
  // NoCopy would hold without anything having been cleared.
  inherited->SetStatusBits(0x400);
  ASSERT_EQ(Services::DeclaregenerCopyNodes(pocketScope, QORIZviGenerCopyBehavior::NoCopy), S_OK);
  EXPECT_FALSE(isMarked(own));
  EXPECT_FALSE(isMarked(inherited)) << "clearing reaches every node of the scope";

  struct Case {
    int type;
    bool own, modification, inherited;
  };
  // Type 1 marks own nodes without modifications, type 2 marks all three kinds, and type 3 leaves
  // out only the modification nodes.
  for (const Case& expected : {Case{1, true, false, false}, Case{2, true, true, true}, Case{3, true, false, true}}) {
    // Marks add up from one call to the next. Without this clearing, the modification node marked
    // by type 2 would still be marked when type 3 is checked.
    Services::DeclaregenerCopyNodes(pocketScope, QORIZviGenerCopyBehavior::NoCopy);
    int type = expected.type;
    ASSERT_EQ(Services::DeclaregenerCopyNodesForTransformationFeature(pocketScope, type), S_OK);
    EXPECT_EQ(isMarked(own), expected.own) << expected.type;
    EXPECT_EQ(isMarked(modification), expected.modification) << expected.type;
    EXPECT_EQ(isMarked(inherited), expected.inherited) << expected.type;
  }
  int type = 1;
  EXPECT_EQ(Services::DeclaregenerCopyNodes(nullptr, QORIZviGenerCopyBehavior::Copy), E_FAIL);
  EXPECT_EQ(Services::DeclaregenerCopyNodesForTransformationFeature(nullptr, type), E_FAIL);
}

TEST_F(ColouredPart, PackedColoursAndValuesSplitIntoComponents) {
  QORBrpVisuAttributeOnScope attribute;
  // Written as four bytes the value is 00 FF 80 40, from the highest: red 0, green 0xFF, blue 0x80
  // and opacity 0x40. Opacity sits in the lowest byte, so a reading that took the number for plain
  // red, green and blue would be one byte off.
  ASSERT_EQ(attribute.SetUIntValue(QORBrpVisuAttributeOnScope::PackedColor, 0xFF8040), S_OK);
  // Starting from 9 makes the red of 0 meaningful: it must have been written by the call.
  unsigned int red = 9, green = 9, blue = 9, opacity = 9;
  ASSERT_EQ(Services::GetColorComponantFromVisuAttribute(&attribute, red, green, blue, opacity), S_OK);
  EXPECT_EQ(red, 0u);
  EXPECT_EQ(green, 0xFFu);
  EXPECT_EQ(blue, 0x80u);
  EXPECT_EQ(opacity, 0x40u);
  EXPECT_EQ(Services::GetColorComponantFromVisuAttribute(nullptr, red, green, blue, opacity), E_FAIL);

  QORVisPropertiesValues values;
  // Only the opacity is given, so its flag comes back 1 and the colour's flag 0. Callers must look
  // at the colour flag before they use red, green and blue.
  values.SetOpacity(128);
  unsigned char colourSet = 9, opacitySet = 9;
  ASSERT_EQ(
      Services::ExtractColorAndOpacityFromVisPropertiesValues(values, red, green, blue, colourSet, opacity, opacitySet),
      S_OK);
  EXPECT_EQ(colourSet, 0);
  EXPECT_EQ(opacitySet, 1);
  EXPECT_EQ(opacity, 128u);
}

TEST_F(ColouredPart, TheOwnerPriorityComesFromTheOwnersKind) {
  // Goes from the owner to its number and from there to the priority, as the service only accepts
  // numbers. The check is an EXPECT because an ASSERT cannot be used in a lambda that returns a
  // value.
  const auto priorityOf = [&](const QORISpecObject_var& owner) {
    std::uint32_t number = QORZvlGNServices::GetDiezele(QORBaseUnknown_var(owner));
    std::uint16_t priority = 0;
    EXPECT_EQ(Services::GetOwnerPriorityFromDiezele(number, priority, QORBaseUnknown_var(pad.Spec())), S_OK);
    return priority;
  };
  EXPECT_EQ(priorityOf(part.MainBody()), 20);
  EXPECT_EQ(priorityOf(pocket.Spec()), 40);
  // Zero stands for no owner and is refused, whereas a number that matches no feature is accepted
  // and gets the priority of a feature, 40.
  std::uint32_t none = 0;
  std::uint16_t priority = 0;
  EXPECT_EQ(Services::GetOwnerPriorityFromDiezele(none, priority, QORBaseUnknown_var(pad.Spec())), E_INVALIDARG);
  std::uint32_t unknown = 999999;
  EXPECT_EQ(Services::GetOwnerPriorityFromDiezele(unknown, priority, QORBaseUnknown_var(pad.Spec())), S_OK);
  EXPECT_EQ(priority, 40) << "a feature that cannot be found counts as a feature";
  // The reference feature is required even for a number that would otherwise fall back to 40.
  EXPECT_EQ(Services::GetOwnerPriorityFromDiezele(unknown, priority, QORBaseUnknown_var()), E_INVALIDARG);
}

TEST_F(ColouredPart, TheOperatorFollowsWhereThePartKeepsItsColours) {
  // The access is taken while the part still has its colours in the old place, and it is what
  // leads GetGPOperator to the part.
  const QORIBRepAccess_var top = AccessOf(padScope, pad.FaceAt({10, 10, 20}));
  ASSERT_TRUE(top);
  std::unique_ptr<QORZvrGPOperator> legacy;
  ASSERT_EQ(QORZvrGPOperator::GetGPOperator(top, legacy), S_OK);
  EXPECT_NE(dynamic_cast<QORZvrGPLumoLegacyOperator*>(legacy.get()), nullptr);
  {
    // Counts the breadcrumbs of both refusals below, one for the occupied output and one for the
    // empty object, hence 2.
    QORBreadcrumbRecorder recorder;
    const QORZvrGPOperator* const taken = legacy.get();
    // The output pointer must be empty on entry. A caller that wants another operator has to reset
    // its pointer first, as the call neither replaces nor deletes the one held.
    EXPECT_EQ(QORZvrGPOperator::GetGPOperator(top, legacy), E_NOTIMPL) << "the output is taken";
    EXPECT_EQ(legacy.get(), taken) << "the operator already held stays";
    std::unique_ptr<QORZvrGPOperator> none;
    EXPECT_EQ(QORZvrGPOperator::GetGPOperator(QORBaseUnknown_var(), none), E_NOTIMPL);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(recorder.Count(100), 2);
  }

  PutColoursOnNodes();
  // A new pointer is used because the first still holds the legacy operator and would be refused.
  std::unique_ptr<QORZvrGPOperator> onNodes;
  ASSERT_EQ(QORZvrGPOperator::GetGPOperator(pad.Spec(), onNodes), S_OK);
  EXPECT_NE(dynamic_cast<QORZvrGPGNOperator*>(onNodes.get()), nullptr);
  QORListValQORBaseUnknown_var cells;
  QORListPtrQORBrpObject nodes;
  EXPECT_EQ(onNodes->GetCellsToColor(nodes, pad.Spec(), cells, nullptr, 0), E_NOTIMPL);
}

TEST_F(ColouredPart, AFaceWithoutColourOfItsOwnShowsThePartsDefaultSolidColour) {
  PutColoursOnNodes();
  QORZvrGPGNOperator reader;
  QORListPtrQORIBRepAccess faces;
  QORRawCollint red, green, blue, opacity;
  {
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(reader.GetColorOnFaces(faces, red, green, blue, opacity), E_INVALIDARG);
    EXPECT_TRUE(recorder.Has(100, "QORZvrGPGNOperator::GetColorOnFaces"));
  }
  // The expected colour is read from the part's own defaults for solids, so the test does not
  // depend on particular colour numbers.
  QORVisPropertiesValues defaults;
  ASSERT_EQ(As<QORIZviDefaultGraphicProperties>(part.PartFeature())
                ->GetDefaultGraphicPropertiesValue(1, defaults, QORValuesForStandardTheme::SolidObject),
            S_OK);
  unsigned int r = 0, g = 0, b = 0, a = 0;
  ASSERT_TRUE(defaults.GetColor(r, g, b) == 0 && defaults.GetOpacity(a) == 0) << "0: valuated";
  const int expected[4] = {int(r), int(g), int(b), int(a)};

  faces.Append(AccessOf(padScope, pad.FaceAt({10, 10, 20})));
  faces.Append(AccessOf(padScope, pad.FaceAt({50, 25, 0})));
  EXPECT_EQ(reader.GetColorOnFaces(faces, red, green, blue, opacity), S_OK) << "every face got a colour";
  // The order of these lists must match that of the expected array: red, green, blue, opacity.
  // Each list must hold exactly one entry per face, two here.
  const QORRawCollint* lists[4] = {&red, &green, &blue, &opacity};
  for (int index = 0; index < 4; ++index)
    EXPECT_EQ(*lists[index], (QORRawCollint{expected[index], expected[index]})) << "component " << index;
}

TEST_F(ColouredPart, AFaceWithoutRecordKeepsMinusOneAtItsPlaceInListsOfAnyLength) {
  PutColoursOnNodes();
  QORZvrGPGNOperator reader;
  const QORIBRepAccess_var top = AccessOf(padScope, pad.FaceAt({10, 10, 20}));
  QORListPtrQORIBRepAccess alone;
  alone.Append(top);
  // Reading the top face alone gives the reference values; index 1 is the first entry of each
  // list.
  QORRawCollint shown[4];
  ASSERT_EQ(reader.GetColorOnFaces(alone, shown[0], shown[1], shown[2], shown[3]), S_OK);

  QORListPtrQORIBRepAccess faces;
  // The empty access comes first on purpose: if failed faces were skipped, the top face's colour
  // would move into its place and callers could no longer match colours to faces by position.
  faces.Append(QORIBRepAccess_var());
  faces.Append(top);
  // Red already holds a 7 while the other lists are empty. After two faces red has three entries,
  // 7, -1 and the colour, and the others have two, so a caller must pass empty lists if positions
  // are to match the faces.
  QORRawCollint red{7}, green, blue, opacity;
  EXPECT_EQ(reader.GetColorOnFaces(faces, red, green, blue, opacity), S_FALSE)
      << "one face of two got a colour, whatever the activity of the other's master answered";
  EXPECT_EQ(red, (QORRawCollint{7, -1, shown[0][1]})) << "the lists are appended to";
  EXPECT_EQ(green, (QORRawCollint{-1, shown[1][1]})) << "each face at its own place in each list";
  EXPECT_EQ(blue, (QORRawCollint{-1, shown[2][1]}));
  EXPECT_EQ(opacity, (QORRawCollint{-1, shown[3][1]}));

  // The return code sums up the faces: S_OK when all got a colour, S_FALSE when some did, E_FAIL
  // when none did.
  QORListPtrQORIBRepAccess none;
  none.Append(QORIBRepAccess_var());
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(reader.GetColorOnFaces(none, red, green, blue, opacity), E_FAIL) << "no face got a colour";
  EXPECT_TRUE(recorder.Has(500, "QORZvrGPGNOperator::GetColorOnFaces")) << "every face failed";
}

TEST_F(ColouredPart, ANodeIsOfTheColourTypeOfTheFeatureThatMadeIt) {
  part.WorkIn(part.NewGeometricalSet());
  // A line of 40 extruded by 10 gives a surface, the counterpart to the solid features of the
  // part.
  const Workbench::Feature surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
  part.Update();
  QORBrpScope* surfaceScope = QORMfGNServices::GetScope(surface.Spec(), nullptr, 0);
  QORBrpObject* padTop = NodeOf(padScope, pad.FaceAt({10, 10, 20}));
  ASSERT_TRUE(surfaceScope && padTop);
  unsigned char same = 9;
  EXPECT_EQ(QORZvrGPGNSubElemHelper(padTop).IsSameColorTypeAs(pocketScope, same), S_OK);
  EXPECT_EQ(same, 1) << "a solid's face and another solid feature";
  EXPECT_EQ(QORZvrGPGNSubElemHelper(padTop).IsSameColorTypeAs(surfaceScope, same), S_OK);
  EXPECT_EQ(same, 0) << "a solid's face and a surface";

  // The unique_ptr keeps ownership of the table; the helper works on the raw pointer and fills the
  // same table over several calls.
  auto table = std::make_unique<QORBrpBucketTable>();
  QORBrpBucketTable* held = table.get();
  EXPECT_EQ(QORZvrGPGNSubElemHelper(padTop).IsSameColorTypeAs(held, surfaceScope, same), S_OK);
  EXPECT_EQ(table->Size(), 1) << "the type of the node's feature is kept under its scope";
  // The question now concerns another scope, yet the table stays at one entry, because it is the
  // node's side that is kept and not the scope compared with it.
  EXPECT_EQ(QORZvrGPGNSubElemHelper(padTop).IsSameColorTypeAs(held, padScope, same), S_OK);
  EXPECT_EQ(same, 1);
  EXPECT_EQ(table->Size(), 1);

  // A missing scope and a missing node each fail and leave one breadcrumb of level 100.
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(QORZvrGPGNSubElemHelper(padTop).IsSameColorTypeAs(nullptr, same), E_FAIL);
  EXPECT_EQ(QORZvrGPGNSubElemHelper(nullptr).IsSameColorTypeAs(held, padScope, same), E_FAIL);
  EXPECT_EQ(recorder.Count(100), 2);
}

TEST_F(ColouredPart, TheHigherFatherIsAFatherOfTheSameDimension) {
  QORBrpObject* padTop = NodeOf(padScope, pad.FaceAt({10, 10, 20}));
  QORBrpObject* pocketTop = NodeOf(pocketScope, pocket.FaceAt({10, 10, 20}));
  ASSERT_TRUE(padTop && pocketTop);
  ASSERT_FALSE(pocketTop->GetFathers().empty());
  QORBrpObject* father = nullptr;
  ASSERT_EQ(QORZvrGPGNSubElemHelper(pocketTop).GetHigherFatherNode(father), S_OK);
  EXPECT_EQ(father, padTop) << "the top face the pocket modified";
  ASSERT_TRUE(padTop->GetFathers().empty()) << "the pad made its top face";
  QORBreadcrumbRecorder recorder;
  // The father variable still holds the pad's top face from the call above, so the null afterwards
  // shows that a failure clears the output.
  EXPECT_EQ(QORZvrGPGNSubElemHelper(padTop).GetHigherFatherNode(father), E_FAIL);
  EXPECT_EQ(father, nullptr);
  EXPECT_EQ(recorder.Count(300), 0) << "no candidate leaves no breadcrumb";
}

TEST_F(ColouredPart, TheMasterOfANodesScopeIsAskedOncePerScope) {
  QORBrpObject* top = NodeOf(padScope, pad.FaceAt({10, 10, 20}));
  QORBrpObject* bottom = NodeOf(padScope, pad.FaceAt({50, 25, 0}));
  ASSERT_TRUE(top && bottom);
  auto table = std::make_unique<QORBrpBucketTable>();
  QORBrpBucketTable* held = table.get();
  const unsigned int padNumber = QORZvlGNServices::GetDiezele(QORBaseUnknown_var(pad.Spec()));
  unsigned char same = 0;
  ASSERT_EQ(QORZvrGPGNSubElemHelper(top).HaveSameMasterFeature(held, padNumber, same), S_OK);
  EXPECT_EQ(same, 1);
  EXPECT_EQ(table->Size(), 1);
  ASSERT_EQ(QORZvrGPGNSubElemHelper(bottom).HaveSameMasterFeature(held, padNumber, same), S_OK);
  EXPECT_EQ(same, 1);
  EXPECT_EQ(table->Size(), 1) << "the second node of the scope reads the kept answer";
  // Asking with the pocket's number would give a different answer if it were worked out anew. The
  // 1 comes from the table, so one table must serve questions about one master number only.
  const unsigned int pocketNumber = QORZvlGNServices::GetDiezele(QORBaseUnknown_var(pocket.Spec()));
  ASSERT_EQ(QORZvrGPGNSubElemHelper(top).HaveSameMasterFeature(held, pocketNumber, same), S_OK);
  EXPECT_EQ(same, 1) << "the kept answer is the scope's, whatever number is asked";
  QORBrpBucketTable* none = nullptr;
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(QORZvrGPGNSubElemHelper(top).HaveSameMasterFeature(none, padNumber, same), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORZvrGPGNSubElemHelper::HaveSameMasterFeature"));
}

TEST_F(ColouredPart, TheHigherFatherIsTheOneOfTheEarlierFeature) {
  const unsigned int padNumber = QORZvlGNServices::GetDiezele(QORBaseUnknown_var(pad.Spec()));
  const unsigned int pocketNumber = QORZvlGNServices::GetDiezele(QORBaseUnknown_var(pocket.Spec()));
  int order = 0;
  // The sign of the order places the first feature: negative when it is above the second, positive
  // when it is below. For one and the same feature the order is 1 as well, so only S_FALSE tells
  // that case apart.
  EXPECT_EQ(Services::IsFirstFeatureLowerInSpecTree(padScope, padNumber, padNumber, order, {}), S_FALSE);
  EXPECT_EQ(order, 1);
  ASSERT_EQ(Services::IsFirstFeatureLowerInSpecTree(padScope, padNumber, pocketNumber, order, {}), S_OK);
  EXPECT_LT(order, 0) << "the pad is above the pocket";
  ASSERT_EQ(Services::IsFirstFeatureLowerInSpecTree(padScope, pocketNumber, padNumber, order, {}), S_OK);
  EXPECT_GT(order, 0);
  EXPECT_EQ(Services::IsFirstFeatureLowerInSpecTree(nullptr, padNumber, pocketNumber, order, {}), E_INVALIDARG);
  EXPECT_EQ(Services::IsFirstFeatureLowerInSpecTree(padScope, 0, pocketNumber, order, {}), E_INVALIDARG);
  // Unlike the owner priority, the order has no fallback for a number without a feature: the call
  // fails.
  EXPECT_EQ(Services::IsFirstFeatureLowerInSpecTree(padScope, padNumber, 999999, order, {}), E_FAIL);

  QORBrpObject* padTop = NodeOf(padScope, pad.FaceAt({10, 10, 20}));
  QORBrpObject* pocketNode = nullptr;
  // Takes the first node that the pocket's scope owns itself, passing over the inherited ones,
  // which would lead back to the pad.
  for (QORBrpObject* node : pocketScope->GetNodes())
    if (node->GetScope() == pocketScope) pocketNode = pocketNode ? pocketNode : node;
  ASSERT_TRUE(padTop && pocketNode);
  QORListPtrQORBrpObject parents;
  // The pocket's node is put first so that the pad's can only be chosen by feature order, not by
  // its place in the list.
  parents.Append(pocketNode);
  parents.Append(padTop);
  QORBrpObject* father = nullptr;
  ASSERT_EQ(QORZvrGPGNSubElemHelper(pocketNode).GetHigherFatherNodeFromParentList(parents, father), S_OK);
  EXPECT_EQ(father, padTop);
  QORListPtrQORBrpObject empty;
  EXPECT_EQ(QORZvrGPGNSubElemHelper(pocketNode).GetHigherFatherNodeFromParentList(empty, father), E_FAIL);
  EXPECT_EQ(father, nullptr);
}

namespace {

/// A pocket whose result behaviour names another feature as its result feature, while a test gives one.
QORISpecObject_var givenResult;
// Answers 1 only while a test has set givenResult, so that the pockets of the other tests keep
// their usual behaviour.
int GivingAResult(QORBaseUnknown*, const QORIID&) { return givenResult ? 1 : 0; }

class PocketGivingAResult : public QORMfResultBehaviourAdapter {
  QOR_CLASS(PocketGivingAResult);

 public:
  // Hands out whatever givenResult holds at the time of the call, with S_OK in every case; the
  // condition above is what keeps an empty feature from being offered.
  HRESULT GetResultFeature(QORISpecObject_var& feature) override {
    feature = givenResult;
    return S_OK;
  }
};

}  // namespace

// The registration applies to the pocket type for the whole test program, which is why it has to
// depend on a condition.
QOR_REGISTER(PocketGivingAResult).Kind(2).Extends("WbPocket").AnswersWhen<QORIMfResultBehaviour>(GivingAResult);

TEST_F(ColouredPart, AFeatureIsOrderedByTheResultFeatureItNames) {
  const unsigned int padNumber = QORZvlGNServices::GetDiezele(QORBaseUnknown_var(pad.Spec()));
  const unsigned int pocketNumber = QORZvlGNServices::GetDiezele(QORBaseUnknown_var(pocket.Spec()));
  givenResult = pad.Spec();
  int order = 0;
  // The pocket's number is resolved to the pad, so the pad is compared with itself: S_FALSE and
  // order 1, where the same two numbers give S_OK when no result feature is named.
  const HRESULT result = Services::IsFirstFeatureLowerInSpecTree(padScope, pocketNumber, padNumber, order, {});
  // Cleared straight after the call, before the checks, as the variable is shared by the program
  // and would otherwise redirect pockets in later tests.
  givenResult = QORISpecObject_var();
  EXPECT_EQ(result, S_FALSE) << "the pocket stands for the pad: one feature";
  EXPECT_EQ(order, 1);
}
