#pragma once
// What the reroute through specific elements shares: the selectors of the faces that a specific element names
// by the role under which it uses an input.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORString.h"

/// The face selector of the label that the reroute's label builder writes for the element, the role and a
/// generating name; null when it writes none.
QORReportSelect_var QORMfRerouteRoleSelector(const QORISpecObject_var& element, const QORUnicodeString& role,
                                             const QORUnicodeString& name);

/// The label text of the access's own selector; empty when it has none.
QORUnicodeString QORMfRerouteAccessLabelText(const QORIBRepAccess_var& access);
