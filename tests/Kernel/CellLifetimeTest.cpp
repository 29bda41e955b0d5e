// A cell or a domain lives as long as something holds it, whichever result made it and whatever was made and
// freed since; what nothing holds goes, and its memory with it.

#include <malloc.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "Host/Kernel/QORTopCreateDomainsOperator.h"
#include "tests/Kernel/KernelFixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define QOR_TEST_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QOR_TEST_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef QOR_TEST_ADDRESS_SANITIZER
// Not every compiler ships the header that declares it; the sanitizer's runtime always defines it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

/// The bytes the heap holds for the program now: the sanitizer's allocator keeps its own tally.
long long HeldBytes() {
#ifdef QOR_TEST_ADDRESS_SANITIZER
  return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<long long>(mallinfo2().uordblks);
#endif
}

/// What a cell answers of itself: its tag, its dimension and its centre.
struct SeenCell {
  QORCell* cell = nullptr;
  std::int32_t tag = 0;
  short dimension = -1;
  QORMathPoint centre;
};

std::vector<SeenCell> CellsSeenIn(const QORBody* body) {
  std::vector<SeenCell> seen;
  for (QORCell* cell : body->GetAllCells())
    seen.push_back({cell, cell->GetPersistentTag(), cell->GetDimension(), cell->EstimateCenter()});
  return seen;
}

/// The body lists the cells seen, in the same order, and each answers as it did and is its tag's in the factory.
void ExpectCellsAsSeen(const QORGeoFactory* factory, const QORBody* body, const std::vector<SeenCell>& seen) {
  const QORListPtrQORCell cells = body->GetAllCells();
  ASSERT_EQ(static_cast<std::size_t>(cells.Size()), seen.size());
  std::size_t at = 0;
  for (QORCell* cell : cells) {
    const SeenCell& was = seen[at++];
    ASSERT_EQ(cell, was.cell);
    EXPECT_EQ(cell->GetPersistentTag(), was.tag);
    EXPECT_EQ(cell->GetDimension(), was.dimension);
    EXPECT_LT(cell->EstimateCenter().DistanceTo(was.centre), 1e-9);
    EXPECT_EQ(factory->FindObjectFromTag(was.tag).Get(), cell);
    EXPECT_TRUE(body->ContainsCell(cell));
  }
}

QORFace* FaceThrough(const QORBody* body, const QORMathPoint& point) {
  for (QORCell* cell : body->GetAllCells(2))
    if (static_cast<QORFace*>(cell)->IsPointInside(point)) return static_cast<QORFace*>(cell);
  return nullptr;
}

}  // namespace

class CellLifetimeTest : public KernelTest {
 protected:
  /// A block drilled through at its middle, with the tag of the block's top face, which the drilling replaces.
  void MakeDrilled() {
    box = Box(40, 30, 10);
    QORFace* top = FaceThrough(box.Get(), {20, 15, 10});
    ASSERT_TRUE(top);
    boxTopTag = top->GetPersistentTag();
    drilled = Boolean(QORBooleanType::Difference, box.Get(), Cylinder(20, 15, 4, -1, 12).Get());
    ASSERT_FALSE(drilled->ContainsCell(top));
    QORFace* drilledTop = FaceThrough(drilled.Get(), {1, 1, 10});
    ASSERT_TRUE(drilledTop);
    drilledTopTag = drilledTop->GetPersistentTag();
  }

  /// Makes and lets go of enough drilled blocks that memory given back while a cell still stood in it is taken
  /// again and written over.
  void MakeAndLetGoOfOthers() {
    for (int index = 0; index < 40; ++index) {
      const double x = 100 + 20 * index;
      QORBody_var other = Box(10, 10, 10, x);
      other = Boolean(QORBooleanType::Difference, other.Get(), Cylinder(x + 5, 5, 2, -1, 12).Get());
    }
    NewJournal();
  }

  QORBody_var box, drilled;
  std::int32_t boxTopTag = 0, drilledTopTag = 0;
};

TEST_F(CellLifetimeTest, ACellThatALaterResultSharesOutlivesTheResultThatMadeIt) {
  MakeDrilled();
  const std::vector<SeenCell> seen = CellsSeenIn(drilled.Get());
  box = nullptr;
  NewJournal();
  ASSERT_FALSE(factory->FindObjectFromTag(boxTopTag)) << "the block's top face went with the block";
  MakeAndLetGoOfOthers();
  ExpectCellsAsSeen(factory.Get(), drilled.Get(), seen);
  EXPECT_EQ(drilled->GetDomain(1)->GetNbCells(), static_cast<int>(seen.size()));
}

TEST_F(CellLifetimeTest, AResultLetGoBeforeTheResultItWasMadeFromLeavesThatOneWhole) {
  MakeDrilled();
  const std::vector<SeenCell> seen = CellsSeenIn(box.Get());
  drilled = nullptr;
  NewJournal();
  ASSERT_FALSE(factory->FindObjectFromTag(drilledTopTag)) << "the drilled top went with the drilled block";
  MakeAndLetGoOfOthers();
  ExpectCellsAsSeen(factory.Get(), box.Get(), seen);
}

