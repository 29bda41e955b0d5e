// Named trace channels.

#include "Host/Runtime/QORTrace.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "Host/Runtime/QOREnvironment.h"

namespace {

/// The live channels in the order they were made; made on first use, so that channels of static objects of
/// any library can be made at any time of loading, and never destroyed, since channels of static objects
/// leave it while the process exits, in any order.
std::vector<QORTrace*>& LiveChannels() {
  static auto* channels = new std::vector<QORTrace*>;
  return *channels;
}

std::int32_t ActivationFromEnvironment(const char* name) {
  const char* value = QORGetEnv(name);
  if (!value || !*value || std::strcmp(value, "0") == 0 || std::strcmp(value, "OFF") == 0) return 0;
  return 1;
}

}  // namespace

QORTrace::QORTrace(const char* name, const char* description, int mode, const char* output, int bufferSize)
    : name_(name ? name : ""),
      description_(description ? description : ""),
      output_(output && *output ? output : "STDERR"),
      mode_(mode),
      bufferSize_(std::max(bufferSize, 0)),
      active_(mode == 0 ? ActivationFromEnvironment(name_.c_str()) : 1) {
  LiveChannels().push_back(this);
}

QORTrace::~QORTrace() {
  Flush();
  if (file_) std::fclose(file_);
  std::erase(LiveChannels(), this);
}

QORTrace* QORTrace::Find(const char* name) {
  if (!name) return nullptr;
  const auto& channels = LiveChannels();
  for (auto walk = channels.rbegin(); walk != channels.rend(); ++walk)
    if ((*walk)->name_ == name) return *walk;
  return nullptr;
}

std::string* QORTrace::RedirectOutput(std::string* sink) {
  Flush();
  std::string* previous = sink_;
  sink_ = sink;
  return previous;
}

void QORTrace::TraPut(int level, const char* text) {
  if (!active_ || !text || !*text) return;
  if (sink_) {
    sink_->append(text);
    return;
  }
  pending_.append(text);
  if (pending_.size() >= static_cast<std::size_t>(bufferSize_) || std::strchr(text, '\n')) Flush();
}

void QORTrace::Flush() {
  if (pending_.empty()) return;
  std::string text;
  text.swap(pending_);
  if (sink_)
    sink_->append(text);
  else
    Send(text);
}

void QORTrace::Send(const std::string& text) {
  std::FILE* device = nullptr;
  if (output_ == "STDERR") {
    device = stderr;
  } else if (output_ == "STDOUT") {
    device = stdout;
  } else {
    // A file that cannot be opened is tried once; its text is dropped.
    if (!file_ && !fileFailed_) {
      file_ = std::fopen(output_.c_str(), "a");
      fileFailed_ = file_ == nullptr;
    }
    device = file_;
  }
  if (!device) return;
  std::fwrite(text.data(), 1, text.size(), device);
  std::fflush(device);
}
