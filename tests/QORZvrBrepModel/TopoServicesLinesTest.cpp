// The lines, planes and points that bodies, cells and geometries stand for, representative points, and the
// classification of wire bodies.

#include <gtest/gtest.h>

#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Kernel/QORRZLCoordSystemBodyAttr.h"
#include "Host/Kernel/QORTopCreateDomainsOperator.h"
#include "Host/Kernel/QORTopGeometryBodyOperator.h"
#include "Host/Kernel/QORTopProfileOperator.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "tests/Kernel/KernelFixture.h"

namespace {

using Topo = QORMfTopoServices;

// Builds the small bodies that the tests read lines, planes and points from. Each helper calls
// NewJournal before it hands topData to its operator, then runs the operator before asking for the
// result; a new helper should keep that order.
class TopoLinesTest : public KernelTest {
 protected:
  QORBody_var Wire(const QORTopProfile& profile) {
    NewJournal();
    auto op = QORPGMCreateTopWire(factory.Get(), &topData, profile);
    op->Run();
    return op->GetResult();
  }
  // One line in the profile gives a wire of one edge, which is why tests can take that edge as the
  // first cell of dimension 1.
  QORBody_var Segment(const QORMathPoint& start, const QORMathPoint& end) {
    QORTopProfile profile;
    profile.AddLine(start, end);
    return Wire(profile);
  }
  /// A body of the cells, each turned as asked in its new domain.
  QORBody_var Turned(std::initializer_list<QORCell*> cells, std::initializer_list<int> orientations) {
    QORListPtrQORCell list;
    for (QORCell* cell : cells) list.Append(cell);
    // May stay empty: the wire test passes two cells and no orientations and still gets a body of
    // two domains.
    QORRawCollint turns;
    for (int turn : orientations) turns.Append(turn);
    NewJournal();
    auto op = QORPGMCreateTopCreateDomains(factory.Get(), &topData, list, turns);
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
};

TEST_F(TopoLinesTest, LinesPlanesAndPointsOfCells) {
  const QORBody_var box = Box(10, 10, 10);
  QOREdge_var edge;
  QORFace_var top;
  // Cells are found by their centre, so the test does not depend on the order in which the box
  // lists them. On a box of 10 the edge along X through the origin has its centre at (5,0,0), and
  // the top face at (5,5,10).
  for (QORCell* cell : box->GetAllCells(1))
    if (cell->EstimateCenter().DistanceTo({5, 0, 0}) < 1e-6) edge = QOREdge_var(static_cast<QOREdge*>(cell));
  for (QORCell* cell : box->GetAllCells(2))
    if (cell->EstimateCenter().DistanceTo({5, 5, 10}) < 1e-6) top = QORFace_var(static_cast<QORFace*>(cell));
  // A search that finds nothing leaves its handle empty, so the test stops here before the edge is
  // dereferenced further down.
  ASSERT_TRUE(edge && top);

  QORMathLine line;
  EXPECT_EQ(Topo::GetEdgeLine(edge, line), S_OK);
  EXPECT_TRUE(line.GetDirection().IsParallel(QORMathDirection(1, 0, 0)));
  EXPECT_NEAR(line.DistanceTo({3, 0, 0}), 0, 1e-9);
  QORMathPlane plane;
  EXPECT_EQ(Topo::GetPlane(top, plane), S_OK);
  // A point away from the face's centre, so the whole plane at Z 10 is tested and not just its
  // origin.
  EXPECT_NEAR(plane.Distance({1, 2, 10}), 0, 1e-9);
  QORMathPoint point;
  EXPECT_EQ(Topo::GetVertexPoint(edge->GetStartVertex(), point), S_OK);
  EXPECT_EQ(point, edge->GetStartVertex()->GetMathPoint());

  // What is not a line, a plane or a point fails, and the by-value forms give the defaults.
  const QORBody_var cylinder = Cylinder(0, 0, 3, 0, 5);
  QOREdge_var circle;
  QORFace_var round;
  for (QORCell* cell : cylinder->GetAllCells(1))
    if (cell->GetGeometry()->IsATypeOf(QORGeometryType::Circle)) circle = QOREdge_var(static_cast<QOREdge*>(cell));
  for (QORCell* cell : cylinder->GetAllCells(2))
    if (cell->GetGeometry()->IsATypeOf(QORGeometryType::Cylinder)) round = QORFace_var(static_cast<QORFace*>(cell));
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Topo::GetEdgeLine(QOREdge_var(), line), E_FAIL);
  EXPECT_EQ(Topo::GetEdgeLine(circle, line), E_FAIL);
  EXPECT_EQ(Topo::GetPlane(QORFace_var(), plane), E_FAIL);
  EXPECT_EQ(Topo::GetPlane(round, plane), E_FAIL);
  EXPECT_EQ(Topo::GetVertexPoint(QORVertex_var(), point), E_FAIL);
  // Missing and unsuitable inputs have codes of their own: a null edge gives 5680 and a circle
  // 5682, a null face 5690 and a cylinder 5684, a null vertex 5670.
  EXPECT_EQ(recorder.Codes(), (std::vector<int>{5680, 5682, 5690, 5684, 5670}));
  // Drops the codes of the calls above, so those looked for below come from the by-value forms,
  // which cannot return a failure and leave a breadcrumb with their default instead.
  recorder.Clear();
  EXPECT_TRUE(Topo::GetEdgeLine(circle).GetDirection().IsParallel(QORMathLine().GetDirection()));
  EXPECT_TRUE(Topo::GetPlane(round).GetNormal().IsParallel(QORMathDirection(0, 0, 1)));
  EXPECT_EQ(Topo::GetVertexPoint(QORVertex_var()), QORMathPoint(0, 0, 0));
  EXPECT_TRUE(recorder.Has(5702) && recorder.Has(5703) && recorder.Has(5701));
}

TEST_F(TopoLinesTest, AReversedLineBodyExchangesItsEndsButKeepsItsDirection) {
  const QORBody_var segment = Segment({0, 0, 0}, {10, 0, 0});
  QOREdge* edge = static_cast<QOREdge*>(segment->GetAllCells(1)[1]);
  // The same edge goes into a new domain twice, once in each sense; only the domain differs
  // between the two passes.
  for (int turn : {1, -1}) {
    const QORBody_var body = Turned({edge}, {turn});
    QORDomain_var domain;
    // Makes sure the domain really has the requested sense, since the expected ends below are
    // chosen by it.
    ASSERT_EQ(Topo::GetCellDomainOrientation(QORCell_var(edge), body, domain), turn);
    QORMathPoint origin, start, end;
    QORMathDirection direction;
    ASSERT_EQ(Topo::GetMathLine(body, origin, direction, start, end), 1);
    // The origin is the middle of the segment from 0 to 10, so turning the edge does not move it.
    EXPECT_NEAR(origin.DistanceTo({5, 0, 0}), 0, 1e-9);
    EXPECT_TRUE(direction.IsParallel(QORMathDirection(1, 0, 0)));
    // The ends are read from the edge's own vertices, so the check holds whichever way the edge
    // runs. With turn 1 the line starts at the start vertex, with turn -1 at the end vertex.
    const QORMathPoint first = edge->GetStartVertex()->GetMathPoint(), last = edge->GetEndVertex()->GetMathPoint();
    EXPECT_EQ(start, turn == 1 ? first : last);
    EXPECT_EQ(end, turn == 1 ? last : first);
  }
  // The edge itself gives its ends as they are; a bare line its limits.
  QORMathPoint origin, start, end;
  QORMathDirection direction;
  ASSERT_EQ(Topo::GetMathLine(QORBaseUnknown_var(edge), origin, direction, start, end), 1);
  EXPECT_EQ(start, edge->GetStartVertex()->GetMathPoint());
  const QORLine_var bare = factory->CreateLine({0, 0, 1}, {0, 0, 4});
  ASSERT_EQ(Topo::GetMathLine(bare, origin, direction, start, end), 1);
  EXPECT_NEAR(start.DistanceTo({0, 0, 1}), 0, 1e-9);
  EXPECT_NEAR(end.DistanceTo({0, 0, 4}), 0, 1e-9);

  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Topo::GetMathLine(QORBaseUnknown_var(), origin, direction, start, end), 0);
  EXPECT_EQ(Topo::GetMathLine(Box(1, 1, 1), origin, direction, start, end), 0);
  EXPECT_EQ(Topo::GetMathLine(factory->CreatePoint({1, 1, 1}), origin, direction, start, end), 0);
  EXPECT_EQ(Topo::GetMathLine(configuration, origin, direction, start, end), 0);
  // In call order: 5001 for nothing at all, 5004 for a solid body, 5010 for a geometry that is no
  // line, 5003 for an object that is neither body, cell nor geometry.
  EXPECT_EQ(recorder.Codes(), (std::vector<int>{5001, 5004, 5010, 5003}));
}

