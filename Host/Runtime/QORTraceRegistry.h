#pragma once
// The registry of named traces: channels that libraries open by name and that stay open for the process.

class QORTrace;

/// Opens the named trace `name` and puts it in `handle`. The first call for a name makes its channel, printing
/// on `output` ("STDERR", "STDOUT" or a file path), described by `comment`, and active when `state` is not 0;
/// later calls hand out the same channel with its state as it stands. The channel's activation flag is the
/// trace's state: its holders and the host may switch it at any time. `level` grades the texts of the trace;
/// every level is printed. Returns 0, or 1 with a null handle for a null or empty name.
int traopen(const char* name, int state, QORTrace*& handle, const char* output, int level, const char* comment);

/// The trace opened under this name, or null.
QORTrace* trafind(const char* name);
