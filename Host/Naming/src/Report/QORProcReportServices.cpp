// Services on procedural reports: the old journal of an operation, and the import scope of copied results.

#include "Host/Naming/QORProcReportServices.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Host/Kernel/QORDomain.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Naming/QORIGnAssociatedObject.h"
#include "Host/Naming/QORProcReport.h"
#include "Host/Naming/QORReportGNAccess.h"
#include "Host/Naming/QORReportInputError.h"
#include "Host/Naming/QORReportResolver.h"
#include "Host/Naming/QORReportTopoAccess.h"
#include "Host/Naming/src/QORCopyKey.h"

namespace {
/// The node's first associated object as a kernel geometry (its cell or domain); null when it is none.
QORGeometry* AssociatedGeometryOf(const QORBrpObject* node) {
  return dynamic_cast<QORGeometry*>(node->GetAssociatedObject(1).Get());
}

bool InParents(const QORBrpObject* node, const QORListPtrQORBrpScope& parents) {
  for (const QORBrpScope* parent : parents)
    if (parent->Holds(node)) return true;
  return false;
}
}  // namespace

HRESULT QORProcReportServices::ComputeOldJournal(const QORListPtrQORBrpScope& parents, const QORBrpScope* scope,
                                                 QORSoftwareConfiguration* configuration, QORRZLJournalList* journal,
                                                 int topologyType) {
  (void)configuration;
  if (!scope || !journal) return E_FAIL;
  if (topologyType != QORBrpScope::Cells && topologyType != QORBrpScope::Domains && topologyType != QORBrpScope::All)
    return E_FAIL;
  for (QORBrpObject* node : scope->GetNodes(topologyType)) {
    QORGeometry* last = AssociatedGeometryOf(node);
    if (!last) continue;
    if (node->GetScope() != scope) {
      if (InParents(node, parents)) journal->ReportKeeping(last);
      continue;
    }
    QORListPtrQORGeometry firsts;
    for (const QORBrpObject* father : node->GetFathers())
      if (QORGeometry* first = AssociatedGeometryOf(father);
          first && InParents(father, parents) && !firsts.Locate(first))
        firsts.Append(first);
    const bool modified = node->GetReportNodeType() == QORReportNodeType::Modification && !firsts.IsEmpty();
    journal->Report(modified ? QORRZLModification : QORRZLCreation, firsts, QORListPtrQORGeometry{last});
  }
  return S_OK;
}