TEST_F(TopoLinesTest, AReversedPlaneBodyTurnsItsNormal) {
  const QORBody_var sheet = Face(QORTopProfile::Rectangle(0, 0, 4, 4, 2));
  QORCell* face = sheet->GetAllCells(2)[1];
  QORMathPlane asIs, reversed;
  // Both bodies are made from the same face, so a difference between the two planes can only come
  // from its sense in the domain.
  ASSERT_EQ(Topo::GetMathPlane(Turned({face}, {1}), asIs), 1);
  ASSERT_EQ(Topo::GetMathPlane(Turned({face}, {-1}), reversed), 1);
  // Opposite normals of equal length cancel, so a sum of zero proves the turn without fixing which
  // of the two points up.
  EXPECT_NEAR((asIs.GetNormal().Vector() + reversed.GetNormal().Vector()).Norm(), 0, 1e-9);
  EXPECT_EQ(asIs.GetOrigin(), reversed.GetOrigin());
  // (7,7) lies outside the 4 by 4 rectangle: the plane has no bounds, and only the height of 2
  // counts.
  EXPECT_NEAR(asIs.Distance({7, 7, 2}), 0, 1e-9);

  QORMathPlane plane;
  // A face or its geometry alone will do; without a body there is no domain to turn the normal.
  EXPECT_EQ(Topo::GetMathPlane(QORBaseUnknown_var(face), plane), 1);
  EXPECT_EQ(Topo::GetMathPlane(face->GetGeometry(), plane), 1);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Topo::GetMathPlane(Segment({0, 0, 0}, {1, 0, 0}), plane), 0);
  EXPECT_EQ(Topo::GetMathPlane(QORBaseUnknown_var(), plane), 0);
  EXPECT_EQ(Topo::GetMathPlane(configuration, plane), 0);
  // The wire body leaves 5032, the empty handle 5030 and the configuration 5038.
  EXPECT_EQ(recorder.Codes(), (std::vector<int>{5032, 5030, 5038}));
}

