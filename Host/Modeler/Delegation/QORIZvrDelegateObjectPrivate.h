#pragma once
// The private face of a delegate: what it stands for, the level and selector it designates, its label and
// identifier, and how it is told that what it resolves changed.

#include "Host/Modeler/Delegation/QORIZviContract.h"
#include "Host/Modeler/Delegation/QORIZvlDelegateIdentifier.h"
#include "Host/Modeler/Delegation/QORZvrSpecLevel.h"
#include "Host/Naming/QORReportSelect.h"

class QORIZvrDelegateObjectPrivate : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvrDelegateObjectPrivate);

 public:
  /// The contract the delegate resolves with from now on.
  virtual HRESULT SetContract(QORIZviContract_var contract) = 0;
  /// The selector of the element the delegate stands for, from now on (the delegate keeps a copy).
  virtual HRESULT SetSelector(QORReportSelect* selector) = 0;
  /// A new B-rep feature that names the designated element, relative to its support.
  virtual HRESULT GetLabel(QORISpecObject_var& label) = 0;
  /// What the delegate resolves changed: its contract's levels are to be computed again.
  virtual HRESULT SetModified() = 0;
  /// Computes the contract's levels again and renews the subscriptions.
  virtual HRESULT Refresh() = 0;
  /// Resolves again and tells the listeners.
  virtual HRESULT UpdateDelegate() = 0;
  /// The level the delegate designates.
  virtual HRESULT GetSpecLevel(QORZvrSpecLevel& level) = 0;
  /// The naming-graph objects of what the delegate designates.
  virtual HRESULT GetNamingObjects(QORListPtrQORBrpObject& objects) = 0;
  /// A copy of the selector of what the delegate designates.
  virtual HRESULT GetSelector(QORReportSelect_var& selector) = 0;
  virtual HRESULT GetDelegateIdentifier(QORIZvlDelegateIdentifier_var& identifier) = 0;
  /// The object the delegate stands for; E_FAIL when it cannot be had.
  virtual HRESULT GetTarget(QORBaseUnknown_var& target) = 0;
};
using QORIZvrDelegateObjectPrivate_var = QORHandle<QORIZvrDelegateObjectPrivate>;
