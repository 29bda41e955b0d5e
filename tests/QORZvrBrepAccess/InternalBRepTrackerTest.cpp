// Tracking stamps put on the cells of face, edge and vertex accesses of a real pad.

#include <gtest/gtest.h>

#include "Host/Modeler/BRepAccess/QORIZviInternalBRepTracker.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"

namespace {

// The tests reach the cells only through decoded accesses, so what they see of a stamp is what the
// tracker stores and finds.
class InternalBRepTracker : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, while TearDown still closes the
  // document.
  void SetUp() override {
    pad.Open();
    // The document's geometry container answers its factory once the B-rep container has made one.
    ASSERT_TRUE(As<QORIBrpGraphAccess>(pad.container)->GetGeoFactory());
  }
  void TearDown() override { pad.Close(); }
  // Dimension 2 asks for a face, 1 for an edge and 0 for a vertex at the point.
  QORIZviInternalBRepTracker_var Tracker(short dimension, double x, double y, double z) const {
    return As<QORIZviInternalBRepTracker>(pad.Decode(dimension, x, y, z));
  }

  PadDocument pad;
  // Only compared for equality; its bytes carry no meaning for the tests.
  const QORUuid first{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};
};

}  // namespace

TEST_F(InternalBRepTracker, AStampPutThroughOneAccessIsReadThroughAnotherOfTheSameCellsAndTakenOff) {
  for (const auto& [dimension, x, y, z] :
       {std::tuple<short, double, double, double>{2, 50, 25, 20}, {1, 50, 0, 20}, {0, 100, 50, 20}}) {
    SCOPED_TRACE(dimension);
    const auto tracker = Tracker(dimension, x, y, z);
    ASSERT_TRUE(tracker);
    std::unique_ptr<QORUuid> read;
    ASSERT_EQ(tracker->GetInternalBRepTrackingUuid(read), S_OK);
    EXPECT_FALSE(read) << "no cell is stamped yet";
    ASSERT_EQ(tracker->SetInternalBRepTrackingUuid(&first), S_OK);
    // Read through a newly decoded access, so the stamp must lie with the cells and not in the
    // first tracker.
    ASSERT_EQ(As<QORIZviInternalBRepTracker>(pad.DecodeNew(dimension, x, y, z))->GetInternalBRepTrackingUuid(read),
              S_OK);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, first);
    ASSERT_EQ(tracker->RemoveInternalBRepTrackingUuid(), S_OK);
    // The getter refuses an output that already holds something, so it is emptied before being
    // used again.
    read.reset();
    ASSERT_EQ(tracker->GetInternalBRepTrackingUuid(read), S_OK);
    EXPECT_FALSE(read);
  }
}

TEST_F(InternalBRepTracker, RefusesAMissingIdentifierAndAnOutputThatIsNotEmpty) {
  const auto tracker = Tracker(2, 50, 25, 20);
  ASSERT_TRUE(tracker);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(tracker->SetInternalBRepTrackingUuid(nullptr), E_INVALIDARG);
  EXPECT_TRUE(recorder.Has(9101, "QORZviInternalBRepTrackerImplBAExt::SetInternalBRepTrackingUuid"));
  auto held = std::make_unique<QORUuid>(first);
  // The address is kept to show that the refused call neither replaced nor released the identifier
  // held.
  QORUuid* before = held.get();
  EXPECT_EQ(tracker->GetInternalBRepTrackingUuid(held), E_INVALIDARG);
  EXPECT_EQ(held.get(), before);
  EXPECT_TRUE(recorder.Has(9201, "QORZviInternalBRepTrackerImplBAExt::GetInternalBRepTrackingUuid"));
}