TEST_F(TopoLinesTest, PointsOfBodiesVerticesAndGeometries) {
  QORMathPoint point;
  EXPECT_EQ(Topo::GetMathPoint(PointBody({1, 2, 3}), point), 1);
  EXPECT_EQ(point, QORMathPoint(1, 2, 3));
  EXPECT_EQ(Topo::GetMathPoint(factory->CreatePoint({4, 5, 6}), point), 1);
  EXPECT_EQ(point, QORMathPoint(4, 5, 6));
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Topo::GetMathPoint(Box(1, 1, 1), point), 0);
  EXPECT_EQ(Topo::GetMathPoint(factory->CreateLine({0, 0, 0}, {1, 0, 0}), point), 0);
  // A body that is no single point leaves 5022, a geometry that is no point 5025.
  EXPECT_EQ(recorder.Codes(), (std::vector<int>{5022, 5025}));

  // The favourite point: a cell's centre, or the origin of the axis system it lies in.
  const QORBody_var system =
      QORPGMCreateAxisSystemBody(factory.Get(), QORMathAxis({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 10);
  QORCell* plane = system->GetCoordSystemAttribute()->GetPlane(1);
  EXPECT_EQ(Topo::GetFavoritePoint(QORBaseUnknown_var(plane), system, point), S_OK);
  EXPECT_NEAR(point.DistanceTo({1, 2, 3}), 0, 1e-9);
  // The same plane without its axis system falls back to its own centre, so the second argument
  // decides which point is given.
  EXPECT_EQ(Topo::GetFavoritePoint(QORBaseUnknown_var(plane), QORBaseUnknown_var(), point), S_OK);
  EXPECT_NEAR(point.DistanceTo(plane->EstimateCenter()), 0, 1e-9);
  EXPECT_EQ(Topo::EstimateCenter(QORCell_var(plane), system, point), S_OK);
  EXPECT_NEAR(point.DistanceTo({1, 2, 3}), 0, 1e-9);

  // A bare line gives the middle of its limits: from 0 to 4 along X, the point is at 2.
  EXPECT_EQ(Topo::GetFavoritePoint(factory->CreateLine({0, 0, 0}, {4, 0, 0}), {}, point), S_OK);
  EXPECT_NEAR(point.DistanceTo({2, 0, 0}), 0, 1e-9);
  // No limits are set on this plane, and the answer is the origin it was created with.
  const QORPlane_var bare = factory->CreatePlane({0, 0, 7}, {1, 0, 0}, {0, 1, 0});
  EXPECT_EQ(Topo::GetFavoritePoint(bare, {}, point), S_OK);
  EXPECT_EQ(point, QORMathPoint(0, 0, 7));
  recorder.Clear();
  // A bare point is refused even though GetMathPoint takes one, and the axis system passed with it
  // does not help.
  EXPECT_EQ(Topo::GetFavoritePoint(factory->CreatePoint({1, 1, 1}), system, point), E_FAIL);
  EXPECT_TRUE(recorder.Has(6100));
  EXPECT_EQ(Topo::GetFavoritePoint(configuration, {}, point), E_FAIL);
}

TEST_F(TopoLinesTest, WiresAreStraightPlanarOrSpatial) {
  using Type = Topo::MfWireType;
  struct Case {
    const char* name;
    QORTopProfile profile;
    Type type;
  };
  QORTopProfile collinear, corner, arc, helixLike;
  // Two edges in one direction, from 0 to 1 and from 1 to 3: straightness is judged over the wire
  // as a whole, not by the number of its edges.
  collinear.AddLine({0, 0, 0}, {1, 0, 0}).AddLine({1, 0, 0}, {3, 0, 0});
  corner.AddLine({0, 0, 0}, {1, 0, 0}).AddLine({1, 0, 0}, {1, 1, 0});
  arc.AddArc({0, 0, 0}, {1, 1, 0}, {2, 0, 0});
  // The first three points and the corner at (1,1,0) lie in the plane Z 0; the last line rises to
  // Z 1 and so makes the wire spatial.
  helixLike.AddLine({0, 0, 0}, {1, 0, 0}).AddLine({1, 0, 0}, {1, 1, 0}).AddLine({1, 1, 0}, {1, 1, 1});
  const Case cases[] = {{"collinear", collinear, Type::MfStraightWire},
                        {"corner", corner, Type::MfPlanarWire},
                        {"arc", arc, Type::MfPlanarWire},
                        {"spatial", helixLike, Type::MfSpatialWire}};
  for (const Case& c : cases) {
    // Reset for each case, so that a call which wrote nothing could not pass on the previous
    // answer.
    Type type = Type::MfWireNotDetermined;
    EXPECT_EQ(Topo::WireAnalysis(Wire(c.profile), type), S_OK) << c.name;
    EXPECT_EQ(type, c.type) << c.name;
  }

  // A straight wire's plane starts along it; with the switch set it is not filled.
  const QORBody_var straight = Wire(collinear);
  Type type = Type::MfWireNotDetermined;
  // Starts at (9,9,9), off the wire, so that it shows whether the plane was written. The last
  // argument of the two calls is the switch: with 1 the plane stays as it is, with 0 it is filled.
  QORMathPlane plane(QORMathPoint(9, 9, 9), QORMathDirection(0, 0, 1));
  EXPECT_EQ(Topo::WireAnalysis(QORGeoFactory_var(), straight, type, &plane, 1, 1), S_OK);
  EXPECT_EQ(type, Type::MfStraightWire);
  EXPECT_EQ(plane.GetOrigin(), QORMathPoint(9, 9, 9));
  EXPECT_EQ(Topo::WireAnalysis(factory, straight, type, &plane, 1, 0), S_OK);
  EXPECT_TRUE(plane.GetFirstDirection().IsParallel(QORMathDirection(1, 0, 0)));
  EXPECT_NEAR(plane.Distance({2, 0, 0}), 0, 1e-9);
  QORMathLine line;
  EXPECT_EQ(Topo::IsALine(factory, straight, &line), 1);
  // (7,0,0) lies beyond the wire's end at 3, yet on the line, which runs on without limits.
  EXPECT_NEAR(line.DistanceTo({7, 0, 0}), 0, 1e-9);
  EXPECT_EQ(Topo::IsALine(straight), 1);
  EXPECT_EQ(Topo::IsALine(Wire(corner)), 0);

  // A body with a face is no wire; two wires are not one domain, whatever their cells.
  EXPECT_EQ(Topo::WireAnalysis(Box(1, 1, 1), type), S_OK);
  EXPECT_EQ(type, Type::MfNotAWire);
  const QORBody_var first = Segment({0, 0, 0}, {1, 0, 0}), second = Segment({0, 5, 0}, {1, 5, 0});
  // The segments lie at Y 0 and Y 5 and share no vertex, so the body gets two domains.
  const QORBody_var pair = Turned({first->GetAllCells(1)[1], second->GetAllCells(1)[1]}, {});
  ASSERT_EQ(pair->GetNbDomains(), 2);
  EXPECT_EQ(Topo::WireAnalysis(pair, type), S_OK);
  EXPECT_EQ(type, Type::MfNotMonoDomain);
  // With both numbers 0 the longer form does not stop at the second domain but classifies the
  // edges together; both lie in the plane Z 0.
  EXPECT_EQ(Topo::WireAnalysis(QORGeoFactory_var(), pair, type, nullptr, 0, 0), S_OK);
  EXPECT_EQ(type, Type::MfPlanarWire) << "two parallel segments span a plane";
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Topo::WireAnalysis(QORBody_var(), type), E_FAIL);
  EXPECT_TRUE(recorder.Has(8002));
  EXPECT_EQ(Topo::IsALine(factory, QORBody_var(), &line), 0);
  EXPECT_TRUE(recorder.Has(7777));
}

