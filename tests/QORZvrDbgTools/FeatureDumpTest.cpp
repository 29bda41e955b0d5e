// The feature dump: the one-line identity of a feature, its path, the check form while a part is walked,
// and the reformatting of identifier texts.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIEarlySpec.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "tests/QORZvrDbgTools/DumpCapture.h"

using DumpTesting::Capture;
using Dump = QORZvrBrepDump;

namespace {

// Checks the one-line feature dump against text composed from the feature's own name, number, tag
// and father. A fixture pads one part and updates it; tests needing another state add a surface,
// leave it unbuilt or delete its scope. The last three numbers given to DumpFeature are the number
// written after the dot, the statistics mode when 4, and the check-only form when 1. An overload
// also collects faulty features with their codes. Tests that force light mode run in a process of
// their own, since the setting stays on.
class FeatureDumps : public testing::Test {
 protected:
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);

  void SetUp() override { part.Update(); }

  static std::string NameOf(const QORISpecObject_var& feature) { return feature->GetName().ConvertToChar(); }
  // Number and tag in one text: number 7 and tag 12 give "#7,$12". Light mode leaves out the whole
  // of it.
  static std::string InfoOf(const QORISpecObject_var& feature) {
    return "#" + std::to_string(QORMfBRepServices::GetDiezele(feature)) + ",$" +
           std::to_string(feature->GetUniqueIdentifier());
  }
  // A feature named Pad with number 7 and tag 12 gives "Pad (#7,$12)".
  std::string Identity(const QORISpecObject_var& feature) const {
    return NameOf(feature) + " (" + InfoOf(feature) + ")";
  }
};

}  // namespace

TEST_F(FeatureDumps, IdentityWritesEachNameOnceThenNumberAndTag) {
  const QORISpecObject_var feature = pad.Spec();
  EXPECT_EQ(Capture([&] { Dump::DumpFTR(feature, 0); }), Identity(feature));
  EXPECT_EQ(Capture([] { Dump::DumpFTR(QORISpecObject_var(), 0); }), "*** Null Pointer *** ");
  // With a label the dump becomes a whole line, with a leading dot and a line end; without one it
  // is a bare fragment that other lines can embed.
  EXPECT_EQ(Capture([&] { Dump::DumpFTR("pad", feature, 0); }), ". pad : " + Identity(feature) + "\n");
  EXPECT_EQ(Capture([] { Dump::DumpFTR("none", QORBaseUnknown_var(), 0); }), ". none : *** Null Pointer *** \n");

  // The part's alias is its document's name, or its own when it has no document.
  const QORISpecObject_var partFeature = part.PartFeature();
  const QORHandle<QORIAlias> alias = As<QORIAlias>(partFeature);
  ASSERT_TRUE(alias);
  const std::string aliasText = alias->GetAlias().ConvertToChar();
  const std::string text = Capture([&] { Dump::DumpFTR(partFeature, 0); });
  // The extra 1 is the closing parenthesis, so the comparison covers the end of the text whatever
  // names come before it.
  EXPECT_EQ(text.substr(text.size() - InfoOf(partFeature).size() - 1), InfoOf(partFeature) + ")");
  // When alias and name are equal the name is written once, and then there is no separate alias to
  // look for at the start.
  if (aliasText != NameOf(partFeature)) {
    EXPECT_EQ(text.rfind(aliasText + " (", 0), 0u) << text;
  }
}

TEST_F(FeatureDumps, LightModeLeavesNumbersAndTagsOut) {
  QOR_TEST_IN_OWN_PROCESS();
  Dump::ForceLightMode();
  const QORISpecObject_var feature = pad.Spec();
  EXPECT_EQ(Capture([&] { Dump::DumpFTR(feature, 0); }), NameOf(feature));
  // The parentheses belong to what light mode drops: the dump above is the bare name, and the info
  // alone writes nothing.
  EXPECT_EQ(Capture([&] { Dump::DumpFTRInfo(feature); }), "");
}

