// The indenting trace stream: its text rule, number formats and manipulators.

#include "Kivaform/Diagnostics/QORMfTrace.h"

#include <cstdio>
#include <sstream>
#include <string>

// Turns text and numbers into pieces of output that the derived streams write through WriteText.
// Strings pass character by character through WriteLines, numbers in one piece through WriteWord.
// Both look at lineStart_ and write the margin before the first output of a line; a newline sets
// the flag again. Each piece goes to the echo, if one is registered, and then to the stream
// itself.
constinit QORMfTrace* QORMfTrace::s_tee = nullptr;

namespace {
constexpr int kIndentationPeriod = 32;
constexpr const char* kBlanks = "                                ";  // kIndentationPeriod blanks
static_assert(std::char_traits<char>::length(kBlanks) == kIndentationPeriod);
}  // namespace

void QORMfTrace::WriteToEchoAndSelf(const char* text) {
  // The echo writing into itself would get everything twice.
  if (s_tee && s_tee != this) s_tee->WriteText(text);
  WriteText(text);
}

void QORMfTrace::WriteChar(char character) {
  const char text[2] = {character, '\0'};
  WriteToEchoAndSelf(text);
}

void QORMfTrace::WriteIndentation() {
  // Cleared first, so that only the first output of a line gets a margin.
  lineStart_ = 0;
  if (margin_ < 0) margin_ = 0;
  // The margin wraps at 32: 35 gives 3 blanks, and 32 gives none.
  const int blanks = margin_ % kIndentationPeriod;
  // Points into the tail of the blanks: for 3 blanks it starts at position 29, which leaves
  // exactly 3 characters before the terminator.
  if (blanks > 0) WriteToEchoAndSelf(kBlanks + (kIndentationPeriod - blanks));
}

void QORMfTrace::WriteLines(const char* text) {
  if (!text) return;
  for (const char* walk = text; *walk; ++walk) {
    // A newline is written without a margin, so empty lines carry no trailing blanks.
    if (*walk == '\n') {
      WriteChar('\n');
      lineStart_ = 1;
      continue;
    }
    if (lineStart_) WriteIndentation();
    WriteChar(*walk);
  }
}

// The text must hold no newline: it is not scanned here, so the next line would miss its margin.
void QORMfTrace::WriteWord(const char* text) {
  if (lineStart_) WriteIndentation();
  WriteToEchoAndSelf(text);
}

void QORMfTrace::Endl() {
  // A colour ends with its line at the latest.
  if (colour_) {
    colour_ = 0;
    WriteLines("");  // the closing marker of a colour is empty
  }
  WriteChar('\n');
  lineStart_ = 1;
  colour_ = 0;
}

// An empty marker ends the current colour and any other starts one; null changes nothing.
void QORMfTrace::SetColor(const char* marker) {
  if (!marker) return;
  colour_ = *marker != '\0';
  WriteLines(marker);
}

QORMfTrace& QORMfTrace::operator<<(const char* text) {
  WriteLines(text);
  return *this;
}

QORMfTrace& QORMfTrace::operator<<(char character) {
  const char text[2] = {character, '\0'};
  WriteLines(text);
  return *this;
}

QORMfTrace& QORMfTrace::operator<<(QORUnicodeChar character) { return *this << static_cast<char>(character); }

// The converted temporary lives until the end of the full expression, so the pointer stays valid
// during the write.
QORMfTrace& QORMfTrace::operator<<(const QORUnicodeString& text) { return *this << text.ConvertToChar().c_str(); }

QORMfTrace& QORMfTrace::operator<<(const std::ostringstream& stream) { return *this << stream.str().c_str(); }

QORMfTrace& QORMfTrace::operator<<(short value) { return *this << static_cast<int>(value); }

QORMfTrace& QORMfTrace::operator<<(int value) {
  // Enough for the longest value, -2147483648, with 11 characters and the terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  WriteWord(text);
  return *this;
}

QORMfTrace& QORMfTrace::operator<<(unsigned int value) { return *this << static_cast<int>(value); }

QORMfTrace& QORMfTrace::operator<<(long value) { return *this << static_cast<int>(static_cast<std::int32_t>(value)); }

QORMfTrace& QORMfTrace::operator<<(float value) { return *this << static_cast<double>(value); }

QORMfTrace& QORMfTrace::operator<<(double value) {
  char text[32];
  // Six significant digits: 1234567.0 is written as 1.23457e+06.
  std::snprintf(text, sizeof text, "%g", value);
  WriteWord(text);
  return *this;
}

QORMfTrace& QORMfTrace::operator<<(const void* pointer) {
  // A null pointer writes nothing at all, not even a zero.
  if (!pointer) return *this;
  char text[16];
  std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(pointer)));
  WriteWord(text);
  return *this;
}

namespace QORMfTraceManip {
namespace {
/// The shape of every marker manipulator: close the colour, write the marker, close the colour again.
QORMfTrace& Marker(QORMfTrace& stream, const char* text) {
  stream.SetColor("");
  stream << text;
  stream.SetColor("");
  return stream;
}
}  // namespace

QORMfTrace& endl(QORMfTrace& stream) {
  stream.Endl();
  return stream;
}
QORMfTrace& enter(QORMfTrace& stream) { return Marker(stream, "+ "); }
QORMfTrace& leave(QORMfTrace& stream) { return Marker(stream, "- "); }
QORMfTrace& comError(QORMfTrace& stream) { return Marker(stream, "*** ERROR *** "); }
QORMfTrace& comWarning(QORMfTrace& stream) { return Marker(stream, "*** WARNING *** "); }
QORMfTrace& comment(QORMfTrace& stream) { return Marker(stream, ". "); }

// Only ends a colour. The named colours below all forward here, so choosing one writes no marker
// of its own.
QORMfTrace& black(QORMfTrace& stream) {
  stream.SetColor("");
  return stream;
}
QORMfTrace& blue(QORMfTrace& stream) { return black(stream); }
QORMfTrace& green(QORMfTrace& stream) { return black(stream); }
QORMfTrace& pink(QORMfTrace& stream) { return black(stream); }
QORMfTrace& purple(QORMfTrace& stream) { return black(stream); }
QORMfTrace& red(QORMfTrace& stream) { return black(stream); }
QORMfTrace& white(QORMfTrace& stream) { return black(stream); }
QORMfTrace& yellow(QORMfTrace& stream) { return black(stream); }
}  // namespace QORMfTraceManip
