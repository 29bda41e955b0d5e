// Copies of bodies and geometry into other factories, and bodies made on bare geometry.

#include "Host/Kernel/QORBodyDatumiser.h"
#include "Host/Kernel/QORCircle.h"
#include "Host/Kernel/QORCloneManager.h"
#include "Host/Kernel/QORCylinder.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Kernel/QORTopCreateDomainsOperator.h"
#include "Host/Kernel/QORTopGeometryBodyOperator.h"
#include "Host/Kernel/QORTransfoManager.h"
#include "tests/Kernel/KernelFixture.h"

// Bodies and geometry are copied between factories, built on bare planes, curves and points, and
// put together from faces of another body. Operators and managers share one pattern: give them
// their input, call Run, then read the result or the image of a source object. The tests then tell
// copying from sharing: a copy belongs to the target factory and has new objects, while a body of
// borrowed faces holds the very cells of the box. Collections and domains are counted from 1.
TEST_F(KernelTest, ADatumiserCopiesABodyIntoAnotherFactoryWithTheImagesOfItsCells) {
  QORBody_var box = Box(10, 20, 30);
  QORGeoFactory_var target = QORCreateGeoFactory();
  // A face and a vertex are chosen, so images are checked for two dimensions; they come back in
  // the order of this list.
  QORListPtrQORCell chosen;
  chosen.Append(box->GetAllCells(2)[1]);
  chosen.Append(box->GetAllCells(0)[1]);
  NewJournal();
  auto datumiser = QORPGMCreateBodyDatumiser(target.Get(), box.Get(), &topData, chosen);
  const QORMathTransformation lift(QORMathVector(0, 0, 100));
  // The operator is given a pointer, so lift has to live until Run, and it must be set before Run
  // to count.
  datumiser->SetTransformation(&lift);
  datumiser->Run();
  QORBody_var copy = datumiser->GetResult();
  EXPECT_EQ(copy->GetFactory(), target.Get());
  // A dimension of -1 counts the cells of all dimensions together.
  EXPECT_EQ(copy->GetNbCells(-1), box->GetNbCells(-1));
  const QORListPtrQORCell images = datumiser->GetImages();
  ASSERT_EQ(images.Size(), 2);
  for (int index = 1; index <= 2; ++index) {
    EXPECT_TRUE(copy->ContainsCell(images[index]));
    EXPECT_NEAR(images[index]->EstimateCenter().DistanceTo(lift * chosen[index]->EstimateCenter()), 0, 1e-9);
  }
  // Each cell of the copy is created from its original.
  EXPECT_EQ(static_cast<int>(journal->GetItems().size()), copy->GetNbCells(-1));
  // The box's centre is at z = 15, and the lift of 100 brings it to 115.
  EXPECT_NEAR(QORDynCreateMassProperties3D(copy.Get())->GetCenterOfGravity().GetZ(), 115, 1e-9);
}

TEST_F(KernelTest, CloneAndTransformationManagersCopyBodiesAndSurfaces) {
  QORBody_var cylinder = Cylinder(0, 0, 5, 0, 10);
  QORPlane_var plane = factory->CreatePlane({0, 0, 3}, {1, 0, 0}, {0, 1, 0});
  QORGeoFactory_var target = QORCreateGeoFactory();
  QORCloneManager clone(target.Get(), 100);
  // Everything to be copied is added before the one Run; images are then looked up by their source
  // object.
  clone.Add(cylinder.Get());
  clone.Add(plane.Get());
  clone.Run();
  QORGeometry_var planeImage = clone.ReadImage(plane.Get());
  auto* copiedPlane = dynamic_cast<QORPlane*>(planeImage.Get());
  ASSERT_TRUE(copiedPlane);
  EXPECT_NE(copiedPlane, plane.Get());
  EXPECT_EQ(copiedPlane->GetFactory(), target.Get());
  EXPECT_EQ(copiedPlane->GetOrigin(), QORMathPoint(0, 0, 3));
  QORCell* side = nullptr;
  // The side is the one face on a cylinder surface, as the two ends are planes.
  for (QORCell* cell : cylinder->GetAllCells(2))
    if (static_cast<QORFace*>(cell)->GetSurface()->IsATypeOf(QORGeometryType::Cylinder)) side = cell;
  ASSERT_NE(side, nullptr);
  // The face was never added itself, yet it has an image because its body was added.
  QORGeometry_var sideImage = clone.ReadImage(side);
  auto* sideCopy = dynamic_cast<QORFace*>(sideImage.Get());
  ASSERT_TRUE(sideCopy);
  EXPECT_NEAR(sideCopy->GetArea(), 2 * kPi * 5 * 10, 1e-6);

  // A quarter turn about x takes (y, z) to (-z, y). The height 0 to 10 along z becomes y from -10
  // to 0, and the radius, 5 either way along y, becomes z from -5 to 5.
  QORTransfoManager move(QORMathTransformation::Rotation({0, 0, 0}, {1, 0, 0}, kPi / 2), target.Get());
  move.Add(cylinder.Get());
  move.Run();
  QORGeometry_var turnedImage = move.ReadImage(cylinder.Get());
  auto* turned = dynamic_cast<QORBody*>(turnedImage.Get());
  ASSERT_TRUE(turned);
  const QORMathBox box = turned->GetBoundingBox();
  EXPECT_NEAR(box.GetLow().GetY(), -10, 1e-6);
  EXPECT_NEAR(box.GetHigh().GetZ(), 5, 1e-6);
}