TEST_F(FeatureDumps, ThePathRunsFromTheRootToTheFeature) {
  const QORISpecObject_var feature = pad.Spec();
  const std::string text = Capture([&] { Dump::DumpFTR(feature, 1); });
  // The arrow follows the identity directly, and the part feature comes first in the path, as its
  // root.
  const std::string path = " --------> <" + NameOf(part.PartFeature()) + ">/";
  EXPECT_EQ(text.find(Identity(feature) + path), 0u) << text;
  // The 7 counts the characters around the name: "<", ">", a blank and the four of "<---". What
  // lies between root and feature is not compared.
  EXPECT_EQ(text.substr(text.size() - NameOf(feature).size() - 7), "<" + NameOf(feature) + "> <---");
}

TEST_F(FeatureDumps, CheckFormWritesTheFeatureItsFatherItsStateAndItsScope) {
  const QORISpecObject_var feature = pad.Spec();
  QORBrpGraph* graph = QORMfGNServices::GetGraph(feature);
  ASSERT_TRUE(graph);
  // Scopes are found in the graph by the feature's number, the same one that the identity shows
  // after "#".
  QORBrpScope* scope = graph->FindScope(QORMfBRepServices::GetDiezele(feature));
  ASSERT_TRUE(scope);
  const QORISpecObject_var father = feature->GetFather();
  const std::string head = ". 3  " + Identity(feature) + "  [father : ";
  QORMfCheckCode code{};
  // The 3 is written after the dot; the two zeros ask for the full line, with neither statistics
  // nor check-only.
  const std::string line = Capture([&] { code = Dump::DumpFeature(feature, graph, 3, 0, 0); });
  EXPECT_EQ(static_cast<int>(code), 0);
  EXPECT_EQ(line.find(head), 0u) << line;
  EXPECT_NE(line.find(InfoOf(father) + ")]  <Updated> "), std::string::npos) << line;
  // The pad keeps no scope of its own: the graph's scope of its number is its internal one.
  EXPECT_NE(line.find(" (internal scope: *" + std::to_string(scope->GetKey()) + ",Body :"), std::string::npos) << line;
  EXPECT_EQ(line.back(), '\n');

  // The check-only form is silent about a feature without faults, and the code stays 0.
  EXPECT_EQ(Capture([&] { code = Dump::DumpFeature(feature, graph, 3, 0, 1); }), "");
  EXPECT_EQ(static_cast<int>(code), 0);
  QORListValQORISpecObject_var features;
  QORRawCollint codes;
  // The overload with lists appends what is at fault, so a sound feature leaves both of them
  // empty.
  Dump::DumpFeature(feature, graph, 0, 0, 0, features, codes);
  EXPECT_EQ(features.Size(), 0);
  EXPECT_EQ(codes.Size(), 0);
}

TEST_F(FeatureDumps, StatisticsModeSkipsWhatIsNoGeometricalElement) {
  const QORISpecObject_var feature = pad.Spec();
  QORBrpGraph* graph = QORMfGNServices::GetGraph(feature);
  const auto number = QORMfBRepServices::GetDiezele(feature);
  QORBrpScope* scope = graph->FindScope(number);
  // The pad's number does have a scope in the graph, so the empty text below comes from the pad
  // being no geometrical element and not from a failed lookup.
  ASSERT_TRUE(scope);
  EXPECT_EQ(Capture([&] { Dump::DumpFeature(feature, graph, 0, 4, 0); }), "");
}

TEST_F(FeatureDumps, StatisticsModeCountsTheNodesOfAGeometricalElement) {
  QOR_TEST_IN_OWN_PROCESS();
  part.NewGeometricalSet();
  // A profile of two segments, (0,0) to (40,0) to (40,30), extruded by 10, made in a geometrical
  // set so that the result is an element the statistics count.
  auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0).Line(40, 0, 40, 30)), 10);
  part.Update();
  const QORISpecObject_var feature = surface.Spec();
  QORBrpGraph* graph = QORMfGNServices::GetGraph(feature);
  ASSERT_TRUE(graph);
  const auto number = QORMfBRepServices::GetDiezele(feature);
  QORBrpScope* scope = graph->FindScope(number);
  char expected[128];
  // The expected text depends on whether the graph has a scope under this number. The number is
  // padded to five places: 12 is written as "#   12".
  if (scope)
    std::snprintf(expected, sizeof expected, "#%5u -> %5i nodes cell %5i nodes domain \n", number, scope->GetNbNodes(0),
                  scope->GetNbNodes(1));
  else
    std::snprintf(expected, sizeof expected, "#%5u scope not found \n", number);
  // Mode 4 replaces the identity line altogether; the text is the count line and nothing else.
  EXPECT_EQ(Capture([&] { Dump::DumpFeature(feature, graph, 0, 4, 0); }), expected);
  // In light mode the statistics give way to the full line.
  Dump::ForceLightMode();
  const std::string line = Capture([&] { Dump::DumpFeature(feature, graph, 2, 4, 0); });
  EXPECT_EQ(line.rfind(". 2  " + NameOf(feature), 0), 0u) << line;
}

