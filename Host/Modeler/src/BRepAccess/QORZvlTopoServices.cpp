// The live topology services: dimensions, boundaries, common neighbours and intersections of cells, and bodies made of
// given cells.

#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"

#include "Host/Kernel/QORTopCreateDomainsOperator.h"

#include <vector>

#include "Host/Kernel/QORPGMTopTools.h"
#include "Host/Runtime/QORListMembership.h"

namespace {

/// The boundary a cell knows by itself: the vertices of an edge.
QORListPtrQORCell BoundaryOf(QORCell* cell) {
  // Only an edge yields anything here. A vertex, a face or any other cell gives an empty list, so
  // callers that have a body ask the body for boundaries instead.
  QORListPtrQORCell boundary;
  if (auto* edge = dynamic_cast<QOREdge*>(cell)) {
    QORVertex_var start = edge->GetStartVertex(), end = edge->GetEndVertex();
    if (start) boundary.Append(start.Get());
    // A closed edge starts and ends at the same vertex, which is listed once. An end that is
    // missing is left out without dropping the other one.
    if (end && end != start) boundary.Append(end.Get());
  }
  return boundary;
}
}  // namespace

// Cells are tried first and give their own dimension. A domain answers with the highest dimension
// it holds, and anything that is neither gives -1.
short QORZvlTopoServices::GetTopoDimension(const QORBaseUnknown_var& topology) {
  if (QORCell* cell = CellOf(topology)) return cell->GetDimension();
  if (auto* domain = dynamic_cast<QORDomain*>(topology.Get())) return domain->GetHighDimension();
  return -1;
}

QORListValQORBaseUnknown_var QORZvlTopoServices::GetBoundedCells(const QORListValQORBaseUnknown_var& cells,
                                                                 const QORBody_var& body) {
  QORListValQORBaseUnknown_var bounded;
  if (!body) return bounded;
  // This climbs one level only: what each cell directly bounds in this body. Objects that are not
  // cells, or lie outside the body, are skipped without failing the call, and a cell reached from
  // several inputs is listed once.
  for (const auto& object : cells)
    if (QORCell* cell = CellOf(object); cell && body->ContainsCell(cell))
      for (const QORBoundedCell& up : body->GetBoundedCells(cell)) AppendOnce(bounded, QORBaseUnknown_var(up.cell));
  return bounded;
}

QORListValQORBaseUnknown_var QORZvlTopoServices::GetBoundedCells(const QORBaseUnknown_var& cell,
                                                                 const QORBody_var& body) {
  return GetBoundedCells(QORListValQORBaseUnknown_var{cell}, body);
}

QORListValQORBaseUnknown_var QORZvlTopoServices::GetBoundaryCells(const QORListValQORBaseUnknown_var& cells) {
  QORListValQORBaseUnknown_var boundary;
  // With no body to ask, only edges contribute. Edges A-B and B-C give A, B, C, while a face in
  // the list adds nothing.
  for (const auto& object : cells)
    if (QORCell* cell = CellOf(object))
      for (QORCell* down : BoundaryOf(cell)) AppendOnce(boundary, QORBaseUnknown_var(down));
  return boundary;
}

// Two faces meet in an edge and two edges in a vertex. A mixed pair fails the edge casts and gives
// null, as does an edge paired with itself.
QORCell_var QORZvlTopoServices::GetCellIntersection(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second) {
  auto* firstFace = dynamic_cast<QORFace*>(first.Get());
  auto* secondFace = dynamic_cast<QORFace*>(second.Get());
  if (firstFace && secondFace) return QORCell_var(QORPGMTopTools::GetCommonEdge(firstFace, secondFace));
  auto* a = dynamic_cast<QOREdge*>(first.Get());
  auto* b = dynamic_cast<QOREdge*>(second.Get());
  if (!a || !b || a == b) return {};
  QORCell* common = nullptr;
  for (QORCell* end : BoundaryOf(a))
    for (QORCell* other : BoundaryOf(b))
      if (end == other) {
        // Two edges that share both ends, such as two arcs closing a circle, have no single
        // intersection, so the result is null rather than whichever vertex was met first.
        if (common && common != end) return {};
        common = end;
      }
  return QORCell_var(common);
}

QORListValQORBaseUnknown_var QORZvlTopoServices::GetBoundaryCells(const QORListValQORBaseUnknown_var& cells,
                                                                  const QORBody_var& body) {
  // Without a body the search falls back on what the cells know themselves, which finds the ends
  // of edges only. With one, the body answers for cells of every dimension it contains.
  if (!body) return GetBoundaryCells(cells);
  QORListValQORBaseUnknown_var boundary;
  for (const auto& object : cells)
    if (QORCell* cell = CellOf(object); cell && body->ContainsCell(cell))
      for (QORCell* down : body->GetBoundaryCells(cell)) AppendOnce(boundary, QORBaseUnknown_var(down));
  return boundary;
}

