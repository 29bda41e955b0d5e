// References that follow a replace: the packet a B-rep feature is handed is checked and cleaned, its
// "Support" moves from the element it stood on to the replacing one, its selection follows, and after the
// update what stands on it has moved too.

#include <gtest/gtest.h>

#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Naming/QORBrpBridge.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfBRepReroute.h"
#include "Kivaform/QORMfReroute/QORMfRerouteReplacePacket.h"
#include "Kivaform/QORMfReroute/QORMfRerouteServices.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"
#include "tests/Workbench/ReferenceMatchers.h"

namespace {

// The text that goes with each refusal code of the packet check; the recorder is asked for code
// and text together, so a code left under another text does not count.
constexpr const char* kCheckText = "Erreur QORMfRerouteServices::CheckAndModifyPackets;";

// Turns the cell and feature the builder found into the access a packet carries. Each call decodes
// afresh, so a test that passes the same edge as old and new element compares two decodings, not
// one stored handle.
QORBaseUnknown_var Decode(const Workbench::Element& element) {
  return QORBRepDecode(As<QORCell>(element.cell), As<QORIGeometricalElement>(element.feature));
}

/// Two lines, a point, and a reference on the first line's edge resolved on the line itself.
struct TwoLines {
  // Has to stay the first member: the initialisers below call it, and members are initialised in
  // the order they are declared.
  Workbench::Part part;
  Workbench::Feature line = part.Line({0, 0, 0}, {10, 0, 0});
  Workbench::Feature otherLine = part.Line({0, 10, 0}, {10, 10, 0});
  Workbench::Feature point = part.Point({1, 2, 3});
  Workbench::Reference edge;
  // The reference is made here and not in a member initialiser because those run before the
  // update, and the edge is picked by a point on the updated line.
  TwoLines() {
    part.Update();
    edge = part.ReferenceOnItsFeature(line.EdgeAt({5, 0, 0}));
  }
  // The middle of the line from x = 0 to 10; the other line's edge is picked the same way at y =
  // 10.
  QORBaseUnknown_var LineEdge() const { return Decode(line.EdgeAt({5, 0, 0})); }
  QORBaseUnknown_var OtherEdge() const { return Decode(otherLine.EdgeAt({5, 10, 0})); }
  QORIMfBRep_var Brep() const { return As<QORIMfBRep>(edge.Spec()); }
};

/// Two parallel planar surfaces, z = 0 and z = 20, a sketch on the first with a pad on it, a reference on
/// the first surface and one on the pad's top edge along y = 0.
struct PadOnASurface {
  Workbench::Part part;
  // The sketch's first coordinate runs along y and its second along z, and the extrusion of 5 runs
  // along x. The profile from (0, 0) to (10, 0) so gives a face whose middle is (2.5, 5, 0); the
  // second surface, drawn at 20, has its middle at (2.5, 5, 20).
  Workbench::Feature lower = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0), 2), 5);
  Workbench::Feature upper = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 20, 10, 20), 2), 5);
  Workbench::Sketch sketch;
  Workbench::Feature pad;
  Workbench::Reference face, padEdge;
  // Each stage is updated before the next picks from it: the surfaces before the sketch is laid on
  // the lower face, the pad before its top edge is referenced. The pad is 2 by 2 by 3, so (1, 0,
  // 3) is the middle of its top edge along y = 0.
  PadOnASurface() {
    part.Update();
    sketch = part.NewSketch(lower.FaceAt({2.5, 5, 0}), Workbench::Rectangle(2, 2));
    pad = part.Pad(sketch, 3);
    part.Update();
    face = part.ReferenceOnItsFeature(lower.FaceAt({2.5, 5, 0}));
    padEdge = part.Reference(pad.EdgeAt({1, 0, 3}));
  }
  QORBaseUnknown_var LowerFace() const { return Decode(lower.FaceAt({2.5, 5, 0})); }
  QORBaseUnknown_var UpperFace() const { return Decode(upper.FaceAt({2.5, 5, 20})); }
  // Reads the sketch's support anew on each call, so after a packet the caller sees what the
  // sketch holds now and not a handle taken earlier.
  QORIMfBRep_var SketchSupport() const {
    return As<QORIMfBRep>(Workbench::WbFeatureServices::GetObject(sketch.Spec(), Workbench::kSupport));
  }
};

