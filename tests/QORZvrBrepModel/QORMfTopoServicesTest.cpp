// The topology services on bodies the kernel makes: a box, a cylinder, an open face, wires and a point.

#include <gtest/gtest.h>

#include "Host/Kernel/QORDomain.h"
#include "Host/Kernel/QORTopGeometryBodyOperator.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "tests/Kernel/KernelFixture.h"

namespace {

using Topo = QORMfTopoServices;

// Builds small bodies with the kernel and checks what the topology services say about their cells,
// domains and geometry. The helpers make wires and points through kernel operators and pick cells
// by dimension or by position, while boxes, cylinders and open faces come from the shared kernel
// fixture. Tests then compare the answers for solid, open and wire bodies. Where input is null or
// does not fit, many of them also check the numbered breadcrumb, which a recorder catches only if
// it is created before the call.
class TopoServicesTest : public KernelTest {
 protected:
  QORBody_var Wire(const QORTopProfile& profile) {
    // Each operator gets a journal of its own, and Run has to come before GetResult, which hands
    // over the body that Run made.
    NewJournal();
    auto op = QORPGMCreateTopWire(factory.Get(), &topData, profile);
    op->Run();
    return op->GetResult();
  }
  QORBody_var PointBody(const QORMathPoint& at) {
    NewJournal();
    QORPoint_var point = factory->CreatePoint(at);
    auto op = QORPGMCreateTopVertex(factory.Get(), &topData, point.Get());
    op->Run();
    return op->GetResult();
  }
  // Cell lists count from 1, so index 1 is the first cell. The body must have at least one cell of
  // the dimension. The tests use this where any cell of that dimension would give the same answer,
  // as with the edges of a box.
  static QORCell_var First(const QORBody_var& body, short dimension) {
    return QORCell_var(body->GetAllCells(dimension)[1]);
  }
  static QORListValQORBaseUnknown_var ListOf(std::initializer_list<QORCell*> cells) {
    QORListValQORBaseUnknown_var list;
    // Each raw pointer is wrapped in a handle as it is added, so callers can mix cells from
    // different bodies in one list.
    for (QORCell* cell : cells) list.Append(QORBaseUnknown_var(cell));
    return list;
  }
  /// The face of the box whose centre is nearest `at`.
  static QORCell* FaceAt(const QORBody_var& body, const QORMathPoint& at) {
    QORCell* best = nullptr;
    // Starts above any distance in these bodies, so the first face is taken. The strict comparison
    // keeps the earlier face on a tie, and a body without faces gives null.
    double distance = 1e30;
    for (QORCell* face : body->GetAllCells(2))
      if (const double d = face->EstimateCenter().DistanceTo(at); d < distance) {
        distance = d;
        best = face;
      }
    return best;
  }
  // Lets raw domain pointers and cells go through the same handle parameter of the element type
  // query.
  static QORTopology_var Topology(QORTopology* topology) { return QORTopology_var(topology); }
};

TEST_F(TopoServicesTest, ElementTypesOfSolidOpenAndWireBodies) {
  const QORBody_var box = Box(10, 20, 30);
  EXPECT_EQ(Topo::GetBRepAccessElementType(Topology(First(box, 2).Get()), box), MfRSurElement);
  EXPECT_EQ(Topo::GetBRepAccessElementType(Topology(First(box, 1).Get()), box), MfREdgeElement);
  EXPECT_EQ(Topo::GetBRepAccessElementType(Topology(First(box, 0).Get()), box), MfFVertexElement);
  EXPECT_EQ(Topo::GetBRepAccessElementType(Topology(box->GetDomain(1)), box), MfDomainElement);

  // The sheet is a single face, so its edges and corners have no second face next to them and
  // count as border elements, unlike those of the box.
  const QORBody_var sheet = Face(QORTopProfile::Rectangle(0, 0, 5, 5));
  EXPECT_EQ(Topo::GetBRepAccessElementType(Topology(First(sheet, 1).Get()), sheet), MfBorderREdgeElement);
  EXPECT_EQ(Topo::GetBRepAccessElementType(Topology(First(sheet, 0).Get()), sheet), MfBorderFVertexElement);

  // Two segments that meet at (1, 0, 0) and carry no face: edges and vertices are then of the wire
  // kinds, while the domain kind stays the same as for a solid.
  QORTopProfile polyline;
  polyline.AddLine({0, 0, 0}, {1, 0, 0}).AddLine({1, 0, 0}, {1, 1, 0});
  const QORBody_var wire = Wire(polyline);
  EXPECT_EQ(Topo::GetBRepAccessElementType(Topology(First(wire, 1).Get()), wire), MfWireREdgeElement);
  EXPECT_EQ(Topo::GetBRepAccessElementType(Topology(First(wire, 0).Get()), wire), MfWireFVertexElement);
  EXPECT_EQ(Topo::GetBRepAccessElementType(Topology(wire->GetDomain(1)), wire), MfDomainElement);

  QORBreadcrumbRecorder recorder;
  // Null topology is answered with the undetermined kind and breadcrumb 1089, not with an error.
  EXPECT_EQ(Topo::GetBRepAccessElementType(QORTopology_var(), box), MfUndeterminedElement);
  EXPECT_TRUE(recorder.Has(1089));
}

TEST_F(TopoServicesTest, BorderTestsTakeOnlyTheirOwnDimension) {
  const QORBody_var sheet = Face(QORTopProfile::Rectangle(0, 0, 5, 5));
  EXPECT_EQ(Topo::IsABorderEdge(First(sheet, 1), sheet), 1);
  EXPECT_EQ(Topo::IsABorderEdge(First(sheet, 0), sheet), 0);  // a vertex is no border edge
  EXPECT_EQ(Topo::IsABorderVertex(First(sheet, 0), sheet), 1);
  EXPECT_EQ(Topo::IsABorderVertex(First(sheet, 1), sheet), 0);
  const QORBody_var box = Box(1, 1, 1);
  // An edge of a closed box lies between two faces, so it is no border.
  EXPECT_EQ(Topo::IsABorderEdge(First(box, 1), box), 0);
  QORBreadcrumbRecorder recorder;
  // Without a body the answer is still 0, so only breadcrumb 1037 tells this case from a vertex
  // that is inside.
  EXPECT_EQ(Topo::IsABorderVertex(First(box, 0), QORBody_var()), 0);
  EXPECT_TRUE(recorder.Has(1037));
}

TEST_F(TopoServicesTest, DimensionsAgreeOrAnswerMinusOne) {
  const QORBody_var box = Box(1, 1, 1);
  EXPECT_EQ(Topo::GetHighDimension(box), 3);
  EXPECT_EQ(Topo::GetHighDimension(First(box, 2), box), 3);
  // Minus one stands both for no body or no cells and, further down, for domains that disagree, so
  // a caller cannot tell these apart by the value.
  EXPECT_EQ(Topo::GetHighDimension(QORBody_var()), -1);
  QORListValQORBaseUnknown_var none;
  EXPECT_EQ(Topo::GetLowDimension(box, none), -1);

  // One body of a solid domain and a wire domain: the two disagree.
  QORTopProfile segment;
  segment.AddLine({5, 5, 5}, {6, 5, 5});
  const QORBody_var wire = Wire(segment);
  // Domain 1 is the solid of dimension 3 and domain 2 the wire of dimension 1, in the order they
  // are added.
  QORBody_var mixed = factory->CreateBody();
  mixed->AddDomain(box->GetDomain(1));
  mixed->AddDomain(wire->GetDomain(1));
  EXPECT_EQ(Topo::GetHighDimension(mixed), -1);
  // With a cell list only the domains of the listed cells count. The box face alone gives 3
  // although the body is mixed; adding the wire edge brings in a domain of dimension 1, and the
  // answer falls back to -1.
  QORListValQORBaseUnknown_var cells = ListOf({First(box, 2).Get()});
  EXPECT_EQ(Topo::GetHighDimension(mixed, cells), 3);
  cells.Append(First(wire, 1));
  EXPECT_EQ(Topo::GetHighDimension(mixed, cells), -1);

  QORListValQORBaseUnknown_var domains;
  EXPECT_EQ(Topo::GetDomain(First(wire, 1), mixed, domains), S_OK);
  ASSERT_EQ(domains.Size(), 1);
  // The wire was added second, so its edge must lead to domain 2 of the mixed body and to no
  // other.
  EXPECT_EQ(domains[1].Get(), mixed->GetDomain(2));
  EXPECT_EQ(Topo::GetDomain(QORCell_var(), mixed, domains), E_FAIL);
}

TEST_F(TopoServicesTest, TagsBasicCellsAndVertices) {
  const QORBody_var box = Box(1, 1, 1);
  EXPECT_EQ(Topo::GetTag(box), static_cast<int>(box->GetTag()));
  EXPECT_NE(Topo::GetTag(box), 0);
  // Zero is the answer for no object, which is why the tag of a real body is checked to differ
  // from it.
  EXPECT_EQ(Topo::GetTag(QORBaseUnknown_var()), 0);

  const QORBody_var point = PointBody({1, 2, 3});
  const QORCell_var only = Topo::GetUniqueCellLowDimBasicBody(point);
  ASSERT_TRUE(only);
  EXPECT_EQ(only->GetDimension(), 0);
  QORTopProfile polyline;
  polyline.AddLine({0, 0, 0}, {1, 0, 0}).AddLine({1, 0, 0}, {1, 1, 0});
  {
    QORBreadcrumbRecorder recorder;
    // A wire of two edges has no unique cell. That is an ordinary answer and leaves no breadcrumb,
    // whereas a missing body leaves 1176. Both use one recorder, so the check for emptiness must
    // come before the null call.
    EXPECT_FALSE(Topo::GetUniqueCellLowDimBasicBody(Wire(polyline)));
    EXPECT_TRUE(recorder.Breadcrumbs().empty());
    EXPECT_FALSE(Topo::GetUniqueCellLowDimBasicBody(QORBody_var()));
    EXPECT_TRUE(recorder.Has(1176));
  }

  // The cast holds because First was asked for dimension 1.
  const QOREdge_var edge(static_cast<QOREdge*>(First(box, 1).Get()));
  EXPECT_EQ(Topo::GetVertex(edge, 1), edge->GetStartVertex());
  EXPECT_EQ(Topo::GetVertex(edge, 2), edge->GetEndVertex());
  // Only 1 for the start and 2 for the end name a vertex; another index gives null.
  EXPECT_FALSE(Topo::GetVertex(edge, 3));
}

TEST_F(TopoServicesTest, ConnectedCells) {
  const QORBody_var box = Box(10, 10, 10);
  // The box runs from 0 to 10 on each axis, so these points are the exact centres of the bottom,
  // the top and the side at y = 0.
  QORCell* bottom = FaceAt(box, {5, 5, 0});
  QORCell* top = FaceAt(box, {5, 5, 10});
  QORCell* side = FaceAt(box, {5, 0, 5});
  // Opposite faces share no edge. The side face touches both, so adding it links all three, even
  // though it comes last in the list.
  QORListValQORBaseUnknown_var apart = ListOf({bottom, top});
  EXPECT_EQ(Topo::AllCellsConnex(apart, box), 0);
  QORListValQORBaseUnknown_var joined = ListOf({bottom, top, side});
  EXPECT_EQ(Topo::AllCellsConnex(joined, box), 1);
  QORListValQORBaseUnknown_var one = ListOf({top});
  // A single cell is connected to itself, so the answer does not depend on the body, but an empty
  // list is not connected.
  EXPECT_EQ(Topo::AllCellsConnex(one, QORBody_var()), 1);
  QORListValQORBaseUnknown_var none;
  EXPECT_EQ(Topo::AllCellsConnex(none, box), 0);

  const QOREdge_var edge(static_cast<QOREdge*>(First(box, 1).Get()));
  // Two vertices count as connected when an edge of the body joins them.
  QORListValQORBaseUnknown_var ends = ListOf({edge->GetStartVertex().Get(), edge->GetEndVertex().Get()});
  EXPECT_EQ(Topo::AllCellsConnex(ends, box), 1);
}

TEST_F(TopoServicesTest, ManifoldCellsOfASolid) {
  const QORBody_var box = Box(1, 1, 1);
  EXPECT_EQ(Topo::IsAManifoldCell(First(box, 1), box), 1);
  EXPECT_EQ(Topo::IsAManifoldCell(First(box, 2), box), 1);
  EXPECT_EQ(Topo::IsAManifoldCell(First(box, 0), box), 1);
  const QORBody_var sheet = Face(QORTopProfile::Rectangle(0, 0, 5, 5));
  EXPECT_EQ(Topo::IsAManifoldCell(First(sheet, 2), sheet), 0);  // a face that bounds nothing
  EXPECT_FALSE(Topo::IsInfinite(box));
}

TEST_F(TopoServicesTest, CellsCheckedAgainstTypeNames) {
  const QORBody_var cylinder = Cylinder(0, 0, 2, 0, 5);
  QORCell* bottom = FaceAt(cylinder, {0, 0, 0});
  QORCell* cap = FaceAt(cylinder, {0, 0, 5});
  // The cylinder has three faces, so the one that is neither end is the lateral face.
  QORCell* lateral = nullptr;
  for (QORCell* face : cylinder->GetAllCells(2))
    if (face != bottom && face != cap) lateral = face;
  QORCell* rim = nullptr;  // the circle of the cap, not the seam
  for (QOREdge* edge : cylinder->GetFaceEdges(static_cast<QORFace*>(cap)))
    if (edge->GetLength() > 12) rim = edge;
  ASSERT_TRUE(lateral && rim);
  struct Case {
    QORCell* cell;
    const char* name;
    int answer;
    // Zero means that no breadcrumb may be left.
    int breadcrumb;
  };
  const QORCell_var edge(rim), vertex = First(cylinder, 0);
  // A name of the right dimension but the wrong geometry, such as a plane asked of the lateral
  // face, is a silent 0. A name meant for another dimension also gives 0 but leaves 1002, 1003 or
  // 1004, and an unknown name leaves 1010. The base names QORSurface and QORCurve accept the
  // derived geometry.
  const Case cases[] = {
      {lateral, "QORCylinder", 1, 0},   {lateral, "QORSurface", 1, 0},   {lateral, "QORPlane", 0, 0},
      {cap, "QORPlane", 1, 0},          {edge.Get(), "QORCircle", 1, 0}, {edge.Get(), "QORCurve", 1, 0},
      {edge.Get(), "QORLine", 0, 0},    {cap, "QORLine", 0, 1003},       {edge.Get(), "QORPlane", 0, 1002},
      {vertex.Get(), "QORPoint", 1, 0}, {cap, "QORPoint", 0, 1004},      {cap, "QORBogus", 0, 1010},
  };
  for (const Case& c : cases) {
    // A new recorder for each case keeps the breadcrumb of one case from satisfying the next.
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(Topo::IsAValidCell(QORCell_var(c.cell), c.name), c.answer) << c.name;
    if (c.breadcrumb)
      EXPECT_TRUE(recorder.Has(c.breadcrumb)) << c.name;
    else
      EXPECT_TRUE(recorder.Breadcrumbs().empty()) << c.name;
  }
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Topo::IsAValidCell(QORCell_var(), "QORPlane"), 0);
  EXPECT_EQ(Topo::IsAValidFace(QORFace_var(), "QORPlane"), 0);
  // The whole list is compared, so each null call must leave exactly one code, in the order of the
  // calls.
  EXPECT_EQ(recorder.Codes(), (std::vector<int>{1001, 1021}));
}

