// Whether two accesses of a pad (a box of 100 x 50 x 20) designate the same element, and whether an access
// resolves in a scope.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"

namespace {

// Compares accesses decoded from the same pad by result, by label and by equality, then asks
// whether one resolves in a scope, is manifold, is named by a domain or is impacted by a feature.
// Tests that need two accesses on one element use DecodeNew, so a match cannot come from sharing
// an implementation. Several tests also record breadcrumbs, because the trace tells which path
// gave an answer that looks the same from outside. The pad is opened for each test and closed
// after it, and the accesses are locals of the test body, gone by then.
class PadSameness : public ::testing::Test {
 protected:
  void SetUp() override { pad.Open(); }
  void TearDown() override { pad.Close(); }

  // The start value -2 is none of the answers the tests expect (1 same, 0 different, -1 failed),
  // so a comparison that never writes its result shows up.
  static int SameResult(const QORIBRepAccess_var& first, const QORIBRepAccess_var& second, HRESULT& status) {
    int same = -2;
    status = As<QORIBRepAccessPriv>(first)->IsSameResult(second, nullptr, same);
    return same;
  }
  // Returns a reference into the implementation, good only while the caller keeps its handle on
  // the access.
  static QORBRepAccessImpl& Impl(const QORIBRepAccess_var& access) {
    return *dynamic_cast<QORBRepAccessImpl*>(access->GetImpl(0));
  }

