// The aggregate analysis behind a replace's boxes on a real pad: the grouped index lists, the merge of
// accesses that designate one element under one role, the count of the accesses each one is included in,
// the pointed boxes made or found for an access, and the selectors of references cut into the faces they are
// made of.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORMfReroute/QORMfRerouteAggregate.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessForReplace.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrReplace/QORMcoPointedObject.h"
#include "Kivaform/QORZvrReplace/QORMcoPointingObject.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"

namespace {

/// A pad whose accesses are made anew at each request, so that one element may have several.
class Aggregate : public ::testing::Test {
 protected:
  // The factory for accesses is reached through the part's B-rep container. If the container does
  // not answer, the assertion ends SetUp and the test body is not run.
  void SetUp() override {
    part.Update();
    owner = As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP"));
    ASSERT_TRUE(owner);
  }
  // GoogleTest calls this even after a failed assertion in SetUp, hence the test of the handle.
  // The factory goes while the part, a member of the fixture, still exists.
  void TearDown() override {
    if (owner) owner->DeleteBRepAccessFactory();
  }
  QORBaseUnknown_var Access(const Workbench::Element& element) { return AccessIn(pad, element); }
  /// An access of the element in the scope of the feature's result.
  QORBaseUnknown_var AccessIn(const Workbench::Feature& feature, const Workbench::Element& element) {
    // The mode asks for a new access instead of one already made. Two calls for one face therefore
    // give two objects, which the merge tests depend on. The scope decides in which feature's
    // result the cell is named.
    return owner->GetBRepAccessFactory()->DecodeInScope(QORTopology_var(As<QORTopology>(element.cell)),
                                                        QORMfGNServices::GetScope(feature.Spec(), nullptr, 0),
                                                        MfSelectInitNew);
  }
  // The pad spans 0 to 100 in x, 0 to 50 in y and 0 to 20 in z. Top is the face at z = 20, Side
  // the one at y = 0, and TopEdge the edge where these two meet.
  QORBaseUnknown_var Top() { return Access(pad.FaceAt({50, 25, 20})); }
  QORBaseUnknown_var Side() { return Access(pad.FaceAt({50, 0, 10})); }
  QORBaseUnknown_var TopEdge() { return Access(pad.EdgeAt({50, 0, 20})); }

  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  QORIBRepAccessFactoryPriv_var owner;
};

/// One group per list of values.
void Groups(std::initializer_list<std::initializer_list<int>> groups, QORRawCollint& values, QORRawCollint& starts) {
  values.RemoveAll();
  starts.RemoveAll();
  for (const auto& group : groups) {
    // A group's start is the position, counted from 1, that its first value is about to take, so
    // it must be noted before the values are appended. For {{1, 2}, {3, 4, 5}} the values are 1 2
    // 3 4 5 and the starts 1 3.
    starts.Append(values.Size() + 1);
    for (int value : group) values.Append(value);
  }
}

// Reads a group back through the functions under test. A group that does not exist has size -1, so
// the loop does not run and the result is empty.
std::vector<int> Group(const QORRawCollint& values, const QORRawCollint& starts, int group) {
  std::vector<int> out;
  for (int k = 1; k <= QORMfRerouteAggregate::GroupSize(values, starts, group); ++k)
    out.push_back(QORMfRerouteAggregate::GroupValue(values, starts, group, k));
  return out;
}

}  // namespace

