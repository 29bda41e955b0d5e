// The legacy per-face colour operator on a real part: the cells that a feature itself coloured, the
// faces given back for a B-rep feature, the covering question, the legacy default colours and whether a
// face's feature is shown.

#include <gtest/gtest.h>

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Naming/QORBrpBucketTable.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORListMembership.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPLumoLegacyOperator.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORZvrUnGroupOperator.h"
#include "tests/QORZvrBrepAttributes/PadAndPocketScopes.h"

namespace {

using Legacy = QORZvrGPLumoLegacyOperator;

class LegacyOperator : public PadAndPocketScopes {
 protected:
  // Decodes the element's cell against the given scope, with the factory that belongs to that
  // scope. A cell that is not a QORTopology becomes a null handle through the cast.
  QORIBRepAccess_var AccessOf(QORBrpScope* scope, const Workbench::Element& element) const {
    QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(scope);
    return factory->DecodeInScope(QORTopology_var(dynamic_cast<QORTopology*>(element.cell.Get())), scope,
                                  MfSelectInitNew);
  }
  // Sets the show attribute for the feature as a whole. The method returns void because ASSERT_EQ
  // leaves it with a bare return, which ends this helper but not the test that called it.
  static void Show(const Workbench::Feature& feature, QORShowAttribut show) {
    QORVisPropertiesValues values;
    values.SetShow(show);
    ASSERT_EQ(As<QORIVisProperties>(feature.Spec())->SetPropertiesAtt(values, QORVPShow, QORVPGlobalType), S_OK);
  }

  Legacy legacy;
};

// A point on the pad's face at x = 0, halfway up between the bottom at z = 0 and the top at z =
// 20.
constexpr QORMathPoint kPadSide{0, 25, 10};

/// A surface in a geometrical set and its translation.
class LegacySurface : public ::testing::Test {
 protected:
  void SetUp() override {
    part.NewGeometricalSet();
    surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
    moved = part.Translate(surface, {0, 0, 50});
    part.Update();
    surfaceScope = QORMfGNServices::GetScope(surface.Spec(), nullptr, 0);
    movedScope = QORMfGNServices::GetScope(moved.Spec(), nullptr, 0);
    ASSERT_TRUE(surfaceScope && movedScope);
  }

  Workbench::Part part;
  Workbench::Feature surface, moved;
  QORBrpScope* surfaceScope = nullptr;
  QORBrpScope* movedScope = nullptr;
  Legacy legacy;
};

}  // namespace

TEST_F(LegacySurface, TheCellsAFeatureColouredAreThoseItsNodesStillComeFrom) {
  QORListPtrQORBrpObject nodes = movedScope->GetNodes();
  QORListValQORBaseUnknown_var bySurface, byMove;
  // The nodes come from the translation's scope in both calls, and the feature passed in is what
  // differs. The surface is found behind them, the translation itself is not.
  ASSERT_EQ(legacy.GetCellsToColor(nodes, surface.Spec(), bySurface, nullptr, 0), S_OK);
  EXPECT_EQ(legacy.GetCellsToColor(nodes, moved.Spec(), byMove, nullptr, 0), E_FAIL)
      << "the translation makes no face of its own";
  EXPECT_TRUE(byMove.IsEmpty());
  // The first cell of every node the surface made: the moved face, its edges and vertices.
  int withCell = 0;
  // Nodes without a cell add nothing, so the expected size is the number of nodes that have a
  // first cell, which may be less than the number of nodes.
  for (QORBrpObject* node : nodes) withCell += QORMfGNServices::GetFirstCell(node) ? 1 : 0;
  EXPECT_EQ(bySurface.Size(), withCell);
  EXPECT_TRUE(Contains(bySurface, moved.FaceAt({20, 0, 55}).cell));

  QORListValQORBaseUnknown_var none;
  EXPECT_EQ(legacy.GetCellsToColor(nodes, QORISpecObject_var(part.PartFeature()), none, nullptr, 0), E_FAIL)
      << "the part answers no geometry access";
}