/// A one-triple packet handed to a B-rep feature; the code of its triple, or none.
struct Handed {
  HRESULT answer;
  QORRawCollint results;
};
// Wraps one role and one pair of elements in lists of one. The messages are dropped on return, so
// tests judge a packet by its answer, its result codes and the state it leaves.
Handed Hand(const QORIMfBRep_var& brep, const char* role, const QORBaseUnknown_var& oldElement,
            const QORBaseUnknown_var& newElement) {
  Handed handed;
  QORListValQORUnicodeString messages;
  handed.answer = QORMfBRepReroute::ReplacePacket(brep, {QORUnicodeString(role)}, {oldElement}, {newElement},
                                                  handed.results, messages);
  return handed;
}

// The outcome of a packet check. The tests expect 0 for a refused packet, 1 when triples are left
// to reroute and 2 when the packet was readable but changes nothing. The three lists run in
// parallel, one entry of each per triple that is left.
struct Cleaned {
  int answer;
  QORListValQORBaseUnknown_var olds, news;
  QORListValQORUnicodeString roles;
};
// Runs the check with made-up roles, so that a test only states its elements. Without a third
// argument the check gets a null B-rep feature.
Cleaned Check(const QORListValQORBaseUnknown_var& olds, const QORListValQORBaseUnknown_var& news,
              const QORIMfBRep_var& brep = {}) {
  Cleaned cleaned;
  QORListValQORUnicodeString roles;
  // Lists count from 1. There are as many roles as old elements, the first "label" and the rest
  // "Support", so in the row of unequal lists it is the new elements alone that fall short.
  for (int index = 1; index <= olds.Size(); ++index) roles.Append(QORUnicodeString(index == 1 ? "label" : "Support"));
  cleaned.olds.Append(QORBaseUnknown_var());  // the outputs are emptied first
  cleaned.answer =
      QORMfRerouteServices::CheckAndModifyPackets(olds, news, roles, cleaned.olds, cleaned.news, cleaned.roles, brep);
  return cleaned;
}

}  // namespace

TEST(PacketCheck, APacketThatChangesNothingHasNothingToReroute) {
  TwoLines part;
  // Old and new are decoded separately, so the check has to find them equal by what they name.
  const Cleaned same = Check({part.LineEdge()}, {part.LineEdge()});
  EXPECT_EQ(same.answer, 2);
  EXPECT_TRUE(same.olds.IsEmpty() && same.news.IsEmpty() && same.roles.IsEmpty());
  // The line used as a selection is its one edge.
  EXPECT_EQ(Check({part.LineEdge()}, {part.line.Spec()}).answer, 2);
}

TEST(PacketCheck, AFeatureUsedAsASelectionBecomesItsAccessOnlyInTheFirstChangingTriple) {
  TwoLines part;
  // Both triples change something: the first sends the line's edge to the other line, the second
  // sends the other edge back to the first line, and both name the new element by its feature.
  // Only the first is turned into an access and kept.
  const Cleaned cleaned = Check({part.LineEdge(), part.OtherEdge()}, {part.otherLine.Spec(), part.line.Spec()});
  ASSERT_EQ(cleaned.answer, 1);
  ASSERT_EQ(cleaned.news.Size(), 1) << "the second triple's new element is a feature: dropped";
  // The kept element is no longer the feature that was passed in, so it is read as an access and
  // then asked for its feature.
  const auto access = As<QORIBRepAccess>(cleaned.news[1]);
  ASSERT_TRUE(access);
  EXPECT_EQ(access->GetFeature(), part.otherLine.Spec());
  EXPECT_EQ(cleaned.roles, QORListValQORUnicodeString{QORUnicodeString("label")});
}