TEST(GroupedIndexList, GroupsAreReadInsertedAndRemovedInPlace) {
  QORRawCollint values, starts;
  Groups({{1, 2}, {3, 4, 5}}, values, starts);
  // The last group has no following start to end it, so its size comes from the end of the values:
  // positions 3 to 5 make 3.
  EXPECT_EQ(QORMfRerouteAggregate::GroupSize(values, starts, 2), 3) << "the last group runs to the end";
  // A missing group answers -1 and not 0, and so does a value position beyond the group's end or a
  // group number below 1.
  EXPECT_EQ(QORMfRerouteAggregate::GroupSize(values, starts, 3), -1);
  EXPECT_EQ(QORMfRerouteAggregate::GroupValue(values, starts, 1, 3), -1);
  EXPECT_EQ(QORMfRerouteAggregate::GroupValue(values, starts, 0, 1), -1);

  // The values become 1 2 9 3 4 5. The start of group 2 stays at 3, because the new value takes
  // the first place in the group.
  EXPECT_EQ(QORMfRerouteAggregate::GroupInsert(values, starts, 2, 9), 1);
  EXPECT_EQ(Group(values, starts, 2), (std::vector<int>{9, 3, 4, 5})) << "a value goes first in its group";
  // The values are now 8 1 2 9 3 4 5, and the start of group 2 has to move from 3 to 4; otherwise
  // it would begin with the last value of group 1.
  EXPECT_EQ(QORMfRerouteAggregate::GroupInsert(values, starts, 1, 8), 1);
  EXPECT_EQ(Group(values, starts, 1), (std::vector<int>{8, 1, 2}));
  EXPECT_EQ(Group(values, starts, 2), (std::vector<int>{9, 3, 4, 5})) << "later groups shift with it";
  EXPECT_EQ(QORMfRerouteAggregate::GroupInsert(values, starts, 3, 7), 1);
  EXPECT_EQ(Group(values, starts, 3), (std::vector<int>{7})) << "one past the last opens a group";
  // There are three groups now, so 4 would be the next to open. Group 5 would leave a gap and is
  // refused.
  EXPECT_EQ(QORMfRerouteAggregate::GroupInsert(values, starts, 5, 6), 0);

  // The last argument is a position in the group, not a value: the second value of group 2 is 3,
  // and that one goes. Group 3 then starts at 7 instead of 8.
  EXPECT_EQ(QORMfRerouteAggregate::GroupRemoveValue(values, starts, 2, 2), 1);
  EXPECT_EQ(Group(values, starts, 2), (std::vector<int>{9, 4, 5}));
  EXPECT_EQ(Group(values, starts, 3), (std::vector<int>{7}));
  // Removing a group takes its values and its start, and renumbers those behind it. The values
  // left are 9 4 5 7 and the starts 1 4.
  EXPECT_EQ(QORMfRerouteAggregate::GroupRemove(values, starts, 1), 1);
  EXPECT_EQ(starts.Size(), 2);
  EXPECT_EQ(Group(values, starts, 1), (std::vector<int>{9, 4, 5}));
  EXPECT_EQ(Group(values, starts, 2), (std::vector<int>{7}));
  EXPECT_EQ(QORMfRerouteAggregate::GroupRemove(values, starts, 3), 0);
  EXPECT_EQ(QORMfRerouteAggregate::GroupRemoveValue(values, starts, 0, 1), 0);
}

TEST_F(Aggregate, AccessesOfOneElementMergeOnlyUnderOneRole) {
  // Accesses 1, 3 and 4 name the top face and 2 names the side. Of the three on the top, 1 and 4
  // share a role as well, so only these two may merge.
  QORListValQORBaseUnknown_var accesses{Top(), Side(), Top(), Top()};
  ASSERT_NE(accesses[1], accesses[3]) << "two objects for one face";
  QORListValQORUnicodeString roles{QORUnicodeString("label"), QORUnicodeString("label"),
                                   QORUnicodeString("labelNsupport"), QORUnicodeString("label")};
  QORRawCollint values, starts, counts;
  // Group k holds the selectors of access k, so accesses, roles and groups must stay in step when
  // an entry is removed.
  Groups({{1}, {2}, {3}, {4, 5}}, values, starts);
  QORMfRerouteAggregate::RemoveBRepAccessDuplicates(accesses, roles, values, starts, counts);
  ASSERT_EQ(accesses.Size(), 3);
  EXPECT_EQ(roles[3], QORUnicodeString("labelNsupport")) << "another role keeps its own access";
  // The values 4 and 5 are put in front of the 1 one after the other, which gives 5, 4, 1.
  EXPECT_EQ(Group(values, starts, 1), (std::vector<int>{5, 4, 1})) << "the first takes the second's values";
  EXPECT_EQ(counts.Size(), 3);
}

