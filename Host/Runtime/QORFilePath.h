#pragma once
// File names: joining a directory and a file name.

#include "Host/Runtime/QORString.h"
#include "Host/Runtime/QORTypes.h"

/// Joins a directory and a file name with one separator between them (none is added after a directory that
/// ends in "/" or "\", nor before an empty directory). E_INVALIDARG with an empty path for a null argument.
HRESULT QORMakePath(const char* directory, const char* name, QORString& path);
