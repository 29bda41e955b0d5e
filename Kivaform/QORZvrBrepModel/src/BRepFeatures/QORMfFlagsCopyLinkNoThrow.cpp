// The modeler's way to the host's copy-link no-throw setting.

#include "Kivaform/QORZvrBrepModel/QORMfFlagsCopyLinkNoThrow.h"

#include "Host/Features/QORFlagsCopyLinkNoThrow.h"

HRESULT QORMfFlagsCopyLinkNoThrow::SetCopyLinkNoThrow(int noThrow) {
  return QORFlagsCopyLinkNoThrow::SetCopyLinkNoThrow(noThrow);
}
