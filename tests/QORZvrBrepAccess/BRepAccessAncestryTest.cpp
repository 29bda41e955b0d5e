// What the choice among the descendants of an access of a pad (a box of 100 x 50 x 20) refuses, and what an
// invalid access finds before and after it.

#include <gtest/gtest.h>

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"

namespace {

constexpr const char* kNonFollowError = "QORBRepAccessImpl::UnGroupForNonFollow Error";

class PadAncestry : public ::testing::Test {
 protected:
  void SetUp() override {
    pad.Open();
    edge = pad.Decode(1, 50, 0, 20);
    ASSERT_TRUE(edge);
    impl = dynamic_cast<QORBRepAccessImpl*>(edge->GetImpl(0));
    ASSERT_NE(impl, nullptr);
  }
  void TearDown() override {
    impl = nullptr;
    edge = {};
    pad.Close();
  }

  PadDocument pad;
  QORIBRepAccess_var edge;
  QORBRepAccessImpl* impl = nullptr;
};

TEST_F(PadAncestry, TheChoiceAmongDescendantsRefusesWhatItCannotChooseFrom) {
  QORListPtrQORBrpObject nodes;
  edge->GetNodes(nodes);
  ASSERT_EQ(nodes.Size(), 2);
  QORListPtrQORBrpObject single;
  single.Append(nodes[1]);
  struct Case {
    QORBrpScope* scope;
    QORBRepAccessFactory* factory;
    const QORListPtrQORBrpObject* descendants;
    int code;
  };
  const Case cases[] = {
      {nullptr, pad.factory, &nodes, 9001}, {pad.pad, nullptr, &nodes, 9001}, {pad.pad, pad.factory, &single, 9002}};
  for (const Case& refused : cases) {
    QORList<QORHandle<QORIBRepAccess>> out;
    out.Append(edge);
    QORBreadcrumbRecorder crumbs;
    EXPECT_EQ(impl->UnGroupForNonFollow(refused.scope, 0, 2, *refused.descendants, refused.factory, out), E_FAIL);
    EXPECT_TRUE(crumbs.Has(refused.code, kNonFollowError)) << refused.code;
    // Nothing is left in the list for a caller that reads it anyway.
    EXPECT_TRUE(out.IsEmpty()) << refused.code;
  }
}

TEST_F(PadAncestry, AnInvalidAccessHasNoAncestorsAndNoDescendants) {
  edge->SwapValidity(false);
  pad.pad->SetPassive(true);
  EXPECT_TRUE(edge->GetBRepAncestors(QORISpecObject_var(), 0).IsEmpty());
  EXPECT_TRUE(edge->UnGroup(QORISpecObject_var(), 0).IsEmpty());
  EXPECT_TRUE(impl->GetAncestorAccesses(pad.pad, 0, 2).IsEmpty());
  EXPECT_TRUE(impl->GetDescendantAccesses(pad.pad, 0, 2).IsEmpty());
  pad.pad->SetPassive(false);
}

}  // namespace
