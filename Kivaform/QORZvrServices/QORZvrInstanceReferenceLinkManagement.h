#pragma once
// The re-plug of pasted instances to the pasted copies of their references.

#include "Host/Features/QORBaseUnknown_Associations.h"
#include "Host/Features/QORISpecObject.h"

class QORZvrInstanceReferenceLinkManagement {
 public:
  QORZvrInstanceReferenceLinkManagement() = delete;
  /// Plugs every instance of the table whose reference was copied too to that reference's copy. A failed
  /// plug stops the walk, names the instance in `failedInstance` and answers E_FAIL.
  static HRESULT ReplugInstRefAssociations(QORBaseUnknown_Associations& associations,
                                           QORISpecObject_var& failedInstance);
};
