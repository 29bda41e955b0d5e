#pragma once
// A delegate's identifier: the octets that name the delegate's target, under the contract the delegate was
// made with. Kept in a document as the contract's behaviour word (4 octets, 0 for none) followed by the
// target's octets. Objects of the late type "QORZvrDelegateIdentifier", which the modeler extends to resolve
// the octets of B-rep accesses (QORIZviDelegateIdentifierBA).

#include "Host/Modeler/Delegation/QORIZvlDelegateIdentifier.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrDelegateIdentifier : public QORIZvlDelegateIdentifier {
  QOR_CLASS(QORZvrDelegateIdentifier);

 public:
  QORZvrDelegateIdentifier() = default;
  QORZvrDelegateIdentifier(_SEQUENCE_octet targetOctets, QORIZviContract_var contract, int mode);

  HRESULT GetOctets(int mode, const QORBaseUnknown_var& namingContext, _SEQUENCE_octet& octets) override;
  /// The B-rep access that the octets name under the contract (through the modeler's resolution), else the
  /// feature they name in the context.
  HRESULT GetObject(QORIBindParameters* bind, const QORBaseUnknown_var& namingContext,
                    QORBaseUnknown_var& object) override;
  HRESULT GetContract(QORIZviContract_var& contract) override;

  const _SEQUENCE_octet& TargetOctets() const { return target_; }
  /// The stored form: the behaviour word, then the target's octets.
  _SEQUENCE_octet StoredOctets() const;
  /// The creation mode it was made in (0 a new delegate, 1 a call of the object modeler).
  int GetMode() const { return mode_; }
  /// True when both name the same target under contracts of the same behaviour.
  bool SameAs(const QORZvrDelegateIdentifier& other) const;

 private:
  _SEQUENCE_octet target_;
  QORIZviContract_var contract_;
  int mode_ = 0;
};
using QORZvrDelegateIdentifier_var = QORHandle<QORZvrDelegateIdentifier>;
