// An instance of a user feature as the host keeps it: the inputs it takes under the roles its template gave
// them, the members it aggregates and the member it gives out as its result.

#include <gtest/gtest.h>

#include <tuple>

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/ExternalLinks/QORIExternalView.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/UserFeatures/QORISpecificElement.h"
#include "Host/Modeler/UserFeatures/QORUserFeatureInstanceExt.h"
#include "Host/Product/QORIUserFeatureSpec.h"
#include "Host/Product/QORZviUdfServices.h"

// Checks an instance of a user feature through the interfaces it answers. The fixture makes the
// instance and three plain features, and each test wires them up: TakeInput puts a feature under a
// role, Aggregate makes it a member, and the result attribute names the member given out.
// QORISpecificElement then answers for the roles, QORIExternalView for what is pointed at and
// published, and QORIUserFeatureSpec for membership. Inputs and members are kept apart, so wiring
// one kind does not answer for the other.
QOR_DECLARE_STARTUPS(UserFeatureInstanceTests, {"UserFeatureInstanceTestInput", "", "", "", {}});

namespace {

class UserFeatureInstance : public ::testing::Test {
 protected:
  void SetUp() override {
    container_ = QORMake<QORFeatCont>("QORFeatCont");
    instance_ = Make("UdfFeature", "UserFeature.1");
    surface_ = Make("UserFeatureInstanceTestInput", "Surface.1");
    line_ = Make("UserFeatureInstanceTestInput", "Line.1");
    member_ = Make("UserFeatureInstanceTestInput", "Extrusion.1");
  }
  void TearDown() override { container_->Close(); }
  // Instantiates the start-up of the given type in the fixture's container, or gives an empty
  // handle when there is none.
  QORISpecObject_var Make(const char* type, const char* name) {
    const QORIContainer_var container = As<QORIContainer>(container_);
    QORISpecObject_var startUp = FindStartUp("QORISpecObject", type, type, container);
    return startUp ? startUp->Instanciate(QORUnicodeString(name), container, 0) : QORISpecObject_var();
  }
  QORISpecAttrAccess_var Access() const { return As<QORISpecAttrAccess>(instance_); }
  /// Gives the instance its inputs, each under the role of the same rank.
  void TakeInputs(std::initializer_list<QORISpecObject_var> inputs, const QORListValQORUnicodeString& roles) {
    // Role lists count from 1, so the rank is raised before it is used: the first input takes
    // roles[1], the second roles[2]. The list must hold at least as many roles as there are
    // inputs.
    int rank = 0;
    for (const QORISpecObject_var& input : inputs)
      ASSERT_EQ(QORUserFeatureInstanceExt::TakeInput(instance_, roles[++rank], input), S_OK);
  }
  // Appends the member, as position 0 stands for the end of the list. The attribute need not be
  // added first, since an instance made from "UdfFeature" already has it.
  void Aggregate(const QORISpecObject_var& member) {
    Access()->SetSpecObject(Access()->GetAttrKey(MaUdfMembers), member.Get(), 0);
  }
  // A feature that stands under no role gives S_OK with an empty list. An empty handle must not be
  // passed, as the query refuses it with E_INVALIDARG and the check in here would fail.
  QORListValQORUnicodeString RolesOf(const QORISpecObject_var& feature) const {
    QORListValQORUnicodeString roles;
    EXPECT_EQ(As<QORISpecificElement>(instance_)->GetRoleNames(feature, roles), S_OK);
    return roles;
  }

  QORFeatCont_var container_;
  QORISpecObject_var instance_, surface_, line_, member_;
  const QORUnicodeString surfaceRole_{L"Surface"}, directionRole_{L"Direction"};
};

}  // namespace

TEST_F(UserFeatureInstance, ItTakesEachInputUnderItsRoleAndPointsAtItsInputsOutsideItself) {
  // The surface is taken twice, under the first and the third role, with the line between them.
  TakeInputs({surface_, line_, surface_}, {surfaceRole_, directionRole_, QORUnicodeString(L"Reference")});
  const auto specific = As<QORISpecificElement>(instance_);
  ASSERT_TRUE(specific);
  EXPECT_EQ(RolesOf(line_), QORListValQORUnicodeString{directionRole_});
  EXPECT_EQ(RolesOf(surface_), (QORListValQORUnicodeString{surfaceRole_, QORUnicodeString(L"Reference")}))
      << "one input may stand under two roles";
  EXPECT_TRUE(RolesOf(member_).IsEmpty());
  EXPECT_EQ(specific->IsUsedUnder(line_, directionRole_), 1);
  EXPECT_EQ(specific->IsUsedUnder(line_, surfaceRole_), 0);
  EXPECT_EQ(specific->IsUsedUnder(QORBaseUnknown_var(), directionRole_), 0);
  QORListValQORUnicodeString roles;
  EXPECT_EQ(specific->GetRoleNames(QORBaseUnknown_var(), roles), E_INVALIDARG);

  QORListValQORISpecObject_var pointing, external;
  const auto view = As<QORIExternalView>(instance_);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->GetExternalSpecifications(pointing, external), S_OK);
  // The instance itself is the one that points, and the three inputs taken come down to two
  // features: surface, then line.
  EXPECT_EQ(pointing, QORListValQORISpecObject_var{instance_});
  EXPECT_EQ(external, (QORListValQORISpecObject_var{surface_, line_})) << "each input once, in order";
  EXPECT_EQ(view->IsExternalViewShown(), 0);
}

