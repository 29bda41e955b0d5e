// What an operation leaves alone stays the same cell with the same tag, and every face of a result is
// accounted for in the journal from the operation's own history.

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>

#include "Host/Kernel/QORBodyChecker.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QORTopCreateDomainsOperator.h"
#include "Host/Kernel/QORTopFilletOperator.h"
#include "Host/Kernel/QORTopRevolOperator.h"
#include "Host/Kernel/QORTopTransformationOperator.h"
#include "tests/Kernel/KernelFixture.h"

namespace {

/// The orders of a journal that name each result face as a last object, by type.
std::map<const QORGeometry*, std::vector<int>> OrdersByResult(const QORRZLJournalList& journal) {
  std::map<const QORGeometry*, std::vector<int>> orders;
  for (QORRZLJournalItem* item : journal.GetItems())
    for (QORGeometry* last : item->GetLastObjs()) orders[last].push_back(item->GetType());
  return orders;
}

QORFace* FaceThrough(const QORBody* body, const QORMathPoint& point) {
  for (QORCell* cell : body->GetAllCells(2))
    if (static_cast<QORFace*>(cell)->IsPointInside(point)) return static_cast<QORFace*>(cell);
  return nullptr;
}

}  // namespace

TEST_F(KernelTest, ADrillingKeepsTheFacesItDoesNotTouch) {
  QORBody_var box = Box(40, 30, 10);
  QORBody_var tool = Cylinder(20, 15, 4, -1, 12);
  std::map<const QORFace*, std::int32_t> sides;
  for (const QORMathPoint& point :
       {QORMathPoint(0, 15, 5), QORMathPoint(40, 15, 5), QORMathPoint(20, 0, 5), QORMathPoint(20, 30, 5)}) {
    QORFace* side = FaceThrough(box.Get(), point);
    ASSERT_NE(side, nullptr);
    sides[side] = side->GetPersistentTag();
  }
  QORBody_var drilled = Boolean(QORBooleanType::Difference, box.Get(), tool.Get());
  for (const auto& [side, tag] : sides) {
    EXPECT_TRUE(drilled->ContainsCell(side));
    EXPECT_EQ(side->GetPersistentTag(), tag);
  }
  // The drilled top and bottom are new cells, modifications of the box's.
  QORFace* oldTop = FaceThrough(box.Get(), {20, 15, 10});
  QORFace* newTop = FaceThrough(drilled.Get(), {1, 1, 10});
  ASSERT_NE(newTop, nullptr);
  EXPECT_NE(newTop, oldTop);
  QORListPtrQORGeometry parents;
  journal->FindFirsts(newTop, parents);
  ASSERT_EQ(parents.Size(), 1);
  EXPECT_EQ(parents[1], oldTop);
}

TEST_F(KernelTest, EveryFaceOfAResultIsAccountedForInItsJournal) {
  QORBody_var box = Box(40, 30, 10);
  QORBody_var tool = Cylinder(20, 15, 4, -1, 12);
  QORBody_var drilled = Boolean(QORBooleanType::Difference, box.Get(), tool.Get());
  auto orders = OrdersByResult(*journal);
  std::map<int, int> types;
  for (QORCell* face : drilled->GetAllCells(2)) {
    ASSERT_EQ(orders[face].size(), 1u) << "face " << face->GetTag();
    ++types[orders[face].front()];
  }
  // Four sides kept, top and bottom modified, the hole a modification of the cylinder's side.
  EXPECT_EQ(types[QORRZLKeep], 4);
  EXPECT_EQ(types[QORRZLModification], 3);
  // The cylinder's caps vanish.
  int deletions = 0;
  for (QORRZLJournalItem* item : journal->GetItems()) deletions += item->GetType() == QORRZLDeletion;
  EXPECT_GE(deletions, 2);

  // A prism: every face created, the lateral faces from the profile's edges, the caps from its face.
  QORBody_var profile = Face(QORTopProfile::Rectangle(0, 0, 10, 5));
  QORBody_var prism = Prism(profile.Get(), 3);
  for (QORCell* face : prism->GetAllCells(2)) {
    QORListPtrQORGeometry parents;
    journal->FindFirsts(face, parents);
    ASSERT_EQ(parents.Size(), 1);
    EXPECT_TRUE(profile->ContainsCell(static_cast<QORCell*>(parents[1])));
    EXPECT_FALSE(profile->ContainsCell(static_cast<QORCell*>(face)));
  }
}

