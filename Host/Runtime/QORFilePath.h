#pragma once
// File names: joining a directory and a file name, splitting them, and the real path of a file.

#include "Host/Runtime/QORString.h"
#include "Host/Runtime/QORTypes.h"

/// Joins a directory and a file name with one separator between them (none is added after a directory that
/// ends in "/" or "\", nor before an empty directory). E_INVALIDARG with an empty path for a null argument.
HRESULT QORMakePath(const char* directory, const char* name, QORString& path);

/// Splits a path at its last "/" or "\": the directory before it (without the separator) and the file name
/// after it. A path without a separator is a file name in an empty directory. E_INVALIDARG with both empty
/// for a null path.
HRESULT QORSplitPath(const char* path, QORString& directory, QORString& name);

/// The absolute path of an existing file or directory, with ".", ".." and symbolic links resolved. E_FAIL with
/// an empty path when it does not exist, E_INVALIDARG for a null path.
HRESULT QORGetRealPath(const char* path, QORString& realPath);
