/*
 * Answers requests for a container's start-ups: the container comes in as an argument and a
 * feature handle goes back, with no status code beside it. Two private helpers stand for the two
 * ways of answering, one searching by name and catalog, the other searching by name and creating
 * what is absent. Asking can therefore change the container in the line, point and plane cases. No
 * field is declared here, so what one call finds or makes reaches the next call through the
 * container, not through this object.
 */
#pragma once
// The one place where the library obtains the mechanical start-ups of a feature container by type. The
// line, point and plane geometries are made on demand under the 3D wireframe geometry when the container
// lacks them; every other start-up is only looked up.
//
// An extension of the late type "QORFeatCont".

#include "Host/Modeler/StartUps/QORIMechanicalStartUpsFactory.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfStartUpsFactory : public QORIMechanicalStartUpsFactory {
  QOR_CLASS(QORMfStartUpsFactory);

 public:
  // An empty handle is the only sign that the container lacks the start-up, so test the result
  // before using it. The same holds for the other plain lookups below.
  QORISpecObject_var GetMechanicalFeatureStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetRootStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetPartStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetShapeFeatureStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetInternalFeatureStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetFeatureGeomStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetGeomEltStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetGeom3DStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetGeom2DWFStartUp(const QORIContainer_var& container) override;
  // The line, point and plane start-ups are made under this one, yet it is itself only looked up:
  // asking for it does not add it to a container that lacks it.
  QORISpecObject_var GetGeom3DWFStartUp(const QORIContainer_var& container) override;
  // This request and the next take a handle to a general object instead of a container handle, so
  // the parameter type does not guarantee that a container was passed.
  QORISpecObject_var GetGeom2DWFOfStartUp(const QORBaseUnknown_var& container) override;
  QORISpecObject_var GetGeomEltOfStartUp(const QORBaseUnknown_var& container) override;
  // Not a pure read, although the argument is const: that protects the handle, not the container
  // behind it. On a container without the line geometry, a first successful call makes the
  // start-up and a second finds it by name, leaving one and not two.
  QORISpecObject_var GetLineGeomStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetPointGeomStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetPlaneGeomStartUp(const QORIContainer_var& container) override;
  // From here on the requests are lookups again, so a missing solid start-up gives an empty handle
  // where a missing plane would have been made.
  QORISpecObject_var GetSolidGeomStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetSkinGeomStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetImportedBodyStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetBrepStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetAXISStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetEXTREMITYStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetPLANARSUBELEMENTStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetFSURStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetRSURStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetFEDGEStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetREDGEStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetFVERTEXStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetConstraintStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetBlocStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetToolStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetPOINTONEDGEStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetBoundingPlaneStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetFormFeatureStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetContextualFeatureStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetUserFeatureStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetDefaultValuesBagStartUp(const QORIContainer_var& container) override;
  // Border and wire variants have methods of their own beside GetREDGEStartUp and
  // GetFVERTEXStartUp: the caller picks the variant by the method, as the container argument
  // carries no such choice.
  QORISpecObject_var GetBORDERREDGEStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetWIREREDGEStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetBORDERFVERTEXStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetWIREFVERTEXStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetPartPropertiesStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetOpenBodyStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetSuperBRepFeatureStartUp(const QORIContainer_var& container) override;
  // The plain, tangency and adjacent propagations are distinct late types, so each has its own
  // start-up, and finding one says nothing about the other two.
  QORISpecObject_var GetPropagationStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetTangencyPropagationStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetAdjacentPropagationStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetInputStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetAxisSystemStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var GetRelayToElectedFeatureStartUp(const QORIContainer_var& container) override;
  // A further pure virtual request in the interface needs its override in this class too; without
  // it the class becomes abstract and can't be instantiated.
  QORISpecObject_var GetToolBoxStartUp(const QORIContainer_var& container) override;

 private:
  /// The start-up of that name (and catalog), or an empty handle.
  static QORISpecObject_var Find(const char* name, const char* catalog, const QORIContainer_var& container);
  /// The start-up of that name, made under the 3D wireframe geometry when the container lacks it.
  QORISpecObject_var FindOrCreate(const char* name, const QORIContainer_var& container);
};