TEST_F(KernelTest, ASweepPlacedAwayFromItsProfileMakesNewCellsEachFromACellOfTheProfile) {
  struct Case {
    const char* what;
    QORTopProfile profile;
    std::function<std::unique_ptr<QORTopOperator>(QORBody*)> sweep;
    QORMathPoint onStartCap;  // inside the cap where the sweep starts
    double volume;
  };
  QORTopProfile besideTheAxis;  // 4 x 6 in the plane y = 0, from 2 to 6 off the z axis
  besideTheAxis.AddLine({2, 0, 0}, {6, 0, 0}).AddLine({6, 0, 0}, {6, 0, 6});
  besideTheAxis.AddLine({6, 0, 6}, {2, 0, 6}).AddLine({2, 0, 6}, {2, 0, 0});
  const Case cases[] = {
      {"a prism from 2 to 5 above its profile",
       QORTopProfile::Rectangle(0, 0, 10, 5),
       [&](QORBody* profile) {
         return QORPGMCreateTopPrism(factory.Get(), &topData, profile, {0, 0, 1}, 2, 5);
       },
       {5, 2.5, 2},
       10 * 5 * 3},
      {"a revolution from a quarter to a half turn",
       besideTheAxis,
       [&](QORBody* profile) {
         return QORPGMCreateTopRevol(factory.Get(), &topData, profile, QORMathLine({0, 0, 0}, {0, 0, 1}), kPi / 2, kPi);
       },
       {0, 4, 3},
       kPi / 4 * (36 - 4) * 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QORBody_var profile = Face(c.profile);
    NewJournal();
    const auto sweep = c.sweep(profile.Get());
    sweep->Run();
    QORBody_var result = sweep->GetResult();
    EXPECT_NEAR(QORDynCreateMassProperties3D(result.Get())->GetVolume(), c.volume, 1e-6);
    for (QORCell* cell : result->GetAllCells()) EXPECT_FALSE(profile->ContainsCell(cell));
    for (QORCell* face : result->GetAllCells(2)) {
      QORListPtrQORGeometry parents;
      journal->FindFirsts(face, parents);
      ASSERT_EQ(parents.Size(), 1);
      EXPECT_TRUE(profile->ContainsCell(static_cast<QORCell*>(parents[1])));
    }
    // The cap where the sweep starts comes from the profile's face.
    QORFace* cap = FaceThrough(result.Get(), c.onStartCap);
    ASSERT_NE(cap, nullptr);
    QORListPtrQORGeometry parents;
    journal->FindFirsts(cap, parents);
    ASSERT_EQ(parents.Size(), 1);
    EXPECT_EQ(static_cast<QORCell*>(parents[1])->GetDimension(), 2);
  }
}

TEST_F(KernelTest, AFilletCreatesItsFaceFromTheEdgeAndKeepsTheFarFaces) {
  QORBody_var box = Box(10, 20, 30);
  QOREdge* edge = EdgeThrough(box.Get(), {0, 0, 15});
  ASSERT_NE(edge, nullptr);
  QORBody_var rounded = Fillet(box.Get(), edge, 2);
  QORListPtrQORGeometry images;
  journal->FindLasts(edge, images);
  ASSERT_EQ(images.Size(), 1);
  auto* round = static_cast<QORFace*>(images[1]);
  EXPECT_EQ(round->GetSurface()->GetGeometryType(), QORGeometryType::Cylinder);
  EXPECT_TRUE(rounded->ContainsCell(round));
  // The two faces far from the edge are kept.
  EXPECT_TRUE(rounded->ContainsCell(FaceThrough(box.Get(), {10, 10, 15})));
  EXPECT_TRUE(rounded->ContainsCell(FaceThrough(box.Get(), {5, 20, 15})));
  auto orders = OrdersByResult(*journal);
  for (QORCell* face : rounded->GetAllCells(2)) EXPECT_EQ(orders[face].size(), 1u);
}

TEST_F(KernelTest, AMoveMakesNewCellsThatModifyTheOldOnes) {
  QORBody_var box = Box(10, 20, 30);
  NewJournal();
  const QORMathTransformation shift(QORMathVector(100, 0, 0));
  auto move = QORPGMCreateTopTransformation(factory.Get(), &topData, box.Get(), shift);
  move->Run();
  QORBody_var moved = move->GetResult();
  EXPECT_EQ(moved->GetNbCells(-1), box->GetNbCells(-1));
  for (QORCell* cell : box->GetAllCells(2)) {
    QORListPtrQORGeometry images;
    journal->FindLasts(cell, images);
    ASSERT_EQ(images.Size(), 1);
    auto* image = static_cast<QORCell*>(images[1]);
    EXPECT_FALSE(box->ContainsCell(image));
    EXPECT_NEAR(image->EstimateCenter().DistanceTo(shift * cell->EstimateCenter()), 0, 1e-9);
  }
  // The identity keeps every cell.
  NewJournal();
  auto still = QORPGMCreateTopTransformation(factory.Get(), &topData, box.Get(), QORMathTransformation());
  still->Run();
  for (QORCell* cell : box->GetAllCells()) EXPECT_TRUE(still->GetResult()->ContainsCell(cell));
}

TEST_F(KernelTest, AScaledOrStretchedMoveTakesEachFaceToItsImage) {
  struct Case {
    const char* what;
    QORMathTransformation transformation;
    bool keepsPlanes;
  };
  // A quarter turn about z at twice the size keeps shapes; stretching by axis does not.
  const Case cases[] = {
      {"turned and scaled", {QORMath3x3Matrix({0, 2, 0}, {-2, 0, 0}, {0, 0, 2}), QORMathVector(5, 0, 0)}, true},
      {"stretched", {QORMath3x3Matrix({1, 0, 0}, {0, 2, 0}, {0, 0, 3}), QORMathVector(0, 0, 5)}, false},
  };
  QORBody_var box = Box(10, 20, 30);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    NewJournal();
    auto move = QORPGMCreateTopTransformation(factory.Get(), &topData, box.Get(), test.transformation);
    move->Run();
    for (QORCell* cell : box->GetAllCells(2)) {
      QORListPtrQORGeometry images;
      journal->FindLasts(cell, images);
      ASSERT_EQ(images.Size(), 1);
      auto* image = static_cast<QORFace*>(images[1]);
      EXPECT_TRUE(move->GetResult()->ContainsCell(image));
      EXPECT_NEAR(image->EstimateCenter().DistanceTo(test.transformation * cell->EstimateCenter()), 0, 1e-6);
      EXPECT_EQ(image->GetSurface()->GetGeometryType() == QORGeometryType::Plane, test.keepsPlanes);
    }
  }
}

