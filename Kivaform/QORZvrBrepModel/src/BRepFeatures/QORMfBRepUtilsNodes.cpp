// The generic-naming objects of B-rep features: new nodes of a scope, the nodes that name a topology in a
// scope (directly or through its selector), the plane nodes of an axis system by their fixed labels, and the
// orientations and domains that the selectors of resolved cells give.

#include <array>
#include <cstdio>

#include "Host/Kernel/QORDomain.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportResolutionHold.h"
#include "Host/Naming/QORReportSelect.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

/// The integer label that asks for no label.
constexpr int kNoLabel = -1;

/// The topology type of a node made for a domain.
constexpr int kDomainTopology = 1;

/// A single-father chain longer than this is taken for a loop.
constexpr int kMaxFatherSteps = 100;

/// The cell dimensions whose orientation a mode computes: mode 1 edges, mode 0 edges and faces.
enum OrientationMode : int { EdgesAndFaces = 0, EdgesOnly = 1 };

QORString DecimalText(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return QORString(text);
}

/// A new node of the scope associated with the objects, of topology type domain when the first is one.
QORBrpObject* NewNode(QORBrpScope* scope, const QORListValQORBaseUnknown_var& objects) {
  if (!scope) QORMfRaiseNull(L"scope");
  QORBrpObject* node = scope->CreateNode();
  if (!node) QORMfRaiseNull(L"Node");
  for (const auto& object : objects) scope->AssociateNode(node, object);
  if (objects.Size() && dynamic_cast<QORDomain*>(objects[1].Get())) node->SetTopologyType(kDomainTopology);
  return node;
}

void SetFathers(QORBrpObject* node, const QORListPtrQORBrpObject& fathers) {
  for (QORBrpObject* father : fathers)
    if (father) node->AddFather(father);
}

/// A generation node is no modification node. The host's cells carry no internal identifier to label it by.
void MarkGenerated(QORBrpObject* node, QORMfNodeReportType type) {
  if (type == MfNodeGeneration) node->SetModificationNode(0);
}

/// The host keeps a node's information label on the node itself.
void SetIntegerLabel(QORBrpObject* node, int label) {
  node->SetModificationNode(0);
  if (label != kNoLabel) node->SetLabel(DecimalText(label));
}

/// The labels that an axis-system element code seeks, in the order sought.
struct AxisCode {
  int code;
  std::array<const char*, 3> labels;
  int expected;
};

constexpr std::array<AxisCode, 7> kAxisCodes{{{1, {"1"}, 1},
                                              {2, {"2"}, 1},
                                              {3, {"3"}, 1},
                                              {12, {"1", "2"}, 2},
                                              {23, {"2", "3"}, 2},
                                              {31, {"3", "1"}, 2},
                                              {123, {"1", "2", "3"}, 3}}};

const AxisCode* FindAxisCode(int code) {
  for (const AxisCode& entry : kAxisCodes)
    if (entry.code == code) return &entry;
  return nullptr;
}

bool IsSought(const AxisCode& entry, const QORString& label) {
  for (int i = 0; i < entry.expected; ++i)
    if (label == entry.labels[static_cast<std::size_t>(i)]) return true;
  return false;
}

/// The label by which V2 knows a node: its own, else that of its single father, up single fathers.
QORString EffectiveLabel(const QORBrpObject* node) {
  QORString label = node->GetLabel();
  for (int step = 0; step < kMaxFatherSteps && label.IsEmpty() && node->GetFathers().size() == 1; ++step) {
    node = node->GetFathers().front();
    if (!node) QORMfRaiseNull(L"father");
    label = node->GetLabel();
  }
  return label;
}

/// Appends the scope's nodes whose label (as `labelOf` reads it) the code seeks, in scope order, up to the
/// number expected; the number appended.
template <class LabelOf>
int AppendAxisNodes(const AxisCode& entry, QORBrpScope* scope, QORListPtrQORBrpObject& nodes, LabelOf&& labelOf) {
  int appended = 0;
  const int count = scope->GetNbNodes(0);
  for (int position = 1; position <= count && appended < entry.expected; ++position) {
    QORBrpObject* node = scope->GetNode(position);
    if (!node) QORMfRaiseNull(L"node");
    if (!IsSought(entry, labelOf(node))) continue;
    nodes.Append(node);
    ++appended;
  }
  return appended;
}

