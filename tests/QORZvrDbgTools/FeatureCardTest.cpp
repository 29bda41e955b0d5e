// Feature cards: headers by mode, node and select cards that name what the feature's scope holds, the mass
// and orientation lines, the failures recorded in the card text, and the writing of cards.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <string>
#include <string_view>
#include <vector>

#include "Host/Documents/QORIContainer.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Naming/QORReportSelect.h"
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

// Asks for feature cards in the different modes and compares their text with values read straight
// from the scope, the body and the graph. The fixture builds one padded part and updates it before
// a test body runs; its finders then pick elements by what their scope holds, and CardOf turns the
// result into plain strings after checking for code 0. Expected lines are composed with the
// padding the cards use, so a changed blank fails a test just as a wrong number does. What goes to
// the trace stream is caught with Capture, and light mode is forced in a separate process.
std::string Text(const QORUnicodeString& text) { return text.ConvertToChar(); }

std::vector<std::string> Texts(const QORListValQORUnicodeString& lines) {
  std::vector<std::string> texts;
  for (const QORUnicodeString& line : lines) texts.push_back(Text(line));
  return texts;
}

// Right-aligned in at least five places: 7 gives four blanks and "7", while 123456 keeps its six
// digits and makes the line longer.
std::string Padded(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%5i", value);
  return text;
}

// With a start position of 0, rfind can match at index 0 alone, so the rest of the text is not
// searched.
bool StartsWith(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

/// Whether `rest` holds `count` fields, each a blank and then, when the number is given, up to four blanks of
/// padding and its digits, followed at once by "select GNSelector(".
bool NumbersThenSelect(std::string_view rest, int count) {
  // No blank stands between the last field and "select", so nothing is skipped once the count has
  // run out.
  if (count == 0) return rest.starts_with("select GNSelector(");
  if (!rest.starts_with(' ')) return false;
  rest.remove_prefix(1);
  // A blank may be a bare separator or the start of a padded number, so both readings are tried.
  // With count 2, six blanks and "7select GNSelector(" match just because the first blank can
  // stand alone: the second field then takes one blank, four of padding and the 7.
  if (NumbersThenSelect(rest, count - 1)) return true;  // this number is not given
  // Four is the most padding that "%5i" puts before a digit; the size check keeps the index inside
  // the view.
  for (std::size_t blanks = 0; blanks <= 4 && blanks < rest.size(); ++blanks) {
    // Stops as soon as the character just passed is no blank, so `blanks` counts leading blanks
    // and nothing else.
    if (blanks > 0 && rest[blanks - 1] != ' ') break;
    std::size_t end = blanks;
    while (end < rest.size() && rest[end] >= '0' && rest[end] <= '9') ++end;
    // At least one digit is required here, since the case of a number not given was tried above;
    // the remaining fields are then matched after the whole run of digits.
    if (end > blanks && NumbersThenSelect(rest.substr(end), count - 1)) return true;
  }
  return false;
}

class FeatureCards : public testing::Test {
 protected:
  Workbench::Part part;
  // Initialised from `part`, so it has to stay declared after it. The sizes 100, 50 and 20 come
  // back in the expected inertia line.
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);

  void SetUp() override { part.Update(); }

  static int Number(const QORISpecObject_var& feature) {
    return static_cast<int>(QORMfBRepServices::GetDiezele(feature));
  }
  QORBrpGraph* Graph() const { return QORMfGNServices::GetGraph(pad.Spec()); }
  // The interface is used without a check, so the feature has to be a geometrical element. The
  // scope itself may be null, and callers test for that.
  static QORBrpScope* ScopeOf(const QORISpecObject_var& feature) {
    return As<QORIGeometricalElement>(feature)->GetScope();
  }
  /// The first geometrical element of the part that the test accepts.
  template <class Test>
  QORISpecObject_var FirstElement(Test&& accepts) const {
    // Goes through the container in its own order and skips members that are no spec object. When
    // no element is accepted the handle comes back empty, which is why the tests assert the
    // feature before using it.
    for (const QORBaseUnknown_var& member : pad.Spec()->GetFeatContainer()->ListMembers("QORIGeometricalElement")) {
      const QORISpecObject_var feature = As<QORISpecObject>(member);
      if (feature && accepts(feature)) return feature;
    }
    return {};
  }
  /// A reference plane: no naming scope.
  QORISpecObject_var FeatureWithoutScope() const {
    return FirstElement([](const QORISpecObject_var& feature) { return !ScopeOf(feature); });
  }
  /// The feature whose scope holds the pad's solid.
  QORISpecObject_var Solid() const {
    return FirstElement([](const QORISpecObject_var& feature) {
      QORBrpScope* scope = ScopeOf(feature);
      const QORBody_var body = scope ? As<QORBody>(scope->GetAssociatedObject(1)) : QORBody_var();
      // Dimension 3 counts volumes. SketchResult asks for no volume and at least one face, so the
      // two finders cannot accept the same feature.
      return body && body->GetNbCells(3) > 0;
    });
  }
  /// The feature whose scope holds the sketch's face.
  QORISpecObject_var SketchResult() const {
    return FirstElement([](const QORISpecObject_var& feature) {
      QORBrpScope* scope = ScopeOf(feature);
      const QORBody_var body = scope ? As<QORBody>(scope->GetAssociatedObject(1)) : QORBody_var();
      return body && body->GetNbCells(3) == 0 && body->GetNbCells(2) > 0;
    });
  }

  struct Card {
    std::string header;
    std::vector<std::string> lines;
  };
  // Starts from an empty header and list, so what the card holds was put there by this one call. A
  // code other than 0 is recorded as a failure, but the test goes on.
  Card CardOf(const QORISpecObject_var& feature, int mode) const {
    QORUnicodeString header;
    QORListValQORUnicodeString lines;
    EXPECT_EQ(Dump::GetFeatureCard(feature, Graph(), header, lines, mode), 0);
    return {Text(header), Texts(lines)};
  }
};

}  // namespace

