// The library's entry: it tells the host where the library's message catalogs lie. Everything else that
// loading does is the static registrations of the modules.

#include "Host/Runtime/QORMsgCatalog.h"

namespace {
struct QORKivaformEntry {
  QORKivaformEntry() { QORMsgCatalog::AddRootBesideLibrary(reinterpret_cast<const void*>(&Anchor), "QORKivaform"); }
  static void Anchor() {}
};
const QORKivaformEntry entry;
}  // namespace
