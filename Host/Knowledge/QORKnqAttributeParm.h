#pragma once
// Parameters of feature attributes. An attribute either holds a parameter (a link or component to one), or
// holds a value (boolean, integer, real, text) that a parameter stands for: valuating that parameter writes
// the attribute, and reading it reads the attribute, so the two never differ.
//
//   QORIKnqParm_var activity = QORKnq_GetParm(access, "Activity", 1);

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Knowledge/QORIVisitor.h"

/// The parameter of an attribute. With `create` 1, a value attribute gets its parameter on the first call
/// and keeps it; with 0 only a parameter that exists already is answered. Null for a missing attribute, an
/// attribute of another kind, or a link that holds no parameter.
QORIKnqParm_var QORKnq_GetParm(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key, int create = 1);
QORIKnqParm_var QORKnq_GetParm(const QORISpecAttrAccess_var& access, const char* name, int create = 1);

/// Visits, in the order of the feature's attributes, the parameters made so far for its value attributes
/// (`mode` 0; no other mode is known). The visitor's first negative answer ends the walk and is returned.
/// The parameters are literals: `recursive` has nothing below them to visit.
HRESULT QORKnq_VisitNewLitt(QORBaseUnknown* feature, const QORIVisitor_var& visitor, int mode, int recursive);
