// The visu group of a geometrical set: its creation, activity, name and links.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Groups/QORIVisuGroup.h"
#include "Host/Modeler/Groups/QORIVisuGroupManage.h"
#include "Kivaform/MF0ROOT/QORMfVisuGroupExt.h"

namespace {

// Opens a new part document for each test and puts one geometrical set in it, on which the test
// then works. The set answers two interfaces: QORIVisuGroup creates the group, QORIVisuGroupManage
// reads and edits it. The group itself is a separate feature that the set refers to through its
// "VisGrp" attribute, so a test can compare what the set reports with what the feature holds.
class VisuGroup : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QORDocumentServices::New("QORPart", document_), S_OK);
    set_ = Make(L"Set");
    ASSERT_TRUE(set_);
  }
  void TearDown() override { QORDocumentServices::Close(document_); }

  QORISpecObject_var Make(const wchar_t* name) {
    const auto container = As<QORIContainer>(document_->Container("QORPrtCont"));
    // The start-up "Open_body" is filed in the catalog "WFSTool", so both names are needed to find
    // it. A failed search ends in a null feature, which the assertion in SetUp catches before a
    // test body runs.
    const auto found = FindStartUp(QORISpecObject::InterfaceName(), "Open_body", "WFSTool", container);
    return found ? found->Instanciate(name, container, 0) : QORISpecObject_var();
  }
  // Reads the attribute again on each call, so it gives the group that the set refers to at that
  // moment. A test that needs the earlier group after a replacement or a removal must keep it
  // beforehand.
  QORISpecObject_var Group() {
    const auto access = As<QORISpecAttrAccess>(set_);
    return access->GetSpecObject(access->GetAttrKey("VisGrp"), 0);
  }
  QORIVisuGroupManage_var Manage() { return As<QORIVisuGroupManage>(set_); }

  QORDocument_var document_;
  QORISpecObject_var set_;
};

TEST_F(VisuGroup, ANewGroupIsActiveAndLinksItsFeaturesInOrder) {
  const auto first = Make(L"First"), second = Make(L"Second");
  EXPECT_EQ(QORZvrIsAVisuGroup(set_), 0);
  ASSERT_EQ(As<QORIVisuGroup>(set_)->CreateVisuGroup(L"Shown", {first, second}), S_OK);
  EXPECT_EQ(QORZvrIsAVisuGroup(set_), 1);
  EXPECT_EQ(Group()->GetType().Str(), "VisGrp");
  EXPECT_EQ(Manage()->GetActivity(), 1);
  const auto links = Manage()->GetLinks();
  ASSERT_TRUE(links);
  EXPECT_EQ(*links, (QORListValQORISpecObject_var{first, second}));
  QORUnicodeString name;
  EXPECT_EQ(Manage()->GetName(name), S_OK);
  EXPECT_EQ(name.Str(), L"Shown");
  const auto alias = As<QORIAlias>(Group());
  ASSERT_TRUE(alias) << "the name is the group's alias";
  EXPECT_EQ(alias->GetAlias().Str(), L"Shown");
}

TEST_F(VisuGroup, TheGroupIsRenamedThroughTheSet) {
  ASSERT_EQ(As<QORIVisuGroup>(set_)->CreateVisuGroup(L"Before", {Make(L"A")}), S_OK);
  EXPECT_EQ(Manage()->SetName(L"After"), S_OK);
  QORUnicodeString name;
  EXPECT_EQ(Manage()->GetName(name), S_OK);
  EXPECT_EQ(name.Str(), L"After");
  EXPECT_EQ(Manage()->RemoveVisuGroup(), S_OK);
  EXPECT_EQ(Manage()->SetName(L"Again"), E_FAIL) << "without a group there is nothing to name";
}

TEST_F(VisuGroup, ActivityAndLinksAreEditedAndASecondGroupReplacesTheFirst) {
  ASSERT_EQ(As<QORIVisuGroup>(set_)->CreateVisuGroup(L"G", {Make(L"A")}), S_OK);
  const auto first = Group();
  // An activity is kept as 0 or 1: the request 5 is accepted and reads back as 1.
  EXPECT_EQ(Manage()->SetActivity(5), S_OK);
  EXPECT_EQ(Manage()->GetActivity(), 1);
  EXPECT_EQ(Manage()->SetActivity(0), S_OK);
  EXPECT_EQ(Manage()->GetActivity(), 0);
  const auto other = Make(L"B");
  EXPECT_EQ(Manage()->SetLinks({other}), S_OK);
  EXPECT_EQ(*Manage()->GetLinks(), QORListValQORISpecObject_var{other});
  EXPECT_EQ(Manage()->SetLinks({}), S_OK);
  // An empty list of links is still a list, whereas a set without a group gives no list at all.
  EXPECT_TRUE(Manage()->GetLinks()->IsEmpty());

  ASSERT_EQ(As<QORIVisuGroup>(set_)->CreateVisuGroup(L"H", {}), S_OK);
  EXPECT_NE(Group(), first);
  EXPECT_FALSE(first->IsStartUp()) << "the old group stays in the container";
  EXPECT_EQ(first->GetFeatContainer(), set_->GetFeatContainer());
}

TEST_F(VisuGroup, ARemovedGroupLeavesTheSetWithout) {
  ASSERT_EQ(As<QORIVisuGroup>(set_)->CreateVisuGroup(L"G", {Make(L"A")}), S_OK);
  const auto group = Group();
  EXPECT_EQ(Manage()->RemoveVisuGroup(), S_OK);
  EXPECT_EQ(QORZvrIsAVisuGroup(set_), 0);
  EXPECT_EQ(Manage()->GetActivity(), 0);
  // The name starts non-empty so that the check below proves that GetName clears it when there is
  // no group.
  QORUnicodeString name = L"x";
  Manage()->GetName(name);
  EXPECT_TRUE(name.IsEmpty());
  EXPECT_FALSE(Manage()->GetLinks());
  EXPECT_EQ(Manage()->SetActivity(1), E_FAIL);
  EXPECT_TRUE(group) << "the group feature itself stays";
}

TEST_F(VisuGroup, WithoutAContainerNoGroupIsMadeAndNoneIsReported) {
  // An extension that reaches no set has no container to find the start-up in.
  const auto alone = QORMake<QORMfVisuGroupExt>();
  EXPECT_EQ(alone->CreateVisuGroup(L"G", {Make(L"A")}), E_FAIL);
  EXPECT_EQ(QORZvrIsAVisuGroup(alone), 0);
}

}  // namespace
