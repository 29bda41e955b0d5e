// The geometry access of geometrical elements: the accesses and cells of an extruded surface's result, their report
// codes, the public forms and the filtered accesses of one dimension.

#include <gtest/gtest.h>

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORIMfGeometryAccess.h"
#include "Host/Modeler/BRepAccess/QORIZviUseGeometryAccess.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGeomElemGeometryAccess.h"
#include "Workbench/Builder/Part.h"

namespace {

// The profile has two lines at a right angle, extruded by 10, so the surface has two walls: one
// along y = 0 and one along x = 40. The tests query the same feature through its internal and its
// public geometry access.
class SurfaceGeometryAccess : public ::testing::Test {
 protected:
  void SetUp() override {
    part.NewGeometricalSet();
    surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0).Line(40, 0, 40, 30)), 10);
    // The interfaces are queried after the update, which gives the surface its result. A feature
    // made later has no scope to list, as the loose point below shows.
    part.Update();
    access = As<QORIMfGeometryAccess>(surface.Spec());
    publicAccess = As<QORIZviUseGeometryAccess>(surface.Spec());
  }
  void TearDown() override {
    // The interface handles are let go before the factory is told to delete its accesses. The part
    // is a member, so it is still alive here and is destroyed after TearDown.
    access = {};
    publicAccess = {};
    if (const auto owner = As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP")))
      owner->DeleteBRepAccessFactory();
  }
  QORBrpScope* Scope() const { return QORMfGNServices::GetScope(surface.Spec(), nullptr, 0); }
  // Gives null for an entry that is not a B-rep access. The returned pointer serves for identity
  // comparison and keeps no reference to the cell.
  static QORBaseUnknown* CellOf(const QORBaseUnknown_var& entry) {
    const auto brep = As<QORIBRepAccess>(entry);
    return brep ? brep->GetCell().Get() : nullptr;
  }
  /// The number of the scope's nodes whose cells are of that dimension.
  int NodesOfDimension(short dimension) const {
    int count = 0;
    // Looks at the first associated object of each cell node and skips nodes where that is not a
    // cell. The total is an upper bound for the filtered lists, which may hold fewer accesses than
    // there are nodes.
    for (QORBrpObject* node : Scope()->GetNodes(QORBrpScope::Cells))
      if (const auto cell = As<QORCell>(node->GetAssociatedObject(1)); cell && cell->GetDimension() == dimension)
        ++count;
    return count;
  }

  Workbench::Part part;
  Workbench::Feature surface;
  QORIMfGeometryAccess_var access;
  QORIZviUseGeometryAccess_var publicAccess;
};

}  // namespace

TEST_F(SurfaceGeometryAccess, AGeometricalElementGivesAnAccessForEachNodeOfItsResult) {
  ASSERT_TRUE(access);
  ASSERT_TRUE(publicAccess);
  QORListValQORBaseUnknown_var accesses;
  const int count = access->GetBReps(accesses, MfSelectInitReuse);
  EXPECT_GT(count, 0);
  EXPECT_EQ(count, accesses.Size());
  // The surface's front wall is among them.
  const QORBaseUnknown* top = surface.FaceAt({20, 0, 5}).cell.Get();
  bool found = false;
  for (const QORBaseUnknown_var& entry : accesses) found = found || CellOf(entry) == top;
  EXPECT_TRUE(found);

  QORListValQORBaseUnknown_var cells;
  const int cellCount = access->GetCells(cells);
  EXPECT_EQ(cellCount, cells.Size());
  // The cast is needed because the handle is built from a non-const pointer, while top was
  // declared const for the comparisons above.
  EXPECT_TRUE(cells.Locate(QORBaseUnknown_var(const_cast<QORBaseUnknown*>(top))));

  // The accesses with their codes.
  QORListValQORBaseUnknown_var coded;
  QORRawCollint codes;
  ASSERT_GT(access->GetBReps(coded, codes, MfSelectInitReuse), 0);
  ASSERT_EQ(codes.Size(), coded.Size());
  // The codes run parallel to the accesses, one for each, and take no value other than -1, 0 or 1.
  for (int code : codes) EXPECT_TRUE(code == 0 || code == 1 || code == -1);

  // The public forms show the accesses that have a public face, and every cell.
  QORListValQORIZviUseBRepAccess_var shown;
  EXPECT_EQ(publicAccess->GetBReps(shown, QORIZviUseGeometricalElement_var()), S_OK);
  EXPECT_LE(shown.Size(), count);
  QORListValQORBaseUnknown_var topology;
  EXPECT_EQ(publicAccess->GetTopoCells(topology, QORIZviUseGeometricalElement_var()), S_OK);
  EXPECT_EQ(topology.Size(), cells.Size());
}