TEST_F(Aggregate, AnAccessCountsTheOthersItIsIncludedIn) {
  // Both edges bound the top face, at y = 0 and at x = 100, but only the first of them also bounds
  // the side at y = 0.
  QORListValQORBaseUnknown_var accesses{Top(), TopEdge(), Access(pad.EdgeAt({100, 25, 20})), Side()};
  const QORUnicodeString label("label");
  QORListValQORUnicodeString roles{label, label, label, label};
  QORRawCollint values, starts, counts;
  Groups({{1}, {2}, {3}, {4}}, values, starts);
  QORMfRerouteAggregate::RemoveBRepAccessDuplicates(accesses, roles, values, starts, counts);
  ASSERT_EQ(counts.Size(), 4);
  EXPECT_EQ(counts[1], 2) << "the top face is named in both of its edges";
  EXPECT_EQ(counts[4], 1) << "the side face in the edge it shares with the top";
  EXPECT_EQ(counts[2], 0);

  // Three roles now stand against four accesses. Lists out of step raise an error instead of being
  // read past their end.
  roles.RemovePosition(1);
  EXPECT_THROW(QORMfRerouteAggregate::RemoveBRepAccessDuplicates(accesses, roles, values, starts, counts), QORThrown);
}

TEST_F(Aggregate, AnEdgeIsIncludedInAPieceOfItThatASlotLeft) {
  // A slot across the top splits the top face and the edge between it and the front face in two.
  auto slot = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(40, -10, 60, 60)), 5);
  part.Update();
  // The whole edge is named in the pad's result, where it is still in one piece, and the other
  // access in the slot's result. The slot runs from x = 40 to 60, so the point at x = 20 picks the
  // piece from 0 to 40.
  QORListValQORBaseUnknown_var accesses{TopEdge(), AccessIn(slot, slot.EdgeAt({20, 0, 20}))};
  const QORUnicodeString label("label");
  QORListValQORUnicodeString roles{label, label};
  QORRawCollint values, starts, counts;
  Groups({{1}, {2}}, values, starts);
  QORMfRerouteAggregate::RemoveBRepAccessDuplicates(accesses, roles, values, starts, counts);
  ASSERT_EQ(counts.Size(), 2);
  EXPECT_EQ(counts[1], 1) << "the whole edge is named in its piece, which its neighbours tell apart";
  EXPECT_EQ(counts[2], 0) << "the piece is made from more than the whole edge";
}

TEST_F(Aggregate, AnAccessIsBoxedWithThePointingBoxesOfItsGroup) {
  const auto first = As<QORIBRepAccess>(TopEdge());
  const auto second = As<QORIBRepAccess>(TopEdge());
  // One access of the pair is flagged and the other is not, so that the effect on the flag can be
  // seen once both share a box.
  As<QORIBRepAccessForReplace>(first)->SetFirstFlag(-1);
  const auto pointing = QORMake<QORMcoPointingObject>(pad.Spec().Get());
  const auto other = QORMake<QORMcoPointingObject>(pad.Spec().Get());
  const QORListValQORBaseUnknown_var pointingBoxes{pointing, other};
  // Pointing box k uses selector ownerSelectorIndex[k]. Selector 1 therefore leads back to the
  // first box and selector 2 to the second.
  const QORRawCollint ownerSelectorIndex{1, 2};
  QORRawCollint values, starts;
  // The values are 1 -1 2 and the starts 1 2. The group number passed below picks the selectors,
  // and with them the pointing boxes to link.
  Groups({{1}, {-1, 2}}, values, starts);
  QORListValQORBaseUnknown_var known, boxes;

  // The link is made on both sides: the new box counts one pointing object, and the pointing box
  // counts one pointed object. The other box is not touched, as its selector is not in group 1.
  QORMfRerouteAggregate::AssociatePointedBox(first, QORUnicodeString("label"), 1, pointingBoxes, values, starts,
                                             ownerSelectorIndex, known, boxes);
  ASSERT_EQ(boxes.Size(), 1);
  auto* box = dynamic_cast<QORMcoPointedObject*>(boxes[1].Get());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetNumberPointingObjects(), 1);
  EXPECT_EQ(pointing->GetNumberPointedObjects(), 1);
  EXPECT_EQ(other->GetNumberPointedObjects(), 0);

  // The second access is a different object on the same edge. It is matched by element among the
  // known accesses, so the existing box is listed again and gains the owner of selector 2.
  QORMfRerouteAggregate::AssociatePointedBox(second, QORUnicodeString("label"), 2, pointingBoxes, values, starts,
                                             ownerSelectorIndex, known, boxes);
  ASSERT_EQ(boxes.Size(), 2);
  EXPECT_EQ(boxes[2], boxes[1]) << "the same element finds its box again";
  EXPECT_EQ(box->GetNumberPointingObjects(), 2) << "-1 stands for no selector";
  EXPECT_EQ(other->GetNumberPointedObjects(), 1);
  EXPECT_EQ(As<QORIBRepAccessForReplace>(first)->GetFirstFlag(), 0)
      << "boxed with an access of the element that has no flag";
  EXPECT_EQ(known.Size(), 2);

  // An empty access is passed over: no box is added, and the two already listed stay.
  QORMfRerouteAggregate::AssociatePointedBox(QORIBRepAccess_var(), QORUnicodeString("label"), 1, pointingBoxes, values,
                                             starts, ownerSelectorIndex, known, boxes);
  EXPECT_EQ(boxes.Size(), 2);
}

