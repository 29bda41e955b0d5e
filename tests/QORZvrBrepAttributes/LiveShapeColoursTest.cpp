// The colours that colour B-rep features and live-shape delegates left on the nodes of a pad that belongs to
// a live shape, taken back to what the pad's scope gives: priorities and owners, the streamed values kept
// as node data, and the effect data.

#include <gtest/gtest.h>

#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Modeler/Colors/QORZvlColor.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORIZviLiveStructure.h"
#include "Host/Naming/QORBrpVisuAttributeOnScope.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnBrpFtrServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrPackedColor.h"
#include "tests/QORZvrBrepAttributes/PadAndPocketScopes.h"
#include "tests/QORZvrBrepAttributes/ShownColour.h"

namespace {

using PAO = QORBrpPriorityAndOwnerAttr;
using Services = QORZvrColorOnBrpFtrServices;

/// The features that the part's body keeps live, while a test makes it a live structure.
QORListValQORISpecObject_var liveFeatures;
// Shared by the whole program like the list above, so a test that turns it on has to turn it off
// again.
bool bodyIsLive = false;
// Ignores both arguments: the switch answers for whatever object is asked about.
int BodyIsLive(QORBaseUnknown*, const QORIID&) { return bodyIsLive ? 1 : 0; }

// Hands out the list as it stands at the time of the call, so a test can add a feature after SetUp
// and have it count as live.
class LiveBody : public QORIZviLiveStructure {
  QOR_CLASS(LiveBody);

 public:
  HRESULT GetLiveFeatures(QORListValQORISpecObject_var& features) override {
    features = liveFeatures;
    return S_OK;
  }
};
// The registration stands for the whole program. The condition is what keeps the bodies of other
// tests ordinary while the switch is off.
QOR_REGISTER(LiveBody).Kind(2).Extends("HybridBody").AnswersWhen<QORIZviLiveStructure>(BodyIsLive);

const _SEQUENCE_octet kVisProp = UnicodeToSequence(QORUnicodeString(L"VisProp"));
const _SEQUENCE_octet kEffect = UnicodeToSequence(QORUnicodeString(L"UuidAttribute"));
// Bytes that no test expects as a streamed colour, so finding them again means that the node's
// data was left alone.
const _SEQUENCE_octet kStale{1, 2, 3};
const QORZvrPackedColor kScopeColour(10, 20, 30, 200);

// Asks whether the key is there at all. The value read is dropped, so its content plays no part.
bool Holds(const QORBrpObject* node, const _SEQUENCE_octet& key) {
  _SEQUENCE_octet value;
  return SUCCEEDED(node->GetData(key, value));
}

/// The node's colour, opacity and effect owners, as (priority, owner) pairs.
struct Owners {
  // The order matters, because the tests fill the struct by position: {40, n, 0, 0, 0, 7} is
  // colour priority 40 owned by n, no opacity owner, and effect priority 0 owned by 7.
  std::uint16_t colour, colourOwner, opacity, opacityOwner, effect, effectOwner;
  bool operator==(const Owners&) const = default;
};
// Owners are cut to 16 bits, so a feature number has to be cast the same way before it is
// compared: 65537 would read as 1.
Owners OwnersOf(const QORBrpObject* node) {
  const PAO colour = node->GetColorPriorityAndOwner(), opacity = node->GetOpacityPriorityAndOwner(),
            effect = node->GetEffectPriorityAndOwner();
  return {colour.GetPriority(),  static_cast<std::uint16_t>(colour.GetOwner()),
          opacity.GetPriority(), static_cast<std::uint16_t>(opacity.GetOwner()),
          effect.GetPriority(),  static_cast<std::uint16_t>(effect.GetOwner())};
}

class LivePad : public PadAndPocketScopes {
 protected:
  // The base fixture runs first because it makes the pad whose specification, number and scope are
  // read here. The tests write to nodes 1 to 3, so at least one node stays untouched.
  void SetUp() override {
    PadAndPocketScopes::SetUp();
    bodyIsLive = true;
    liveFeatures.Append(pad.Spec());
    number = QORZvlGNServices::GetDiezele(QORBaseUnknown_var(pad.Spec()));
    nodes = padScope->GetNodes();
    ASSERT_GE(nodes.Size(), 4);
  }
  // Both globals outlive the fixture. Left set, they would make later tests see a live body with
  // features of a part that is gone.
  void TearDown() override {
    bodyIsLive = false;
    liveFeatures.RemoveAll();
  }