TEST_F(LegacySurface, APathIsRecordedForOneNodeOnlyAndFindsNothing) {
  QORListPtrQORBrpObject one;
  // Keeps the nodes whose first associated object is a cell of dimension 2, a face. The count is
  // tested first because there is no object 1 on a node without associated objects. The moved
  // surface has one face, so one node is left.
  for (QORBrpObject* node : movedScope->GetNodes())
    if (node->GetNbAssociatedObjects() && As<QORCell>(node->GetAssociatedObject(1)) &&
        As<QORCell>(node->GetAssociatedObject(1))->GetDimension() == 2)
      one.Append(node);
  ASSERT_EQ(one.Size(), 1);
  QORListPtrQORBrpObject path;
  // The null entry stands for old content. Finding the node at position 1 after the call shows
  // that the old entry does not stay in front of it.
  path.Append(nullptr);
  QORListValQORBaseUnknown_var cells;
  // Passing a path changes the outcome: the surface gave cells for these nodes when the path was
  // null, and here the call fails with no cell.
  EXPECT_EQ(legacy.GetCellsToColor(one, surface.Spec(), cells, &path, 0), E_FAIL);
  EXPECT_TRUE(cells.IsEmpty());
  ASSERT_FALSE(path.IsEmpty());
  EXPECT_EQ(path[1], one[1]);

  QORListPtrQORBrpObject two = one, none;
  // The same node twice still counts as two, so the length of the list decides and not the number
  // of different nodes. The path recorded before is emptied.
  two.Append(one[1]);
  EXPECT_EQ(legacy.GetCellsToColor(two, surface.Spec(), cells, &path, 0), E_FAIL);
  EXPECT_TRUE(path.IsEmpty());
  EXPECT_EQ(legacy.GetCellsToColor(none, surface.Spec(), cells, nullptr, 0), E_FAIL);
}

TEST_F(LegacySurface, TheCellsForColoursFollowTheFeaturesNodesIntoTheOtherResult) {
  QORListValQORBaseUnknown_var cells;
  EXPECT_EQ(legacy.GetCellsForColors(surface.Spec(), moved.Spec(), cells, nullptr), E_FAIL) << "no ungroup operator";
  const auto ungroup = QORMake<QORZvrUnGroupOperator>();
  // The operator is set up from the result's scope to the feature's scope and must have run before
  // it is handed over, since the cells are looked up through it.
  ASSERT_EQ(ungroup->Initialize(movedScope, MfNodeGeneration, surfaceScope, 2), S_OK);
  ungroup->Run();
  ASSERT_EQ(legacy.GetCellsForColors(surface.Spec(), moved.Spec(), cells, ungroup.Get()), S_OK);
  ASSERT_EQ(cells.Size(), 1) << "the faces only are followed";
  EXPECT_TRUE(cells[1] == moved.FaceAt({20, 0, 55}).cell);
}

TEST_F(LegacySurface, TheLegacyDefaultsAreThoseOfWhatTheFeatureMakes) {
  struct Case {
    unsigned int red, green, blue, opacity;
    unsigned char colour, opacityDefault;
  };
  // From one case to the next a single thing changes. Opacity 200 gives the flags 1 and 0, opacity
  // 255 turns the second flag to 1, and another colour at the same opacity turns the first to 0.
  // Colour and opacity are thus judged apart.
  const Case cases[] = {{243, 254, 177, 200, 1, 0}, {243, 254, 177, 255, 1, 1}, {210, 210, 255, 255, 0, 1}};
  for (const Case& c : cases) {
    // 9 is neither answer, so a flag that the call left unwritten would show up.
    unsigned char colour = 9, opacity = 9;
    ASSERT_EQ(legacy.IsDefaultGPLumo(surface.Spec(), c.red, c.green, c.blue, c.opacity, colour, opacity), S_OK);
    EXPECT_EQ(colour, c.colour) << c.red;
    EXPECT_EQ(opacity, c.opacityDefault) << c.opacity;
  }
}

TEST_F(LegacyOperator, DefaultsNeedBothBehaviours) {
  QORBreadcrumbRecorder recorder;
  unsigned char colour = 9, opacity = 9;
  EXPECT_EQ(legacy.IsDefaultGPLumo(QORISpecObject_var(), 0, 0, 0, 0, colour, opacity), E_FAIL);
  // The flag goes from 9 to 0 although the call failed, so a caller that ignores the result still
  // reads "not a default".
  EXPECT_EQ(colour, 0);
  EXPECT_EQ(legacy.IsDefaultGPLumo(pad.Spec(), 210, 210, 255, 255, colour, opacity), E_FAIL) << "a pad tells no volume";
  // Both calls return E_FAIL under the same name, and the codes are what tells the reasons apart.
  EXPECT_TRUE(recorder.Has(100, "QORZvrGPLumoLegacyOperator::IsDefaultGPLumo"));
  EXPECT_TRUE(recorder.Has(300, "QORZvrGPLumoLegacyOperator::IsDefaultGPLumo"));
}

