// Command headers by name.

#include "Host/Frame/QORCommandHeader.h"

#include <map>

#include "Host/Runtime/QORWeakRef.h"

// Makes command headers and finds them again by name. Both Create functions go through Declare,
// which fills the header and registers it; the caller's handle keeps it alive, as the map holds no
// strong one.
QOR_REGISTER(QORCommandHeader);
QOR_REGISTER(QORCheckHeader).Base("QORCommandHeader");

namespace {
/// Held weakly: a header goes with the menu or toolbar that made it.
std::map<std::string, QORWeakRef<QORCommandHeader>>& Headers() {
  static std::map<std::string, QORWeakRef<QORCommandHeader>> headers;
  return headers;
}
}  // namespace

QORCommandHeader_var QORCommandHeader::GetHeader(const char* name) {
  if (!name) return {};
  const auto found = Headers().find(name);
  // An unknown name and a header already gone both answer a null handle.
  return found == Headers().end() ? QORCommandHeader_var() : found->second.Get();
}

QORCommandHeader_var QORCommandHeader::Create(const char* name, const char* command) {
  auto header = QORMake<QORCommandHeader>();
  Declare(*header, name, command);
  return header;
}

void QORCommandHeader::Declare(QORCommandHeader& header, const char* name, const char* command) {
  header.name_ = name ? name : "";
  header.command_ = command ? command : "";
  // The latest header of a name takes the entry: an earlier one still alive is no longer found by
  // name.
  Headers()[header.name_] = QORWeakRef<QORCommandHeader>(&header);
}

QORCheckHeader_var QORCheckHeader::Create(const char* name, const char* command, int state) {
  auto header = QORMake<QORCheckHeader>();
  Declare(*header, name, command);
  header->SetState(state);
  return header;
}