TEST_F(KernelTest, CellsAreFoundByTheirTagsUntilTheyGo) {
  std::int32_t tag = 0;
  {
    QORBody_var box = Box(1, 1, 1);
    QORCell* face = box->GetAllCells(2)[1];
    tag = face->GetPersistentTag();
    EXPECT_GT(tag, 0);
    EXPECT_EQ(factory->FindObjectFromTag(tag).Get(), face);
    journal.reset();
  }
  EXPECT_FALSE(factory->FindObjectFromTag(tag));
}

TEST_F(KernelTest, ResultsDrilledAgainAndAgainKeepTheirUntouchedCellsWhileTheOldOnesGo) {
  const int before = factory->GetObjectCount();
  {
    QORBody_var plate = Box(200, 20, 5);
    std::vector<QORBody_var> kept;
    for (int hole = 0; hole < 40; ++hole) {
      QORBody_var drilled =
          Boolean(QORBooleanType::Difference, plate.Get(), Cylinder(3 + 5 * hole, 10, 1.5, -1, 7).Get());
      // Every cell of the plate but its top, its bottom and the solid comes back as it was.
      int same = 0;
      for (QORCell* cell : plate->GetAllCells()) same += drilled->ContainsCell(cell);
      EXPECT_EQ(same, plate->GetNbCells() - 3) << "hole " << hole;
      // Most results go, and their cells with them, among the cells that stay.
      if (hole % 4 == 0) kept.push_back(plate);
      plate = drilled;
    }
    EXPECT_EQ(plate->GetNbCells(2), 6 + 40);
    for (const QORBody_var& body : kept) EXPECT_EQ(QORBodyChecker::CountAnomalies(*body), 0);
    journal.reset();
  }
  EXPECT_EQ(factory->GetObjectCount(), before);
  // The shapes of the cells that went name no cell any more: a new box has cells of its own.
  QORBody_var box = Box(200, 20, 5);
  for (QORCell* cell : box->GetAllCells()) EXPECT_EQ(factory->FindObjectFromTag(cell->GetPersistentTag()).Get(), cell);
}

