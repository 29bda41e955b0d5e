#pragma once
// The path of an object in the visualization tree: from its own knowledge (QORIPathAccess), or built below
// a context path (QORIBuildPath).

#include "Host/Visualization/QORPathElement.h"

class QORIPathAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPathAccess);

 public:
  /// A new path that ends at the object, or null when it has none.
  virtual QORPathElement_var GetPathElement() = 0;
};
using QORIPathAccess_var = QORHandle<QORIPathAccess>;

/// The path an object knows for itself; null when it has none or answers no path access.
inline QORPathElement_var PathOf(const QORBaseUnknown_var& object) {
  const auto access = As<QORIPathAccess>(object);
  return access ? access->GetPathElement() : QORPathElement_var();
}

class QORIBuildPath : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIBuildPath);

 public:
  /// Builds the object's path below `context` (which may be null) into `path`.
  virtual HRESULT BuildPath(const QORPathElement* context, QORPathElement_var& path) = 0;
};
using QORIBuildPath_var = QORHandle<QORIBuildPath>;
