// Whether an access and a feature designate one element: the replace engine asks it before it takes one
// selection for the other.

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

/// True when the feature's body holds, at its lowest dimension, one cell only, and it is the access's only
/// cell.
bool IsTheFeatureOnlyCell(const QORIBRepAccess_var& access, const QORISpecObject_var& feature) {
  const int dimension = access->GetDimension();
  const auto element = As<QORIGeometricalElement>(feature);
  const QORBody_var body = element ? element->GetBodyResult() : QORBody_var();
  if (!body || QORMfTopoServices::GetLowDimension(body) != dimension) return false;
  const QORListPtrQORCell cells = body->GetAllCells(static_cast<short>(dimension));
  if (cells.Size() != 1) return false;
  const QORListValQORCell_var accessCells = access->GetBRepCells();
  return accessCells.Size() == 1 && accessCells[1].Get() == cells[1];
}

}  // namespace

HRESULT QORMfRerouteUtils::IsEquivalentSelectionForFindValidSelection(const QORBaseUnknown_var& first,
                                                                      const QORBaseUnknown_var& second,
                                                                      unsigned char& equivalent) {
  try {
    const auto access = first ? As<QORIBRepAccess>(first) : QORIBRepAccess_var();
    const auto feature = second ? As<QORISpecObject>(second) : QORISpecObject_var();
    const bool shaped = access && !As<QORISpecObject>(first) && feature && !As<QORIBRepAccess>(second);
    equivalent = shaped && IsTheFeatureOnlyCell(access, feature) ? 1 : 0;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    QORSysBftier(9699, "Erreur QORMfRerouteUtils::IsEquivalentSelectionForFindValidSelection", 0);
  }
  return S_OK;
}