TEST_F(FeatureCards, HeaderGivesStatusAndSizesAndNodeCardsNameEachNodeOfTheScope) {
  const QORISpecObject_var feature = Solid();
  ASSERT_TRUE(feature);
  QORBrpScope* scope = ScopeOf(feature);
  ASSERT_TRUE(scope);
  const QORBody_var body = As<QORBody>(scope->GetAssociatedObject(1));
  ASSERT_TRUE(body);
  const int number = Number(feature);
  const Card card = CardOf(feature, 2);
  // SC1 and BO1 go with a scope and a body that were found; a feature without them shows SC0 and
  // BO0. The counts follow their labels with no separator, the blanks being padding, and -1 asks
  // for the cells of all dimensions together.
  EXPECT_EQ(card.header, "$" + std::to_string(number) + " F" + std::to_string(Number(feature->GetFather())) +
                             " UE0 UTD1 IN0 IM0 IMD0 SY0 EWS1 SC1 nbS" + Padded(scope->GetNbNodes(0)) + " nbD" +
                             Padded(scope->GetNbNodes(1)) + " BO1 nbB" + Padded(body->GetNbCells(-1)));

  // Cell nodes first, then domain nodes; each card's reference gives back the node's own location.
  std::vector<QORBrpObject*> nodes;
  // Kind 0 holds the cell nodes and kind 1 the domain nodes; positions run from 1 up to and
  // including the count.
  for (const int kind : {0, 1})
    for (int position = 1; position <= scope->GetNbNodes(kind); ++position)
      nodes.push_back(scope->GetTheGNNode(position, kind));
  // Has to stop the test on failure, because the loop below uses the same index for both vectors.
  ASSERT_EQ(card.lines.size(), nodes.size());
  for (size_t at = 0; at < nodes.size(); ++at) {
    const std::string& line = card.lines[at];
    EXPECT_TRUE(StartsWith(line, "#" + Padded(number) + " nodeT G node ")) << line;
    // The 6 is the length of " node ". The trailing blank in the search text keeps it from
    // matching the earlier " nodeT ".
    const std::string printable = line.substr(line.find(" node ") + 6);
    const QORHandle<QORNamingReference> reference =
        QORNamingPrintable(QORUnicodeString(std::string_view(printable))).BuildReference();
    ASSERT_TRUE(reference) << line;
    const QORBrpLocation_var location = QORBrpLocation::BuildFromReference(reference.Get());
    ASSERT_TRUE(location) << line;
    // Closes the round trip: the location rebuilt from the printed text is compared with the one
    // taken directly from the node, so a card that parses but names another node still fails.
    EXPECT_EQ(QORBrpLocation::IsEqual(location.Get(), QORBrpLocation::OfNode(nodes[at]).Get(), 0), 1) << line;
  }
}