bool OrientationComputed(const QORCell_var& cell, int mode) {
  const int dimension = cell->GetDimension();
  if (mode == EdgesOnly) return dimension == QORCellDimension::Edge;
  if (mode == EdgesAndFaces) return dimension == QORCellDimension::Edge || dimension == QORCellDimension::Face;
  return false;
}

/// The orientation and domain that the selector gives for the cell in the scope; 0 and none when its three
/// lists disagree or it does not give the cell.
void SelectorOrientation(QORReportSelect* selector, QORBrpScope* scope, const QORCell_var& cell, int& orientation,
                         QORBaseUnknown_var& domain) {
  const QORReportResolutionHold oneResolution(selector, scope);
  const auto cells = selector->GetBrep(scope, scope->GetGraph());
  QORRawCollint orientations;
  QORListValQORBaseUnknown_var domains;
  selector->GetOrientations(scope, orientations, domains);
  if (!cells || cells->Size() == 0 || cells->Size() != orientations.Size() || cells->Size() != domains.Size()) return;
  for (int position = 1; position <= cells->Size(); ++position)
    if ((*cells)[position].Get() == cell.Get()) {
      orientation = orientations[position];
      domain = domains[position];
      return;
    }
}

}  // namespace

QORBrpObject* QORMfBRepUtils::CreateBrpObject(const QORTopology_var& topology, QORBrpScope* scope,
                                              const QORListPtrQORBrpObject& fathers, QORMfNodeReportType type) {
  QORBrpObject* node = NewNode(scope, QORListValQORBaseUnknown_var{topology});
  SetFathers(node, fathers);
  MarkGenerated(node, type);
  return node;
}

QORBrpObject* QORMfBRepUtils::CreateBrpObject(const QORTopology_var& topology, QORBrpScope* scope, int label) {
  QORBrpObject* node = NewNode(scope, QORListValQORBaseUnknown_var{topology});
  SetIntegerLabel(node, label);
  return node;
}

QORBrpObject* QORMfBRepUtils::CreateBrpObject(QORBrpScope* scope, const QORListValQORBaseUnknown_var& topologies,
                                              const QORListPtrQORBrpObject& fathers, QORMfNodeReportType type) {
  QORBrpObject* node = NewNode(scope, topologies);
  SetFathers(node, fathers);
  MarkGenerated(node, type);
  return node;
}

QORBrpObject* QORMfBRepUtils::CreateBrpObject(QORBrpScope* scope, const QORListValQORBaseUnknown_var& topologies,
                                              int label) {
  QORBrpObject* node = NewNode(scope, topologies);
  SetIntegerLabel(node, label);
  return node;
}

QORBrpObject* QORMfBRepUtils::CreateBrpObject(const QORCell_var& cell, QORBrpScope* scope,
                                              const QORListPtrQORBrpObject& fathers, QORMfNodeReportType type) {
  return CreateBrpObject(As<QORTopology>(cell), scope, fathers, type);
}

QORBrpObject* QORMfBRepUtils::CreateBrpObject(const QORCell_var& cell, QORBrpScope* scope, int label) {
  return CreateBrpObject(As<QORTopology>(cell), scope, label);
}

QORBrpObject* QORMfBRepUtils::GetBrpObject(const QORTopology_var& topology, QORBrpScope* scope) {
  if (!topology) QORMfRaiseNull(L"topo");
  if (!scope) QORMfRaiseNull(L"scope");
  QORListPtrQORBrpObject nodes;
  scope->FindNodesAssociatedToObject(topology, nodes);
  return nodes.IsEmpty() ? nullptr : nodes[1];
}