  /// Gives the pad's scope its colour, owned as asked.
  void OwnScopeColour(std::uint32_t colourOwner, std::uint32_t opacityOwner) {
    // The three values are changed on the attribute and then written back to the scope. An owner
    // of 0 stands for no owner.
    auto attribute = padScope->GetVisuAttribute();
    attribute->SetUIntValue(QORBrpVisuAttributeOnScope::PackedColor, kScopeColour.Packed());
    attribute->SetUIntValue(QORBrpVisuAttributeOnScope::ColorOwner, colourOwner);
    attribute->SetUIntValue(QORBrpVisuAttributeOnScope::OpacityOwner, opacityOwner);
    padScope->SetVisuAttribute(*attribute);
  }
  /// A node coloured by someone else, with data of its own.
  static void Colour(QORBrpObject* node, std::uint16_t colour, std::uint16_t opacity, std::uint16_t effect) {
    // Owner 7 marks what the test wrote, so a 7 in a later comparison means that this pair was not
    // touched.
    node->SetColorPriorityAndOwner(colour, 7);
    node->SetOpacityPriorityAndOwner(opacity, 7);
    node->SetEffectPriorityAndOwner(effect, 7);
    node->PutData(kVisProp, kStale, 1);
    node->PutData(kEffect, kStale, 1);
  }
  // Builds the bytes expected under the VisProp key by the streaming call itself, so the tests do
  // not depend on the format.
  static _SEQUENCE_octet Streamed(const QORZvrPackedColor& colour) {
    QORVisPropertiesValues values;
    values.SetColor(colour.red, colour.green, colour.blue);
    values.SetOpacity(colour.opacity);
    _SEQUENCE_octet bytes;
    QORZvlColor::StreamVisProperties(values, bytes);
    return bytes;
  }

  std::uint32_t number = 0;
  QORListPtrQORBrpObject nodes;
};

}  // namespace

TEST_F(LivePad, WithoutOwnersOnTheScopeTakenBackColoursBelongToNobody) {
  OwnScopeColour(0, 0);
  Colour(nodes[1], 80, 20, 0);
  Colour(nodes[2], 20, 70, 0);
  Colour(nodes[3], 5, 0, 0);  // a sub-element's priority in an earlier release
  // The empty list asks for the nodes of the whole scope and comes back filled with them.
  QORListPtrQORBrpObject all;
  ASSERT_EQ(Services::RemoveColorOnNodeForLiveShapeFeature(pad.Spec(), all), S_OK);
  EXPECT_EQ(all.Size(), nodes.Size()) << "the nodes treated are handed back";
  for (int position : {1, 2, 3}) {
    // Priorities 80, 70, 20 and 5 all drop to 0 with owner 0. The effect pair keeps its 7 because
    // its priority was 0 and there was nothing to take back, which is also why the effect data
    // stays.
    EXPECT_EQ(OwnersOf(nodes[position]), (Owners{0, 0, 0, 0, 0, 7})) << position;
    EXPECT_FALSE(Holds(nodes[position], kVisProp)) << position;
    EXPECT_TRUE(Holds(nodes[position], kEffect)) << position;
  }
}

TEST_F(LivePad, TheScopesOwnerGivesItsColourWithItsPriority) {
  OwnScopeColour(number, 0);
  Colour(nodes[1], 80, 80, 0);
  QORListPtrQORBrpObject all;
  ASSERT_EQ(Services::RemoveColorOnNodeForLiveShapeFeature(pad.Spec(), all), S_OK);
  // The pad owns the scope's colour, so the node gets priority 40 under the pad's number. The
  // opacity has no owner on the scope and falls to 0.
  EXPECT_EQ(OwnersOf(nodes[1]), (Owners{40, static_cast<std::uint16_t>(number), 0, 0, 0, 7}));
  _SEQUENCE_octet kept;
  ASSERT_EQ(nodes[1]->GetData(kVisProp, kept), S_OK);
  // The streamed value holds the scope's opacity of 200 as well, although the node's opacity has
  // no owner.
  EXPECT_EQ(kept, Streamed(kScopeColour));

  // A foreign owner gives priority 20 and the pad itself gives 40, so the colour becomes {20, 3}
  // and the opacity {40, number}.
  OwnScopeColour(3, number);  // another feature's colour, the pad's own opacity
  Colour(nodes[2], 70, 70, 0);
  // The first call left its nodes in the list, and a list that is not empty would limit the second
  // call to them.
  all.RemoveAll();
  ASSERT_EQ(Services::RemoveColorOnNodeForLiveShapeFeature(pad.Spec(), all), S_OK);
  EXPECT_EQ(OwnersOf(nodes[2]), (Owners{20, 3, 40, static_cast<std::uint16_t>(number), 0, 7}));
}

TEST_F(LivePad, OtherPrioritiesStayAndEffectsOfTakenBackPrioritiesGo) {
  OwnScopeColour(number, number);
  // Colour and opacity at 60 stay, while the effect at 70 is taken back. It falls to 0 with owner
  // 0, even though the scope has an owner for colour and opacity, and its data goes too.
  Colour(nodes[1], 60, 60, 70);
  Colour(nodes[2], 40, 60, 0);
  QORListPtrQORBrpObject all;
  ASSERT_EQ(Services::RemoveColorOnNodeForLiveShapeFeature(pad.Spec(), all), S_OK);
  EXPECT_EQ(OwnersOf(nodes[1]), (Owners{60, 7, 60, 7, 0, 0}));
  EXPECT_FALSE(Holds(nodes[1], kEffect));
  // Neither node had its colour or opacity taken back, so the old bytes are still there and were
  // not streamed anew.
  for (int position : {1, 2}) {
    _SEQUENCE_octet kept;
    ASSERT_EQ(nodes[position]->GetData(kVisProp, kept), S_OK);
    EXPECT_EQ(kept, kStale) << position;
  }
  EXPECT_EQ(OwnersOf(nodes[2]), (Owners{40, 7, 60, 7, 0, 7}));
  EXPECT_TRUE(Holds(nodes[2], kEffect));
}

