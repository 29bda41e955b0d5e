// The removal of geometrical sets, whose notifier hears of it first, and the geometry of reference planes.

#include <gtest/gtest.h>

#include "Host/Features/LifeCycleObject.h"
#include "Host/Modeler/CopyPaste/QORIMfRestore.h"
#include "Host/Modeler/GeometricalElements/QORIMfGeom.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Workbench/Builder/Part.h"

namespace {

/// Listens to a geometrical set's model events while a test lives.
class SetDeletionListener : public QORBaseUnknown {
  QOR_CLASS(SetDeletionListener);
};

QOR_REGISTER(SetDeletionListener);

// Counts the deletions that the set's dispatcher announces. The callback notes whether the set
// still had a father at that moment, since this can no longer be found out once the removal is
// over.
class SetRemoval : public ::testing::Test {
 protected:
  void SetUp() override {
    set = part.NewGeometricalSet().Spec();
    As<QORIModelEvents>(set)->GetDispatcher()->AddCallback(
        listener.Get(), [this](const char*, QORNotificationDispatcher*, QORNotification& notification) {
          // The dispatcher may send other model events, so anything that is not a deletion is
          // passed over and does not disturb the count.
          if (!notification.IsAKindOf("QORDelete")) return;
          ++deletions;
          hadFather = static_cast<bool>(set->GetFather());
        });
  }
  Workbench::Part part;
  QORISpecObject_var set;
  QORHandle<SetDeletionListener> listener = QORMake<SetDeletionListener>();
  int deletions = 0;
  bool hadFather = false;
};

}  // namespace

TEST_F(SetRemoval, TheNotifierHearsOfTheDeletionBeforeTheSetGoes) {
  ASSERT_TRUE(set->GetFather());
  As<LifeCycleObject>(set)->remove(0);
  EXPECT_EQ(deletions, 1);
  EXPECT_TRUE(hadFather) << "the deletion is told while the set is still in place";
  EXPECT_FALSE(set->GetFather());
}

TEST_F(SetRemoval, ARemovalWithAFlagIsNotNotified) {
  // The argument decides on the notification: 0 announces the deletion, 1 removes the set without
  // a word. In both cases the set loses its father.
  As<LifeCycleObject>(set)->remove(1);
  EXPECT_EQ(deletions, 0);
  EXPECT_FALSE(set->GetFather()) << "the modeler's removal still runs";
}

TEST(ReferencePlaneGeometry, APlaneWithoutBodyHasNoGeometryAndRestoresNothing) {
  Workbench::Part part;
  const auto planes = As<QORIPrtPart>(part.PartFeature())->GetReferencePlanes();
  ASSERT_EQ(planes.Size(), 3);
  // Lists count from 1, so this is the first of the three planes.
  const auto geometry = As<QORIMfGeom>(planes[1]);
  ASSERT_TRUE(geometry);
  QORListValQORBaseUnknown_var geometries;
  // Both forms are asked: the one that fills a list leaves it empty, and the one that returns a
  // geometry gives null.
  geometry->GetQORGeometry(geometries);
  EXPECT_EQ(geometries.Size(), 0);
  EXPECT_FALSE(geometry->GetQORGeometry());
  EXPECT_EQ(As<QORIMfRestore>(planes[1])->Restore(), 0);
}