TEST_F(TopoServicesTest, BaseElementBodies) {
  EXPECT_EQ(Topo::IsABaseElementBody(PointBody({0, 0, 0})), Topo::MfBasePoint);
  QORTopProfile segment;
  segment.AddLine({0, 0, 0}, {3, 0, 0});
  EXPECT_EQ(Topo::IsABaseElementBody(Wire(segment)), Topo::MfBaseLine);
  QORTopProfile circle;
  circle.AddCircle({0, 0, 0}, {0, 0, 1}, 2);
  EXPECT_EQ(Topo::IsABaseElementBody(Wire(circle)), Topo::MfBaseCircle);
  // One planar face counts as a plane, while a box, with six of them, is no base element.
  EXPECT_EQ(Topo::IsABaseElementBody(Face(QORTopProfile::Rectangle(0, 0, 5, 5))), Topo::MfBasePlane);
  EXPECT_EQ(Topo::IsABaseElementBody(Box(1, 1, 1)), Topo::MfNotABaseElement);
  EXPECT_EQ(Topo::IsABaseElementBody(QORBody_var()), Topo::MfNotABaseElement);
}

TEST_F(TopoServicesTest, CellsOnOneUnderlyingGeometry) {
  const QORBody_var box = Box(10, 10, 10);
  QORCell* top = FaceAt(box, {5, 5, 10});
  QORGeometry_var geometry;
  EXPECT_EQ(Topo::WithSameFond(ListOf({top}), geometry), 1);
  EXPECT_TRUE(geometry == top->GetGeometry());
  // The output still holds the geometry of the top face here. The two planes are parallel but
  // distinct, and the failure must clear it rather than leave the old value.
  EXPECT_EQ(Topo::WithSameFond(ListOf({top, FaceAt(box, {5, 5, 0})}), geometry), 0);
  EXPECT_FALSE(geometry);
  // Listing one cell twice is no conflict, since both entries lead to the same geometry.
  EXPECT_EQ(Topo::WithSameFond(ListOf({top, top}), geometry), 1);
  EXPECT_TRUE(geometry == top->GetGeometry());
  // An empty list answers 1 but gives no geometry, so a caller has to test the geometry before
  // using it.
  EXPECT_EQ(Topo::WithSameFond(QORListValQORBaseUnknown_var(), geometry), 1);
  EXPECT_FALSE(geometry);
}

TEST_F(TopoServicesTest, ACopiedBodyHoldsTheSameDomains) {
  const QORBody_var box = Box(1, 2, 3);
  const QORBody_var copy = Topo::CopyBody(box, nullptr);
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy == box);
  ASSERT_EQ(copy->GetNbDomains(), 1);
  // The copy is a new body around the same domain object, so its cells are those of the original
  // and not duplicates.
  EXPECT_EQ(copy->GetDomain(1), box->GetDomain(1));
  EXPECT_EQ(copy->GetNbCells(2), 6);
  EXPECT_EQ(Topo::GetHighDimension(copy), 3);
  const QORBody_var empty = Topo::CopyBody(factory->CreateBody(), nullptr);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->GetNbDomains(), 0);
  // A copy comes back completed even when there is nothing in it.
  EXPECT_TRUE(empty->IsCompleted());
  QORBreadcrumbRecorder recorder;
  EXPECT_FALSE(Topo::CopyBody(QORBody_var(), nullptr));
  EXPECT_TRUE(recorder.Has(1220));
}

}  // namespace
