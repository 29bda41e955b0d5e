#pragma once
// A trace file: the file that receives a copy of everything the trace streams write.

#include <fstream>
#include <memory>
#include <string>

class QORMfTraceEcho;

/// Owns the process-wide echo of the trace streams and writes what it receives into a file named in a
/// directory. The most recently made trace file holds the echo; destroying any trace file leaves no echo.
class QORMfTraceFile {
 public:
  explicit QORMfTraceFile(const char* directory = nullptr);
  QORMfTraceFile(const QORMfTraceFile&) = delete;
  QORMfTraceFile& operator=(const QORMfTraceFile&) = delete;
  virtual ~QORMfTraceFile();

  /// Keeps the directory when it is not null.
  void SetTraceDir(const char* directory);
  /// The directory, or null while none was given.
  const char* GetTraceDir() const { return hasDirectory_ ? directory_.c_str() : nullptr; }
  /// Opens the file `name` of the directory for writing, emptying it; a file already open is closed first.
  /// Without a directory or a name it says so on the trace stream and opens nothing. The stream argument is
  /// not used.
  void SetTraceFile(const char* name, std::ofstream* unused = nullptr);
  /// Turns the HTML line ends of the echo on or off.
  void SetHtmlMode(unsigned char html);
  /// Writes the text into the file when one is open; a file that failed to open drops it.
  void WriteDriver(const char* text);
  void CloseTraceFile();

 private:
  std::string directory_;
  bool hasDirectory_ = false;
  std::unique_ptr<std::ofstream> file_;
  std::unique_ptr<QORMfTraceEcho> echo_;
};