// Mode 4 gives one line per cell, mode 3 drops those of dimension 0, and mode 31 gives the same
// lines as mode 3. For a plain box with 1 volume, 6 faces, 12 edges and 8 vertices that makes 27
// lines against 19.
TEST_F(FeatureCards, SelectCardsNameEachCellAndLeaveVerticesOutInModeThree) {
  const QORISpecObject_var feature = Solid();
  ASSERT_TRUE(feature);
  const QORBody_var body = As<QORBody>(ScopeOf(feature)->GetAssociatedObject(1));
  const Card all = CardOf(feature, 4);
  const Card withoutVertices = CardOf(feature, 3);
  ASSERT_EQ(static_cast<int>(all.lines.size()), body->GetNbCells(-1));
  EXPECT_EQ(static_cast<int>(withoutVertices.lines.size()), body->GetNbCells(-1) - body->GetNbCells(0));
  EXPECT_EQ(CardOf(feature, 31).lines, withoutVertices.lines);

  // In a select line the word "select" follows the padded number with no blank between, whereas
  // the error line has one.
  const std::string head = "#" + Padded(Number(feature));
  int selectors = 0;
  for (const std::string& line : all.lines) {
    if (line == head + " *** ERROR *** Invalide Selecting Object") continue;  // the volume has no access
    ASSERT_TRUE(StartsWith(line, head + "select ")) << line;
    // The 7 skips "select ". The view points into a temporary string that lives until the end of
    // this statement, so it must not be moved into a variable of its own.
    const QORHandle<QORNamingReference> reference =
        QORNamingPrintable(QORUnicodeString(std::string_view(line.substr(head.size() + 7)))).BuildReference();
    ASSERT_TRUE(reference) << line;
    EXPECT_TRUE(QORReportSelect::GetSelect(reference.Get())) << line;
    ++selectors;
  }
  // Without this count, a card made up of error lines alone would pass the loop. Faces, edges and
  // vertices must each have given a selector; the volume is left out.
  EXPECT_EQ(selectors, body->GetNbCells(2) + body->GetNbCells(1) + body->GetNbCells(0));

  // Mode 41 puts six feature numbers between the tag and "select", each after a blank and none after the last:
  // a number that is not given leaves its blank alone.
  for (const std::string& line : CardOf(feature, 41).lines) {
    if (line.find("Invalide") != std::string::npos) continue;
    ASSERT_TRUE(StartsWith(line, head)) << line;
    EXPECT_TRUE(NumbersThenSelect(std::string_view(line).substr(head.size()), 6)) << line;
  }
}

