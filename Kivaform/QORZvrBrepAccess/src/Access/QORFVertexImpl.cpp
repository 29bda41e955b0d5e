// The access object of a vertex: its alias, its vertices and its accesses.

#include "Kivaform/QORZvrBrepAccess/QORFVertexImpl.h"

#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessKindAlias.h"

namespace {
/// The type under which the base gives the accesses of the cells themselves, whatever their kind.
constexpr auto kCellAccessesType = static_cast<QORMfBRepType>(5);
}  // namespace

void QORFVertexImpl::GetVertices(QORList<QORHandle<QORVertex>>& vertices) {
  QORList<QORHandle<QORVertex>> found;
  for (const QORCell_var& cell : GetBRepCells()) {
    auto* vertex = dynamic_cast<QORVertex*>(cell.Get());
    if (!vertex) QORThrowNullHandle("QORVertex");
    found.Append(QORHandle<QORVertex>(vertex));
  }
  for (const auto& vertex : found) vertices.Append(vertex);
}

void QORFVertexImpl::GetBRepAccesses(QORList<QORHandle<QORIBRepAccess>>& accesses) {
  for (const QORBaseUnknown_var& object : GetBReps(GetScope(), kCellAccessesType))
    if (const auto access = As<QORIBRepAccess>(object)) accesses.Append(access);
}

QORUnicodeString QORFVertexImpl::GetAlias() { return QORBRepAccessKindAlias(*this, "FeatureFVERTEX", true); }
