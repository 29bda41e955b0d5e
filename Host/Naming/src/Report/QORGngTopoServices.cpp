// The domains of the edges of a result, for the generic naming.

#include "Host/Naming/QORGngTopoServices.h"

#include "Host/Kernel/QORPGMTopTools.h"

namespace {

/// The domain of the first listed face that the edge borders; null when it borders none of them.
QORDomain* DomainOfListedFace(const QORBody* body, const QORListPtrQORCell& faces, const QORCell* edge) {
  for (QORCell* face : faces) {
    if (!face || face->GetDimension() != 2) continue;
    for (const QORBoundedCell& bounded : body->GetBoundedCells(edge))
      if (bounded.cell == face) return QORPGMTopTools::GetShell(body, static_cast<QORFace*>(face));
  }
  return nullptr;
}

}  // namespace

int QORGngTopoServices::GetTopoEdgesDomains(const QORBody* body, const QORListPtrQORCell& faces,
                                            const QORListPtrQORCell& edges, QORListPtrQORDomain& domains) {
  domains.RemoveAll();
  if (!body) return 1;
  for (QORCell* edge : edges) {
    if (!edge || !body->ContainsCell(edge)) return 1;
    QORDomain* domain = DomainOfListedFace(body, faces, edge);
    if (!domain) {
      const auto holders = body->GetCellDomains(edge);
      if (holders.IsEmpty()) return 1;
      domain = holders[1].first;
    }
    domains.Append(domain);
  }
  return 0;
}