// A null feature is no crash but a reported fault, with code 1. It is not put in the list of
// features, as there is nothing to list.
TEST_F(FeatureDumps, ANullFeatureIsReportedWithCodeOne) {
  QORMfCheckCode code{};
  EXPECT_EQ(Capture([&] { code = Dump::DumpFeature(QORISpecObject_var(), nullptr, 0, 0, 0); }),
            ".    feature is NULL \n");
  EXPECT_EQ(static_cast<int>(code), 1);
  QORListValQORISpecObject_var features;
  QORRawCollint codes;
  Capture([&] { code = Dump::DumpFeature(QORISpecObject_var(), nullptr, 0, 0, 0, features, codes); });
  EXPECT_EQ(static_cast<int>(code), 1);
  EXPECT_EQ(features.Size(), 0);
}

/// An early feature of the part, made while `creating` was created, holding `components` early features.
QORISpecObject_var EarlyFeature(const Workbench::Part& part, const QORISpecObject_var& creating, int components) {
  const QORIContainer_var container = part.PartFeature()->GetFeatContainer();
  // An early feature is not built through the part's builder: its start-up is looked up by type
  // and instantiated in the part's own container.
  const QORISpecObject_var startUp =
      FindStartUp(QORISpecObject::InterfaceName(), "QOREarlySpecAttr", "QOREarlySpecAttr", container);
  const QORISpecObject_var early = startUp->Instanciate(QORUnicodeString(), container, 0);
  const auto access = As<QORISpecAttrAccess>(early);
  // Left unset when no creating feature is given; the dump then writes "#0 $0" in its place.
  if (creating) access->SetSpecObject(access->GetAttrKey("_Creating_Spec"), creating.Get());
  // Components go into the list at positions from 1. Each is made by the same function with a
  // count of 0, so the recursion ends after one level, and each carries the same creating feature.
  for (int made = 1; made <= components; ++made)
    access->SetSpecObject(access->GetAttrKey("_FtrList"), EarlyFeature(part, creating, 0).Get(), made);
  return early;
}

TEST_F(FeatureDumps, AnEarlyFeatureIsPrecededByWhatMadeItItsComponentsAndItsDocument) {
  QOR_TEST_IN_OWN_PROCESS();
  const QORISpecObject_var early = EarlyFeature(part, pad.Spec(), 2);
  const auto components = As<QORIEarlySpec>(early);
  ASSERT_TRUE(components);
  const auto number = [](const QORISpecObject_var& feature) {
    return std::to_string(QORMfBRepServices::GetDiezele(feature));
  };
  const auto tag = [](const QORISpecObject_var& feature) { return std::to_string(feature->GetUniqueIdentifier()); };
  // The document gets a fixed name so that the expected text does not depend on where the part is
  // stored.
  part.Document()->SetStorageName(QORUnicodeString("Early.part"));
  const std::string document = " Ref Document : Early.part";
  const std::string line = Capture([&] { Dump::DumpFeature(early, nullptr, 0, 0, 0); });
  // Order of the expected text: creating feature, components in list order, document, then "of: "
  // and the ordinary line. Capture resets the trace stream when it ends, so the dump and the
  // identity are captured one after the other and not one inside the other.
  const std::string head = "CreatingSpec #" + number(pad.Spec()) + " $" + tag(pad.Spec()) + " Comp [#" +
                           number(components->GetComponent(1)) + " $" + tag(components->GetComponent(1)) + "] Comp [#" +
                           number(components->GetComponent(2)) + " $" + tag(components->GetComponent(2)) + "]" +
                           document + " of: . " + Capture([&] { Dump::DumpFTR(early, 0); });
  EXPECT_EQ(line.find(head), 0u) << line;

  // Light mode: no tags; an early feature without components or creating feature leaves four blanks.
  Dump::ForceLightMode();
  // Made after light mode was forced; with neither components nor creating feature it shows the
  // shortest form of the early text.
  const QORISpecObject_var alone = EarlyFeature(part, QORISpecObject_var(), 0);
  const std::string light = Capture([&] { Dump::DumpFeature(alone, nullptr, 0, 0, 0); });
  EXPECT_EQ(light.find("CreatingSpec #0 $0    " + document + " of: . " + Capture([&] { Dump::DumpFTR(alone, 0); })), 0u)
      << light;
  // The check-only line has nothing to say of it, but the early text still comes first.
  EXPECT_EQ(Capture([&] { Dump::DumpFeature(alone, nullptr, 0, 0, 1); }),
            "CreatingSpec #0 $0    " + document + " of: ");
  // A feature that is no early feature starts with its line.
  EXPECT_EQ(Capture([&] { Dump::DumpFeature(pad.Spec(), nullptr, 0, 0, 0); }).find(". " + NameOf(pad.Spec())), 0u);
}

