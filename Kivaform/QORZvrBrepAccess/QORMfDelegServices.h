#pragma once
// Delegation of an object's geometry interfaces to a geometry.

#include "Host/Kernel/QORGeometry.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// Static services that make an object answer the geometry interfaces of a geometry, and undo it. Only
/// geometries are delegated to; a body never is.
class QORMfDelegServices {
 public:
  QORMfDelegServices() = delete;

  /// Delegates the object's geometry interfaces to the geometry; the runtime's answer, 0 for a body.
  static int AddDelegatedGeometry(const QORBaseUnknown_var& object, const QORBaseUnknown_var& geometry);
  /// Removes the old delegation of the object and delegates to the geometry (may be null); the add's answer.
  static int RestoreDelegatedInterfaces(const QORBaseUnknown_var& object, const QORBaseUnknown_var& geometry);
  /// Removes the delegation of the object to the geometry; with none, every geometry it delegates to.
  static int RemoveDelegatedGeometry(const QORBaseUnknown_var& object, const QORBaseUnknown_var& geometry);
  /// The geometry to which the cells delegate.
  static QORBaseUnknown_var GetCellGeometryForDelegation(const QORListValQORBaseUnknown_var& cells, int flag);
};
