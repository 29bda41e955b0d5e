// Resolution of a B-rep feature's stored selector on a real plate: the spec label keeps the selector, the
// feature resolves it into the face it names and, after a pocket, into that face's descendants; a face
// kind refuses an edge, and a gone face is not solvable.

#include <gtest/gtest.h>

#include <set>

#include "Support/QORTestRaised.h"

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "tests/Naming/NamingPart.h"

namespace {

using QORTestSupport::RaisedBy;

// A 100 x 50 plate, 20 thick, from a rectangle sketch (feature 1) padded (feature 2), and a B-rep feature
// of a kind in a feature container of its own.
class MfBRepResolution : public ::testing::Test {
 protected:
  void SetUp() override { container_ = QORMake<QORFeatCont>("QORFeatCont"); }
  void TearDown() override { container_->Close(); }

  QORIContainer_var Container() const { return As<QORIContainer>(container_); }

  /// A feature of the kind whose label keeps the selector.
  QORMfBRep& Reference(const char* kind, const QORReportSelect_var& selector) {
    const QORISpecObject_var startUp = FindStartUp("QORISpecObject", kind, kind, Container());
    feature_ = startUp->Instanciate(QORUnicodeString(kind), Container(), 0);
    QORMfBRep& brep = *dynamic_cast<QORMfBRep*>(As<QORIMfBRep>(feature_).Get());
    brep.SetSpecLabel(QORMfBRepResolve::GetSpecLabel(selector.Get(), Container()));
    return brep;
  }

  /// The cells the feature resolves into in the scope.
  static QORListValQORBaseUnknown_var Resolved(QORMfBRep& brep, QORBrpScope* scope, QORRawCollint& flags) {
    QORListValQORBaseUnknown_var cells;
    QORListValQORReportSelect_var selectors;
    const int count = brep.GNResolve(scope, nullptr, cells, selectors, flags, 0);
    EXPECT_EQ(count, cells.Size());
    EXPECT_EQ(selectors.Size(), cells.Size());
    return cells;
  }

  NamingPart part_;
  QORBrpScope* sketch_ = part_.Sketch(1, 0, 0, 100, 50);
  QORBrpScope* pad_ = part_.Pad(2, sketch_, 20);
  QORFeatCont_var container_;
  QORISpecObject_var feature_;
};

}  // namespace

TEST_F(MfBRepResolution, ASpecLabelGivesBackTheSelectorItKeeps) {
  const auto top = part_.Select(pad_, QORReportSelect::RelimitedFace, 2, 50, 25, 20);
  const QORISpecObject_var label = QORMfBRepResolve::GetSpecLabel(top.Get(), Container());
  ASSERT_TRUE(label);
  EXPECT_EQ(QORMfBRepResolve::GetSelector(label)->IsEqual(top.Get()), 1);
  EXPECT_EQ(RaisedBy([] { QORMfBRepResolve::GetSelector(QORISpecObject_var()); }).text, L"SpecGNExtendedLabel");
}

TEST_F(MfBRepResolution, ASpecLabelGivesANewSpecLabelOfItsSelectorInItsOwnContainer) {
  const auto top = part_.Select(pad_, QORReportSelect::RelimitedFace, 2, 50, 25, 20);
  const QORISpecObject_var label = QORMfBRepResolve::GetSpecLabel(top.Get(), Container());
  ASSERT_TRUE(label);
  const QORISpecObject_var copy = QORMfBRepResolve::GetSpecLabel(label);
  ASSERT_TRUE(copy);
  EXPECT_FALSE(SameObject(copy, label));
  EXPECT_TRUE(SameObject(copy->GetFeatContainer(), label->GetFeatContainer()));
  EXPECT_EQ(QORMfBRepResolve::GetSelector(copy)->IsEqual(top.Get()), 1);
  EXPECT_EQ(RaisedBy([] { QORMfBRepResolve::GetSpecLabel(QORISpecObject_var()); }).text, L"SpecGNExtendedLabel");
}

