#pragma once
// What the generic edit specification, its inputs and its links share: how a designated object resolves to
// what a user sees, the shown name of an attribute, and the raise of the generic edit's input errors.

#include <cstdint>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

namespace QORZvrGenericEdit {

/// The error numbers of the generic edit.
enum InputError : std::uint32_t {
  InputNull = 201,
  AttributeKeys = 202,
  SpecificationCreation = 203,
  InputCreation = 204,
  ObjectForLinkNull = 205,
  LinkCreation = 206,
  NoMatchingInput = 301,
  SetLinkRefused = 405
};

/// `object` as a user designates it: a B-rep feature gives its single sub-element, a feature that is not
/// shown on its own the father of the root set shown in its place; E_FAIL when that gives nothing.
HRESULT ResolvePointedObject(const QORBaseUnknown_var& object, QORBaseUnknown_var& resolved);

/// The name of attribute `key` of the feature `access` in the "KivoNLS" catalog, under "<feature type>.<key>";
/// empty when the catalog has none.
QORUnicodeString NlsNameOf(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key);

/// Records an input error of the generic edit with `detailKey` as its detail, from `file` and `line`, and
/// answers the failure code to return.
HRESULT RaiseInputError(InputError number, const char* detailKey, const char* file, int line);

}  // namespace QORZvrGenericEdit
