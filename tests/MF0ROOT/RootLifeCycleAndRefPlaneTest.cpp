// The removal of geometrical sets, whose notifier hears of it first, and the geometry of reference planes.

#include <gtest/gtest.h>

#include "Host/Features/LifeCycleObject.h"
#include "Host/Modeler/QORIMfGeom.h"
#include "Host/Modeler/QORIMfRestore.h"
#include "Host/Modeler/QORIPrtPart.h"
#include "Host/Modeler/QORIZVNotifier.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestNotifier.h"

namespace {

/// Counts the deletions of geometrical sets while a test listens.
class SetDeletionListener : public QORTestSupport::SilentNotifier {
  QOR_CLASS(SetDeletionListener);

 public:
  static inline bool listening = false;
  static inline int deletions = 0;
  HRESULT IAmDeleted() override {
    ++deletions;
    return S_OK;
  }
};

int Listening(QORBaseUnknown*, const QORIID&) { return SetDeletionListener::listening ? 1 : 0; }

QOR_REGISTER(SetDeletionListener).Kind(2).Extends("WFSTool").AnswersWhen<QORIZVNotifier>(Listening);

class SetRemoval : public ::testing::Test {
 protected:
  void SetUp() override {
    set = part.NewGeometricalSet().Spec();
    SetDeletionListener::listening = true;
    SetDeletionListener::deletions = 0;
  }
  void TearDown() override { SetDeletionListener::listening = false; }
  Workbench::Part part;
  QORISpecObject_var set;
};

}  // namespace

TEST_F(SetRemoval, TheNotifierHearsOfTheDeletionBeforeTheSetGoes) {
  ASSERT_TRUE(set->GetFather());
  As<LifeCycleObject>(set)->remove(0);
  EXPECT_EQ(SetDeletionListener::deletions, 1);
  EXPECT_FALSE(set->GetFather());
}

TEST_F(SetRemoval, ARemovalWithAFlagIsNotNotified) {
  As<LifeCycleObject>(set)->remove(1);
  EXPECT_EQ(SetDeletionListener::deletions, 0);
  EXPECT_FALSE(set->GetFather()) << "the modeler's removal still runs";
}

TEST(ReferencePlaneGeometry, APlaneWithoutBodyHasNoGeometryAndRestoresNothing) {
  Workbench::Part part;
  const auto planes = As<QORIPrtPart>(part.PartFeature())->GetReferencePlanes();
  ASSERT_EQ(planes.Size(), 3);
  const auto geometry = As<QORIMfGeom>(planes[1]);
  ASSERT_TRUE(geometry);
  QORListValQORBaseUnknown_var geometries;
  geometry->GetQORGeometry(geometries);
  EXPECT_EQ(geometries.Size(), 0);
  EXPECT_FALSE(geometry->GetQORGeometry());
  EXPECT_EQ(As<QORIMfRestore>(planes[1])->Restore(), 0);
}
