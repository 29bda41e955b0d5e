// The start-ups factory of a feature container.

#include "Kivaform/MF0GEOM/QORMfStartUpsFactory.h"

#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"

// Looks up start-ups by name and catalog in the container that the caller passes. The getters
// supply both strings and end in Find, which adds the interface name and hands the search to
// FindStartUp. The line, point and plane getters take a longer path through FindOrCreate, which
// makes the start-up beneath the MfGeom3DWF one when the search misses. Nothing is cached in this
// code, so a repeated call searches the container again.
QOR_REGISTER(QORMfStartUpsFactory).Kind(4).Extends("QORFeatCont").Answers<QORIMechanicalStartUpsFactory>();

// The single gateway to FindStartUp for this class. Name and catalog are separate arguments
// because they can differ, as they do for the open body, although the other getters pass the same
// string twice. The result is handed back unchecked, so a caller must test the handle before using
// it.
QORISpecObject_var QORMfStartUpsFactory::Find(const char* name, const char* catalog,
                                              const QORIContainer_var& container) {
  // The interface name goes first here, while Find itself takes the name first. The parameters are
  // plain strings, so the compiler would not notice a swap.
  return FindStartUp(QORISpecObject::InterfaceName(), name, catalog, container);
}

// Returns the start-up that is already in the container, or makes one there. The name doubles as
// the catalog in both the search and the creation, so that a later search with the same pair asks
// for what was created.
QORISpecObject_var QORMfStartUpsFactory::FindOrCreate(const char* name, const QORIContainer_var& container) {
  // Searching first keeps a second start-up of the same name from being made when one exists. It
  // also spares the lookup of the super start-up on a hit.
  if (QORISpecObject_var found = Find(name, name, container)) return found;
  // The parent comes from the same container as the new start-up, and is looked up by a plain
  // Find, so it is not created on demand.
  const QORISpecObject_var superStartUp = GetGeom3DWFStartUp(container);
  // For MfLineGeom, for example, this asks for a start-up with name and catalog MfLineGeom, whose
  // super type is MfGeom3DWF, both as a name and as the handle just fetched.
  QORISpecObject_var made = CreateStartUp(name, name, "QORISpecObject", container, MfGeom3DWF, superStartUp);
  // A creation that yields nothing is reported through QORThrowNullHandle with the interface name,
  // whereas a missed search in the plain getters is left to the caller to notice.
  if (!made) QORThrowNullHandle(QORISpecObject::InterfaceName());
  return made;
}

