#pragma once
// How a key set is written: a table of getters, each naming one declared attribute that it asks of a
// feature's attribute access. A getter answers empty when the feature's type does not declare it.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttrKey.h"

/// Defines `KeySet::GetKey<getter>` as the key of `attribute`.
#define QOR_KEY_SET_GETTER(KeySet, getter, attribute)                                \
  QORISpecAttrKey_var KeySet::GetKey##getter(const QORISpecAttrAccess_var& access) { \
    return AttributeKeyOf(access, attribute);                                        \
  }
