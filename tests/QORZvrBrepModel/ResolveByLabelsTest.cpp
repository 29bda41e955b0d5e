// Resolution by labels and supports on a pad (a box of 100 x 50 x 20) whose front top edge a fillet rounds:
// labels of the pad resolved in the pad's scope and carried into the fillet's, the refusals of each form,
// the labels that fail and are passed over, and the edges that two faces share; then the dumps of a
// label and of a selector's resolution.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORGNLabelBuilders.h"
#include "Host/Naming/QORMfKeys.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestRaised.h"
#include "tests/Support/QORTestTraceLog.h"

using QORTestSupport::RaisedBy;
using Resolve = QORMfBRepResolve;

namespace {

// Resolves labels made on a pad, first in the pad's own scope and then in the scope of a fillet
// that changes it, and compares the cells found with cells picked by position. A keyword becomes
// an extended label, the label a selector, and the selector a list of accesses. Other tests pin
// which forms raise an error and which pass over a label that fails, and how two supports lead to
// their shared edge. The last ones read the text that the dumps produce.
constexpr double kVersion = BRepAccessVersion_CURRENT;

// Each test starts with both features built. The pad spans 0 to 100, 0 to 50 and 0 to 20, so a
// point such as (50, 25, 20) is the centre of its top face and (50, 0, 20) the middle of its front
// top edge.
class ResolveByLabels : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    // The pad has to be built before EdgeAt can find the edge to round, and the second update then
    // builds the fillet.
    part.Update();
    fillet = part.Fillet({pad.EdgeAt({50, 0, 20})}, 2);
    part.Update();
  }

  static QORBrpScope* ScopeOf(const Workbench::Feature& feature) {
    return QORMfGNServices::GetScope(feature.Spec(), nullptr, 0);
  }
  /// The cells of accesses, in order.
  static std::vector<QORBaseUnknown*> Cells(const QORListValQORBaseUnknown_var& accesses) {
    std::vector<QORBaseUnknown*> cells;
    // Cells are compared by address, so a test passes only for the very same cell and not for
    // another of equal shape.
    for (const QORBaseUnknown_var& access : accesses) cells.push_back(As<QORIBRepAccess>(access)->GetCell().Get());
    return cells;
  }
  static std::vector<QORBaseUnknown*> Cell(const Workbench::Element& element) { return {element.cell.Get()}; }
  QORIBRepAccess_var PadAccess(const Workbench::Element& element) const {
    // Decodes in the pad's scope, even if the fillet later changed the same face.
    return QORBRepDecode(As<QORCell>(element.cell), ScopeOf(pad));
  }
  QORINamingContext_var Context() const { return As<QORINamingContext>(pad.Spec()->GetFeatContainer()); }
  QORReportSelect_var Selector(const QORUnicodeString& keyword) const {
    // Goes through the same label text that a stored reference would use, with the pad as the
    // feature the keyword belongs to.
    return Resolve::GetSelector(QOREtiquetteServices::CreateGNExtendedLabel(pad.Spec(), keyword, 0));
  }

  Workbench::Part part;
  Workbench::Feature pad, fillet;
};

}  // namespace

