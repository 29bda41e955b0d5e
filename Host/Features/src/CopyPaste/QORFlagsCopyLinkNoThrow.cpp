// The copy-link no-throw setting, read from the environment unless set.

#include "Host/Features/QORFlagsCopyLinkNoThrow.h"

#include "Host/Runtime/QOREnvironment.h"

namespace {

int& Setting() {
  static int setting = QORGetEnv("COPY_LINK_NO_THROW") ? 1 : 0;
  return setting;
}

}  // namespace

HRESULT QORFlagsCopyLinkNoThrow::SetCopyLinkNoThrow(int noThrow) {
  Setting() = noThrow ? 1 : 0;
  return S_OK;
}

int QORFlagsCopyLinkNoThrow::IsCopyLinkNoThrow() { return Setting(); }
