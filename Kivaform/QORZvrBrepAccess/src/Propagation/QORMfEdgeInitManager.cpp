// The edge-init manager: where the initial edge's ends and its two neighbours in the chain lay at the last
// resolution that passed, and whether a neighbour now touches the initial edge at another end with its far
// vertex moved (the initial edge was cut).

#include "Kivaform/QORZvrBrepAccess/QORMfEdgeInitManager.h"

#include <algorithm>
#include <vector>

#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/src/QORStopCode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

// Detects that the initial edge was cut by comparing its surroundings with those at the last
// resolution that passed. VerifyAndSet drives the work: it reads the chain around the initial
// edges, compares it with the memory and, if nothing changed, records the new state. What is kept
// are locations, which are resolved to nodes of the current scope at each comparison. The memory
// is mirrored in the owner's attributes, read on the first comparison after a clear and written
// back after each recording. A detected change leaves it untouched.
constexpr int kLocationCount = 6;

using QORStopCode::Failure;

/// The first node of a vertex in the scope; null for an absent vertex or one without node.
QORBrpObject* VertexNodeIn(QORBrpScope* scope, const QORCell_var& vertex) {
  if (!scope || !vertex) return nullptr;
  QORListPtrQORBrpObject nodes;
  scope->FindNodesAssociatedToObject(vertex, nodes);
  return nodes.IsEmpty() ? nullptr : nodes[1];
}

/// The nodes of the scope at a location; none for an unknown location.
QORListPtrQORBrpObject NodesAt(QORBrpScope* scope, const QORBrpLocation_var& location) {
  if (!scope || !location) return {};
  return location->Locate(*scope);
}

// A null node is never held, so a missing vertex matches no end. The const_cast only fits the
// pointer to the list's search.
bool Holds(const QORListPtrQORBrpObject& nodes, const QORBrpObject* node) {
  return node && nodes.Locate(const_cast<QORBrpObject*>(node)) != 0;
}

/// The location of a vertex's first node, null when it has none.
QORBrpLocation_var LocationOf(QORBrpScope* scope, const QORCell_var& vertex) {
  const QORBrpObject* node = VertexNodeIn(scope, vertex);
  return node ? QORBrpLocation::OfNode(node, 2) : QORBrpLocation_var();
}

QOREdge* EdgeOf(const QORBaseUnknown_var& object) { return dynamic_cast<QOREdge*>(object.Get()); }

/// The first two vertices of an edge in the body; null for those it lacks.
std::array<QORCell_var, 2> VerticesOf(const QORBody* body, const QOREdge* edge) {
  std::array<QORCell_var, 2> vertices;
  if (!body || !edge) return vertices;
  const QORListPtrQORVertex found = body->GetEdgeVertices(edge);
  // Kernel lists count from 1 and the array from 0. An edge with a single vertex leaves the second
  // entry null.
  for (int i = 1; i <= std::min(2, found.Size()); ++i) vertices[i - 1] = QORCell_var(found[i]);
  return vertices;
}

/// Whether two edges of the body form one connected group (the same edge, or sharing a vertex).
bool Connected(const QORBody* body, const QOREdge* first, const QOREdge* second) {
  if (!body || !first || !second) return false;
  // Needed when the chain has a single edge: wrapping round then makes that edge its own
  // neighbour.
  if (first == second) return true;
  const QORListPtrQORVertex around = body->GetEdgeVertices(second);
  for (QORVertex* vertex : body->GetEdgeVertices(first))
    if (around.Locate(vertex)) return true;
  return false;
}

}  // namespace

QORMfEdgeInitManager::QORMfEdgeInitManager(QORMfIntersectionEdge* owner) : _owner(owner) {}

QORMfEdgeInitManager::~QORMfEdgeInitManager() {
  // Reset runs with mode 0, so destruction clears only this object's memory and writes nothing to
  // the owner's attributes.
  _owner = nullptr;
  _retrieved = 0;
  Reset(0);
}

void QORMfEdgeInitManager::Reset(int mode) {
  ClearMemory();
  // Mode 1 also writes the blank state to the owner. With any other mode the owner keeps its
  // attributes, and the next comparison loads them again because ClearMemory has reset _retrieved.
  if (mode == 1) StoreAttributes();
}

void QORMfEdgeInitManager::ClearMemory() {
  _retrieved = 0;
  _resultFeature = 0;
  _firstTouch = 0;
  _secondTouch = 0;
  for (auto& location : _endLocations) location = {};
  for (auto& pair : _neighbourLocations)
    for (auto& location : pair) location = {};
}

