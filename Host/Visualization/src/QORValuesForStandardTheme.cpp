// The property sets of a theme.

#include "Host/Visualization/QORValuesForStandardTheme.h"

#include "Host/Visualization/QORVisTypes.h"

// Looks up the one value set that belongs to a property type, for reading and writing alike. Only
// mesh and edge sets depend on the object, whose values start at 1 and index the arrays less one;
// line, point and assembly ignore it. An unknown combination gives null, which both public methods
// turn into E_FAIL.
const QORVisPropertiesValues* QORValuesForStandardTheme::Find(int type, MeshObject object) const {
  const bool objectKnown = object >= SurfaceObject && object <= SolidObject;
  switch (type) {
    case QORVPMesh:
      return objectKnown ? &meshes_[object - 1] : nullptr;
    case QORVPEdge:
      return objectKnown ? &edges_[object - 1] : nullptr;
    case QORVPLine:
      return &line_;
    case QORVPPoint:
      return &point_;
    case QORVPAsm:
      return &assembly_;
    default:
      return nullptr;
  }
}

HRESULT QORValuesForStandardTheme::GetDefaultGraphicPropertiesValue(int type, QORVisPropertiesValues& values,
                                                                    MeshObject object) const {
  const QORVisPropertiesValues* set = Find(type, object);
  if (!set) return E_FAIL;
  values = *set;
  return S_OK;
}

HRESULT QORValuesForStandardTheme::SetDefaultGraphicPropertiesValue(int type, const QORVisPropertiesValues& values,
                                                                    MeshObject object) {
  // Find is shared with the getter and so returns const. This method is not const, so the set may
  // be changed.
  auto* set = const_cast<QORVisPropertiesValues*>(Find(type, object));
  if (!set) return E_FAIL;
  *set = values;
  return S_OK;
}
