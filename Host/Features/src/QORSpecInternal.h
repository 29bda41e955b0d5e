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

/// The interface of a name, looked up once for a walk that asks it of many objects; answers as `Answers` by
/// that name does.
class AskedInterface {
 public:
  explicit AskedInterface(const char* interfaceName)
      : any_(!interfaceName || !*interfaceName || std::strcmp(interfaceName, "QORBaseUnknown") == 0),
        iid_(any_ ? QORIID() : QORIID::Find(interfaceName)) {}
  bool AnsweredBy(QORBaseUnknown* object) const { return object && (any_ || ::Answers(object, iid_)); }

 private:
  bool any_;
  QORIID iid_;
};

}  // namespace QORSpecInternal