TEST(PacketCheck, AnOldElementAlreadyReroutedIsNotReroutedTwice) {
  TwoLines part;
  // The second old element is the first new one: rerouting it again would undo the first triple.
  const Cleaned cleaned = Check({part.LineEdge(), part.OtherEdge()}, {part.OtherEdge(), part.LineEdge()});
  ASSERT_EQ(cleaned.answer, 1);
  EXPECT_EQ(cleaned.olds.Size(), 1);
  // The consistency check by itself gives 0 for the same swap: the line's edge goes to the other
  // edge, which the second triple would send back.
  EXPECT_EQ(QORMfRerouteServices::CheckPacketConsistency({part.LineEdge(), part.OtherEdge()},
                                                         {part.OtherEdge(), part.LineEdge()}),
            0);
  // Here too the second old element is the first new one, but it is replaced by itself. Nothing
  // the first triple did is undone, so the packet is consistent.
  EXPECT_EQ(QORMfRerouteServices::CheckPacketConsistency({part.LineEdge(), part.OtherEdge()},
                                                         {part.OtherEdge(), part.OtherEdge()}),
            1);
}

// A packet is refused as a whole: the answer is 0, a code tells the reason, and the old elements
// come back empty even though the helper put an entry there beforehand.
TEST(PacketCheck, PacketsThatCannotBeCleanedAreRefusedWithTheirOutputsEmptied) {
  TwoLines part;
  struct Case {
    const char* what;
    QORListValQORBaseUnknown_var olds, news;
    int code;
  };
  // Each row breaks one thing. Unequal lists and an empty packet share 9001, while a null old
  // element and a null new one have codes of their own, so the code tells which side was at fault.
  const Case cases[] = {
      {"unequal lists", {part.LineEdge()}, {}, 9001},
      {"no triple", {}, {}, 9001},
      {"a null old element", {QORBaseUnknown_var()}, {part.OtherEdge()}, 90011},
      {"a null new element", {part.LineEdge()}, {QORBaseUnknown_var()}, 90012},
      {"an old solid stands for no access", {part.part.MainBody()}, {part.OtherEdge()}, 9003},
  };
  for (const Case& entry : cases) {
    // A fresh recorder for each row, so that a code left by an earlier row cannot satisfy a later
    // one. The rows sharing 9001 depend on this.
    QORBreadcrumbRecorder recorder;
    const Cleaned cleaned = Check(entry.olds, entry.news);
    EXPECT_EQ(cleaned.answer, 0) << entry.what;
    EXPECT_TRUE(cleaned.olds.IsEmpty()) << entry.what;
    EXPECT_TRUE(recorder.Has(entry.code, kCheckText)) << entry.what;
  }
}

// The comparison has three answers: 1 for the same element, 0 for different ones and -1 when a
// side is null. A caller that takes the answer for a truth value would read undecided as the same.
TEST(CompareSelections, AccessesOfOneElementAreTheSameAndNullsUndecided) {
  TwoLines part;
  EXPECT_EQ(QORMfRerouteServices::CompareSelections(part.LineEdge(), part.LineEdge(), 5), 1);
  EXPECT_EQ(QORMfRerouteServices::CompareSelections(part.LineEdge(), part.OtherEdge(), 5), 0);
  // The two sides need not be of one kind: a reference feature is compared with an access by the
  // element it names.
  EXPECT_EQ(QORMfRerouteServices::CompareSelections(part.edge.Spec(), part.LineEdge(), 5), 1)
      << "the reference names the line's edge";
  EXPECT_EQ(QORMfRerouteServices::CompareSelections(QORBaseUnknown_var(), part.LineEdge(), 5), -1);
  EXPECT_TRUE(QORMfRerouteServices::HaveSameSelectors(As<QORIBRepAccess>(part.LineEdge()),
                                                      As<QORIBRepAccess>(part.LineEdge())));
  // Unlike the comparison above, this one has no undecided answer: an access against a null one is
  // simply not the same.
  EXPECT_FALSE(QORMfRerouteServices::HaveSameSelectors(As<QORIBRepAccess>(part.LineEdge()), QORIBRepAccess_var()));
}

