#pragma once
// Client identifiers of features: an application marks the features it makes with its own identifier, so
// that services which hand features out across applications can tell whether a caller is that application.
// The mark is an attribute of the feature, saved with it.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

/// Marks the feature with the client's identifier, in place of any it had; E_INVALIDARG for no feature or an
/// empty identifier.
HRESULT QOROsmSetClientId(QORBaseUnknown* feature, const QORUnicodeString& client);
/// S_OK when the feature carries that client identifier, S_FALSE when it carries another or none;
/// E_INVALIDARG for no feature or an empty identifier.
HRESULT QOROsmCheckClientId(QORBaseUnknown* feature, const QORUnicodeString& client);
