// Duplicates of bodies, axis systems and geometry: their routes, images, journals and refusals.

#include <gtest/gtest.h>

#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORRZLCoordSystemBodyAttr.h"
#include "Host/Kernel/QORRZLTransaction.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Kernel/KernelFixture.h"

namespace {

using Topo = QORMfTopoServices;

class TopoDuplicateTest : public KernelTest {
 protected:
  QORBody_var Duplicate(const QORBody_var& body, QORListPtrQORCell* inputs, const QORMathTransformation* move,
                        const QORGeoFactory_var& target, QORListPtrQORCell* outputs, QORRZLJournalList* into, int mode,
                        int domains = 0) {
    return Topo::DuplicateBody(body, inputs, move, target, outputs, into, mode, configuration.Get(), domains);
  }
  static QORCell* Through(const QORBody* body, short dimension, const QORMathPoint& point) {
    for (QORCell* cell : body->GetAllCells(dimension))
      if (cell->EstimateCenter().DistanceTo(point) < 1e-6) return cell;
    return nullptr;
  }
  /// The single creation order whose first object is `from`, or null.
  static QORGeometry* CreatedFrom(const QORRZLJournalList& journal, const QORGeometry* from) {
    QORGeometry* found = nullptr;
    for (const QORRZLJournalItem* item : journal.GetItems()) {
      EXPECT_EQ(item->GetType(), QORRZLCreation);
      if (item->GetFirstObjs().Size() == 1 && item->GetFirstObjs()[1] == from) found = item->GetLastObjs()[1];
    }
    return found;
  }
};

TEST_F(TopoDuplicateTest, RefusesAnEmptyBodyAndAFilledOutputListFirst) {
  const QORBody_var box = Box(10, 10, 10);
  QORListPtrQORCell filled;
  filled.Append(box->GetAllCells(2)[1]);
  QORBreadcrumbRecorder recorder;
  EXPECT_FALSE(Duplicate(QORBody_var(), nullptr, nullptr, factory, &filled, nullptr, 0));
  EXPECT_TRUE(recorder.Has(2001, "QORMfTopoServices::DuplicateBody erreur, sortie NULL_var"));
  // Mode 3 without a move would refuse too, but the filled list is judged first.
  EXPECT_FALSE(Duplicate(box, nullptr, nullptr, factory, &filled, nullptr, 3));
  EXPECT_EQ(recorder.Codes(), (std::vector<int>{2001, 2002}));
}

TEST_F(TopoDuplicateTest, CopiesInItsOwnFactoryWithTheImagesOfTheCellsAndAJournalOfCreations) {
  const QORBody_var box = Box(10, 20, 30);
  QORListPtrQORCell inputs, outputs;
  inputs.Append(Through(box.Get(), 2, {5, 10, 30}));
  inputs.Append(Through(box.Get(), 0, {10, 20, 0}));
  QORRZLJournalList into(configuration.Get());
  const QORBody_var copy = Duplicate(box, &inputs, nullptr, QORGeoFactory_var(), &outputs, &into, 0);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.Get(), box.Get());
  EXPECT_EQ(copy->GetFactory(), factory.Get());
  EXPECT_EQ(copy->GetNbCells(), box->GetNbCells());
  ASSERT_EQ(outputs.Size(), 2);
  for (int position = 1; position <= 2; ++position) {
    ASSERT_TRUE(outputs[position]);
    EXPECT_NE(outputs[position], inputs[position]);
    EXPECT_TRUE(copy->ContainsCell(outputs[position]));
    EXPECT_NEAR(outputs[position]->EstimateCenter().DistanceTo(inputs[position]->EstimateCenter()), 0, 1e-9);
    EXPECT_EQ(CreatedFrom(into, inputs[position]), outputs[position]);
  }
}