TEST(SupportReroute, TheSupportMovesFromTheOldFeatureToTheNewOne) {
  TwoLines part;
  QORIMfBRep_var brep = part.Brep();
  QORISpecObject_var before, after;
  // Success is 1 here and not S_OK, which is 0. The two outputs then hold the support as it was
  // and as it is now.
  EXPECT_EQ(QORMfRerouteUtils::InternalRerouteSupport(brep, part.line.Spec(), part.otherLine.Spec(), before, after), 1);
  EXPECT_EQ(before, part.line.Spec());
  EXPECT_EQ(after, part.otherLine.Spec());
  // The outputs could be right without the feature having changed, so the support is read back
  // from the feature itself.
  EXPECT_EQ(brep->GetSupport(), part.otherLine.Spec());
}

TEST(SupportReroute, AnOldElementTheSupportDoesNotStandOnChangesNothing) {
  TwoLines part;
  QORIMfBRep_var brep = part.Brep();
  QORISpecObject_var before = part.point.Spec(), after = part.point.Spec();
  // The point is not the reference's support nor gives it in any view.
  EXPECT_EQ(QORMfRerouteUtils::InternalRerouteSupport(brep, part.point.Spec(), part.otherLine.Spec(), before, after),
            0);
  EXPECT_EQ(before, part.point.Spec()) << "the outputs are written only on success";
  // An old element that does not match is no error: the answer is 0 and the reference still stands
  // on its line.
  EXPECT_EQ(brep->GetSupport(), part.line.Spec());
  QORIMfBRep_var none;
  // A null feature and a null old element both give 0, so the answer alone does not tell a caller
  // which of them was missing.
  EXPECT_EQ(QORMfRerouteUtils::RerouteSupport(none, part.line.Spec(), part.otherLine.Spec()), 0);
  EXPECT_EQ(QORMfRerouteUtils::RerouteSupport(brep, QORBaseUnknown_var(), part.otherLine.Spec()), 0);
}

// The label is left alone in two ways: a feature of another kind is passed over without 9199 being
// recorded, and a null feature is reported with 9101.
TEST(BuildEtiquette, AFeatureThatIsNeitherAPrismNorASplitLeavesTheLabel) {
  TwoLines part;
  QORUnicodeString label(L"kept");
  QORBreadcrumbRecorder recorder;
  QORMfRerouteUtils::BuildEtiquette(part.line.Spec(), QORUnicodeString(L"Profile"), QORUnicodeString(L"Line.1"), label);
  EXPECT_EQ(label, QORUnicodeString(L"kept"));
  EXPECT_FALSE(recorder.Has(9199));
  QORMfRerouteUtils::BuildEtiquette(QORISpecObject_var(), QORUnicodeString(), QORUnicodeString(), label);
  EXPECT_TRUE(recorder.Has(9101, "Erreur QORMfRerouteUtils::BuildEtiquette;"));
}

TEST(BuildEtiquette, APrismWithoutAMasterLeavesTheLabelAndSaysSo) {
  Workbench::Part part;
  // A prism that no build gave a result: nothing is its master.
  const QORIContainer_var container = part.PartFeature()->GetFeatContainer();
  // The prism is instantiated straight from its start-up, with no sketch given and no update after
  // it, which leaves it without a master feature.
  const QORISpecObject_var startUp = FindStartUp(QORISpecObject::InterfaceName(), "Prism", "Prism", container);
  ASSERT_TRUE(startUp);
  const QORISpecObject_var bare = startUp->Instanciate(L"Bare", container, 0);
  ASSERT_TRUE(bare);
  // The precondition of the whole test: if the bare prism had a master, the call below would not
  // take the path that records 9102.
  ASSERT_FALSE(QORMfProceduralServices::GetMasterFeature(bare, 0));

  QORUnicodeString label(L"kept");
  QORBreadcrumbRecorder recorder;
  QORMfRerouteUtils::BuildEtiquette(bare, QORUnicodeString(L"Profile"), QORUnicodeString(L"Line.1"), label);
  EXPECT_EQ(label, QORUnicodeString(L"kept"));
  EXPECT_TRUE(recorder.Has(9102, "Erreur QORMfRerouteUtils::BuildEtiquette;"));
}

