// The alias shown by the concrete accesses of each kind.

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessKindAlias.h"

#include "Host/Runtime/QORMsgCatalog.h"

namespace {
/// The catalog of the labels the accesses show before they are given an alias.
constexpr const char* kLabelCatalog = "KivoNLS";
}  // namespace

QORUnicodeString QORBRepAccessKindAlias(QORBRepAccessImpl& access, const char* labelKey, bool axisFirst) {
  QORUnicodeString name;
  if (axisFirst && access.GetAxisSystemName(name)) return name;
  if (!access.IsAliasSet()) return QORMsgCatalog::BuildMessage(kLabelCatalog, labelKey, nullptr, 0, QORUnicodeString());
  return access.GetAlias();
}