// This getter sets the pattern for the ones built on Find: one constant serves as name and
// catalog, and an empty handle means that the container has no such start-up.
QORISpecObject_var QORMfStartUpsFactory::GetMechanicalFeatureStartUp(const QORIContainer_var& container) {
  return Find(MfMechanicalFeature, MfMechanicalFeature, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetRootStartUp(const QORIContainer_var& container) {
  return Find(MfRoot, MfRoot, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetPartStartUp(const QORIContainer_var& container) {
  return Find(MfPart, MfPart, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetShapeFeatureStartUp(const QORIContainer_var& container) {
  return Find(MfShapeFeature, MfShapeFeature, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetInternalFeatureStartUp(const QORIContainer_var& container) {
  return Find(MfInternalFeature, MfInternalFeature, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetFeatureGeomStartUp(const QORIContainer_var& container) {
  return Find(MfFeatureGeom, MfFeatureGeom, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetGeomEltStartUp(const QORIContainer_var& container) {
  return Find(MfGeomElt, MfGeomElt, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetGeom3DStartUp(const QORIContainer_var& container) {
  return Find(MfGeom3D, MfGeom3D, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetGeom2DWFStartUp(const QORIContainer_var& container) {
  return Find(MfGeom2DWF, MfGeom2DWF, container);
}

// Also used by FindOrCreate as the source of the parent, so a change of name or catalog here
// changes what new line, point and plane start-ups derive from.
QORISpecObject_var QORMfStartUpsFactory::GetGeom3DWFStartUp(const QORIContainer_var& container) {
  return Find(MfGeom3DWF, MfGeom3DWF, container);
}

// Accepts an untyped object and converts it to a container first. An object that does not answer
// QORIContainer turns into an empty handle, which is then passed on to the search as the
// container.
QORISpecObject_var QORMfStartUpsFactory::GetGeom2DWFOfStartUp(const QORBaseUnknown_var& container) {
  return GetGeom2DWFStartUp(As<QORIContainer>(container));
}

// Same conversion as in GetGeom2DWFOfStartUp, ending in the MfGeomElt search.
QORISpecObject_var QORMfStartUpsFactory::GetGeomEltOfStartUp(const QORBaseUnknown_var& container) {
  return GetGeomEltStartUp(As<QORIContainer>(container));
}

// Unlike the plain getters, this one can modify the container, because a missed search leads to a
// creation. Code that must only read the container should keep that in mind.
QORISpecObject_var QORMfStartUpsFactory::GetLineGeomStartUp(const QORIContainer_var& container) {
  return FindOrCreate(MfLineGeom, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetPointGeomStartUp(const QORIContainer_var& container) {
  return FindOrCreate(MfPointGeom, container);
}

// Planes complete the trio that is created on demand. The solid and skin getters that follow only
// search.
QORISpecObject_var QORMfStartUpsFactory::GetPlaneGeomStartUp(const QORIContainer_var& container) {
  return FindOrCreate(MfPlaneGeom, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetSolidGeomStartUp(const QORIContainer_var& container) {
  return Find(MfSolidGeom, MfSolidGeom, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetSkinGeomStartUp(const QORIContainer_var& container) {
  return Find(MfSkinGeom, MfSkinGeom, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetImportedBodyStartUp(const QORIContainer_var& container) {
  return Find(MfImportedBody, MfImportedBody, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetBrepStartUp(const QORIContainer_var& container) {
  return Find(MfBrep, MfBrep, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetAXISStartUp(const QORIContainer_var& container) {
  return Find(MfAXIS, MfAXIS, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetEXTREMITYStartUp(const QORIContainer_var& container) {
  return Find(MfEXTREMITY, MfEXTREMITY, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetPLANARSUBELEMENTStartUp(const QORIContainer_var& container) {
  return Find(MfPLANARSUBELEMENT, MfPLANARSUBELEMENT, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetFSURStartUp(const QORIContainer_var& container) {
  return Find(MfFSUR, MfFSUR, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetRSURStartUp(const QORIContainer_var& container) {
  return Find(MfRSUR, MfRSUR, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetFEDGEStartUp(const QORIContainer_var& container) {
  return Find(MfFEDGE, MfFEDGE, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetREDGEStartUp(const QORIContainer_var& container) {
  return Find(MfREDGE, MfREDGE, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetFVERTEXStartUp(const QORIContainer_var& container) {
  return Find(MfFVERTEX, MfFVERTEX, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetConstraintStartUp(const QORIContainer_var& container) {
  return Find(MfConstraint, MfConstraint, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetBlocStartUp(const QORIContainer_var& container) {
  return Find(MfBloc, MfBloc, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetToolStartUp(const QORIContainer_var& container) {
  return Find(MfTool, MfTool, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetPOINTONEDGEStartUp(const QORIContainer_var& container) {
  return Find(MfPOINTONEDGE, MfPOINTONEDGE, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetBoundingPlaneStartUp(const QORIContainer_var& container) {
  return Find(MfBoundingPlane, MfBoundingPlane, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetFormFeatureStartUp(const QORIContainer_var& container) {
  return Find(MfFormFeature, MfFormFeature, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetContextualFeatureStartUp(const QORIContainer_var& container) {
  return Find(MfContextualFeature, MfContextualFeature, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetUserFeatureStartUp(const QORIContainer_var& container) {
  return Find(MfUserFeature, MfUserFeature, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetDefaultValuesBagStartUp(const QORIContainer_var& container) {
  return Find(MfDefaultValuesBag, MfDefaultValuesBag, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetBORDERREDGEStartUp(const QORIContainer_var& container) {
  return Find(MfBORDERREDGE, MfBORDERREDGE, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetWIREREDGEStartUp(const QORIContainer_var& container) {
  return Find(MfWIREREDGE, MfWIREREDGE, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetBORDERFVERTEXStartUp(const QORIContainer_var& container) {
  return Find(MfBORDERFVERTEX, MfBORDERFVERTEX, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetWIREFVERTEXStartUp(const QORIContainer_var& container) {
  return Find(MfWIREFVERTEX, MfWIREFVERTEX, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetPartPropertiesStartUp(const QORIContainer_var& container) {
  return Find(MfPartProperties, MfPartProperties, container);
}

// The one getter whose name and catalog differ: the start-up "Open_body" is searched in the
// catalog "WFSTool". Passing either string twice, as the neighbours do, would ask for another
// pair.
QORISpecObject_var QORMfStartUpsFactory::GetOpenBodyStartUp(const QORIContainer_var& container) {
  return Find("Open_body", "WFSTool", container);
}

QORISpecObject_var QORMfStartUpsFactory::GetSuperBRepFeatureStartUp(const QORIContainer_var& container) {
  return Find(MfSuperBRepFeature, MfSuperBRepFeature, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetPropagationStartUp(const QORIContainer_var& container) {
  return Find(MfPropagation, MfPropagation, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetTangencyPropagationStartUp(const QORIContainer_var& container) {
  return Find(MfTangencyPropagation, MfTangencyPropagation, container);
}

QORISpecObject_var QORMfStartUpsFactory::GetAdjacentPropagationStartUp(const QORIContainer_var& container) {
  return Find(MfAdjacentPropagation, MfAdjacentPropagation, container);
}

// This getter and the three after it spell their strings out instead of using the Mf constants.
// Each literal appears twice, as name and as catalog, so a change must touch both places.
QORISpecObject_var QORMfStartUpsFactory::GetInputStartUp(const QORIContainer_var& container) {
  return Find("MfInput", "MfInput", container);
}

QORISpecObject_var QORMfStartUpsFactory::GetAxisSystemStartUp(const QORIContainer_var& container) {
  return Find("AxisSystem", "AxisSystem", container);
}

QORISpecObject_var QORMfStartUpsFactory::GetRelayToElectedFeatureStartUp(const QORIContainer_var& container) {
  return Find("RelayToElectedFeature", "RelayToElectedFeature", container);
}

QORISpecObject_var QORMfStartUpsFactory::GetToolBoxStartUp(const QORIContainer_var& container) {
  return Find("ToolBox", "ToolBox", container);
}