TEST(RerouteFollowsReplace, AFaceSupportReplacedMovesTheSketchAndWhatStandsOnIt) {
  PadOnASurface part;
  // The sketch's support names the lower face itself: it is selected again on the upper face, and the
  // label step stops there with no selector to store.
  const Handed handed = Hand(part.SketchSupport(), "labelNsupport", part.LowerFace(), part.UpperFace());
  // One triple was handed over, so there is one code, and 1 marks it as rerouted.
  EXPECT_EQ(handed.results, QORRawCollint{1});
  // The support has already moved before the update below; the update then rebuilds the pad on it.
  EXPECT_EQ(part.SketchSupport()->GetSupport(), part.upper.Spec());
  part.part.Update();
  // The volume stays 12, so the pad has moved with its shape intact.
  EXPECT_NEAR(part.pad.Volume(), 2 * 2 * 3, 1e-6);
  EXPECT_TRUE(part.pad.FaceAt({1, 1, 23})) << "the pad's top lies 3 above the upper surface";
  // Nothing may be left at the old height: the top was at 0 + 3 and is now at 20 + 3 = 23.
  EXPECT_EQ(part.pad.FacesThrough({1, 1, 3}), 0);
  using WorkbenchMatchers::IsEdgeThrough;
  // This reference was never handed a packet. It was made on the edge at (1, 0, 3) and finds it
  // again at z = 23 only because the pad it stands on moved.
  EXPECT_THAT(part.padEdge, IsEdgeThrough({1, 0, 23}));
}

TEST(RerouteFollowsReplace, AReferenceOnAFaceFollowsOntoTheReplacingFace) {
  PadOnASurface part;
  // This time the packet goes to the reference itself and not to a sketch's support, with the same
  // role and the same pair of faces.
  const Handed handed = Hand(As<QORIMfBRep>(part.face.Spec()), "labelNsupport", part.LowerFace(), part.UpperFace());
  EXPECT_EQ(handed.results, QORRawCollint{1});
  part.part.Update();
  using WorkbenchMatchers::IsFaceThrough;
  EXPECT_THAT(part.face, IsFaceThrough({2.5, 5, 20}));
}

TEST(RerouteFollowsReplace, APacketThatChangesNothingKeepsTheReferenceWhereItIs) {
  PadOnASurface part;
  QORBreadcrumbRecorder recorder;
  const Handed handed = Hand(As<QORIMfBRep>(part.face.Spec()), "labelNsupport", part.LowerFace(), part.LowerFace());
  EXPECT_EQ(handed.answer, S_OK) << "the feature's own selector is stored back";
  // An empty list is what tells this case from a real reroute, which reports 1 for its triple; the
  // answer is S_OK for a packet with nothing to do.
  EXPECT_TRUE(handed.results.IsEmpty());
  EXPECT_FALSE(recorder.Has(9103));
  part.part.Update();
  using WorkbenchMatchers::IsFaceThrough;
  EXPECT_THAT(part.face, IsFaceThrough({2.5, 5, 0}));
  EXPECT_TRUE(part.pad.FaceAt({1, 1, 3}));
}

namespace {

/// The node of a line's edge in the line's scope.
QORBrpObject* EdgeNode(const Workbench::Feature& line, const QORMathPoint& point) {
  // Gives the node only when exactly one in the feature's scope goes with the edge. None and
  // several both give null, so callers check the result before they build on it.
  QORBrpScope* scope = QORMfGNServices::GetScope(line.Spec(), nullptr, 0);
  QORListPtrQORBrpObject nodes;
  scope->FindNodesAssociatedToObject(line.EdgeAt(point).cell, nodes);
  return nodes.Size() == 1 ? nodes[1] : nullptr;
}

}  // namespace

