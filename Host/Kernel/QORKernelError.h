#pragma once
// The error of a failed kernel operation. Its message is a sentence that tells the user what to change
// ("The fillet radius is too large for this edge."), from the catalog QORKernelError.

#include "Host/Runtime/QORError.h"

class QORKernelError : public QORError {
  QOR_CLASS(QORKernelError);

 public:
  /// `key` names the message in the catalog; `parameters` fill its /p1 ... slots.
  explicit QORKernelError(const char* key, std::initializer_list<QORUnicodeString> parameters = {});
  QORError_var CloneSelf() const override;
};

/// Throws the kernel error of `key` from the given source.
[[noreturn]] void QORThrowKernelError(const char* file, int line, const char* key,
                                      std::initializer_list<QORUnicodeString> parameters = {});