TEST_F(SurfaceGeometryAccess, FilteredAccessesKeepOneDimension) {
  // Makes sure that the surface has face nodes at all, so that the bound for dimension 2 below is
  // not zero.
  ASSERT_GT(NodesOfDimension(2), 0);
  for (short dimension : {short(2), short(1)}) {
    QORListValQORIZviUseBRepAccess_var accesses;
    ASSERT_EQ(publicAccess->GetFilteredBReps(accesses, dimension, ZvrNoBRepFilter, {}), S_OK);
    EXPECT_LE(accesses.Size(), NodesOfDimension(dimension)) << dimension;
    // The public access is converted back to the internal one, since the cell and its dimension
    // are read from there.
    for (const QORIZviUseBRepAccess_var& shown : accesses)
      EXPECT_EQ(As<QORIBRepAccess>(shown)->GetCell()->GetDimension(), dimension);
  }
  QORListValQORIZviUseBRepAccess_var all, filtered;
  // With ZviAnyDimension in both calls, the covering filter is the sole difference between them. A
  // filter can drop accesses but not add any, hence the comparison by size.
  ASSERT_EQ(publicAccess->GetFilteredBReps(all, ZviAnyDimension, ZvrNoBRepFilter, {}), S_OK);
  ASSERT_EQ(publicAccess->GetFilteredBReps(filtered, ZviAnyDimension, ZvrCoveringBRepFilter, {}), S_OK);
  EXPECT_LE(filtered.Size(), all.Size());
}

TEST_F(SurfaceGeometryAccess, AnElementWithoutResultScopeTracesNothing) {
  // A point made after the update has no result, hence no scope, yet.
  const Workbench::Feature loose = part.Point({1, 2, 3});
  const auto target = As<QORIGeometricalElement>(loose.Spec());
  ASSERT_TRUE(target);
  QORBreadcrumbRecorder recorder;
  QORListValQORBaseUnknown_var accesses;
  // This form takes the element as an argument, so the surface's access object answers for another
  // feature. A missing scope gives a count of 0 and a breadcrumb, not an error status.
  EXPECT_EQ(access->GetBReps(target, accesses, MfSelectInitReuse), 0);
  EXPECT_TRUE(recorder.Has(5107, "QORMfGeomElemGeometryAccess::GetNodes"));
}

TEST_F(SurfaceGeometryAccess, AFeatureWithModificationsListsItsOwnNodes) {
  // Starts at a value that is neither 0 nor 1, so that the call's own output can be told from the
  // initial one.
  int flag = -1;
  EXPECT_EQ(QORMfGeomElemGeometryAccessServices::WithModifications(surface.Spec(), flag), 1);
  QORListPtrQORBrpScope scopes;
  QORListPtrQORBrpObject nodes;
  const int count = QORMfGeomElemGeometryAccessServices::GetNodes(surface.Spec(), {}, scopes, nodes);
  EXPECT_EQ(count, nodes.Size());
  EXPECT_GT(count, 0);
  // The scope list comes in two shapes: one scope that holds for all nodes, or one scope per node
  // at the same position. Code that pairs nodes with scopes must look at the size first.
  EXPECT_TRUE(scopes.Size() == 1 || scopes.Size() == nodes.Size());

  QORBreadcrumbRecorder recorder;
  // A null element gives 0 and leaves breadcrumb 5101. WithModifications also answers 0 and still
  // writes its flag, so the flag is 0 after a refusal too.
  EXPECT_EQ(QORMfGeomElemGeometryAccessServices::GetNodes(QORBaseUnknown_var(), {}, scopes, nodes), 0);
  EXPECT_TRUE(recorder.Has(5101));
  EXPECT_EQ(QORMfGeomElemGeometryAccessServices::WithModifications(QORBaseUnknown_var(), flag), 0);
  EXPECT_EQ(flag, 0);
}
