// The kernel error and the functions that throw it for a failed kernel operation.

#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/src/QORKernelGuard.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORKernelError).Base("QORError");

QORKernelError::QORKernelError(const char* key, std::initializer_list<QORUnicodeString> parameters)
    : QORError(0x20001u, key, "QORKernelError") {
  if (parameters.size()) SetNLSParameters(parameters);
}

QORError_var QORKernelError::CloneSelf() const { return QORMake<QORKernelError>(*this); }

void QORThrowKernelError(const char* file, int line, const char* key,
                         std::initializer_list<QORUnicodeString> parameters) {
  QORThrowError<QORKernelError>(file, line, key, parameters);
}

void QORThrowKernelFailure(const Standard_Failure& failure, const char* file, int line) {
  // The kernel's message when it gave one, else the name of its exception, which says what went wrong.
  const char* text = failure.GetMessageString();
  QORThrowKernelError(file, line, "KernelFailure",
                      {QORUnicodeString(text && *text ? text : failure.DynamicType()->Name())});
}
