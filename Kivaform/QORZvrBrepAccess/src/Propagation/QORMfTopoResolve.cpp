// The cell intersections of intersection edges: the kernel's common edges of two face lists, the contact
// edges of a list with the rest of its body, and the edges inside one list.

#include "Kivaform/QORZvrBrepAccess/QORMfTopoResolve.h"

#include "Host/Kernel/QORPGMTopGNCommonEdges.h"
#include "Host/Kernel/QORPGMTopologicalBasic.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Naming/QORGngTopoServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBrepTools.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"

namespace {

constexpr QORTrail kIntersectTrail{"QORMfTopoResolve::GetCellsIntersect"};
constexpr QORTrail kZyvaTrail{"QORMfTopoResolve::ZyvaCellsIntersect"};
constexpr QORTrail kContactTrail{"QORMfTopoResolve::ContactEdgesOnList"};
constexpr QORTrail kInternalTrail{"QORMfTopoResolve::InternalEdgesOnList"};

/// Failure numbers: a missing body or an unknown kind, and a failure of the kernel.
constexpr int kNoBodyOrKind = 27;
constexpr int kKernelFailure = 161;
/// Cell kind of the list conversions: faces only.
constexpr int kFaces = 2;

/// The intersection kind of a resolution mode; 0 for a mode it has none for.
int KindOfMode(int mode) {
  // These numbers are later compared with CommonEdges, ContactEdges and InternalEdges, so both
  // sets must stay in step. The 0 of the default case is what GetCellsIntersect refuses with 9002.
  switch (mode) {
    case QORIMfIntersectionEdge::GeneratedEdges:
    case QORIMfIntersectionEdge::ListAgainstList:
      return 1;
    case QORIMfIntersectionEdge::ListAgainstCurrent:
      return 3;
    case QORIMfIntersectionEdge::FreeEdges:
      return 2;
    default:
      return 0;
  }
}

/// Runs `work`, which answers a failure number; a thrown host error leaves the breadcrumb, is flushed and
/// becomes a failure of the kernel.
template <class Work>
int GuardNumber(const QORTrail& trail, int code, Work&& work) {
  // Just the host's own error type is caught; an exception of another type passes through to the
  // caller.
  try {
    return work();
  } catch (const QORThrown& thrown) {
    trail.Leave(code);
    thrown.Flush();
    return kKernelFailure;
  }
}

/// Takes each face of `removed` out of `faces`; false when one of them is not there.
bool RemoveFaces(QORListPtrQORCell& faces, const QORListPtrQORCell& removed) {
  // Each position is looked up afresh, because a removal shifts the faces behind it. On false, the
  // faces found before the missing one have already been taken out.
  for (QORCell* face : removed) {
    const int position = faces.Locate(face);
    if (position == 0) return false;
    faces.RemovePosition(position);
  }
  return true;
}

}  // namespace

// Returns the kernel's own number, which the callers take as a failure when it is negative. The
// second list of values is required by the call and then dropped.
int QORMfTopoResolve::CommonEdgesOf(int version, QORBody* body, QORListPtrQORCell& faces1, QORListPtrQORCell& faces2,
                                    QORListPtrQORCell& edges, QORRawCollQORLONG32& values,
                                    QORListPtrQORDomain& domains) {
  // The version picks the algorithm and the last argument as a pair: from MfIE_R18GA on, the
  // second algorithm with 1, and before it the first with 0.
  const bool recent = version >= MfIE_R18GA;
  QORRawCollQORLONG32 secondValues;
  return QORPGMTopGN_CommonEdges(body, faces1, faces2, edges, values, domains, secondValues,
                                 recent ? QORRZLVersionCommonEdges2 : QORRZLVersionCommonEdges1, recent ? 1 : 0);
}

// Converts the face lists to cells, has ZyvaCellsIntersect find the edges, and checks them before
// handing them over. Results are appended to the caller's lists, which are not emptied first;
// `values` and `domains` may be null when they are not wanted.
HRESULT QORMfTopoResolve::GetCellsIntersect(int version, QORBody* body, QORListValQORBaseUnknown_var& faces1,
                                            QORListValQORBaseUnknown_var& faces2,
                                            const QORIMfIntersectionEdge::QORMfResolutionMode& mode,
                                            QORListValQORBaseUnknown_var& edges, QORRawCollint* values,
                                            QORListValQORBaseUnknown_var* domains) {
  return kIntersectTrail.Guard(9099, [&]() -> HRESULT {
    if (!body) return kIntersectTrail.Fail(9001);
    const int kind = KindOfMode(mode);
    if (kind == 0) return kIntersectTrail.Fail(9002);
    // An empty first list is a success with no edges, but the mode has been checked by then, so an
    // unknown mode still fails.
    if (faces1.IsEmpty()) return S_OK;
    QORListPtrQORCell first, second;
    if (FAILED(QORMfBrepTools::ListVUnknownToListPCell(faces1, first, kFaces))) return kIntersectTrail.Fail(9003);
    // The internal kind works on the first list alone, so the second is neither converted nor
    // checked for it.
    if (kind == CommonEdges || kind == ContactEdges) {
      if (FAILED(QORMfBrepTools::ListVUnknownToListPCell(faces2, second, kFaces))) return kIntersectTrail.Fail(9004);
      // Contact edges go on with an empty second list, because they are sought against the rest of
      // the body and that list merely excludes faces from it.
      if (kind == CommonEdges && second.IsEmpty()) return S_OK;
    }
    QORListPtrQORCell found;
    QORRawCollQORLONG32 foundValues;
    QORListPtrQORDomain foundDomains;
    if (ZyvaCellsIntersect(version, kind, body, first, second, found, foundValues, foundDomains) != 0)
      return kIntersectTrail.Fail(9005);
    // The loop reads the three lists by the same index, so a difference in size would pair an edge
    // with another edge's value or domain.
    if (found.Size() != foundValues.Size() || found.Size() != foundDomains.Size()) return kIntersectTrail.Fail(9006);
    for (int k = 1; k <= found.Size(); k++) {
      if (!found[k] || found[k]->GetDimension() != QORCellDimension::Edge) return kIntersectTrail.Fail(9007);
      edges.Append(QORBaseUnknown_var(found[k]));
      if (values) values->Append(foundValues[k]);
      if (domains) {
        // A missing domain is an error just for a caller who asked for domains.
        if (!foundDomains[k]) return kIntersectTrail.Fail(9008);
        domains->Append(QORBaseUnknown_var(foundDomains[k]));
      }
    }
    return S_OK;
  });
}

