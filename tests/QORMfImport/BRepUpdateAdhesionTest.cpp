// The update stamp of a B-rep access: the stamps of the features it depends on, which move when the element
// it designates is rebuilt.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecUpdate.h"
#include "Kivaform/QORMfImport/QORBRepUpdateAdhesion.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Workbench/Builder/Part.h"

namespace {

// The stamp starts at 0, so a feature that writes none adds nothing to a sum of stamps. The
// feature must answer QORISpecUpdate, as the cast is dereferenced without a check.
std::int64_t StampOf(const QORISpecObject_var& feature) {
  std::int64_t stamp = 0;
  As<QORISpecUpdate>(feature)->GetUpdateStamp(stamp);
  return stamp;
}

struct Adhesion : ::testing::Test {
  Workbench::Part part;
  // Built from part, which must therefore stay declared before it: members are initialised in
  // declaration order.
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  QORIBRepAccessFactoryPriv_var owner;

  void SetUp() override { part.Update(); }
  void TearDown() override {
    // Null when a test ends before TopFace has filled it, hence the check.
    if (owner) owner->DeleteBRepAccessFactory();
  }
  QORIBRepAccess_var TopFace() {
    owner = As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP"));
    // The pad spans 0 to 100 by 0 to 50 and is 20 high, so (50, 25, 20) is the middle of its top
    // face.
    return owner->GetBRepAccessFactory()->DecodeInScope(QORTopology_var(As<QORTopology>(pad.FaceAt({50, 25, 20}).cell)),
                                                        QORMfGNServices::GetScope(pad.Spec(), nullptr, 0),
                                                        MfSelectInitReuse);
  }
};

TEST_F(Adhesion, AnAccessIsStampedByItsFeatureAndItsMasterAndNeverBuilds) {
  const QORIBRepAccess_var face = TopFace();
  const auto update = As<QORISpecUpdate>(face);
  ASSERT_TRUE(update);
  EXPECT_EQ(update->IsInactive(), 1);
  EXPECT_EQ(update->IsUpToDate({}), 1);
  EXPECT_EQ(update->Update({}), 0);

  const auto dependencies = dynamic_cast<QORBRepUpdateAdhesion*>(update.Get())->ListDependencies();
  ASSERT_GE(dependencies->Size(), 1);
  // The framework's lists count from 1, so this is the first entry.
  EXPECT_EQ((*dependencies)[1], face->GetFeature()) << "the feature behind the access comes first";
  std::int64_t expected = 0;
  for (const QORISpecObject_var& feature : *dependencies) expected += StampOf(feature);
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(face->GetFeature(), 0);
  // Two stamps are summed when the master is another feature, one when there is no master or it is
  // the feature itself.
  const int withMaster = master && master != face->GetFeature() ? 2 : 1;
  EXPECT_EQ(dependencies->Size(), withMaster) << "a master that is the feature itself is counted once";

  // Starting at -1 keeps a call that writes nothing from matching the expected sum.
  std::int64_t stamp = -1;
  ASSERT_EQ(update->GetUpdateStamp(stamp), S_OK);
  EXPECT_EQ(stamp, expected);
  EXPECT_GT(stamp, 0);

  pad.SetLength(30);
  part.Update();
  std::int64_t after = -1;
  // The access decoded before the rebuild is asked again, so the stamp must be read from its
  // features now and not kept from the first call.
  update->GetUpdateStamp(after);
  EXPECT_GT(after, stamp) << "the rebuilt pad moves the stamp on";
}

}  // namespace
