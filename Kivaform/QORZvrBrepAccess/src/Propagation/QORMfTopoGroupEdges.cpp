// The grouping of edges into chains: each start edge is propagated, and the chains come one after the other.

#include "Kivaform/QORZvrBrepAccess/QORMfTopoGroupEdges.h"

#include <memory>

#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBrepTools.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfTopoPropagator.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"

namespace {

// Grows chains of edges from start edges and returns them as one flat edge list plus a list of
// chain sizes. MakeGroups is the handle-based entry: it converts its lists to raw cells and
// domains, calls PropagAndGroup, then converts the results back. PropagAndGroup settles one
// orientation per start edge, runs a propagator on the body and reports where each start landed.
// Lists are numbered from 1, and each failing step has its own code, 90xx in MakeGroups and 92xx
// in the propagation.
constexpr QORTrail kMakeTrail{"QORMfTopoGroupEdges::MakeGroups"};
constexpr QORTrail kPropagTrail{"QORMfTopoGroupEdges::PropagAndGroup"};
/// Cell kind of the list conversions: edges only.
constexpr int kEdges = 1;

// The flag is read on the first call and kept, so a later change to it has no effect in the same
// process.
int ManageOrientationSwitch() {
  static const int value = QORMfBRepFLAGS::SEMANTIC_EDGE_MANAGE_ORIENTATION();
  return value;
}

// A null handle or one that is not a domain fails the whole conversion; skipping it would shift
// the domains after it against their edges.
HRESULT HandlesToDomains(const QORListValQORBaseUnknown_var& handles, QORListPtrQORDomain& domains) {
  for (int i = 1; i <= handles.Size(); i++) {
    auto* domain = dynamic_cast<QORDomain*>(handles[i].Get());
    if (!domain) return kMakeTrail.Fail(9004);
    domains.Append(domain);
  }
  return S_OK;
}

HRESULT DomainsToHandles(const QORListPtrQORDomain& domains, QORListValQORBaseUnknown_var& handles) {
  for (int i = 1; i <= domains.Size(); i++) {
    if (!domains[i]) return kMakeTrail.Fail(9007);
    handles.Append(QORBaseUnknown_var(domains[i]));
  }
  return S_OK;
}

/// The orientation handed to the propagator for each start edge, by the orientation mode.
HRESULT StartOrientations(int mode, const QORListPtrQORCell& starts, const QORRawCollint* requested,
                          const QORListPtrQORCell& edges, const QORRawCollint& edgeOrientations,
                          QORRawCollint& departure) {
  // Mode 2 takes the requested orientations unchanged, so a start edge need not be found among the
  // edges here.
  if (mode == 2) {
    if (requested) departure = *requested;
    return S_OK;
  }
  for (int k = 1; k <= starts.Size(); k++) {
    const int position = edges.Locate(starts[k]);
    if (position == 0 || position > edgeOrientations.Size()) return kPropagTrail.Fail(mode == 3 ? 9211 : 9203);
    const int edgeOrientation = edgeOrientations[position];
    // Modes 0 and 1 both end here with the edge's own orientation, as does mode 3 when nothing was
    // requested.
    if (mode != 3 || !requested) {
      departure.Append(edgeOrientation);
      continue;
    }
    if (k > requested->Size()) return kPropagTrail.Fail(9212);
    // In mode 3 the requested value is relative to the edge's own orientation: requested 1 on an
    // edge at -1 departs at -1, and -1 on -1 departs at 1. As the factors are integers, the test
    // below also rejects a 0 or any other value in either of them.
    const int product = (*requested)[k] * edgeOrientation;
    if (product != 1 && product != -1) return kPropagTrail.Fail(9212);
    // This mark is left when the edge's own orientation is -1, the next one when the requested one
    // is -1. Neither stops the loop.
    if (product != (*requested)[k]) kPropagTrail.Leave(-position);
    if (product != edgeOrientation) kPropagTrail.Leave(-position);
    departure.Append(product);
  }
  return S_OK;
}

HRESULT Propagate(int version, int type, QORBody* body, const QORListPtrQORCell& starts, const QORRawCollint* departure,
                  QORListPtrQORCell& outEdges, QORRawCollint& outSizes, QORRawCollint* outOrientations,
                  QORListPtrQORDomain* outDomains) {
  const auto propagator = std::make_unique<QORMfTopoPropagator>(version, type, body);
  if (!propagator) return kPropagTrail.Fail(9204);
  // The start edges must be set before Run, and GetResult reads what Run produced.
  if (FAILED(propagator->SetDepartEdges(starts, departure))) return kPropagTrail.Fail(9205);
  if (FAILED(propagator->Run())) return kPropagTrail.Fail(9206);
  if (FAILED(propagator->GetResult(outEdges, outSizes, outOrientations, outDomains))) return kPropagTrail.Fail(9207);
  return S_OK;
}

}  // namespace