HRESULT QORZvlTopoServices::GetUpToDimBoundedOrBoundaryCells(const QORBaseUnknown_var& topology,
                                                             const QORBody_var& body, int dimension,
                                                             QORListValQORBaseUnknown_var& cells) {
  QORCell* start = CellOf(topology);
  if (!start || !body || !body->ContainsCell(start)) return E_FAIL;
  QORListValQORBaseUnknown_var level{topology};
  // At most one of the two loops runs. Each pass replaces the level by its neighbours one step up
  // or down: from a face (2) to dimension 0 it goes through the edges to their vertices. An empty
  // level ends the walk early, and the call still returns S_OK with nothing added.
  for (int current = GetTopoDimension(topology); current < dimension && !level.IsEmpty(); ++current)
    level = GetBoundedCells(level, body);
  for (int current = GetTopoDimension(topology); current > dimension && !level.IsEmpty(); --current)
    level = GetBoundaryCells(level, body);
  // Results are added to what the caller's list already holds. When the dimension asked is the
  // starting one, the level is still the object passed in, so its cell is taken here.
  for (const QORBaseUnknown_var& cell : level) AppendOnce(cells, QORBaseUnknown_var(CellOf(cell)));
  return S_OK;
}

int QORZvlTopoServices::GetCommonNeighborsCells(const QORListValQORBaseUnknown_var& cells, const QORBody_var& body,
                                                QORListValQORBaseUnknown_var& out) {
  // The count returned is that of the whole output list, including what the caller had put there.
  // A single input that is no cell of the body ends the call before anything is added.
  if (!body || cells.IsEmpty()) return out.Size();
  std::vector<QORListPtrQORCell> rings;
  for (const auto& object : cells) {
    QORCell* cell = CellOf(object);
    if (!cell || !body->ContainsCell(cell)) return out.Size();
    rings.push_back(body->GetNeighborhood(QORListPtrQORCell{cell}, 1, 0));
  }
  // A cell common to all rings must be in the first, so only that one is scanned. With rings {b,
  // c, d} around a and {a, c} around b, c alone is kept. The input cells themselves are never
  // reported as neighbours.
  for (QORCell* candidate : rings.front()) {
    bool everywhere = true;
    for (const QORListPtrQORCell& ring : rings) everywhere = everywhere && ring.Locate(candidate) != 0;
    if (everywhere && !cells.Locate(QORBaseUnknown_var(candidate))) AppendOnce(out, QORBaseUnknown_var(candidate));
  }
  return out.Size();
}

QORListValQORBaseUnknown_var QORZvlTopoServices::GetCommonNeighbors(const QORListValQORBaseUnknown_var& cells,
                                                                    const QORBody_var& body) {
  QORListValQORBaseUnknown_var common;
  if (!body || cells.IsEmpty()) return common;
  std::vector<QORListPtrQORCell> boundaries;
  for (const auto& object : cells) {
    QORCell* cell = CellOf(object);
    if (!cell || !body->ContainsCell(cell)) return common;
    boundaries.push_back(body->GetBoundaryCells(cell));
  }
  // What is shared here is boundary, not neighbourhood: faces bounded by {e1, e2, e3} and {e3, e4}
  // give e3. A single cell gives its whole boundary.
  for (QORCell* candidate : boundaries.front()) {
    bool everywhere = true;
    for (const QORListPtrQORCell& boundary : boundaries) everywhere = everywhere && boundary.Locate(candidate) != 0;
    if (everywhere) AppendOnce(common, QORBaseUnknown_var(candidate));
  }
  return common;
}

QORGeometry_var QORZvlTopoServices::GetBodyGeometry(const QORBody_var& body, int mode, int dimension) {
  (void)mode;
  if (!body) return {};
  // A negative dimension asks for the lowest one present in the body. If that is negative too,
  // there is no geometry to give.
  const short asked = dimension < 0 ? body->GetLowDimension() : static_cast<short>(dimension);
  if (asked < 0) return {};
  const QORListPtrQORCell cells = body->GetAllCells(asked);
  // The geometry is returned only when exactly one cell has that dimension. With none or several,
  // no cell could stand for the body.
  if (cells.Size() != 1) return {};
  return cells[1]->GetGeometry();
}