TEST_F(ResolveByLabels, ALabelResolvesInItsFootprintAndIsCarriedIntoTheFinalFeature) {
  QORListValQORBaseUnknown_var inPad;
  // Footprint and final scope are both the pad, so the label is resolved without being carried any
  // further.
  Resolve::ResolveBRep(Selector(MfKeyTop).Get(), pad.Spec(), ScopeOf(pad), MfNodeModification, MfSelectInitNew,
                       kVersion, inPad);
  EXPECT_EQ(Cells(inPad), Cell(pad.FaceAt({50, 25, 20})));

  // The fillet cuts the top face back: the top of the fillet's result descends from the pad's.
  QORListValQORBaseUnknown_var top;
  Resolve::ResolveBRep(Selector(MfKeyTop).Get(), pad.Spec(), ScopeOf(fillet), MfNodeModification, MfSelectInitNew,
                       kVersion, top);
  EXPECT_EQ(Cells(top), Cell(fillet.FaceAt({50, 25, 20})));
  // The bottom face lies in the fillet's result unchanged.
  QORListValQORBaseUnknown_var bottom;
  Resolve::ResolveBRep(Selector(MfKeyBottom).Get(), pad.Spec(), ScopeOf(fillet), MfNodeModification, MfSelectInitNew,
                       kVersion, bottom);
  EXPECT_EQ(Cells(bottom), Cell(fillet.FaceAt({50, 25, 0})));

  // The keyword and list forms reach the same face.
  QORListValQORBaseUnknown_var byKeyword, byLists;
  Resolve::ResolveBRep(pad.Spec(), MfKeyTop, ScopeOf(fillet), MfNodeModification, MfSelectInitNew, kVersion, byKeyword);
  // The three lists run in parallel, one entry for each label: the feature, its keyword, and a
  // third feature that is null here.
  Resolve::ResolveBRep(QORListValQORISpecObject_var{pad.Spec()}, QORListValQORUnicodeString{MfKeyTop},
                       QORListValQORISpecObject_var{QORISpecObject_var()}, ScopeOf(fillet), MfNodeModification,
                       MfSelectInitNew, kVersion, byLists);
  EXPECT_EQ(Cells(byKeyword), Cells(top));
  EXPECT_EQ(Cells(byLists), Cells(top));
}

TEST_F(ResolveByLabels, TheFootprintFormRefusesWhatIsMissing) {
  const QORReportSelect_var top = Selector(MfKeyTop);
  QORListValQORBaseUnknown_var accesses;
  // No update follows, so this sketch has no result and therefore no scope to resolve in.
  const Workbench::Sketch unbuilt = part.NewSketch(Workbench::Rectangle(5, 5), 1);
  const struct {
    QORReportSelect* selector;
    QORISpecObject_var footprint;
    QORBrpScope* scope;
    // The text of the error names what was missing. The last case passes every argument, yet fails
    // because no scope can be got from the unbuilt footprint.
    std::wstring text;
  } cases[] = {
      {top.Get(), QORISpecObject_var(), ScopeOf(pad), L"Empreinte"},
      {nullptr, pad.Spec(), ScopeOf(pad), L"Selector"},
      {top.Get(), pad.Spec(), nullptr, L"scopeFinal"},
      {top.Get(), unbuilt.Spec(), ScopeOf(pad), L"scopeEmpreinte"},
  };
  for (const auto& c : cases) {
    const auto raised = RaisedBy([&] {
      Resolve::ResolveBRep(c.selector, c.footprint, c.scope, MfNodeModification, MfSelectInitNew, kVersion, accesses);
    });
    EXPECT_EQ(raised.errorClass, "QORMfErrNullPointerAccess");
    EXPECT_EQ(raised.text, c.text);
  }
  // One list is shared by all the cases, so this shows that no refusal left a partial result
  // behind.
  EXPECT_TRUE(accesses.IsEmpty());
}

