/*
 * Answers questions about the surroundings of a cell by reading the domains and bounded cells its
 * body records, and makes empty bodies for results. Output arguments are reset before the inputs
 * are checked, so a null body or cell leaves them empty or zero and not stale.
 */
#include "Host/Kernel/QORPGMTopTools.h"

#include "Host/Kernel/src/QORKernelAccess.h"

int QORPGMTopTools::GetBorderedFaces(const QORBody* body, const QOREdge* edge, QORListPtrQORFace& faces,
                                     QORRawCollint& sides, int mode) {
  faces.RemoveAll();
  sides.RemoveAll();
  if (!body || !edge) return 0;
  QORDomain* first = nullptr;
  // Mode 0 keeps to the first domain listed for the edge. If the edge has no domain, `first` stays
  // null and the filter below lets all faces through, as in the other modes.
  if (mode == 0)
    for (const auto& [domain, orientation] : body->GetCellDomains(edge)) {
      first = domain;
      break;
    }
  for (const QORBoundedCell& bounded : body->GetBoundedCells(edge)) {
    if (first && !first->ContainsCell(bounded.cell)) continue;
    // Both lists grow together, so the side at a given position belongs to the face at that
    // position.
    faces.Append(static_cast<QORFace*>(bounded.cell));
    sides.Append(bounded.side);
  }
  return faces.Size();
}

QORDomain* QORPGMTopTools::GetShell(const QORBody* body, const QORFace* face, int* orientation) {
  if (orientation) *orientation = 0;
  if (!body || !face) return nullptr;
  for (const auto& [domain, sense] : body->GetCellDomains(face)) {
    // Domains holding cells below dimension 2 are passed over, since a face's shell is made of
    // faces; the first that qualifies wins.
    if (domain->GetLowDimension() < 2) continue;
    if (orientation) *orientation = sense;
    return domain;
  }
  return nullptr;
}

QORBody_var QORPGMTopTools::CreateBodyWithTheSameTypeOf(const QORGeometry* model, QORGeoFactory* factory, int) {
  if (!factory) return {};
  // Bodies hold domains of any kind: an empty body serves every model.
  return factory->CreateBody();
}
