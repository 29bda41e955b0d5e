#pragma once
// The graphic properties of an object: values per geometry type (the object as a whole, its faces, edges,
// lines, points) and property type, each set or not.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Visualization/QORPathElement.h"
#include "Host/Visualization/QORVisPropertiesValues.h"

class QORIVisProperties : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIVisProperties);

 public:
  /// Reads a property (all for 11) of a geometry type into `values`: exactly S_OK when it is set, E_FAIL
  /// when it is not. The path, when given, names the sub-element asked about.
  virtual HRESULT GetPropertiesAtt(QORVisPropertiesValues& values, QORVisPropertyType type, QORVisGeomType geomType,
                                   QORPathElement* path = nullptr, int option = 0) = 0;
  /// Sets the valuated properties of `values` of one type (all for 11) for a geometry type.
  virtual HRESULT SetPropertiesAtt(QORVisPropertiesValues& values, QORVisPropertyType type, QORVisGeomType geomType,
                                   unsigned int index = 0, int option = 0) = 0;
  /// Removes the object's own value of a property (all for 11): S_OK when values remain on the object,
  /// S_FALSE when none remains.
  virtual HRESULT ResetPropertiesAtt(QORVisPropertyType type, QORVisGeomType geomType, unsigned int index = 0,
                                     int option = 0) = 0;
  /// S_OK when the object carries properties for the geometry type, S_FALSE when not.
  virtual HRESULT IsGeomTypeDefined(QORVisGeomType geomType) = 0;
  /// The object that gives the property, or none when the value is the object's own.
  virtual QORBaseUnknown_var GetPropertiesGiver(QORVisPropertyType type, QORVisGeomType geomType, int option = 0) = 0;
  /// The path of the object in the visualization.
  virtual HRESULT GetPath(QORPathElement_var& path) = 0;
};
using QORIVisProperties_var = QORHandle<QORIVisProperties>;

/// Whether the object carries graphic properties of its own on the geometry type; false for no object.
bool IsPropertyDefined(QORIVisProperties* properties, QORVisGeomType geomType);
// Whether the object carries graphic properties of its own on its faces, edges, lines or points: 1 or 0.
int IsMeshPropertyDefined(QORIVisProperties* properties);
int IsEdgePropertyDefined(QORIVisProperties* properties);
int IsLineicPropertyDefined(QORIVisProperties* properties);
int IsPointPropertyDefined(QORIVisProperties* properties);
