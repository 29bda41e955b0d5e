/*
 * Defines the host error that stands for trouble in the kernel, registers it under its base class,
 * and throws it with the source position its caller passes.
 */
#include "Host/Kernel/QORKernelError.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORKernelError).Base("QORError");

QORKernelError::QORKernelError(const char* key, std::initializer_list<QORUnicodeString> parameters)
    : QORError(0x20001u, key, "QORKernelError") {
  // An error without parameters skips the call and stays as the base constructor left it.
  if (parameters.size()) SetNLSParameters(parameters);
}

QORError_var QORKernelError::CloneSelf() const { return QORMake<QORKernelError>(*this); }

void QORThrowKernelError(const char* file, int line, const char* key,
                         std::initializer_list<QORUnicodeString> parameters) {
  QORThrowError<QORKernelError>(file, line, key, parameters);
}
