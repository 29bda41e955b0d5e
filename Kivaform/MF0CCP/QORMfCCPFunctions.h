#pragma once
// Free functions that the copy and paste of the part share: the name of a pasted instance, what it takes
// over from its source, and the father of its automatic names.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORFormat.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORString.h"

/// The name for a new instance pasted into the container from the start alias; `name` is left as passed
/// when no new name is needed.
void FindAppropriateNameForNewInstance(QORIContainer_var container, const QORFormat* format,
                                       const QORUnicodeString& startAlias, QORUnicodeString& name,
                                       const QORISpecObject_var& instance);
/// What the pasted target takes over from its source.
void CopyProperties(const QORISpecObject_var& source, QORISpecObject_var& target);
/// The father used for the automatic names of the feature's on-the-fly features; null when none.
QORISpecObject_var ComputeAutoNameFather(const QORISpecObject_var& feature);
