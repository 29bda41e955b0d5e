#pragma once
// What a delegate asks of the object it stands for (a B-rep access, or a feature): its cells in a scope,
// its kind and dimension, the level it designates, and the octets that identify it under a contract.

#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/Delegation/QORIZviContract.h"
#include "Host/Modeler/Delegation/QORZvrSpecLevel.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Naming/QORSequenceOctet.h"

class QORIZvrDelegateTarget : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvrDelegateTarget);

 public:
  /// Appends the cells the target designates in the scope.
  virtual HRESULT GetTargetCells(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells) = 0;
  /// 2 for a B-rep access, 1 for a feature; 0, with E_FAIL, for neither.
  virtual HRESULT GetTargetType(int& kind) = 0;
  /// The dimension of the designated element and its category (0 face, 1 inner, 2 border, 3 wire or
  /// characteristic).
  virtual HRESULT GetTargetDimension(int& dimension, int& category) = 0;
  /// The feature that the target's selector designates in the context.
  virtual HRESULT GetTargetSpecFromSelector(QORISpecObject_var& spec, QORBaseUnknown_var context) = 0;
  /// The B-rep access that stands for the target under the contract.
  virtual HRESULT GetFormattedBRepAccess(QORIZviContract_var contract, QORIBRepAccess_var& access) = 0;
  /// The level the target designates and its starting objects in the naming graph.
  virtual HRESULT GetTargetSpecLevel(QORDocument* document, QORZvrSpecLevel& level,
                                     QORListPtrQORBrpObject& startObjects) = 0;
  /// The octets that identify the target under the contract.
  virtual HRESULT GetTargetIdentifier(QORIZviContract_var contract, _SEQUENCE_octet& identifier) = 0;
  /// A copy of the target's selector.
  virtual HRESULT GetTargetSelector(QORReportSelect_var& selector) = 0;
  /// The object the target refers to beyond itself.
  virtual HRESULT GetTargetReferenceObject(QORBaseUnknown_var& object) = 0;
};
using QORIZvrDelegateTarget_var = QORHandle<QORIZvrDelegateTarget>;
