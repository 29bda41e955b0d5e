#pragma once
// The knowledge library of wireframe and surface geometry: the types by which the knowledge engine knows
// points, lines, planes, circles, curves, surfaces and volumes. It is loaded by name
// ("QORWFSKBwareFunctions", QORParmDictionary::LoadLibraryW) the first time one of its types is asked for.

#include "Host/Knowledge/QORIAddLibrary.h"
#include "Host/Runtime/QORICreateInstance.h"

class QORWFSKBwareFunctions : public QORIAddTypeLibrary {
  QOR_CLASS(QORWFSKBwareFunctions);

 public:
  /// The name the library is loaded by, and the package its types go into.
  static constexpr const char* kLibrary = "QORWFSKBwareFunctions";
  static constexpr const char* kPackage = "WireframeAndSurface";

  /// Declares the package and its types once; a second load finds the package and adds nothing.
  void Add() override;
};

/// Makes the library when it is loaded by its name.
class QORWFSKBwareFunctionsFactory : public QORICreateInstance {
  QOR_CLASS(QORWFSKBwareFunctionsFactory);

 public:
  HRESULT CreateInstance(QORHandle<QORBaseUnknown>& object) override;
};
