// The registry of copy and paste formats.

#include "Host/Features/QORFormat.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {
std::map<std::string, std::unique_ptr<QORFormat>, std::less<>>& Registry() {
  // Never destroyed: formats are kept by pointer in statics of every library until the process ends.
  static auto* formats = new std::map<std::string, std::unique_ptr<QORFormat>, std::less<>>;
  return *formats;
}
}  // namespace

QORFormat::QORFormat(const char* name) : name_(name) {}

const QORFormat* QORFormat::GetRegisteredFormat(const char* name) {
  if (!name) return nullptr;
  const auto found = Registry().find(std::string_view(name));
  return found == Registry().end() ? nullptr : found->second.get();
}

int QORFormat::IsNamed(const char* name) const { return name && std::strcmp(name_, name) == 0 ? 1 : 0; }

HRESULT SpecBindNativeFormat(const char* name, void*) {
  if (!name || !*name) return E_INVALIDARG;
  auto& formats = Registry();
  if (formats.find(std::string_view(name)) != formats.end()) return S_OK;
  auto [entry, made] = formats.emplace(std::string(name), nullptr);
  // The format's name is the key of its own entry, which never moves.
  entry->second.reset(new QORFormat(entry->first.c_str()));
  return S_OK;
}

const QORFormat* QORFormat_LocateMatching(const QORListPtrQORFormat& formats, const QORFormat* format) {
  if (!format) return nullptr;
  for (const QORFormat* each : formats)
    if (each && each->IsNamed(format->GetName())) return each;
  return nullptr;
}
