// The dumps of persistent names: selector texts, naming references flat and as a tree, journals and paths.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Modeler/QORZvlGNServices.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORZvrDbgTools/DumpCapture.h"

using Dump = QORZvrBrepDump;

namespace {

template <class Body>
std::string Written(Body&& body) {
  return DumpTesting::Masked(DumpTesting::Capture(std::forward<Body>(body)), "0x?");
}

QORHandle<QORNamingReference> Atom(const char* text) { return QORHandle<QORNamingReference>(new QORNamingAtom(text)); }

QORHandle<QORNamingReference> Labelled(const char* label,
                                       std::initializer_list<QORHandle<QORNamingReference>> children) {
  QORListPtrQORNamingReference arguments;
  for (const auto& child : children) arguments.Append(child.Get());
  return QORHandle<QORNamingReference>(new QORNamingEtiquette(QORNamingPrintable(label), arguments));
}

/// A pad, the selector of its top face and the naming context of its features.
class PadSelector : public testing::Test {
 protected:
  void SetUp() override {
    pad_ = part_.Pad(Workbench::Rectangle(100, 50), 20);
    part_.Update();
    QORBrpGraph* graph = QORZvlGNServices::GetGraph(part_.PartFeature());
    scope_ = QORZvlGNServices::GetScope(pad_.Spec(), graph, 0);
    const Workbench::Element top = pad_.FaceAt({50, 25, 20});
    selector_ = QORReportSelect::GetSelect(scope_, top.cell, QORReportSelect::FunctionalFace);
    ASSERT_TRUE(selector_);
    context_ = As<QORINamingContext>(pad_.Spec()->GetFeatContainer());
    ASSERT_TRUE(context_);
  }

  QORUnicodeString Text(int mode = 0) const {
    QORUnicodeString text;
    Dump::DumpSelector(selector_.Get(), context_, text, mode);
    return text;
  }