TEST(BridgeReroute, ABridgeThatPairsByTagFollowsThePacketOntoTheNewElement) {
  TwoLines part;
  QORBrpGraph* graph = QORMfGNServices::GetGraph(part.line.Spec());
  ASSERT_TRUE(graph);
  QORBrpObject* oldNode = EdgeNode(part.line, {5, 0, 0});
  QORBrpObject* newNode = EdgeNode(part.otherLine, {5, 10, 0});
  ASSERT_TRUE(oldNode && newNode);
  // A scope of the test's own that starts with just the old node, so that what the packet does to
  // it can be read from the nodes it holds afterwards.
  QORBrpScope* copy = graph->CreateScope(std::uint32_t{9001});
  copy->AddToScope(oldNode);
  // The last argument is the bridge's type. This function serves type 5 alone, as the type 4
  // bridge further down shows.
  QORBrpBridge* byTag = graph->CreateBridge(copy, QORMfGNServices::GetScope(part.line.Spec(), nullptr, 0), 5);
  const QORListValQORUnicodeString roles{QORUnicodeString("bridge")};
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(QORMfRerouteReplacePacket::ReplacePacketBridgeType5(QORBaseUnknown_var(byTag), roles, {part.LineEdge()},
                                                                {part.OtherEdge()}),
            S_OK);
  // The node is exchanged, not added: the copy must lose the old one as well as gain the new one.
  EXPECT_FALSE(copy->Holds(oldNode));
  EXPECT_TRUE(copy->Holds(newNode));

  constexpr const char* kText = "Erreur QORMfRerouteReplacePacket::ReplacePacketBridgeType5;";
  // A bridge of another type is refused with 9103, and an element with no bridge at all with 9102.
  // The codes differ, so one recorder serves both checks.
  QORBrpBridge* byLocation = graph->CreateBridge(graph->CreateScope(std::uint32_t{9002}), copy, 4);
  EXPECT_EQ(QORMfRerouteReplacePacket::ReplacePacketBridgeType5(QORBaseUnknown_var(byLocation), roles,
                                                                {part.LineEdge()}, {part.OtherEdge()}),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(9103, kText));
  EXPECT_EQ(QORMfRerouteReplacePacket::ReplacePacketBridgeType5(part.line.Spec(), roles, {part.LineEdge()},
                                                                {part.OtherEdge()}),
            E_FAIL)
      << "the line carries no bridge";
  EXPECT_TRUE(recorder.Has(9102, kText));
}

