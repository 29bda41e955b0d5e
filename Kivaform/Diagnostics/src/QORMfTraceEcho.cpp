// The echo of a trace file.

#include "Kivaform/Diagnostics/QORMfTraceEcho.h"

#include "Kivaform/Diagnostics/QORMfTraceFile.h"

// Hands the text copied from other trace streams to the owning trace file; it is registered as the
// echo from construction to destruction.
QORMfTraceEcho::QORMfTraceEcho(QORMfTraceFile* owner) : owner_(owner) { s_tee = this; }

QORMfTraceEcho::~QORMfTraceEcho() {
  s_tee = nullptr;
  owner_ = nullptr;
}

void QORMfTraceEcho::WriteText(const char* text) {
  if (owner_) owner_->WriteDriver(text);
}

void QORMfTraceEcho::Endl() {
  if (html_) WriteLines("<br><br>");
  WriteLines("\n");
}