void QORMfEdgeInitManager::SetEndLocation(int index, const QORBrpLocation_var& location) {
  // Indices are 1 or 2; others are ignored without an error.
  if (index == 1 || index == 2) _endLocations[index - 1] = location;
}

void QORMfEdgeInitManager::SetNeighbourLocation(int neighbour, int vertex, const QORBrpLocation_var& location) {
  if ((neighbour == 1 || neighbour == 2) && (vertex == 1 || vertex == 2))
    _neighbourLocations[neighbour - 1][vertex - 1] = location;
}

HRESULT QORMfEdgeInitManager::RetrieveAttributes() {
  return QORStopCode::RunLeaving("QORMfEdgeInitManager::RetrieveAttributes", 99199, [&]() -> HRESULT {
    if (!_owner) throw Failure{9910};
    if (FAILED(_owner->GetInfoInit(_firstTouch, _secondTouch))) throw Failure{9911};
    QORListValQORBrpLocation_var locations;
    if (FAILED(_owner->GetLocationsInit(locations))) throw Failure{9912};
    // Two ends plus two vertices for each of two neighbours make six. Another size means the
    // positions below cannot be trusted to hold what they are read as.
    if (locations.Size() != kLocationCount) throw Failure{9913};
    SetEndLocation(1, locations[1]);
    SetEndLocation(2, locations[2]);
    SetNeighbourLocation(1, 1, locations[3]);
    SetNeighbourLocation(1, 2, locations[4]);
    SetNeighbourLocation(2, 1, locations[5]);
    SetNeighbourLocation(2, 2, locations[6]);
    // Read last on purpose of order: if an earlier step fails after a clear, the feature number is
    // still 0, which CompareWithMemory takes as having no memory.
    if (FAILED(_owner->GetFeatureResInit(_resultFeature))) throw Failure{9914};
    return S_OK;
  });
}

HRESULT QORMfEdgeInitManager::StoreAttributes() {
  return QORStopCode::RunLeaving("QORMfEdgeInitManager::StoreAttributes", 99299, [&]() -> HRESULT {
    if (!_owner) throw Failure{9920};
    QORListValQORBrpLocation_var locations;
    // The order written here is the one RetrieveAttributes expects: ends 1 and 2, then both
    // vertices of neighbour 1, then those of neighbour 2. Both methods must change together. Null
    // locations are appended too, so the count stays six.
    for (const auto& location : _endLocations) locations.Append(location);
    for (const auto& pair : _neighbourLocations)
      for (const auto& location : pair) locations.Append(location);
    if (FAILED(_owner->SetInfoInit(_firstTouch, _secondTouch))) throw Failure{9921};
    if (FAILED(_owner->SetLocationsInit(locations))) throw Failure{9922};
    const HRESULT status = _owner->SetFeatureResInit(_resultFeature);
    if (FAILED(status)) throw Failure{9923};
    return status;
  });
}

HRESULT QORMfEdgeInitManager::ChercherCommune(QORBrpScope* scope, const QORCell_var& first, const QORCell_var& second,
                                              const QORBrpLocation_var& firstEnd, const QORBrpLocation_var& secondEnd,
                                              int& touch) {
  touch = 0;
  return QORStopCode::RunLeaving("QORMfEdgeInitManager::ChercherCommune", 9299, [&]() -> HRESULT {
    if (!scope) throw Failure{9201};
    const QORBrpObject* a = VertexNodeIn(scope, first);
    const QORBrpObject* b = VertexNodeIn(scope, second);
    const auto atFirst = NodesAt(scope, firstEnd);
    const auto atSecond = NodesAt(scope, secondEnd);
    // The first end is tested first, so a neighbour that touches both ends is recorded as 1; 0
    // means it touches neither.
    if (Holds(atFirst, a) || Holds(atFirst, b))
      touch = 1;
    else if (Holds(atSecond, a) || Holds(atSecond, b))
      touch = 2;
    return S_OK;
  });
}

