#pragma once
// Resolves a mechanical extended label at a contract's resolution level into the linkable target a delegate
// is made on.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepMAccess/QORIZvrTargetServices.h"

class QORZvrDelegateTargetExt : public QORIZvrTargetServices {
  QOR_CLASS(QORZvrDelegateTargetExt);

 public:
  /// Under a dynamic contract the access is formatted for the selecting contract it turns into.
  HRESULT GetTargetFromLabel(QORIZviContract_var contract, QORILinkableObject_var& target,
                             const QORBaseUnknown_var& unused, QORReportSelect* selector) override;
};
