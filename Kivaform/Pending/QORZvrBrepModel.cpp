// The procedural, naming and B-rep model services that are not written yet. Each answers what it answers
// when it has nothing to give (no naming scope with a body, no factory, no selector); the
// resolution of a selector, which would have to do work to answer, refuses with an error.

#include "Host/Modeler/Structure/QORMfModes.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

_SEQUENCE_octet QORMfSymbolicLinkServices::GetLinkIdentifier(const QORBaseUnknown_var&, int) { return {}; }