TEST_F(KernelTest, ABodyListsTheCellsOfEachDimensionByTagEachOnceWhateverTheOrderOfItsDomains) {
  const QORBody_var older = Box(10, 10, 10);
  const QORBody_var newer = Box(10, 10, 10, 20);
  QORBody_var both = factory->CreateBody();
  both->AddDomain(newer->GetDomain(1));
  both->AddDomain(older->GetDomain(1));
  both->AddDomain(newer->GetDomain(1));
  for (const QORBody* body : {older.Get(), both.Get()})
    for (short dimension = 0; dimension <= 3; ++dimension) {
      SCOPED_TRACE(std::to_string(dimension) + (body == both.Get() ? " of both boxes" : " of one box"));
      const QORListPtrQORCell cells = body->GetAllCells(dimension);
      const int perBox = dimension == 3 ? 1 : dimension == 2 ? 6 : dimension == 1 ? 12 : 8;
      ASSERT_EQ(cells.Size(), body == both.Get() ? 2 * perBox : perBox);
      for (int position = 2; position <= cells.Size(); ++position)
        EXPECT_LT(cells[position - 1]->GetPersistentTag(), cells[position]->GetPersistentTag());
    }
}

TEST_F(KernelTest, AResultOfSolidsApartListsTheCellsOfEachDimensionByTagWhicheverSolidComesFirst) {
  QORBody_var older = Box(5, 5, 5, 100);
  QORBody_var newer = Box(10, 10, 10);
  QORBody_var newest = Box(4, 4, 4, 200);
  const std::pair<QORBody*, QORBody*> operands[] = {{newer.Get(), older.Get()}, {older.Get(), newer.Get()}};
  for (const auto& [first, second] : operands) {
    SCOPED_TRACE(first == newer.Get() ? "the older box second" : "the older box first");
    QORBody_var two = Boolean(QORBooleanType::Union, first, second);
    QORBody_var three = Boolean(QORBooleanType::Union, newest.Get(), two.Get());
    for (const auto& [body, boxes] : {std::pair{two.Get(), 2}, std::pair{three.Get(), 3}}) {
      ASSERT_EQ(body->GetNbDomains(), boxes);
      for (short dimension = 0; dimension <= 3; ++dimension) {
        SCOPED_TRACE(std::to_string(boxes) + " boxes, dimension " + std::to_string(dimension));
        const QORListPtrQORCell cells = body->GetAllCells(dimension);
        const int perBox = dimension == 3 ? 1 : dimension == 2 ? 6 : dimension == 1 ? 12 : 8;
        ASSERT_EQ(cells.Size(), boxes * perBox);
        for (int position = 2; position <= cells.Size(); ++position)
          EXPECT_LT(cells[position - 1]->GetPersistentTag(), cells[position]->GetPersistentTag());
      }
      for (const QORBody* box : {older.Get(), newer.Get(), newest.Get()})
        for (QORCell* cell : box->GetAllCells()) EXPECT_EQ(body->ContainsCell(cell), box != newest.Get() || boxes == 3);
    }
  }
}