  PadDocument pad;
};

TEST_F(PadSameness, AnAccessIsEqualToItselfThroughAnyOfItsInterfaces) {
  const QORIBRepAccess_var top = pad.Decode(2, 50, 25, 20);
  // The face interface is another way into the same object, so equality must not depend on which
  // interface pointer is passed.
  const auto face = As<QORIRSur>(top);
  ASSERT_TRUE(face);
  EXPECT_NE(top->IsEqual(face.Get()), 0);
  EXPECT_EQ(top->IsEqual(nullptr), 0);
}

TEST_F(PadSameness, TwoAccessesOfOneElementAreTheSameAndThoseOfTwoAreNot) {
  struct Element {
    short dimension;
    double x, y, z;
  };
  // A face (its own naming node), an edge and a vertex (named by the nodes of their faces).
  const Element elements[] = {{2, 50, 25, 20}, {1, 50, 0, 20}, {0, 0, 0, 20}};
  // Each entry has the dimension of the one above it but lies elsewhere: the bottom face against
  // the top, the edge at y = 50 against the one at y = 0, and two opposite corners.
  const Element others[] = {{2, 50, 25, 0}, {1, 50, 50, 20}, {0, 100, 50, 0}};
  for (int index = 0; index < 3; ++index) {
    const Element& one = elements[index];
    const Element& other = others[index];
    const QORIBRepAccess_var first = pad.DecodeNew(one.dimension, one.x, one.y, one.z);
    const QORIBRepAccess_var second = pad.DecodeNew(one.dimension, one.x, one.y, one.z);
    const QORIBRepAccess_var third = pad.DecodeNew(other.dimension, other.x, other.y, other.z);
    ASSERT_TRUE(first && second && third);
    // The comparisons below mean something only if the two accesses do not share an
    // implementation; otherwise identity alone would make them equal.
    ASSERT_NE(first->GetImpl(0), second->GetImpl(0)) << "dimension " << one.dimension;
    HRESULT status = E_FAIL;
    EXPECT_EQ(SameResult(first, second, status), 1) << "dimension " << one.dimension;
    EXPECT_EQ(status, S_OK);
    // Being different is a proper answer, 0 with S_OK, and not the failure that a missing access
    // gives.
    EXPECT_EQ(SameResult(first, third, status), 0) << "dimension " << one.dimension;
    EXPECT_EQ(status, S_OK);
    EXPECT_TRUE(first->IsSameBRep(second)) << "dimension " << one.dimension;
    EXPECT_FALSE(first->IsSameBRep(third)) << "dimension " << one.dimension;
    // Comparison by label must agree with comparison by element, for the match and for the
    // mismatch.
    EXPECT_TRUE(first->IsSameBRepLabel(second, MfDefaultBRepType)) << "dimension " << one.dimension;
    EXPECT_FALSE(first->IsSameBRepLabel(third, MfDefaultBRepType)) << "dimension " << one.dimension;
    EXPECT_NE(first->IsEqual(second.Get()), 0) << "dimension " << one.dimension;
    EXPECT_EQ(first->IsEqual(third.Get()), 0) << "dimension " << one.dimension;
  }
}

TEST_F(PadSameness, NodesNamedInSwappedOrderAreTheSameElement) {
  const QORIBRepAccess_var edge = pad.DecodeNew(1, 50, 0, 20);
  ASSERT_TRUE(edge);
  QORListPtrQORBrpObject nodes;
  edge->GetNodes(nodes);
  ASSERT_EQ(nodes.Size(), 2);
  QORListPtrQORBrpObject swapped;
  // The list counts from 1, so appending element 2 and then element 1 reverses the pair.
  swapped.Append(nodes[2]);
  swapped.Append(nodes[1]);
  // Builds an access from the same topology and scope with the nodes given by hand, so the order
  // of the names is the only difference between the two.
  const QORIBRepAccess_var other = pad.factory->GetBRep(edge->GetTopology(), swapped, pad.pad, MfREdgeElement,
                                                        MfSelectInitNew, BRepAccessVersion_CURRENT);
  ASSERT_TRUE(other);
  QORBreadcrumbRecorder crumbs;
  EXPECT_TRUE(edge->IsSameBRep(other));
  // Being the same is not enough: the breadcrumb shows that the match was found through the
  // swapped order and not because the nodes had been put back in place.
  EXPECT_TRUE(crumbs.Has(23011972, "issame interverted;"));
}

TEST_F(PadSameness, AnInvalidAccessIsTheSameAsNothing) {
  const QORIBRepAccess_var first = pad.DecodeNew(2, 50, 25, 20);
  const QORIBRepAccess_var second = pad.DecodeNew(2, 50, 25, 20);
  // A missing access is simply not the same and raises nothing, unlike the result comparison,
  // which fails with -1.
  EXPECT_FALSE(first->IsSameBRep(QORIBRepAccess_var()));
  // Both accesses still designate the one top face; making their scope passive is what takes the
  // match away.
  pad.pad->SetPassive(true);
  EXPECT_FALSE(first->IsSameBRep(second));
  EXPECT_FALSE(first->IsSameBRepLabel(second, MfDefaultBRepType));
  // The scope is made active again before TearDown closes the document.
  pad.pad->SetPassive(false);
}

TEST_F(PadSameness, AResultComparisonWithNothingFailsWithItsBreadcrumb) {
  const QORIBRepAccess_var top = pad.Decode(2, 50, 25, 20);
  QORBreadcrumbRecorder crumbs;
  HRESULT status = S_OK;
  // The result is -1 and not 0, so a caller can tell a comparison that failed from two different
  // elements.
  EXPECT_EQ(SameResult(top, QORIBRepAccess_var(), status), -1);
  EXPECT_EQ(status, E_FAIL);
  EXPECT_TRUE(crumbs.Has(9101, "QORBRepAccessImpl::IsSameResult Error"));
}

TEST_F(PadSameness, AnAccessResolvesInItsScopeButNotInNoScopeOrAnotherGraph) {
  const QORIBRepAccess_var top = pad.Decode(2, 50, 25, 20);
  QORBRepAccessImpl& impl = Impl(top);
  EXPECT_TRUE(impl.IsSolvable(pad.pad, MfDefaultBRepType));
  EXPECT_TRUE(impl.IsSolvable(pad.pad, MfFunctionalBRepType));
  // Recording starts after the two successful calls, so the breadcrumbs found below belong to the
  // refusals.
  QORBreadcrumbRecorder crumbs;
  EXPECT_FALSE(impl.IsSolvable(nullptr, MfDefaultBRepType));
  EXPECT_TRUE(crumbs.Has(5001, "QORBRepAccessImpl::IsSolvable scope nul"));
  PadDocument other;
  other.Open();
  // The other pad is a live scope, so the refusal has its own code, 5002, apart from 5001 for no
  // scope at all.
  EXPECT_FALSE(impl.IsSolvable(other.pad, MfDefaultBRepType));
  EXPECT_TRUE(crumbs.Has(5002, "QORBRepAccessImpl::IsSolvable graph diff"));
  other.Close();
}

TEST_F(PadSameness, ABoxEdgeIsManifoldAndAFaceIsNotAskedAtAll) {
  for (const short dimension : {short{2}, short{1}}) {
    const QORIBRepAccess_var access = dimension == 2 ? pad.Decode(2, 50, 25, 20) : pad.Decode(1, 50, 0, 20);
    // Starts at -1, so that the 0 expected below must have been written by the call.
    int flag = -1;
    QORBreadcrumbRecorder crumbs;
    EXPECT_EQ(Impl(access).IsNonManifold(flag), S_OK) << "dimension " << dimension;
    EXPECT_EQ(flag, 0);
    // A manifold edge and a face are ordinary cases and must leave no trace.
    EXPECT_TRUE(crumbs.Codes().empty());
  }
}

TEST_F(PadSameness, AFaceIsNotNamedByADomain) {
  const QORIBRepAccess_var top = pad.Decode(2, 50, 25, 20);
  int flag = -1;
  EXPECT_EQ(Impl(top).IsDefinedByDomainName(flag), S_OK);
  EXPECT_EQ(flag, 0);
  // The short form must agree with the form that returns a status and writes a flag.
  EXPECT_FALSE(Impl(top).IsDefinedByDomainName());
}

}  // namespace

namespace {

TEST_F(PadSameness, AFaceIsImpactedByThePadThatMadeItAndNotByAnUnrelatedFeature) {
  const QORIBRepAccess_var top = pad.Decode(2, 50, 25, 20);
  auto* features = dynamic_cast<QORFeatCont*>(pad.document->Container("QORPrtCont").Get());
  ASSERT_NE(features, nullptr);
  // Made in a container of the pad's own document, so only the lack of a link to the face, and not
  // a foreign document, can make the answer false.
  const QORISpecObject_var unrelated(features->CreateFeature(QORLateType::Intern("QORSpecObject")).Get());
  for (const QORMfBRepType type : {MfDefaultBRepType, MfRelimitedBRepType}) {
    EXPECT_TRUE(top->IsImpactedBy(pad.padFeature, type)) << type;
    EXPECT_FALSE(top->IsImpactedBy(unrelated, type)) << type;
  }
  // The form without a type must answer as the two typed ones do.
  EXPECT_TRUE(top->IsImpactedBy(pad.padFeature));
  EXPECT_FALSE(top->IsImpactedBy(unrelated));
}

}  // namespace
