// Card comparison: headers and lines compared by the combining rule, reference card files written and read
// back (also damaged or foreign ones), and the check of a part before and after an update.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <ios>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Runtime/QORRuntimeLevels.h"
#include "Kivaform/Diagnostics/QORMfFile.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "tests/QORZvrDbgTools/DumpCapture.h"

using DumpTesting::Capture;
using Dump = QORZvrBrepDump;

namespace {

QORListValQORUnicodeString Lines(std::initializer_list<const char*> texts) {
  QORListValQORUnicodeString lines;
  for (const char* text : texts) lines.Append(QORUnicodeString(text));
  return lines;
}

constexpr const char* kHeader = "$13 F12 UE0 UTD1 IN0 IM0 IMD0 SY0 EWS1 SC1 nbS    6 nbD    1 BO1 nbB   27";

struct Comparison {
  bool same;
  int state;
  std::string text;
};

Comparison Compare(const QORINamingContext_var& context, const char* before, QORListValQORUnicodeString beforeLines,
                   const char* after, QORListValQORUnicodeString afterLines, int mode) {
  QORUnicodeString reference(before), current(after), name("Solid.1");
  int state = -9;
  bool same = false;
  const std::string text = Capture([&] {
    same = Dump::IsSameFeatureCards(context, name, reference, beforeLines, current, afterLines, mode, state, 0) != 0;
  });
  return {same, state, text};
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

class CardChecks : public testing::Test {
 protected:
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  std::string path = testing::TempDir() + "cards_" + std::to_string(::getpid()) + ".txt";

  void SetUp() override { part.Update(); }
  void TearDown() override { std::remove(path.c_str()); }

  QORIContainer_var Container() const { return pad.Spec()->GetFeatContainer(); }
  QORINamingContext_var Context() const { return As<QORINamingContext>(Container()); }

  unsigned char CompareWithFile(std::string& text) const {
    std::ostringstream out;
    const unsigned char same = Dump::CompareCardToReferenceFile(Container(), QORUnicodeString(path.c_str()), out);
    text = out.str();
    return same;
  }
  void WriteFile(const std::string& content) const { std::ofstream(path) << content; }
  std::string ReadFile() const {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
};

}  // namespace

TEST_F(CardChecks, APartMatchesTheReferenceFileWrittenFromItUntilItChanges) {
  for (const int mode : {2, 4, 526}) {
    ASSERT_EQ(Dump::CreateFileReferenceCard(Container(), mode, QORUnicodeString(path.c_str())), S_OK);
    EXPECT_EQ(ReadFile().rfind("DumpContainerFeatureCard mode: " + std::to_string(mode) + "\n", 0), 0u);
    std::string text;
    EXPECT_EQ(CompareWithFile(text), 1) << text;
    if (mode == 4) continue;  // the solid's volume cell has no access, which the decoding reports
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) EXPECT_EQ(line.rfind("DiezeleStr ", 0), 0u) << line;
  }

  ASSERT_EQ(Dump::CreateFileReferenceCard(Container(), 5, QORUnicodeString(path.c_str())), S_OK);
  pad.SetLength(35);
  part.Update();
  std::string text;
  EXPECT_EQ(CompareWithFile(text), 0);
}

TEST_F(CardChecks, UnusableFilesAreReportedByName) {
  const QORUnicodeString missing((testing::TempDir() + "no/such/dir/cards.txt").c_str());
  EXPECT_EQ(Capture([&] { EXPECT_EQ(Dump::CreateFileReferenceCard(Container(), 2, missing), E_FAIL); }),
            "*** ERROR *** File Path not usable\n");
  EXPECT_EQ(Dump::CreateFileReferenceCard(QORIContainer_var(), 2, QORUnicodeString(path.c_str())), E_FAIL);
  EXPECT_EQ(Dump::CompareCardToReferenceFile(QORIContainer_var(), missing), 0);
  EXPECT_EQ(Dump::CreateFileReferenceCard(Container(), 0, QORUnicodeString(path.c_str())), E_FAIL);

  std::ostringstream out;
  EXPECT_EQ(Dump::CompareCardToReferenceFile(Container(), missing, out), 0) << "a file not read shows nothing same";
  EXPECT_EQ(out.str(), "*** ERROR ***  Cannot read File : " + missing.ConvertToChar() + "\n");

  // A foreign file holds no card.
  WriteFile(std::string("\x7f"
                        "ELF\x01\x02\0\0binary",
                        14) +
            "\nsome text $ # node \n");
  std::string text;
  EXPECT_EQ(CompareWithFile(text), 1);
  EXPECT_EQ(text, "") << "a file without card is compared with nothing, and nothing is reported";
}

TEST_F(CardChecks, DamagedCardFilesAreReadWithoutHarm) {
  ASSERT_EQ(Dump::CreateFileReferenceCard(Container(), 2, QORUnicodeString(path.c_str())), S_OK);
  std::string good = ReadFile();
  // A header without number, one naming no feature, and card lines whose references are damaged.
  WriteFile(
      "DumpContainerFeatureCard mode: x\n$ nothing\n$999999 F1\n#   13 nodeT G node GNLocation(%ZZ\n"
      "# node  node \n#select select (\n");
  std::string text;
  EXPECT_EQ(CompareWithFile(text), 0) << "features that cannot be found are not the same";
  EXPECT_NE(text.find("Diff Compare ERROR: Cannot compute cards on current Part for Feature #-1"), std::string::npos)
      << text;
  EXPECT_NE(text.find("Feature #999999"), std::string::npos) << text;

  // A feature number past the range of numbers names no feature, not the one it would wrap round to.
  const size_t dollar = good.find('$');
  const size_t father = good.find(" F", dollar);
  ASSERT_NE(father, std::string::npos);
  const long long number = std::stoll(good.substr(dollar + 1, father - dollar - 1));
  std::string wrapped = good;
  WriteFile(wrapped.replace(dollar + 1, father - dollar - 1, std::to_string(number + (1LL << 32))));
  EXPECT_EQ(CompareWithFile(text), 0) << text;
  EXPECT_NE(text.find("Cannot compute cards on current Part for Feature #-1"), std::string::npos) << text;

  // A mode past the range of numbers is no mode, not the reference's mode its low bits would make.
  const std::string title = "DumpContainerFeatureCard mode: 2";
  const size_t mode = good.find(title);
  ASSERT_NE(mode, std::string::npos);
  std::string modeless = good;
  WriteFile(modeless.replace(mode, title.size(), title.substr(0, title.size() - 1) + std::to_string((1LL << 32) + 2)));
  EXPECT_EQ(CompareWithFile(text), 0) << text;

  // A damaged node line of a real feature counts as a difference, found and reported.
  const size_t node = good.find(" node GNLocation(");
  ASSERT_NE(node, std::string::npos);
  WriteFile(good.insert(node + 17, "%ZZ"));
  EXPECT_EQ(CompareWithFile(text), 0) << text;
}

TEST_F(CardChecks, ALongIndentedCardLineIsReadWhole) {
  ASSERT_EQ(Dump::CreateFileReferenceCard(Container(), 2, QORUnicodeString(path.c_str())), S_OK);
  std::string file = ReadFile();
  const size_t node = file.find(" nodeT G node ");
  ASSERT_NE(node, std::string::npos);
  // Deep indentation puts the node's location across the 1024th character of its line.
  const size_t start = file.rfind('\n', node) + 1;
  WriteFile(file.insert(start, std::string(1000, ' ')));
  std::string text;
  EXPECT_EQ(CompareWithFile(text), 1) << text;
  EXPECT_EQ(text.find("new nodes"), std::string::npos) << text;
}

TEST_F(CardChecks, FeatureNamesOnAWebPageAreShownAsText) {
  QORMfFile* run = QORMfFile::GetMfFile(1);
  run->SetWebPageMode(1);
  QORUnicodeString reference(kHeader), name("<B>Pad&1</B>");
  QORUnicodeString current(Replaced(kHeader, "UE0", "UE1").c_str());
  QORListValQORUnicodeString before, after;
  int state = 0;
  const std::string text =
      Capture([&] { Dump::IsSameFeatureCards(Context(), name, reference, before, current, after, 2, state, 0); });
  delete run;
  EXPECT_NE(text.find("<A NAME='13'>&lt;B&gt;Pad&amp;1&lt;/B&gt;</A>"), std::string::npos) << text;
  EXPECT_EQ(text.find("<B>Pad"), std::string::npos) << text;
}

TEST_F(CardChecks, TextsOfAReferenceFileOnAWebPageAreShownAsText) {
  ASSERT_EQ(Dump::CreateFileReferenceCard(Container(), 2, QORUnicodeString(path.c_str())), S_OK);
  std::string file = ReadFile();
  const size_t line = file.find(" nodeT G node ");
  ASSERT_NE(line, std::string::npos);
  WriteFile(file.replace(line, 14, " nodeT <i>x node "));
  QORMfFile* run = QORMfFile::GetMfFile(1);
  run->SetWebPageMode(1);
  std::string text;
  EXPECT_EQ(CompareWithFile(text), 0);
  // The father texts of two headers, on the same page.
  QORUnicodeString reference(Replaced(kHeader, "F12", "F<u>12").c_str()), current(kHeader), name("Pad.1");
  QORListValQORUnicodeString before, after;
  int state = 0;
  text += Capture([&] { Dump::IsSameFeatureCards(Context(), name, reference, before, current, after, 2, state, 0); });
  delete run;
  EXPECT_NE(text.find(" nodeT &lt;i&gt;x "), std::string::npos) << text;
  EXPECT_NE(text.find("Father Changed from &lt;u&gt;12 "), std::string::npos) << text;
  EXPECT_EQ(text.find("<i>"), std::string::npos) << text;
  EXPECT_EQ(text.find("<u>"), std::string::npos) << text;
  // The location's naming reference too is text: its own marks are escaped.
  EXPECT_NE(text.find(" nodeT &lt;i&gt;x   -&gt;GNSelector("), std::string::npos) << text;
}

TEST_F(CardChecks, HeaderChangesAreReportedAndOnlyALostUpdateFailsWithoutTheLines) {
  const QORINamingContext_var context = Context();
  const std::string header = kHeader;
  // A lost update: different, state 1, the lines are not compared.
  QORListValQORUnicodeString kept = Lines({"#   13 only before"});
  QORUnicodeString reference(kHeader), current(Replaced(header, "UTD1", "UTD0").c_str()), name("Solid.1");
  QORListValQORUnicodeString none;
  int state = 0;
  const std::string lost = Capture(
      [&] { EXPECT_EQ(Dump::IsSameFeatureCards(context, name, reference, kept, current, none, 2, state, 0), 0); });
  EXPECT_EQ(state, 1);
  EXPECT_EQ(kept.Size(), 1);
  EXPECT_EQ(lost, "\n --> Feature Solid.1 :\n Feature was Updated and is not Updated now. \n");

  // Another flag, the father and a count: reported, and the cards still count as the same.
  const std::string changed = Replaced(Replaced(Replaced(header, "IN0", "IN1"), "F12", "F7"), "nbB   27", "nbB   28");
  const Comparison flags = Compare(context, kHeader, {}, changed.c_str(), {}, 2);
  EXPECT_TRUE(flags.same);
  EXPECT_EQ(flags.state, 0);
  EXPECT_EQ(flags.text,
            "\n --> Feature Solid.1 :\nFather Changed from 12  to 7 \n Feature was Activated and is now InActivated. "
            " Not the same number of cells in body. \n");

  // A flag past the range of numbers is no number: it is not compared, rather than read as the one it wraps to.
  const Comparison huge = Compare(context, Replaced(header, "UTD1", "UTD4294967296").c_str(), {}, kHeader, {}, 2);
  EXPECT_TRUE(huge.same);
  EXPECT_EQ(huge.state, 0);
  EXPECT_EQ(huge.text.find("Updated"), std::string::npos) << huge.text;

  // An update that succeeded: same lines, state 2.
  const Comparison updated = Compare(context, Replaced(header, "UTD1", "UTD0").c_str(), {}, kHeader, {}, 2);
  EXPECT_TRUE(updated.same);
  EXPECT_EQ(updated.state, 2);

  // Another feature's card.
  const Comparison other = Compare(context, kHeader, {}, Replaced(header, "$13", "$14").c_str(), {}, 2);
  EXPECT_TRUE(other.same);
  EXPECT_EQ(other.text, "       ERROR: Compared cards are not corresponding to the same feature. INVALID TEST\n");
}

TEST_F(CardChecks, MassAndOrientationLinesAreComparedWithinThreePercent) {
  const QORINamingContext_var context = Context();
  struct Case {
    const char* before;
    const char* after;
    int mode;
    bool same;
    int state;
  };
  const std::vector<Case> cases = {
      {"#13 inert 1000.000 X  10.000 Y   0.000 Z   0.000", "#13 inert 1020.000 X  10.000 Y   0.000 Z   0.000", 5, true,
       0},
      {"#13 inert 1000.000 X  10.000 Y   0.000 Z   0.000", "#13 inert 1040.000 X  10.000 Y   0.000 Z   0.000", 5, false,
       4},
      {"#13 inert 1000.000 X  10.000 Y   0.000 Z   0.000", "#13 inert 1000.000 X  10.500 Y   0.000 Z   0.000", 52,
       false, 4},
      {"#13 inert 1000.000 X  10.000 Y   0.000 Z   0.000", "#13 inert", 5, false, 4},
      {"#13 orien  X   1.000 Y   0.000 Z   0.000", "#13 orien  X  -0.990 Y   0.141 Z   0.000", 6, false, 5},
      {"#13 orien  X   1.000 Y   0.000 Z   0.000", "#13 orien  X   0.000 Y   1.000 Z   0.000", 6, true, 0},
      {"#13 orien  X   1.000 Y   0.000 Z   0.000", "#13 orien  X   0.000 Y   0.000 Z   0.000", 6, true, 0},
  };
  for (const Case& one : cases) {
    const Comparison result = Compare(context, kHeader, Lines({one.before}), kHeader, Lines({one.after}), one.mode);
    EXPECT_EQ(result.same, one.same) << one.after;
    EXPECT_EQ(result.state, one.state) << one.after;
  }
  const Comparison reversed =
      Compare(context, kHeader, Lines({cases[4].before}), kHeader, Lines({cases[4].after}), 526);
  EXPECT_FALSE(reversed.same);
  EXPECT_EQ(reversed.state, 5);
  EXPECT_EQ(reversed.text, "     this feature changed its orientation during update: Error.\n");
}

TEST_F(CardChecks, NodesMatchOnlyWithTheSameTextBeforeTheirLocation) {
  std::string text;
  ASSERT_EQ(Dump::CreateFileReferenceCard(Container(), 2, QORUnicodeString(path.c_str())), S_OK);
  std::string file = ReadFile();
  const size_t line = file.find(" nodeT G node ");
  ASSERT_NE(line, std::string::npos);
  WriteFile(file.replace(line, 14, " nodeT M node "));
  EXPECT_EQ(CompareWithFile(text), 0);
  EXPECT_NE(text.find("nodes not found:\n  #"), std::string::npos) << text;
  EXPECT_NE(text.find(" nodeT M  "), std::string::npos) << text;
  EXPECT_NE(text.find("new nodes:\n  #"), std::string::npos) << text;
}

TEST_F(CardChecks, TheCheckBeforeAndAfterAnUpdateComparesOnce) {
  std::ostringstream unused;
  EXPECT_EQ(Dump::InitCardCheck(QORIContainer_var(), 2, 0), E_FAIL);
  EXPECT_EQ(Dump::InitCardCheck(Container(), 0, 0), E_FAIL);

  ASSERT_EQ(Dump::InitCardCheck(Container(), 526, 1), S_OK);
  part.Update();
  unsigned char same = 0;
  const std::string text = Capture([&] { same = Dump::PerformCardCheck(Container(), unused); });
  EXPECT_EQ(same, 1) << text;
  EXPECT_TRUE(unused.str().empty());
  EXPECT_EQ(text.rfind("+  -- Comparison with the Part before update: START\n", 0), 0u) << text;
  EXPECT_NE(text.find(".  --> Feature Pad.1_ResultOUT is the same as before update.\n"), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.size() - 32), "- -- comparison results -- END\n\n");