int QORMfBRepUtils::GetSelectorAndBrpObjects(const QORTopology_var& topology, QORListPtrQORBrpObject& nodes,
                                             QORBrpScope* scope, QORMfBRepType type, QORReportSelect_var& selector) {
  if (!topology) QORMfRaiseNull(L"topo");
  if (!scope) QORMfRaiseNull(L"scope");
  if (!nodes.IsEmpty()) return nodes.Size();
  bool made = false;
  try {
    if (!selector) {
      selector = QORMfBRepResolve::GetSelector(scope, topology, type);
      made = true;
    }
    if (selector) QORMfBRepResolve::ResolveUniqueBrpObjects(selector.Get(), scope, nodes);
  } catch (const QORThrown& thrown) {
    const bool connexity = thrown->IsAKindOf("QORReportConnexityError");
    if (!connexity && !thrown->IsAKindOf("QORError")) thrown.Rethrow();
    // A selector made here goes; one the caller gave stays the caller's.
    if (made) selector = nullptr;
    if (connexity) thrown.Rethrow();
    thrown.Flush();
  }
  return nodes.Size();
}

int QORMfBRepUtils::GetBrpObjects(const QORTopology_var& topology, QORListPtrQORBrpObject& nodes, QORBrpScope* scope,
                                  QORMfBRepType type) {
  if (!topology) QORMfRaiseNull(L"ispTopo");
  if (!scope) QORMfRaiseNull(L"scope");
  if (!nodes.IsEmpty()) return nodes.Size();
  QORReportSelect_var selector;
  try {
    GetSelectorAndBrpObjects(topology, nodes, scope, type, selector);
  } catch (const QORThrown& thrown) {
    if (thrown->IsAKindOf("QORReportConnexityError") || !thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
  }
  return nodes.Size();
}

int QORMfBRepUtils::GetBrpObjects(const QORTopology_var& topology, QORBrpScope* scope, QORListPtrQORBrpObject& nodes) {
  return GetBrpObjects(topology, nodes, scope, MfRelimitedBRepType);
}

int QORMfBRepUtils::GetBrpObjects(int code, QORBrpScope* scope, QORListPtrQORBrpObject& nodes, double version) {
  return version <= MFBRepVersion_KVL15 ? GetBrpObjects_V1(code, scope, nodes) : GetBrpObjects_V2(code, scope, nodes);
}

int QORMfBRepUtils::GetBrpObjects_V1(int code, QORBrpScope* scope, QORListPtrQORBrpObject& nodes) {
  if (!scope) QORMfRaiseNull(L"scopeAxis");
  const AxisCode* entry = FindAxisCode(code);
  if (!entry) return 0;
  return AppendAxisNodes(*entry, scope, nodes, [](const QORBrpObject* node) { return node->GetLabel(); });
}

int QORMfBRepUtils::GetBrpObjects_V2(int code, QORBrpScope* scope, QORListPtrQORBrpObject& nodes) {
  if (!scope) QORMfRaiseNull(L"scopeAxis");
  const AxisCode* entry = FindAxisCode(code);
  if (!entry) return 0;
  return AppendAxisNodes(*entry, scope, nodes, [](const QORBrpObject* node) { return EffectiveLabel(node); });
}

void QORMfBRepUtils::GetCellGNOrientations(QORBrpScope* scope, const QORListValQORBaseUnknown_var& cells,
                                           const QORListValQORReportSelect_var& selectors, QORRawCollint& orientations,
                                           QORListValQORBaseUnknown_var& domains, int mode) {
  if (!scope) return;
  if (!scope->GetGraph()) QORMfRaiseNull(L"graph");
  try {
    const bool paired = cells.Size() == selectors.Size();
    for (int position = 1; position <= cells.Size(); ++position) {
      int orientation = 0;
      QORBaseUnknown_var domain;
      const auto cell = As<QORCell>(cells[position]);
      QORReportSelect* selector = paired ? selectors[position].Get() : nullptr;
      if (cell && selector && OrientationComputed(cell, mode))
        SelectorOrientation(selector, scope, cell, orientation, domain);
      orientations.Append(orientation);
      domains.Append(domain);
    }
  } catch (const QORThrown& thrown) {
    if (QORZvrBrepDump::Debug(ZVRDebug_Error)) {
      QORMfTrace::trace << "erreur dans calcul orientation edges pour BuildBody Topologique" << QORMfTraceManip::endl;
      QORZvrBrepDump::DumpERR(thrown.Get());
    }
    thrown.Rethrow();
  }
}
