// The contextual state of 3D geometrical elements, and whether a feature rather than a root holds them.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Import/QORIZviContextualManager.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIZviLiveStructure.h"
#include "Host/Runtime/QORMetaClass.h"
#include "tests/Support/QORTestPartDocument.h"

namespace {

/// What makes a shape feature live.
class ContextualTestLive : public QORIZviLiveStructure {
  QOR_CLASS(ContextualTestLive);

 public:
  HRESULT GetLiveFeatures(QORListValQORISpecObject_var&) override { return E_FAIL; }
};

}  // namespace

QOR_DECLARE_STARTUPS(ContextualTests, {"CtxLiveFtr", "", "", MfShapeFeature, {}},
                     {"Bloc", "", "", MfMechanicalFeature, {}}, {"CtxPlainFtr", "", "", "Bloc", {}},
                     {"CtxGeomElt", "", "", MfGeom3D, {}});
QOR_REGISTER(ContextualTestLive).Kind(2).Extends("CtxLiveFtr").Answers<QORIZviLiveStructure>();

namespace {

class Contextual : public QORTestSupport::PartDocumentTest {
 protected:
  static QORIDescendants_var Children(const QORISpecObject_var& father) { return As<QORIDescendants>(father); }
};

TEST_F(Contextual, ALiveFeatureThatWasUpToDateStaysSoWhenItsChildrenChange) {
  const auto live = Make("CtxLiveFtr", L"Live");
  const auto sketch = Make("Sketch", L"Sketch");
  const auto other = Make("Sketch", L"Other");
  live->SetUpToDate(1);
  ASSERT_EQ(Children(live)->Append(sketch), S_OK);
  EXPECT_NE(live->IsUpToDate(QORBaseUnknown_var()), 0);
  ASSERT_EQ(Children(live)->AddChild(other, 1), S_OK);
  EXPECT_NE(live->IsUpToDate(QORBaseUnknown_var()), 0);
  ASSERT_EQ(Children(live)->SetPosition(other, 2), S_OK);
  EXPECT_NE(live->IsUpToDate(QORBaseUnknown_var()), 0);
  EXPECT_TRUE(Children(live)->GetChildAtPosition(1) == sketch);
  ASSERT_EQ(Children(live)->RemoveChild(other), S_OK);
  EXPECT_NE(live->IsUpToDate(QORBaseUnknown_var()), 0);
  EXPECT_EQ(Children(live)->GetNumberOfChildren(), 1);
}

TEST_F(Contextual, AFeatureThatWasNotUpToDateOrIsNotLiveIsLeftToItsUpdate) {
  const auto live = Make("CtxLiveFtr", L"Live");
  const auto sketch = Make("Sketch", L"Sketch");
  ASSERT_EQ(Children(live)->Append(sketch), S_OK);
  live->SetUpToDate(0);
  ASSERT_EQ(Children(live)->RemoveChild(sketch), S_OK);
  EXPECT_EQ(live->IsUpToDate(QORBaseUnknown_var()), 0);

  // An element is no live feature: its change of children marks it as any change does.
  const auto element = Make("CtxGeomElt", L"Element");
  element->SetUpToDate(1);
  ASSERT_EQ(Children(element)->Append(Make("Sketch", L"Held")), S_OK);
  EXPECT_EQ(element->IsUpToDate(QORBaseUnknown_var()), 0);
}

TEST_F(Contextual, TheContextualValueIsUnsetUntilSet) {
  const auto manager = As<QORIZviContextualManager>(Make("Sketch", L"Sketch"));
  ASSERT_TRUE(manager);
  int value = 7;
  EXPECT_EQ(manager->GetContextualValue(value), E_FAIL);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(manager->SetContextualValue(0), S_OK);
  EXPECT_EQ(manager->GetContextualValue(value), S_OK);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(manager->SetContextualValue(3), S_OK);
  EXPECT_EQ(manager->GetContextualValue(value), S_OK);
  EXPECT_EQ(value, 3);
  int other = 7;
  EXPECT_EQ(As<QORIZviContextualManager>(Make("CtxGeomElt", L"Other"))->GetContextualValue(other), E_FAIL);
}

TEST_F(Contextual, AnElementIsAggregatedUnderAFeatureButNotUnderARoot) {
  const auto underFeature = Make("CtxGeomElt", L"UnderFeature");
  const auto underRoot = Make("CtxGeomElt", L"UnderRoot");
  const auto alone = Make("CtxGeomElt", L"Alone");
  ASSERT_EQ(Children(Make("CtxPlainFtr", L"Feature"))->Append(underFeature), S_OK);
  ASSERT_EQ(Children(Make(MfTool, L"Body"))->Append(underRoot), S_OK);

  int answer = -1;
  EXPECT_EQ(As<QORIZviContextualManager>(underFeature)->IsAggregatedUnderFeature(answer), S_OK);
  EXPECT_EQ(answer, 1);
  answer = -1;
  EXPECT_EQ(As<QORIZviContextualManager>(underRoot)->IsAggregatedUnderFeature(answer), S_OK);
  EXPECT_EQ(answer, 0);
  answer = -1;
  EXPECT_EQ(As<QORIZviContextualManager>(alone)->IsAggregatedUnderFeature(answer), S_OK);
  EXPECT_EQ(answer, 0);
}

}  // namespace
