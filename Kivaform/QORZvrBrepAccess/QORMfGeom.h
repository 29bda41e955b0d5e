#pragma once
// The common base of every feature whose result is geometry that other features use: the B-rep features,
// the sub-element features and the geometrical elements. It turns the objects the feature's build
// published into kernel geometries and answers a search by name with the feature itself.
//
// A data extension of the late type "GeometricalData". It keeps the operations of the mechanical feature
// base in their order and adds its two geometry queries after them.

#include "Host/Modeler/GeometricalElements/QORIMfGeom.h"
#include "Kivaform/MF0STARTUP/QORMfMechanicalFeature.h"

/// A kernel object behind a handle as its class (kernel classes are no interfaces); empty when it is not one.
template <class T>
QORHandle<T> QORMfKernelCast(const QORBaseUnknown_var& object) {
  return QORHandle<T>(object ? dynamic_cast<T*>(object.Get()) : nullptr);
}

class QORMfGeom : public QORMfMechanicalFeature, public QORIMfGeom {
  QOR_CLASS(QORMfGeom);

 public:
  QORMfGeom();
  ~QORMfGeom() override;

  /// Appends the feature itself when its name is `name`; its components are not searched.
  void SearchByName(const QORUnicodeString& name, QORListValQORISpecObject_var& found) override;

  /// Forwards to GetGeometries(geometries, 0).
  void GetQORGeometry(QORListValQORBaseUnknown_var& geometries) override;
  /// The first geometry of the list form (a subclass's override included); empty when none.
  QORGeometry_var GetQORGeometry() override;

  /// Appends to `geometries` the kernel geometries of the feature's implementation value: the geometries
  /// of its cells for a B-rep feature (volumes skipped), the published geometries otherwise. A naming
  /// connexity error leaves the list as it was. `mode` has no effect.
  void GetGeometries(QORListValQORBaseUnknown_var* geometries, QORMfDimensionGeometryMode mode);
  /// The first of them; empty when none.
  QORGeometry_var GetGeometries(QORMfDimensionGeometryMode mode);

 protected:
  /// Names a B-rep feature after its part once it is initialised with that featurize-mode word, as the
  /// automatic naming switch asks.
  void SetAutoNameOfFBRep(std::uint32_t featurizeMode);

 private:
  void AppendCellGeometries(const QORListValQORBaseUnknown_var& cells, QORListValQORBaseUnknown_var& geometries);
  void AppendGeometries(const QORListValQORBaseUnknown_var& objects, QORListValQORBaseUnknown_var& geometries);
};
