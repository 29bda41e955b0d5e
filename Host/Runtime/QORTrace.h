#pragma once
// Named trace channels: switchable outputs for the debug text of the libraries.

#include <cstdint>
#include <cstdio>
#include <string>

/// A named output channel. While its activation flag is non-zero it prints what it is given, on the standard
/// error stream ("STDERR"), the standard output ("STDOUT") or at the end of a file, whose path is then the
/// output. Text is held until a line ends or the buffer is full, and whatever is pending goes out at `Flush`
/// and when the channel dies.
///
/// A non-zero initial mode starts the channel active; mode 0 leaves it to the environment: the channel starts
/// active when a variable of its name is set to anything but "", "0" or "OFF", read when the channel is made.
class QORTrace {
 public:
  QORTrace(const char* name, const char* description, int mode, const char* output, int bufferSize);
  QORTrace(const QORTrace&) = delete;
  QORTrace& operator=(const QORTrace&) = delete;
  ~QORTrace();

  /// Prints `text` when the channel is active. The level is the writer's grading of the text; every level is
  /// printed.
  void TraPut(int level, const char* text);
  /// Sends out what the buffer holds.
  void Flush();

  /// The activation flag: the channel prints while it is non-zero. Its holders may switch it at any time.
  std::int32_t& Activation() { return active_; }
  int IsActive() const { return active_ != 0; }

  const char* Name() const { return name_.c_str(); }
  const char* Description() const { return description_.c_str(); }
  const char* Output() const { return output_.c_str(); }
  int Mode() const { return mode_; }
  int BufferSize() const { return bufferSize_; }

  /// While `sink` is set, what the channel would print is appended to it instead, unbuffered; returns the
  /// previous sink. Tests read the output this way.
  std::string* RedirectOutput(std::string* sink);

  /// The live channel of this name made last, or null.
  static QORTrace* Find(const char* name);

 private:
  void Send(const std::string& text);

  std::string name_;
  std::string description_;
  std::string output_;
  int mode_ = 0;
  int bufferSize_ = 0;
  std::int32_t active_ = 0;
  std::string pending_;
  std::string* sink_ = nullptr;
  std::FILE* file_ = nullptr;
  bool fileFailed_ = false;
};
