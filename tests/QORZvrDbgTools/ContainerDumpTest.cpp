// The container, part and tool dumps of a part made with the workbench: banners, statistics by class, the
// tools of a part, the bracketed identity of a container and the dump of a feature list.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "tests/QORZvrDbgTools/DumpCapture.h"

using DumpTesting::Capture;
using DumpTesting::CaptureMasked;
using Dump = QORZvrBrepDump;

namespace {

// Occurrences do not overlap, as the search resumes after the piece found: "aa" occurs once in
// "aaa". The piece must not be empty, since the search would then find the same position again
// without end.
int Count(const std::string& text, const std::string& piece) {
  int count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++count;
  return count;
}

// Every test gets a fresh part with one pad. Members are initialised in the order of their
// declaration, so part has to stay declared before pad, whose initialiser uses it.
class ContainerDumps : public testing::Test {
 protected:
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);

  // Runs after the members are built, so the pad already exists when the part is updated. A test
  // that adds features later has to update again by itself.
  void SetUp() override { part.Update(); }

  QORIContainer_var Features() const { return As<QORIContainer>(part.Document()->Container("QORPrtCont")); }
  static std::string NameOf(const QORISpecObject_var& feature) { return feature->GetName().ConvertToChar(); }
};

// Precedes the import check in the dump of a feature container. The topology test looks for its
// words "Rajout du Dump" to show that the topology container skips this step, so a change of
// wording here must be made there too.
constexpr const char* kImportBanner =
    " ++++++++++++ Rajout du Dump de la nouvelle interface de Check des Imports Internes. ++++++++++++ \n";
// A part document without internal imports: its comparison runs and finds nothing.
constexpr const char* kImportCheck =
    "\nExecution du test de comparaison topologique sur les Imports Internes de la MechanicalPart\nExec OK !\n";

}  // namespace

TEST_F(ContainerDumps, ModeZeroWritesTheBannersAndTheImportCheckOnly) {
  const QORIContainer_var container = Features();
  ASSERT_TRUE(container);
  const std::string text = Capture([&] { EXPECT_EQ(Dump::DumpContainer(container, 0, 0, ""), 0); });
  // The whole text is compared, line ends included, so any extra line written in mode 0 makes this
  // fail.
  EXPECT_EQ(text, std::string("\n+ ---  Dump Feature Container ---------------------------------------\n\n\n") +
                      kImportBanner + kImportCheck +
                      "- ---  Dump FeatureContainer ---------------------------------------\n\n");

  const std::string checkOnly = Capture([&] { Dump::DumpContainer(container, 0, 1, ""); });
  // This opening banner spells FeatureContainer as one word, unlike the one in the unrestricted
  // dump above, so the two cannot share one string.
  EXPECT_NE(checkOnly.find("+ ---  Dump FeatureContainer -----<Error/Warning only>----------------------\n"),
            std::string::npos)
      << checkOnly;
  // With 2 the banners disappear but their line ends stay, three before the import check and one
  // after it.
  EXPECT_EQ(Capture([&] { Dump::DumpContainer(container, 0, 2, ""); }),
            std::string("\n\n\n") + kImportBanner + kImportCheck + "\n");
  // A null container writes nothing at all, not even the banners, although mode 1 is asked for.
  EXPECT_EQ(Capture([] { Dump::DumpContainer(QORIContainer_var(), 1, 0, ""); }), "");
}

// The expected figures come from the container's own member list, so the test does not depend on
// how many features the workbench creates for a part.
TEST_F(ContainerDumps, StatisticsCountEveryFeatureByItsClass) {
  const QORIContainer_var container = Features();
  const QORListValQORBaseUnknown_var members = container->ListMembers("QORISpecObject");
  std::map<std::string, int> expected;
  // All members are listed through the same interface, so the key is the class name of the
  // implementation behind each handle.
  for (const auto& member : members) ++expected[member->GetImpl()->IsA()];

  const std::string text = Capture([&] { Dump::DumpContainer(container, 3, 0, ""); });
  EXPECT_NE(text.find(". --> Stats sur le container  : nb de features / types\n"), std::string::npos) << text;
  for (const auto& [name, count] : expected) {
    char percentage[32];
    // The width of 8 with three decimals pads on the left: 3 features out of 12 give 25.000 after
    // two blanks. The largest share, 100.000, takes 8 characters as well, far below the size of
    // the buffer.
    std::snprintf(percentage, sizeof percentage, "%8.3f", 100.0 * count / members.Size());
    // The word "features" stays plural even for a count of 1.
    const std::string line = ". " + std::to_string(count) + " features " + name + " (" + percentage + "%)\n";
    EXPECT_NE(text.find(line), std::string::npos) << line << text;
  }
  // The leading line end anchors the number to the start of its line; without it, an expected "2
  // Total" would also match inside "12 Total".
  EXPECT_NE(text.find("\n" + std::to_string(expected.size()) + " Total type of features \n" +
                      std::to_string(members.Size()) + " Total of features \n"),
            std::string::npos)
      << text;
}