TEST_F(UserFeatureInstance, ADeletedInputLeavesItsRoleWithoutInputAndTheOthersUnderTheirs) {
  TakeInputs({surface_, line_}, {surfaceRole_, directionRole_});
  // The surface held rank 1 and the line rank 2. If the inputs closed up after the deletion, the
  // line would slide under "Surface"; the checks below rule that out.
  As<LifeCycleObject>(surface_)->remove(0);
  EXPECT_TRUE(RolesOf(line_).Locate(directionRole_)) << "the line keeps its role";
  EXPECT_FALSE(RolesOf(line_).Locate(surfaceRole_));
  QORListValQORISpecObject_var pointing, external;
  As<QORIExternalView>(instance_)->GetExternalSpecifications(pointing, external);
  EXPECT_EQ(external, QORListValQORISpecObject_var{line_});

  // A role taken again holds the new input in place of the old.
  ASSERT_EQ(QORUserFeatureInstanceExt::TakeInput(instance_, directionRole_, member_), S_OK);
  EXPECT_TRUE(RolesOf(line_).IsEmpty());
  EXPECT_EQ(RolesOf(member_), QORListValQORUnicodeString{directionRole_});
  // "Surface" is still listed although its input was deleted, and taking "Direction" again added
  // no second entry.
  EXPECT_EQ(Access()->GetListOfStrings(Access()->GetAttrKey(MaUdfInputRoles)),
            (QORListValQORUnicodeString{surfaceRole_, directionRole_}));

  // Three refusals in turn: an empty role, an empty input, and a target that is a plain feature
  // and no instance.
  for (const auto& [instance, role, input] :
       {std::tuple{instance_, QORUnicodeString(), line_}, std::tuple{instance_, surfaceRole_, QORISpecObject_var()},
        std::tuple{line_, surfaceRole_, member_}})
    EXPECT_EQ(QORUserFeatureInstanceExt::TakeInput(instance, role, input), E_INVALIDARG);
  const auto bare = Make("UdfFeature", "UserFeature.2");
  // The lists still hold what the query on the first instance gave, and must be emptied so that
  // this is not taken for the answer of the bare one.
  pointing.RemoveAll();
  external.RemoveAll();
  As<QORIExternalView>(bare)->GetExternalSpecifications(pointing, external);
  EXPECT_TRUE(external.IsEmpty()) << "an instance that takes nothing points at nothing";
}

TEST_F(UserFeatureInstance, ARoleIsAKeyThatGivesItsInput) {
  TakeInputs({surface_, line_}, {surfaceRole_, directionRole_});
  const auto specific = As<QORISpecificElement>(instance_);
  EXPECT_TRUE(specific->IsKeyQueryApplicable());
  QORListValQORBaseUnknown_var objects;
  bool known = false;
  EXPECT_EQ(specific->GetObjectsOfKey(directionRole_, objects, known), S_OK);
  EXPECT_TRUE(known);
  EXPECT_EQ(objects, QORListValQORBaseUnknown_var{line_});
  objects.RemoveAll();
  Aggregate(member_);
  // An unknown key is no error: the call gives S_OK and the answer lies in known. It was true from
  // the query before, so the false is written by this call.
  EXPECT_EQ(specific->GetObjectsOfKey(QORUnicodeString(L"Top"), objects, known), S_OK);
  EXPECT_FALSE(known) << "no role, and no member that tells its own keys";
  EXPECT_TRUE(objects.IsEmpty());
}

TEST_F(UserFeatureInstance, ItAggregatesItsMembersAndPublishesTheOneItGivesOut) {
  Aggregate(member_);
  const auto view = As<QORIExternalView>(instance_);
  QORListValQORISpecObject_var published;
  EXPECT_EQ(view->GetPublishedSpecifications(published), S_OK);
  EXPECT_TRUE(published.IsEmpty()) << "it gives nothing out yet";
  // Being a member is not enough to be published. The view gives out the feature that the result
  // attribute points at.
  Access()->SetSpecObject(Access()->GetAttrKey(MaResultOUT), member_.Get());
  EXPECT_EQ(view->GetPublishedSpecifications(published), S_OK);
  EXPECT_EQ(published, QORListValQORISpecObject_var{member_});

  int member = 0;
  EXPECT_EQ(As<QORIUserFeatureSpec>(instance_)->IsAMember(member_, member), S_OK);
  EXPECT_EQ(member, 1);
  EXPECT_EQ(As<QORIUserFeatureSpec>(instance_)->IsAMember(surface_, member), S_OK);
  EXPECT_EQ(member, 0) << "an input is no member";
  // A user feature is recognised by a wider test than an instance: the check below makes a
  // "UserFeatureSpec" that does not answer the interface for roles.
  EXPECT_EQ(QORZviUdfServices::IsAUserFeature(instance_), S_OK);
  EXPECT_FALSE(As<QORISpecificElement>(Make("UserFeatureSpec", "Template.1")))
      << "a user feature that is no instance takes no inputs";
}