TEST_F(KernelTest, ADomainOfCellsItMeetsMoreThanOnceHoldsEachOnceByTag) {
  // The box's faces, the first of them twice, and one of its edges and vertices: a shell that meets a face
  // twice, and a wire and a point whose cells the shell holds too.
  QORBody_var box = Box(40, 30, 10);
  QORListPtrQORCell cells = box->GetAllCells(2);
  cells.Append(cells[1]);
  QORCell* edge = box->GetAllCells(1)[1];
  QORCell* vertex = box->GetAllCells(0)[1];
  cells.Append(edge);
  cells.Append(vertex);
  NewJournal();
  auto make = QORPGMCreateTopCreateDomains(factory.Get(), &topData, cells);
  make->Run();
  const QORBody_var made = make->GetResult();
  ASSERT_TRUE(made);
  ASSERT_EQ(made->GetNbDomains(), 3);
  const auto eachOnceByTag = [](const QORListPtrQORCell& listed) {
    for (int position = 2; position <= listed.Size(); ++position)
      if (listed[position - 1]->GetPersistentTag() >= listed[position]->GetPersistentTag()) return false;
    return true;
  };
  for (QORDomain* domain : made->GetDomains()) {
    SCOPED_TRACE("domain of dimension " + std::to_string(domain->GetHighDimension()));
    const QORListPtrQORCell held = domain->GetCells();
    EXPECT_TRUE(eachOnceByTag(held));
    EXPECT_EQ(held.Size(), domain->GetHighDimension() == 2 ? 6 + 12 + 8 : domain->GetHighDimension() == 1 ? 3 : 1);
  }
  const int perBox[] = {8, 12, 6};
  for (short dimension = 0; dimension <= 2; ++dimension) {
    SCOPED_TRACE("cells of dimension " + std::to_string(dimension));
    const QORListPtrQORCell listed = made->GetAllCells(dimension);
    EXPECT_EQ(listed.Size(), perBox[dimension]);
    EXPECT_TRUE(eachOnceByTag(listed));
    for (QORCell* cell : listed) EXPECT_TRUE(box->ContainsCell(cell));
  }
  EXPECT_TRUE(made->ContainsCell(edge));
  EXPECT_TRUE(made->ContainsCell(vertex));
}

TEST_F(KernelTest, ACutThatMissesItsBoxListsTheCellsOfTheBoxWhoseSolidItKeeps) {
  // The drill lies far from the box: the result is the box's own solid, a domain the factory has already, and its
  // body lists the box's cells as the box does.
  QORBody_var box = Box(40, 30, 10);
  QORBody_var missed = Boolean(QORBooleanType::Difference, box.Get(), Cylinder(200, 200, 4, -1, 12).Get());
  ASSERT_EQ(missed->GetNbDomains(), 1);
  ASSERT_EQ(missed->GetDomain(1), box->GetDomain(1));
  const int perBox[] = {8, 12, 6, 1};
  for (short dimension = 0; dimension <= 3; ++dimension) {
    SCOPED_TRACE("cells of dimension " + std::to_string(dimension));
    const QORListPtrQORCell cells = missed->GetAllCells(dimension), boxCells = box->GetAllCells(dimension);
    EXPECT_EQ(cells.Size(), perBox[dimension]);
    EXPECT_EQ(std::vector<QORCell*>(cells.begin(), cells.end()),
              std::vector<QORCell*>(boxCells.begin(), boxCells.end()));
  }
  for (QORCell* cell : box->GetAllCells())
    EXPECT_TRUE(missed->ContainsCell(cell)) << "cell " << cell->GetPersistentTag();
}

TEST_F(KernelTest, ACutThatTakesAwayAFaceLeavesNoneOfItsEdgesAndVerticesInItsResult) {
  // The slab takes the box's top, its edges and its vertices: the top of the result is lower, and new.
  QORBody_var box = Box(40, 30, 10);
  QORBody_var slab = Box(60, 50, 10, -10, -10, 8);
  QORBody_var cut = Boolean(QORBooleanType::Difference, box.Get(), slab.Get());
  const int perBox[] = {8, 12, 6, 1};
  for (short dimension = 0; dimension <= 3; ++dimension) {
    SCOPED_TRACE("cells of dimension " + std::to_string(dimension));
    EXPECT_EQ(cut->GetNbCells(dimension), perBox[dimension]);
    for (QORCell* cell : cut->GetAllCells(dimension))
      EXPECT_LE(cell->EstimateCenter().GetZ(), 8 + 1e-6) << "cell " << cell->GetPersistentTag();
  }
  // The bottom stays, with its edges and vertices.
  for (QORCell* cell : box->GetAllCells())
    if (cell->GetDimension() < 3 && cell->EstimateCenter().GetZ() < 1e-6) {
      EXPECT_TRUE(cut->ContainsCell(cell));
    }
}

