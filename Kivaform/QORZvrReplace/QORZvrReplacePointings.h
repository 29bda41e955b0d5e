#pragma once
// The features that point at one attribute of a feature, with the names of the attributes through which they
// point: what the replace-inverse answer of a shape feature adds for the features that use its result.

#include "Host/Features/QORISpecAttribute.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

/// Appends to the two parallel lists the features that point at `attribute` and their roles, neither
/// aggregating it nor written by their own build; a ghost feature among them stands for the features that
/// reference it. The lists are not cleared. E_INVALIDARG for an empty attribute, S_OK otherwise.
HRESULT GetPointingFeaturesOfAttribute(QORISpecAttribute_var& attribute, QORListValQORUnicodeString& roles,
                                       QORListValQORBaseUnknown_var& elements);