TEST_F(KernelTest, BodiesOnBareGeometry) {
  QORPlane_var plane = factory->CreatePlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  NewJournal();
  // The four limits are u from 0 to 4 and v from 0 to 5, which gives the area of 20 on this plane
  // with unit directions.
  auto skin = QORPGMCreateTopSkin(factory.Get(), &topData, plane.Get(), {0, 4, 0, 5});
  skin->Run();
  EXPECT_NEAR(QORDynCreateMassProperties3D(skin->GetResult().Get())->GetWetArea(), 20, 1e-9);
  EXPECT_EQ(skin->GetResult()->GetLowDimension(), 2);

  QORLine_var first = factory->CreateLine({0, 0, 0}, {1, 0, 0});
  QORLine_var second = factory->CreateLine({1, 0, 0}, {1, 2, 0});
  QORCurve* curves[] = {first.Get(), second.Get()};
  // The curves are separate objects that only meet at (1, 0, 0). The wire makes one vertex there,
  // hence 3 vertices and not 4, and it stays open because (1, 2, 0) is not its start.
  auto wire = QORPGMCreateTopOldWire(factory.Get(), &topData, 2, curves);
  wire->Run();
  QORBody_var wireBody = wire->GetResult();
  EXPECT_EQ(wireBody->GetNbDomains(), 1);
  EXPECT_EQ(wireBody->GetNbCells(1), 2);
  EXPECT_EQ(wireBody->GetNbCells(0), 3);
  EXPECT_NEAR(QORDynCreateMassProperties3D(wireBody.Get())->GetLength(), 3, 1e-9);
  EXPECT_FALSE(wireBody->GetDomain(1)->IsClosed());

  QORPoint_var point = factory->CreatePoint({1, 2, 3});
  auto vertex = QORPGMCreateTopVertex(factory.Get(), &topData, point.Get());
  vertex->Run();
  ASSERT_EQ(vertex->GetResult()->GetNbCells(0), 1);
  EXPECT_EQ(static_cast<QORVertex*>(vertex->GetResult()->GetAllCells(0)[1])->GetMathPoint(), QORMathPoint(1, 2, 3));
}

TEST_F(KernelTest, CanonicalGeometryAnswersItsParameters) {
  QORBody_var cylinder = Cylinder(1, 2, 5, 0, 10);
  for (QORCell* cell : cylinder->GetAllCells(2)) {
    auto* face = static_cast<QORFace*>(cell);
    QORSurface_var surface = face->GetSurface();
    double u = 0, v = 0;
    face->EstimateCenterParam(u, v);
    const QORMathPoint centre = surface->Eval(u, v);
    if (auto* round = dynamic_cast<QORCylinder*>(surface.Get())) {
      EXPECT_NEAR(round->GetRadius(), 5, 1e-12);
      EXPECT_TRUE(round->GetAxisDirection().IsParallel({0, 0, 1}));
      // The face's normal, turned by its orientation in the solid, points away from the axis.
      const QORMathVector outward = QORMathVector(centre.GetX() - 1, centre.GetY() - 2, 0);
      // The face's own normal may point either way, so it is multiplied by the face's orientation
      // in its first domain. A unit normal times an outward vector of length 5 then gives 5; an
      // inward one would give -5.
      const int sense = cylinder->GetCellDomains(face)[1].second;
      EXPECT_NEAR(sense * (face->EvalNormal(u, v).Vector() * outward), 5, 1e-9);
      // The type test also accepts the more general kind, so a cylinder is a surface but not a
      // plane.
      EXPECT_TRUE(surface->IsATypeOf(QORGeometryType::Surface));
      EXPECT_FALSE(surface->IsATypeOf(QORGeometryType::Plane));
    } else {
      EXPECT_TRUE(surface->IsATypeOf(QORGeometryType::Plane));
    }
  }
  for (QORCell* cell : cylinder->GetAllCells(1)) {
    auto* edge = static_cast<QOREdge*>(cell);
    QORCurve_var curve = edge->GetCurve();
    if (auto* circle = dynamic_cast<QORCircle*>(curve.Get())) {
      EXPECT_NEAR(circle->GetRadius(), 5, 1e-12);
      EXPECT_NEAR(edge->GetLength(), 10 * kPi, 1e-9);
      double start = 0, end = 0;
      edge->GetParams(start, end);
      QORMathPoint point;
      QORMathVector first, second;
      // A first derivative as long as the radius means that the parameter is the angle in radians.
      // The curvature is 1 / 5 = 0.2.
      curve->EvalUpToSecondDerivative(0.5 * (start + end), point, first, second);
      EXPECT_NEAR(first.Norm(), 5, 1e-9);
      EXPECT_NEAR(curve->EvalCurvature(start), 0.2, 1e-9);
    } else {
      // An edge that is not a circle must be the straight seam, as long as the cylinder is high.
      EXPECT_NE(dynamic_cast<QORLine*>(curve.Get()), nullptr);
      EXPECT_NEAR(edge->GetLength(), 10, 1e-9);
    }
  }
}