namespace {
/// The cells of the list that a body is built of: cells, of `body` when one is given, each once.
QORListPtrQORCell InternalCells(const QORBody_var& body, const QORListValQORBaseUnknown_var& cells,
                                const QORRawCollint& orientations, QORRawCollint& kept) {
  QORListPtrQORCell taken;
  for (int position = 1; position <= cells.Size(); ++position) {
    QORCell* cell = CellOf(cells[position]);
    if (!cell || (body && !body->ContainsCell(cell)) || taken.Locate(cell)) continue;
    taken.Append(cell);
    // The orientation is read at the cell's place in the input, not in the filtered list, so
    // skipped entries do not shift it. Cells a, a, b with orientations 5, -3, -2 give a, b with 1,
    // -1. A missing orientation counts as 0.
    const int orientation = position <= orientations.Size() ? orientations[position] : 0;
    kept.Append(orientation < 0 ? -1 : orientation > 0 ? 1 : 0);
  }
  return taken;
}

QORBody_var BuildOfCells(QORGeoFactory* factory, const QORListPtrQORCell& cells, const QORRawCollint& orientations) {
  // No factory, or no cell left after filtering, gives a null body without running the operator.
  if (!factory || cells.Size() == 0) return {};
  QORTopData topData;
  auto make = QORPGMCreateTopCreateDomains(factory, &topData, cells, orientations);
  make->Run();
  return make->GetResult();
}
}  // namespace

QORBody_var QORZvlTopoServices::CreateInternalBody(QORGeoFactory* factory, const QORBody_var& body,
                                                   const QORListValQORBaseUnknown_var& cells,
                                                   const QORRawCollint& orientations,
                                                   const QORListValQORBaseUnknown_var&, int& axisSystemCode,
                                                   int& orientationMark, double, QORSoftwareConfiguration*) {
  axisSystemCode = 0;
  // Orientations count only when there is one per cell. For three cells and two orientations all
  // are dropped and every cell gets 0. The mark then becomes 1 if it came in as 0, and any other
  // value is kept.
  const bool oriented = orientations.Size() == cells.Size();
  if (!oriented && orientationMark == 0) orientationMark = 1;
  QORRawCollint kept;
  const QORListPtrQORCell taken = InternalCells(body, cells, oriented ? orientations : QORRawCollint(), kept);
  return BuildOfCells(factory, taken, kept);
}

QORBody_var QORZvlTopoServices::CreateInternalBody(QORGeoFactory* factory, const QORBody_var& body,
                                                   const QORListValQORBaseUnknown_var& cells,
                                                   QORSoftwareConfiguration*) {
  // With no orientations given, every cell is passed on with 0.
  QORRawCollint kept;
  const QORListPtrQORCell taken = InternalCells(body, cells, QORRawCollint(), kept);
  return BuildOfCells(factory, taken, kept);
}

unsigned char QORZvlTopoServices::CheckForQORCreateTopCreateDomains(const QORBody_var& body,
                                                                    const QORListValQORBaseUnknown_var& cells) {
  if (cells.IsEmpty()) return 0;
  QORListPtrQORCell seen;
  // Unlike the building of internal bodies, which skips unsuitable entries, one object that is no
  // cell, is repeated or lies outside the given body refuses the whole list.
  for (const auto& object : cells) {
    QORCell* cell = CellOf(object);
    if (!cell || seen.Locate(cell) || (body && !body->ContainsCell(cell))) return 0;
    seen.Append(cell);
  }
  return 1;
}

HRESULT QORZvlTopoServices::CreateTopCreateDomains(const QORBody_var& body, const QORListValQORBaseUnknown_var& cells,
                                                   const QORRawCollint& orientations, QORListPtrQORDomain& domains,
                                                   double, QORTopData& topData) {
  // The check is made without a body, so the cells need not belong to the one that receives the
  // domains. Since it refuses repeats and non-cells, every entry is taken below and the
  // orientations keep matching by position.
  if (!body || !body->GetFactory() || !CheckForQORCreateTopCreateDomains(QORBody_var(), cells)) return E_INVALIDARG;
  QORListPtrQORCell taken;
  for (const auto& object : cells) taken.Append(CellOf(object));
  auto make = QORPGMCreateTopCreateDomains(body->GetFactory(), &topData, taken, orientations);
  make->Run();
  const QORListPtrQORDomain made = make->GetDomains();
  // The domains must join the given body before the operator's result is removed. They are added
  // to the caller's list, which is not emptied first.
  for (QORDomain* domain : made) {
    body->AddDomain(domain);
    domains.Append(domain);
  }
  // The operator's own body only carried the domains over: the factory keeps the given body alone.
  if (const QORBody_var carrier = make->GetResult()) body->GetFactory()->Remove(carrier.Get());
  return made.Size() == 0 ? E_FAIL : S_OK;
}

QOREdge_var QORZvlTopoServices::GetCommonEdge(const QORFace_var& first, const QORFace_var& second,
                                              const QORIPrtContainer_var&) {
  // A face paired with itself has no common edge here, so that case is answered before the lookup,
  // as is a missing face.
  if (!first || !second || first == second) return {};
  return QOREdge_var(QORPGMTopTools::GetCommonEdge(first.Get(), second.Get()));
}