TEST_F(TopoDuplicateTest, RoutesEachModeAndMovesTheCopyUnlessTheModeForbidsIt) {
  const QORBody_var box = Box(10, 10, 10);
  const QORGeoFactory_var other = QORCreateGeoFactory();
  const QORMathTransformation lift(QORMathVector(0, 0, 100));
  const QORMathTransformation identity;
  QORCell* top = Through(box.Get(), 2, {5, 5, 10});
  struct Case {
    int mode;
    const QORMathTransformation* move;
    bool otherFactory;
    int refusal;  // 0: a copy whose top lies at `topZ`
    double topZ;
  };
  const Case cases[] = {
      {0, &lift, false, 0, 110},    {0, nullptr, true, 0, 10},  {1, &lift, false, 0, 110},
      {2, &lift, false, 0, 110},    {3, &lift, false, 0, 110},  {3, nullptr, false, 2012, 0},
      {4, &identity, false, 0, 10}, {4, &lift, false, 2003, 0}, {7, &lift, true, 0, 110},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    QORListPtrQORCell inputs, outputs;
    inputs.Append(top);
    QORBreadcrumbRecorder recorder;
    const QORBody_var copy =
        Duplicate(box, &inputs, c.move, c.otherFactory ? other : factory, &outputs, nullptr, c.mode);
    if (c.refusal) {
      EXPECT_FALSE(copy);
      EXPECT_TRUE(recorder.Has(c.refusal));
      continue;
    }
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetFactory(), (c.otherFactory ? other : factory).Get());
    ASSERT_EQ(outputs.Size(), 1);
    ASSERT_TRUE(outputs[1]);
    EXPECT_NEAR(outputs[1]->EstimateCenter().GetZ(), c.topZ, 1e-9);
    EXPECT_TRUE(recorder.Breadcrumbs().empty());
  }
}

TEST_F(TopoDuplicateTest, LeavesTheCompletionToAnOpenBatchTransaction) {
  const QORBody_var box = Box(10, 10, 10);
  const QORMathTransformation lift(QORMathVector(0, 0, 5));
  {
    const auto batch = QORRZLTransaction::Create(0x100, 0);
    const QORBody_var copy = Duplicate(box, nullptr, &lift, factory, nullptr, nullptr, 0);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetNbCells(), box->GetNbCells());
  }
  EXPECT_TRUE(Duplicate(box, nullptr, &lift, factory, nullptr, nullptr, 0)->IsCompleted());
}

TEST_F(TopoDuplicateTest, ThrowsOnTheKernelsErrorsAfterItsBreadcrumb) {
  const QORBody_var box = Box(10, 10, 10);
  const QORMathTransformation flat(
      QORMath3x3Matrix(QORMathVector(1, 0, 0), QORMathVector(0, 1, 0), QORMathVector(0, 0, 0)), QORMathVector(0, 0, 0));
  QORBreadcrumbRecorder recorder;
  bool thrown = false;
  try {
    Duplicate(box, nullptr, &flat, factory, nullptr, nullptr, 0);
  } catch (const QORThrown& error) {
    thrown = true;
    error.Flush();
  }
  EXPECT_TRUE(thrown);
  EXPECT_TRUE(recorder.Has(12345, "QORMfTopoServices::DuplicateBody ayayay"));
}

