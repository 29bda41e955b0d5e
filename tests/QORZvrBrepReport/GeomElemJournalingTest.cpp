// The journaling name of a geometrical element, and the result that another library sets on it.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Host/Features/QORIJournalingSpec.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/GeometricalElements/QORIMfHiddenGeomElt.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Modeler/Naming/QORIMfResultManagement.h"
#include "Host/Modeler/Naming/QORIMfScopeAccess.h"
#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Workbench/Builder/Part.h"

namespace {

/// The one point that answers as hidden, and the final master it gives (null for none).
QORISpecObject_var hiddenPoint, finalMasterOfHidden;

/// A hidden point of an application, which stands for a piece of its final master's result.
class HiddenPoint : public QORIMfHiddenGeomElt {
  QOR_CLASS(HiddenPoint);

 public:
  // The master is read from the namespace variable at each call, so a test can change or clear it
  // without touching the point itself.
  QORISpecObject_var GetFinalMasterFeature() override { return finalMasterOfHidden; }
};

// Tells whether the queried object is the one hidden point, by comparing pointers. The test on
// hiddenPoint comes first: while it is empty, an object whose conversion gives null would
// otherwise equal it and answer as hidden.
int IsTheHiddenPoint(QORBaseUnknown* object, const QORIID&) {
  return hiddenPoint && As<QORISpecObject>(QORBaseUnknown_var(object)).Get() == hiddenPoint.Get() ? 1 : 0;
}

}  // namespace

// The extension is registered for every point of the test program, so the condition is what keeps
// the other points ordinary.
QOR_REGISTER(HiddenPoint).Kind(2).Extends("WbPoint").AnswersWhen<QORIMfHiddenGeomElt>(IsTheHiddenPoint);

namespace {

// Asks the feature for its journaling name and checks the result code. The name starts as
// "untouched", so a caller that expects a failure can also see that the output was left alone.
QORUnicodeString JournalingName(const QORISpecObject_var& feature, HRESULT expected = S_OK) {
  const auto journaling = As<QORIJournalingSpec>(feature);
  EXPECT_TRUE(journaling);
  QORUnicodeString name(L"untouched");
  EXPECT_EQ(journaling->GetJournalingName(name), expected);
  return name;
}

class GeomElemJournaling : public ::testing::Test {
 protected:
  // The setting and both variables outlive a test, so they are put back here. Clearing the
  // variables also lets go of the features while the part that made them still exists.
  void TearDown() override {
    QORLevels::Reset("IRD_AUTONAME_FOR_UDF");
    hiddenPoint = finalMasterOfHidden = {};
  }

  Workbench::Part part_;
  // Members are initialised in the order of their declaration, so part_ has to stay above the
  // features it builds.
  Workbench::Feature pad_ = part_.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature point_ = part_.Point({1, 2, 3});
};

}  // namespace