TEST(UuidTexts, TheSeparatorIsTheFirstCandidateThatOccursThreeTimes) {
  struct Case {
    const char* input;
    HRESULT result;
    const char* output;
  };
  // Outer blanks are trimmed first, then a separator occurring three times is turned into "_". In
  // "A_B_C_D-E-F-G" both "_" and "-" occur three times; "_" wins, so the dashes stay. "AB-CD" has
  // one dash, so the call fails and the output is the trimmed input.
  const Case cases[] = {
      {"  AB-CD-EF-01 ", S_OK, "AB_CD_EF_01"},
      {"AB-CD", E_FAIL, "AB-CD"},
      {"A_B_C_D-E-F-G", S_OK, "A_B_C_D-E-F-G"},
      {"A B C D", S_OK, "A_B_C_D"},
      {"   ", E_FAIL, ""},
  };
  for (const Case& entry : cases) {
    // Starts with other text so that the failing cases also prove the output is overwritten: three
    // blanks must give an empty string, not "stale".
    QORUnicodeString output("stale");
    EXPECT_EQ(Dump::ReformatUuidString(QORUnicodeString(entry.input), output), entry.result) << entry.input;
    EXPECT_EQ(output, QORUnicodeString(entry.output)) << entry.input;
  }
}

TEST_F(FeatureDumps, AGeometricalElementWithoutScopeSaysWhy) {
  QOR_TEST_IN_OWN_PROCESS();
  part.NewGeometricalSet();
  auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
  // There is no update after the surface is added, and the state this test needs depends on that.
  const QORISpecObject_var feature = surface.Spec();
  QORMfCheckCode code{};
  // Not built yet: no scope, and the scope rule tells that it is not up to date.
  const std::string line = Capture([&] { code = Dump::DumpFeature(feature, nullptr, 0, 0, 0); });
  const std::string full = " <NotUpdated>  --- INFO ---  Not UpToDate : Scope not Found\n";
  // The end of the line is compared, since the identity and father before it vary with the numbers
  // given to the features.
  EXPECT_EQ(line.substr(line.size() - full.size()), full) << line;
  // An absent scope is mere information while the element is not up to date: the code is 0 and the
  // check-only form writes nothing. Once the element is up to date, the same absence is an error
  // with code 8.
  EXPECT_EQ(static_cast<int>(code), 0);
  EXPECT_EQ(Capture([&] { Dump::DumpFeature(feature, nullptr, 0, 0, 1); }), "");
  Dump::ForceLightMode();
  const std::string light = Capture([&] { Dump::DumpFeature(feature, nullptr, 0, 0, 0); });
  const std::string body = " <NotUpdated>  --- INFO ---  Not UpToDate : Body not Found\n";
  // Light mode reports the body, where the full form reports the scope.
  EXPECT_EQ(light.substr(light.size() - body.size()), body) << light;
}

