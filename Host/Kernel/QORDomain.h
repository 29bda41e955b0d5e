#pragma once
// A domain: a connected part of a body, with the cells it holds. A solid's domain (a lump) holds one
// volume and the faces, edges and vertices of its boundary; a skin's domain (a shell) holds faces; a
// wire's domain holds edges; a point's domain holds one vertex. Domains are shared between the bodies
// that hold them.

#include "Host/Kernel/QORCell.h"

class QORDomain : public QORTopology {
  QOR_CLASS(QORDomain);

 public:
  QORGeometryType GetGeometryType() const override { return QORGeometryType::Domain; }
  /// The lowest and the highest dimension of its cells' tops: 3 for a lump, 2 a shell, 1 a wire, 0 a point.
  short GetLowDimension() const;
  short GetHighDimension() const;
  /// Its cells in stable order (by tag); dimension -1 for all.
  int GetNbCells(short dimension = -1) const;
  QORListPtrQORCell GetCells(short dimension = -1) const;
  /// The cell at `position` among all its cells, from 1.
  QORCell* GetCell(int position) const;
  int ContainsCell(const QORCell* cell) const;
  QORMathBox GetBoundingBox() const override;
  /// 1 for a closed wire, a closed shell and a lump.
  int IsClosed() const;
  /// The orientation of the cell in this domain: 1 or -1 for a face of a shell or lump, an edge of a
  /// wire; 2 when the cell lies in it both ways (a seam), 0 when no sense applies or it is not here.
  short GetCellOrientation(const QORCell* cell) const;

 private:
  friend class QORKernelAccess;
  using QORTopology::QORTopology;
};
using QORDomain_var = QORHandle<QORDomain>;
using QORListPtrQORDomain = QORList<QORDomain*>;