HRESULT QORMfEdgeInitManager::ChercherChangement(QORBrpScope* scope, int storedTouch, const QORCell_var& first,
                                                 const QORCell_var& second, const QORBrpLocation_var& firstEnd,
                                                 const QORBrpLocation_var& secondEnd,
                                                 const QORBrpLocation_var& storedFirst,
                                                 const QORBrpLocation_var& storedSecond, int& changed) {
  changed = 0;
  return QORStopCode::RunLeaving("QORMfEdgeInitManager::ChercherChangement", 9199, [&]() -> HRESULT {
    if (!scope) throw Failure{9101};
    const QORBrpObject* a = VertexNodeIn(scope, first);
    const QORBrpObject* b = VertexNodeIn(scope, second);
    const auto e1 = NodesAt(scope, firstEnd);
    const auto e2 = NodesAt(scope, secondEnd);
    const auto n1 = NodesAt(scope, storedFirst);
    const auto n2 = NodesAt(scope, storedSecond);
    // These three tests reject layouts where the end touched is ambiguous: one vertex lying at
    // both ends, both vertices lying at the same end, or the neighbour spanning from one end to
    // the other. The caller counts such a failure as no change.
    if ((Holds(e1, a) && Holds(e2, a)) || (Holds(e1, b) && Holds(e2, b))) throw Failure{9102};
    if ((Holds(e1, a) && Holds(e1, b)) || (Holds(e2, a) && Holds(e2, b))) throw Failure{9103};
    if ((Holds(e1, a) && Holds(e2, b)) || (Holds(e2, a) && Holds(e1, b))) throw Failure{9104};
    // When one vertex lies at an end, the other is the far one. For the first end it is compared
    // with the second stored location, for the second end with the first. A far vertex without a
    // node counts as moved.
    const bool movedAtFirst = (Holds(e1, a) && !Holds(n2, b)) || (Holds(e1, b) && !Holds(n2, a));
    const bool movedAtSecond = (Holds(e2, a) && !Holds(n1, b)) || (Holds(e2, b) && !Holds(n1, a));
    // A moved far vertex is not enough; the end touched must differ too. With a stored touch of 2,
    // a neighbour now at the first end with its far vertex moved gives 1. With a stored touch of 1
    // the same layout gives 0.
    if ((movedAtFirst && storedTouch != 1) || (movedAtSecond && storedTouch != 2)) changed = 1;
    return S_OK;
  });
}

HRESULT QORMfEdgeInitManager::VerifyAndSet(int version, int mode, const QORListValQORBaseUnknown_var& initialCells,
                                           QORBrpScope* scope, const QORListValQORBaseUnknown_var& firstEdges,
                                           const QORListValQORBaseUnknown_var& secondEdges,
                                           const QORRawCollint& firstValues, const QORRawCollint& secondValues,
                                           int& result) {
  result = 0;
  // The mode is read by decimal digits: a nonzero units digit skips the comparison, a nonzero tens
  // digit prevents storing. Mode 0 does both steps, 1 only stores, 10 only compares and 11 does
  // neither.
  const bool checkOff = mode % 10 != 0;
  const bool mayNotStore = (mode / 10) % 10 != 0;
  return QORStopCode::RunLeaving("QORMfEdgeInitManager::VerifyAndSet", 9099, [&]() -> HRESULT {
    if (!scope) throw Failure{9001};
    if (initialCells.IsEmpty()) throw Failure{9003};
    // The values serve only for this check of matching sizes.
    if (firstEdges.Size() != firstValues.Size()) throw Failure{9004};
    if (secondEdges.Size() != secondValues.Size()) throw Failure{9005};

    const QORBody_var body = QORMfGNServices::GetBody(scope);
    if (!body) throw Failure{9010};
    const Chain chain = ReadChain(body.Get(), initialCells, firstEdges, secondEdges);

    // Versions before MfIE_R18GA skip the comparison but still reach the recording below.
    if (!checkOff && version >= MfIE_R18GA) result = CompareWithMemory(scope, chain);
    // A change is reported through the result, not as a failure. Returning before Remember keeps
    // the last state that passed, so a later call is compared with that one and not with the cut
    // edge.
    if (result != 0) return S_OK;
    if (mayNotStore) {
      QORSysBftier(-1389, "QORMfEdgeInitManager::VerifyAndSet PasToucheAttributs", 0);
      return S_OK;
    }
    Remember(scope, chain);
    return S_OK;
  });
}

