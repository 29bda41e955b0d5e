#pragma once
// The B-rep access that stands for a point, line or plane element as a whole: the single vertex, edge or
// face of its result, so that other features can point at it.

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"

/// S_OK with the access of the element's one cell and its kind (0 point, 1 line, 2 plane); E_FAIL with a
/// null access and kind -1 for another element, a result without exactly one such cell, or a cell that
/// does not decode; E_UNEXPECTED, nothing written, for a null argument.
HRESULT QORZvrGetCanonicBRepFromGeometricalElement(const QORIGeometricalElement* element, QORIBRepAccess_var* access,
                                                   int* kind);