TEST_F(LivePad, TheCallersNodesLimitTheChanges) {
  OwnScopeColour(0, 0);
  Colour(nodes[1], 80, 80, 80);
  Colour(nodes[2], 80, 80, 80);
  QORListPtrQORBrpObject chosen;
  // The null entry is passed over and does not make the call fail.
  chosen.Append(nullptr);
  chosen.Append(nodes[2]);
  ASSERT_EQ(Services::RemoveColorOnNodeForLiveShapeFeature(pad.Spec(), chosen), S_OK);
  // Node 1 has the same priorities as node 2 and differs only in not being listed.
  EXPECT_EQ(OwnersOf(nodes[1]), (Owners{80, 7, 80, 7, 80, 7}));
  EXPECT_EQ(OwnersOf(nodes[2]), (Owners{0, 0, 0, 0, 0, 0}));
}

TEST_F(LivePad, FeaturesOutsideALiveShapeAreRefused) {
  QORListPtrQORBrpObject all;
  // A null feature and a feature that is not live get different error codes, and neither call adds
  // nodes to the list.
  EXPECT_EQ(Services::RemoveColorOnNodeForLiveShapeFeature(QORISpecObject_var(), all), E_UNEXPECTED);
  EXPECT_EQ(Services::RemoveColorOnNodeForLiveShapeFeature(pocket.Spec(), all), E_FAIL);
  EXPECT_TRUE(all.IsEmpty());
}

TEST_F(LivePad, ALiveFeatureWithoutAScopeHasNothingToTakeBack) {
  const QORISpecObject_var point = part.Point({1, 2, 3}).Spec();
  ASSERT_EQ(QORZvlGNServices::GetScope(point, nullptr, 0), nullptr) << "not built yet";
  // The point has to be live first; otherwise the call would end in E_FAIL as it does for the
  // pocket.
  liveFeatures.Append(point);
  QORListPtrQORBrpObject all;
  // S_FALSE passes SUCCEEDED, so a caller that must know whether anything was done has to compare
  // with S_OK.
  EXPECT_EQ(Services::RemoveColorOnNodeForLiveShapeFeature(point, all), S_FALSE);
  EXPECT_TRUE(all.IsEmpty());
}

TEST_F(LivePad, EachDelegateNodeIsColouredUnderItsOwnKeyAndResetAlone) {
  ASSERT_EQ(As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(part.PartFeature())->ActivateGPOnNodes(), S_OK);
  // Gives the first node associated with the face at a point, or null when there is none. The
  // emptiness test comes first because position 1 does not exist in an empty list.
  auto faceNode = [&](const QORMathPoint& at) {
    QORListPtrQORBrpObject found;
    padScope->FindNodesAssociatedToObject(pad.FaceAt(at).cell, found);
    return found.IsEmpty() ? nullptr : found[1];
  };
  QORBrpObject* top = faceNode({10, 10, 20});
  QORBrpObject* bottom = faceNode({50, 25, 0});
  ASSERT_TRUE(top && bottom);
  const auto component = QORCreateInstance<QORIZvrColorOnContextServices>("ZvrColorOnContextServices");
  ASSERT_TRUE(component);
  QORVisPropertiesValues red;
  red.SetColor(200, 0, 0);
  QORListPtrQORBrpObject both{top, bottom};
  ASSERT_EQ(component->SetGPOnDelegateNodes(QORBaseUnknown_var(pad.Spec()), QORVPColor, both, red), S_OK);
  for (QORBrpObject* node : {top, bottom}) {
    const Shown shown = ColourShownBy(node);
    // The owner is the node's own key and not the pad's number. That is what lets one face be
    // reset below without touching the other.
    EXPECT_EQ(shown.owner.GetOwner(), node->GetKey()) << "each delegate node is its own owner";
    EXPECT_EQ(shown.owner.GetPriority(), 70) << "at the delegates' priority";
    EXPECT_EQ(shown.red, 200u);
  }

  QORListPtrQORBrpObject first{top};
  ASSERT_EQ(component->ResetGPOnDelegateNodes(QORBaseUnknown_var(pad.Spec()), QORVPColor, first), S_OK);
  // Checks that the node's own key and the red are gone, and leaves open which colour takes their
  // place.
  EXPECT_NE(ColourShownBy(top).owner.GetOwner(), top->GetKey()) << "the reset node gives its colour up";
  EXPECT_NE(ColourShownBy(top).red, 200u);
  EXPECT_EQ(ColourShownBy(bottom).owner.GetOwner(), bottom->GetKey()) << "the other keeps its own";
  EXPECT_EQ(ColourShownBy(bottom).red, 200u);
}