TEST_F(ContainerDumps, AKeywordFilterDumpsOnlyTheFeaturesThatBearIt) {
  const QORIContainer_var container = Features();
  QORListValQORISpecObject_var features;
  QORRawCollint codes;
  const std::string name = NameOf(pad.Spec());
  // This overload also takes the two lists that receive the features and their check codes.
  const std::string text = Capture(
      [&] { EXPECT_EQ(Dump::DumpContainer(container, 2, 0, QORUnicodeString(name.c_str()), features, codes), 0); });
  EXPECT_NE(text.find(". --> Filtrage sur mot cle : " + name + "\n"), std::string::npos) << text;
  // The dump writes "[father : " once for each feature, so counting it gives the number of
  // features dumped.
  EXPECT_EQ(Count(text, "[father : "), 1) << text;
  // The blank before and the " (" after delimit the name, so that a name such as Pad.1 could not
  // match within Pad.12.
  EXPECT_NE(text.find(" " + name + " ("), std::string::npos) << text;
  // The two lists run in parallel, one code for each feature.
  EXPECT_EQ(features.Size(), codes.Size());

  // An interface filter that nothing answers dumps nothing.
  const std::string none = Capture([&] { Dump::DumpContainer(container, 1, 0, "QORINoSuchInterface"); });
  // Only the pad's name is looked for, because the banners may still be written.
  EXPECT_EQ(none.find(name), std::string::npos) << none;
}

// The mode decides which sections appear: 2 gives the tools, 1 gives the reference planes and the
// main tool, and 0 gives only the banners and the part line.
TEST_F(ContainerDumps, ThePartInModeTwoDumpsItsBodiesThroughTheToolDump) {
  const QORIContainer_var container = Features();
  QORListValQORISpecObject_var features;
  QORRawCollint codes;
  const std::string tools = Capture([&] { EXPECT_EQ(Dump::DumpPart(container, 2, 0, features, codes), 0); });
  EXPECT_EQ(tools.find("\n+ ---  Dump Part ---------------------------------------\n. part : "), 0u) << tools;
  EXPECT_NE(tools.find(". --- Tool (" + NameOf(part.MainBody())), std::string::npos) << tools;
  EXPECT_NE(tools.find(") -------------\n"), std::string::npos) << tools;
  EXPECT_NE(tools.find(". firstShapeFeature :"), std::string::npos) << tools;
  // The reference planes belong to mode 1, checked further down, and must not leak into mode 2.
  EXPECT_EQ(tools.find("--- RefPlanes"), std::string::npos) << tools;
  EXPECT_EQ(tools.find("--- Leaf Features"), std::string::npos) << tools;
  EXPECT_NE(tools.find(NameOf(pad.Spec())), std::string::npos) << tools;
  // 57 is the length of the closing banner: 17 characters of text, 39 dashes and the line end. The
  // number must change together with the banner. If the output were shorter than that, the
  // subtraction would wrap around and substr would throw.
  EXPECT_EQ(tools.substr(tools.size() - 57), "- ---  Dump Part ---------------------------------------\n");

  const std::string contents = Capture([&] { Dump::DumpPart(container, 1, 0, features, codes); });
  EXPECT_NE(contents.find(". --- RefPlanes -------------------\n"), std::string::npos) << contents;
  EXPECT_NE(contents.find(". MainTool : " + NameOf(part.MainBody())), std::string::npos) << contents;

  const std::string bare = Capture([&] { Dump::DumpPart(container, 0, 0, features, codes); });
  EXPECT_EQ(bare.find("--- Tool"), std::string::npos) << bare;
  EXPECT_EQ(Count(bare, "\n"), 4) << bare;  // the leading line end, two banners and the part line

  // A null container is reported by a warning here, whereas DumpContainer stays silent for one.
  EXPECT_NE(Capture([&] {
              Dump::DumpPart(QORIContainer_var(), 0, 0, features, codes);
            }).find("*** WARNING ***  not a QORIPrtContainer\n"),
            std::string::npos);
}

