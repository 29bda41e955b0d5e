#pragma once
// The properties that record which feature selected the colour of a B-rep or sub-element feature: the #id
// of that feature ("SelectingFeatureForColorDiezele") and its identifier ("SelectingFeatureForColorUuid"),
// kept in the feature's QORIProperty. Action 0 removes the property, 1 reads it, 2 writes it.

#include "Host/Modeler/BRepFeatures/QORMfBRepFieldTypes.h"
#include "Host/Runtime/QORBaseUnknown.h"

/// What a caller asks of a colour-selection property.
enum class QORMfColorSelectionAction : int { Remove = 0, Read = 1, Write = 2 };

HRESULT QORMfManagePropertySelectingFeatureForColorDiezele(const QORBaseUnknown_var& feature, int action, int& value);
HRESULT QORMfManagePropertySelectingFeatureForColorUuid(const QORBaseUnknown_var& feature, int action,
                                                        QORMfColorUuid& value);