TEST_F(TopoDuplicateTest, AnAxisSystemGetsANewSystemOnTheMovedAxisWhateverTheModeButTheCoarseOne) {
  const QORBody_var system =
      QORPGMCreateAxisSystemBody(factory.Get(), QORMathAxis({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 10);
  const QORBody_var box = Box(5, 5, 5);
  QORRZLCoordSystemBodyAttr* attribute = system->GetCoordSystemAttribute();
  QORListPtrQORCell inputs, outputs;
  inputs.Append(attribute->GetPlane(2));
  inputs.Append(box->GetAllCells(2)[1]);
  const QORMathTransformation lift(QORMathVector(0, 0, 100));
  QORRZLJournalList into(configuration.Get());
  const QORBody_var copy = Duplicate(system, &inputs, &lift, factory, &outputs, &into, 1);
  ASSERT_TRUE(copy);
  ASSERT_EQ(Topo::IsAxisSystem(copy), 1);
  QORMathPoint origin;
  ASSERT_EQ(Topo::GetAxisSystemOrigin(copy, origin), 1);
  EXPECT_NEAR(origin.DistanceTo({1, 2, 103}), 0, 1e-9);
  QORRZLCoordSystemBodyAttr* copied = copy->GetCoordSystemAttribute();
  ASSERT_EQ(outputs.Size(), 2);
  EXPECT_EQ(outputs[1], copied->GetPlane(2));
  EXPECT_EQ(outputs[2], nullptr) << "a cell of another body has no image";
  // One order per plane, and one per edge that is not an axis: the corner has nine edges, three of them axes.
  EXPECT_EQ(static_cast<int>(into.GetItems().size()), 3 + 6);
  for (int plane = 1; plane <= 3; ++plane)
    EXPECT_EQ(CreatedFrom(into, attribute->GetPlane(plane)), copied->GetPlane(plane));
  EXPECT_TRUE(Through(copy.Get(), 1, {6, 2, 103})) << "the planes keep their side";

  QORBreadcrumbRecorder recorder;
  EXPECT_FALSE(Duplicate(system, nullptr, &lift, factory, nullptr, nullptr, 3));
  EXPECT_TRUE(recorder.Has(4002, "QORMfTopoServices::DuplicateBodyAxisSystem erreur, sortie null"));
  EXPECT_FALSE(Topo::DuplicateBodyAxisSystem(box, nullptr, nullptr, factory, nullptr, nullptr, 0, nullptr));
  EXPECT_TRUE(recorder.Has(4003));
}

TEST_F(TopoDuplicateTest, GeometryIsCopiedAndMovedAndOnlyTheQuietFormSwallowsErrors) {
  const QORLine_var line = factory->CreateLine({0, 0, 0}, {10, 0, 0});
  const QORGeoFactory_var other = QORCreateGeoFactory();
  const QORMathTransformation lift(QORMathVector(0, 0, 7));
  const QORGeometry_var copy = Topo::DuplicateGeometryWithThrow(line, lift, other.Get(), 0, nullptr);
  auto* copied = dynamic_cast<QORLine*>(copy.Get());
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->GetFactory(), other.Get());
  EXPECT_NE(copied, line.Get());
  EXPECT_EQ(copied->GetBoundingBox().GetLow().GetZ(), 7);

  QORBreadcrumbRecorder recorder;
  EXPECT_FALSE(Topo::DuplicateGeometry(QORBaseUnknown_var(), lift, other.Get(), 0, nullptr));
  EXPECT_TRUE(recorder.Has(4030, "QORMfTopoServices::DuplicateGeometry erreur, sortie null"));
  const QORMathTransformation flat(
      QORMath3x3Matrix(QORMathVector(0, 0, 0), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1)), QORMathVector(0, 0, 0));
  const QORBody_var box = Box(5, 5, 5);
  EXPECT_THROW(Topo::DuplicateGeometryWithThrow(box, flat, nullptr, 0, nullptr), QORThrown);
  EXPECT_FALSE(Topo::DuplicateGeometry(box, flat, nullptr, 0, nullptr));
}

TEST(TopoDuplicateDomains, AddsAJournalOfDomainsWhenBothGraphsFollowThem) {
  Workbench::Part part;
  const Workbench::Feature feature = part.Pad(Workbench::Rectangle(10, 10), 5);
  part.Update();
  const QORBody_var pad = feature.Result();
  ASSERT_TRUE(pad);
  QORBrpGraph* graph = QORZvlGNServices::GetGraph(pad);
  ASSERT_TRUE(graph);
  const QORMathTransformation lift(QORMathVector(0, 0, 50));

  QORRZLJournalList into(nullptr);
  const QORBody_var copy = Topo::DuplicateBody(pad, nullptr, &lift, QORGeoFactory_var(), nullptr, &into, 0, nullptr, 1);
  ASSERT_TRUE(copy);
  ASSERT_EQ(copy->GetNbDomains(), 1);
  QORListPtrQORGeometry parents;
  into.FindFirsts(copy->GetDomain(1), parents);
  ASSERT_EQ(parents.Size(), 1);
  EXPECT_EQ(parents[1], pad->GetDomain(1));

  graph->GetSettings().followDomains = false;
  QORRZLJournalList cellsOnly(nullptr);
  QORBreadcrumbRecorder recorder;
  const QORBody_var again =
      Topo::DuplicateBody(pad, nullptr, &lift, QORGeoFactory_var(), nullptr, &cellsOnly, 0, nullptr, 1);
  ASSERT_TRUE(again);
  QORListPtrQORGeometry none;
  cellsOnly.FindFirsts(again->GetDomain(1), none);
  EXPECT_EQ(none.Size(), 0);
  EXPECT_TRUE(recorder.Breadcrumbs().empty());

  // A body of a factory that no part names has no graph to ask.
  const QORGeoFactory_var bare = QORCreateGeoFactory();
  const QORBody_var loose = Topo::DuplicateBody(pad, nullptr, nullptr, bare, nullptr, nullptr, 0, nullptr, 0);
  ASSERT_TRUE(loose);
  EXPECT_FALSE(Topo::DuplicateBody(loose, nullptr, nullptr, QORGeoFactory_var(), nullptr, &cellsOnly, 0, nullptr, 1));
  EXPECT_TRUE(recorder.Has(2051));
}

}  // namespace
