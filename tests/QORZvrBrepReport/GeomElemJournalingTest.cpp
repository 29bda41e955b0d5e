// The journaling name of a geometrical element, and the result that another library sets on it.

#include <gtest/gtest.h>

#include "Host/Features/QORIJournalingSpec.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/QORIMfResultManagement.h"
#include "Host/Modeler/QORIMfScopeAccess.h"
#include "Host/Modeler/QORISlaveGeometry.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Workbench/Builder/Part.h"

namespace {

QORUnicodeString JournalingName(const QORISpecObject_var& feature, HRESULT expected = S_OK) {
  const auto journaling = As<QORIJournalingSpec>(feature);
  EXPECT_TRUE(journaling);
  QORUnicodeString name(L"untouched");
  EXPECT_EQ(journaling->GetJournalingName(name), expected);
  return name;
}

class GeomElemJournaling : public ::testing::Test {
 protected:
  void TearDown() override { QORLevels::Reset("IRD_AUTONAME_FOR_UDF"); }

  Workbench::Part part_;
  Workbench::Feature pad_ = part_.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature point_ = part_.Point({1, 2, 3});
};

}  // namespace

TEST_F(GeomElemJournaling, AFeatureIsNamedByItselfAndAResultOutSolidByItsMaster) {
  for (int autoname : {1, 0}) {
    QORLevels::Set("IRD_AUTONAME_FOR_UDF", autoname);
    EXPECT_EQ(JournalingName(point_.Spec()), point_.Spec()->GetName()) << autoname;
    const QORISpecObject_var solid = QORMfProceduralServices::GetFeatResultOut(pad_.Spec(), 0);
    ASSERT_TRUE(solid);
    const auto slave = As<QORISlaveGeometry>(solid);
    ASSERT_TRUE(slave && slave->IsSlave());
    QORUnicodeString expected = pad_.Spec()->GetName();
    expected += QORUnicodeString(L"_ResultOUT");
    EXPECT_EQ(JournalingName(solid), expected) << autoname;
  }
}

TEST_F(GeomElemJournaling, TheNameServesTheHostsPlainForm) {
  const auto journaling = As<QORIJournalingSpec>(point_.Spec());
  ASSERT_TRUE(journaling);
  EXPECT_EQ(journaling->GetJournalingName(), point_.Spec()->GetName());
}

TEST_F(GeomElemJournaling, ResultsWithNamedCellsNeedListsOfOneSizeAndRemovalDropsTheScope) {
  const QORISpecObject_var solid = QORMfProceduralServices::GetFeatResultOut(pad_.Spec(), 0);
  const auto management = As<QORIMfResultManagement>(solid);
  ASSERT_TRUE(management);
  const auto access = As<QORIMfScopeAccess>(solid);
  ASSERT_TRUE(access);
  part_.Update();
  QORBody_var body = pad_.Result();
  ASSERT_TRUE(body);
  QORBrpScope* before = access->GetScope();
  ASSERT_NE(before, nullptr);

  QORListPtrQORCell cells = body->GetAllCells(2);
  QORListValQORUnicodeString names;
  names.Append(QORUnicodeString(L"A"));
  names.Append(QORUnicodeString(L"B"));
  EXPECT_EQ(management->SetResultWithNamedCells(body.Get(), &cells, &names), E_FAIL);
  QORListPtrQORCell none;
  QORListValQORUnicodeString noNames;
  EXPECT_EQ(management->SetResultWithNamedCells(body.Get(), &none, &noNames), E_FAIL);
  EXPECT_EQ(management->SetResultWithNamedCells(nullptr, &cells, &names), E_FAIL);
  EXPECT_EQ(management->SetResult(nullptr), E_FAIL);
  EXPECT_EQ(access->GetScope(), before);

  EXPECT_EQ(management->RemoveResult(), S_OK);
  EXPECT_EQ(access->GetScope(), nullptr);
}