TEST_F(LegacyOperator, AFaceOfAFeatureIsShownAsItsMasterIsTheFirstTimeItIsAsked) {
  const QORIBRepAccess_var side = AccessOf(padScope, pad.FaceAt(kPadSide));
  ASSERT_TRUE(side);
  Show(pad, QORShowAttr);
  // The table carries the answer from one call to the next. Once the pad is hidden this table
  // still gives 1 and a fresh one gives 0, so code that changes the show attribute needs a new
  // table to see the change.
  QORBrpBucketTable table;
  unsigned char shown = 0;
  ASSERT_EQ(Legacy::IsFeatureOfBrepShown(side.Get(), &table, shown), S_OK);
  EXPECT_EQ(shown, 1);
  Show(pad, QORNoShowAttr);
  ASSERT_EQ(Legacy::IsFeatureOfBrepShown(side.Get(), &table, shown), S_OK);
  EXPECT_EQ(shown, 1) << "the first answer is kept";
  QORBrpBucketTable fresh;
  ASSERT_EQ(Legacy::IsFeatureOfBrepShown(side.Get(), &fresh, shown), S_OK);
  EXPECT_EQ(shown, 0);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Legacy::IsFeatureOfBrepShown(nullptr, &fresh, shown), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORZvrGPLumoLegacyOperator::IsFeatureOfBrepShown"));
}

TEST_F(LegacyOperator, OnlyAFaceOfASolidCoveredInItsHistoryHasACoveringFace) {
  const QORIBRepAccess_var side = AccessOf(padScope, pad.FaceAt(kPadSide));
  auto properties = As<QORIVisProperties>(pad.Spec());
  // The raw pointer borrows from the handle above, which has to stay alive as long as the pointer
  // is used.
  QORIVisProperties* raw = properties.Get();
  QORIBRepAccess_var covering;
  EXPECT_EQ(legacy.GetBRepForCovering(side, raw, 1, 0, covering), E_FAIL) << "a generated face";
  EXPECT_FALSE(covering);
  // Created after the first failing call, so the breadcrumb 7002 can come only from the call with
  // null properties.
  QORBreadcrumbRecorder recorder;
  QORIVisProperties* none = nullptr;
  EXPECT_EQ(legacy.GetBRepForCovering(side, none, 1, 0, covering), E_FAIL);
  EXPECT_TRUE(recorder.Has(7002, "QORZvrGPLumoLegacyOperator::GetBRepForCovering"));
}

TEST_F(LegacyOperator, ImportColoursNeedAnEmptyValuesList) {
  QORISpecObject_var import = pad.Spec(), result = pocket.Spec();
  QORListValQORBaseUnknown_var cells;
  // Null in place of the values makes this call fail. The next one passes an empty unique_ptr
  // instead and succeeds, even though no colour is found.
  EXPECT_EQ(legacy.GetColorFromBRepAttributes(import, result, cells, nullptr, nullptr), E_FAIL);
  std::unique_ptr<QORRawCollPV> values;
  // Starts at 1, so reading 0 afterwards proves that the call wrote it.
  unsigned char flag = 1;
  EXPECT_EQ(legacy.GetLumoColorsOnNodes(import, result, cells, values, flag, nullptr), S_OK);
  EXPECT_EQ(flag, 0);
  EXPECT_TRUE(cells.IsEmpty()) << "no node gives graphic properties yet";
}

