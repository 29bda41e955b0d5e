// Whether the application runs in batch.

#include "Host/Frame/QORBatchMode.h"

#include "Host/Frame/QORLevels.h"

int QORSysGetBatchMode() { return QORLevels::Get("BATCH_MODE"); }
