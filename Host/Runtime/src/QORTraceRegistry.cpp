// The registry of named traces.

#include "Host/Runtime/QORTraceRegistry.h"

#include <map>
#include <memory>
#include <string>

#include "Host/Runtime/QORTrace.h"

namespace {

constexpr int kRegistryBufferSize = 1024;

/// The open traces by name. Holders keep pointers to the channels' flags until the process ends, even in
/// handlers that run at exit, so the registry is never destroyed.
std::map<std::string, std::unique_ptr<QORTrace>>& OpenTraces() {
  static auto* traces = new std::map<std::string, std::unique_ptr<QORTrace>>;
  return *traces;
}

}  // namespace

int traopen(const char* name, int state, QORTrace*& handle, const char* output, int level, const char* comment) {
  handle = nullptr;
  if (!name || !*name) return 1;
  auto& channel = OpenTraces()[name];
  if (!channel) {
    channel = std::make_unique<QORTrace>(name, comment, 1, output, kRegistryBufferSize);
    channel->Activation() = state != 0 ? 1 : 0;
  }
  handle = channel.get();
  return 0;
}

QORTrace* trafind(const char* name) {
  if (!name) return nullptr;
  const auto& traces = OpenTraces();
  const auto found = traces.find(name);
  return found == traces.end() ? nullptr : found->second.get();
}