  // The snapshot is used up.
  const std::string again = Capture([&] { same = Dump::PerformCardCheck(Container(), unused); });
  EXPECT_EQ(same, 1);
  EXPECT_EQ(again, "+  -- Comparison with the Part before update: START\n- -- comparison results -- END\n\n");

  ASSERT_EQ(Dump::InitCardCheck(Container(), 5, 0), S_OK);
  pad.SetLength(35);
  part.Update();
  const std::string changed = Capture([&] { same = Dump::PerformCardCheck(Container(), unused); });
  EXPECT_EQ(same, 0);
  EXPECT_NE(changed.find(".  --> Feature Pad.1_ResultOUT is not the same as before update ."), std::string::npos)
      << changed;
}

TEST_F(CardChecks, AFeatureDeletedBetweenTheTwoCallsIsNotTheSame) {
  const auto point = part.Point(QORMathPoint(10, 10, 40));
  part.Update();
  const int number = static_cast<int>(QORMfBRepServices::GetDiezele(point.Spec()));
  ASSERT_EQ(Dump::InitCardCheck(Container(), 2, 0), S_OK);
  part.Remove(point);
  part.Update();
  std::ostringstream unused;
  unsigned char same = 1;
  const std::string text = Capture([&] { same = Dump::PerformCardCheck(Container(), unused); });
  EXPECT_EQ(same, 0) << text;
  EXPECT_NE(text.find(".  --> Feature #" + std::to_string(number) +
                      " is not the same as before update: it no longer exists.\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Pad.1_ResultOUT is the same as before update."), std::string::npos) << text;
}

