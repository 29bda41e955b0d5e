#pragma once
// The texts of the insertion catalog, with objects named by their display names.

#include <initializer_list>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

namespace QORZvrInsertDiagnosis {

/// The message of `key` in the catalog "QORZvrInsertError", each object given by its display name (empty
/// when it has none).
QORUnicodeString Build(const char* key, std::initializer_list<QORBaseUnknown_var> objects = {});

}  // namespace QORZvrInsertDiagnosis