  Workbench::Part part_;
  Workbench::Feature pad_;
  QORBrpScope* scope_ = nullptr;
  QORReportSelect_var selector_;
  QORINamingContext_var context_;
};

TEST_F(PadSelector, InFullModeNamesItsClassAndItsNamingReference) {
  const auto specification = As<QORINamingContext>(QORMfBRepUtils::GetSpecContainer(context_));
  const auto reference = QORMfJNServices::GetNamingReference(selector_.Get(), specification);
  ASSERT_TRUE(reference);
  const std::string printable = reference->PrintableName()->GetPrintable().ConvertToChar();
  const std::string text = Text().ConvertToChar();
  EXPECT_EQ(text, "Label (selector <" + std::string(selector_->IsA()) + "[" +
                      (selector_->GetSoftConfig() < 10 ? " " : "") + std::to_string(selector_->GetSoftConfig()) +
                      "]> ) : ->" + printable + "<-");
  EXPECT_EQ(Text(9).ConvertToChar().find(selector_->GetExtendedLabel().Str()),
            text.find("->") == std::string::npos ? std::string::npos : Text(9).ConvertToChar().find("->") + 2);
  EXPECT_EQ(Written([&] { Dump::DumpSelector(selector_.Get(), context_, 0); }), text + "\n");
}

TEST_F(PadSelector, InLightModeShowsOnlyTheReference) {
  QORSetEnv("QORMfLightDebug", "1");
  const auto specification = As<QORINamingContext>(QORMfBRepUtils::GetSpecContainer(context_));
  const auto reference = QORMfJNServices::GetNamingReference(selector_.Get(), specification);
  EXPECT_EQ(Text().ConvertToChar(), "Label  : ->" + reference->PrintableName()->GetPrintable().ConvertToChar() + "<-");
}

TEST_F(PadSelector, TheNamingLibrarySwitchSparesTheReference) {
  QORSetEnv("GN_DBG_ACHTUNG_GROSSE_LOCATION", "1");
  EXPECT_EQ(Text().ConvertToChar().substr(Text().ConvertToChar().find("->")),
            "->*** On shunte le calcul de la NamingReference ****** NULL NamingReference ***<-");
}

TEST_F(PadSelector, TheLabelOfAFeatureThatStoresNoneIsTheErrorOfItsLookUp) {
  const std::string text = Written([&] { Dump::DumpLabel(QORBaseUnknown_var(pad_.Spec()), 0); });
  EXPECT_EQ(text.rfind("*** ERROR *** . DumpLabel  (", 0), 0u) << text;
  EXPECT_EQ(Written([] { Dump::DumpLabel(QORBaseUnknown_var(), 0); }),
            ". *** WARNING ***  Selector : ***NullPointer***\n");
}

TEST_F(PadSelector, TheOrientationsOfABodyAreItsFaces) {
  QORBody_var body;
  QORListValQORBaseUnknown_var cells, domains;
  QORRawCollint orientations;
  const QORBody_var result = pad_.Result();
  ASSERT_EQ(Dump::DumpOrientationsTopoGN(QORBaseUnknown_var(result), body, cells, orientations, domains), S_OK);
  EXPECT_EQ(body, result);
  EXPECT_EQ(cells.Size(), 6);
  QORBody_var none;
  QORListValQORBaseUnknown_var untouched;
  EXPECT_EQ(Dump::DumpOrientationsTopoGN(QORBaseUnknown_var(pad_.Spec()), none, untouched, orientations, domains),
            E_FAIL);
  EXPECT_EQ(untouched.Size(), 0);
  EXPECT_FALSE(none);
}

TEST(SymbolicLinkDump, WithoutSupportOrIdentifier) {
  EXPECT_EQ(Written([] { Dump::DumpSymbolicLink(0, nullptr, QORBaseUnknown_var(), "label"); }),
            ". Graph GN Not Found\n");
  QORUnicodeString text("x");
  Dump::DumpSequenceZVSymbolicLink(_SEQUENCE_octet(), QORINamingContext_var(), text);
  EXPECT_EQ(text, QORUnicodeString("x### Empty ###"));
  EXPECT_EQ(Written([] { Dump::DumpSequenceZVSymbolicLink(_SEQUENCE_octet(), QORINamingContext_var()); }),
            "### Empty ###");
}

TEST(SelectorDump, ANullSelectorOrScope) {
  QORUnicodeString text("x");
  Dump::DumpSelector(nullptr, QORINamingContext_var(), text, 0);
  EXPECT_EQ(text, QORUnicodeString("xLabel *** NullPointer ***"));
  EXPECT_EQ(Written([] { Dump::DumpSelector(nullptr, static_cast<QORBrpScope*>(nullptr), 0); }),
            ". *** ERROR *** Dump Selector (Selector : *** NullPointer ***)\n");
}

TEST(NamingReferenceDump, FlatOrAsAnIndentedTree) {
  const auto reference = Labelled("Face", {Labelled("7", {Atom("a"), Atom("b"), Atom("c"), Atom("d")}), Atom("z")});
  EXPECT_EQ(Written([&] { Dump::DumpJN("Ref", reference.Get(), 0); }),
            ". Ref <0x?> : ->" + reference->PrintableName()->GetPrintable().ConvertToChar() + "<-\n");
  EXPECT_EQ(Written([&] { Dump::DumpJN("Ref", reference.Get(), 1); }), ". Ref :\n\n Face : (  ; 7 ( a.b;cd )z )");
  EXPECT_EQ(Written([&] { Dump::DumpJN("Ref", nullptr, 1); }), ". Ref : *** Null Pointer *** \n");
}

TEST(NamingReferenceDump, AMalformedReferenceIsRaised) {
  QORBreadcrumbRecorder recorder;
  EXPECT_THROW(Dump::DumpIndentedJN(nullptr, 0), QORThrown);
  EXPECT_THROW(Dump::DumpIndentedJN(Atom("a").Get(), 0), QORThrown);
  ASSERT_EQ(recorder.Raises().size(), 2u);
  EXPECT_EQ(recorder.Raises()[0].code, 33339);
  EXPECT_EQ(recorder.Raises()[0].tag, "QORMfRaise");
  // The guarded form writes the error and goes on.
  EXPECT_NE(Written([] { Dump::DumpJN("Ref", Atom("a").Get(), 1); }).find(". Ref :\n"), std::string::npos);
}

TEST(JournalDump, OfNothingAndOfAJournal) {
  EXPECT_EQ(Written([] { Dump::DumpJournalTopo(nullptr); }), " Dump Journal Topo : *** Empty ***\n");
  QORRZLJournalList journal(nullptr);
  const std::string text = Written([&] { Dump::DumpJournalTopo(&journal); });
  EXPECT_EQ(
      text.rfind("+ ------------ Dump JournalTopo --------------------------\n. ====> Before Tass <=========\n", 0), 0u)
      << text;
  EXPECT_NE(text.find(". ====> After Tass <=========\n"), std::string::npos) << text;
  EXPECT_NE(text.find("- ------------ DumpJournalTopo --------------------------\n"), std::string::npos) << text;
}

TEST(PathDump, WritesEachElementInBrackets) {
  const auto first = QORMake<QORBrpGraph>(), second = QORMake<QORBrpGraph>(), third = QORMake<QORBrpGraph>();
  const auto path = QORMake<QORPathElement>(first.Get());
  path->AddChildElement(second.Get());
  path->AddChildElement(third.Get());
  const std::string text = Written([&] { Dump::DumpPATH("Path", path.Get()); });
  EXPECT_EQ(text.rfind(". Path : [", 0), 0u) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '['), 3) << text;
  EXPECT_EQ(DumpTesting::MaskedBetween(text, '[', ']', "E"), ". Path : E,E,E\n");
  EXPECT_EQ(Written([] { Dump::DumpPATH("Path", nullptr); }), ". Path : *** NULL Pointer ***\n");
}

}  // namespace
