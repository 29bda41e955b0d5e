// The B-rep container's access factory, reached through the container's two interfaces: look-ups by serial
// number, removals passed on to the manager, and nothing at all once the factory is deleted.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccessFactory.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessManager.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "tests/Naming/NamingPart.h"

namespace {

// Each test gets its own new document, with one pad built in its "QORMFBRP" container. The owner
// and removals handles are two interfaces of that same container, so a change made through one
// shows in the other.
class ContainerFactory : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
    container = document->Container("QORMFBRP");
    // The part must take the container's graph before it builds anything, so that the pad's scope
    // lies in the container whose factory is under test.
    part.graph = As<QORIBrpGraphAccess>(container)->GetGraph();
    pad = part.Pad(2, part.Sketch(1, 0, 0, 100, 50), 20);
    owner = As<QORIBRepAccessFactoryPriv>(container);
    removals = As<QORIBRepAccessFactory>(container);
    ASSERT_TRUE(owner && removals);
  }
  void TearDown() override {
    // The factory goes before its document is closed. After the deletion test this is a second
    // deletion.
    owner->DeleteBRepAccessFactory();
    QORDocumentServices::Close(document);
  }

  QORIBRepAccess_var TopFace() {
    return owner->GetBRepAccessFactory()->DecodeInScope(QORTopology_var(NamingPart::CellAt(pad, 2, 50, 25, 20)), pad,
                                                        MfSelectInitReuse);
  }
  static std::uint32_t SerialOf(const QORIBRepAccess_var& access) {
    return static_cast<std::uint32_t>(As<QORIBRepAccessPriv>(access)->GetSerialNumber());
  }

  QORDocument_var document;
  QORContainer_var container;
  NamingPart part;
  QORBrpScope* pad = nullptr;
  QORIBRepAccessFactoryPriv_var owner;
  QORIBRepAccessFactory_var removals;
};

}  // namespace

TEST_F(ContainerFactory, AnAccessIsFoundByItsSerialUntilItsScopeIsRemoved) {
  const QORIBRepAccess_var face = TopFace();
  ASSERT_TRUE(face);
  QORIBRepAccess_var found;
  // The look-up returns 1 when it finds the access and 0 when it does not, not an HRESULT.
  EXPECT_EQ(owner->FindBRepAccessBySerial(SerialOf(face), QORBRepAccessManager::InAllTables, found), 1);
  EXPECT_EQ(found.Get(), face.Get());

  // The test still holds the face, so its serial can still be read below. The look-up then fails
  // because the tables have dropped the access, not because the object is gone.
  removals->RemoveBRepAccess(pad);
  QORIBRepAccess_var again;
  EXPECT_EQ(owner->FindBRepAccessBySerial(SerialOf(face), QORBRepAccessManager::InAllTables, again), 0);
  EXPECT_FALSE(again);
}

TEST_F(ContainerFactory, RemovingAllEmptiesTheTablesAndUnsettingInvalidates) {
  const QORIBRepAccess_var face = TopFace();
  ASSERT_TRUE(face);
  removals->UnsetBRepAccesses(QORListValQORBaseUnknown_var{face});
  EXPECT_EQ(face->IsValid(), 0);

  // A further access is decoded first, so that the removal has something to empty.
  ASSERT_TRUE(TopFace());
  removals->RemoveAllBRepAccesses();
  QORBRepAccessManager* manager = owner->GetBRepAccessFactory()->GetBRepAccessManager();
  EXPECT_EQ(manager->GetGlobalCount(), 0);
  EXPECT_EQ(manager->GetReuseCount(), 0);
}

TEST_F(ContainerFactory, AfterDeletionThereIsNoFactoryAndNothingIsDone) {
  const QORIBRepAccess_var face = TopFace();
  // The serial is read while the factory still exists, to be used in the look-ups after it.
  const std::uint32_t serial = SerialOf(face);
  owner->DeleteBRepAccessFactory();
  EXPECT_EQ(owner->GetBRepAccessFactory(), nullptr);
  // These four calls give no result to check; the test passes them when they return normally
  // without a factory.
  removals->RemoveAllBRepAccesses();
  removals->RemoveBRepAccess(pad);
  owner->DumpBRepAccessManager();
  owner->TraceBRepAccessBySerial(serial, QORBRepAccessManager::InAllTables);
  QORIBRepAccess_var found;
  EXPECT_EQ(owner->FindBRepAccessBySerial(serial, QORBRepAccessManager::InAllTables, found), 0);
  EXPECT_FALSE(found);
}
