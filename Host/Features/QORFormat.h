#pragma once
// The formats of copy and paste: named, registered once for the process, and compared by name.

#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORTypes.h"

/// A format in which objects are cut, copied or pasted. Formats live as long as the process, so that a
/// pointer to one stays valid wherever it is kept.
class QORFormat {
 public:
  /// The format registered under the name; null when nobody registered it.
  static const QORFormat* GetRegisteredFormat(const char* name);

  const char* GetName() const { return name_; }
  /// Non-zero when the format is named `name`.
  int IsNamed(const char* name) const;

 private:
  friend HRESULT SpecBindNativeFormat(const char* name, void* reserved);
  explicit QORFormat(const char* name);
  const char* name_;
};

using QORListPtrQORFormat = QORList<const QORFormat*>;

/// Registers the name as a native format of the feature modeler; binding a name twice is harmless.
/// E_INVALIDARG for an empty name. `reserved` is not used.
HRESULT SpecBindNativeFormat(const char* name, void* reserved);
/// The first format of the list that has the name of `format`; null when none has it or `format` is null.
const QORFormat* QORFormat_LocateMatching(const QORListPtrQORFormat& formats, const QORFormat* format);
/// Non-zero when the format is there and is named `name`.
inline int QORFormatIs(const QORFormat* format, const char* name) { return format && format->IsNamed(name); }