TEST_F(KernelTest, ABodyOfBorrowedFacesSharesThemAndLeavesThemWhenItGoes) {
  QORBody_var box = Box(10, 20, 30);
  const QORListPtrQORCell faces = box->GetAllCells(2);
  // Two adjacent faces and the one opposite the first: two shells.
  QORCell* first = faces[1];
  QORCell* neighbour = nullptr;
  QORCell* opposite = nullptr;
  // Faces touch when they have an edge cell in common; Locate gives 0 for an absent one. Four
  // faces touch the first, and the last of them found is kept, while one face shares nothing with
  // it and is the opposite.
  for (QORCell* face : faces) {
    if (face == first) continue;
    bool touches = false;
    for (QOREdge* edge : box->GetFaceEdges(static_cast<QORFace*>(face)))
      touches = touches || box->GetFaceEdges(static_cast<QORFace*>(first)).Locate(edge);
    (touches ? neighbour : opposite) = face;
  }
  ASSERT_NE(neighbour, nullptr);
  ASSERT_NE(opposite, nullptr);
  // The tag is kept as a number, so the face can be looked up later without relying on the
  // borrowing bodies.
  const std::int32_t tag = first->GetPersistentTag();
  {
    // Opposite faces share nothing: two shells.
    QORListPtrQORCell apart;
    apart.Append(first);
    apart.Append(opposite);
    NewJournal();
    auto make = QORPGMCreateTopCreateDomains(factory.Get(), &topData, apart);
    make->Run();
    EXPECT_EQ(make->GetResult()->GetNbDomains(), 2);
    // Two rectangles without a common edge have 4 + 4 = 8 edges.
    EXPECT_EQ(make->GetResult()->GetNbCells(1), 8);

    // Adjacent faces make one shell through their common edge, which is the box's own cell.
    QORListPtrQORCell together;
    together.Append(first);
    together.Append(neighbour);
    // One orientation is given for each face in list order, so the neighbour is reversed in the
    // shell.
    auto join = QORPGMCreateTopCreateDomains(factory.Get(), &topData, together, {1, -1});
    join->Run();
    QORBody_var skin = join->GetResult();
    ASSERT_EQ(skin->GetNbDomains(), 1);
    EXPECT_EQ(skin->GetLowDimension(), 2);
    EXPECT_TRUE(skin->ContainsCell(first));
    EXPECT_EQ(skin->GetDomain(1)->GetCellOrientation(neighbour), -1);
    EXPECT_EQ(skin->GetDomain(1)->GetCellOrientation(first), 1);
    // The common edge counts once: 4 + 4 - 1 = 7.
    EXPECT_EQ(skin->GetNbCells(1), 7);
    for (QORCell* edge : skin->GetAllCells(1)) EXPECT_TRUE(box->ContainsCell(edge));
    // The journal belongs to the fixture and would outlast the block, so it is dropped by hand;
    // the operators and the skin go at the closing brace.
    journal.reset();
  }
  // Finding the same face under its tag, with the box still at six faces, shows that the borrowers
  // took nothing with them.
  EXPECT_EQ(factory->FindObjectFromTag(tag).Get(), first);
  EXPECT_EQ(box->GetNbCells(2), 6);
}