TEST(BridgeReroute, ABridgeThatPairsByLocationFollowsItsSelectorsOntoTheNewElement) {
  PadOnASurface part;
  QORBrpGraph* graph = QORMfGNServices::GetGraph(part.lower.Spec());
  ASSERT_TRUE(graph);
  QORBrpScope* lowerScope = QORMfGNServices::GetScope(part.lower.Spec(), nullptr, 0);
  QORBrpScope* upperScope = QORMfGNServices::GetScope(part.upper.Spec(), nullptr, 0);
  QORListPtrQORBrpObject lowerNodes, upperNodes;
  lowerScope->FindNodesAssociatedToObject(part.lower.FaceAt({2.5, 5, 0}).cell, lowerNodes);
  upperScope->FindNodesAssociatedToObject(part.upper.FaceAt({2.5, 5, 20}).cell, upperNodes);
  // Exactly one node for each face, so that the first entry used below is surely the node of that
  // face and exists at all.
  ASSERT_EQ(lowerNodes.Size(), 1);
  ASSERT_EQ(upperNodes.Size(), 1);
  QORBrpScope* copy = graph->CreateScope(std::uint32_t{9003});
  copy->AddToScope(lowerNodes[1]);
  // Type 1 goes through the general packet function, which works from the bridge's selectors and
  // returns result codes; the type 5 function above returns only its answer.
  QORBrpBridge* byLocation = graph->CreateBridge(copy, lowerScope, 1);
  QORRawCollint results;
  QORListValQORUnicodeString messages;
  const QORListValQORISpecObject_var noSpecifics;
  // The same pair of faces is given twice under different roles. Two triples go in and one code
  // comes out, because "label" is not a bridge role and "labelNbridge" is.
  EXPECT_EQ(
      QORMfRerouteReplacePacket::ReplacePacketBridge(
          QORBaseUnknown_var(byLocation), {QORUnicodeString("label"), QORUnicodeString("labelNbridge")},
          {part.LowerFace(), part.LowerFace()}, {part.UpperFace(), part.UpperFace()}, noSpecifics, results, messages),
      S_OK);
  EXPECT_EQ(results, QORRawCollint{1}) << "one selector and one triple of a bridge role";
  EXPECT_FALSE(copy->Holds(lowerNodes[1]));
  EXPECT_TRUE(copy->Holds(upperNodes[1])) << "the copy now stands for the upper face";

  // The code from the first call is still in the list; without clearing it the check for an empty
  // list below would say nothing about the second call.
  results.RemoveAll();
  QORBrpBridge* empty = graph->CreateBridge(graph->CreateScope(std::uint32_t{9004}), lowerScope, 1);
  EXPECT_EQ(QORMfRerouteReplacePacket::ReplacePacketBridge(QORBaseUnknown_var(empty), {QORUnicodeString("bridge")},
                                                           {part.LowerFace()}, {part.UpperFace()}, noSpecifics, results,
                                                           messages),
            S_OK);
  EXPECT_TRUE(results.IsEmpty()) << "a bridge without selectors for reroute reports nothing";
  // No bridge is a failure, whereas a bridge over an empty scope is a success with nothing to
  // report.
  EXPECT_EQ(QORMfRerouteReplacePacket::ReplacePacketBridge(part.lower.Spec(), {QORUnicodeString("bridge")},
                                                           {part.LowerFace()}, {part.UpperFace()}, noSpecifics, results,
                                                           messages),
            E_FAIL)
      << "the surface carries no bridge";
}

TEST(BridgeReroute, LocationsAreTakenOnlyFromAccesses) {
  TwoLines part;
  QORList<QORBrpLocation_var> locations;
  // The locations come out in the order of the accesses, which the check of the first one against
  // the line's own node relies on.
  EXPECT_EQ(QORMfRerouteReplacePacket::GetLocFromBA({part.LineEdge(), part.OtherEdge()}, locations), S_OK);
  ASSERT_EQ(locations.Size(), 2);
  EXPECT_EQ(
      QORBrpLocation::IsEqual(locations[1].Get(), QORBrpLocation::OfNode(EdgeNode(part.line, {5, 0, 0})).Get(), 2), 1);
  QORBreadcrumbRecorder recorder;
  // A line's feature is refused here although the packet check accepts one as a new element: there
  // it is first turned into its access, here nothing does that.
  EXPECT_EQ(QORMfRerouteReplacePacket::GetLocFromBA({part.line.Spec()}, locations), E_FAIL);
  EXPECT_TRUE(recorder.Has(9300, "QORMfRerouteReplacePacket::GetLocFromBA"));
}

namespace {

/// A copy of the access's own selector.
QORReportSelect_var SelectorOf(const QORBaseUnknown_var& element) {
  // The copy has to be taken before the handed selector is given back, since it is made from that
  // selector; the caller then holds the copy alone.
  const auto priv = As<QORIBRepAccessPriv>(element);
  QORZvrHandedSelector own(*priv, priv->GetSelector());
  QORReportSelect_var copy = own->Duplicate();
  own.GiveBack();
  return copy;
}

/// A face that a feature made from the element the selector names, as a sweep makes one from its profile.
QORReportSelect_var FaceMadeFrom(const QORReportSelect_var& element) {
  // Builds a label with the element's whole label tree nested inside it, so the selector names a
  // face through that element. A reroute should change the nested part and leave the rest as it
  // is.
  QORGNLabel face('S', "42");
  face.Add(QORGNLabel::Atom("1"));
  face.Add(element->GetLabelTree());
  return QORReportSelect::FromLabel(face);
}

}  // namespace

