#pragma once
// The alias cache: per container, the objects known under each shown name, so that a name can be found
// again without asking every object. Renames keep it up to date; objects are held weakly.

#include "Host/Documents/QORIContainer.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

/// The object is now known as `newName` in the container, no longer as `oldName`.
void QORUpdateAliasCache(const QORUnicodeString& oldName, const QORUnicodeString& newName,
                         const QORBaseUnknown_var& object, const QORIContainer_var& container);
/// The live objects known as `name` in the container, in the order they took it.
QORListValQORBaseUnknown_var QORFindInAliasCache(const QORUnicodeString& name, const QORIContainer_var& container);