namespace {

/// A pad and references on its result: the top face, an edge of the top and, twice, one of its vertices.
struct ReferencedPad {
  // The references are assigned in the constructor body and not in initialisers, because the
  // faces, edges and vertices they are placed on can be picked only after the update.
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Reference top, edge, vertex, sameVertex;
  ReferencedPad() {
    part.Update();
    top = part.Reference(pad.FaceAt({50, 25, 20}));
    edge = part.Reference(pad.EdgeAt({50, 0, 20}));
    vertex = part.Reference(pad.VertexAt({0, 0, 20}));
    sameVertex = part.Reference(pad.VertexAt({0, 0, 20}));
  }
  // The result feature and not the pad itself is what the analysis accepts as the replaced
  // element; the pad is refused as no geometrical element.
  QORISpecObject_var Result() const { return QORMfProceduralServices::GetFeatResultOut(pad.Spec(), 0); }
};

/// The selector table of the pointing elements, given back when done.
struct Table {
  // Owner k uses selectors[index[k]], counted from 1. Several owners may carry the same index, so
  // there can be fewer selectors than owners.
  QORListValQORBaseUnknown_var owners;
  QORListPtrQORReportSelect selectors;
  QORRawCollint index;
  ~Table() {
    // A shared selector must be given back once. With the index 1, 2, 1 the first owner hands over
    // slot 1, and the test for null then keeps the third from handing it over again. An empty
    // index, as after a failed call, leaves nothing to do.
    for (int k = 1; k <= index.Size(); ++k)
      if (selectors.Size() >= index[k] && selectors[index[k]])
        As<QORIMfBRep>(owners[k])->DeleteSelector(std::move(selectors[index[k]]));
  }
};

}  // namespace

TEST(SelectorTable, OnlyVertexSelectorsAreSharedBetweenTheirOwners) {
  ReferencedPad fixture;
  Table table;
  // The face stands between the two references on the vertex, so the sharing has to be found among
  // all selectors made so far and not just with the previous one.
  ASSERT_EQ(QORMfRerouteAggregate::GetSelectorsImpactedByFeatureBReps(
                {fixture.vertex.Spec(), fixture.top.Spec(), fixture.sameVertex.Spec()}, table.owners, table.selectors,
                table.index),
            S_OK);
  EXPECT_EQ(table.owners.Size(), 3);
  EXPECT_EQ(table.selectors.Size(), 2);
  EXPECT_EQ(table.index, (QORRawCollint{1, 2, 1})) << "the second reference on the vertex shares the first's";

  // The recorder is made before the failing call so that it can catch the breadcrumb; an empty
  // list of pointing features both returns E_FAIL and leaves that trace.
  QORBreadcrumbRecorder recorder;
  Table none;
  EXPECT_EQ(QORMfRerouteAggregate::GetSelectorsImpactedByFeatureBReps({}, none.owners, none.selectors, none.index),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(9301, "Erreur QORMfRerouteAggregate::GetSelectorsImpactedByFeatureBReps;"));
}

