#pragma once
// The technological results that a feature imported with its geometry: the threads, tolerances and notes that
// the element it was imported from carried. The host keeps on the importing feature where they stand: the
// placement that takes them from the element into the feature's result, saved with the feature, and the key of
// the naming scope of the result they lie on.

#include <cstdint>

#include "Host/Features/QORISpecObject.h"
#include "Host/Math/QORMathTransformation.h"

class QORBrpScope;

/// Imports the element's results into the feature, or brings those imported before back to the element:
/// they stand where the transformation takes them. E_INVALIDARG for a missing feature or element, E_FAIL
/// for a feature that keeps no properties.
HRESULT QORCreateOrSynchroniseImportedTR(const QORISpecObject_var& feature, const QORBaseUnknown_var& element,
                                         const QORMathTransformation& transformation);
/// After the feature's result was moved by `transformation` into `scope`: its imported results move with it
/// and lie on the scope. S_FALSE when the feature imported none; E_INVALIDARG for a missing feature or scope.
HRESULT QORUpdateImportedTR(const QORISpecObject_var& feature, QORBrpScope* scope,
                            const QORMathTransformation& transformation);
/// Where the feature's imported results stand, and the key of the scope they lie on (0 before any move);
/// false when the feature imported none.
bool QORGetImportedTR(const QORISpecObject_var& feature, QORMathTransformation& placement, std::uint32_t& scopeKey);