// The expected volume is 100 x 50 x 20 = 100000, and the centre lies at half of each size: 50, 25
// and 10.
TEST_F(FeatureCards, MassAndOrientationLinesByMode) {
  const QORISpecObject_var feature = Solid();
  ASSERT_TRUE(feature);
  const int number = Number(feature);
  const std::string n = std::to_string(number);
  const std::string inertia = "#" + n + " inert 100000.000 X  50.000 Y  25.000 Z  10.000";
  const Card measured = CardOf(feature, 5);
  // In mode 5 the header ends after the father's number; the status flags and sizes of mode 2 are
  // not in it.
  EXPECT_EQ(measured.header, "$" + n + " F" + std::to_string(Number(feature->GetFather())));
  EXPECT_EQ(measured.lines, std::vector<std::string>{inertia});

  // A solid is one lump: its orientation is not estimated.
  const std::string none = "#" + n + " orien  X   0.000 Y   0.000 Z   0.000";
  EXPECT_EQ(CardOf(feature, 6).lines, std::vector<std::string>{none});

  const Card nodes = CardOf(feature, 2);
  Card all = CardOf(feature, 526);
  // Mode 526 gives the node lines of mode 2, then the inertia line, then the orientation line. The
  // assertion also guarantees two lines at the end, so the index `size() - 2` below cannot wrap
  // round.
  ASSERT_EQ(all.lines.size(), nodes.lines.size() + 2);
  EXPECT_EQ(all.lines[all.lines.size() - 2], inertia);
  EXPECT_EQ(all.lines.back(), none);
  all.lines.pop_back();
  // With the orientation line taken off, the rest must equal mode 52: n node lines give n + 1
  // lines there and n + 2 in mode 526.
  EXPECT_EQ(CardOf(feature, 52).lines, all.lines);
  EXPECT_EQ(all.header, nodes.header);

  // The sketch's body is one shell: its face's normal.
  const QORISpecObject_var sketch = SketchResult();
  ASSERT_TRUE(sketch);
  EXPECT_EQ(CardOf(sketch, 6).lines,
            std::vector<std::string>{"#" + std::to_string(Number(sketch)) + " orien  X   0.000 Y   0.000 Z   1.000"});
}

TEST_F(FeatureCards, FeatureWithoutScopeHasZeroSizesAndNoLines) {
  const QORISpecObject_var plane = FeatureWithoutScope();
  ASSERT_TRUE(plane);
  const std::string n = std::to_string(Number(plane));
  // A feature that has no father is written as F-1.
  const std::string father = plane->GetFather() ? std::to_string(Number(plane->GetFather())) : "-1";
  for (const int mode : {1, 2, 3, 4, 31, 41}) {
    const Card card = CardOf(plane, mode);
    // The compared head stops at "EWS" and the next check resumes at " SC0", so the value after
    // EWS is left open.
    EXPECT_TRUE(StartsWith(card.header, "$" + n + " F" + father + " UE0 UTD1 IN0 IM0 IMD0 SY0 EWS")) << card.header;
    EXPECT_NE(card.header.find(" SC0 nbS    0 nbD    0 BO0 nbB    0"), std::string::npos) << card.header;
    EXPECT_TRUE(card.lines.empty()) << mode;
  }
  // Without a body the mass reads -1.000 and the centre zero, which sets it apart from a measured
  // mass of 0. The orientation line has no such mark: it reads the same as for a solid.
  EXPECT_EQ(CardOf(plane, 5).lines,
            std::vector<std::string>{"#" + n + " inert   -1.000 X   0.000 Y   0.000 Z   0.000"});
  EXPECT_EQ(CardOf(plane, 6).lines, std::vector<std::string>{"#" + n + " orien  X   0.000 Y   0.000 Z   0.000"});
}

