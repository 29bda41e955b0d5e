// The scopes of features: made with their nodes, copied, deleted, found and compared.

#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpFLAGS.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORReportGNAccess.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepCheck.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

// Makes, copies, deletes, finds and compares the scopes that a naming graph holds for features.
// The creations that take a body refuse a feature that already has a scope, then create the nodes,
// dump the result under the debug level and check it on demand. Deletions settle the scope and its
// graph first, then run the same steps for each scope removed. Searches by node try the node's own
// scope before they ask the graph. Refusals are told by null, E_FAIL or a count, in several
// methods with a numbered breadcrumb, and positions count from 1.
constexpr unsigned long kDebugScopes = 256;
/// The completed modes a feature is marked with after its scope is made from a geometry, and after it is
/// deleted.
constexpr int kCompletedMade = 0;
constexpr int kCompletedDeleted = 2;
/// Status bit of scopes that the queries leave out.
constexpr std::uint32_t kLeftOutStatus = 4;

// The level is tested first, so an ordinary run pays for neither the banner nor the dump. The
// scope is handed on as received, and after a creation that failed it can be null.
void DumpUnderDebug(const char* banner, const QORISpecObject_var& feature, QORBrpScope* scope) {
  if (!QORZvrBrepDump::Debug(kDebugScopes)) return;
  QORMfTrace::trace << banner;
  QORZvrBrepDump::DumpScope("Impl", feature, scope);
}

/// The new scope of a feature that has none, associated with the body; null with a breadcrumb otherwise.
QORBrpScope* NewScopeOfBody(const QORTrail& trail, const QORISpecObject_var& feature, QORBrpGraph* graph,
                            const QORBody_var& body) {
  // Missing arguments give null without a breadcrumb. Code 1234 stands for a feature that already
  // has a scope, 1238 for a creation that gave none.
  if (!feature || !body || !graph) return nullptr;
  if (QORZvlGNServices::FindScope(feature, graph)) return trail.Leave(1234), nullptr;
  QORListValQORBaseUnknown_var objects;
  objects.Append(body);
  QORBrpScope* scope = QORZvlGNServices::CreateScope(feature, graph, objects);
  if (!scope) trail.Leave(1238);
  return scope;
}

/// A new scope is checked against its body when the naming check level asks for it.
void CheckNewScope(const QORISpecObject_var& feature, QORBrpScope* scope, QORBrpGraph* graph, const QORBody_var& body) {
  // The diagnosis is not read afterwards, so what the check finds does not change the scope that
  // the creation returns.
  if (!scope || !QORMfBRepCheck::Check(QORMfBRepCheck::Naming)) return;
  int diagnosis = 0;
  QORMfBRepCheck::CheckTopoGN(feature, scope, graph, body, diagnosis);
}

bool HasBody(const QORBrpScope* scope, const QORBody_var& body) { return scope->HasAssociatedObject(body.Get()); }

QORBrpScope* ScopeAssociatedTo(QORBrpGraph* graph, const QORBody_var& body) {
  return graph ? graph->FindScopeAssociatedTo(body.Get()) : nullptr;
}

/// Tells the accesses, dumps, deletes and marks: the part of a deletion shared by every scope deleted.
void DeleteOne(const QORISpecObject_var& feature, QORBrpGraph* graph, QORBrpScope* scope,
               QORBRepAccessFactory* factory) {
  // The notice and the dump both take the scope, so they must come before the graph deletes it.
  QORMfBRepServices::BeforeDeleteResult(feature, scope, QORBody_var(), factory);
  DumpUnderDebug("*** Delete Scope *** ", feature, scope);
  graph->DeleteScope(scope);
  // A scope deleted without a feature has nothing to mark.
  if (feature) QORMfBRepServices::Completed(feature, kCompletedDeleted);
}

/// The scope to delete and its graph: the feature's own scope when there is a feature.
bool ScopeToDelete(const QORISpecObject_var& feature, QORBrpGraph*& graph, QORBrpScope*& scope) {
  // With a feature, the caller's scope is overwritten, even by null; it counts only when the
  // feature is null.
  if (feature) scope = QORMfGNServices::GetScope(feature, graph, 0);
  if (!graph && scope) graph = scope->GetGraph();
  return scope && graph;
}

