// The plain, adjacent and tangency propagations.

#include "Kivaform/MF0GEOM/QORMfPropagation.h"

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNVocabulary.h"

// Widens a feature's initial cells along its body: the adjacent kind adds what the body reports as
// their neighbourhood, and the tangency kind hands them to the B-rep resolver. Both ask
// ResolveInitialCells first and leave the caller's list alone when it returns 0. Where there is no
// body or no scope to work on, they answer the initial cells by themselves.
QOR_REGISTER(QORMfPropagation)
    .Kind(2)
    .Base("QORBaseUnknown")
    .Extends(MfPropagation)
    .Answers<QORIMfPropagation, QORIDump>();
QOR_REGISTER(QORMfAdjacentPropagation)
    .Kind(2)
    .Base("QORMfPropagation")
    .Extends(MfAdjacentPropagation)
    .Answers<QORIMfPropagation, QORIDump>();
QOR_REGISTER(QORMfTangencyPropagation)
    .Kind(2)
    .Base("QORMfPropagation")
    .Extends(MfTangencyPropagation)
    .Answers<QORIMfPropagation, QORIDump>();

namespace {

/// The cells of the list, in order. Elements that are no cells are left out: the kernel takes no null cell.
QORListPtrQORCell CellsOf(const QORListValQORBaseUnknown_var& elements) {
  QORListPtrQORCell cells;
  for (const auto& element : elements)
    if (auto* cell = CellOf(element)) cells.Append(cell);
  return cells;
}

}  // namespace

void QORMfAdjacentPropagation::Resolve(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells,
                                       QORMfResolution resolution) {
  QORListValQORBaseUnknown_var initial;
  if (ResolveInitialCells(scope, initial, resolution) == 0) return;
  const QORBody_var body = GetBody(scope);
  if (!body) {
    // This replaces whatever the list held, whereas the neighbourhood below is appended to it.
    cells = initial;
    return;
  }
  // Each raw cell that comes back is wrapped in a handle again before it joins the output.
  for (QORCell* around : body->GetNeighborhood(CellsOf(initial), 1, 0)) cells.Append(QORBaseUnknown_var(around));
}

QORUnicodeString QORMfAdjacentPropagation::GetJournalingName() { return strMfAdjacentPropagation; }

void QORMfTangencyPropagation::Resolve(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells,
                                       QORMfResolution resolution) {
  QORListValQORBaseUnknown_var initial;
  if (ResolveInitialCells(scope, initial, resolution) == 0) return;
  // The test stands after ResolveInitialCells, so a null scope still yields the initial cells and
  // skips just the tangency step.
  if (!scope) {
    cells = initial;
    return;
  }
  QORMfBRepResolve::ResolveTangencyPropagateCells(scope, initial, cells, nullptr);
}

QORUnicodeString QORMfTangencyPropagation::GetJournalingName() { return strMfTangencyPropagation; }