namespace {

/// The references on the top face and on an edge of the top, cut into the faces they are made of: each face
/// once, the top, named by both, and the side the edge bounds.
void ExpectThePadsReferencesCutIntoTheirFaces() {
  // The checks stand in a function of their own because the two ways of cutting, chosen by an
  // environment switch, must give the same accesses and groups.
  ReferencedPad fixture;
  const QORISpecObject_var result = fixture.Result();
  QORListValQORISpecObject_var impacted;
  QORMfRerouteUtils::AnalyseSubElem(result, impacted);
  // This list goes in as the pointing features and comes back as the owners of the selector table,
  // which is why its size is checked after the call.
  QORListValQORBaseUnknown_var pointing{fixture.top.Spec(), fixture.edge.Spec()};
  QORListValQORBaseUnknown_var accesses;
  QORListValQORUnicodeString roles;
  QORRawCollint index, values, starts, labelOnly;
  ASSERT_EQ(QORMfRerouteAggregate::FindBasicBRepAccess(0, 1, result, impacted, pointing, accesses, roles, index, values,
                                                       starts, labelOnly),
            S_OK);
  EXPECT_EQ(pointing.Size(), 2) << "the table's owners";
  EXPECT_EQ(index, (QORRawCollint{1, 2}));
  ASSERT_EQ(accesses.Size(), roles.Size());
  std::vector<QORBaseUnknown_var> cells;
  for (const QORBaseUnknown_var& access : accesses) {
    ASSERT_TRUE(As<QORIBRepAccess>(access));
    cells.push_back(As<QORIBRepAccess>(access)->GetCell());
  }
  ASSERT_EQ(cells.size(), 2u);
  // The order of the two faces is not fixed, so the top is located first. With topAt = 1 the side
  // is at cells[1] and in group 2; with topAt = 2 it is at cells[0] and in group 1.
  const int topAt = cells[0] == fixture.pad.FaceAt({50, 25, 20}).cell ? 1 : 2;
  // When the first cell is not the top, topAt is 2 without the second having been looked at, so
  // the cell has to be confirmed here.
  EXPECT_EQ(cells[topAt - 1], fixture.pad.FaceAt({50, 25, 20}).cell);
  EXPECT_EQ(cells[2 - topAt], fixture.pad.FaceAt({50, 0, 10}).cell);
  // Only the number of selectors is checked, as the order inside the group is not what matters:
  // the face reference and the edge reference both name the top.
  EXPECT_EQ(Group(values, starts, topAt).size(), 2u) << "the top stands for both selectors";
  EXPECT_EQ(Group(values, starts, 3 - topAt), (std::vector<int>{2})) << "the side for the edge's";
}

}  // namespace

TEST(BasicAccesses, APadsReferencesAreCutIntoTheFacesTheyAreMadeOf) { ExpectThePadsReferencesCutIntoTheirFaces(); }

TEST(BasicAccesses, TheSecondCuttingCutsAPadsReferencesIntoTheSameFaces) {
  // The switch is set in a process of this test's own, so that the other tests go on with the
  // default cutting.
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QORMFBREP_REROUTE_BASIC_SELECTOR_CUTTING", "1");
  ExpectThePadsReferencesCutIntoTheirFaces();
}

