// A trace file and its echo.

#include "Kivaform/Diagnostics/QORMfTraceFile.h"

#include "Host/Runtime/QORFilePath.h"
#include "Kivaform/Diagnostics/QORMfTraceEcho.h"

// Keeps an output file that receives a copy of what the trace streams write. The echo made here
// calls back into WriteDriver, which drops the text while no file is open. A directory must be set
// before SetTraceFile can open one.
QORMfTraceFile::QORMfTraceFile(const char* directory) : echo_(std::make_unique<QORMfTraceEcho>(this)) {
  SetTraceDir(directory);
}

QORMfTraceFile::~QORMfTraceFile() {
  hasDirectory_ = false;
  directory_.clear();
  // The echo goes before the file, so no stream can reach the file through it during the closing.
  echo_.reset();
  CloseTraceFile();
}

void QORMfTraceFile::SetTraceDir(const char* directory) {
  if (!directory) return;
  directory_ = directory;
  hasDirectory_ = true;
}

void QORMfTraceFile::SetTraceFile(const char* name, std::ofstream*) {
  QORString path;
  if (!hasDirectory_ || !name || QORMakePath(directory_.c_str(), name, path) != S_OK) {
    QORMfTrace::trace << QORMfTraceManip::endl
                      << "++++ -o option is not valuated => no output file ..." << QORMfTraceManip::endl;
    return;
  }
  // Closed only once the new path is known, so a refused call leaves the current file open.
  CloseTraceFile();
  file_ = std::make_unique<std::ofstream>(path.c_str(), std::ios::out | std::ios::trunc);
}

void QORMfTraceFile::SetHtmlMode(unsigned char html) {
  if (echo_) echo_->SetHtmlMode(html != 0);
}

void QORMfTraceFile::WriteDriver(const char* text) {
  if (file_ && text) *file_ << text;
}

void QORMfTraceFile::CloseTraceFile() {
  if (!file_) return;
  file_->close();
  file_.reset();
}
