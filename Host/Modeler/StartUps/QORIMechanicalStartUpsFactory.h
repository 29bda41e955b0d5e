/*
 * Declares the abstract lookup by which callers reach the start-ups of a container without
 * spelling out their type names. Each call receives the object to look in and returns a feature
 * handle by value; the interface keeps no data, so nothing links one call to the next and no order
 * is required. There is no HRESULT anywhere, which leaves the emptiness of the returned handle as
 * the one sign of a missing start-up.
 */
#pragma once
// The mechanical start-ups of a feature container, one operation each. An answer is empty when the
// container does not hold the start-up, except for the line, point and plane geometries, which are made
// on demand. The "Of" forms take any object of the container and answer as their plain forms.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"

// Every operation is pure virtual: one added here leaves each implementing class abstract until it
// defines it, and one inserted between others shifts the virtual table, so libraries built against
// the old order must be rebuilt.
class QORIMechanicalStartUpsFactory : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMechanicalStartUpsFactory);

 public:
  // Test the returned handle before using it, here and for the other plain forms, because a
  // container without the start-up gives no other signal.
  virtual QORISpecObject_var GetMechanicalFeatureStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetRootStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetPartStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetShapeFeatureStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetInternalFeatureStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetFeatureGeomStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetGeomEltStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetGeom3DStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetGeom2DWFStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetGeom3DWFStartUp(const QORIContainer_var& container) = 0;
  // The parameter is a plain object although it is called container: a caller that holds just a
  // feature can ask from it directly, without finding its container first. The 3DWF operation
  // above has no such form and needs the container itself.
  virtual QORISpecObject_var GetGeom2DWFOfStartUp(const QORBaseUnknown_var& container) = 0;
  // Answers as GetGeomEltStartUp does for the container that the object belongs to, so it too can
  // be empty.
  virtual QORISpecObject_var GetGeomEltOfStartUp(const QORBaseUnknown_var& container) = 0;
  // This and the next two operations are no test of presence: asking makes the start-up when it is
  // not there yet, so a call meant as a mere question can change the container.
  virtual QORISpecObject_var GetLineGeomStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetPointGeomStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetPlaneGeomStartUp(const QORIContainer_var& container) = 0;
  // From here on the plain rule holds again: the solid and skin geometries are not made on demand,
  // unlike the three before them, and can come back empty.
  virtual QORISpecObject_var GetSolidGeomStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetSkinGeomStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetImportedBodyStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetBrepStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetAXISStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetEXTREMITYStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetPLANARSUBELEMENTStartUp(const QORIContainer_var& container) = 0;
  // The FSUR and RSUR operations, like the FEDGE and REDGE ones below, differ by one letter and
  // have identical signatures, so the compiler cannot catch one used for the other.
  virtual QORISpecObject_var GetFSURStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetRSURStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetFEDGEStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetREDGEStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetFVERTEXStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetConstraintStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetBlocStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetToolStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetPOINTONEDGEStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetBoundingPlaneStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetFormFeatureStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetContextualFeatureStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetUserFeatureStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetDefaultValuesBagStartUp(const QORIContainer_var& container) = 0;
  // BORDER and WIRE each come with REDGE and FVERTEX, which makes four start-ups apart from those
  // of GetREDGEStartUp and GetFVERTEXStartUp; finding one of them does not show that the container
  // holds the others.
  virtual QORISpecObject_var GetBORDERREDGEStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetWIREREDGEStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetBORDERFVERTEXStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetWIREFVERTEXStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetPartPropertiesStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetOpenBodyStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetSuperBRepFeatureStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetPropagationStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetTangencyPropagationStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetAdjacentPropagationStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetInputStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetAxisSystemStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetRelayToElectedFeatureStartUp(const QORIContainer_var& container) = 0;
  virtual QORISpecObject_var GetToolBoxStartUp(const QORIContainer_var& container) = 0;
};
using QORIMechanicalStartUpsFactory_var = QORHandle<QORIMechanicalStartUpsFactory>;
