#pragma once
// The graphic properties of a theme: nine property sets, addressed by a property type (mesh, edge, line,
// point, assembly) and, for meshes and edges, by the kind of object (surface, volume, solid) they dress.

#include "Host/Runtime/QORTypes.h"
#include "Host/Visualization/QORVisPropertiesValues.h"

class QORValuesForStandardTheme {
 public:
  /// The themes of the product: 1, 4 and 5 of the current generation, 2 the legacy one of the previous
  /// generation, 3 values given by the user, 6 no theme.
  enum Standards : int {
    NoStandard = 0,
    TekaStandard = 1,
    LumoStandard = 2,
    UserStandard = 3,
    TekaSecondStandard = 4,
    TekaThirdStandard = 5,
    NoTheme = 6,
  };
  /// The objects whose faces or edges a mesh or edge set dresses; 0 for the other sets.
  enum MeshObject : int { NoMeshObject = 0, SurfaceObject = 1, VolumeObject = 2, SolidObject = 3 };

  /// Copies the addressed set: E_FAIL for a type outside 1 to 5, or a mesh or edge set without its object.
  HRESULT GetDefaultGraphicPropertiesValue(int type, QORVisPropertiesValues& values, MeshObject object) const;
  /// Replaces the addressed set, with the same refusals.
  HRESULT SetDefaultGraphicPropertiesValue(int type, const QORVisPropertiesValues& values, MeshObject object);

 private:
  const QORVisPropertiesValues* Find(int type, MeshObject object) const;
  QORVisPropertiesValues meshes_[3];
  QORVisPropertiesValues edges_[3];
  QORVisPropertiesValues line_;
  QORVisPropertiesValues point_;
  QORVisPropertiesValues assembly_;
};
