// A naming-graph bridge answers a replace: every role may be replaced, selection compatibility decides a
// candidate, and the replace re-points the bridge's copy through its selectors.

#include <gtest/gtest.h>

#include "Host/Features/QORIReplacable.h"
#include "Host/Features/QORIReplace.h"
#include "Host/Features/QORIReplacePacket.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Naming/QORBrpBridge.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/QORMfReroute/QORMfBridgeReplace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

// Turns a picked element, a cell with its feature, into the B-rep object that the bridge's replace
// takes as its old or new element.
QORBaseUnknown_var Decode(const Workbench::Element& element) {
  return QORBRepDecode(As<QORCell>(element.cell), As<QORIGeometricalElement>(element.feature));
}

// Looks the face's cell up in the scope of its feature. The answer is null unless exactly one node
// matches, so no match and several matches look alike to the caller.
QORBrpObject* FaceNode(const Workbench::Feature& feature, const Workbench::Element& face) {
  QORListPtrQORBrpObject nodes;
  QORMfGNServices::GetScope(feature.Spec(), nullptr, 0)->FindNodesAssociatedToObject(face.cell, nodes);
  return nodes.Size() == 1 ? nodes[1] : nullptr;
}

/// Two parallel surfaces and a block; a bridge whose copy imports faces of the lower surface or of the block.
struct Bridged {
  Workbench::Part part;
  Workbench::Feature lower = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0), 2), 5);
  Workbench::Feature upper = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 20, 10, 20), 2), 5);
  Workbench::Sketch blockSketch = part.NewSketch(Workbench::Rectangle(4, 4));
  Workbench::Feature block = part.Pad(blockSketch, 3);
  // Stays null if no graph is found, which is why each test asserts on it before building a
  // bridge.
  QORBrpGraph* graph = nullptr;
  Bridged() {
    part.Update();
    // Taken from the lower surface, yet bridges on the block are created in this same graph.
    graph = QORMfGNServices::GetGraph(lower.Spec());
  }
  Workbench::Element LowerFace() const { return lower.FaceAt({2.5, 5, 0}); }
  // Same x and y as the lower face but 20 higher, the offset of the second profile, so the two
  // faces match in kind and differ only in place.
  Workbench::Element UpperFace() const { return upper.FaceAt({2.5, 5, 20}); }
  /// A bridge from the feature's scope whose copy lists the nodes of the given faces.
  QORBrpBridge* BridgeOn(const Workbench::Feature& feature, std::initializer_list<Workbench::Element> faces,
                         std::uint32_t copyNumber) {
    // The copy is a scope of its own, told apart by the number; callers pass a different one for
    // each bridge, which matters where one test builds two in the same graph.
    QORBrpScope* copy = graph->CreateScope(copyNumber);
    for (const auto& face : faces) copy->AddToScope(FaceNode(feature, face));
    return graph->CreateBridge(copy, QORMfGNServices::GetScope(feature.Spec(), nullptr, 0), 1);
  }
};

QORUnicodeString Role(const char* name) { return QORUnicodeString(name); }

}  // namespace

TEST(BridgeReplace, EveryRoleIsReplaceableAndSelectionsAloneDecideACandidate) {
  Bridged part;
  ASSERT_TRUE(part.graph);
  QORBaseUnknown_var bridge(part.BridgeOn(part.lower, {part.LowerFace()}, 9101));
  const auto replacable = As<QORIReplacable>(bridge);
  const auto replace = As<QORIReplace>(bridge);
  ASSERT_TRUE(replacable && replace) << "a bridge is a naming-graph object, so it answers";
  // "noSuchRole" is in the list to show that the role has no say here, unlike for a B-rep feature,
  // which answers 0 to a role it does not know.
  for (const char* role : {"label", "bridge", "Support", "noSuchRole"}) {
    int allowed = 0;
    EXPECT_EQ(replacable->AllowReplace(Role(role), Decode(part.LowerFace()), allowed), S_OK);
    EXPECT_EQ(allowed, 1) << role;
    QORUnicodeString message;
    int validity = -1;
    EXPECT_EQ(replace->IsElementValidForReplace(Role(role), Decode(part.UpperFace()), message, validity,
                                                Decode(part.LowerFace())),
              S_OK);
    EXPECT_EQ(validity, 1) << role << ": a face for a face";
    // Reset because the call before left 1; without it, a call that wrote nothing could not be
    // told from one that answered.
    validity = -1;
    EXPECT_EQ(replace->IsElementValidForReplace(Role(role), Decode(part.block.EdgeAt({2, 0, 3})), message, validity,
                                                Decode(part.LowerFace())),
              S_OK);
    EXPECT_EQ(validity, 0) << role << ": an edge for a face";
    EXPECT_TRUE(message.IsEmpty());
  }
}

