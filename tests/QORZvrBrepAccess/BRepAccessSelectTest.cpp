// The selector that a cell access keeps, the scope it resolves in and what it answers for scopes it does not
// resolve in, on accesses decoded from a real pad (a box of 100 x 50 x 20).

#include <gtest/gtest.h>

#include <stdexcept>

#include <tuple>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"

namespace {

// Follows the selector that an access keeps: SetSelector stores one, GetSelector hands it out with
// a reference more, and DeleteSelector takes such a reference back. The tests prove this by
// reading reference counts around each step, and this breadcrumb text must never appear while they
// do. The holder class does the giving back by scope. The remaining tests look at scopes that do
// not resolve, at view names, and at the default type that each element type turns a request into.
constexpr const char* kDeadCache = "QORBRepAccessImpl::DeleteSelector destruction sur cache ayayay";

/// The reference count of a counted object, read without changing it.
std::uint32_t CountOf(QORBaseUnknown* object) {
  // Release returns the count that is left, so a count of 3 goes to 4 and back and 3 is returned.
  // The object must already be held by someone, or the Release would destroy it.
  object->AddRef();
  return object->Release();
}

class PadSelection : public ::testing::Test {
 protected:
  void SetUp() override {
    pad.Open();
    top = pad.Decode(2, 50, 25, 20);
    ASSERT_TRUE(top);
  }
  void TearDown() override {
    top = {};
    pad.Close();
  }
  /// A selector of the top face made by the naming host itself.
  QORReportSelect_var TopSelector() const {
    // The result is a handle, so a test that keeps it owns a reference that is part of the counts
    // it reads.
    return QORReportSelect::GetSelect(pad.pad, QORBaseUnknown_var(top->GetTopology()), QORReportSelect::RelimitedFace);
  }