TEST(BasicAccesses, TheReplacedFeatureMustBeAGeometricalElementInANamingContext) {
  ReferencedPad fixture;
  constexpr const char* text = "Erreur QORMfRerouteAggregate::FindBasicBRepAccess;";
  QORListValQORBaseUnknown_var pointing{fixture.top.Spec()}, accesses;
  QORListValQORUnicodeString roles;
  QORRawCollint index, values, starts, labelOnly;
  QORBreadcrumbRecorder recorder;
  // No impacted features are given, so the first check fails although the replaced element is a
  // valid result.
  EXPECT_EQ(QORMfRerouteAggregate::FindBasicBRepAccess(0, 0, fixture.Result(), {}, pointing, accesses, roles, index,
                                                       values, starts, labelOnly),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(9301, text));
  // An impacted feature is given this time, which gets past the first check; the second then
  // refuses the pad because it is a shape feature.
  EXPECT_EQ(QORMfRerouteAggregate::FindBasicBRepAccess(0, 0, fixture.pad.Spec(), {fixture.pad.Spec()}, pointing,
                                                       accesses, roles, index, values, starts, labelOnly),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(9302, text)) << "a shape feature is no geometrical element";
  // Both failures leave the pointing list as it was given and add no access.
  EXPECT_EQ(pointing.Size(), 1);
  EXPECT_TRUE(accesses.IsEmpty());
}

namespace {

/// A block with a pocket cut into its side, and two fillets on the edge where the pocket's floor meets the
/// side, each with its B-rep feature of that edge.
struct FilletedPocket {
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature pocket, fillet, otherFillet;
  FilletedPocket() {
    part.Update();
    // The sketch reaches from x = -10 to 20, past the block's side at x = 0, so the pocket is open
    // there. At a depth of 5 its floor lies at z = 15, and floor and side meet in an edge from y =
    // 10 to 20.
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(-10, 10, 20, 20)), 5);
    part.Update();
    fillet = part.Fillet({FloorEdge()}, 1);
    // The edge is picked on the pocket again and not on the first fillet, so that both fillets
    // designate the same element of the same feature.
    otherFillet = part.Fillet({FloorEdge()}, 2);
  }
  // x = 0 is the block's side, z = 20 - 5 = 15 the floor, and y = 15 the middle of the edge.
  Workbench::Element FloorEdge() const { return pocket.EdgeAt({0, 15, 15}); }
  static QORISpecObject_var EdgeOf(const Workbench::Feature& feature) {
    const auto access = Workbench::WbFeatureServices::Access(feature.Spec());
    return access->GetSpecObject(access->GetAttrKey(Workbench::kEdges), 1);
  }
  /// An intersection edge of the pocket's floor and the block's side, held by the second fillet in place of
  /// its own.
  QORISpecObject_var IntersectionEdgeOfTheOtherFillet() {
    const QORIBRepAccess_var access =
        QORBRepDecode(As<QORCell>(FloorEdge().cell), QORMfGNServices::GetScope(pocket.Spec(), nullptr, 0));
    const auto factory = As<QORIMfBRepFactory>(part.PartFeature()->GetFeatContainer());
    QORIMfBRep_var made;
    // The outcome is judged by the output handle. If no edge was made, the fillet keeps its own
    // edge and the caller receives an empty handle to assert on.
    factory->CreateMfIntersectionEdge(made, access, MfFeaturizeIntersection, pocket.Spec());
    const QORISpecObject_var edge = made ? As<QORISpecObject>(made) : QORISpecObject_var();
    const auto attributes = Workbench::WbFeatureServices::Access(otherFillet.Spec());
    // Position 1 is the one that EdgeOf reads, so the new edge takes the place of the fillet's
    // original one.
    if (edge) attributes->SetSpecObject(attributes->GetAttrKey(Workbench::kEdges), edge.Get(), 1);
    return edge;
  }
};

// Positions count from 1, and an object that is no pointed box gives null.
QORMcoPointedObject* BoxAt(const QORListValQORBaseUnknown_var& boxes, int position) {
  return dynamic_cast<QORMcoPointedObject*>(boxes[position].Get());
}

QORIBRepAccess_var ElementOf(const QORMcoPointedObject* box) { return As<QORIBRepAccess>(box->GetPointedElement()); }

}  // namespace