TEST_F(CardChecks, ASavedBodyThatCanNoLongerBeMappedIsNotTheSame) {
  ASSERT_EQ(Dump::InitCardCheck(Container(), 2, 1), S_OK);
  part.Deactivate(pad);
  part.Update();
  std::ostringstream unused;
  unsigned char same = 1;
  QORSetDevelopmentStage(1);
  const std::string text = Capture([&] { same = Dump::PerformCardCheck(Container(), unused); });
  QORSetDevelopmentStage(0);
  EXPECT_EQ(same, 0) << "the deactivated pad has no body left to map" << text;
  EXPECT_NE(text.find("Pad.1_Solid.1 is not the same as before update (#"), std::string::npos) << text;
  EXPECT_NE(text.find(" ... KO BodyMapping.\n"), std::string::npos) << text;
}

TEST_F(CardChecks, TheFeatureABRepFeatureIsShownUnderIsTextOnAWebPage) {
  // The boss's sketch lies on the pad's top face through a B-rep feature.
  const Workbench::Sketch sketch = part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Circle(50, 25, 10));
  part.Pad(sketch, 5);
  part.Update();
  ASSERT_EQ(sketch.Spec()->SetName(QORUnicodeString("a<b")), S_OK);
  ASSERT_EQ(Dump::InitCardCheck(Container(), 2, 1), S_OK);
  part.Update();
  QORMfFile* run = QORMfFile::GetMfFile(1);
  run->SetWebPageMode(1);
  // With a report object the check writes into the stream it is given.
  std::ostringstream page;
  Dump::PerformCardCheck(Container(), page);
  delete run;
  const std::string text = page.str();
  EXPECT_NE(text.find("BRep (under a&lt;b)"), std::string::npos) << text;
  EXPECT_EQ(text.find("a<b"), std::string::npos) << text;
}

