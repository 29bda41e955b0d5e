// What leans on a feature about to be replaced: the features its sub-elements come from, the B-rep features
// on them, and how those are sorted between the replace of their owner and a reroute of their own.

#include <gtest/gtest.h>

#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfBRepReroute.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Workbench/Builder/Part.h"

namespace {

/// Two lines, a pad, and a reference on the first line's edge, which lies in the part's set of references.
struct Lines {
  // The lines and the pad are built by calling part, and members are initialised in the order they
  // are declared, so part has to stay first.
  Workbench::Part part;
  Workbench::Feature line = part.Line({0, 0, 0}, {10, 0, 0});
  Workbench::Feature otherLine = part.Line({0, 10, 0}, {10, 10, 0});
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(10, 10), 5);
  Workbench::Reference edge;
  // The reference is made after Update, on the edge found at (5, 0, 0), halfway along a line that
  // runs from x = 0 to x = 10.
  Lines() {
    part.Update();
    edge = part.ReferenceOnItsFeature(line.EdgeAt({5, 0, 0}));
  }
  // The father of the reference is the set that owns it, not the line it points at. The ordering
  // tests need this difference between owner and support.
  QORISpecObject_var ReferenceSet() const { return edge.Spec()->GetFather(); }
};

struct Impact {
  HRESULT answer;
  QORListValQORISpecObject_var specs;
  QORListValQORBaseUnknown_var first, second;
};
// Each call starts from empty lists, so what a test reads comes from this one analysis. The answer
// is only stored here; the caller has to compare it.
Impact ImpactOf(int mode, const QORISpecObject_var& feature) {
  Impact impact;
  impact.answer =
      QORMfRerouteUtils::GetAllFeatureBrepImpacted(mode, feature, impact.specs, impact.first, impact.second);
  return impact;
}

}  // namespace

TEST(ImpactAnalysis, AReferenceOnALineIsImpactedByTheLineInEveryMode) {
  Lines part;
  // Both modes must give the same lists for this part; the streamed mode tells which one failed.
  for (int mode : {0, 1}) {
    const Impact impact = ImpactOf(mode, part.line.Spec());
    EXPECT_EQ(impact.answer, S_OK);
    // An assert rather than an expect, because the next check reads an element of the list.
    ASSERT_FALSE(impact.specs.IsEmpty());
    EXPECT_EQ(impact.specs[1], part.line.Spec());
    EXPECT_EQ(impact.first, QORListValQORBaseUnknown_var{part.edge.Spec()}) << mode;
    EXPECT_TRUE(impact.second.IsEmpty()) << "its owner is no replace target: it stays for the owner";
  }
}

TEST(ImpactAnalysis, AFeatureNothingLeansOnGivesAWarningAndEmptyLists) {
  Lines part;
  QORBreadcrumbRecorder recorder;
  // Finding nothing is a success: the answer is S_OK and only a breadcrumb of code -1 tells of the
  // empty lists. A null feature, further down, is a real failure with E_FAIL and code 9601.
  const Impact impact = ImpactOf(0, part.otherLine.Spec());
  EXPECT_EQ(impact.answer, S_OK);
  EXPECT_TRUE(impact.first.IsEmpty() && impact.second.IsEmpty());
  EXPECT_TRUE(
      recorder.Has(-1, "QORMfRerouteUtils::GetAllFeatureBrepImpacted warning une des listes en sortie est vide"));
  // The warning of the first call is forgotten, so what is found next was recorded by the call
  // with a null feature.
  recorder.Clear();
  EXPECT_EQ(ImpactOf(0, QORISpecObject_var()).answer, E_FAIL);
  EXPECT_TRUE(recorder.Has(9601, "QORMfRerouteUtils::GetAllFeatureBrepImpacted"));
}

TEST(ImpactAnalysis, AShapeFeatureStandsTwiceForItselfAndASynchroniseCloneForItsSource) {
  Lines part;
  QORListValQORISpecObject_var specs;
  QORMfRerouteUtils::AnalyseSubElem(part.pad.Spec(), specs);
  EXPECT_EQ(specs, (QORListValQORISpecObject_var{part.pad.Spec(), part.pad.Spec()}));

  // The other line marked as the stand-in of the first takes on what leans on the first.
  QORMfBRepReroute::InitializeSynchronizeReroute(part.line.Spec(), part.otherLine.Spec());
  // Without the mark, otherLine impacts nothing, as the warning test shows. With it, the analysis
  // goes through line as well, source before clone, and so reaches the reference on the first
  // line's edge.
  const Impact impact = ImpactOf(0, part.otherLine.Spec());
  EXPECT_EQ(impact.specs, (QORListValQORISpecObject_var{part.line.Spec(), part.otherLine.Spec()}));
  EXPECT_EQ(impact.first, QORListValQORBaseUnknown_var{part.edge.Spec()});
}

