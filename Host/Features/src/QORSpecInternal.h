#pragma once
// Small helpers shared by the feature modeler's sources.

#include <cstring>

#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORSpecObject;

namespace QORSpecInternal {

/// The feature class behind an object, through its identity; null for a null object or one that is no feature.
QORSpecObject* FeatureOfObject(const QORBaseUnknown* object);

/// 1 when the object answers the interface; an empty or null name answers for any object.
inline bool Answers(QORBaseUnknown* object, const char* interfaceName) {
  if (!object) return false;
  if (!interfaceName || !*interfaceName || std::strcmp(interfaceName, "QORBaseUnknown") == 0) return true;
  return ::Answers(object, QORIID::Find(interfaceName));
}

inline bool Answers(QORBaseUnknown* object, const QORIID& iid) {
  if (!object) return false;
  return !iid.IsValid() || ::Answers(object, iid);
}

}  // namespace QORSpecInternal
