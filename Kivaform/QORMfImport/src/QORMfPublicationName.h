#pragma once
// The name an import takes from the publication it points at: a publication's full name is the path of
// products and elements down to it, separated by "!", and the import is named after the last of them.

#include "Host/Runtime/QORString.h"

/// The last non-empty token of a name whose tokens are separated by "!"; empty when it has none.
QORUnicodeString QORMfPublicationLastToken(const QORUnicodeString& name);