// The filters widen from generation to covering to modification. A node that reports covering
// passes MfNodeCovering and MfNodeModification but not MfNodeGeneration. MfNodeModification does
// not look at the node, so one with an invalid report passes it too.
bool PassesReportType(const QORBrpObject* node, QORMfNodeReportType type) {
  switch (type) {
    case MfNodeModification:
      return true;
    case MfNodeGeneration:
      return QORMfGNServices::GetReportType(node) == MfNodeGeneration;
    case MfNodeCovering: {
      const QORMfNodeReportType own = QORMfGNServices::GetReportType(node);
      return own == MfNodeGeneration || own == MfNodeCovering;
    }
    // Another filter value, MfNodeInvalidReport included, lets no node through, so DiffScope then
    // returns 0.
    default:
      return false;
  }
}

}  // namespace

// The full form, to which the two overloads with names below forward with mode 0. The check comes
// last because it has to see the scope with its nodes.
QORBrpScope* QORMfGNServices::CreateScopeAndNodes(int mode, const QORISpecObject_var& feature, QORBrpGraph* graph,
                                                  QORListValQORBaseUnknown_var& cells,
                                                  QORListValQORUnicodeString& names, const QORBody_var& body,
                                                  const _SEQUENCE_octet* keys) {
  constexpr QORTrail trail{"QORMfGNServices::CreateScopeAndNodes - 3 - erreur "};
  QORBrpScope* scope = NewScopeOfBody(trail, feature, graph, body);
  if (!scope) return nullptr;
  QORZvlGNServices::CreateNodes(mode, scope, cells, names, body, keys);
  DumpUnderDebug("*** Create Scope *** ", feature, scope);
  CheckNewScope(feature, scope, graph, body);
  return scope;
}

QORBrpScope* QORMfGNServices::CreateScopeAndNodes(const QORISpecObject_var& feature, QORBrpGraph* graph,
                                                  QORListValQORBaseUnknown_var& cells,
                                                  QORListValQORUnicodeString& names, const QORBody_var& body) {
  return CreateScopeAndNodes(0, feature, graph, cells, names, body, nullptr);
}

QORBrpScope* QORMfGNServices::CreateScopeAndNodes(const QORISpecObject_var& feature, QORBrpGraph* graph,
                                                  QORListValQORBaseUnknown_var& cells,
                                                  QORListValQORUnicodeString& names, const QORBody_var& body,
                                                  const _SEQUENCE_octet* keys) {
  return CreateScopeAndNodes(0, feature, graph, cells, names, body, keys);
}

// Unlike the creations that take a body, this one accepts a feature that already has a scope and
// returns what the host call gives, without dump or check. A null list of cells is treated as an
// empty one.
QORBrpScope* QORMfGNServices::CreateScopeAndNodes(const QORISpecObject_var& feature, QORBrpGraph* graph,
                                                  const QORListValQORBaseUnknown_var* cells) {
  const QORListValQORBaseUnknown_var none;
  // This has to be asked before the creation, since afterwards a new scope could not be told from
  // an old one.
  const bool existed = QORZvlGNServices::FindScope(feature, graph) != nullptr;
  QORBrpScope* scope = QORZvlGNServices::CreateScopeAndNodes(feature, graph, cells ? *cells : none);
  if (existed) return scope;
  DumpUnderDebug("*** Create Scope *** ", feature, scope);
  CheckNewScope(feature, scope, graph, QORBody_var());
  return scope;
}

QORBrpScope* QORMfGNServices::CreateScopeAndNodes(const QORISpecObject_var& feature, QORBrpGraph* graph,
                                                  const QORBaseUnknown_var& object) {
  // A null object makes no scope at all, whereas a null list of cells in the overload above still
  // asks for one.
  if (!object) return nullptr;
  QORListValQORBaseUnknown_var cells;
  cells.Append(object);
  return CreateScopeAndNodes(feature, graph, &cells);
}

// Runs the same steps as the full CreateScopeAndNodes, but the nodes come from
// CreateNodesWithKeys, which takes names and annotations as octet sequences.
QORBrpScope* QORMfGNServices::CreateScopeAndNodesWithKeys(const QORISpecObject_var& feature, QORBrpGraph* graph,
                                                          QORListValQORBaseUnknown_var& cells, const QORBody_var& body,
                                                          _SEQUENCE_octet* names, _SEQUENCE_octet* annotations) {
  constexpr QORTrail trail{"QORMfGNServices::CreateScopeAndNodesWithKeys - 4 - erreur "};
  QORBrpScope* scope = NewScopeOfBody(trail, feature, graph, body);
  if (!scope) return nullptr;
  CreateNodesWithKeys(scope, cells, body, names, annotations);
  DumpUnderDebug("*** Create Scope *** ", feature, scope);
  CheckNewScope(feature, scope, graph, body);
  return scope;
}