namespace {

constexpr const char* kSourceFile = "Host/Naming/src/Report/QORProcReportServices.cpp";
/// The first rank label of a cell copied from nothing: above the fixed keys "0", "1" and "2".
constexpr int kFirstRankOfCells = 3;

/// One topology of the imported body and the source nodes it was copied from.
struct ImportedTopology {
  QORBaseUnknown_var topology;
  bool domain = false;
  std::vector<QORBrpObject*> origins;
};

bool KnownNamingType(int namingType) {
  return namingType >= QORProcReport::Standard && namingType <= QORProcReport::NamingWithRebuildMarked;
}

/// The source nodes a topology of the import was copied from: those of every cell or domain the journal
/// leads it back to, kept among the nodes given.
std::vector<QORBrpObject*> OriginsOf(QORGeometry* topology, const QORBrpScope& source,
                                     const QORListPtrQORBrpObject& given, const QORRZLJournalList* journal) {
  QORListPtrQORGeometry ancestors;
  if (journal) journal->FindFirsts(topology, ancestors, QORRZLJournalRequest::All);
  std::vector<QORBrpObject*> origins;
  for (QORGeometry* ancestor : ancestors) {
    if (ancestor == topology) continue;
    QORListPtrQORBrpObject found;
    QORReportGNAccess::GetHistoNodes(QORBaseUnknown_var(ancestor), &source, found);
    for (QORBrpObject* node : found)
      if ((given.IsEmpty() || given.Locate(node)) && std::find(origins.begin(), origins.end(), node) == origins.end())
        origins.push_back(node);
  }
  return origins;
}

std::vector<ImportedTopology> PlanImport(QORBrpGraph& graph, const QORBody& body, const QORBrpScope& source,
                                         const QORListPtrQORBrpObject& given, const QORRZLJournalList* journal,
                                         int topologyType) {
  std::vector<ImportedTopology> planned;
  if (topologyType != QORBrpScope::Domains) {
    QORListValQORBaseUnknown_var cells;
    QORRawCollint kinds;
    QORReportTopoAccess::GetFollowedCells(&body, cells, kinds);
    for (const QORBaseUnknown_var& cell : cells)
      planned.push_back({cell, false, OriginsOf(dynamic_cast<QORGeometry*>(cell.Get()), source, given, journal)});
  }
  if (topologyType != QORBrpScope::Cells && graph.GetSettings().followDomains)
    for (QORDomain* domain : body.GetDomains())
      planned.push_back({QORBaseUnknown_var(domain), true, OriginsOf(domain, source, given, journal)});
  return planned;
}

QORBrpScope* BuildImportScope(QORBrpGraph& graph, const QORGnIdentifier& identifier, const QORBody_var& body,
                              QORBrpScope& source, const std::vector<ImportedTopology>& planned, int namingType) {
  QORListPtrQORBrpScope earlier;
  graph.FindActivesScopes(identifier, earlier);
  for (QORBrpScope* old : earlier)
    if (old != &source) graph.DeleteScope(old);
  QORBrpScope* scope = graph.CreateScope(identifier);
  scope->SetAssociatedObject(body);
  // Nodes of one graph only point at nodes of the same graph: the history of a copy of another document is
  // its key alone, and its name holds the key of one of its origins, by which its bridge lists them.
  const bool sameGraph = source.GetGraph() == &graph;
  int cellRank = kFirstRankOfCells - 1, domainRank = 0;
  for (const ImportedTopology& one : planned) {
    QORBrpObject* node = scope->CreateNode();
    scope->AssociateNode(node, one.topology);
    node->SetTopologyType(one.domain ? 1 : 0);
    node->SetReportNodeType(QORReportNodeType::Generation);
    const int rank = one.domain ? ++domainRank : one.origins.empty() ? ++cellRank : 0;
    node->SetLabel(one.origins.empty() ? QORString(std::to_string(rank)) : QORString(QORCopyKeyOf(one.origins)));
    if (one.origins.empty()) continue;
    if (sameGraph)
      for (QORBrpObject* origin : one.origins) node->AddFather(origin);
    else
      QORNameAfterCopiedOrigin(*node, one.origins);
    node->SetStatusBits(QORBrpRoot::GeneratedCopy);
    node->SetNodeType(2);
  }
  if (sameGraph) scope->AddScopeParent(&source);
  // A copy of another document's result is bridged as well; its bridge keeps no scope of the other graph.
  if (const int bridgeType = QORProcReport::BridgeTypeOfNaming(namingType))
    graph.CreateBridge(scope, &source, bridgeType);
  graph.LetGoResultsBefore(*scope);
  return scope;
}

}  // namespace

QORBrpScope* QORProcReportServices::ReportForImportSubElem(QORBrpGraph* graph, const QORBaseUnknown_var& feature,
                                                           const QORBody_var& body, QORBrpScope* source,
                                                           const QORListPtrQORBrpObject& nodes,
                                                           QORRZLJournalList* journal, int namingType,
                                                           int topologyType) {
  if (!graph || !body || !source || !KnownNamingType(namingType)) return nullptr;
  if (topologyType != QORBrpScope::Cells && topologyType != QORBrpScope::Domains && topologyType != QORBrpScope::All)
    return nullptr;
  const auto associated = As<QORIGnAssociatedObject>(feature);
  QORGnIdentifier identifier;
  if (!associated || FAILED(associated->GetGNIdentifier(identifier))) return nullptr;
  if (!source->IsLive())
    QORReportInputError::Raise("nlsReportStoreError", QORUnicodeString("the imported result is no longer live"),
                               kSourceFile, __LINE__);
  // Everything that may fail is done before the scope is made: a half-made scope would stand for the feature.
  const std::vector<ImportedTopology> planned = PlanImport(*graph, *body, *source, nodes, journal, topologyType);
  return BuildImportScope(*graph, identifier, body, *source, planned, namingType);
}