TEST_F(ContainerDumps, AFeatureThatIsNoBodyIsRefusedByTheToolDump) {
  QORListValQORISpecObject_var features;
  QORRawCollint codes;
  QORMfCheckCode code{};
  // The pad is a feature but not a body. The 3 passed here is the number that the tool's banner
  // repeats as "n 3".
  const std::string text = Capture([&] { code = Dump::DumpTool(pad.Spec(), nullptr, 3, 1, 0, features, codes); });
  EXPECT_EQ(code, 1);
  EXPECT_NE(text.find(") n 3 ----------\n.    Tool is NULL \n"), std::string::npos) << text;
  EXPECT_EQ(Capture([&] { code = Dump::DumpTool(QORISpecObject_var(), nullptr, 0, 1, 0, features, codes); }), "");
  // Nothing to dump is no error: the code goes from the 1 of the refused pad to 0.
  EXPECT_EQ(code, 0);
}

TEST_F(ContainerDumps, ContainerIdentityAndBRepContainer) {
  EXPECT_EQ(Capture([] { Dump::DumpCONTAINER(QORIContainer_var(), 1); }), "  [Cont *** NULL Pointer *** ] ");
  // The address changes from run to run; the masked capture shows 0x@ in its place, so the whole
  // text can be compared.
  const std::string identity = CaptureMasked([&] { Dump::DumpCONTAINER(Features(), 0); });
  EXPECT_EQ(identity, "  [PRTCont <0x@>] ");
  const std::string withDocument = CaptureMasked([&] { Dump::DumpCONTAINER(Features(), 1); });
  // What follows the prefix describes the document, so only the start is fixed.
  EXPECT_EQ(withDocument.rfind("  [PRTCont <0x@> Of Document ", 0), 0u) << withDocument;

  const std::string brep = Capture([] { Dump::DumpBRepCont(QORBaseUnknown_var(), 0, 0); });
  // Both banners are written around the warning even for a null pointer. The adjacent literals
  // join into one line, which is why the first one ends with a blank.
  EXPECT_EQ(brep,
            "\n+ ---  Dump BRepContainer ---------------------------------------\n*** WARNING ***  ** NULL "
            "Pointer ***\n- ---  Dump BRepContainer ---------------------------------------\n");
}

TEST_F(ContainerDumps, FeatureListsNameTheirElementsAndTheirContainersWhenTheyDiffer) {
  // A null pointer to a list and a list without elements are told apart by their texts.
  EXPECT_EQ(Capture([] { Dump::DumpFTRSP("list", nullptr); }), ". list : *** Pointeur NULL ***\n");
  EXPECT_EQ(Capture([] { Dump::DumpFTRS("list", QORListValQORISpecObject_var()); }), ". list : *** Empty ***\n");

  QORListValQORISpecObject_var features;
  features.Append(pad.Spec());
  // A null element counts in the size and keeps its position: the list announces 2 elements and
  // reports the second one as null.
  features.Append(QORISpecObject_var());
  const std::string text = Capture([&] { Dump::DumpFTRS("list", features); });
  const std::string name = NameOf(pad.Spec());
  EXPECT_EQ(text.rfind(". list : ( nb Elem : 2)\n.    elem 1 : " + name, 0), 0u) << text;
  EXPECT_NE(text.find(".    elem 2 : *** Null Pointer *** \n"), std::string::npos) << text;
  // Containers are written in brackets only when the elements live in different ones; the null
  // element does not count as a different container.
  EXPECT_EQ(text.find("["), std::string::npos) << text;

  // A second part has a feature container of its own, so adding its pad makes the list span two
  // containers.
  Workbench::Part other;
  auto second = other.Pad(Workbench::Rectangle(10, 10), 5);
  features.Append(second.Spec());
  const std::string mixed = Capture([&] { Dump::DumpFTRS("list", features); });
  // The list now has three elements, but the null one has no container to show, which leaves two.
  EXPECT_EQ(Count(mixed, "[PRTCont <"), 2) << mixed;
}

