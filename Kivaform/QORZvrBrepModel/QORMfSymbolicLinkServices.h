#pragma once
// Symbolic links of B-rep accesses.

#include "Host/Naming/QORSequenceOctet.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORBrpScope;

/// Static services on the symbolic links that designate accesses from outside the part.
class QORMfSymbolicLinkServices {
 public:
  QORMfSymbolicLinkServices() = delete;

  /// The naming context of the scope's graph (its B-rep container); null when none.
  static QORBaseUnknown_var GetNamingContext(QORBrpScope* scope);
  /// The identifier octets of a symbolic link for an argument; empty when it has none.
  static _SEQUENCE_octet GetLinkIdentifier(const QORBaseUnknown_var& link, int argument);
};