TEST_F(ResolveByLabels, SingleLabelFormsPassTheirErrorsOnAndTheKeywordFormAnnouncesThem) {
  const Workbench::Sketch unbuilt = part.NewSketch(Workbench::Rectangle(5, 5), 1);
  QORListValQORBaseUnknown_var accesses;
  {
    QORBreadcrumbRecorder recorder;
    const auto raised = RaisedBy([&] {
      Resolve::ResolveBRep(unbuilt.Spec(), MfKeyTop, ScopeOf(pad), MfNodeModification, MfSelectInitNew, kVersion,
                           accesses);
    });
    // The cause is the same missing footprint scope as in the selector form, and its text reaches
    // the caller unchanged.
    EXPECT_EQ(raised.text, std::wstring(L"scopeEmpreinte"));
    ASSERT_FALSE(recorder.Raises().empty());
    // Only the last raise is checked, because the original error may be recorded before the
    // keyword form announces it.
    EXPECT_EQ(recorder.Raises().back().tag, "QORZVRaiseError");
  }
  // Two faces that do not meet name no edge: the list form passes the naming's refusal on.
  const QORListValQORISpecObject_var none{QORISpecObject_var(), QORISpecObject_var()};
  // The top lies at height 20 and the bottom at 0, so the two faces have no edge in common.
  EXPECT_EQ(RaisedBy([&] {
              Resolve::ResolveBRep(QORListValQORISpecObject_var{pad.Spec(), pad.Spec()},
                                   QORListValQORUnicodeString{MfKeyTop, MfKeyBottom}, none, ScopeOf(pad),
                                   MfNodeModification, MfSelectInitNew, kVersion, accesses);
            }).errorClass,
            "QORReportConnexityError");
  // A contextual label on a feature of no dress-up kind is refused while it is built.
  EXPECT_EQ(RaisedBy([&] {
              Resolve::ResolveBRep(pad.Spec(), PadAccess(pad.EdgeAt({50, 50, 20})), ScopeOf(pad), MfNodeModification,
                                   MfSelectInitNew, kVersion, accesses);
            }).text,
            std::wstring(L"Unknown Mechanical Feature"));
  EXPECT_TRUE(accesses.IsEmpty());
}

TEST_F(ResolveByLabels, ElementFormsPassOverALabelThatFails) {
  QORListValQORBaseUnknown_var accesses;
  const QORISpecObject_var none;
  // The edge between the top and the bottom cannot be resolved: it is passed over, and nothing is raised.
  EXPECT_EQ(RaisedBy([&] {
              Resolve::ResolveBRep(pad.Spec(), MfKeyTop, none, pad.Spec(), MfKeyBottom, none, ScopeOf(fillet),
                                   MfNodeModification, MfSelectInitNew, kVersion, accesses);
            }).errorClass,
            "");
  EXPECT_TRUE(accesses.IsEmpty());
  // With a single label that does resolve, the same kind of call fills the list that the failed
  // one left empty.
  Resolve::ResolveBRep(pad.Spec(), MfKeyTop, none, ScopeOf(fillet), MfNodeModification, MfSelectInitNew, kVersion,
                       accesses);
  EXPECT_EQ(Cells(accesses), Cell(fillet.FaceAt({50, 25, 20})));
  Resolve::ResolveBRep(pad.Spec(), MfKeyBottom, none, none, ScopeOf(fillet), MfNodeModification, MfSelectInitNew,
                       kVersion, accesses);
  // Results are appended: the top found by the call before stays first, and the bottom comes
  // second. A caller that wants only the new cells must pass an empty list.
  ASSERT_EQ(accesses.Size(), 2);
  EXPECT_EQ(Cells(accesses)[1], fillet.FaceAt({50, 25, 0}).cell.Get());
}

