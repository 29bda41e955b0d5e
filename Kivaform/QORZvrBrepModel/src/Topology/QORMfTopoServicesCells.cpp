// What the live modeler answers about cells and bodies, passed on unchanged.

#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {}  // namespace

int QORMfTopoServices::GetBodyGNCells(const QORBody_var& body, QORListValQORBaseUnknown_var& cells) {
  return QORZvlGNServices::GetBodyGNCells(body, cells);
}
int QORMfTopoServices::GetBodyGNCells(const QORBody_var& body, QORListValQORBaseUnknown_var& cells,
                                      QORRawCollint& codes, QORRawCollint& counts) {
  return QORZvlGNServices::GetBodyGNCells(body, cells, codes, counts);
}
QORGeometry_var QORMfTopoServices::GetBodyGeometry(const QORBody_var& body, int mode) {
  return QORZvlTopoServices::GetBodyGeometry(body, mode);
}
QORGeometry_var QORMfTopoServices::GetBodyGeometry(const QORBody_var& body, int mode, int dimension) {
  return QORZvlTopoServices::GetBodyGeometry(body, mode, dimension);
}
QORListValQORBaseUnknown_var QORMfTopoServices::GetBoundaryCells(const QORListValQORBaseUnknown_var& cells) {
  return QORZvlTopoServices::GetBoundaryCells(cells);
}
QORListValQORBaseUnknown_var QORMfTopoServices::GetBoundaryCells(const QORListValQORBaseUnknown_var& cells,
                                                                 const QORBody_var& body) {
  return QORZvlTopoServices::GetBoundaryCells(cells, body);
}
QORListValQORBaseUnknown_var QORMfTopoServices::GetBoundedCells(const QORListValQORBaseUnknown_var& cells,
                                                                const QORBody_var& body) {
  return QORZvlTopoServices::GetBoundedCells(cells, body);
}
QORListValQORBaseUnknown_var QORMfTopoServices::GetBoundedCells(const QORBaseUnknown_var& cell,
                                                                const QORBody_var& body) {
  return QORZvlTopoServices::GetBoundedCells(cell, body);
}
QORGeometry_var QORMfTopoServices::GetCellGeometry(const QORBaseUnknown_var& cell) {
  return QORZvlGNServices::GetCellGeometry(cell);
}
QORCell_var QORMfTopoServices::GetCellIntersection(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second) {
  return QORZvlTopoServices::GetCellIntersection(first, second);
}
int QORMfTopoServices::GetCommonNeighborsCells(const QORListValQORBaseUnknown_var& cells, const QORBody_var& body,
                                               QORListValQORBaseUnknown_var& out) {
  return QORZvlTopoServices::GetCommonNeighborsCells(cells, body, out);
}
int QORMfTopoServices::GetFaceOrientation(const QORBaseUnknown_var& face, const QORBody_var& body) {
  return QORZvlGNServices::GetFaceOrientation(face, body);
}
short QORMfTopoServices::GetLowDimension(const QORBody_var& body) { return QORZvlGNServices::GetLowDimension(body); }
int QORMfTopoServices::IsABorderCell(const QORCell_var& cell, const QORBody_var& body) {
  return QORZvlGNServices::IsABorderCell(cell, body);
}
int QORMfTopoServices::IsAGNCell(const QORCell_var& cell, const QORBody_var& body, QORMfBRepAccessElementType& type) {
  int code = MfUndeterminedElement;
  const int followed = QORZvlGNServices::IsAGNCell(cell, body, code);
  type = static_cast<QORMfBRepAccessElementType>(code);
  return followed;
}
int QORMfTopoServices::IsAWireEdge(const QORCell_var& cell, const QORBody_var& body) {
  return QORZvlGNServices::IsAWireEdge(cell, body);
}
int QORMfTopoServices::IsAWireVertex(const QORCell_var& cell, const QORBody_var& body) {
  return QORZvlGNServices::IsAWireVertex(cell, body);
}
unsigned char QORMfTopoServices::IsConfused(const QORGeometry_var& first, const QORGeometry_var& second) {
  return QORZvlGNServices::IsConfused(first, second);
}
unsigned char QORMfTopoServices::WithSameFond(const QORCell_var& cell, const QORCell_var& reference,
                                              QORGeometry_var& geometry) {
  return QORZvlGNServices::WithSameFond(cell, reference, geometry);
}

unsigned char QORMfTopoServices::WithSameFond(const QORListValQORBaseUnknown_var& cells, QORGeometry_var& geometry) {
  geometry = nullptr;
  QORBaseUnknown_var reference;
  int met = 0;
  for (const QORBaseUnknown_var& cell : cells) {
    if (!cell) continue;
    ++met;
    if (!reference) {
      reference = cell;
      continue;
    }
    if (!QORZvlGNServices::WithSameFond(cell, reference, geometry)) return 0;
  }
  if (met == 1) geometry = GetCellGeometry(reference);
  return 1;
}

int QORMfTopoServices::GetBodyGNCells(const QORBody_var& body, int dimension, QORListValQORBaseUnknown_var& cells,
                                      QORRawCollint& elementTypes, QORRawCollint& followedFlags,
                                      QORRawCollint& dimensions, int& followed) {
  return QORZvlGNServices::GetBodyGNCells(body, dimension, cells, elementTypes, followedFlags, dimensions, followed);
}
unsigned char QORMfTopoServices::CheckForQORCreateTopCreateDomains(const QORBaseUnknown_var& body,
                                                                   const QORListValQORBaseUnknown_var& cells) {
  return QORZvlTopoServices::CheckForQORCreateTopCreateDomains(QORBody_var(dynamic_cast<QORBody*>(body.Get())), cells);
}
HRESULT QORMfTopoServices::CreateTopCreateDomains(const QORBody_var& body, const QORListValQORBaseUnknown_var& cells,
                                                  const QORRawCollint& orientations, QORListPtrQORDomain& domains,
                                                  double tolerance, QORTopData& topData) {
  return QORZvlTopoServices::CreateTopCreateDomains(body, cells, orientations, domains, tolerance, topData);
}
QOREdge_var QORMfTopoServices::GetCommonEdge(const QORFace_var& first, const QORFace_var& second,
                                             const QORIPrtContainer_var& container) {
  return QORZvlTopoServices::GetCommonEdge(first, second, container);
}