// The new scope takes over the nodes of the geometry feature's scope but is associated with a copy
// of its body, so that a search by body can tell the two scopes apart. When the copy of the body
// is null, CopyScope refuses it with code 503 and the result is null.
QORBrpScope* QORMfGNServices::CreateScopeAndNodesFromGeom(const QORISpecObject_var& feature, QORBrpGraph* graph,
                                                          const QORISpecObject_var& geometryFeature) {
  if (!feature || !graph) return nullptr;
  QORBrpScope* source = QORZvlGNServices::GetScope(geometryFeature, graph, 0);
  const QORBody_var copy = QORMfTopoServices::CopyBody(QORZvlGNServices::GetBody(source), nullptr);
  QORBrpScope* scope = CopyScope(feature, source, copy);
  // The source is recorded as a parent only when the flag asks for it, and only on a scope that
  // was really made.
  if (scope && QORBrpFLAGS::GN_SCOPES_PARENTS()) scope->AddScopeParent(source);
  QORMfBRepServices::Completed(feature, kCompletedMade);
  DumpUnderDebug("*** Create Scope *** ", feature, scope);
  return scope;
}

// The scope is made in the source's graph under the number of the feature. There is no test for a
// scope the feature may already have, unlike in NewScopeOfBody. Codes 501, 502, 503 and 505 tell a
// missing feature, source, body and graph apart; a creation that the graph refuses leaves no code
// here.
QORBrpScope* QORMfGNServices::CopyScope(const QORISpecObject_var& feature, QORBrpScope* source,
                                        const QORBody_var& body) {
  constexpr QORTrail trail{"QORMfGNServices::CopyScope erreur "};
  if (!feature) return trail.Leave(501), nullptr;
  if (!source) return trail.Leave(502), nullptr;
  if (!body) return trail.Leave(503), nullptr;
  QORBrpGraph* graph = source->GetGraph();
  if (!graph) return trail.Leave(505), nullptr;
  QORBrpScope* scope = graph->CreateScope(QORZvlGNServices::GetDiezele(feature), 0);
  if (!scope) return nullptr;
  // The source's own nodes are passed on in their order, with no cloning here. Empty positions are
  // skipped, so later nodes can move up.
  for (int position = 1; position <= source->GetNbNodes(QORBrpScope::All); ++position)
    if (QORBrpObject* node = source->GetTheGNNode(position, QORBrpScope::All)) scope->AddToScope(node, 1);
  scope->AddAssociatedObject(body);
  return scope;
}

// E_FAIL means that no scope or no graph could be settled, and then nothing has been notified or
// deleted.
HRESULT QORMfGNServices::DeleteScope(const QORISpecObject_var& feature, QORBrpGraph* graph, QORBrpScope* scope,
                                     QORBRepAccessFactory* factory) {
  if (!ScopeToDelete(feature, graph, scope)) return E_FAIL;
  DeleteOne(feature, graph, scope, factory);
  return S_OK;
}

void QORMfGNServices::DeleteAllActivesScope(const QORISpecObject_var& feature, QORBrpGraph* graph, QORBrpScope* scope,
                                            QORBRepAccessFactory* factory) {
  if (!ScopeToDelete(feature, graph, scope)) return;
  QORListPtrQORBrpScope others;
  // The other scopes are collected before the first deletion, because the search reads the graph
  // and identifier from the scope about to go. With active scopes A, B and C and A the one settled
  // above, the list holds B and C, and all three are deleted, A first.
  GetAllOtherActivesScopes(graph, scope, others);
  DeleteOne(feature, graph, scope, factory);
  for (QORBrpScope* other : others) DeleteOne(feature, graph, other, factory);
}

// Sends the same notice as a deletion, but the scope stays in the graph and the feature gets no
// completed mark.
void QORMfGNServices::RemoveScopeDependences(const QORISpecObject_var& feature) {
  if (!feature) return;
  if (QORBrpScope* scope = GetScope(feature, nullptr, 0))
    QORMfBRepServices::BeforeDeleteResult(feature, scope, QORBody_var(), nullptr);
}

