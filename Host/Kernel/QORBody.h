#pragma once
// A body: the result of a kernel operation, made of domains that hold cells. Bodies are never changed by
// the operations that read them; an operation makes a new body, which shares with its operands every
// cell the operation left alone.
//
// Order. Cells are listed in a stable order: by tag, which is the order in which the factory made them,
// so that a body read back from a stream lists its cells as it did before. Neighbourhood queries answer
// in that order too.
//
// Neighbourhoods (how the naming reads a body):
// - GetEdgeFaces: the faces of an edge. A seam edge gives its face twice, once per side; a free edge of
//   a skin gives one face; a wire edge none.
// - GetFaceEdges, GetFaceVertices: the boundary of a face. A seam edge is listed once.
// - GetFaceLoops: the boundary of a face loop by loop, each in the order it runs.
// - GetVertexFaces, GetVertexEdges: what meets at a vertex.
// Degenerate edges (poles, apexes) are not cells: no query answers them (see QOREdge.h).

#include <memory>
#include <vector>

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORDomain.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Kernel/QORVolume.h"
#include "Host/Math/QORMathBox.h"

class QORBodyData;
class QORRZLCoordSystemBodyAttr;
class QORTopData;

/// A cell that another cell bounds, with the side on which it lies: 1 or -1 as the bounding cell runs
/// in it (an edge in its face, a face on its volume), 2 when it lies in it both ways.
struct QORBoundedCell {
  QORCell* cell = nullptr;
  int side = 0;
};

/// How the edges and vertices of a body bound one another, as the neighbourhood queries give it, taken
/// in one walk of the body's faces and edges instead of a query for each cell.
struct QORBodyBoundaries {
  /// For each edge, in the order of GetAllCells(1): how many faces GetEdgeFaces gives it, 2 standing for
  /// two or more.
  std::vector<int> edgeFaces;
  /// For each vertex, in the order of GetAllCells(0): whether GetVertexEdges gives it any edge, and whether
  /// one of those edges has exactly one face.
  std::vector<bool> vertexOnEdge, vertexOnFreeEdge;
};

class QORBody : public QORGeometry {
  QOR_CLASS(QORBody);

 public:
  ~QORBody() override;
  QORGeometryType GetGeometryType() const override { return QORGeometryType::Body; }

  int GetNbDomains() const;
  /// The domain at `position`, from 1; null outside.
  QORDomain* GetDomain(int position) const;
  QORListPtrQORDomain GetDomains() const;

  /// The cells of a dimension (-1 for all, volumes included), in stable order.
  QORListPtrQORCell GetAllCells(short dimension = -1) const;
  void GetAllCells(QORListPtrQORCell& cells, short dimension = -1) const { cells = GetAllCells(dimension); }
  int GetNbCells(short dimension = -1) const;
  int ContainsCell(const QORCell* cell) const;
  /// The lowest and the highest dimension of its domains; -1 for a body without domain.
  short GetLowDimension() const;
  short GetHighDimension() const;
  QORMathBox GetBoundingBox() const override;

  QORListPtrQORFace GetEdgeFaces(const QOREdge* edge) const;
  QORListPtrQORVertex GetEdgeVertices(const QOREdge* edge) const;
  QORListPtrQOREdge GetFaceEdges(const QORFace* face) const;
  /// The loops of a face: for each of its wires (the outer one first), its edges in the order the wire runs
  /// them. A seam edge comes twice in its loop, once for each side; degenerate edges are left out.
  QORList<QORListPtrQOREdge> GetFaceLoops(const QORFace* face) const;
  QORListPtrQORVertex GetFaceVertices(const QORFace* face) const;
  QORListPtrQORFace GetVertexFaces(const QORVertex* vertex) const;
  QORListPtrQOREdge GetVertexEdges(const QORVertex* vertex) const;
  /// The cells that `cell` bounds in this body, one step up in dimension, with their sides.
  QORList<QORBoundedCell> GetBoundedCells(const QORCell* cell) const;
  /// The cells of one step down in dimension that bound `cell`.
  QORListPtrQORCell GetBoundaryCells(const QORCell* cell) const;
  /// The domains of the body that hold the cell, each with the cell's orientation in it.
  QORList<std::pair<QORDomain*, short>> GetCellDomains(const QORCell* cell) const;
  /// The whole body's boundaries at once; keeps no neighbourhood.
  QORBodyBoundaries GetBoundaries() const;
  /// The neighbourhood of `cells`: with `sameDimension` 1, the cells of the same dimension that share a
  /// boundary cell with one of them (faces through an edge, edges through a vertex), not counting the
  /// given ones; with 0, their boundary cells as well. `depth` 0 takes one ring, n > 0 grows n more rings.
  QORListPtrQORCell GetNeighborhood(const QORListPtrQORCell& cells, int sameDimension, int depth) const;

  /// Building by hand: adds a domain (held, not copied), then Completed makes the body usable.
  void AddDomain(QORDomain* domain);
  /// Freezes a body built by hand; `name` names the operation for dumps. Bodies made by operators come
  /// completed. Querying a body that is not completed completes it.
  void Completed(int flag, const char* name, QORTopData* topData = nullptr);
  int IsCompleted() const;

  /// The attribute that makes the body an axis system; null for any other body.
  QORRZLCoordSystemBodyAttr* GetCoordSystemAttribute() const;
  void SetCoordSystemAttribute(QORRZLCoordSystemBodyAttr* attribute);

  const QORBodyData& Data() const { return *data_; }

 private:
  friend class QORKernelAccess;
  QORBody(QORGeoFactory* factory, std::int32_t tag);
  void EnsureCompleted() const;
  /// What Completed does, the body's lists taking the cells they share with those of `like`, a completed body of
  /// the same factory, in their order (see QOROrderLike).
  void Complete(const QORBody* like);
  std::unique_ptr<QORBodyData> data_;
};
using QORBody_var = QORHandle<QORBody>;
using QORListPtrQORBody = QORList<QORBody*>;
using QORListValQORBody_var = QORList<QORBody_var>;
