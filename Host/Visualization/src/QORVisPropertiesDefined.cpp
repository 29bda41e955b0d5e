// The tests of the geometry types on which an object carries graphic properties.

#include "Host/Visualization/QORIVisProperties.h"

namespace {
int Defined(QORIVisProperties* properties, QORVisGeomType geomType) {
  return properties && properties->IsGeomTypeDefined(geomType) == S_OK ? 1 : 0;
}
}  // namespace

int IsMeshPropertyDefined(QORIVisProperties* properties) { return Defined(properties, QORVPMesh); }
int IsEdgePropertyDefined(QORIVisProperties* properties) { return Defined(properties, QORVPEdge); }
int IsLineicPropertyDefined(QORIVisProperties* properties) { return Defined(properties, QORVPLine); }
int IsPointPropertyDefined(QORIVisProperties* properties) { return Defined(properties, QORVPPoint); }
