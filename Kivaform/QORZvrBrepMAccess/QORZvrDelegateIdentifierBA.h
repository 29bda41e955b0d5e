#pragma once
// How the identifier of a delegate of a B-rep access is turned back into that access: the stored octets
// (the plain symbolic-link form, or under a dynamic contract {1, tool #id, initial #id, label}) prime the
// contract's levels, become the symbolic link of the label at the resolution level, and are resolved there.
// An extension of the host's delegate identifier.

#include "Host/Modeler/Delegation/QORIZvlDelegateIdentifier.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrDelegateIdentifierBA : public QORIZviDelegateIdentifierBA {
  QOR_CLASS(QORZvrDelegateIdentifierBA);

 public:
  /// The access the identifier names under the contract. Loads more of the document when a feature needed
  /// lies in a container not loaded and the bind parameters allow it; 0x80040A10 when they do not.
  HRESULT ResolveIdentifier(QORIBindParameters* bind, QORBaseUnknown_var& namingContext, QORIZviContract_var contract,
                            QORIBRepAccess_var& access) override;

  /// Primes the contract's caches from the identifier and rewrites it into the plain form at the
  /// resolution level. S_OK, unchanged, for a contract that has no levels; 0x80040A10 when a feature
  /// needed lies in a container not loaded.
  static HRESULT DecodeTargetIdentifier(const QORBaseUnknown_var& namingContext, _SEQUENCE_octet& identifier,
                                        const QORIZviContract_var& contract);

 private:
  /// Decodes, loading more and decoding again (twice at most) while a container needed is not loaded. S_OK
  /// to go on to the resolution, else the failure to answer.
  static HRESULT DecodeLoadingMore(QORIBindParameters* bind, const QORBaseUnknown_var& namingContext,
                                   _SEQUENCE_octet& identifier, const QORIZviContract_var& contract);
};