QORBrpScope* QORMfGNServices::GetScopeBody(const QORListPtrQORBrpObject& nodes, const QORBody_var& body,
                                           QORBrpGraph* graph) {
  constexpr QORTrail trail{"QORMfGNServices::GetScopeBody - 3 erreur "};
  if (nodes.IsEmpty()) return ScopeAssociatedTo(graph, body);
  // Without a graph, the first node supplies it, so that node must exist and have one. A graph
  // given by the caller is used as it is.
  if (!graph) {
    if (!nodes[1] || !nodes[1]->GetGraph()) return trail.Leave(4901), nullptr;
    graph = nodes[1]->GetGraph();
  }
  // The first node whose scope holds the body decides, and the nodes after it are not examined. A
  // null node, or one without a scope, met before that ends the search with null, even if a later
  // node would have matched.
  for (QORBrpObject* node : nodes) {
    if (!node) return trail.Leave(4903), nullptr;
    if (!node->GetScope()) return trail.Leave(4905), nullptr;
    if (HasBody(node->GetScope(), body)) return node->GetScope();
  }
  return ScopeAssociatedTo(graph, body);
}

// A null node is no error: the search goes straight to the graph. A node without a graph, when
// none was given, or without a scope is refused with 4850 or 4852.
QORBrpScope* QORMfGNServices::GetScopeBody(QORBrpObject* node, const QORBody_var& body, QORBrpGraph* graph) {
  constexpr QORTrail trail{"QORMfGNServices::GetScopeBody -2 erreur "};
  if (node) {
    if (!graph) graph = node->GetGraph();
    if (!graph) return trail.Leave(4850), nullptr;
    if (!node->GetScope()) return trail.Leave(4852), nullptr;
    if (HasBody(node->GetScope(), body)) return node->GetScope();
  }
  return ScopeAssociatedTo(graph, body);
}

// Scopes are matched by the feature's number alone, whatever their status. Matches are appended
// without clearing the list, and the count covers this call's additions only.
int QORMfGNServices::GetAllScopes(QORBrpGraph* graph, const QORISpecObject_var& feature,
                                  QORListPtrQORBrpScope& scopes) {
  if (!graph || !feature) return 0;
  const std::uint32_t number = QORZvlGNServices::GetDiezele(feature);
  int count = 0;
  for (int position = 1; position <= graph->GetNbScopes(); ++position) {
    QORBrpScope* scope = graph->GetScope(position);
    if (scope && scope->GetIdentifier().GetULong32() == number) {
      scopes.Append(scope);
      ++count;
    }
  }
  return count;
}

// The given scope is left out by its address, so another scope with the same identifier is kept.
// The list is appended to, not cleared.
int QORMfGNServices::GetAllOtherActivesScopes(QORBrpGraph* graph, QORBrpScope* scope, QORListPtrQORBrpScope& scopes) {
  if (!graph && scope) graph = scope->GetGraph();
  if (!graph || !scope) return 0;
  QORListPtrQORBrpScope actives;
  graph->FindActivesScopes(scope->GetIdentifier(), actives);
  int count = 0;
  for (QORBrpScope* active : actives)
    if (active != scope) {
      scopes.Append(active);
      ++count;
    }
  return count;
}

// Collects the scopes whose number no longer leads to a feature in the context.
int QORMfGNServices::GetInvalidScopes(QORBrpGraph* graph, const QORINamingContext_var& context,
                                      QORListPtrQORBrpScope& scopes) {
  if (!graph || !context) return 0;
  int count = 0;
  for (int position = 1; position <= graph->GetNbScopes(); ++position) {
    QORBrpScope* scope = graph->GetScope(position);
    // The status is tested as a bit: a status of 6 contains 4 and is left out, while 3 does not
    // and goes on.
    if (!scope || (scope->GetStatus() & kLeftOutStatus) || scope->IsDeleted()) continue;
    const auto identifier = scope->GetIdentifier().GetULong32();
    // A scope numbered 0 is skipped before the lookup, so it is never reported as invalid.
    if (identifier == 0 || QORMfBRepServices::FindFeature(identifier, context, 0, 0)) continue;
    scopes.Append(scope);
    ++count;
  }
  return count;
}

