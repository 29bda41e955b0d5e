#pragma once
// The base of the implementations of the geometry deletion of geometrical elements: deleting the geometry
// deletes the element's naming scopes.

#include "Host/Modeler/Visualization/QORIZviDeleteGeom.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrDeleteGeom : public QORIZviDeleteGeom {
  QOR_CLASS(QORZvrDeleteGeom);

 public:
  /// Always S_OK.
  HRESULT CanDeleteGeom() override;
  /// Deletes the result scope and every other active scope of the element; never fails.
  HRESULT DeleteGeom() override;

 protected:
  /// Only derived classes are made: the class registers no way to make one.
  QORZvrDeleteGeom() = default;

 private:
  QORZvrDeleteGeom(const QORZvrDeleteGeom&) = default;
  QORZvrDeleteGeom& operator=(const QORZvrDeleteGeom&) = default;
};