TEST(ImpactAnalysis, AnImpactedBRepFeatureIsListedOnce) {
  Lines part;
  QORListValQORBaseUnknown_var impacted;
  // The reference is met three times, twice through the doubled entry and once through the call
  // that follows on the same list, yet it is added once.
  QORMfRerouteUtils::BRepListAnalyseImpactSpecsList({part.line.Spec(), part.line.Spec()}, impacted);
  QORMfRerouteUtils::BRepListAnalyseImpact(part.line.Spec(), impacted);
  EXPECT_EQ(impacted, QORListValQORBaseUnknown_var{part.edge.Spec()});
  QORBreadcrumbRecorder recorder;
  QORMfRerouteUtils::BRepListAnalyseImpact(QORISpecObject_var(), impacted);
  EXPECT_TRUE(recorder.Has(9401, "Erreur QORMfRerouteUtils::BRepListAnalyseImpact;"));
}

TEST(ImpactAnalysis, TheRerouteEntryAppendsTheImpactedFeaturesToWhatItIsGiven) {
  Lines part;
  // The list starts with the pad in it, to show that the call adds behind existing entries and
  // does not clear them.
  QORListValQORISpecObject_var impacted{part.pad.Spec()};
  QORMfBRepReroute::BRepListAnalyseImpact(part.line.Spec(), impacted);
  EXPECT_EQ(impacted, (QORListValQORISpecObject_var{part.pad.Spec(), part.edge.Spec()}));
  QORMfBRepReroute::BRepListAnalyseImpact(part.otherLine.Spec(), impacted);
  EXPECT_EQ(impacted.Size(), 2) << "nothing leans on the other line";
}

TEST(ReplaceOrdering, WhatIsNoBRepFeatureGoesAndTheParallelListFollows) {
  Lines part;
  // Only the middle entry is a B-rep feature: a line and a null stand around it. Positions one and
  // three are taken out, so 7 and 9 must leave the parallel list and 8 stays paired with the
  // reference.
  QORListValQORBaseUnknown_var first{part.otherLine.Spec(), part.edge.Spec(), QORBaseUnknown_var()};
  QORListValQORBaseUnknown_var second;
  QORRawCollint parallel{7, 8, 9};
  QORMfRerouteUtils::SortBRepFtrForReplace(part.line.Spec(), first, second, parallel);
  EXPECT_EQ(first, QORListValQORBaseUnknown_var{part.edge.Spec()});
  EXPECT_EQ(parallel, QORRawCollint{8});
  EXPECT_TRUE(second.IsEmpty());

  // The form without a parallel list filters in the same way, also in place.
  QORListValQORBaseUnknown_var shortForm{part.otherLine.Spec(), part.edge.Spec()};
  QORMfRerouteUtils::SortBRepFtrForReplace(part.line.Spec(), shortForm, second);
  EXPECT_EQ(shortForm, QORListValQORBaseUnknown_var{part.edge.Spec()});
}

TEST(ReplaceOrdering, ABRepFeatureWithoutSupportGoesUnderTheReplacedFeatureOrForAClone) {
  Lines part;
  // The cases below only mean something for a reference that has lost its support, so the test
  // stops if the removal fails.
  ASSERT_EQ(As<QORIMfBRep>(part.edge.Spec())->UnsetSupport(), 0);
  // The sort edits its list in place, so each call gets a fresh one. The size returned is 1 when
  // the reference is kept and 0 when it is dropped.
  const auto sorted = [&](const QORISpecObject_var& replaced) {
    QORListValQORBaseUnknown_var first{part.edge.Spec()}, second;
    QORMfRerouteUtils::SortBRepFtrForReplace(replaced, first, second);
    return first.Size();
  };
  EXPECT_EQ(sorted(part.ReferenceSet()), 0) << "its owner is the replaced feature";
  EXPECT_EQ(sorted(part.line.Spec()), 1) << "kept under another owner";
  // The mark is set only now, so that the two checks above see lines that are not yet tied to each
  // other.
  QORMfBRepReroute::InitializeSynchronizeReroute(part.line.Spec(), part.otherLine.Spec());
  EXPECT_EQ(sorted(part.otherLine.Spec()), 0) << "a synchronise clone takes no B-rep feature without support";
}

TEST(SynchronizeReroute, ARerouteIsAlwaysTakenAsNecessaryBeforeASynchronisation) {
  Lines part;
  constexpr const char* kText = "Erreur QORMfBRepReroute::IsRerouteNecessaryBeforeSynchronization;";
  struct Case {
    QORISpecObject_var feature, other;
    int code;
  };
  // A null feature and a pair of valid lines are refused with different codes, but both leave the
  // same answer and the same flag.
  const Case cases[] = {{QORISpecObject_var(), part.line.Spec(), 9401},
                        {part.line.Spec(), part.otherLine.Spec(), 9302}};
  for (const Case& entry : cases) {
    QORBreadcrumbRecorder recorder;
    // The flag starts at 0, so the 1 read afterwards was written by the call although it returns
    // E_FAIL. A caller must not take the failure to mean that no reroute is needed.
    unsigned char necessary = 0;
    EXPECT_EQ(QORMfBRepReroute::IsRerouteNecessaryBeforeSynchronization(entry.feature, entry.other, necessary), E_FAIL);
    EXPECT_EQ(necessary, 1);
    EXPECT_TRUE(recorder.Has(entry.code, kText)) << entry.code;
  }
}
