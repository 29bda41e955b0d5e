#pragma once
// The operations that the native virtual machine of these tests runs besides its own, by the text of their
// resource: one machine serves the whole program, since the machine is made by its late type.

#include <functional>
#include <map>
#include <string>

#include "Host/Modeler/GenericFeatures/QORIZviLog.h"

using TestOperation = std::function<HRESULT(const QORIZviLogTransaction_var& transaction)>;

inline std::map<std::string, TestOperation>& TestOperations() {
  static std::map<std::string, TestOperation> operations;
  return operations;
}