QORMfEdgeInitManager::Chain QORMfEdgeInitManager::ReadChain(const QORBody* body,
                                                            const QORListValQORBaseUnknown_var& initialCells,
                                                            const QORListValQORBaseUnknown_var& firstEdges,
                                                            const QORListValQORBaseUnknown_var& secondEdges) {
  std::vector<int> positions;
  for (const QORBaseUnknown_var& cell : initialCells) {
    if (!firstEdges.Locate(cell) || !secondEdges.Locate(cell)) throw Failure{9011};
    // A cell can occur more than once in the second list, so each occurrence is collected by
    // searching on from the one before.
    for (int at = secondEdges.Locate(cell); at != 0; at = secondEdges.Locate(cell, at + 1)) positions.push_back(at);
  }
  std::sort(positions.begin(), positions.end());
  const int count = secondEdges.Size();
  // The vector is not empty here: VerifyAndSet has refused an empty list of initial cells, and
  // each cell was found at least once.
  const int lowest = positions.front();
  const int highest = positions.back();
  Chain chain;
  chain.firstEdge = EdgeOf(secondEdges[lowest]);
  chain.lastEdge = EdgeOf(secondEdges[highest]);
  if (!chain.firstEdge || !chain.lastEdge) throw Failure{9012};
  const bool single = initialCells.Size() == 1;
  if (single) chain.lastEdge = chain.firstEdge;

  // The list is treated as a ring. With five edges and initial edges at 1 and 2, the previous
  // position wraps to 5 and the next is 3; with initial edges at 3 to 5, they are 2 and 1.
  const int previous = lowest - 1 < 1 ? count : lowest - 1;
  const int next = highest + 1 > count ? 1 : highest + 1;
  const std::array<std::pair<int, QOREdge*>, 2> around{{{previous, chain.firstEdge}, {next, chain.lastEdge}}};
  for (int side = 0; side < 2; ++side) {
    NeighbourEdge& neighbour = chain.neighbours[side];
    const QORBaseUnknown_var edge = secondEdges[around[side].first];
    neighbour.inFirstList = edge && firstEdges.Locate(edge) != 0;
    // Being next in the list is not enough: the edge must also share a vertex with the initial
    // edge on its side. Otherwise no edge or vertices are recorded for this neighbour and it can
    // touch nothing.
    if (edge && Connected(body, EdgeOf(edge), around[side].second)) neighbour.edge = EdgeOf(edge);
  }

  // The ends are those of the first initial edge alone, even when the chain starts from several.
  chain.ends = VerticesOf(body, chain.firstEdge);
  for (NeighbourEdge& neighbour : chain.neighbours)
    if (neighbour.edge) neighbour.vertices = VerticesOf(body, neighbour.edge);
  return chain;
}

int QORMfEdgeInitManager::CompareWithMemory(QORBrpScope* scope, const Chain& chain) {
  if (_retrieved == 0) {
    RetrieveAttributes();
    // Set even if the retrieval failed, so it is not tried again until ClearMemory resets the
    // flag.
    _retrieved = 1;
  }
  // A memory recorded for another feature says nothing about this one, so a differing number gives
  // no change, as does 0 for an empty memory.
  if (_resultFeature == 0 || _resultFeature != QORMfGNServices::GetDiezele(scope)) return 0;
  const std::array<int, 2> touches{_firstTouch, _secondTouch};
  std::array<int, 2> changed{0, 0};
  for (int side = 0; side < 2; ++side) {
    const NeighbourEdge& neighbour = chain.neighbours[side];
    // A neighbour that is also in the first list is not compared and leaves its side at 0.
    if (neighbour.inFirstList) continue;
    int found = 0;
    if (SUCCEEDED(ChercherChangement(scope, touches[side], neighbour.vertices[0], neighbour.vertices[1],
                                     _endLocations[0], _endLocations[1], _neighbourLocations[side][0],
                                     _neighbourLocations[side][1], found)))
      changed[side] = found;
  }
  // Each side keeps its own digit: 1000 means the neighbour before changed, 10 the one after, 1010
  // both, and 0 neither.
  return 1000 * changed[0] + 10 * changed[1];
}

void QORMfEdgeInitManager::Remember(QORBrpScope* scope, const Chain& chain) {
  const std::array<QORBrpLocation_var, 2> ends{LocationOf(scope, chain.ends[0]), LocationOf(scope, chain.ends[1])};
  std::array<std::array<QORBrpLocation_var, 2>, 2> around;
  std::array<int, 2> touches{0, 0};
  for (int side = 0; side < 2; ++side) {
    const NeighbourEdge& neighbour = chain.neighbours[side];
    for (int vertex = 0; vertex < 2; ++vertex) around[side][vertex] = LocationOf(scope, neighbour.vertices[vertex]);
    // The return value can be ignored because the touch is set to 0 before anything can fail. The
    // ends used are the new ones, not those in memory.
    ChercherCommune(scope, neighbour.vertices[0], neighbour.vertices[1], ends[0], ends[1], touches[side]);
  }
  // Also resets _retrieved, so the next comparison reads back from the owner what StoreAttributes
  // writes at the end.
  ClearMemory();
  _resultFeature = QORMfGNServices::GetDiezele(scope);
  _firstTouch = touches[0];
  _secondTouch = touches[1];
  _endLocations = ends;
  _neighbourLocations = around;
  StoreAttributes();
}
