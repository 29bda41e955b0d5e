#pragma once
// Symbolic links of B-rep accesses.

#include <cstdint>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Naming/QORSequenceOctet.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORBrpGraph;
class QORBrpScope;
class QORIBindParameters;

/// Static services on the symbolic links that designate accesses from outside the part. An identifier is the
/// number of the access's support feature on four octets, least significant first, then the octets of the
/// access's mechanical extended label; it is resolved again in the current state of the part.
class QORMfSymbolicLinkServices {
 public:
  QORMfSymbolicLinkServices() = delete;

  /// The B-rep container of the scope's graph; null when none.
  static QORBaseUnknown_var GetNamingContext(QORBrpScope* scope);
  /// The identifier of an access, with the flag 0; both are left as they are for an access without support
  /// number or without label.
  static void GetIdentifier(const QORIBRepAccess_var& access, _SEQUENCE_octet& octets, std::uint8_t& flag);
  /// Reads an identifier: 0 when empty, 1 with the number only, 2 with the number and a label.
  static int DecodeIdentifier(const _SEQUENCE_octet& octets, unsigned int& number, QORUnicodeString& label);
  /// Splits a composite identifier at its first "!" into its non-empty parts; the number of parts found.
  static int DecodeAllIdentifier(const _SEQUENCE_octet& octets, _SEQUENCE_octet& first, _SEQUENCE_octet& second);
  /// The access that an identifier designates now, in the graph that the bind parameters and the context
  /// give.
  static HRESULT ResolveIdentifier(const _SEQUENCE_octet& octets, QORIBindParameters* parameters,
                                   const QORBaseUnknown_var& context, QORIBRepAccess_var& access);
  /// The identifier octets of a symbolic link for an argument; empty when it has none.
  static _SEQUENCE_octet GetLinkIdentifier(const QORBaseUnknown_var& link, int argument);
  /// The feature whose scope a dynamic support finally resolves in, through the navigation that replaces
  /// it: in the view "Context", in the view of a number, or in a named view.
  static QORISpecObject_var GetFinalScopeAccess(const QORISpecObject_var& feature);
  static QORISpecObject_var GetFinalScopeAccess(const QORISpecObject_var& feature, int viewNumber);
  static QORISpecObject_var GetFinalScopeAccess(const QORISpecObject_var& feature, const QORUnicodeString& view,
                                                const QORBaseUnknown_var& context);
  /// The support feature of an access; null when it has none.
  static QORISpecObject_var GetSupport(const QORIBRepAccess_var& access);
  static QORBrpGraph* GetGraph(QORIBindParameters* parameters, const QORBaseUnknown_var& context);

 protected:
  /// 3 for no navigator, 0 for a solid body, 2 when exactly one final spec replaced `object`, 1 for any
  /// other count; 0 when the list fails.
  static int AnalyseFinalSingleSpec(QORBaseUnknown_var& object, const QORUnicodeString& view);
  static unsigned int GetSupportDiezele(const QORIBRepAccess_var& access);
  static unsigned char AuthorizeLoadBRepContainer(QORIBindParameters* parameters);
};
