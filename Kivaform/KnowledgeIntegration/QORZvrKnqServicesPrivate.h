#pragma once
// The knowledge type of a geometric object: a wireframe type by its name, any other feature by its class
// as the B-rep services tell it (a solid, a volume, a plane, ...).

#include "Host/Knowledge/QORIType.h"

class QORZvrKnqServicesPrivate {
 public:
  QORZvrKnqServicesPrivate() = delete;

  /// E_FAIL for an empty handle, for an object that is not both a feature and a knowledge instance, and
  /// for one that cannot be classified; else the result of the type lookup.
  static HRESULT GetTypeOfObject(const QORBaseUnknown_var& object, QORIType_var& type);

 private:
  /// The type of that name, once more after loading the wireframe knowledge library when it is missing.
  static HRESULT GiveTheType(const QORUnicodeString& name, QORIType_var& type);
};