QORBrpScope* QORMfGNServices::GetCreatingScope(const QORListPtrQORBrpObject& nodes) {
  if (nodes.IsEmpty()) return nullptr;
  // This pass must finish first: the loops below use the nodes and their scopes without testing
  // them again.
  for (QORBrpObject* node : nodes)
    if (!node || !node->GetScope()) return nullptr;
  QORBrpScope* first = nodes[1]->GetScope();
  bool shared = true;
  for (QORBrpObject* node : nodes) shared = shared && node->GetScope() == first;
  if (shared) return first;
  // With nodes a and b in scopes S and T, S is returned if IsInScope places both in S, else T if
  // it places both in T, else null. The order of the nodes therefore decides when both scopes
  // would do.
  for (QORBrpObject* candidate : nodes) {
    bool holdsAll = true;
    for (QORBrpObject* node : nodes) holdsAll = holdsAll && IsInScope(node, candidate->GetScope());
    if (holdsAll) return candidate->GetScope();
  }
  return nullptr;
}

// Fills two parallel lists, one entry per node. A failure empties both, including what they held
// before the call, and returns 0. On success the size returned also counts entries present at the
// start.
int QORMfGNServices::GetInitiatingScopeKey(const QORBrpScope* scope, QORListValQORBaseUnknown_var& topologies,
                                           QORListValQORUnicodeString& names) {
  constexpr QORTrail trail{"QORMfGNServices::GetInitiatingScopeKey erreur "};
  const auto fail = [&](int code) {
    trail.Leave(code);
    topologies.RemoveAll();
    names.RemoveAll();
    return topologies.Size();
  };
  if (!scope) return fail(5501);
  for (int position = 1; position <= scope->GetNbNodes(QORBrpScope::All); ++position) {
    const QORBrpObject* node = scope->GetTheGNNode(position, QORBrpScope::All);
    if (!node) return fail(5505);
    QORBaseUnknown_var first = node->GetNbAssociatedObjects() ? node->GetAssociatedObject(1) : QORBaseUnknown_var();
    // A node whose first object is missing or is no topology still gets a null entry, which keeps
    // each name at the position of its topology.
    topologies.Append(dynamic_cast<QORTopology*>(first.Get()) ? first : QORBaseUnknown_var());
    names.Append(QORReportGNAccess::GetName(node));
  }
  return topologies.Size();
}

int QORMfGNServices::DiffScope(QORBrpScope* first, QORBrpScope* second, QORListPtrQORBrpObject& nodes) {
  return DiffScope(first, second, nodes, MfNodeModification);
}

// The comparison goes one way. With a, b and c in the first scope and b in the second, a and c are
// appended and 2 is returned; nodes found only in the second are not reported. The negative
// results tell a missing first scope (-1) from a missing second (-2), while 0 means no difference
// under this filter.
int QORMfGNServices::DiffScope(QORBrpScope* first, QORBrpScope* second, QORListPtrQORBrpObject& nodes,
                               QORMfNodeReportType type) {
  constexpr QORTrail trail{"QORMfGNServices::DiffScope erreur "};
  if (!first) return trail.Leave(10001), -1;
  if (!second) return trail.Leave(10002), -2;
  // When the second scope is empty, no membership is asked and each node of the first that passes
  // the filter counts.
  const bool secondHasNodes = second->GetNbNodes(QORBrpScope::All) > 0;
  int count = 0;
  for (int position = 1; position <= first->GetNbNodes(QORBrpScope::All); ++position) {
    QORBrpObject* node = first->GetTheGNNode(position, QORBrpScope::All);
    if (!node || (secondHasNodes && IsInScope(node, second)) || !PassesReportType(node, type)) continue;
    nodes.Append(node);
    ++count;
  }
  return count;
}

QORMfNodeReportType QORMfGNServices::GetReportType(const QORBrpObject* node) {
  switch (QORReportGNAccess::GetNodeType(node)) {
    case 0:
    case 4:
      return MfNodeModification;
    case 1:
    case 2:
      return MfNodeGeneration;
    case 3:
    case 5:
      return MfNodeCovering;
    // A node of another type gets the invalid report, which passes the MfNodeModification filter
    // of DiffScope but no other.
    default:
      return MfNodeInvalidReport;
  }
}
