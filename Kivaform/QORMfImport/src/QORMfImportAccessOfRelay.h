#pragma once
// The B-rep access that the relay of a face, edge or vertex import stands for. The links of this host
// designate a sub-element through the B-rep feature made from its selection, so a relay of that kind is read
// back as the access of the one cell it keeps in its support's current result.

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Runtime/QORBaseUnknown.h"

/// The relay itself when it is an access; for a B-rep feature, the access of its one cell; null otherwise.
QORIBRepAccess_var QORMfImportAccessOfRelay(const QORBaseUnknown_var& relay);