/// A stream that refuses every character it is given, and counts them.
class RefusingBuffer : public std::streambuf {
 public:
  int refused = 0;

 protected:
  int_type overflow(int_type) override {
    ++refused;
    return traits_type::eof();
  }
};

// An error that ends a comparison early ends its redirection of the trace stream too: what is written
// afterwards no longer goes to the caller's stream.
TEST_F(CardChecks, AnErrorInsideAComparisonEndsItsRedirection) {
  RefusingBuffer buffer;
  std::ostream refusing(&buffer);
  refusing.exceptions(std::ios::badbit);
  const QORUnicodeString missing((testing::TempDir() + "no/such/dir/cards.txt").c_str());
  EXPECT_THROW(Dump::CompareCardToReferenceFile(Container(), missing, refusing), std::ios_base::failure);
  ASSERT_GT(buffer.refused, 0);
  const int refused = buffer.refused;
  refusing.clear();
  QORMfTrace::trace << "After the refused comparison" << QORMfTraceManip::endl;
  EXPECT_EQ(buffer.refused, refused);
}

// A check that ends early on an error uses its snapshot up all the same: the next check compares nothing.
TEST_F(CardChecks, ACheckEndedByAnErrorLeavesNoSnapshotBehind) {
  ASSERT_EQ(Dump::InitCardCheck(Container(), 2, 0), S_OK);
  QORMfFile* run = QORMfFile::GetMfFile(1);
  RefusingBuffer buffer;
  std::ostream refusing(&buffer);
  refusing.exceptions(std::ios::badbit);
  EXPECT_THROW(Dump::PerformCardCheck(Container(), refusing), std::ios_base::failure);
  std::ostringstream page;
  EXPECT_EQ(Dump::PerformCardCheck(Container(), page), 1);
  delete run;
  EXPECT_EQ(page.str().find("-->"), std::string::npos) << page.str();
}
