#pragma once
// Free functions that the copy and paste of the part share: the name of a pasted instance, what it takes
// over from its source, the father of its automatic names, and the raise of a refused paste.

#include <cstdint>
#include <source_location>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORFormat.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORString.h"

/// The name for a new instance pasted into the container from the start alias; `name` is left as passed
/// when no new name is needed.
void FindAppropriateNameForNewInstance(QORIContainer_var container, const QORFormat* format,
                                       const QORUnicodeString& startAlias, QORUnicodeString& name,
                                       const QORISpecObject_var& instance);
/// Makes `name` the catalog's `key` message around the base name: the plain message for index 1, the
/// "Incremented" one with the index otherwise, counting up while the container holds a feature of that name.
void BuildModifiedName(const QORUnicodeString& baseName, const QORString& key, QORIContainer_var container,
                       QORUnicodeString& name, std::uint32_t index);
/// What the pasted target takes over from its source: its properties, and its going with the paste.
void CopyProperties(const QORISpecObject_var& source, QORISpecObject_var& target);
/// The graphic properties that the pasted target takes over from its source.
void CopyGraphicProperties(const QORISpecObject_var& source, QORISpecObject_var& target);
/// Copies the features of the source container and pastes them into the target container, onto the
/// destination when one is given, in the source's paste format of that name; the pasted features are
/// appended to `pasted`. E_FAIL for a missing container or format.
HRESULT CopyPaste(const QORIContainer_var& sourceContainer, const char* formatName,
                  const QORListValQORISpecObject_var& features, const QORIContainer_var& targetContainer,
                  const QORISpecObject_var& destination, QORListValQORISpecObject_var& pasted);
/// The father used for the automatic names of the feature's on-the-fly features; null when none.
QORISpecObject_var ComputeAutoNameFather(const QORISpecObject_var& feature);
/// Refuses a paste: announces the raise with the error pair (66669, "QORZVRaiseError"), then throws a
/// QORMfErrCCP whose one message parameter is `message`, from the fixed source `source` at the caller's line.
[[noreturn]] void QORMfRaiseCCP(const char* source, const QORUnicodeString& message,
                                std::source_location where = std::source_location::current());
/// The same at a line that the caller's own behaviour gives.
[[noreturn]] void QORMfRaiseCCP(const char* source, int line, const QORUnicodeString& message);
