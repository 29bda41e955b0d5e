// The ghost state of a 3D geometrical element in the product structure, read and set through its import link.

#include "Kivaform/QORMfImport/QORMfImportPrdGhost.h"

#include "Host/Modeler/ExternalLinks/QORIActivateInternal.h"

QOR_REGISTER(QORMfImportPrdGhost).Kind(3).Component("Kivaform").Extends("GeometricalElement3D").Answers<QORIPrdGhost>();

namespace {

/// The state the link activity gives an inactive link.
constexpr int kInactiveLink = 1;

}  // namespace

HRESULT QORMfImportPrdGhost::SetGhost() {
  if (const auto link = As<QORIActivateInternal>(QORBaseUnknown_var(Identity()))) link->InActivateInternal();
  return E_FAIL;
}

HRESULT QORMfImportPrdGhost::UnsetGhost() {
  if (const auto link = As<QORIActivateInternal>(QORBaseUnknown_var(Identity()))) link->ActivateInternal();
  return E_FAIL;
}

bool QORMfImportPrdGhost::IsGhost() {
  const auto link = As<QORIActivateInternal>(QORBaseUnknown_var(Identity()));
  if (!link) return true;
  int state = 0;
  return link->GetActivityState(state) != S_OK || state == kInactiveLink;
}