TEST_F(ResolveByLabels, TwoFacesOfOneScopeShareTheirEdge) {
  // Both faces come from the pad's scope, as supports must. The top at z = 20 and the back at y =
  // 50 meet along the edge whose middle is (50, 50, 20).
  const QORIBRepAccess_var top = PadAccess(pad.FaceAt({50, 25, 20}));
  const QORIBRepAccess_var back = PadAccess(pad.FaceAt({50, 50, 10}));
  ASSERT_TRUE(top && back);
  const QORListValQORBaseUnknown_var supports{top, back};
  QORListValQORBaseUnknown_var edges;
  // The 1 is the dimension of the cell wanted, an edge, which has to be lower than the dimension 2
  // of the supporting faces.
  Resolve::ResolveBRep(supports, nullptr, 1, MfSelectInitNew, kVersion, edges);
  EXPECT_EQ(Cells(edges), Cell(pad.EdgeAt({50, 50, 20})));
  // With a scope, the shared edge is carried into the result of that scope's feature; in the supports' own
  // feature it is that edge.
  QORListValQORBaseUnknown_var carried;
  Resolve::ResolveBRep(supports, ScopeOf(pad), 1, MfSelectInitNew, kVersion, carried);
  EXPECT_EQ(Cells(carried), Cell(pad.EdgeAt({50, 50, 20})));

  const QORIBRepAccess_var bottom = PadAccess(pad.FaceAt({50, 25, 0}));
  const QORIBRepAccess_var edge = PadAccess(pad.EdgeAt({50, 50, 20}));
  // This face has the same place as the pad's bottom but is decoded in the fillet's scope, which
  // is what the last refusal turns on.
  const QORIBRepAccess_var later = QORBRepDecode(As<QORCell>(fillet.FaceAt({50, 25, 0}).cell), ScopeOf(fillet));
  const auto list = [](std::initializer_list<QORIBRepAccess_var> accesses) {
    QORListValQORBaseUnknown_var out;
    for (const QORIBRepAccess_var& access : accesses) out.Append(access);
    return out;
  };
  // Each row breaks one rule: a vertex cannot be made from faces, the wanted dimension must be
  // below that of the supports, the list must not be empty, the supports must meet, and they must
  // agree in dimension and in scope. An empty list is reported with the text for a bad dimension.
  // The texts are compared exactly, with their spelling and trailing blanks.
  const struct {
    QORListValQORBaseUnknown_var supports;
    int dimension;
    const char* errorClass;
    std::wstring text;
  } refused[] = {
      {supports, 0, "QORMfErrNotYetImplemented", L"impossible vertex creation with rsurs appuis"},
      {supports, 2, "QORMfErrInternalError", L"invalid Entry dimension "},
      {{}, 1, "QORMfErrInternalError", L"invalid Entry dimension "},
      {list({top, bottom}), 1, "QORMfErrInternalError", L"Intersction Cell not found for breps Appuis"},
      {list({top, edge}), 0, "QORMfErrInternalError", L"not the same dimension for breps Appuis"},
      {list({top, later}), 1, "QORMfErrInternalError", L"not the same selecting scope for breps Appuis"},
  };
  for (const auto& r : refused) {
    // Recorder and output are new for each row, so neither a raise nor a cell can come from an
    // earlier one.
    QORBreadcrumbRecorder recorder;
    QORListValQORBaseUnknown_var out;
    const auto raised =
        RaisedBy([&] { Resolve::ResolveBRep(r.supports, nullptr, r.dimension, MfSelectInitNew, kVersion, out); });
    EXPECT_EQ(raised.errorClass, r.errorClass);
    EXPECT_EQ(raised.text, r.text);
    ASSERT_FALSE(recorder.Raises().empty());
    // This form announces its errors under a different tag from the keyword form, which uses
    // QORZVRaiseError.
    EXPECT_EQ(recorder.Raises().back().tag, "QORZVRaiseErrorTrace");
    EXPECT_TRUE(out.IsEmpty());
  }
  // A lower dimension still gives nothing and raises nothing.
  QORListValQORBaseUnknown_var nothing;
  // Dimension 0 raises and -1 does not, so a caller that passes a negative dimension sees only an
  // empty list.
  Resolve::ResolveBRep(supports, nullptr, -1, MfSelectInitNew, kVersion, nothing);
  EXPECT_TRUE(nothing.IsEmpty());
}

namespace {

using QORTestSupport::TraceLog;

}  // namespace