TEST(ReroutedSelector, WithoutABRepFeatureASelectorIsRewrittenThroughTheNewElement) {
  TwoLines part;
  const QORReportSelect_var oldSelector = SelectorOf(part.LineEdge());
  const QORReportSelect_var newSelector = SelectorOf(part.OtherEdge());
  // One output serves all three calls in turn, so each check also shows that the call replaced
  // what the one before had left.
  QORReportSelect_var rerouted;
  const QORListValQORISpecObject_var noSpecifics;
  // The old element itself becomes the new one.
  EXPECT_EQ(QORMfRerouteReplacePacket::GetReroutedSelector({}, 0, noSpecifics, oldSelector.Get(), part.LineEdge(),
                                                           part.OtherEdge(), rerouted),
            1);
  ASSERT_TRUE(rerouted);
  EXPECT_EQ(rerouted->IsEqual(newSelector.Get()), 1);
  // What was named through the old element is named through the new one.
  const QORReportSelect_var madeFrom = FaceMadeFrom(oldSelector);
  // The old label sits inside the face's label here. The result must equal the same face built
  // around the new element's label, so only the nested part may differ.
  EXPECT_EQ(QORMfRerouteReplacePacket::GetReroutedSelector({}, 0, noSpecifics, madeFrom.Get(), part.LineEdge(),
                                                           part.OtherEdge(), rerouted),
            1);
  ASSERT_TRUE(rerouted);
  EXPECT_EQ(rerouted->IsEqual(FaceMadeFrom(newSelector).Get()), 1);
  // A selector that does not go through the old element gives nothing, and the triple still counts.
  EXPECT_EQ(QORMfRerouteReplacePacket::GetReroutedSelector({}, 0, noSpecifics, newSelector.Get(), part.LineEdge(),
                                                           part.OtherEdge(), rerouted),
            1);
  // The output held the second call's result until now. As the answer is 1 in this case too, a
  // caller has to test the selector and not only the answer.
  EXPECT_FALSE(rerouted);
}

TEST(ReroutedSelector, ATripleThatCannotBeReadIsRefused) {
  TwoLines part;
  constexpr const char* kText = "Erreur QORMfRerouteReplacePacket::GetReroutedSelector;";
  const QORReportSelect_var selector = SelectorOf(part.LineEdge());
  const QORListValQORISpecObject_var noSpecifics;
  // Starts out filled, so that finding it null after the refusal shows that the output is cleared
  // on failure too.
  QORReportSelect_var rerouted = selector;
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(QORMfRerouteReplacePacket::GetReroutedSelector({}, 0, noSpecifics, nullptr, part.LineEdge(),
                                                           part.OtherEdge(), rerouted),
            0);
  EXPECT_FALSE(rerouted);
  EXPECT_TRUE(recorder.Has(9001, kText));
  // A selector can be passed as a base object but gives no access, so it stands for an old element
  // that cannot be read. This has its own code, apart from the missing selector's 9001.
  const QORBaseUnknown_var notAFeature = selector;
  EXPECT_EQ(QORMfRerouteReplacePacket::GetReroutedSelector({}, 0, noSpecifics, selector.Get(), notAFeature,
                                                           part.OtherEdge(), rerouted),
            0);
  EXPECT_TRUE(recorder.Has(9003, kText));
  EXPECT_EQ(QORMfRerouteReplacePacket::GetReroutedSelector({}, 0, noSpecifics, selector.Get(), part.LineEdge(),
                                                           part.part.MainBody(), rerouted),
            0);
  EXPECT_TRUE(recorder.Has(9007, kText)) << "a body stands for no one access";
  // A null selector is refused here as well, but with E_FAIL instead of 0, and the recorded text
  // names QORZvrDelegateReplace and not the class the call is made on.
  EXPECT_EQ(QORMfRerouteReplacePacket::ModifySelector(nullptr, QORUnicodeString("label"), noSpecifics, part.LineEdge(),
                                                      part.OtherEdge(), {}, {}, rerouted),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(9201, "Erreur QORZvrDelegateReplace::ModifySelector;"));
}