TEST_F(TopoLinesTest, PlanesAndPointsOfBodies) {
  EXPECT_EQ(Topo::IsAPlane(Face(QORTopProfile::Rectangle(0, 0, 4, 4))), 1);
  // Planar faces do not make a plane: the box has six of them and is still refused. A missing body
  // also gives 0.
  EXPECT_EQ(Topo::IsAPlane(Box(1, 1, 1)), 0);
  EXPECT_EQ(Topo::IsAPlane(QORBody_var()), 0);
  EXPECT_EQ(Topo::IsAPoint(PointBody({1, 1, 1})), 1);
  EXPECT_EQ(Topo::IsAPoint(Segment({0, 0, 0}, {1, 0, 0})), 0);
  EXPECT_EQ(Topo::IsAPoint(QORBody_var()), 0);
}

TEST_F(TopoLinesTest, OpenMonoDomainWires) {
  QORTopProfile square = QORTopProfile::Rectangle(0, 0, 1, 1);
  QORTopProfile ring;
  // One circle closes on itself with a single edge, while the square closes with four; the two are
  // treated differently below.
  ring.AddCircle({0, 0, 0}, {0, 0, 1}, 1);
  EXPECT_EQ(Topo::IsAnOpenMonoDomainWire(Segment({0, 0, 0}, {1, 0, 0}), 0), 1);
  EXPECT_EQ(Topo::IsAnOpenMonoDomainWire(Wire(square), 0), 0);
  QORBreadcrumbRecorder recorder;
  // The last argument lets a closed wire of several edges count as open: the square gives 0
  // without it and 1 with it, and the breadcrumb -4 records that. It does not help the ring or the
  // solid.
  EXPECT_EQ(Topo::IsAnOpenMonoDomainWire(Wire(square), 1), 1);
  EXPECT_TRUE(recorder.Has(-4, "QORMfTopoServices::IsAnOpenMonoDomainWire OpenWire autorise ici"));
  EXPECT_EQ(Topo::IsAnOpenMonoDomainWire(Wire(ring), 1), 0) << "a closed wire of one edge";
  EXPECT_EQ(Topo::IsAnOpenMonoDomainWire(Box(1, 1, 1), 1), 0);
  EXPECT_EQ(Topo::IsAnOpenMonoDomainWire(QORBody_var(), 1), 0);
}

}  // namespace
