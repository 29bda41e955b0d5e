#pragma once
// The printer of the named traces' messages.

#include <cstdarg>

#include "Host/Runtime/QORBaseUnknown.h"

/// Formats and prints one message of a named trace, indenting as entering and leaving calls move it. The
/// library makes no implementation: the component "QOREZvrModelEventsTrace" of another library answers it
/// (its registered identifier is {B4252CA2-D88E-45FF-B9AD-62F8FD8695AB}).
class QORIZviModelEventsTrace : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviModelEventsTrace);

 public:
  /// A printf-style format and its arguments; the indentation change is +1 entering, -1 leaving, 0 otherwise.
  virtual HRESULT TraceMessage(const void* format, va_list arguments, int indentationChange) = 0;
  virtual HRESULT SetTraceName(const char* name) = 0;
};
using QORIZviModelEventsTrace_var = QORHandle<QORIZviModelEventsTrace>;
