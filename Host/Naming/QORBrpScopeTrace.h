#pragma once
// The trace of one scope in another: which nodes of a later scope stand for the nodes of an earlier one.

#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"

/// @name Modes of a scope trace
///@{
/// Every node of the source is traced, its domains' too.
inline constexpr int QORBrpTraceAllNodes = 1;
/// Only the nodes of the source's cells are traced.
inline constexpr int QORBrpTraceCellNodes = 2;
///@}

/// Appends to `nodes` the nodes of `target` that stand for the nodes of `source`: a node that the target lists
/// stands for itself, any other for its nearest descendants that the target lists. Each node is appended once,
/// in the order of the source's nodes; the number appended is returned (0 for a null scope).
int QORBrpGetScopeTrace(const QORBrpScope* source, const QORBrpScope* target, int mode, QORListPtrQORBrpObject& nodes);