int QORMfTopoGroupEdges::OrientationMode(int version, bool withStartOrientations) {
  const int manage = ManageOrientationSwitch();
  if (!withStartOrientations || manage <= 0) return 0;
  int mode = 2;
  // The version is tested before the switch: below this version the mode is 1 even with a switch
  // of 102 or more.
  if (version < MfIE_R20SP4HFAA)
    mode = 1;
  else if (version == MfIE_R20SP4HFBB || manage >= 102)
    mode = 3;
  // This comes last because it overrides the mode chosen above; a switch of 100 or more bypasses
  // it.
  if (manage < 100 && QORMfIntersectEdgeServices::OKVersionManageOrientationCC(version)) mode = 0;
  return mode;
}

HRESULT QORMfTopoGroupEdges::PropagAndGroup(int version, int type, QORBody* body, const QORListPtrQORCell* startEdges,
                                            const QORRawCollint* startOrientations, const QORListPtrQORCell*,
                                            const QORListPtrQORCell& edges, const QORRawCollint* edgeOrientations,
                                            const QORListPtrQORDomain* domains, QORListPtrQORCell& outEdges,
                                            QORRawCollint& outSizes, QORRawCollint* outOrientations,
                                            QORListPtrQORDomain* outDomains, QORRawCollint* outStartPositions) {
  // An empty list of start orientations gives none: each start edge then takes its own orientation among the
  // edges, as in the modes that read them.
  const int mode = OrientationMode(version, startOrientations && startOrientations->Size() > 0);
  return kPropagTrail.Guard(9299, [&]() -> HRESULT {
    // Orientations go in and out together, and so do domains below: giving only one side of a pair
    // is an error.
    if ((edgeOrientations == nullptr) != (outOrientations == nullptr)) return kPropagTrail.Fail(9201);
    if ((domains == nullptr) != (outDomains == nullptr)) return kPropagTrail.Fail(9202);
    const QORListPtrQORCell& starts = startEdges ? *startEdges : edges;
    QORRawCollint departure;
    if (edgeOrientations) {
      // Without a start list the starts are the edges themselves, so their orientations already
      // match by position and the mode plays no part.
      if (!startEdges)
        departure = *edgeOrientations;
      else if (FAILED(StartOrientations(mode, starts, startOrientations, edges, *edgeOrientations, departure)))
        return E_FAIL;
    }
    // Without edge orientations the propagator gets a null departure, and any start orientations
    // passed in are ignored.
    if (FAILED(Propagate(version, type, body, starts, edgeOrientations ? &departure : nullptr, outEdges, outSizes,
                         outOrientations, outDomains)))
      return E_FAIL;
    // Each entry is a position in the flat edge list, not a chain number: with sizes 3 and 2,
    // position 4 lies in the second chain. Entries are appended without clearing the list.
    if (outStartPositions)
      for (int k = 1; k <= starts.Size(); k++) outStartPositions->Append(outEdges.Locate(starts[k]));
    return S_OK;
  });
}

HRESULT QORMfTopoGroupEdges::MakeGroups(
    int version, int type, QORBody* body, const QORListValQORBaseUnknown_var* startEdges,
    const QORRawCollint* startOrientations, const QORListValQORBaseUnknown_var*,
    const QORListValQORBaseUnknown_var& edges, const QORRawCollint* edgeOrientations,
    const QORListValQORBaseUnknown_var* domains, QORListValQORBaseUnknown_var& outEdges, QORRawCollint& outSizes,
    QORRawCollint* outOrientations, QORListValQORBaseUnknown_var* outDomains, QORRawCollint* outStartPositions) {
  if (!body) return kMakeTrail.Fail(9001);
  return kMakeTrail.Guard(9099, [&]() -> HRESULT {
    // Clearing comes before the inputs are read, so outEdges must not be the same list as edges or
    // startEdges; likewise outOrientations and edgeOrientations.
    outEdges.RemoveAll();
    outSizes.RemoveAll();
    QORListPtrQORCell cells;
    if (FAILED(QORMfBrepTools::ListVUnknownToListPCell(edges, cells, kEdges))) return kMakeTrail.Fail(9002);
    QORListPtrQORCell starts;
    if (startEdges && FAILED(QORMfBrepTools::ListVUnknownToListPCell(*startEdges, starts, kEdges)))
      return kMakeTrail.Fail(9003);
    QORListPtrQORDomain inDomains;
    if (domains && FAILED(HandlesToDomains(*domains, inDomains))) return E_FAIL;
    if (outDomains) outDomains->RemoveAll();
    if (outOrientations) outOrientations->RemoveAll();
    QORListPtrQORCell grouped;
    QORListPtrQORDomain groupedDomains;
    // A null start list stays null rather than becoming empty, because null makes every edge a
    // start while an empty list gives none. Sizes and orientations go straight to the caller's
    // lists, whereas edges and domains need converting back afterwards.
    if (FAILED(PropagAndGroup(version, type, body, startEdges ? &starts : nullptr, startOrientations, nullptr, cells,
                              edgeOrientations, domains ? &inDomains : nullptr, grouped, outSizes, outOrientations,
                              outDomains ? &groupedDomains : nullptr, outStartPositions)))
      return kMakeTrail.Fail(9005);
    if (FAILED(QORMfBrepTools::ListPCellToListVUnknown(grouped, outEdges, kEdges))) return kMakeTrail.Fail(9006);
    if (outDomains) return DomainsToHandles(groupedDomains, *outDomains);
    return S_OK;
  });
}
