#pragma once
// The part container's factory of datum features. Callers hand it kernel geometry or a body with naming
// keys and get back a new feature of the part whose result is that geometry. One builder per kind of
// geometry turns it into a feature: an explicit point, line or plane of the wireframe factory; a datum
// point, curve, surface or circle of that factory, holding the geometry in its naming scope; or an
// instance of the generic geometry start-ups for what fits none of them.
//
// An extension of the late type "QORPrtCont".

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Modeler/GeometricalElements/QORIDatumFactory.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORString.h"

class QORMfDatumFactory : public QORIDatumFactory, public QORIDatumFactoryProtected, public QORIZviUseDatumFactory {
  QOR_CLASS(QORMfDatumFactory);

 public:
  HRESULT CreateDatum(QORBody* body, QORListPtrQORCell* cells, QORListValQORUnicodeString* keys,
                      QORIZviMechanicalFeature_var& feature) override;
  HRESULT CreateDatum(QORBody* body, QORListPtrQORCell* cells, QORListValQORUnicodeString* keys,
                      QORISpecObject_var& feature) override;
  HRESULT CreateDatum(QORBody* body, QORIZviMechanicalFeature_var& feature) override;
  HRESULT CreateDatum(QORBody* body, QORISpecObject_var& feature) override;
  HRESULT CreateDatumWithDupliMode(QORBody* body, QORISpecObject_var& feature) override;

  QORISpecObject_var CreateExternalReference(QORPathElement* target, QORPathElement* source, const char* interfaceName,
                                             int* option, int creationMode) override;
  QORISpecObject_var CreateExternalReference(QORPathElement* target, QORPathElement* source, int* option,
                                             int creationMode) override;
  QORISpecObject_var InstanciateDatum(const QORUnicodeString& name, QORListValQORBaseUnknown_var* geometries) override;
  QORISpecObject_var InstanciateDatum(QORListValQORBaseUnknown_var* geometries) override;
  HRESULT DatumifyDomains(const QORISpecObject_var& feature, QORListValQORISpecObject_var& datums) override;

  /// @name Builders
  /// Each makes one feature in the part's feature container and returns it, empty when nothing was made.
  ///@{
  QORISpecObject_var InstantiateGeom3D(const QORUnicodeString& name);
  QORISpecObject_var InstantiateSolidGeom(const QORUnicodeString& name);
  /// An explicit point at the point of a body, a cell or a point; the list forms take the first element.
  QORISpecObject_var CreatePointDatum(const QORListValQORBaseUnknown_var* objects);
  QORISpecObject_var CreatePointDatum(const QORBaseUnknown_var& object);
  /// An explicit line through the two ends of the line of a body, a cell or a line.
  QORISpecObject_var CreateLineDatum(const QORListValQORBaseUnknown_var* objects);
  QORISpecObject_var CreateLineDatum(const QORBaseUnknown_var& object);
  /// An explicit plane on the plane of a body, a cell or a plane.
  QORISpecObject_var CreatePlaneDatum(const QORListValQORBaseUnknown_var* objects);
  QORISpecObject_var CreatePlaneDatum(const QORBaseUnknown_var& object);
  /// A datum circle on an internal body of a body, a cell or a circle; or on one wire through the curves of
  /// a list of cells or of circles.
  QORISpecObject_var CreateCircleDatum(const QORListValQORBaseUnknown_var* objects);
  QORISpecObject_var CreateCircleDatum(const QORBaseUnknown_var& object);
  /// A datum of the kind the body is, on a copy of it; the i-th key names the copy of the i-th cell.
  QORISpecObject_var CreateDatumFromBody(const QORUnicodeString& name, const QORBody_var& body,
                                         const QORListPtrQORCell* cells, const QORListValQORUnicodeString* keys,
                                         int duplicationMode);
  /// A datum of the kind the bare geometries share, holding copies of them all.
  QORISpecObject_var CreateDatumFromGeometries(const QORUnicodeString& name,
                                               const QORListValQORBaseUnknown_var* geometries);
  ///@}

 private:
  /// The start-up of that name in the part's container, instantiated under `name`.
  QORISpecObject_var InstantiateStartUp(const char* startUp, const QORUnicodeString& name);
  /// The geometric factory of the part; asserts each link on the way to it.
  QORGeoFactory_var GeometricFactory();
  /// The datum point, curve or surface of the wireframe factory for a lowest dimension of 0, 1 or 2, the
  /// solid start-up for 3, the generic one for anything else.
  QORISpecObject_var CreateByDimension(int dimension, const QORUnicodeString& name);
  /// A datum circle whose scope is made from `body`, when both exist.
  QORISpecObject_var CreateCircleOn(const QORBody_var& body);
  HRESULT CreateDatum(QORBody* body, int duplicationMode, QORISpecObject_var& feature);
  /// Replaces a first geometry that already belongs to a feature by its copy, or refuses it.
  void GuardSharedBody(QORListValQORBaseUnknown_var* geometries);
  QORISpecObject_var InstanciateByFirstElement(const QORUnicodeString& name, QORListValQORBaseUnknown_var& list);
  QORISpecObject_var InstanciateByCount(const QORUnicodeString& name, QORListValQORBaseUnknown_var& list);
  /// Places the new datum in a tool of the part and marks it up to date.
  void Settle(const QORISpecObject_var& datum);
  /// The import of an external reference by the import factory of the part, with a link or without as the
  /// creation mode or the settings choose; then shown, unless the settings keep it as it was made.
  QORISpecObject_var ImportExternalReference(QORPathElement* target, QORPathElement* source, const char* interfaceName,
                                             int* option, int creationMode, bool interfaceNamed);
};
