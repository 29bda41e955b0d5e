#pragma once
// The host's graphic properties of an object, kept per geometry type. Setting or resetting a value tells
// the object's listeners (a QORModifyVisProperties through its model events); while the duplicate check of
// the visualization modes is on, a write of the values held already is passed over. A feature keeps them in
// its persistent property "VisProperties", so that they are saved and opened with it; any other object keeps
// them for as long as it lives.

#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIVisProperties.h"

class QORVisPropertiesExt : public QORIVisProperties {
  QOR_CLASS(QORVisPropertiesExt);

 public:
  HRESULT GetPropertiesAtt(QORVisPropertiesValues& values, QORVisPropertyType type, QORVisGeomType geomType,
                           QORPathElement* path, int option) override;
  HRESULT SetPropertiesAtt(QORVisPropertiesValues& values, QORVisPropertyType type, QORVisGeomType geomType,
                           unsigned int index, int option) override;
  HRESULT ResetPropertiesAtt(QORVisPropertyType type, QORVisGeomType geomType, unsigned int index, int option) override;
  HRESULT IsGeomTypeDefined(QORVisGeomType geomType) override;
  QORBaseUnknown_var GetPropertiesGiver(QORVisPropertyType type, QORVisGeomType geomType, int option) override;
  HRESULT GetPath(QORPathElement_var& path) override;

 private:
  static bool IsValid(QORVisPropertyType type, QORVisGeomType geomType);
  void Notify(QORVisPropertyType type, const QORVisPropertiesValues& values);
  /// Reads the values again from the feature that holds them; nothing for another object.
  void Load();
  /// Writes the values to the feature that holds them, or removes them from it when none is left.
  void Keep();
  QORVisPropertiesValues values_[QORVisGeomTypeCount];
};
