// The dumps of persistent names: selector texts, naming references flat and as a tree, journals and paths.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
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
  char level[16];
  std::snprintf(level, sizeof level, "[%2i]", selector_->GetSoftConfig());
  EXPECT_EQ(text, "Label (selector <" + std::string(selector_->IsA()) + level + "> ) : ->" + printable + "<-");
  EXPECT_EQ(Text(9).ConvertToChar().find(selector_->GetExtendedLabel().Str()),
            text.find("->") == std::string::npos ? std::string::npos : Text(9).ConvertToChar().find("->") + 2);
  EXPECT_EQ(Written([&] { Dump::DumpSelector(selector_.Get(), context_, 0); }), text + "\n");
}

TEST_F(PadSelector, InLightModeShowsOnlyTheReference) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QORMfLightDebug", "1");
  const auto specification = As<QORINamingContext>(QORMfBRepUtils::GetSpecContainer(context_));
  const auto reference = QORMfJNServices::GetNamingReference(selector_.Get(), specification);
  EXPECT_EQ(Text().ConvertToChar(), "Label  : ->" + reference->PrintableName()->GetPrintable().ConvertToChar() + "<-");
}

TEST_F(PadSelector, InLightModeWithoutContextNoLabelIsVisible) {
  QOR_TEST_IN_OWN_PROCESS();
  // A label is dumped without context when its part forbids the specification.
  Dump::ForceLightMode();
  QORUnicodeString text;
  Dump::DumpSelector(selector_.Get(), QORINamingContext_var(), text, 9);
  EXPECT_EQ(text, QORUnicodeString("Label  : ->*** No visible label ***<-"));
}

