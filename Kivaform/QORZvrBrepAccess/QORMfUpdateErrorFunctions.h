#pragma once
// Free functions on the update error of a feature, shared by the B-rep features and the semantic edges.

#include "Host/Features/QORISpecObject.h"

/// Clears the update error the feature carries; a feature without update error raises the null-handle error.
void UnsetFeatureUpdateError(const QORISpecObject_var& feature);