// Fills the edges and values according to the kind, then finds the domains in one step shared by
// all kinds. Returns 0 on success and a failure number otherwise. The output lists are emptied
// first, except when the body is missing, where they are left as they were.
int QORMfTopoResolve::ZyvaCellsIntersect(int version, int kind, QORBody* body, QORListPtrQORCell& faces1,
                                         QORListPtrQORCell& faces2, QORListPtrQORCell& edges,
                                         QORRawCollQORLONG32& values, QORListPtrQORDomain& domains) {
  if (!body) {
    kZyvaTrail.Leave(9101);
    return kNoBodyOrKind;
  }
  edges.RemoveAll();
  values.RemoveAll();
  domains.RemoveAll();
  const int number = GuardNumber(kZyvaTrail, 9199, [&]() -> int {
    int failure = 0;
    switch (kind) {
      case CommonEdges: {
        QORListPtrQORDomain kernelDomains;
        // The kernel's domains go to a local list and are dropped, so that all kinds get theirs
        // from the same service below.
        if (CommonEdgesOf(version, body, faces1, faces2, edges, values, kernelDomains) < 0) {
          kZyvaTrail.Leave(9102);
          return kKernelFailure;
        }
        break;
      }
      case InternalEdges:
        failure = InternalEdgesOnList(version, body, faces1, edges, values);
        if (failure != 0) {
          kZyvaTrail.Leave(9103);
          return failure;
        }
        break;
      case ContactEdges:
        failure = ContactEdgesOnList(version, body, faces1, faces2, edges, values);
        if (failure != 0) {
          kZyvaTrail.Leave(9104);
          return failure;
        }
        break;
      default:
        kZyvaTrail.Leave(9105);
        return kNoBodyOrKind;
    }
    // The domains are sought from the first face list, so this has to wait until the edges are
    // complete.
    failure = QORGngTopoServices::GetTopoEdgesDomains(body, faces1, edges, domains);
    if (failure != 0) kZyvaTrail.Leave(9106);
    return failure;
  });
  return number;
}

// Takes both lists out of the body's faces and intersects the first list with what is left. In a
// body of faces F1 to F6, with F1 in the first list and F2 in the second, F1 is intersected with
// F3 to F6, so an edge between F1 and F2 alone is not sought.
int QORMfTopoResolve::ContactEdgesOnList(int version, QORBody* body, QORListPtrQORCell& faces1,
                                         QORListPtrQORCell& faces2, QORListPtrQORCell& edges,
                                         QORRawCollQORLONG32& values) {
  if (!body) {
    kContactTrail.Leave(9301);
    return kNoBodyOrKind;
  }
  return GuardNumber(kContactTrail, 9399, [&]() -> int {
    QORListPtrQORCell others = body->GetAllCells(QORCellDimension::Face);
    if (!RemoveFaces(others, faces1)) {
      kContactTrail.Leave(9302);
      return kKernelFailure;
    }
    // The faces of the first list are already gone, so a face present in both lists is not found
    // here and the call fails.
    if (!RemoveFaces(others, faces2)) {
      kContactTrail.Leave(9303);
      return kKernelFailure;
    }
    // The kernel's domains are not the ones asked: the caller takes the edges' domains afterwards.
    QORListPtrQORDomain kernelDomains;
    if (CommonEdgesOf(version, body, faces1, others, edges, values, kernelDomains) < 0) {
      kContactTrail.Leave(9304);
      return kKernelFailure;
    }
    return 0;
  });
}

// Walks the boundary of each face and keeps the edges whose two neighbours are both in the list.
// The version plays no part in this.
int QORMfTopoResolve::InternalEdgesOnList(int, QORBody* body, QORListPtrQORCell& faces, QORListPtrQORCell& edges,
                                          QORRawCollQORLONG32& values) {
  if (!body) {
    kInternalTrail.Leave(9201);
    return kNoBodyOrKind;
  }
  return GuardNumber(kInternalTrail, 9299, [&]() -> int {
    for (QORCell* face : faces) {
      if (!face) {
        kInternalTrail.Leave(9202);
        return kKernelFailure;
      }
      if (!body->ContainsCell(face)) {
        kInternalTrail.Leave(9203);
        return kKernelFailure;
      }
      for (QORCell* edge : body->GetBoundaryCells(face)) {
        const QORListPtrQORCell bounded = QORPGMTopologicalBasic::GetBnddCells(edge, body);
        // The size is tested before the entries are read. An edge bounding one face, or three, is
        // passed over even if all of them are in the list.
        if (bounded.Size() != 2 || !faces.Locate(bounded[1]) || !faces.Locate(bounded[2])) continue;
        // An edge inside the list is met once from each of its two faces; the second meeting is
        // dropped here.
        if (edges.Locate(edge)) continue;
        edges.Append(edge);
        // The 0 keeps the values as long as the edges, which GetCellsIntersect checks.
        values.Append(0);
      }
    }
    return 0;
  });
}
