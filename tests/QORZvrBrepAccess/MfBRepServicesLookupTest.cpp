// The look-ups of the B-rep services on a pad of a part document: the feature of a scope and of a number,
// the containers and graph that go with them, and the breadcrumbs of scopes that name no feature.

#include <gtest/gtest.h>

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"

namespace {

// The last test looks for this text together with a code, 2001 or 2002. A change of wording in the
// service therefore fails that test even when the codes stay the same.
constexpr const char* kFindText = "QORMfBRepServices::FindFeature, erreur";

// Each test gets its own pad document, opened before it and closed after it. The scopes, feature,
// graph and container read through `pad` are used between those two calls only.
class ServicesLookup : public ::testing::Test {
 protected:
  void SetUp() override { pad.Open(); }
  void TearDown() override { pad.Close(); }
  // The feature's identifier, cast to the unsigned 32-bit type in which the number look-ups are
  // given it here.
  std::uint32_t PadNumber() const { return static_cast<std::uint32_t>(pad.padFeature->GetUniqueIdentifier()); }

  PadDocument pad;
};

// Four ways in, one answer. The tests compare raw pointers, so each look-up must give the very
// feature object of the document, not an equal copy.
TEST_F(ServicesLookup, AScopeFindsTheFeatureOfItsNumberInItsDocument) {
  EXPECT_EQ(QORMfBRepServices::FindFeature(pad.pad, 0).Get(), pad.padFeature.Get());
  EXPECT_EQ(QORMfBRepServices::FindFeature(pad.pad, QORMfBRepServices::FindWhenAuthorized).Get(), pad.padFeature.Get());
  EXPECT_EQ(QORMfFindFeature(pad.pad).Get(), pad.padFeature.Get());
  EXPECT_EQ(QORMfBRepServices::FindFeatureFromSpecID(pad.pad).Get(), pad.padFeature.Get());
  // The sketch's scope carries a number that no feature of the document has.
  EXPECT_FALSE(QORMfBRepServices::FindFeature(pad.sketch, 0));
}

TEST_F(ServicesLookup, ANumberIsFoundInTheSpecificationContainerOfTheGraph) {
  const QORIContainer_var specification = QORMfBRepServices::FindSpecContainer(pad.part.graph);
  ASSERT_TRUE(specification);
  EXPECT_EQ(specification.Get(), As<QORIContainer>(pad.document->Container("QORPrtCont")).Get());
  EXPECT_EQ(QORMfBRepServices::FindBRepContainer(pad.part.graph).Get(), As<QORIContainer>(pad.container).Get());
  // The look-up by number starts from a naming context, so the specification container is asked
  // for that interface first.
  const auto context = As<QORINamingContext>(specification);
  for (int mode : {0, 1, 2})
    EXPECT_EQ(QORMfBRepServices::FindFeature(PadNumber(), context, mode, 0).Get(), pad.padFeature.Get()) << mode;
  EXPECT_FALSE(QORMfBRepServices::FindFeature(0, context, 0, 0));
  // Adding 1000 to the pad's number gives one that this small document does not use, so the
  // look-up must end in a null handle.
  EXPECT_FALSE(QORMfBRepServices::FindFeature(PadNumber() + 1000, context, 0, 0));
  EXPECT_EQ(QORMfBRepServices::FindFeatureFromSpecID(pad.padFeature, PadNumber()).Get(), pad.padFeature.Get());
  // The starting feature is valid here, so the empty answer comes from the number 0 alone.
  EXPECT_FALSE(QORMfBRepServices::FindFeatureFromSpecID(pad.padFeature, 0));
}

TEST_F(ServicesLookup, TheGraphOfTheBRepContainerIsItsOwnAndAPartDocumentIsAuthorised) {
  EXPECT_EQ(QORMfFindBrpGraph(As<QORIContainer>(pad.container)), pad.part.graph);
  EXPECT_FALSE(QORMfFindBrpGraph(QORIContainer_var()));
  EXPECT_TRUE(QORMfBRepServices::SpecContainerAuthorized(pad.part.graph));
  // The cast states that the null is a graph, and a null graph must be authorised just as the
  // part's own graph is.
  EXPECT_TRUE(QORMfBRepServices::SpecContainerAuthorized(static_cast<QORBrpGraph*>(nullptr)));
  EXPECT_TRUE(QORMfBRepServices::SpecContainerAuthorized(pad.document));
}

TEST_F(ServicesLookup, ACellAccessOfThePadNamesThePadItsFeature) {
  const QORIBRepAccess_var top = pad.Decode(2, 50, 25, 20);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->GetFeature().Get(), pad.padFeature.Get());
}

TEST_F(ServicesLookup, AScopeThatNamesNoFeatureLeavesItsBreadcrumb) {
  struct Case {
    QORBrpScope* scope;
    int code;
  };
  // The zero is typed so that it is read as a number; a bare 0 could also stand for a null
  // pointer.
  QORBrpScope* numberless = pad.part.graph->CreateScope(std::uint32_t{0});
  // The two codes tell apart the two ways to fail: no scope at all gives 2001, a scope whose
  // number is zero gives 2002.
  for (const Case& c : {Case{nullptr, 2001}, Case{numberless, 2002}}) {
    // A new recorder for each case keeps the crumb of the first from answering for the second.
    QORBreadcrumbRecorder crumbs;
    EXPECT_FALSE(QORMfBRepServices::FindFeature(c.scope, 0));
    EXPECT_TRUE(crumbs.Has(c.code, kFindText)) << c.code;
  }
}

}  // namespace