TEST_F(FeatureCards, ForeignGraphIsReportedAndLinesAreAppendedToTheCallers) {
  Workbench::Part other;
  other.Pad(Workbench::Rectangle(10, 10), 5);
  other.Update();
  QORBrpGraph* foreign = QORMfGNServices::GetGraph(other.PartFeature());
  ASSERT_TRUE(foreign);
  // If both parts shared a graph, the call below would be an ordinary one and its refusal could
  // not be tested.
  ASSERT_NE(foreign, Graph());

  // Header and list are filled beforehand to show that a refused call leaves both as they were.
  QORUnicodeString header("kept");
  QORListValQORUnicodeString lines;
  lines.Append(QORUnicodeString("first"));
  int code = -1;
  const std::string text = Capture([&] { code = Dump::GetFeatureCard(Solid(), foreign, header, lines, 2); });
  EXPECT_NE(code, 0) << "a card cut short is no card";
  EXPECT_EQ(text, ". *** ERROR *** QORMfCheckFeatureString \n\n");
  EXPECT_EQ(Text(header), "kept");
  EXPECT_EQ(Texts(lines), std::vector<std::string>{"first"});
  // The wrong graph answers S_FALSE here, not the E_FAIL of absent input. The SUCCEEDED macro
  // accepts S_FALSE, so a caller has to compare with S_OK to notice it. The outer Capture just
  // keeps the error text out of the test output.
  Capture([&] { EXPECT_EQ(Dump::DumpCardFeature(foreign, Solid(), 2), S_FALSE); });

  // A null graph passes, and the lines go after the caller's.
  EXPECT_EQ(Dump::GetFeatureCard(Solid(), nullptr, header, lines, 5), 0);
  // One inertia line joins the one already there. The list counts from 1, so `lines[1]` is the
  // caller's own entry.
  EXPECT_EQ(lines.Size(), 2);
  EXPECT_EQ(Text(lines[1]), "first");
}

// Absent input is answered in three ways: the Get calls throw, a select card without an access
// carries the error in its text, and the Dump calls return E_FAIL and write nothing.
TEST_F(FeatureCards, EmptyInputsAreRefusedOrRecordedInTheCard) {
  QORUnicodeString header;
  QORListValQORUnicodeString lines;
  EXPECT_THROW(Dump::GetFeatureCard(QORISpecObject_var(), Graph(), header, lines, 2), QORThrown);
  // The node passed is a real one, the first cell node of the solid, so the empty feature is the
  // sole reason to throw.
  EXPECT_THROW(Dump::GetNodeCard(QORISpecObject_var(), ScopeOf(Solid())->GetTheGNNode(1, 0), 2), QORThrown);
  EXPECT_THROW(Dump::GetNodeCard(pad.Spec(), nullptr, 2), QORThrown);
  EXPECT_THROW(Dump::GetSelectCard(QORISpecObject_var(), QORIBRepAccess_var(), 2), QORThrown);
  EXPECT_EQ(Text(Dump::GetSelectCard(pad.Spec(), QORIBRepAccess_var(), 4)),
            "#" + Padded(Number(pad.Spec())) + " *** ERROR *** Invalide Selecting Object");

  EXPECT_EQ(Capture([&] {
              EXPECT_EQ(Dump::DumpCardFeature(Graph(), QORISpecObject_var(), 2), E_FAIL);
              EXPECT_EQ(Dump::DumpCardFeature(Graph(), pad.Spec(), 0), E_FAIL);
              // A null graph is refused here, although GetFeatureCard accepts one.
              EXPECT_EQ(Dump::DumpCardFeature(nullptr, pad.Spec(), 2), E_FAIL);
              EXPECT_EQ(Dump::DumpContainerFeatureCard(QORIContainer_var(), 2), E_FAIL);
            }),
            "");
}

