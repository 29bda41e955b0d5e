#pragma once
// The identifier of a delegate: the octets that name what it stands for under its contract, kept in the
// document and turned back into that object in a naming context.

#include "Host/Documents/QORIBindParameters.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/Delegation/QORIZviContract.h"
#include "Host/Naming/QORSequenceOctet.h"

class QORIZvlDelegateIdentifier : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvlDelegateIdentifier);

 public:
  /// The octets of the target's identifier (mode 1), or the whole identifier with the contract's behaviour
  /// word in front (mode 0), as kept in the naming context.
  virtual HRESULT GetOctets(int mode, const QORBaseUnknown_var& namingContext, _SEQUENCE_octet& octets) = 0;
  /// The object the identifier names in the context; S_OK with it, E_FAIL when it names none, E_INVALIDARG
  /// for an identifier without contract (a plain symbolic link, resolved by whoever made it).
  virtual HRESULT GetObject(QORIBindParameters* bind, const QORBaseUnknown_var& namingContext,
                            QORBaseUnknown_var& object) = 0;
  /// The contract the identifier was made under; null for a plain one.
  virtual HRESULT GetContract(QORIZviContract_var& contract) = 0;
};
using QORIZvlDelegateIdentifier_var = QORHandle<QORIZvlDelegateIdentifier>;

/// How a delegate identifier of a B-rep access is resolved: answered by the modeler's extension of the
/// identifier's late type "QORZvrDelegateIdentifier".
class QORIZviDelegateIdentifierBA : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviDelegateIdentifierBA);

 public:
  virtual HRESULT ResolveIdentifier(QORIBindParameters* bind, QORBaseUnknown_var& namingContext,
                                    QORIZviContract_var contract, QORIBRepAccess_var& access) = 0;
};
using QORIZviDelegateIdentifierBA_var = QORHandle<QORIZviDelegateIdentifierBA>;
