#pragma once
// Whether the application runs in batch, without an interactive session: the level BATCH_MODE.

/// Non-zero in batch.
int QORSysGetBatchMode();
