#pragma once
// The vivicity of an edge: whether it is a crease between its two faces, and on which side it turns.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QOREdge.h"

/// 0 when the edge is sharp in the body; 1 when it is not, or when its indicators cannot be computed. The
/// kernel's sharpness indicator (2: not sharp) goes to `sharpness`, its convexity (1 or -1 for a sharp edge)
/// to `convexity`; both are left as they were on a failure before they are asked.
int GetGeomRerouteVivicity(QORBody* body, QOREdge* edge, short& sharpness, short& convexity);
