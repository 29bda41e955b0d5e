// The trace stream: indentation, number formats, manipulators, the echo, the global stream and trace files.

#include <gtest/gtest.h>

#include "Support/QORTestFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORTrace.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/Diagnostics/QORMfTraceFile.h"

namespace manip = QORMfTraceManip;

namespace {

/// A stream that keeps what it is given, in order, under a tag: the base class's rules show in it unchanged.
class LogTrace : public QORMfTrace {
 public:
  // The log is not owned and must outlive the stream. Null means that only the stream's own text
  // is kept.
  explicit LogTrace(std::vector<std::pair<char, std::string>>* log = nullptr, char tag = 's') : log_(log), tag_(tag) {}
  // Text arrives here after the base class has added indentation and formatted the value. Streams
  // that share a log append to it in call order, which is how the echo test sees who was written
  // first.
  void WriteText(const char* text) override {
    text_ += text;
    if (log_) log_->emplace_back(tag_, text);
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  std::vector<std::pair<char, std::string>>* log_;
  char tag_;
};

// The margin is set before the callback runs, so the first thing written already stands at an
// indented line start. Lambdas without captures convert to the pointer type.
std::string Written(int margin, QORMfTrace& (*write)(QORMfTrace&)) {
  LogTrace stream;
  stream.Margin(margin);
  write(stream);
  return stream.Text();
}

using QORTestSupport::Contents;
using QORTestSupport::TempDir;

// The unchecked cast relies on the process's trace stream being a QORMfGlobalTrace.
QORTrace& Channel() { return *static_cast<QORMfGlobalTrace&>(QORMfTrace::trace).Channel(); }

/// Puts the margin of the process's trace stream back to the line start when a test that moved it ends.
struct GlobalMarginPutBack {
  // Done in a destructor so that it also happens when a failed ASSERT leaves the test early. The
  // stream is shared by the whole process, and a leftover margin would indent the output of later
  // tests.
  ~GlobalMarginPutBack() { QORMfTrace::trace.Margin(0); }
};

}  // namespace

TEST(TraceStream, IndentsEachLineByTheMarginModuloThirtyTwo) {
  struct Case {
    int margin;
    std::string expected;
  };
  // The remainder by 32 is what counts: 37 gives 5 blanks, 33 gives 1 and 32 gives none. A
  // negative margin writes no blanks.
  const Case cases[] = {
      {5, "     a\n     b"}, {37, "     a\n     b"}, {32, "a\nb"}, {33, " a\n b"}, {0, "a\nb"}, {-3, "a\nb"},
  };
  for (const Case& c : cases) {
    LogTrace stream;
    stream.Margin(c.margin);
    stream << "a\nb";
    EXPECT_EQ(stream.Text(), c.expected) << "margin " << c.margin;
  }

  LogTrace negative;
  negative.Margin(-3);
  negative << "x";
  EXPECT_EQ(negative.GetIndent(), 0) << "a negative margin is set to 0 at the next line start";
  // The margin was reset to 0 when "x" was written, so four blanks precede "y" after the line
  // break.
  negative.Indent(4);
  negative << "\ny";
  EXPECT_EQ(negative.Text(), "x\n    y");
}

TEST(TraceStream, WritesNothingForAnEmptyTextNotEvenTheIndentation) {
  LogTrace stream;
  stream.Margin(4);
  // Three ways to write nothing: an empty text, a null pointer and a zero character. The cast is
  // needed to select the text overload for the null. None of them uses up the pending indentation.
  stream << "" << static_cast<const char*>(nullptr) << '\0';
  EXPECT_EQ(stream.Text(), "");
  stream << "\n\n";
  EXPECT_EQ(stream.Text(), "\n\n") << "empty lines carry no blanks";
}

TEST(TraceStream, FormatsNumbersAsThirtyTwoBitIntegersAndShortestFloats) {
  struct Case {
    std::string written;
    std::string expected;
  };
  // The argument keeps its own type through `auto`, so each case reaches the stream operator for
  // exactly that type.
  auto text = [](auto value) {
    LogTrace stream;
    stream << value;
    return stream.Text();
  };
  // Integers keep their low 32 bits, read as signed: 3000000000 - 4294967296 = -1294967296, and
  // 0x100000007 becomes 7. A pointer likewise shows only its lower half. Floats have at most six
  // significant digits, so a third ends as 0.333333.
  const Case cases[] = {
      {text(short{-5}), "-5"},
      {text(42), "42"},
      {text(3000000000u), "-1294967296"},
      {text(0x100000007L), "7"},
      {text(-1L), "-1"},
      {text(0.5f), "0.5"},
      {text(2.5), "2.5"},
      {text(1e20), "1e+20"},
      {text(1.0 / 3.0), "0.333333"},
      {text(reinterpret_cast<const void*>(0x12345678abcdef01ULL)), "0xabcdef01"},
      {text(static_cast<const void*>(nullptr)), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.written, c.expected);
}

TEST(TraceStream, IndentsANumberOnlyAtLineStartAndNeverEndsTheLine) {
  // Of the items on the first line only 42 stands at the line start and gets the two blanks. The
  // line break comes from the text "\n", after which 7 is indented again.
  EXPECT_EQ(Written(2, [](QORMfTrace& s) -> QORMfTrace& { return s << 42 << "x" << 1.5 << "\n"
                                                                   << 7L; }),
            "  42x1.5\n  7");
  EXPECT_EQ(Written(3, [](QORMfTrace& s) -> QORMfTrace& { return s << static_cast<const void*>(nullptr) << "a"; }),
            "   a")
      << "a null pointer leaves the line start for the next text";
}

TEST(TraceStream, ConvertsTextLikeValues) {
  std::ostringstream held;
  held << "ab\ncd";
  LogTrace stream;
  stream.Margin(1);
  // The line breaks inside the held stream and inside the wide string count like any other, so
  // "cd" and "g" each get the one blank. U+00E9 becomes the two bytes C3 A9.
  stream << held << 'e' << QORUnicodeChar(L'f') << QORUnicodeString(L"\u00e9\n") << QORUnicodeString("g");
  EXPECT_EQ(stream.Text(), " ab\n cdef\xc3\xa9\n g") << "wide text is written in UTF-8";
}

TEST(TraceStream, ManipulatorsWriteTheirMarkersAtTheMargin) {
  using Write = QORMfTrace& (*)(QORMfTrace&);
  // The text markers take the margin like any text, here two blanks. The three colour manipulators
  // write nothing at all, not even the blanks.
  const std::pair<Write, std::string> cases[] = {
      {manip::comError, "  *** ERROR *** "},
      {manip::comWarning, "  *** WARNING *** "},
      {manip::comment, "  . "},
      {manip::enter, "  + "},
      {manip::leave, "  - "},
      {manip::red, ""},
      {manip::black, ""},
      {manip::yellow, ""},
  };
  for (const auto& [manipulator, expected] : cases) {
    LogTrace stream;
    stream.Margin(2);
    stream << manipulator;
    EXPECT_EQ(stream.Text(), expected);
    EXPECT_EQ(stream.GetIndent(), 2) << "no manipulator moves the margin";
  }

  LogTrace stream;
  stream << manip::red << "x" << manip::endl << manip::enter << "Update" << manip::endl << manip::leave << "Update";
  EXPECT_EQ(stream.Text(), "x\n+ Update\n- Update");
}

TEST(TraceStream, AColourMarkerIsWrittenAsTextAndClosedAtTheLineEnd) {
  LogTrace stream;
  stream.Margin(1);
  stream.SetColor(nullptr);
  stream.SetColor("<c>");
  // The marker stood at the line start and took the margin's blank, so "x" follows it directly.
  // The second line carries no marker.
  stream << "x" << manip::endl << "y";
  EXPECT_EQ(stream.Text(), " <c>x\n y");
}

TEST(TraceStream, CopiesEveryTextToTheEchoBeforeTheStream) {
  std::vector<std::pair<char, std::string>> log;
  LogTrace echo(&log, 'e');
  LogTrace stream(&log, 's');
  // The echo is a static shared by all trace streams. It must be cleared before the local `echo`
  // is destroyed, or later writes would reach a dead object; that is why the checks come after the
  // reset.
  QORMfTrace::s_tee = &echo;
  stream.Margin(2);
  stream << "ab" << 7 << manip::endl;
  QORMfTrace::s_tee = nullptr;

  // The order also fixes the size of the pieces: the indentation is one write, a text goes out
  // character by character, and a number is one write.
  const std::vector<std::pair<char, std::string>> expected = {
      {'e', "  "}, {'s', "  "}, {'e', "a"}, {'s', "a"},  {'e', "b"},
      {'s', "b"},  {'e', "7"},  {'s', "7"}, {'e', "\n"}, {'s', "\n"},
  };
  EXPECT_EQ(log, expected);
  EXPECT_EQ(echo.Text(), "  ab7\n") << "the echo gets the stream's indentation, not its own";
}

TEST(GlobalTrace, WritesToTheHostChannelWhileItIsActive) {
  QORTrace& channel = Channel();
  EXPECT_STREQ(channel.Name(), "MFTRACE");
  EXPECT_STREQ(channel.Description(), "ON/OFF traces Kivaform");
  EXPECT_STREQ(channel.Output(), "STDERR");
  EXPECT_EQ(channel.Mode(), 0);
  EXPECT_EQ(channel.BufferSize(), 1024);
  EXPECT_EQ(QORTrace::Find("MFTRACE"), &channel);

  std::string printed;
  // The channel writes into a local string from here, so the redirection is undone before the
  // function ends and before the result is compared.
  channel.RedirectOutput(&printed);
  const GlobalMarginPutBack margin;
  QORMfTrace::trace.Unactivate();
  EXPECT_EQ(QORMfTrace::trace.IsActive(), 0);
  // Text written while the channel is inactive is dropped, not kept for later: nothing of it
  // appears after the activation.
  QORMfTrace::trace << "hidden" << manip::endl;
  QORMfTrace::trace.Activate();
  EXPECT_EQ(QORMfTrace::trace.IsActive(), 1);
  QORMfTrace::trace.Margin(1);
  QORMfTrace::trace << "shown " << 3 << manip::endl << "next";
  channel.RedirectOutput(nullptr);

  EXPECT_EQ(printed, " shown 3\n next");
}

TEST(GlobalTrace, IsSwitchedOnByItsVariable) {
  QORSetEnv("MFTRACE", "ON");
  EXPECT_EQ(QORMfTrace::trace.IsActive(), 1);
}

TEST(GlobalTrace, WritesIntoAnAttachedStreamWithHtmlLineEndsWhenAsked) {
  std::string printed;
  Channel().RedirectOutput(&printed);
  QORMfTrace::trace.Activate();

  std::ostringstream report;
  // The 1 asks for HTML line ends, so endl writes "<br>\n". SetHtml(0) switches back to a bare
  // line break while the stream stays attached.
  QORMfTrace::trace.SetOstream(&report, 1);
  QORMfTrace::trace << "a" << manip::endl;
  EXPECT_FALSE(QORMfTrace::trace.InHtml()) << "the global stream never says it is in HTML";
  QORMfTrace::trace.SetHtml(0);
  QORMfTrace::trace << "b" << manip::endl;
  // Detaching sends the output back to the host channel, which is why `printed` holds only "c" and
  // nothing written while the report was attached.
  QORMfTrace::trace.ResetOstream();
  QORMfTrace::trace.SetHtml(1);  // without an attached stream it changes nothing
  QORMfTrace::trace << "c" << manip::endl;

  EXPECT_EQ(report.str(), "a<br>\nb\n");
  EXPECT_EQ(printed, "c\n");
  Channel().RedirectOutput(nullptr);
}

TEST(TraceFile, ReceivesEveryCharacterOfTheGlobalStreamInOrder) {
  const auto dir = TempDir("TraceFileEcho");
  std::ostringstream report;
  QORMfTrace::trace.SetOstream(&report, 0);
  const GlobalMarginPutBack margin;
  {
    // The inner scope ends the file's life before its content is read, so the comparison sees a
    // closed file and a cleared echo.
    QORMfTraceFile file(dir.string().c_str());
    file.SetTraceFile("trace.txt");
    ASSERT_NE(QORMfTrace::s_tee, nullptr);
    QORMfTrace::trace.Margin(2);
    QORMfTrace::trace << "a\nb" << 7 << manip::comError << manip::endl << "c";
    // WriteDriver goes straight to the file and bypasses the stream, so "|direct" is missing from
    // the report.
    file.WriteDriver("|direct");
  }
  EXPECT_EQ(QORMfTrace::s_tee, nullptr) << "a destroyed trace file leaves no echo";
  // The stream still stands behind "c" on the same line, so this text gets no indentation.
  QORMfTrace::trace << "after";
  QORMfTrace::trace.ResetOstream();

  EXPECT_EQ(Contents(dir / "trace.txt"), "  a\n  b7*** ERROR *** \n  c|direct");
  EXPECT_EQ(report.str(), "  a\n  b7*** ERROR *** \n  cafter");
}

TEST(TraceFile, WithoutDirectorySaysSoAndOpensNothing) {
  std::ostringstream report;
  // The complaint about the absent directory goes to the global stream, so a report has to be
  // attached to see it.
  QORMfTrace::trace.SetOstream(&report, 0);
  QORMfTraceFile file(nullptr);
  file.SetTraceFile("trace.txt");
  file.WriteDriver("lost");
  QORMfTrace::trace.ResetOstream();
  EXPECT_EQ(report.str(), "\n++++ -o option is not valuated => no output file ...\n");

  const auto dir = TempDir("TraceFileNoName");
  report.str("");
  QORMfTrace::trace.SetOstream(&report, 0);
  file.SetTraceDir(dir.string().c_str());
  file.SetTraceDir(nullptr);  // keeps the directory
  // A directory is set now, but the null name brings the same message: both parts are needed
  // before a file is opened.
  file.SetTraceFile(nullptr);
  QORMfTrace::trace.ResetOstream();
  EXPECT_EQ(report.str(), "\n++++ -o option is not valuated => no output file ...\n");
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST(TraceFile, ReplacesAndTruncatesItsFileAndDropsWritesItCannotMake) {
  const auto dir = TempDir("TraceFileReplace");
  // The temporary is destroyed at the end of this statement, so the stale text is on disk before
  // the trace file opens the same name.
  std::ofstream(dir / "old.txt") << "stale text";
  QORMfTraceFile file(dir.string().c_str());
  file.SetTraceFile("old.txt");
  file.WriteDriver("first");
  file.SetTraceFile("new.txt");  // the first file is closed, complete
  file.WriteDriver("second");
  file.CloseTraceFile();
  file.WriteDriver("dropped");
  EXPECT_EQ(Contents(dir / "old.txt"), "first");
  EXPECT_EQ(Contents(dir / "new.txt"), "second");

  // The parent directories do not exist and are not created, so opening fails without an error to
  // the caller.
  file.SetTraceDir((dir / "missing" / "deeper").string().c_str());
  file.SetTraceFile("x.txt");
  file.WriteDriver("nowhere");  // a failed file drops the text
  file.CloseTraceFile();
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST(TraceFile, EchoEndsLinesInHtmlOnlyWhenAsked) {
  const auto dir = TempDir("TraceFileHtml");
  QORMfTraceFile file(dir.string().c_str());
  file.SetTraceFile("echo.html");
  // The echo belongs to `file`, which installed it when constructed, so the reference is good only
  // while `file` lives.
  QORMfTrace& echo = *QORMfTrace::s_tee;
  EXPECT_FALSE(echo.InHtml());
  echo << "a" << manip::endl;
  file.SetHtmlMode(1);
  EXPECT_TRUE(echo.InHtml());
  echo << "b" << manip::endl;
  file.SetHtmlMode(0);
  EXPECT_FALSE(echo.InHtml());
  echo << "c" << manip::endl;
  file.CloseTraceFile();
  // In HTML the echo ends a line with two breaks, "<br><br>\n", where an attached report gets one.
  // It is itself the current s_tee while being written to, yet each text must appear once.
  EXPECT_EQ(Contents(dir / "echo.html"), "a\nb<br><br>\nc\n") << "the echo writes into its file once";
}

TEST(TraceFile, TheLatestFileHoldsTheEcho) {
  QORMfTraceFile first(nullptr);
  QORMfTrace* firstEcho = QORMfTrace::s_tee;
  {
    QORMfTraceFile second(nullptr);
    EXPECT_NE(QORMfTrace::s_tee, firstEcho);
  }
  // The end of the second file clears the echo and does not bring back the first one's, although
  // `first` is still alive.
  EXPECT_EQ(QORMfTrace::s_tee, nullptr);
}
