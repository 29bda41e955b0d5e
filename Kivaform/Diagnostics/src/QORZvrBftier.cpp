// The modeler's raise hook, which passes each announcement on to the naming library's hook.

#include "Kivaform/Diagnostics/QORZvrBftier.h"

#include "Host/Naming/QORGNBftier.h"

void QORZvrBftier::ZyvaZvrBftier(int code, const char* tag, int line, const char* sourceFile) {
  QORGNBftier::ZyvaGNBftier(code, tag, line, sourceFile);
}
