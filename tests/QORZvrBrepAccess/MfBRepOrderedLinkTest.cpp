// Whether the support and operand links of B-rep sub-element features are ordered.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cstdlib>
#include <initializer_list>

#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/TreeEditing/QORIZviOrderedLink.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepOrderedLink.h"
#include "MfBRepFixture.h"

namespace {

class MfBRepOrderedLinkTest : public MfBRepFixture {
 protected:
  MfBRepOrderedLinkTest() : MfBRepFixture(L"Face.1") {}

  // Gives -1 when the feature does not answer the interface, a value distinct from 0, not ordered,
  // and 1, ordered.
  int Answer(const char* role) {
    const auto link = As<QORIZviOrderedLink>(feature_);
    EXPECT_TRUE(link);
    return link ? link->ReferencesSpecification(role) : -1;
  }
  void SetSupport(std::uint32_t supportFlag) {
    // The call sets type, mode and flags together, so the current type and mode are read back and
    // passed in again; only the flags differ between rows.
    brep_->SetBRepFlags(brep_->GetBRepType(), brep_->GetSuperBRepMode(), MfPermanentBody | supportFlag);
  }
};

TEST_F(MfBRepOrderedLinkTest, AnInitialSupportIsNotOrderedAndLeavesItsBreadcrumb) {
  const struct {
    std::uint32_t flag;
    int ordered;
  } table[] = {{MfInitialFeatureSupport, 0},
               {MfLastFeatureSupport, 1},
               {MfSelectingFeatureSupport, 1},
               {MfDefaultFeatureSupport, 1},
               {MfNoFeatureSupport, 1}};
  for (const auto& entry : table) {
    SetSupport(entry.flag);
    // Created anew for each row and after the flags are set, so it records this one query. The
    // breadcrumb must be there exactly when the answer is 0.
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(Answer("Support"), entry.ordered) << entry.flag;
    EXPECT_EQ(recorder.Has(-13451, "QORMfBRepOrderedLink::ReferencesSpecification Support_Last"), entry.ordered == 0)
        << entry.flag;
  }
}

TEST_F(MfBRepOrderedLinkTest, OperandsOfAnOrdinaryFeatureAndOtherRolesAreOrdered) {
  // The initial support is the one setting that makes "Support" unordered. With it, "support"
  // still answering 1 shows that the role is compared with its case, and a null role is accepted
  // too.
  SetSupport(MfInitialFeatureSupport);
  for (const char* role :
       std::initializer_list<const char*>{"FirstOperand", "SecondOperand", "Operand", "support", "", nullptr})
    EXPECT_EQ(Answer(role), 1) << (role ? role : "(null)");
}

TEST(MfBRepOrderedLink, WithoutTheBRepInterfacesEveryLinkIsOrderedSilently) {
  // Made on its own and not reached through a feature, so there are no B-rep interfaces to ask and
  // even "Support" gets the default answer.
  const auto link = QORMake<QORMfBRepOrderedLink>();
  ASSERT_TRUE(link);
  QORBreadcrumbRecorder recorder;
  for (const char* role : {"Support", "FirstOperand", "SecondOperand"})
    EXPECT_EQ(link->ReferencesSpecification(role), 1);
  EXPECT_TRUE(recorder.Breadcrumbs().empty());
}

/// An intersection edge of a given type, in a container of its own; -1 stores the unused type 6, which
/// does not read.
struct TestEdge {
  explicit TestEdge(int type) {
    container = QORMake<QORFeatCont>("QORFeatCont");
    const auto asContainer = As<QORIContainer>(container);
    const QORISpecObject_var startUp =
        FindStartUp("QORISpecObject", MfIntersectionEdge, MfIntersectionEdge, asContainer);
    if (startUp) edge = startUp->Instanciate(QORUnicodeString(L"Edge.1"), asContainer, 0);
    // The type is stored in the ten-thousands with 1 added: type 0 gives 1, type 2 gives 20001,
    // and -1 gives 60001. If the start-up is missing, edge stays null, which the tests check
    // before asking.
    if (const auto access = edge ? As<QORISpecAttrAccess>(edge) : QORISpecAttrAccess_var())
      access->SetInteger(QORKeySetKivo::GetKeyFeatureIntersectionEdgeResolution(access),
                         (type < 0 ? 6 : type) * 10000 + 1);
  }
  ~TestEdge() { container->Close(); }
  int Answer(const char* role) const {
    const auto link = As<QORIZviOrderedLink>(edge);
    return link ? link->ReferencesSpecification(role) : -1;
  }
  QORFeatCont_var container;
  QORISpecObject_var edge;
};

TEST(MfBRepOrderedLink, OperandsOfAStandardIntersectionEdgeAreNotOrdered) {
  // A stored type that does not read is treated like type 0: both leave the operands unordered,
  // while a role that is no operand stays ordered.
  for (const int type : {0, -1}) {
    const TestEdge test(type);
    ASSERT_TRUE(test.edge);
    EXPECT_EQ(test.Answer("FirstOperand"), 0) << type;
    EXPECT_EQ(test.Answer("SecondOperand"), 0) << type;
    EXPECT_EQ(test.Answer("Name"), 1) << type;
  }
}

TEST(MfBRepOrderedLink, OperandsOfOtherIntersectionEdgesFollowTheSwitch) {
  // The environment is shared by a whole process, so a change to the variable here would otherwise
  // reach other tests.
  QOR_TEST_IN_OWN_PROCESS();
  // Removes a value inherited from the caller's environment, so that the answers below are those
  // of an unset switch.
  unsetenv("SEMANTIC_EDGE_ORDEREDLINK");
  for (const int type : {1, 2, 3, 7}) {
    const TestEdge test(type);
    ASSERT_TRUE(test.edge);
    EXPECT_EQ(test.Answer("FirstOperand"), 1) << type;
    EXPECT_EQ(test.Answer("SecondOperand"), 1) << type;
  }
}

TEST(MfBRepOrderedLink, TheSwitchOffLeavesNoOperandOrdered) {
  QOR_TEST_IN_OWN_PROCESS();
  setenv("SEMANTIC_EDGE_ORDEREDLINK", "0", 1);
  // Type 1 is ordered while the variable is unset, so the 0 for both operands can only come from
  // the switch.
  const TestEdge test(1);
  ASSERT_TRUE(test.edge);
  EXPECT_EQ(test.Answer("FirstOperand"), 0);
  EXPECT_EQ(test.Answer("SecondOperand"), 0);
}

}  // namespace
