// Whether a feature is a datum or an import, and whether such a feature may be edited.

#include "Kivaform/QORMfImport/QORZvrDatumServices.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

/// An import made from another part may be edited only while its input points at nothing through a product
/// and its result came through no naming bridge.
bool ExternalImportIsEditable(const QORISpecObject_var& feature) {
  const auto attributes = As<QORISpecAttrAccess>(feature);
  if (!attributes) return false;
  const QORISpecAttrKey_var inputKey = attributes->GetAttrKey("FromExternalSpecification");
  const QORISpecObject_var input = inputKey ? attributes->GetSpecObject(inputKey) : QORISpecObject_var();
  const auto inputAttributes = As<QORISpecAttrAccess>(input);
  if (!inputAttributes) return false;
  const QORISpecAttrKey_var productInput = inputAttributes->GetAttrKey("PrdInput");
  if (productInput && inputAttributes->TestAttributeValue(productInput)) return false;
  return QORMfGNServices::GetBridge(feature) == nullptr;
}

}  // namespace

HRESULT QORZvrDatumServices::GetDatumStatus(const QORISpecObject_var& feature, DatumType& status) {
  status = NotADatum;
  const auto behaviour = As<QORIMf3DBehavior>(feature);
  if (!behaviour) return E_FAIL;
  if (SUCCEEDED(behaviour->IsADatum())) {
    status = Datum;
    if (const auto import = As<QORIMechanicalImportInternal>(feature))
      status = import->IsInternal() ? InternalImport : ExternalImport;
  }
  return S_OK;
}

HRESULT QORZvrDatumServices::GetDatumEditStatus(const QORISpecObject_var& feature, unsigned char& editable) {
  editable = 0;
  DatumType status = NotADatum;
  if (const HRESULT read = GetDatumStatus(feature, status); FAILED(read)) return read;
  switch (status) {
    case NotADatum:
      return E_FAIL;
    case InternalImport:
      editable = 1;
      break;
    case ExternalImport:
      editable = ExternalImportIsEditable(feature) ? 1 : 0;
      break;
    case Datum:
      break;
  }
  return S_OK;
}
