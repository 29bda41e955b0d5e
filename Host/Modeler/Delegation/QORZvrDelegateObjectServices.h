#pragma once
// Services on delegates: their identifiers, the form of a B-rep access under a contract, the target a
// delegate is made on, and the delegates that exist for a target.

#include "Host/Modeler/Delegation/QORIZviDelegateBuilder.h"
#include "Host/Modeler/Delegation/QORIZviGeometryAccess.h"
#include "Host/Modeler/Delegation/QORIZvlDelegateIdentifier.h"
#include "Host/Modeler/Delegation/QORZvrDelegateObjectManager.h"

class QORZvrDelegateObjectServices {
 public:
  QORZvrDelegateObjectServices() = delete;

  /// The identifier of a delegate of the target under the contract: the octets the target gives
  /// (QORIZvrDelegateTarget, else its persistent identifier), or the extra octets for a target that gives
  /// none. E_FAIL without target or octets.
  static HRESULT CreateDelegateIdentifier(const QORILinkableObject_var& target, const QORIZviContract_var& contract,
                                          QORIZvlDelegateIdentifier_var& identifier, int mode,
                                          const _SEQUENCE_octet* extraOctets = nullptr);
  /// The identifier of a call that the object modeler kept: the target's octets and the marshalled contract.
  static HRESULT CreateDelegateIdentifier(const _SEQUENCE_octet& targetOctets, const _SEQUENCE_octet& argumentOctets,
                                          const QORBaseUnknown_var& namingContext,
                                          QORIZvlDelegateIdentifier_var& identifier);
  /// The identifier kept in a document (behaviour word, then target octets).
  static HRESULT CreateDelegateIdentifier(const _SEQUENCE_octet& storedOctets, const QORBaseUnknown_var& namingContext,
                                          QORIZvlDelegateIdentifier_var& identifier);
  /// The B-rep access as the contract resolves it: the access itself when it lies at the contract's
  /// resolution level (or the contract has none); with mode 1 also when its support's result is the
  /// resolution level's. E_FAIL otherwise, with no access.
  static HRESULT FormatBRepAccess(const QORILinkableObject_var& access, const QORIZviContract_var& contract,
                                  QORBaseUnknown_var& formatted, int mode);
  /// The object a delegate of the target is made on: a B-rep access as the contract formats it (else
  /// itself), what a delegate stands for, or the target itself.
  static QORILinkableObject_var GetDelegateTargetLinkable(const QORBaseUnknown_var& target,
                                                          const QORIZviContract_var& contract);
  /// Appends the existing delegate of the target under each contract; S_OK when one was found.
  static HRESULT GetDelegates(const QORILinkableObject_var& target, const QORListPtrQORIZviContract& contracts,
                              QORListPtrQORIZviDelegateObject& delegates);
  /// The delegate manager of the feature B-rep container that serves the object (the container itself, the
  /// container of a document, or the one of the object's document).
  static HRESULT GetDelegateObjectManager(const QORBaseUnknown_var& object, QORZvrDelegateObjectManager_var& manager);
};
