// The tests of the geometry types on which an object carries graphic properties.

#include "Host/Visualization/QORIVisProperties.h"

// Tells whether an object carries graphic properties for a geometry type. The comparison with S_OK
// is deliberate: QORVisPropertiesExt answers S_FALSE for an empty type, which a test for mere
// success would take as a yes. Null properties give 0.
bool IsPropertyDefined(QORIVisProperties* properties, QORVisGeomType geomType) {
  return properties && properties->IsGeomTypeDefined(geomType) == S_OK;
}

int IsMeshPropertyDefined(QORIVisProperties* properties) { return IsPropertyDefined(properties, QORVPMesh) ? 1 : 0; }
int IsEdgePropertyDefined(QORIVisProperties* properties) { return IsPropertyDefined(properties, QORVPEdge) ? 1 : 0; }
int IsLineicPropertyDefined(QORIVisProperties* properties) { return IsPropertyDefined(properties, QORVPLine) ? 1 : 0; }
int IsPointPropertyDefined(QORIVisProperties* properties) { return IsPropertyDefined(properties, QORVPPoint) ? 1 : 0; }