TEST_F(CellLifetimeTest, ABodyMadeOfOtherBodiesDomainsKeepsThemWhenTheyGo) {
  MakeDrilled();
  QORBody_var other = Box(10, 10, 10, 60);
  QORBody_var made = factory->CreateBody();
  made->AddDomain(drilled->GetDomain(1));
  made->Completed(1, "ABodyMadeOfOtherBodiesDomains");
  const int drilledCells = made->GetNbCells();
  // Its domains replaced: the drilled block's, then the other box's too.
  made->AddDomain(other->GetDomain(1));
  made->Completed(1, "ABodyMadeOfOtherBodiesDomains");
  ASSERT_EQ(made->GetNbDomains(), 2);
  ASSERT_EQ(made->GetNbCells(), drilledCells + other->GetNbCells());
  const std::vector<SeenCell> seen = CellsSeenIn(made.Get());
  box = drilled = other = nullptr;
  NewJournal();
  ASSERT_FALSE(factory->FindObjectFromTag(boxTopTag));
  MakeAndLetGoOfOthers();
  ExpectCellsAsSeen(factory.Get(), made.Get(), seen);
  for (int position = 1; position <= made->GetNbDomains(); ++position)
    for (QORCell* cell : made->GetDomain(position)->GetCells()) EXPECT_TRUE(made->ContainsCell(cell));
}

TEST_F(CellLifetimeTest, TheMemoryOfCellsThatGoIsGivenBackSoRebuildingStaysLevel) {
  // Each round drills a row of holes one after the other into a plate, keeping every cut, and lets all of it go.
  const auto round = [&] {
    QORBody_var plate = Box(200, 20, 10);
    std::vector<QORBody_var> cuts;
    for (int hole = 0; hole < 20; ++hole) {
      plate = Boolean(QORBooleanType::Difference, plate.Get(), Cylinder(5 + 10 * hole, 10, 3, -1, 12).Get());
      cuts.push_back(plate);
    }
    NewJournal();
  };
  round();
  round();
  const std::size_t before = mallinfo2().uordblks;
  for (int again = 0; again < 8; ++again) round();
  const std::size_t after = mallinfo2().uordblks;
  // Each round makes some 400 cells and domains, several hundred bytes each with their data.
  EXPECT_LT(after, before + 64 * 1024) << "held before " << before << " bytes, after " << after;
}

TEST_F(CellLifetimeTest, TheMemoryOfCellsFreedLongAfterTheyWereMadeIsGivenBackOnceTheyAllGo) {
  // Rows of drilled plates made one after the other, every other one let go while later ones are made and the
  // rest at the end: most cells go while new cells are taken from memory made after theirs. Each row is made
  // in a factory of its own, which goes with it, and with it the tables it grew to hold them.
  const auto rows = [&](int count) {
    const QORGeoFactory_var outer = std::exchange(factory, QORCreateGeoFactory());
    std::vector<QORBody_var> kept;
    for (int index = 0; index < count; ++index) {
      const double x = 20 * index;
      QORBody_var plate = Box(16, 10, 5, x);
      for (int hole = 0; hole < 3; ++hole)
        plate = Boolean(QORBooleanType::Difference, plate.Get(), Cylinder(x + 3 + 5 * hole, 5, 1.5, -1, 7).Get());
      kept.push_back(plate);
      if (index % 2 == 1) kept[index - 1] = nullptr;
    }
    NewJournal();
    const long long peak = HeldBytes();
    kept.clear();
    factory = outer;
    return peak;
  };
  rows(4);
  const long long before = HeldBytes();
  const long long peak = rows(60);
  const long long after = HeldBytes();
  // Thirty drilled plates stood at once at the most, well over a megabyte of cells, domains and their data; next
  // to nothing of it stays once nothing holds them.
  if (peak - before < 1024 * 1024)
    GTEST_SKIP() << "the heap's tally did not see the cells made: held before " << before << " bytes, at the most "
                 << peak;
  EXPECT_LT(after - before, (peak - before) / 16)
      << "held before " << before << " bytes, at the most " << peak << ", after " << after;
}

TEST_F(CellLifetimeTest, WrappingResultsOneAfterAnotherTakesNoMoreMemoryEachTime) {
  // Each wrap walks its result in working memory that the next wrap takes again: a body of the drilled block's
  // faces, then one of its edges, each let go before the next. What the walks take must not pile up.
  MakeDrilled();
  QORListPtrQORCell faces, edges;
  for (QORCell* face : drilled->GetAllCells(2)) faces.Append(face);
  for (QORCell* edge : drilled->GetAllCells(1)) edges.Append(edge);
  const auto wrap = [&](int count) {
    for (int index = 0; index < count; ++index) {
      NewJournal();
      auto grouping = QORPGMCreateTopCreateDomains(factory.Get(), &topData, index % 2 ? edges : faces);
      grouping->Run();
      ASSERT_TRUE(grouping->GetResult());
      ASSERT_EQ(grouping->GetResult()->GetNbCells(2), index % 2 ? 0 : faces.Size());
    }
  };
  wrap(20);
  const long long before = HeldBytes();
  wrap(400);
  const long long after = HeldBytes();
  EXPECT_LT(after - before, 16 * 1024) << "held before " << before << " bytes, after " << after;
}