TEST_F(LegacyOperator, AFailedBRepFeatureGetsItsFacesInTheTargetFeature) {
  // The hole keeps a B-rep feature of its own on the face it is drilled into.
  const auto hole = part.Hole(pad.FaceAt({10, 10, 20}), 10, 10, 4, 5);
  part.Update();
  QORIMfBRep_var brep;
  // Keeps the first component that answers as a B-rep feature and passes over the later ones.
  for (const QORISpecObject_var& component : hole.Spec()->ListComponents("QORIMfBRep"))
    if (!brep) brep = As<QORIMfBRep>(component);
  ASSERT_TRUE(brep);
  QORListPtrQORCell cells;
  ASSERT_EQ(legacy.SolveBrepFeatureIfFailed(hole.Spec().Get(), brep, cells), S_OK);
  ASSERT_EQ(cells.Size(), 1);
  // The point {90, 40, 20} lies in the plane z = 20 of the drilled face, well away from {10, 10,
  // 20} where that face was picked.
  EXPECT_TRUE(QORBaseUnknown_var(cells[1]) == hole.FaceAt({90, 40, 20}).cell) << "the drilled face, in the hole";
  QORIMfBRep_var none;
  EXPECT_EQ(legacy.SolveBrepFeatureIfFailed(hole.Spec().Get(), none, cells), E_FAIL);
}

TEST_F(LegacyOperator, FacesAreReadOnlyWhereTheDocumentRecordsItsShownBodies) {
  QORListPtrQORIBRepAccess faces;
  QORRawCollint red, green, blue, opacity;
  // An empty list succeeds in the same document that makes the call fail as soon as the list holds
  // one face.
  EXPECT_EQ(legacy.GetColorOnFaces(faces, red, green, blue, opacity), S_OK) << "no face, nothing to do";

  QORBreadcrumbRecorder recorder;
  faces.Append(AccessOf(padScope, pad.FaceAt(kPadSide)));
  EXPECT_EQ(legacy.GetColorOnFaces(faces, red, green, blue, opacity), E_FAIL);
  EXPECT_TRUE(recorder.Has(900, "QORZvrGPLumoLegacyOperator::GetLumoLegacyColorOnFaces"))
      << "the workbench's document keeps no visu-body container";
  // The failed call adds no partial result to the colour lists.
  EXPECT_TRUE(red.IsEmpty());
  faces.RemoveAll();
  // A list with one null access is not an empty list: it fails, and with code 100 where a real
  // face gave 900.
  faces.Append(QORIBRepAccess_var());
  EXPECT_EQ(legacy.GetColorOnFaces(faces, red, green, blue, opacity), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORZvrGPLumoLegacyOperator::GetLumoLegacyColorOnFaces"));
}

TEST_F(LegacyOperator, AReportKeepsTheFacesNoRecordColouredAndAsksTheFeaturesWithoutTreeRecords) {
  const Workbench::Element side = pocket.FaceAt(kPadSide);
  const Workbench::Element edge = pocket.EdgeAt({0, 0, 10});
  ASSERT_TRUE(side.cell && edge.cell);
  QORListValQORBaseUnknown_var cells, found;
  // The list is input and output at once. It goes in with a face and an edge and comes back with
  // the face alone, so a caller that still needs its cells has to keep a copy.
  cells.Append(side.cell);
  cells.Append(edge.cell);
  QORZvrGPValuesByTag values;
  unsigned char search = 0;
  // A pad that was never shown nor hidden carries no show attribute: it is shown. The workbench's document
  // keeps no visu-body container, so the visualization tree answers alone, and nothing is raised.
  ASSERT_EQ(legacy.GetColorOnFacesAndReturnNotFoundCells(pad.Spec(), cells, found, values, 0, &search), S_OK);
  ASSERT_EQ(cells.Size(), 1) << "the faces only, none coloured: the document records no bodies";
  EXPECT_TRUE(cells[1] == side.cell);
  EXPECT_TRUE(found.IsEmpty());
  EXPECT_TRUE(values.empty());
  EXPECT_EQ(search, 1) << "the visualization tree gave no records";

  // Starts from the one face that the call before left in the list, so the empty result comes from
  // the level and not from empty input.
  ASSERT_EQ(legacy.GetColorOnFacesAndReturnNotFoundCells(pad.Spec(), cells, found, values, 40, &search), S_OK);
  EXPECT_TRUE(cells.IsEmpty()) << "a level other than 0 gives back no cell";
  QORListValQORBaseUnknown_var none;
  // An empty cell list is answered with E_INVALIDARG, which a caller can tell from a search that
  // found nothing, since that returned S_OK above.
  EXPECT_EQ(legacy.GetColorOnFacesAndReturnNotFoundCells(pad.Spec(), none, found, values, 0, &search), E_INVALIDARG);
}
