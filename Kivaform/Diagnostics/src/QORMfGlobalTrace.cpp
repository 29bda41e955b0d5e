// The process-wide trace stream and its host channel.

#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"

#include <ostream>

#include "Host/Runtime/QORTrace.h"

namespace {
// Constant-initialised: usable before any dynamic initialiser of any file has run.
constinit QORMfGlobalTrace globalTrace;

constexpr int kChannelLevel = 2;
}  // namespace

// Binding at compile time lets initialisers in other files write through the reference.
constinit QORMfTrace& QORMfTrace::trace = globalTrace;

// The flag stops Channel() from making a new channel when a later static destructor still traces.
QORMfGlobalTrace::~QORMfGlobalTrace() {
  channel_.reset();
  destroyed_ = true;
}

// Makes the channel on first use. It yields null once the stream is destroyed, which is why the
// callers test the result.
QORTrace* QORMfGlobalTrace::Channel() {
  if (!channel_ && !destroyed_)
    channel_ = std::make_unique<QORTrace>("MFTRACE", "ON/OFF traces Kivaform", 0, "STDERR", 1024);
  return channel_.get();
}

void QORMfGlobalTrace::Activate() {
  if (QORTrace* channel = Channel()) channel->Activation() = 1;
}

void QORMfGlobalTrace::Unactivate() {
  if (QORTrace* channel = Channel()) channel->Activation() = 0;
}

int QORMfGlobalTrace::IsActive() {
  QORTrace* channel = Channel();
  return channel ? channel->Activation() : 0;
}

// The stream is borrowed: whoever passes it must call ResetOstream before destroying it.
void QORMfGlobalTrace::SetOstream(std::ostream* stream, unsigned char html) {
  redirect_ = stream;
  html_ = html != 0;
}

void QORMfGlobalTrace::ResetOstream() {
  redirect_ = nullptr;
  html_ = false;
}

void QORMfGlobalTrace::SetHtml(unsigned char html) {
  if (redirect_) html_ = html != 0;
}

void QORMfGlobalTrace::Endl() {
  // The break goes through WriteLines, so on an empty line the margin is written before it.
  if (html_) WriteLines("<br>");
  WriteChar('\n');
  lineStart_ = 1;
}

void QORMfGlobalTrace::WriteText(const char* text) {
  if (!text) return;
  // A redirection takes the text instead of the host channel, not in addition to it.
  if (redirect_) {
    *redirect_ << text;
  } else if (QORTrace* channel = Channel()) {
    channel->TraPut(kChannelLevel, text);
  }
}