TEST(BridgeReplace, AReplaceRePointsTheBridgeAndAnswersItsOneCode) {
  Bridged part;
  ASSERT_TRUE(part.graph);
  QORBrpBridge* raw = part.BridgeOn(part.lower, {part.LowerFace()}, 9102);
  // Fetched before the replace, so the checks after it show that this very scope changed its
  // nodes, and not that the bridge received another one.
  QORBrpScope* copy = raw->GetScope();
  QORBaseUnknown_var bridge(raw);
  QORBaseUnknown_var upperFace = Decode(part.UpperFace());
  // The 1 is the code of the bridge's single selector passed through, not an S_OK, which is 0.
  EXPECT_EQ(As<QORIReplace>(bridge)->Replace(Role("bridge"), upperFace, Decode(part.LowerFace())), 1);
  EXPECT_FALSE(copy->Holds(FaceNode(part.lower, part.LowerFace())));
  EXPECT_TRUE(copy->Holds(FaceNode(part.upper, part.UpperFace())));

  QORRawCollint results{7};
  QORListValQORUnicodeString messages;
  const auto packet = As<QORIReplacePacket>(bridge);
  EXPECT_EQ(packet->ReplacePacket({Role("label"), Role("bridge")}, {upperFace, upperFace}, {Decode(part.LowerFace())},
                                  results, messages),
            E_FAIL);
  EXPECT_EQ(results, QORRawCollint{7}) << "unequal lists change nothing";
  // A fresh bridge is needed, since the replace above already moved the first one's copy to the
  // upper face.
  QORBrpBridge* other = part.BridgeOn(part.lower, {part.LowerFace()}, 9104);
  EXPECT_EQ(
      As<QORIReplacePacket>(QORBaseUnknown_var(other))
          ->ReplacePacket({Role("label"), Role("labelNbridge")}, {Decode(part.LowerFace()), Decode(part.LowerFace())},
                          {upperFace, upperFace}, results, messages),
      S_OK);
  // Of the two triples, "label" adds no code and "labelNbridge" adds 1, so {7} becomes {7, 1}.
  // Results are appended and cannot be matched to the roles by index.
  EXPECT_EQ(results, (QORRawCollint{7, 1})) << "one code for the one triple of a bridge role, after the caller's";
  EXPECT_TRUE(other->GetScope()->Holds(FaceNode(part.upper, part.UpperFace())));
}

TEST(BridgeReplace, TwoSelectorsOfOneFeatureNeedItOnceAndGiveNoSingleCode) {
  Bridged part;
  ASSERT_TRUE(part.graph);
  // The block is 4 by 4 and 3 high, so these points are the middles of its top and of its side at
  // y = 0.
  const Workbench::Element top = part.block.FaceAt({2, 2, 3}), side = part.block.FaceAt({2, 0, 1.5});
  QORBrpBridge* raw = part.BridgeOn(part.block, {top, side}, 9103);
  QORBaseUnknown_var bridge(raw);
  // The cast reaches the class behind the interface, because GetNecessaryFeatures is static and
  // takes the extension itself.
  auto* extension = dynamic_cast<QORMfBridgeReplace*>(As<QORIReplace>(bridge).Get());
  ASSERT_TRUE(extension);
  QORListValQORISpecObject_var necessary;
  EXPECT_EQ(QORMfBridgeReplace::GetNecessaryFeatures(extension, necessary), S_OK);
  // The block, which is its own master, and the profile its side was swept from: each once, in the order the
  // selectors name them.
  const auto number = [](const QORISpecObject_var& feature) { return QORMfBRepServices::GetDiezele(feature); };
  // Both faces belong to the block, yet it is counted once; a list built without dropping
  // duplicates would be longer than 2.
  ASSERT_EQ(necessary.Size(), 2);
  EXPECT_EQ(number(necessary[1]), number(part.block.Spec()));
  EXPECT_EQ(number(necessary[2]), number(part.blockSketch.Spec()));
  // A null extension is refused with an error code rather than answered with S_OK and no features.
  EXPECT_EQ(QORMfBridgeReplace::GetNecessaryFeatures(nullptr, necessary), E_FAIL);

  QORBaseUnknown_var upperFace = Decode(part.UpperFace());
  // With one selector the same call gives that selector's 1. Two codes cannot be returned as one,
  // so the answer falls back to 0, and a caller must not read it as proof that nothing was
  // replaced.
  EXPECT_EQ(As<QORIReplace>(bridge)->Replace(Role("bridge"), upperFace, Decode(top)), 0)
      << "two selectors give two codes";
}