TEST_F(ResolveByLabels, ALabelIsDescribedByItsKindViewAndVersions) {
  const QORINamingContext_var context = Context();
  const QORUnicodeString selectorLabel = QOREtiquetteServices::CreateGNExtendedLabel(pad.Spec(), MfKeyTop, 0);
  QORUnicodeString text;
  Resolve::DumpMechanicalExtendedLabel(QORUnicodeString(L"Z215G13B") + selectorLabel, context, text);
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the text and leaves the description of the label itself open.
  EXPECT_EQ(text.Str().rfind(L"(Version 15) (Version 3) ", 0), 0u) << text.ConvertToChar();
  QORUnicodeString axis;
  Resolve::DumpMechanicalExtendedLabel(QORUnicodeString(L"DV12Z215A") + selectorLabel, context, axis);
  // This prefix has no G part, and the second version is then written as 0 rather than left out.
  EXPECT_EQ(axis.Str().rfind(L" Axis (View 2) (Version 15) (Version 0) ", 0), 0u) << axis.ConvertToChar();

  QORUnicodeString refused(L"before:");
  Resolve::DumpMechanicalExtendedLabel(QORUnicodeString(L"Q"), context, refused);
  // The description is appended to what the text already holds, and a label that cannot be decoded
  // gives an error message there instead of raising.
  EXPECT_EQ(refused, QORUnicodeString(L"before:*** ERROR ***   Decode KO"));
  // A missing naming context does raise, even though the label itself is valid.
  const auto raised =
      RaisedBy([&] { Resolve::DumpMechanicalExtendedLabel(selectorLabel, QORINamingContext_var(), refused); });
  EXPECT_EQ(raised.text, std::wstring(L"iNamingContext"));
}

TEST_F(ResolveByLabels, TheDumpOfAResolutionTellsItsConnexityAndTheFeaturesItNeeds) {
  const QORINamingContext_var context = Context();
  {
    // Each block has a log of its own, so the texts and counts of one dump cannot be mistaken for
    // those of another.
    TraceLog log;
    Resolve::DumpResultOfSelectorResolution(Selector(MfKeyTop).Get(), ScopeOf(pad), context);
    EXPECT_TRUE(log.Holds(" Connexity :  Connex ")) << log.Text();
    EXPECT_TRUE(log.Holds("1 necessary Specs ")) << log.Text();
    // The single necessary feature is the pad, listed by its number and the number that its
    // scope's identifier gives.
    EXPECT_TRUE(log.Holds(("1 #" + std::to_string(ScopeOf(pad)->GetIdentifier().GetULong32()) + " ").c_str()));
    EXPECT_FALSE(log.Holds("### NotLoaded ###"));
  }
  {
    // The edge between the top and the bottom does not resolve: one warning, and the later blocks still run.
    QORUnicodeString edge;
    // Joining the two labels into an edge label succeeds although the faces do not meet; the
    // failure shows only on resolution.
    QOREtiquetteServices::BuildREdgeEtiquette(QOREtiquetteServices::CreateGNExtendedLabel(pad.Spec(), MfKeyTop, 0),
                                              QOREtiquetteServices::CreateGNExtendedLabel(pad.Spec(), MfKeyBottom, 0),
                                              edge, 0);
    TraceLog log;
    Resolve::DumpResultOfSelectorResolution(Resolve::GetSelector(edge).Get(), ScopeOf(pad), context);
    // The count must be exactly one, because the blocks after the failure go on and must not
    // report it again.
    EXPECT_EQ(log.Count(" QORReportConnexityError *** ==> resolution ko "), 1u) << log.Text();
    EXPECT_TRUE(log.Holds(" Connexity : ")) << log.Text();
    EXPECT_TRUE(log.Holds(" necessary Specs ")) << log.Text();
  }
  {
    // A feature number that names no feature.
    const QORReportSelect_var unknown = Resolve::GetSelector(QORUnicodeString(*BuildFsurLabel(9999, "2", {}, 0)));
    // A selector can be made for a feature number that does not exist, so the gap first shows up
    // in the list of necessary features, where the number is still printed.
    ASSERT_TRUE(unknown);
    TraceLog log;
    Resolve::DumpResultOfSelectorResolution(unknown.Get(), ScopeOf(fillet), context);
    EXPECT_TRUE(log.Holds(" #9999 ### NotLoaded ###")) << log.Text();
  }
  // Without a scope or a naming context the dump writes nothing at all and raises nothing, unlike
  // the label dump, which raises when the context is null.
  TraceLog silent;
  Resolve::DumpResultOfSelectorResolution(Selector(MfKeyTop).Get(), nullptr, context);
  Resolve::DumpResultOfSelectorResolution(Selector(MfKeyTop).Get(), ScopeOf(pad), QORINamingContext_var());
  EXPECT_TRUE(silent.Text().empty());
}