TEST(UuidTexts, AFeatureKeepsItsUuidAndItsSynchroStampFollowsItsRebuilds) {
  Workbench::Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  auto point = part.Point({1, 2, 3});
  part.Update();
  const QORUnicodeString uuid = Dump::GetUuidFeature(pad.Spec());
  // 35 characters, of which three are separators, as the reformatting below confirms; 32 remain.
  EXPECT_EQ(uuid.ConvertToChar().size(), 35u) << uuid.ConvertToChar();
  EXPECT_EQ(Dump::GetUuidFeature(pad.Spec()), uuid);
  EXPECT_NE(Dump::GetUuidFeature(point.Spec()), uuid);
  QORUnicodeString reformatted;
  EXPECT_EQ(Dump::ReformatUuidString(uuid, reformatted), S_OK) << "three separators";

  const QORUnicodeString stamp = Dump::GetUuidSyncStampFeature(pad.Spec());
  EXPECT_EQ(stamp.ConvertToChar().size(), 35u) << stamp.ConvertToChar();
  EXPECT_NE(stamp, uuid);
  EXPECT_EQ(Dump::GetUuidSyncStampFeature(pad.Spec()), stamp);
  // The length has to change so that the update has something to rebuild; the stamp must follow
  // the rebuild while the UUID stays.
  pad.SetLength(30);
  part.Update();
  EXPECT_NE(Dump::GetUuidSyncStampFeature(pad.Spec()), stamp) << "a rebuild changes the stamp";
  EXPECT_EQ(Dump::GetUuidFeature(pad.Spec()), uuid) << "but not the feature's own UUID";

  // The two calls treat an empty feature differently: the UUID comes back as an empty string, the
  // stamp throws.
  EXPECT_EQ(Dump::GetUuidFeature(QORISpecObject_var()), QORUnicodeString());
  EXPECT_THROW(Dump::GetUuidSyncStampFeature(QORISpecObject_var()), QORThrown);
}

TEST_F(FeatureDumps, AnUpToDateElementThatLostItsScopeIsAnErrorListedWithCodeEight) {
  QOR_TEST_IN_OWN_PROCESS();
  part.NewGeometricalSet();
  auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
  // The update comes first, because a scope that is absent before the build is no error.
  part.Update();
  const QORISpecObject_var feature = surface.Spec();
  QORBrpGraph* graph = QORMfGNServices::GetGraph(feature);
  ASSERT_TRUE(graph);
  QORBrpScope* scope = graph->FindScope(QORMfBRepServices::GetDiezele(feature));
  ASSERT_TRUE(scope);
  // Takes the scope away while the feature still counts as updated. The pointer must not be used
  // after this call.
  graph->DeleteScope(scope);

  QORMfCheckCode code{};
  const std::string line = Capture([&] { code = Dump::DumpFeature(feature, graph, 0, 0, 0); });
  EXPECT_EQ(static_cast<int>(code), 8) << line;
  const std::string missing = " <Updated>  *** ERROR ***  Scope not Found\n";
  // The `min` keeps the start index in range when the line is shorter than expected, so the
  // comparison fails with the text shown instead of substr throwing.
  EXPECT_EQ(line.substr(line.size() - std::min(line.size(), missing.size())), missing) << line;

  QORListValQORISpecObject_var features;
  QORRawCollint codes;
  const std::string checked = Capture([&] { code = Dump::DumpFeature(feature, graph, 4, 0, 1, features, codes); });
  EXPECT_EQ(static_cast<int>(code), 8);
  // The check-only line differs from the full one in small ways: one blank before "[father", no
  // state between father and error, and "not found" in lower case.
  EXPECT_EQ(checked, ". 4  " + Identity(feature) + " [father : " + Capture([&] {
                       Dump::DumpFTR(feature->GetFather(), 0);
                     }) + "]  *** ERROR ***  Scope not found\n");
  // Must hold before `features[1]` is read; the list counts from 1. The code stands at the
  // matching place in the second list.
  ASSERT_EQ(features.Size(), 1);
  EXPECT_EQ(features[1], feature);
  EXPECT_EQ(codes, (QORRawCollint{8}));

  Dump::ForceLightMode();
  // As with the unbuilt surface, light mode names the body and not the scope, here also in the
  // check-only form.
  EXPECT_NE(Capture([&] { Dump::DumpFeature(feature, graph, 0, 0, 1); }).find(" *** ERROR ***  Body not found\n"),
            std::string::npos);
}
