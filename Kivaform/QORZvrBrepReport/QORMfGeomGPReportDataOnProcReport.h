#pragma once
// The graphic-property data of the library's procedural reports: before a copy is stored it records the
// colours of the operands' nodes, and while the store builds the result's nodes it writes, on each new node
// that descends from a recorded one, that node's colour and opacity (on the node, or in the older per-face
// form while the part keeps colours that way or a document is saved for a release that does). After every
// store it brings the colours of the feature's nodes up to date.

#include "Kivaform/QORZvrBrepAttributes/QORMfGeomGPReportData.h"

class QORBrpGraph;
class QORBrpScope;
class QORProcReport;
class QORReportAppliElt;

class QORMfGeomGPReportDataOnProcReport : public QORMfGeomGPReportData {
 public:
  explicit QORMfGeomGPReportDataOnProcReport(const QORBaseUnknown_var& feature);

  /// S_FALSE when nothing was recorded for the source node.
  HRESULT TransferGPs(QORBrpObject* son, QORBrpObject* father, QORBrpGraph* graph, QORBrpScope* scope) override;
  /// Whether anything was recorded.
  bool IsValuated() const override;

  /// Writes what was recorded under `key` on the node.
  HRESULT PutGPOnNode(QORBrpObject* node, unsigned int key, QORBrpGraph* graph);
  /// Gives the new node the applicative attributes that the scope keeps for the source node's key, or makes
  /// the source node its virtual father.
  HRESULT ReportBrpEleAttribute(QORBrpGraph* graph, QORBrpScope* scope, QORBrpObject* newNode, QORBrpObject* source,
                                unsigned int key);
  /// Records the colours of the operands of a copy (naming types 1, 4, 5 and 6).
  HRESULT StoreGPInReport(const QORBaseUnknown_var& feature, int namingType, QORBrpGraph* graph, QORProcReport* report,
                          QORReportAppliElt** operands, int count, int flag);
  /// Records the colours that the nodes of an operand's scope show in their context.
  HRESULT StoreGPInReportTeka(const QORBaseUnknown_var& operandFeature, QORBrpScope* scope, int priority);
  /// Synchronises the colours and attributes of a pasted feature with its operands (naming types 1, 4, 5, 6).
  HRESULT SynchroGPInReport(const QORBaseUnknown_var& feature, int namingType, QORBrpGraph* graph,
                            QORReportAppliElt** operands, int count);
  /// Brings the colours of the feature's scope and nodes up to date: S_FALSE when its colours are not on
  /// nodes or cannot be managed now.
  HRESULT UpdateNodesGP(const QORBaseUnknown_var& feature);
  /// Learns, from the first node seen, whether colours are on nodes and whether documents are saved for a
  /// release that keeps them per face.
  HRESULT ValueGP_GNAndQORBackInfo(QORBrpObject* node);
  /// Takes the part of the node's feature as the reference for the configuration.
  HRESULT ValuePartReference(QORBrpObject* node);

 private:
  /// GP modes: not yet known, colours per face, colours on nodes.
  static constexpr unsigned int kModeUnknown = 0xFFFFFFFFu;
  static constexpr unsigned int kModePerFace = 0;
  static constexpr unsigned int kModeOnNodes = 1;

  /// The priority for one operand's colours; it becomes 60 once an operand's sub-element mode has been on.
  HRESULT StoreOperand(const QORBaseUnknown_var& feature, QORReportAppliElt* operand, QORBrpGraph* graph, int flag,
                       int& priority);
  /// The first node of the scope whose "BrpEle" data lists the key.
  static QORBrpObject* FindBrpEleNode(QORBrpScope* scope, unsigned int key);

  unsigned int gpMode_ = kModeUnknown;
  int qorback_ = 0;
};
