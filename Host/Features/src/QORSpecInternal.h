#pragma once
// Small helpers shared by the feature modeler's sources.

#include <cstring>

#include "Host/Runtime/QORBaseUnknown.h"

namespace QORSpecInternal {

/// 1 when the object answers the interface; an empty or null name answers for any object.
inline bool Answers(QORBaseUnknown* object, const char* interfaceName) {
  if (!object) return false;
  if (!interfaceName || !*interfaceName || std::strcmp(interfaceName, "QORBaseUnknown") == 0) return true;
  const QORIID iid = QORIID::Find(interfaceName);
  if (!iid.IsValid()) return false;
  void* answer = nullptr;
  if (object->QueryInterface(iid, &answer) != S_OK) return false;
  const auto taken = QORBaseUnknown_var::Adopt(object->Identity());  // the query's reference, on the shared count
  return true;
}

inline bool Answers(QORBaseUnknown* object, const QORIID& iid) {
  if (!object) return false;
  if (!iid.IsValid()) return true;
  void* answer = nullptr;
  if (object->QueryInterface(iid, &answer) != S_OK) return false;
  const auto taken = QORBaseUnknown_var::Adopt(object->Identity());
  return true;
}

}  // namespace QORSpecInternal
