#pragma once
// Symbolic links of B-rep accesses.

#include <cstdint>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/QORIBRepAccess.h"
#include "Host/Naming/QORSequenceOctet.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORBrpScope;

/// Static services on the symbolic links that designate accesses from outside the part.
class QORMfSymbolicLinkServices {
 public:
  QORMfSymbolicLinkServices() = delete;

  /// The naming context of the scope's graph (its B-rep container); null when none.
  static QORBaseUnknown_var GetNamingContext(QORBrpScope* scope);
  /// The symbolic-link identifier of an access: its support feature's number on 4 bytes, least significant
  /// first, then the octets of its mechanical extended label; the flag is 0.
  static void GetIdentifier(const QORIBRepAccess_var& access, _SEQUENCE_octet& octets, std::uint8_t& flag);
  /// The identifier octets of a symbolic link for an argument; empty when it has none.
  static _SEQUENCE_octet GetLinkIdentifier(const QORBaseUnknown_var& link, int argument);
  /// The feature whose scope a dynamic support finally resolves in, through the symbolic links that
  /// replace it; in the current view, or in the view of the given number.
  static QORISpecObject_var GetFinalScopeAccess(const QORISpecObject_var& feature);
  static QORISpecObject_var GetFinalScopeAccess(const QORISpecObject_var& feature, int viewNumber);
};
