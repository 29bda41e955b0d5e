// The new-part hook: initialising a new part with its reference planes.

#include "Host/Modeler/Part/QORMfNewPartApplication.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"

QOR_REGISTER(QORMfNewPartApplication).Kind(2).Extends("MechanicalPart").Answers<QORIZviNewPartApplication>();

namespace {
constexpr const char* kPlaneNames[] = {"xy plane", "yz plane", "zx plane"};
}  // namespace

// S_FALSE means that the list already held something and nothing was added, so calling again on an
// initialised part does not add a second set of planes.
HRESULT QORMfNewPartApplication::InitNewPart() {
  const auto part = As<QORISpecObject>(GetImpl(0));
  const auto access = As<QORISpecAttrAccess>(GetImpl(0));
  if (!part || !access) return E_FAIL;
  const QORISpecAttrKey_var planes = QORKeySetKivo::GetKeyMechanicalPart_ReferencePlanes(access);
  if (!planes) return E_FAIL;
  if (access->GetListSize(planes) > 0) return S_FALSE;
  const QORIContainer_var container = part->GetFeatContainer();
  // The start-up is looked up with the part's container, the same one in which the planes are then
  // created.
  const QORISpecObject_var startUp =
      FindStartUp("QORISpecObject", "MechanicalRefPlane", "MechanicalRefPlane", container);
  if (!startUp) return E_FAIL;
  // The planes are made in table order, xy, yz, zx. The first one that cannot be created or stored
  // ends the call with E_FAIL.
  for (const char* name : kPlaneNames) {
    const QORISpecObject_var plane = startUp->Instanciate(QORUnicodeString(name), container, 0);
    if (!plane || FAILED(access->SetSpecObject(planes, plane.Get(), 0))) return E_FAIL;
  }
  return S_OK;
}
