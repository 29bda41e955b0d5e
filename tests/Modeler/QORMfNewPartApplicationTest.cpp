// A new part receives its three reference planes, once.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Part/QORIZviNewPartApplication.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"

namespace {

// Gives each test a container of its own with one instance of the part start-up, so that the hook
// is first called on a part no other test has touched.
class NewPartApplication : public ::testing::Test {
 protected:
  void SetUp() override {
    container_ = QORMake<QORFeatCont>("QORFeatCont");
    const auto features = As<QORIContainer>(container_);
    const QORISpecObject_var startUp = FindStartUp("QORISpecObject", MfPart, MfPart, features);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use `part_`
    // without checking it. TearDown still runs and closes the container.
    ASSERT_TRUE(startUp);
    part_ = startUp->Instanciate(QORUnicodeString("Part1"), features, 0);
    ASSERT_TRUE(part_);
  }
  void TearDown() override { container_->Close(); }

  QORFeatCont_var container_;
  QORISpecObject_var part_;
};

}  // namespace

TEST_F(NewPartApplication, GivesThePartExactlyThreeReferencePlanesItOwns) {
  const auto hook = As<QORIZviNewPartApplication>(part_);
  ASSERT_TRUE(hook);
  EXPECT_EQ(hook->InitNewPart(), S_OK);

  const auto access = As<QORISpecAttrAccess>(part_);
  const QORISpecAttrKey_var planes = QORKeySetKivo::GetKeyMechanicalPart_ReferencePlanes(access);
  ASSERT_TRUE(planes);
  // Fatal, because the loop below reads positions 1 to 3 of this list.
  ASSERT_EQ(access->GetListSize(planes), 3);
  const char* names[] = {"xy plane", "yz plane", "zx plane"};
  // List positions count from 1 and the array of names from 0, hence position - 1: position 1 is
  // "xy plane".
  for (int position = 1; position <= 3; ++position) {
    const QORISpecObject_var plane = access->GetSpecObject(planes, position);
    ASSERT_TRUE(plane) << position;
    EXPECT_EQ(plane->GetName(), QORUnicodeString(names[position - 1]));
    EXPECT_TRUE(plane->IsSubTypeOf("MechanicalRefPlane"));
    EXPECT_TRUE(plane->IsSubTypeOf(MfGeom3D));
    EXPECT_FALSE(plane->IsStartUp());
    EXPECT_TRUE(plane->GetFather() == part_);
  }

  // A repeated call answers S_FALSE and adds nothing. S_FALSE is still a success code, so a caller
  // that tests with SUCCEEDED cannot tell it from the first call.
  EXPECT_EQ(hook->InitNewPart(), S_FALSE);
  EXPECT_EQ(access->GetListSize(planes), 3);
}

TEST_F(NewPartApplication, OnlyAPartAnswersTheHook) {
  const auto features = As<QORIContainer>(container_);
  const QORISpecObject_var body = FindStartUp("QORISpecObject", MfTool, MfTool, features);
  ASSERT_TRUE(body);
  // The body is a real instance from the same container, so the null answer comes from its type.
  EXPECT_FALSE(As<QORIZviNewPartApplication>(body->Instanciate(QORUnicodeString(""), features, 0)));
}
