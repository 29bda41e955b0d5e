// The type and privacy of geometrical sets, and the father's say in a change of type.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/QORIWFSTool.h"
#include "Host/Modeler/QORMfStartUpNames.h"

namespace {

class WFSToolManage : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(QORDocumentServices::New("QORPart", document_), S_OK); }
  void TearDown() override { QORDocumentServices::Close(document_); }

  QORISpecObject_var Make(const char* startUp, const char* catalog) {
    const auto container = As<QORIContainer>(document_->Container("QORPrtCont"));
    const auto found = FindStartUp(QORISpecObject::InterfaceName(), startUp, catalog, container);
    return found ? found->Instanciate(L"Set", container, 0) : QORISpecObject_var();
  }
  QORISpecObject_var GeometricalSet() { return Make("Open_body", "WFSTool"); }
  static long Stored(const QORISpecObject_var& set, const char* name) {
    const auto access = As<QORISpecAttrAccess>(set);
    return access->GetInteger(access->GetAttrKey(name));
  }

  QORDocument_var document_;
};

TEST_F(WFSToolManage, PrivacyIsStoredAsOneOfThreeModes) {
  const auto set = GeometricalSet();
  const auto tool = As<QORIWFSTool>(set);
  ASSERT_TRUE(tool);
  int mode = -1;
  EXPECT_EQ(tool->GetPrivate(mode), E_FAIL) << "public";
  EXPECT_EQ(mode, 0);
  const std::pair<int, long> cases[] = {{7, 1}, {2, 2}, {0, 0}, {1, 1}};
  for (const auto& [requested, stored] : cases) {
    EXPECT_EQ(tool->SetPrivate(requested), S_OK);
    EXPECT_EQ(Stored(set, "_PrivateTool"), stored) << requested;
  }
  EXPECT_EQ(tool->GetPrivate(mode), S_OK);
  EXPECT_EQ(mode, 1);
}

TEST_F(WFSToolManage, AHybridBodyIsOrderedWhateverItHolds) {
  const auto tool = As<QORIWFSTool>(Make("HybridBody", "HybridBody"));
  ASSERT_TRUE(tool);
  int type = 0;
  EXPECT_EQ(tool->GetType(type), S_OK);
  EXPECT_EQ(type, 1);
}

TEST_F(WFSToolManage, ATypeChangeIsStoredUnlessTheFatherRefusesIt) {
  const auto set = GeometricalSet();
  const auto tool = As<QORIWFSTool>(set);
  int type = -1;
  EXPECT_EQ(tool->GetType(type), S_OK);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(tool->SetType(5), S_OK) << "no father to ask";
  EXPECT_EQ(Stored(set, "_Type"), 1);
  EXPECT_EQ(tool->SetType(1), S_OK) << "already so";

  const auto body = Make(MfTool, MfTool);
  const auto inner = GeometricalSet();
  ASSERT_EQ(As<QORIDescendants>(body)->Append(inner), S_OK);
  testing::internal::CaptureStderr();
  EXPECT_EQ(As<QORIWFSTool>(inner)->SetType(1), E_FAIL) << "a body holds no ordered set";
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("is not authorized to be aggreagated under its father"), std::string::npos) << report;
  EXPECT_EQ(Stored(inner, "_Type"), 0);
  EXPECT_EQ(As<QORIWFSTool>(inner)->GetType(type), S_OK);
  EXPECT_EQ(type, 0) << "the cache keeps the stored type";
}

TEST_F(WFSToolManage, ARefreshReadsTheStoredTypeAgain) {
  const auto set = GeometricalSet();
  const auto tool = As<QORIWFSTool>(set);
  int type = -1;
  tool->GetType(type);
  const auto access = As<QORISpecAttrAccess>(set);
  access->SetInteger(access->GetAttrKey("_Type"), 1);
  EXPECT_EQ(tool->GetType(type), S_OK);
  EXPECT_EQ(type, 0) << "cached";
  EXPECT_EQ(tool->SetType(-1), S_OK);
  EXPECT_EQ(tool->GetType(type), S_OK);
  EXPECT_EQ(type, 1);
}

}  // namespace
