// Internal bodies around bare geometry, cells and curves, and the journal of a cell replacement.

#include <gtest/gtest.h>

#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Kernel/QORRZLJournalItem.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "tests/Kernel/KernelFixture.h"

namespace {

using Topo = QORMfTopoServices;

// Wraps what the factory creates in the general geometry handle, because the calls under test take
// a QORGeometry_var and not a line or point handle.
class InternalBodiesTest : public KernelTest {
 protected:
  QORGeometry_var Line(const QORMathPoint& start, const QORMathPoint& end) {
    return QORGeometry_var(factory->CreateLine(start, end).Get());
  }
  QORGeometry_var Point(const QORMathPoint& at) { return QORGeometry_var(factory->CreatePoint(at).Get()); }
};

}  // namespace

TEST_F(InternalBodiesTest, ABareGeometryBecomesASkinAWireOrAVertex) {
  QORHandle<QORPlane> plane = factory->CreatePlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  // The first direction runs along X, so the first pair of limits, 0 to 10, is what gives the
  // skin's bounding box its high X of 10.
  plane->SetLimits({0, 10, 0, 5});
  const QORBody_var skin = Topo::CreateInternalBody(factory, QORGeometry_var(plane.Get()), configuration.Get());
  ASSERT_TRUE(skin);
  EXPECT_EQ(skin->GetNbCells(2), 1);
  EXPECT_NEAR(skin->GetBoundingBox().GetHigh().GetX(), 10, 1e-6);

  // The wire and the vertex are made with a null configuration, so only the skin above is made
  // with a real one.
  const QORBody_var wire = Topo::CreateInternalBody(factory, Line({0, 0, 0}, {4, 0, 0}), nullptr);
  ASSERT_TRUE(wire);
  EXPECT_EQ(wire->GetNbCells(1), 1);
  EXPECT_EQ(wire->GetHighDimension(), 1);

  const QORBody_var vertex = Topo::CreateInternalBody(factory, Point({1, 2, 3}), nullptr);
  ASSERT_TRUE(vertex);
  EXPECT_EQ(vertex->GetNbCells(0), 1);
  EXPECT_EQ(vertex->GetHighDimension(), 0);
}

TEST_F(InternalBodiesTest, ACellBecomesABodyOfThatCellAlone) {
  const QORBody_var box = Box(10, 5, 2);
  // Cell lists count from 1, so this is the first face.
  QORCell* face = box->GetAllCells(2)[1];
  const QORBody_var body = Topo::CreateInternalBody(factory, QORGeometry_var(face), nullptr);
  ASSERT_TRUE(body);
  EXPECT_EQ(body->GetNbCells(2), 1);
  // The body holds the very cell it was given, not a copy: the same pointer is looked up.
  EXPECT_TRUE(body->ContainsCell(face));
}

TEST_F(InternalBodiesTest, RefusalsLeaveTheirBreadcrumbsAndOtherGeometryGivesNothing) {
  QORBreadcrumbRecorder recorder;
  EXPECT_FALSE(Topo::CreateInternalBody(QORGeoFactory_var(), Point({0, 0, 0}), nullptr));
  EXPECT_FALSE(Topo::CreateInternalBody(factory, QORGeometry_var(), nullptr));
  // One code for each refusal, in call order: 1230 for the missing factory, 1231 for the missing
  // geometry.
  EXPECT_EQ(recorder.Codes(), (std::vector<int>{1230, 1231}));
  EXPECT_TRUE(recorder.Has(1230, "QORMfTopoServices::CreateInternalBody_3 erreur, sortie NULL_var"));

  // Cleared so that the empty list checked below speaks for the domain call alone, which returns
  // nothing without a breadcrumb.
  recorder.Clear();
  const QORBody_var box = Box(10, 5, 2);
  EXPECT_FALSE(Topo::CreateInternalBody(factory, QORGeometry_var(box->GetDomain(1)), nullptr));
  EXPECT_TRUE(recorder.Codes().empty()) << "a domain is none of the kinds a body is made around";
}