TEST(BoxesForReplace, BRepFeaturesOfOneElementShareABoxThatPointsAtItUnderTheirRoles) {
  FilletedPocket part;
  const QORISpecObject_var first = FilletedPocket::EdgeOf(part.fillet),
                           second = FilletedPocket::EdgeOf(part.otherFillet);
  ASSERT_TRUE(first && second);
  QORListValQORBaseUnknown_var boxes;
  // Both features designate the pocket's floor edge, so they end up as two pointing objects of one
  // box and not as two boxes.
  QORMfRerouteAggregate::MakeAssociatedPointedBoxForReplace(part.pocket.Spec(), {first, second}, boxes);
  ASSERT_EQ(boxes.Size(), 1);
  const QORMcoPointedObject* box = BoxAt(boxes, 1);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetNumberPointingObjects(), 2);
  // Preset to 0, so that the 1 checked below must have been written by the call.
  int orientation = 0;
  EXPECT_EQ(box->GetPointedOrientation(orientation), S_OK);
  EXPECT_EQ(orientation, 1);
  const QORIBRepAccess_var element = ElementOf(box);
  ASSERT_TRUE(element);
  EXPECT_EQ(element->GetBRepCells().Size(), 1);

  QORListValQORBaseUnknown_var none;
  // Both calls add to the same list, so a box made by either would show in the single check at the
  // end.
  QORMfRerouteAggregate::MakeAssociatedPointedBoxForReplace(QORISpecObject_var(), {first}, none);
  QORMfRerouteAggregate::MakeAssociatedPointedBoxForReplace(part.pocket.Spec(), {part.pocket.Spec()}, none);
  EXPECT_TRUE(none.IsEmpty()) << "no replaced feature, and a feature that is no B-rep feature";
}

TEST(BoxesForReplace, AnIntersectionEdgeOnTheElementOfAPlainSelectionHasABoxOfItsOwn) {
  QOR_TEST_IN_OWN_PROCESS();
  // The switches are read once a process: an intersection edge without an initial edge of its own then
  // takes its first candidate, and plain and intersection selections stay apart as they do by default.
  QORSetEnv("NO_SEMANTIC_EDGE_REPLACE", "1");
  // The test relies on plain and intersection selections being kept apart. If that switch were
  // off, the two boxes expected below could rightly be one, so the premise is asserted first.
  ASSERT_EQ(QORMfBRepFLAGS::ZVR_REPLACE_SEPARATE_SELECTION_NORMAL_AND_INTERSECTION(), 1);
  FilletedPocket part;
  const QORISpecObject_var edge = part.IntersectionEdgeOfTheOtherFillet();
  ASSERT_TRUE(edge);
  // A plain selection of the element the intersection edge designates first on the pocket.
  const QORListValQORBaseUnknown_var designated = As<QORIMfBRep>(edge)->GetBRep(part.pocket.Spec());
  ASSERT_FALSE(designated.IsEmpty());
  // The intersection edge may designate several elements; the first is taken, and it must be a
  // single cell for a fillet to be placed on it.
  const auto cells = As<QORIBRepAccess>(designated[1])->GetBRepCells();
  ASSERT_EQ(cells.Size(), 1);
  // The element is put together from the cell, because it is known by what the edge designates and
  // not by a point to pick it at.
  const Workbench::Element first{part.pocket.Spec(), cells[1], 1, {}};
  const QORISpecObject_var plain = FilletedPocket::EdgeOf(part.part.Fillet({first}, 0.5));
  ASSERT_TRUE(plain);
  QORListValQORBaseUnknown_var boxes;
  // The boxes come in the order of the features given, the plain selection first and the
  // intersection edge second.
  QORMfRerouteAggregate::MakeAssociatedPointedBoxForReplace(part.pocket.Spec(), {plain, edge}, boxes);
  ASSERT_EQ(boxes.Size(), 2);
  const QORIBRepAccess_var plainElement = ElementOf(BoxAt(boxes, 1)), edgeElement = ElementOf(BoxAt(boxes, 2));
  ASSERT_TRUE(plainElement && edgeElement);
  // Both boxes hold the same element, so it is the kind of selection that keeps them apart, and
  // each is left with one pointing object.
  EXPECT_TRUE(plainElement->IsSameBRep(edgeElement));
  EXPECT_EQ(BoxAt(boxes, 1)->GetNumberPointingObjects(), 1);
  EXPECT_EQ(BoxAt(boxes, 2)->GetNumberPointingObjects(), 1);
}