TEST_F(KernelTest, ACutAfterACellIsTakenOutOfItsFactoryHoldsOnlyCellsOfTheFactory) {
  QORBody_var box = Box(40, 30, 10);
  QORCell* corner = nullptr;
  for (QORCell* edge : box->GetAllCells(1))
    if (edge->EstimateCenter().GetX() < 1e-6 && edge->EstimateCenter().GetY() < 1e-6) corner = edge;
  ASSERT_NE(corner, nullptr);
  factory->Remove(corner);
  QORBody_var drilled = Boolean(QORBooleanType::Difference, box.Get(), Cylinder(20, 15, 4, -1, 12).Get());
  EXPECT_FALSE(drilled->ContainsCell(corner));
  EXPECT_EQ(drilled->GetNbCells(1), 12 + 3);
  int atTheCorner = 0;
  for (QORCell* cell : drilled->GetAllCells()) {
    EXPECT_EQ(cell->GetFactory(), factory.Get());
    EXPECT_EQ(factory->FindObjectFromTag(cell->GetPersistentTag()).Get(), cell);
    atTheCorner +=
        cell->GetDimension() == 1 && cell->EstimateCenter().GetX() < 1e-6 && cell->EstimateCenter().GetY() < 1e-6;
  }
  EXPECT_EQ(atTheCorner, 1);
}

TEST_F(KernelTest, TheNewVerticesOfAResultTakeTheirTagsInTheOrderOfTheEdgesThatFirstHoldThem) {
  // A result's new cells are tagged in the order a walk down its shape meets them: each vertex right after the
  // first edge that holds it, so the vertices by tag come in the order of their first edges by tag.
  const auto expectInEdgeOrder = [](const QORBody& body, std::int32_t newerThan, const char* what) {
    SCOPED_TRACE(what);
    std::vector<std::int32_t> firstEdges;
    for (QORCell* vertex : body.GetAllCells(0)) {
      if (vertex->GetPersistentTag() <= newerThan) continue;
      std::int32_t first = std::numeric_limits<std::int32_t>::max();
      for (QOREdge* edge : body.GetVertexEdges(static_cast<QORVertex*>(vertex)))
        first = std::min(first, edge->GetPersistentTag());
      firstEdges.push_back(first);
    }
    ASSERT_GE(std::set<std::int32_t>(firstEdges.begin(), firstEdges.end()).size(), 2u);
    EXPECT_TRUE(std::is_sorted(firstEdges.begin(), firstEdges.end()));
  };
  QORBody_var box = Box(40, 30, 10);
  expectInEdgeOrder(*box, 0, "box");
  // The box's edges know their vertices once its boundaries are read; the cut meets them again.
  box->GetBoundaries();
  QORBody_var slot = Box(10, 40, 10, 15, -5, 5);
  std::int32_t newest = 0;
  for (const QORBody* operand : {box.Get(), slot.Get()})
    for (QORCell* cell : operand->GetAllCells()) newest = std::max(newest, cell->GetPersistentTag());
  QORBody_var notched = Boolean(QORBooleanType::Difference, box.Get(), slot.Get());
  expectInEdgeOrder(*notched, newest, "box notched across its top");
}

TEST_F(KernelTest, AUnionOfBoxesApartKeepsEveryCellOfEitherOnceWhicheverWasMadeFirst) {
  QORBody_var older = Box(5, 5, 5, 100);
  QORBody_var newer = Box(10, 10, 10);
  const std::pair<QORBody*, QORBody*> operands[] = {{newer.Get(), older.Get()}, {older.Get(), newer.Get()}};
  for (const auto& [first, second] : operands) {
    SCOPED_TRACE(first == newer.Get() ? "the older box second" : "the older box first");
    QORBody_var joined = Boolean(QORBooleanType::Union, first, second);
    auto orders = OrdersByResult(*journal);
    for (const QORBody* operand : {first, second})
      for (QORCell* cell : operand->GetAllCells()) {
        EXPECT_TRUE(joined->ContainsCell(cell)) << "cell " << cell->GetPersistentTag();
        EXPECT_EQ(orders[cell], std::vector<int>{QORRZLKeep}) << "cell " << cell->GetPersistentTag();
      }
    EXPECT_EQ(journal->GetItems().size(), static_cast<std::size_t>(older->GetNbCells() + newer->GetNbCells()));
    // The keeps come operand by operand, each operand's cells in the order it lists them.
    std::vector<QORGeometry*> listed, kept;
    for (const QORBody* operand : {first, second})
      for (QORCell* cell : operand->GetAllCells()) listed.push_back(cell);
    for (QORRZLJournalItem* item : journal->GetItems())
      if (item->GetType() == QORRZLKeep)
        for (QORGeometry* last : item->GetLastObjs()) kept.push_back(last);
    EXPECT_EQ(kept, listed);
  }
}

