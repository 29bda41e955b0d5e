#pragma once
// What a mechanical extended label designates under a resolution contract, as a target a delegate can be
// made on. Answered by transient objects of the late type "QORZvrDelegateTarget".

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Modeler/Delegation/QORIZviContract.h"
#include "Host/Naming/QORReportSelect.h"

class QORIZvrTargetServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvrTargetServices);

 public:
  /// The B-rep access that the selector names at the contract's resolution level, formatted for the
  /// contract. `unused` is not read.
  virtual HRESULT GetTargetFromLabel(QORIZviContract_var contract, QORILinkableObject_var& target,
                                     const QORBaseUnknown_var& unused, QORReportSelect* selector) = 0;
};
using QORIZvrTargetServices_var = QORHandle<QORIZvrTargetServices>;