TEST_F(GeomElemJournaling, AFeatureIsNamedByItselfAndAResultOutSolidByItsMaster) {
  // Both values of the setting must give the same names here, for the plain feature and for the
  // result solid.
  for (int autoname : {1, 0}) {
    QORLevels::Set("IRD_AUTONAME_FOR_UDF", autoname);
    EXPECT_EQ(JournalingName(point_.Spec()), point_.Spec()->GetName()) << autoname;
    const QORISpecObject_var solid = QORMfProceduralServices::GetFeatResultOut(pad_.Spec(), 0);
    ASSERT_TRUE(solid);
    const auto slave = As<QORISlaveGeometry>(solid);
    ASSERT_TRUE(slave && slave->IsSlave());
    // The solid's own name plays no part: for a pad named P the expected name is P_ResultOUT.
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
  // The part is brought up to date before its body and scope are read, since both must exist for
  // the checks below.
  part_.Update();
  QORBody_var body = pad_.Result();
  ASSERT_TRUE(body);
  QORBrpScope* before = access->GetScope();
  ASSERT_NE(before, nullptr);

  // These are the faces of the body. A padded rectangle has six, so the two names below cannot be
  // paired with them.
  QORListPtrQORCell cells = body->GetAllCells(2);
  QORListValQORUnicodeString names;
  names.Append(QORUnicodeString(L"A"));
  names.Append(QORUnicodeString(L"B"));
  EXPECT_EQ(management->SetResultWithNamedCells(body.Get(), &cells, &names), E_FAIL);
  // Two empty lists do agree in size, 0 and 0, yet they are refused: a named result needs at least
  // one cell.
  QORListPtrQORCell none;
  QORListValQORUnicodeString noNames;
  EXPECT_EQ(management->SetResultWithNamedCells(body.Get(), &none, &noNames), E_FAIL);
  EXPECT_EQ(management->SetResultWithNamedCells(nullptr, &cells, &names), E_FAIL);
  EXPECT_EQ(management->SetResult(nullptr), E_FAIL);
  // The same scope pointer after all the refusals shows that a failed call does not first remove
  // the old result.
  EXPECT_EQ(access->GetScope(), before);

  EXPECT_EQ(management->RemoveResult(), S_OK);
  EXPECT_EQ(access->GetScope(), nullptr);
}

TEST_F(GeomElemJournaling, AHiddenElementIsNamedUnderItsFinalMaster) {
  // From this assignment on, the registered condition holds for point_ and it answers as hidden.
  hiddenPoint = point_.Spec();
  finalMasterOfHidden = pad_.Spec();
  // A master named P and a point named Q give P_Q.
  QORUnicodeString expected = pad_.Spec()->GetName();
  expected += QORUnicodeString(L"_");
  expected += point_.Spec()->GetName();
  // Through its visible master when user features are named automatically, else through its own answer.
  for (int autoname : {1, 0}) {
    QORLevels::Set("IRD_AUTONAME_FOR_UDF", autoname);
    EXPECT_EQ(JournalingName(point_.Spec()), expected) << autoname;
  }
}

TEST_F(GeomElemJournaling, AHiddenElementWithoutFinalMasterHasNoNameOutsideAutomaticNaming) {
  hiddenPoint = point_.Spec();
  // The master of an element without final master is the element itself: its own name stands.
  EXPECT_EQ(JournalingName(point_.Spec()), point_.Spec()->GetName());

  // With the setting at 0 the name has to come from the final master, which was left empty, so the
  // call fails and must not write to the name.
  QORLevels::Set("IRD_AUTONAME_FOR_UDF", 0);
  std::ostringstream page;
  // The trace is shared by the whole program and writes to a local stream here, so it must be
  // reset before that stream goes out of scope.
  QORMfTrace::trace.SetOstream(&page, 0);
  EXPECT_EQ(JournalingName(point_.Spec(), E_FAIL), QORUnicodeString(L"untouched"));
  QORMfTrace::trace.ResetOstream();
  const std::string line =
      " Invalid JournalingName (#" + std::to_string(QORMfBRepServices::GetDiezele(point_.Spec())) + ")";
  EXPECT_NE(page.str().find(line), std::string::npos) << page.str();

  // Only the hidden state is lifted and the setting stays at 0, which shows that the failure came
  // from the missing master and not from the setting alone.
  hiddenPoint = {};
  EXPECT_EQ(JournalingName(point_.Spec()), point_.Spec()->GetName()) << "answers again once it is not hidden";
}

TEST_F(GeomElemJournaling, AResultSetFromABodyIsACopyNamedByItsKeptCells) {
  const QORISpecObject_var solid = QORMfProceduralServices::GetFeatResultOut(pad_.Spec(), 0);
  const auto management = As<QORIMfResultManagement>(solid);
  const auto access = As<QORIMfScopeAccess>(solid);
  ASSERT_TRUE(management && access);
  part_.Update();
  const QORBody_var body = pad_.Result();
  ASSERT_TRUE(body);
  const QORListPtrQORCell faces = body->GetAllCells(2);
  ASSERT_GE(faces.Size(), 2);
  // A null cell is dropped with its name.
  QORListPtrQORCell cells;
  // These lists count from 1, so faces[1] and faces[2] are the first two faces, which the size
  // check above guarantees.
  cells.Append(faces[1]);
  cells.Append(nullptr);
  cells.Append(faces[2]);
  QORListValQORUnicodeString names;
  // Names pair with cells by position: "Dropped" stands second, like the null cell. Three names
  // for three cells satisfy the size rule, and two pairs remain.
  for (const wchar_t* name : {L"A", L"Dropped", L"B"}) names.Append(QORUnicodeString(name));
  // The naming services make a scope only where there is none.
  ASSERT_EQ(management->RemoveResult(), S_OK);
  ASSERT_EQ(management->SetResultWithNamedCells(body.Get(), &cells, &names), S_OK);
  QORBrpScope* named = access->GetScope();
  ASSERT_NE(named, nullptr);
  EXPECT_NE(named->GetAssociatedObject().Get(), body.Get()) << "the body is copied";
  EXPECT_EQ(named->GetNbNodes(), 2);

  // The scope of the named result has to go first here too, so that the plain result gets one of
  // its own.
  ASSERT_EQ(management->RemoveResult(), S_OK);
  ASSERT_EQ(management->SetResult(body.Get()), S_OK);
  ASSERT_NE(access->GetScope(), nullptr);
  EXPECT_NE(access->GetScope()->GetAssociatedObject().Get(), body.Get());
}