TEST_F(MfBRepResolution, AFaceFeatureResolvesToItsFaceAndAfterAPocketToItsDescendants) {
  QORMfBRep& face = Reference(MfRSUR, part_.Select(pad_, QORReportSelect::RelimitedFace, 2, 50, 25, 20));
  QORRawCollint flags;
  const auto cells = Resolved(face, pad_, flags);
  ASSERT_EQ(cells.Size(), 1);
  EXPECT_EQ(cells[1].Get(), part_.CellAt(pad_, 2, 50, 25, 20));
  // The selector is cached with its scope: the cell's entry is the cached selector, not a reference of its own.
  EXPECT_EQ(flags, (QORRawCollint{1}));

  // A slot across the top splits it: the feature now names both pieces.
  QORBrpScope* slot = part_.Cut(3, pad_, 45, -1, 10, 55, 51, 30);
  QORRawCollint pieceFlags;
  const auto pieces = Resolved(face, slot, pieceFlags);
  ASSERT_EQ(pieces.Size(), 2);
  for (const QORBaseUnknown_var& piece : pieces) EXPECT_EQ(QORZvlTopoServices::GetTopoDimension(piece), 2);
  const std::set<QORBaseUnknown*> found{pieces[1].Get(), pieces[2].Get()};
  const std::set<QORBaseUnknown*> expected{part_.CellAt(slot, 2, 20, 25, 20), part_.CellAt(slot, 2, 80, 25, 20)};
  EXPECT_EQ(found, expected);
  EXPECT_EQ(face.GNIsSolvable(slot, nullptr, 0), 1);
}

TEST_F(MfBRepResolution, EveryEntryOfTheSelectorListHoldsItsSelectorAndTheCacheKeepsItsOwn) {
  QORMfBRep& face = Reference(MfRSUR, part_.Select(pad_, QORReportSelect::RelimitedFace, 2, 50, 25, 20));
  QORBrpScope* slot = part_.Cut(3, pad_, 45, -1, 10, 55, 51, 30);
  QORListValQORBaseUnknown_var cells;
  QORListValQORReportSelect_var selectors;
  QORRawCollint flags;
  ASSERT_EQ(face.GNResolve(slot, nullptr, cells, selectors, flags, 0), 2);
  ASSERT_EQ(selectors.Size(), 2);
  EXPECT_EQ(flags, (QORRawCollint{1, 1}));
  const QORReportSelect_var selector = selectors[1];
  EXPECT_EQ(selectors[2].Get(), selector.Get());
  EXPECT_EQ(face.GetCacheCurrentSelector(), selector.Get());
  const std::int32_t held = selector->GetReferenceCount();
  selectors.RemoveAll();
  EXPECT_EQ(selector->GetReferenceCount(), held - 2);
  // What is left is this test's reference and the cache's, which goes with the cache.
  face.ReleaseSelectorCache();
  EXPECT_EQ(selector->GetReferenceCount(), held - 3);
}

TEST_F(MfBRepResolution, AFaceKindRefusesAnEdgeAndAGoneFaceIsNotSolvable) {
  QORMfBRep& face = Reference(MfRSUR, part_.Select(pad_, QORReportSelect::RelimitedEdge, 1, 50, 0, 20));
  QORListValQORBaseUnknown_var cells;
  QORListValQORReportSelect_var selectors;
  QORRawCollint flags;
  const auto raised = RaisedBy([&] { face.GNResolve(pad_, nullptr, cells, selectors, flags, 0); });
  EXPECT_EQ(raised.errorClass, "QORMfErrBRepUpdate");
  EXPECT_TRUE(cells.IsEmpty());
  EXPECT_TRUE(selectors.IsEmpty());
  EXPECT_TRUE(flags.IsEmpty());

  // An edge kind takes the same selector.
  QORMfBRep& edge = Reference(MfREDGE, part_.Select(pad_, QORReportSelect::RelimitedEdge, 1, 50, 0, 20));
  QORRawCollint edgeFlags;
  EXPECT_EQ(Resolved(edge, pad_, edgeFlags).Size(), 1);

  QORMfBRep& right = Reference(MfRSUR, part_.Select(pad_, QORReportSelect::RelimitedFace, 2, 100, 25, 10));
  QORBrpScope* trimmed = part_.Cut(3, pad_, 90, -1, -1, 101, 51, 21);
  EXPECT_EQ(right.GNIsSolvable(trimmed, nullptr, 0), 0);
  EXPECT_EQ(right.GNIsSolvable(pad_, nullptr, 0), 1);
}
