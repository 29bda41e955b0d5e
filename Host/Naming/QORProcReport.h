#pragma once
// A procedural report: what a feature tells the naming graph while it computes its result. The feature
// gives its operands (naming structures of its input scopes, geometries and keyed cells), lets the kernel
// report into the report's journal, and stores the report: the result's scope is made with one node per
// cell and domain that needs one (faces, border edges, border vertices, wire edges, domains).
//
// A cell that the operation left alone keeps its operand's node, listed by the new scope; a cell the journal
// reports modified gets a node whose fathers are the nodes it came from; a cell the journal reports created
// gets a node generated from the nodes it was made from, labelled with the key the feature gave it. A cell
// with no history and no key is labelled by its rank among such cells of its kind, the feature's last
// resort.

#include <memory>
#include <vector>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORGPReportData.h"
#include "Host/Naming/QORReportNamingStructure.h"
#include "Host/Naming/QORTopoReport.h"

class QORRZLJournalList;
class QORSoftwareConfiguration;

class QORProcReport {
 public:
  /// Naming types of a store in a copy, and the bridge each makes to the source scope: by object for
  /// Standard, KeepNaming, NamingWithLocation and the rebuilding types (a copy node is found from the
  /// source node of its own cell), by tag for NamingByBridge and a synchronised copy, the replacing tag bridge (type 5,
  /// whose selectors are always offered for rerouting) for a replacing copy, none for NamingWithoutLink.
  enum NamingType : int {
    Standard = 0,
    KeepNaming = 1,
    NamingWithLocation = 2,
    NamingByBridge = 3,
    NamingWithoutLink = 4,
    NamingForReplace = 5,
    NamingForSynchro = 6,
    NamingWithRebuild = 7,
    NamingWithRebuildMarked = 8
  };
  /// The type of the bridge a store in a copy of that naming type makes; 0 for none.
  static int BridgeTypeOfNaming(int namingType);

  QORProcReport(QORSoftwareConfiguration* configuration, QORBrpGraph* graph, QORReportAppliElt** operands,
                int nbOperands, int* keyIndices, int nbKeyIndices);
  QORProcReport(const QORProcReport&) = delete;
  QORProcReport& operator=(const QORProcReport&) = delete;
  ~QORProcReport();

  void SetGraph(QORBrpGraph* graph) { graph_ = graph; }
  QORBrpGraph* GetGraph() const { return graph_; }
  /// Copies the operand pointers (the caller keeps owning them) and the indices of those whose key is used.
  void SetOperands(QORReportAppliElt** operands, int nbOperands, int* keyIndices, int nbKeyIndices);
  /// Nodes extracted from the graph that the store hands on, unchanged, to the result's scope.
  void SetListExtractedNodesToReportData(const QORListPtrQORBrpObject& nodes) { extracted_ = nodes; }
  /// The journal the feature's kernel operation reports into.
  QORRZLJournalList* GetRZLJournal() const { return journal_.get(); }
  /// The naming level of the report: that of its configuration's software, 0 without one.
  int GetGNlevel() const { return level_; }
  QORTopoReport* GetTopReport() { return &topReport_; }
  void SetQORGPReportData(QORGPReportData* data) { gpData_ = data; }

  /// Builds the result's scope from the operands (those given here, else those given before) and the
  /// journal. Throws a host error when the result names no body or the graph is missing.
  void Store(QORReportNamingStructure* result, QORReportAppliElt** operands = nullptr, int nbOperands = 0);
  /// The same, and the result's scope is bridged to the scope of its first operand.
  void StoreWithBridge(QORReportNamingStructure* result, QORReportAppliElt** operands = nullptr, int nbOperands = 0);
  /// A result copied from the first operand's result: each cell is named by the source node it was copied
  /// from, through a bridge to the source scope.
  void StoreInCopy(QORReportNamingStructure* result, QORBrpGraph* graph, int namingType);

  /// The scope the last store made.
  QORBrpScope* GetStoredScope() const { return stored_; }

 private:
  struct Storing;
  QORBrpScope* DoStore(QORReportNamingStructure* result, QORReportAppliElt** operands, int nbOperands, bool copy);

  QORHandle<QORBaseUnknown> configuration_;
  QORBrpGraph* graph_ = nullptr;
  std::vector<QORReportAppliElt*> operands_;
  std::vector<int> keyIndices_;
  QORListPtrQORBrpObject extracted_;
  std::unique_ptr<QORRZLJournalList> journal_;
  int level_ = 0;
  QORTopoReport topReport_;
  QORGPReportData* gpData_ = nullptr;
  QORBrpScope* stored_ = nullptr;
  /// The first operand scope of the last store, which its bridge imports: one of another graph too, which
  /// is no parent of the stored scope.
  QORBrpScope* storedFrom_ = nullptr;
};
