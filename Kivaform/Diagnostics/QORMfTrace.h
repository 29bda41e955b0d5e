#pragma once
// The indenting text stream that all debug output of the library goes through.

#include <cstdint>
#include <iosfwd>

#include "Host/Runtime/QORString.h"

/// An indenting text stream. Each line starts with (margin modulo 32) blanks, numbers have fixed formats, and
/// the manipulators write fixed markers. Everything written to any stream is first copied to the process-wide
/// echo `s_tee` when one is registered, then written to the stream itself. Derived classes say where the text
/// goes (`WriteText`).
class QORMfTrace {
 public:
  using Manipulator = QORMfTrace& (*)(QORMfTrace&);

  constexpr QORMfTrace() = default;
  QORMfTrace(const QORMfTrace&) = default;
  QORMfTrace& operator=(const QORMfTrace&) = default;
  virtual ~QORMfTrace() = default;

  virtual void Activate() {}
  virtual void Unactivate() {}
  virtual int IsActive() { return 0; }
  virtual void SetOstream(std::ostream* /*stream*/, unsigned char /*html*/) {}
  virtual void ResetOstream() {}
  virtual void SetHtml(unsigned char /*html*/) {}
  virtual bool InHtml() { return false; }
  /// Whether what is written lands in an HTML page, so that text must be escaped first.
  virtual bool WritesMarkup() { return InHtml(); }
  /// Ends the line, closing an open colour first.
  virtual void Endl();
  virtual void WriteText(const char* text) = 0;
  /// Writes one character to the echo and then to this stream.
  virtual void WriteChar(char character);

  void Margin(int margin) { margin_ = margin; }
  void Indent(int delta) { margin_ += delta; }
  int GetIndent() const { return margin_; }
  /// Writes a colour marker; an empty marker closes the colour. Nothing for a null marker.
  void SetColor(const char* marker);

  QORMfTrace& operator<<(const char* text);
  QORMfTrace& operator<<(char character);
  QORMfTrace& operator<<(QORUnicodeChar character);
  QORMfTrace& operator<<(const QORUnicodeString& text);
  /// The characters the string stream holds so far.
  QORMfTrace& operator<<(const std::ostringstream& stream);
  QORMfTrace& operator<<(short value);
  QORMfTrace& operator<<(int value);
  /// Written as "%d" of the same 32 bits, so values above 2^31 - 1 come out negative.
  QORMfTrace& operator<<(unsigned int value);
  /// Written as "%d" of its low 32 bits.
  QORMfTrace& operator<<(long value);
  QORMfTrace& operator<<(float value);
  QORMfTrace& operator<<(double value);
  /// "0x" and the low 32 bits in lower-case hexadecimal; a null pointer writes nothing at all.
  QORMfTrace& operator<<(const void* pointer);
  QORMfTrace& operator<<(Manipulator manipulator) { return manipulator(*this); }

  /// The echo: every character written to any stream is copied to it first. Null when there is none.
  static QORMfTrace* s_tee;
  /// The process-wide stream.
  static QORMfTrace& trace;

 protected:
  /// Writes a text that may hold line ends: each line is indented, each character goes to the echo first.
  void WriteLines(const char* text);
  /// Writes a text without line ends, indented when it starts a line, to the echo and to the stream.
  void WriteWord(const char* text);
  void WriteIndentation();
  /// Writes a text, as it stands, to the echo and then to this stream.
  void WriteToEchoAndSelf(const char* text);

  std::int32_t margin_ = 0;
  std::int32_t lineStart_ = 1;
  std::int32_t colour_ = 0;
};

/// The manipulators of the trace stream, apart from std's and from local names: `trace << enter << "Update"`.
namespace QORMfTraceManip {
/// Ends the line through the stream's `Endl`.
QORMfTrace& endl(QORMfTrace& stream);
/// "+ ", "- ", "*** ERROR *** ", "*** WARNING *** " and ". ", each after closing the colour. The margin
/// stays as it is.
QORMfTrace& enter(QORMfTrace& stream);
QORMfTrace& leave(QORMfTrace& stream);
QORMfTrace& comError(QORMfTrace& stream);
QORMfTrace& comWarning(QORMfTrace& stream);
QORMfTrace& comment(QORMfTrace& stream);
/// The colours only close the current colour: their markers are empty.
QORMfTrace& black(QORMfTrace& stream);
QORMfTrace& blue(QORMfTrace& stream);
QORMfTrace& green(QORMfTrace& stream);
QORMfTrace& pink(QORMfTrace& stream);
QORMfTrace& purple(QORMfTrace& stream);
QORMfTrace& red(QORMfTrace& stream);
QORMfTrace& white(QORMfTrace& stream);
QORMfTrace& yellow(QORMfTrace& stream);
}  // namespace QORMfTraceManip
