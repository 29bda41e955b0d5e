#pragma once
// The edges where sets of faces of a body meet, as the resolution modes of intersection edges ask them.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORPGMTopGNCommonEdges.h"
#include "Host/Runtime/QORList.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"

/// Finds the edges shared by the faces of two lists, the edges between a list of faces and the rest of the
/// body, or the edges inside one list, with a signed value per edge (the edge's orientation for the
/// resolution) and the domain of each edge.
class QORMfTopoResolve {
 public:
  QORMfTopoResolve() = delete;

  /// The edges that the resolution mode asks for, appended to `edges` with their values and domains when
  /// those outputs are given; the outputs are not emptied first. E_FAIL with a breadcrumb.
  static HRESULT GetCellsIntersect(int version, QORBody* body, QORListValQORBaseUnknown_var& faces1,
                                   QORListValQORBaseUnknown_var& faces2,
                                   const QORIMfIntersectionEdge::QORMfResolutionMode& mode,
                                   QORListValQORBaseUnknown_var& edges, QORRawCollint* values,
                                   QORListValQORBaseUnknown_var* domains);

 private:
  /// The kinds of intersection: common edges of two lists, internal edges of one list, contact edges of a
  /// list with the rest of the body.
  enum Kind : int { CommonEdges = 1, InternalEdges = 2, ContactEdges = 3 };

  /// 0, or the number of the failure: 27 for a missing body or an unknown kind, 161 for the kernel.
  static int ZyvaCellsIntersect(int version, int kind, QORBody* body, QORListPtrQORCell& faces1,
                                QORListPtrQORCell& faces2, QORListPtrQORCell& edges, QORRawCollQORLONG32& values,
                                QORListPtrQORDomain& domains);
  /// The edges between the first list and the faces of the body in neither list.
  static int ContactEdgesOnList(int version, QORBody* body, QORListPtrQORCell& faces1, QORListPtrQORCell& faces2,
                                QORListPtrQORCell& edges, QORRawCollQORLONG32& values);
  /// The edges between two faces of the list, each once, with the value 0.
  static int InternalEdgesOnList(int version, QORBody* body, QORListPtrQORCell& faces, QORListPtrQORCell& edges,
                                 QORRawCollQORLONG32& values);
  /// The kernel's common-edge search between two lists, with the options of the version.
  static int CommonEdgesOf(int version, QORBody* body, QORListPtrQORCell& faces1, QORListPtrQORCell& faces2,
                           QORListPtrQORCell& edges, QORRawCollQORLONG32& values, QORListPtrQORDomain& domains);
};