TEST_F(KernelTest, AUnionOfBodiesApartKeepsTheCellsOfANotchedBoxInTheOrderItListsThem) {
  // The notch's cells come after the box's in every list, so that each list holds tags beyond the first of the
  // next: the keeps follow the body's cells merged by tag across its lists, not list by list.
  QORBody_var box = Box(40, 30, 10);
  QORBody_var slot = Box(10, 40, 10, 15, -5, 5);
  QORBody_var notched = Boolean(QORBooleanType::Difference, box.Get(), slot.Get());
  QORBody_var apart = Box(5, 5, 5, 100);
  std::vector<std::int32_t> lastOf, firstOf;
  for (short dimension = 0; dimension < 3; ++dimension) {
    const QORListPtrQORCell cells = notched->GetAllCells(dimension);
    ASSERT_GT(cells.Size(), 0);
    firstOf.push_back(cells[1]->GetPersistentTag());
    lastOf.push_back(cells[cells.Size()]->GetPersistentTag());
  }
  ASSERT_GT(*std::max_element(lastOf.begin(), lastOf.end() - 1), *std::max_element(firstOf.begin() + 1, firstOf.end()));

  QORBody_var joined = Boolean(QORBooleanType::Union, notched.Get(), apart.Get());
  std::vector<QORGeometry*> listed, kept;
  for (const QORBody* operand : {notched.Get(), apart.Get()})
    for (QORCell* cell : operand->GetAllCells()) listed.push_back(cell);
  for (QORRZLJournalItem* item : journal->GetItems())
    if (item->GetType() == QORRZLKeep)
      for (QORGeometry* last : item->GetLastObjs()) kept.push_back(last);
  EXPECT_EQ(kept, listed);
}

TEST_F(KernelTest, EachObjectLeftIsFoundByItsTagAfterManyOthersWent) {
  const int before = factory->GetObjectCount();
  // Rounds of points of which one in ten stays: the tags of those left lie far apart, and many went between them.
  std::vector<QORHandle<QORPoint>> left;
  for (int round = 0; round < 20; ++round) {
    std::vector<QORHandle<QORPoint>> made;
    for (int point = 0; point < 2000; ++point) made.push_back(factory->CreatePoint({1.0 * point, 1.0 * round, 0}));
    for (std::size_t point = 0; point < made.size(); point += 10) left.push_back(made[point]);
  }
  std::vector<std::int32_t> gone;
  for (std::size_t point = 0; point < left.size(); point += 3) {
    gone.push_back(left[point]->GetPersistentTag());
    left[point] = QORHandle<QORPoint>();
  }
  EXPECT_EQ(factory->GetObjectCount(), before + 4000 - static_cast<int>(gone.size()));
  for (const auto& point : left)
    if (point) {
      EXPECT_EQ(factory->FindObjectFromTag(point->GetPersistentTag()).Get(), point.Get());
    }
  for (const std::int32_t tag : gone) EXPECT_FALSE(factory->FindObjectFromTag(tag)) << tag;
  // The objects are listed by tag, each once.
  const std::vector<QORHandle<QORGeometry>> listed = factory->ListObjects();
  EXPECT_EQ(static_cast<int>(listed.size()), factory->GetObjectCount());
  EXPECT_TRUE(std::adjacent_find(listed.begin(), listed.end(), [](const auto& a, const auto& b) {
                return a->GetPersistentTag() >= b->GetPersistentTag();
              }) == listed.end());
}