TEST_F(InternalBodiesTest, AWireIsMadeOfTheCurvesOfAListAlone) {
  QORListValQORBaseUnknown_var entries;
  entries.Append(Line({0, 0, 0}, {4, 0, 0}));
  // The point stands between the two lines to show that an entry which is no curve is skipped and
  // the curves after it are still taken. The lines meet at (4,0,0), hence two edges in one domain.
  entries.Append(Point({9, 9, 9}));
  entries.Append(Line({4, 0, 0}, {4, 3, 0}));
  const QORBody_var wire = Topo::CreateInternalBodyFromCurves(factory, entries, nullptr);
  ASSERT_TRUE(wire);
  EXPECT_EQ(wire->GetNbCells(1), 2);
  EXPECT_EQ(wire->GetNbDomains(), 1);
  // Had the point at Z 9 been taken in, the high Z would be 9 and not 0.
  EXPECT_NEAR(wire->GetBoundingBox().GetHigh().GetZ(), 0, 1e-6) << "the point is not part of the wire";

  QORBreadcrumbRecorder recorder;
  QORListValQORBaseUnknown_var none;
  EXPECT_FALSE(Topo::CreateInternalBodyFromCurves(factory, none, nullptr));
  EXPECT_FALSE(Topo::CreateInternalBodyFromCurves(QORGeoFactory_var(), entries, nullptr));
  // The empty list leaves 1251 and the missing factory 1250, in the order of the calls.
  EXPECT_EQ(recorder.Codes(), (std::vector<int>{1251, 1250}));
}

TEST_F(InternalBodiesTest, AReplacementJournalPairsOldAndNewCellsByPosition) {
  // The boxes differ in height alone, so both give six faces and the lists can be paired.
  const QORBody_var before = Box(10, 5, 2), after = Box(10, 5, 3);
  QORListPtrQORCell oldCells = before->GetAllCells(2), newCells = after->GetAllCells(2), shorter;
  shorter.Append(newCells[1]);
  QORRZLJournalList journal(configuration.Get());
  EXPECT_EQ(Topo::BuildJournalForPFR(&shorter, &newCells, &journal), E_FAIL);
  QORListPtrQORCell empty;
  // Equal lengths are not enough: two empty lists fail just as one cell against six does.
  EXPECT_EQ(Topo::BuildJournalForPFR(&empty, &empty, &journal), E_FAIL);
  // The same journal is filled next, so the six items counted there rely on the failed calls
  // having written nothing.
  EXPECT_TRUE(journal.GetItems().empty());

  ASSERT_EQ(Topo::BuildJournalForPFR(&oldCells, &newCells, &journal), 1);
  const auto items = journal.GetItems();
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[2]->GetType(), 21);
  // Items count from 0 and cell lists from 1, so item 2 pairs old cell 3 with new cell 3.
  EXPECT_EQ(items[2]->GetFirstObjs()[1], oldCells[3]);
  EXPECT_EQ(items[2]->GetLastObjs()[1], newCells[3]);
}

TEST_F(InternalBodiesTest, ATemporaryGeometryIsAMovedCopyThatGivesItsKernelGeometryBack) {
  const QORGeometry_var point = Point({1, 2, 3});
  // Moves by 10 along Z, which takes the point's Z from 3 to the 13 expected below.
  const QORMathTransformation up(QORMath3x3Matrix(), QORMathVector(0, 0, 10));
  QORBaseUnknown_var temporary;
  ASSERT_EQ(
      Topo::CreateTemporaryGeo(QORBaseUnknown_var(), point, nullptr, QORUnicodeString(L"QORGeometry"), &up, temporary),
      1);
  QORGeometry_var kernel;
  ASSERT_EQ(Topo::GetRZLGeometryTemporaryGeo(temporary, kernel), 1);
  ASSERT_NE(kernel, point) << "a copy, not the geometry itself";
  EXPECT_NEAR(dynamic_cast<QORPoint*>(kernel.Get())->GetMathPoint().GetZ(), 13, 1e-9);

  // Starts out holding the point, so that a refused call which cleared or replaced its output
  // would show.
  QORGeometry_var untouched = point;
  EXPECT_EQ(Topo::GetRZLGeometryTemporaryGeo(point, untouched), 0) << "a point is no temporary geometry";
  EXPECT_EQ(untouched, point);
  QORBaseUnknown_var none;
  // The same empty handle serves as input and as output; without a geometry the call answers 0 and
  // leaves it empty.
  EXPECT_EQ(Topo::CreateTemporaryGeo(none, QORGeometry_var(), nullptr, QORUnicodeString(L"QORGeometry"), nullptr, none),
            0);
  EXPECT_FALSE(none);
}