TEST_F(ContainerDumps, TheTopologyAndBRepContainersAreToldApartFromTheFeatureContainer) {
  QORIContainer_var specification, brep, topology;
  QORBrpGraph* graph = nullptr;
  // Fills all four outputs from the feature container; only brep and topology are used below.
  QORMfBRepUtils::GetAssociatedContainers(Features(), specification, graph, brep, topology);
  // These are assertions that stop the test, because a null container dumps nothing and the checks
  // below would fail without saying why.
  ASSERT_TRUE(topology);
  ASSERT_TRUE(brep);

  const std::string geometry = Capture([&] { Dump::DumpContainer(topology, 3, 0, ""); });
  EXPECT_EQ(geometry.find("\n+ ---  Dump Topology Container ---"), 0u) << geometry;
  EXPECT_EQ(geometry.find("Rajout du Dump"), std::string::npos) << geometry;
  // A keyword filter lets no geometry through.
  EXPECT_EQ(Capture([&] { Dump::DumpContainer(topology, 2, 0, "Pad"); }),
            "\n+ ---  Dump Topology Container ---------------------------------------\n"
            ". --> Filtrage sur mot cle : Pad\n"
            "- ---  Dump TopologyContainer ---------------------------------------\n\n");

  const std::string naming = Capture([&] { Dump::DumpContainer(brep, 1, 0, ""); });
  // The opening banner separates the words of "BRep Container" while the closing one joins them,
  // so both spellings are checked.
  EXPECT_EQ(naming.find("\n+ ---  Dump BRep Container ---"), 0u) << naming;
  EXPECT_NE(naming.find("- ---  Dump BRepContainer ---"), std::string::npos) << naming;
}

TEST_F(ContainerDumps, TheTopologyContainerHoldsTheGeometryOfThePartsFactory) {
  QORIContainer_var specification, brep, topology;
  QORBrpGraph* graph = nullptr;
  QORMfBRepUtils::GetAssociatedContainers(Features(), specification, graph, brep, topology);
  // The topology container also answers as the geometry factory, which gives a second, independent
  // count of its objects.
  const QORGeoFactory_var factory = As<QORGeoFactory>(topology);
  ASSERT_TRUE(factory);

  const std::string statistics = Capture([&] { Dump::DumpContainer(topology, 3, 0, ""); });
  // The line end in front keeps a smaller total from matching the tail of a larger one.
  EXPECT_NE(statistics.find("\n" + std::to_string(factory->GetObjectCount()) + " Total of features \n"),
            std::string::npos)
      << statistics;
  EXPECT_NE(statistics.find(" features QORFace ("), std::string::npos) << statistics;

  // Each face of the pad's result is a member of its own; the result body is dumped through its feature.
  const std::string faces = Capture([&] { Dump::DumpContainer(topology, 1, 0, "QORFace"); });
  const QORBody_var body = pad.Result();
  ASSERT_TRUE(body);
  // Cells of dimension 2 are the faces. Each is looked up by its persistent tag, and the text
  // around the number makes the match exact: "(tag 4,QORFace)" is not found in "(tag 42,QORFace)".
  for (QORCell* face : body->GetAllCells(2))
    EXPECT_NE(faces.find("(tag " + std::to_string(face->GetPersistentTag()) + ",QORFace)"), std::string::npos) << faces;
  const std::string bodies = Capture([&] { Dump::DumpContainer(topology, 1, 0, "QORBody"); });
  EXPECT_NE(bodies.find(NameOf(pad.Spec())), std::string::npos) << bodies;
}

TEST_F(ContainerDumps, AnInterfaceFilterLetsThroughTheFeaturesOfTheClassItNamesOrThatDelegateToIt) {
  // The point is half of 100 and half of 50 at the pad's height of 20, inside the top face and
  // away from its edges, so it designates a single face.
  auto top = part.Reference(pad.FaceAt({50, 25, 20}));
  // The update in SetUp ran before this reference existed, so a second one is needed before the
  // dump.
  part.Update();
  const std::string reference = NameOf(top.Spec());
  const struct {
    const char* filter;
    int dumped;
  } cases[] = {
      {"QORGeometry", 1},  // the reference answers for the surface of its face
      {"QORBody", 0},      // no feature stands for a body
  };
  for (const auto& with : cases) {
    const std::string text = Capture([&] { Dump::DumpContainer(Features(), 1, 0, with.filter); });
    EXPECT_EQ(Count(text, "[father : "), with.dumped) << with.filter << "\n" << text;
    // The count alone could be met by some other feature; this ties it to the reference, whose
    // name must appear exactly when one dump is expected.
    EXPECT_EQ(text.find(" " + reference + " (") != std::string::npos, with.dumped == 1) << with.filter << "\n" << text;
  }
}
