#pragma once
// What the spec import manager's sources share about selections: the interface names they are asked with and
// the catalog of their messages.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORPathElement.h"

namespace QORMfSpecImportSelection {

/// The name that asks for any interface at all.
bool IsAnyInterface(const char* interfaceName);
/// Whether the path holds a collection of 3D documents, under which selections need no part context.
bool HoldsCollection(const QORPathElement* path);
/// A message of the catalog "KivoError".
QORUnicodeString KivoMessage(const char* key, const QORUnicodeString* parameters = nullptr, int count = 0);

}  // namespace QORMfSpecImportSelection
