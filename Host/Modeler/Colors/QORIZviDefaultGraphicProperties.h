#pragma once
// The default graphic properties of a part: the colour, opacity, line type, width and point symbol that new
// geometry of the part receives, for the faces and edges of surfaces, volumes and solids, for wireframe
// lines, for points and for assembly display. Kept with the part's naming data.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Visualization/QORValuesForStandardTheme.h"
#include "Host/Visualization/QORVisPropertiesValues.h"

class QORIZviDefaultGraphicProperties : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviDefaultGraphicProperties);

 public:
  /// Copies the set of a property type (1 mesh to 5 assembly) and, for meshes and edges, of an object.
  virtual HRESULT GetDefaultGraphicPropertiesValue(int type, QORVisPropertiesValues& values,
                                                   QORValuesForStandardTheme::MeshObject object) = 0;
  /// Stores the valuated properties of `values` in the set and writes the stored properties again.
  virtual HRESULT SetDefaultGraphicPropertiesValue(int type, const QORVisPropertiesValues& values,
                                                   QORValuesForStandardTheme::MeshObject object) = 0;
  /// `valuated` is 1 when the part stores default graphic properties, 0 when not.
  virtual HRESULT AreDefaultGraphicPropertiesValuated(unsigned char& valuated) = 0;
  /// Loads the values of a standard theme (the user's `values` for standard 3) and writes them.
  virtual HRESULT LoadStandardGraphicProperties(QORValuesForStandardTheme::Standards standard,
                                                QORValuesForStandardTheme* values) = 0;
  /// The standard that produced the values: S_FALSE when none did.
  virtual HRESULT RetrieveStandardGraphicPropertiesUsed(QORValuesForStandardTheme::Standards& standard) = 0;
  /// Empties one set in memory.
  virtual HRESULT ResetQORVisPropertiesValues(int type, QORValuesForStandardTheme::MeshObject object) = 0;
  /// Takes the default graphic properties of another part.
  virtual HRESULT TransferDefaultGraphicPropertiesFrom(QORBaseUnknown_var& source) = 0;
};
using QORIZviDefaultGraphicProperties_var = QORHandle<QORIZviDefaultGraphicProperties>;