  PadDocument pad;
  QORIBRepAccess_var top;
};

TEST_F(PadSelection, EachElementAnswersTheDimensionOfItsTopology) {
  // One face, one edge and one vertex, each given by a point on it.
  for (const auto& [dimension, x, y, z] :
       {std::tuple{short{2}, 50.0, 25.0, 20.0}, std::tuple{short{1}, 50.0, 0.0, 20.0},
        std::tuple{short{0}, 0.0, 0.0, 20.0}}) {
    const QORIBRepAccess_var access = pad.Decode(dimension, x, y, z);
    ASSERT_TRUE(access);
    EXPECT_EQ(access->GetDimension(), dimension);
  }
}

TEST_F(PadSelection, TheKeptSelectorIsHandedOutWithOneReferenceEachTime) {
  const QORReportSelect_var mine = TopSelector();
  ASSERT_TRUE(mine);
  top->SetSelector(mine.Get());
  // The base count already includes the reference of mine and the one the access took, so later
  // checks look only at the difference.
  const std::uint32_t kept = CountOf(mine.Get());
  QORBreadcrumbRecorder crumbs;
  // Two requests must give the same selector twice, each with its own reference, hence kept + 2
  // below.
  QORReportSelect_var first = top->GetSelector(MfRelimitedBRepType);
  QORReportSelect_var second = top->GetSelector(MfRelimitedBRepType);
  EXPECT_EQ(first.Get(), mine.Get());
  EXPECT_EQ(second.Get(), mine.Get());
  EXPECT_EQ(CountOf(mine.Get()), kept + 2);
  // Moving passes the handle's own reference on; a plain copy would leave first holding one and
  // the count would not come back to kept.
  top->DeleteSelector(std::move(first));
  top->DeleteSelector(std::move(second));
  // Giving back nothing is allowed and changes no count.
  top->DeleteSelector(nullptr);
  EXPECT_EQ(CountOf(mine.Get()), kept);
  EXPECT_FALSE(crumbs.Has(0, kDeadCache));
  // Setting the selector it already keeps changes nothing.
  top->SetSelector(mine.Get());
  EXPECT_EQ(CountOf(mine.Get()), kept);
}

TEST_F(PadSelection, AHeldSelectorGoesBackToTheAccessOnEveryWayOut) {
  const QORReportSelect_var mine = TopSelector();
  top->SetSelector(mine.Get());
  const std::uint32_t kept = mine->GetReferenceCount();
  {
    // The holder lives only in this inner block, so its end must bring the count back from kept +
    // 1 to kept.
    const QORZvrHandedSelector held(*top, top->GetSelector(MfRelimitedBRepType));
    EXPECT_EQ(held.Get(), mine.Get());
    EXPECT_EQ(mine->GetReferenceCount(), kept + 1);
  }
  EXPECT_EQ(mine->GetReferenceCount(), kept);
  const auto raise = [&] {
    const QORZvrHandedSelector held(*top, top->GetSelector(MfRelimitedBRepType));
    // The exception leaves the block without any explicit giving back; unwinding destroys the
    // holder, and that returns the reference.
    throw std::runtime_error("left by an error");
  };
  EXPECT_THROW(raise(), std::runtime_error);
  EXPECT_EQ(mine->GetReferenceCount(), kept);
  QORZvrHandedSelector early(*top, top->GetSelector(MfRelimitedBRepType));
  // After an early return the holder is empty and tests false, so it must not be read for the
  // selector any more.
  early.GiveBack();
  EXPECT_FALSE(early);
  EXPECT_EQ(mine->GetReferenceCount(), kept) << "given back once, and not again when the holder goes";
}

TEST_F(PadSelection, GivingBackMoreThanWasHandedOutNeverDestroysTheKeptSelector) {
  // A plain pointer is used because a handle would hold a reference itself and the access would
  // not be the only owner.
  QORReportSelect* mine = nullptr;
  {
    const QORReportSelect_var made = TopSelector();
    ASSERT_TRUE(made);
    top->SetSelector(made.Get());
    mine = made.Get();
  }  // the access now holds the only reference
  // Everything below depends on this start: were the count higher, one release too many would go
  // unnoticed.
  ASSERT_EQ(CountOf(mine), 1u);
  QORBreadcrumbRecorder crumbs;
  QORReportSelect_var handed = top->GetSelector(MfRelimitedBRepType);
  ASSERT_EQ(handed.Get(), mine);
  // Each handle given back holds a reference of its own, however often the caller gives one back.
  top->DeleteSelector(handed);
  top->DeleteSelector(handed);
  top->DeleteSelector(std::move(handed));
  EXPECT_EQ(CountOf(mine), 1u);
  EXPECT_FALSE(crumbs.Has(0, kDeadCache));
  const QORReportSelect_var again = top->GetSelector(MfRelimitedBRepType);
  EXPECT_EQ(again.Get(), mine) << "the access still keeps it";
  // Reading a label shows that the selector is still usable and not merely at the same address.
  EXPECT_FALSE(again->GetExtendedLabel().IsEmpty());
  top->DeleteSelector(again);
}

TEST_F(PadSelection, AValidityChangeDropsTheKeptSelector) {
  const QORReportSelect_var mine = TopSelector();
  top->SetSelector(mine.Get());
  const std::uint32_t kept = CountOf(mine.Get());
  // The access lets go of its reference, hence kept - 1; mine keeps the selector itself alive for
  // the checks that follow.
  top->SwapValidity(false);
  EXPECT_EQ(CountOf(mine.Get()), kept - 1);
  // An access whose scope is gone stays invalid and accepts no selector.
  ASSERT_EQ(pad.part.graph->DeleteScope(pad.pad), S_OK);
  // The count must not rise, which shows that the access took no reference this time.
  top->SetSelector(mine.Get());
  EXPECT_EQ(CountOf(mine.Get()), kept - 1);
}

TEST_F(PadSelection, AStaticAccessResolvesInItsOwnScopeAndCachesNoResolutionScope) {
  const QORIBRepAccessPriv_var priv = As<QORIBRepAccessPriv>(top);
  ASSERT_TRUE(priv);
  EXPECT_FALSE(priv->IsDynamic());
  // A static access answers with the scope it was decoded in, so there is nothing for it to cache.
  EXPECT_EQ(priv->GetCurrentResolutionScope(), pad.pad);
  EXPECT_EQ(priv->GetCachedResolutionScope(), nullptr);
  EXPECT_EQ(top->IsNull(), 0);
}

TEST_F(PadSelection, NoScopeOrAScopeOfAnotherGraphResolvesNothing) {
  PadDocument other;
  other.Open();
  const QORIBRepAccessPriv_var priv = As<QORIBRepAccessPriv>(top);
  for (QORBrpScope* scope : {static_cast<QORBrpScope*>(nullptr), other.pad}) {
    QORListValQORCell_var cells;
    QORRawCollint orientations;
    QORListValQORBaseUnknown_var domains;
    // The return value is the number of cells; 0 comes with an empty list and without an error.
    EXPECT_EQ(priv->GetCells(scope, MfRelimitedBRepType, cells, orientations, domains), 0);
    EXPECT_TRUE(cells.IsEmpty());
    EXPECT_TRUE(top->GetBRepCells(scope, MfRelimitedBRepType).IsEmpty());
    // Connexity falls back to 2 and not to 0 when nothing resolves, so the number alone does not
    // tell a caller that the scope was good.
    EXPECT_EQ(top->GetConnexity(scope, MfRelimitedBRepType), 2);
  }
  // A missing feature gives the same fallback as a missing scope.
  EXPECT_EQ(top->GetConnexity(QORISpecObject_var(), MfRelimitedBRepType), 2);
  other.Close();
}

TEST_F(PadSelection, AViewNameThePartDoesNotKnowLeavesTheViewAsItWas) {
  const QORIBRepAccessPriv_var priv = As<QORIBRepAccessPriv>(top);
  EXPECT_EQ(priv->GetViewNumber(), 0);
  EXPECT_TRUE(top->IsInView(QORUnicodeString()));
  // A view other than the initial 0 is set first, so that a reset to 0 by the unknown name would
  // be seen.
  priv->SetViewNumber(3);
  top->SetViewName(QORUnicodeString(L"NoSuchView"));
  EXPECT_EQ(priv->GetViewNumber(), 3);
  EXPECT_FALSE(top->IsInView(QORUnicodeString(L"NoSuchView")));
}

// Needs no pad, since the choice depends only on the element type and the requested type.
TEST(DefaultBRepType, EachElementTypeHasItsOwn) {
  // Each row holds the element type, the requested type and the expected one. A face keeps a
  // functional request and turns the default into relimited, while a vertex turns the default into
  // functional. In the other rows the element decides: a border vertex asked for functional gives
  // border, and a domain asked for functional gives relimited.
  const std::tuple<QORMfBRepAccessElementType, QORMfBRepType, QORMfBRepType> cases[] = {
      {MfRSurElement, MfFunctionalBRepType, MfFunctionalBRepType},
      {MfRSurElement, MfDefaultBRepType, MfRelimitedBRepType},
      {MfREdgeElement, MfRelimitedBRepType, MfRelimitedBRepType},
      {MfFVertexElement, MfDefaultBRepType, MfFunctionalBRepType},
      {MfBorderREdgeElement, MfDefaultBRepType, MfBorderBRepType},
      {MfBorderFVertexElement, MfFunctionalBRepType, MfBorderBRepType},
      {MfWireREdgeElement, MfDefaultBRepType, MfWireBRepType},
      {MfWireFVertexElement, MfDefaultBRepType, MfWireBRepType},
      {MfVolumeElement, MfDefaultBRepType, MfRelimitedBRepType},
      {MfDomainElement, MfFunctionalBRepType, MfRelimitedBRepType},
      {MfAxisElement, MfDefaultBRepType, MfNoBRepType},
  };
  for (const auto& [element, requested, expected] : cases)
    EXPECT_EQ(QORMfBRepUtils::GetDefaultBRepType(element, requested), expected) << element << " " << requested;
}

}  // namespace
