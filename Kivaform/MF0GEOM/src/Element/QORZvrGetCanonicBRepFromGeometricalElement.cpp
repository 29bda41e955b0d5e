// The B-rep access that stands for a point, line or plane element as a whole: the single vertex, edge or face
// of its result.

#include "Kivaform/MF0GEOM/QORZvrGetCanonicBRepFromGeometricalElement.h"

#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/GeometricalElements/QORIMfDimResults.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"

namespace {

constexpr int kNoKind = -1;

/// 0 for a point, 1 for a line, 2 for a plane: the dimension of the cell that stands for it.
int CanonicKindOf(const QORIGeometricalElement_var& element) {
  if (As<QORIMfPoint>(element)) return 0;
  if (As<QORIMfLine>(element)) return 1;
  if (As<QORIMfPlane>(element)) return 2;
  return kNoKind;
}

/// The one cell of that dimension in the element's result; null when there is none or more than one.
QORCell_var SingleCellOf(const QORIGeometricalElement_var& element, int dimension) {
  const QORBody_var body = element->GetBodyResult();
  if (!body) return {};
  const QORListPtrQORCell cells = body->GetAllCells(static_cast<short>(dimension));
  return cells.Size() == 1 ? QORCell_var(cells[1]) : QORCell_var();
}

/// The cell decoded in the element; null when a modeler error stops the decoding.
QORIBRepAccess_var DecodeGuarded(const QORCell_var& cell, const QORIGeometricalElement_var& element) {
  try {
    return QORBRepDecode(cell, element);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return {};
  }
}

}  // namespace

HRESULT QORZvrGetCanonicBRepFromGeometricalElement(const QORIGeometricalElement* element, QORIBRepAccess_var* access,
                                                   int* kind) {
  if (!element || !access || !kind) return E_UNEXPECTED;
  *access = QORIBRepAccess_var();
  *kind = kNoKind;
  const QORIGeometricalElement_var held(const_cast<QORIGeometricalElement*>(element));
  const int found = CanonicKindOf(held);
  if (found == kNoKind) return E_FAIL;
  const QORCell_var cell = SingleCellOf(held, found);
  if (!cell) return E_FAIL;
  const QORIBRepAccess_var decoded = DecodeGuarded(cell, held);
  if (!decoded) return E_FAIL;
  *access = decoded;
  *kind = found;
  return S_OK;
}
