// The raise hook of the naming library.

#include "Host/Naming/QORGNBftier.h"

#include "Host/Runtime/QORBreadcrumb.h"

void QORGNBftier::ZyvaGNBftier(int code, const char* tag, int line, const char* file) {
  QORRecordRaise(code, tag, line, file);
}