TEST_F(PadSelector, TheNamingLibrarySwitchSparesTheReference) {
  QOR_TEST_IN_OWN_PROCESS();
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

TEST_F(PadSelector, OrientationsAreGatheredByTheFirstKindTheObjectIs) {
  const QORBody_var result = pad_.Result();
  const auto cellOf = [](const Workbench::Element& element) { return As<QORCell>(element.cell); };
  const QORCell_var top = cellOf(pad_.FaceAt({50, 25, 20}));
  struct Gathered {
    HRESULT result = E_UNEXPECTED;
    QORBody_var body;
    QORListValQORBaseUnknown_var cells, domains;
    QORRawCollint orientations;
  };
  const auto gather = [](const QORBaseUnknown_var& object) {
    Gathered gathered;
    gathered.result =
        Dump::DumpOrientationsTopoGN(object, gathered.body, gathered.cells, gathered.orientations, gathered.domains);
    return gathered;
  };

  // A face access and a reference to that face give the face with its orientation, in the pad's body.
  const QORIBRepAccess_var face = QORBRepDecode(top, scope_);
  ASSERT_TRUE(face);
  const auto reference = part_.Reference(pad_.FaceAt({50, 25, 20}));
  for (const QORBaseUnknown_var& object : std::initializer_list<QORBaseUnknown_var>{face, reference.Spec()}) {
    const Gathered gathered = gather(object);
    EXPECT_EQ(gathered.result, S_OK);
    EXPECT_EQ(gathered.body, result);
    EXPECT_EQ(gathered.cells, (QORListValQORBaseUnknown_var{top}));
    EXPECT_EQ(gathered.orientations.Size(), 1);
  }

  const Gathered ofBody = gather(QORBaseUnknown_var(result));
  EXPECT_EQ(ofBody.result, S_OK);
  EXPECT_EQ(ofBody.body, result);
  EXPECT_EQ(ofBody.cells.Size(), result->GetAllCells(2).Size());

  // A geometrical element lists the cells of its result through its geometry access.
  part_.NewGeometricalSet();
  const auto surface = part_.ExtrudedSurface(part_.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
  part_.Update();
  const QORBody_var sheet = surface.Result();
  ASSERT_TRUE(sheet);
  const Gathered ofSurface = gather(surface.Spec());
  EXPECT_EQ(ofSurface.result, S_OK);
  EXPECT_EQ(ofSurface.body, sheet);
  EXPECT_FALSE(ofSurface.cells.IsEmpty());
  for (const auto& cell : ofSurface.cells) EXPECT_TRUE(sheet->ContainsCell(As<QORCell>(cell).Get()));

  // A vertex access is an access: its kind decides, and it fails without touching the outputs. An object of
  // no kind fails too.
  const QORIBRepAccess_var vertex = QORBRepDecode(cellOf(pad_.VertexAt({0, 0, 0})), scope_);
  ASSERT_TRUE(vertex);
  for (const QORBaseUnknown_var& object : std::initializer_list<QORBaseUnknown_var>{vertex, part_.PartFeature()}) {
    QORBody_var body = result;
    QORListValQORBaseUnknown_var cells{top}, domains;
    QORRawCollint orientations;
    EXPECT_EQ(Dump::DumpOrientationsTopoGN(object, body, cells, orientations, domains), E_FAIL);
    EXPECT_EQ(body, result);
    EXPECT_EQ(cells.Size(), 1);
    EXPECT_TRUE(orientations.IsEmpty());
  }
}

TEST_F(PadSelector, TheLabelOfAnAccessOrAReferenceIsItsSelectorTextAndTheSelectorIsGivenBack) {
  const QORCell_var top = As<QORCell>(pad_.FaceAt({50, 25, 20}).cell);
  const QORIBRepAccess_var access = QORBRepDecode(top, scope_);
  const auto reference = part_.Reference(pad_.FaceAt({50, 25, 20}));
  for (const QORBaseUnknown_var& object : std::initializer_list<QORBaseUnknown_var>{access, reference.Spec()}) {
    const std::string text = Written([&] { Dump::DumpLabel(object, 0); });
    EXPECT_EQ(text.rfind("Label (selector <", 0), 0u) << text;
    EXPECT_EQ(text.find("*** No visible label ***"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 3), "<-\n") << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  }
  QORZvrHandedSelector selector(*access, access->GetSelector());
  const auto held = selector->GetReferenceCount();
  selector.GiveBack();
  Written([&] { Dump::DumpLabel(access, 0); });
  selector.Hold(*access, access->GetSelector());
  EXPECT_EQ(selector->GetReferenceCount(), held) << "the dump gave its selector back";
  selector.GiveBack();
}

TEST_F(PadSelector, InAScopeTheSelectorIsWrittenInTheSpecificationOfItsGraph) {
  EXPECT_EQ(Written([&] { Dump::DumpSelector(selector_.Get(), scope_, 0); }),
            DumpTesting::Masked(Text().ConvertToChar() + "\n", "0x?"));
  EXPECT_EQ(Written([&] { Dump::DumpSelector(selector_.Get(), static_cast<QORBrpScope*>(nullptr), 0); }),
            ". *** ERROR *** Dump Selector (scope : *** NullPointer ***)\n");
}

TEST_F(PadSelector, ALocationIsItsReferenceInAContextOrElseItsOwnLabel) {
  const QORBrpLocation_var location = QORBrpLocation::OfNode(scope_->GetNode(1));
  ASSERT_TRUE(location);
  const std::string own = " " + std::string(location->GetLabel().Write().c_str());
  EXPECT_EQ(Written([&] { Dump::DumpBrpLocation(location.Get(), QORINamingContext_var(), 2); }), own);
  EXPECT_EQ(Written([&] { Dump::DumpBrpLocation(location.Get(), context_, 9); }), own);
  const std::string flat = Written([&] { Dump::DumpBrpLocation(location.Get(), context_, 2); });
  EXPECT_EQ(flat.rfind(" ->", 0), 0u) << flat;
  EXPECT_EQ(flat.substr(flat.size() - 2), "<-") << flat;
  EXPECT_EQ(Written([&] { Dump::DumpBrpLocation(nullptr, context_, 2); }), "");
}

TEST_F(PadSelector, ALinkIsWrittenAsItsSupportItsScopeAndItsLabel) {
  const QORIBRepAccess_var access = QORBRepDecode(As<QORCell>(pad_.FaceAt({50, 25, 20}).cell), scope_);
  ASSERT_TRUE(access);
  _SEQUENCE_octet octets;
  std::uint8_t flag = 0;
  QORMfSymbolicLinkServices::GetIdentifier(access, octets, flag);
  unsigned int number = 0;
  QORUnicodeString label;
  ASSERT_EQ(QORMfSymbolicLinkServices::DecodeIdentifier(octets, number, label), 2);
  const QORUnicodeString support(("[#" + std::to_string(number) + "],[").c_str());

  QORUnicodeString mechanical, text;
  QORMfBRepResolve::DumpMechanicalExtendedLabel(label, context_, mechanical);
  Dump::DumpSequenceZVSymbolicLink(octets, context_, text);
  EXPECT_EQ(text, support + mechanical + "]");
  text = QORUnicodeString();
  Dump::DumpSequenceZVSymbolicLink(_SEQUENCE_octet(octets.begin(), octets.begin() + 4), context_, text);
  EXPECT_EQ(text, support + "### Empty ###]") << "the number alone";

  const std::string link = Written([&] { Dump::DumpSymbolicLink(number, nullptr, access, label); });
  const std::string head = ". Feature Support #" + std::to_string(number) + "  (scope : *" +
                           std::to_string(scope_->GetKey()) + ")\n. Label :  <0x?> : ->";
  EXPECT_EQ(link.rfind(head, 0), 0u) << link;
  EXPECT_EQ(link.substr(link.size() - 3), "<-\n") << link;
  EXPECT_EQ(Written([&] { Dump::DumpSymbolicLink(number, nullptr, access, "?"); }),
            ". Feature Support #" + std::to_string(number) + ". Decode KO\n");
}

TEST_F(PadSelector, TheResolutionOfAnAccessIsFramedAndItsSelectorGivenBack) {
  const QORIBRepAccess_var access = QORBRepDecode(As<QORCell>(pad_.FaceAt({50, 25, 20}).cell), scope_);
  ASSERT_TRUE(access);
  QORZvrHandedSelector selector(*access, access->GetSelector());
  const auto held = selector->GetReferenceCount();
  selector.GiveBack();
  const std::string frame = " ------ Resolution GenericNaming du selector ---------------------\n";
  const std::string text = Written([&] { Dump::DumpResultOfSelectorResolution(access); });
  EXPECT_EQ(text.rfind("+ " + frame, 0), 0u) << text;
  ASSERT_GT(text.size(), 2 * (frame.size() + 2)) << "the resolution between the two lines";
  EXPECT_EQ(text.substr(text.size() - frame.size() - 2), "- " + frame) << text;
  selector.Hold(*access, access->GetSelector());
  EXPECT_EQ(selector->GetReferenceCount(), held);
  selector.GiveBack();
  EXPECT_EQ(Written([] { Dump::DumpResultOfSelectorResolution(QORIBRepAccess_var()); }), "");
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
