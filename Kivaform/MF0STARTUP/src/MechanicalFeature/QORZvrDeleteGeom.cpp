// The base of geometry deletion: whether the geometry of an element may be deleted, and its deletion.

#include "Kivaform/MF0STARTUP/QORZvrDeleteGeom.h"

#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"

// Only a base class: no late type of its own, and no object is made from the registration.
QOR_REGISTER(QORZvrDeleteGeom).Kind(1).LateType("QORNull").Answers<QORIZviDeleteGeom>();

HRESULT QORZvrDeleteGeom::CanDeleteGeom() { return S_OK; }

HRESULT QORZvrDeleteGeom::DeleteGeom() {
  if (const auto element = As<QORIGeometricalElement>(QORBaseUnknown_var(Identity()))) element->DeleteScope();
  return S_OK;
}