TEST_F(FeatureCards, ACoveringNodeCardNamesTheFeatureOfTheFirstCoveringAboveIt) {
  // Makes a node in the given scope and links its fathers in the order listed, so the graph below
  // can be read from its four calls.
  auto node = [](QORBrpScope* scope, QORReportNodeType type, std::initializer_list<QORBrpObject*> fathers) {
    QORBrpObject* made = scope->CreateNode();
    made->SetReportNodeType(type);
    for (QORBrpObject* father : fathers) made->AddFather(father);
    return made;
  };
  QORBrpGraph_var graph = QORMake<QORBrpGraph>();
  // The keys 4 and 7 differ so that the card shows whose number it prints: the pseudo covering
  // lies in scope 7, its covering father in scope 4, and the card must say #4.
  QORBrpScope* first = graph->CreateScope(4u);
  QORBrpScope* second = graph->CreateScope(7u);
  QORBrpObject* generated = node(first, QORReportNodeType::Generation, {});
  QORBrpObject* other = node(first, QORReportNodeType::Generation, {});
  QORBrpObject* covering = node(first, QORReportNodeType::Covering, {generated, other});
  QORBrpObject* pseudo = node(second, QORReportNodeType::PseudoCovering, {covering});
  const std::string tag = "#" + Padded(Number(pad.Spec()));

  const std::string card = Text(Dump::GetNodeCard(pad.Spec(), pseudo, 2));
  // The 1 after nodeA is the number of fathers, and the covering father is named twice in the
  // text. The tag is the number of the feature passed in, not the key of the node's scope.
  EXPECT_TRUE(StartsWith(card, tag + " nodeT PCov(M) nodeA 1 FirstCovFather #4 FirstCovFather #4 node ")) << card;
  // A covering with none above: the count alone.
  const std::string top = Text(Dump::GetNodeCard(pad.Spec(), covering, 2));
  // Two fathers, both of type Generation, so no FirstCovFather follows the count.
  EXPECT_TRUE(StartsWith(top, tag + " nodeT C nodeA 2 node ")) << top;
  const std::string plain = Text(Dump::GetNodeCard(pad.Spec(), generated, 2));
  EXPECT_TRUE(StartsWith(plain, tag + " nodeT G node ")) << plain;
}

TEST_F(FeatureCards, WrittenCardsAreTheHeaderThenItsLines) {
  const QORISpecObject_var feature = Solid();
  ASSERT_TRUE(feature);
  const Card card = CardOf(feature, 2);
  std::string expected = card.header + "\n";
  for (const std::string& line : card.lines) expected += line + "\n";
  EXPECT_EQ(Capture([&] { EXPECT_EQ(Dump::DumpCardFeature(Graph(), feature, 2), S_OK); }), expected);
  // Mode 102 writes a title that repeats the mode as given, and then the same card as mode 2.
  EXPECT_EQ(Capture([&] { Dump::DumpCardFeature(Graph(), feature, 102); }),
            "DumpContainerFeatureCard mode: 102\n" + expected);

  // The container writes its title and then every geometrical element's card, in its order.
  const QORIContainer_var container = feature->GetFeatContainer();
  std::string all = "DumpContainerFeatureCard mode: 5\n";
  for (const QORBaseUnknown_var& member : container->ListMembers("QORIGeometricalElement")) {
    const Card one = CardOf(As<QORISpecObject>(member), 5);
    // Mode 5 gives one line even for an element without a scope, so `front()` has something to
    // take for the planes too.
    all += one.header + "\n" + one.lines.front() + "\n";
  }
  EXPECT_EQ(Capture([&] { EXPECT_EQ(Dump::DumpContainerFeatureCard(container, 5), S_OK); }), all);
}

TEST_F(FeatureCards, LightModeLeavesTheTagsAndNumbersOut) {
  // Forcing light mode changes the dump for the whole process and no test turns it back, so the
  // tests that expect numbers must not share a process with this one.
  QOR_TEST_IN_OWN_PROCESS();
  Dump::ForceLightMode();
  const QORISpecObject_var feature = Solid();
  ASSERT_TRUE(feature);
  for (const std::string& line : CardOf(feature, 2).lines) EXPECT_TRUE(StartsWith(line, "# nodeT ")) << line;
  int selectors = 0;
  for (const std::string& line : CardOf(feature, 41).lines) {
    if (line.find("Invalide") != std::string::npos) continue;
    // The six blanks are the separators of the six number fields, left bare; the number after "#"
    // is gone as well.
    EXPECT_TRUE(StartsWith(line, "#      select GNSelector(")) << line;
    ++selectors;
  }
  // Makes sure the loop has compared something and did not skip each line as an error.
  EXPECT_GT(selectors, 0);
}
