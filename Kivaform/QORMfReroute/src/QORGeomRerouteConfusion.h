#pragma once
// Whether the cell a geometric search found coincides with the cell it looked for: two edges on confused
// curves, two faces that the kernel finds confused. Each answers 0 when the cells are confused, else the
// code of the failing step after one breadcrumb.

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORGeoFactory.h"

/// Two edges or two faces are tested; any other pair is not, and answers 0.
int GetCellsConfusion(QORGeoFactory_var factory, double tolerance, QORCell* cell1, QORCell* cell2);
int GetEdgeEdgeConfusion(QORGeoFactory_var factory, double tolerance, QORCell* edge1, QORCell* edge2);
/// The tolerance is not read: the kernel's confusion operator applies its own.
int GetFaceFaceConfusion(QORGeoFactory_var factory, double tolerance, QORCell* face1, QORCell* face2);
