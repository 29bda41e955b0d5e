// The nodes of scopes: made with their keys, their keys read back, the attributes kept on them, and the
// way from a node to its partner, graph, bridge and objects.

#include <cstdio>
#include <vector>

#include "Host/Kernel/QORDomain.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpBridge.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpReadWrite.h"
#include "Host/Naming/QORReportGNAccess.h"
#include "Host/Naming/QORReportTopoAccess.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

/// The host codes of the followed cells, and the offset of each among the keyless numbers.
constexpr int kCodeFace = 0;
constexpr int kCodeBorderEdge = 3;
constexpr int kCodeBorderVertex = 4;
constexpr int kCodeWireEdge = 5;
/// The topology type of the nodes of domains.
constexpr int kDomainTopology = 1;
/// The code of a consumed key pair.
constexpr int kConsumedPair = -5;

const _SEQUENCE_octet kInitialNodeKey{'I', 'N'};
const _SEQUENCE_octet kInitialFeatureKey{'I', 'F'};

/// The key a given name holds: its text read as a decimal number, else the integer it stores; `previous`
/// when neither reads.
int KeyOfName(const _SEQUENCE_octet& name, int previous) {
  QORString text;
  if (SUCCEEDED(QORBrpRead(name, text)) && text.c_str()[0] != '\0') {
    int value = previous;
    return std::sscanf(text.c_str(), "%d", &value) == 1 ? value : previous;
  }
  int value = 0;
  return SUCCEEDED(QORBrpRead(name, value)) ? value : previous;
}

int LargestGivenKey(const _SEQUENCE_octet* names, int given) {
  int largest = 0, key = 0;
  for (int entry = 0; entry < given; ++entry) {
    key = KeyOfName(names[entry], key);
    if (key > largest) largest = key;
  }
  return given > largest ? given + 1 : largest;
}

int PositionAmong(const QORListValQORBaseUnknown_var& cells, const QORBaseUnknown* object) {
  for (int position = 1; position <= cells.Size(); ++position)
    if (cells[position].Get() == object) return position;
  return 0;
}

/// Numbers keyless cells by host code: faces first, then border edges, wire edges and border vertices.
class KeylessNumbering {
 public:
  KeylessNumbering(const QORRawCollint& counts, int largest) : largest_(largest) {
    const auto count = [&](int entry) { return counts.Size() >= entry ? counts[entry] : 0; };
    offsets_[kCodeFace] = 0;
    offsets_[kCodeBorderEdge] = count(1);
    offsets_[kCodeWireEdge] = count(1) + count(2);
    offsets_[kCodeBorderVertex] = count(1) + count(2) + count(3);
  }

  int Next(int code) {
    if (code == kCodeFace || code == kCodeBorderEdge || code == kCodeWireEdge || code == kCodeBorderVertex)
      last_ = offsets_[code] + ++running_[code];
    return last_ > largest_ ? last_ : last_ + largest_;
  }

 private:
  int largest_;
  int offsets_[6] = {};
  int running_[6] = {};
  int last_ = 0;
};

QORString DecimalText(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return QORString(text);
}

QORBrpObject* NewNode(QORBrpScope* scope, const QORBaseUnknown_var& object) {
  QORBrpObject* node = scope->CreateNode();
  if (!node) return nullptr;
  node->SetModificationNode(0);
  scope->AssociateNode(node, object);
  return node;
}

/// Gives the node the key of entry `position` of the arrays, or else the label `number`.
void KeyNode(QORBrpObject* node, int position, const _SEQUENCE_octet* names, const _SEQUENCE_octet* annotations,
             int number) {
  if (position) {
    node->SetName(names[position - 1]);
    node->SetAnnotation(annotations[position - 1]);
  } else {
    node->SetLabel(DecimalText(number));
  }
}

/// The scope's topologies and their nodes, in the order keys are read and given back: cell nodes, then
/// domain nodes, each from the last position down, each node's objects from the last down.
template <class Visit>
bool VisitTopologies(const QORBrpScope* scope, int nullNodeCode, const QORTrail& trail, Visit&& visit) {
  for (const int kind : {QORBrpScope::Cells, QORBrpScope::Domains})
    for (int position = scope->GetNbNodes(kind); position >= 1; --position) {
      const QORBrpObject* node = scope->GetTheGNNode(position, kind);
      if (!node) return trail.Leave(nullNodeCode), false;
      for (int object = node->GetNbAssociatedObjects(); object >= 1; --object) {
        const QORBaseUnknown_var topology = node->GetAssociatedObject(object);
        if (dynamic_cast<QORTopology*>(topology.Get())) visit(node, topology);
      }
    }
  return true;
}

/// The key of a node as a name: its own name, else its label (the key of a keyless node) written as one,
/// so that a keyless node keeps its key when it is made again.
_SEQUENCE_octet KeyBytes(const QORBrpObject& node) {
  _SEQUENCE_octet bytes = node.GetName();
  if (bytes.empty() && node.GetLabel().c_str()[0] != '\0') QORBrpWrite(node.GetLabel(), bytes);
  return bytes;
}

QORUnicodeString ReadText(const QORBrpObject* node, const _SEQUENCE_octet& key) {
  _SEQUENCE_octet value;
  if (!node || FAILED(node->GetData(key, value))) return {};
  return SequenceToUnicode(value);
}

void WriteText(QORBrpObject* node, const _SEQUENCE_octet& key, int value) {
  node->PutData(key, UnicodeToSequence(QORUnicodeString::BuildFromNum(value, "%d")));
}

}  // namespace

HRESULT QORMfGNServices::CreateNodesWithKeys(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells,
                                             const QORBody_var& body, _SEQUENCE_octet* names,
                                             _SEQUENCE_octet* annotations) {
  constexpr QORTrail trail{"QORMfGNServices::CreateNodesWithKeys - 2, erreur, sortie"};
  if (!names || !annotations) return trail.Fail(5801);
  if (!scope) return trail.Fail(5802);
  if (!body) return trail.Fail(5803);
  QORListValQORBaseUnknown_var followed;
  QORRawCollint codes, counts;
  if (QORMfTopoServices::GetBodyGNCells(body, followed, codes, counts) <= 0) return trail.Fail(5805);
  const int largest = LargestGivenKey(names, cells.Size());

  KeylessNumbering numbering(counts, largest);
  for (int entry = 1; entry <= followed.Size(); ++entry) {
    const QORBaseUnknown_var& cell = followed[entry];
    if (!CellOf(cell)) continue;
    const int position = PositionAmong(cells, cell.Get());
    QORBrpObject* node = NewNode(scope, cell);
    if (!node) return trail.Fail(5810);
    KeyNode(node, position, names, annotations, position ? 0 : numbering.Next(codes[entry]));
  }

  QORBrpGraph* graph = scope->GetGraph();
  if (!graph) return S_OK;
  QORListValQORBaseUnknown_var domains;
  if (FAILED(QORReportTopoAccess::GetFollowedDomains(body.Get(), domains, graph))) return trail.Fail(5811);
  int running = 0;
  for (const QORBaseUnknown_var& domain : domains) {
    if (!dynamic_cast<QORDomain*>(domain.Get())) return trail.Fail(5812);
    const int position = PositionAmong(cells, domain.Get());
    QORBrpObject* node = NewNode(scope, domain);
    if (!node) return trail.Fail(5813);
    node->SetTopologyType(kDomainTopology);
    const int number = ++running;
    KeyNode(node, position, names, annotations, number > largest ? number : number + largest);
  }
  return S_OK;
}

int QORMfGNServices::GetScopeKeys(const QORBrpScope* scope, QORListValQORBaseUnknown_var& topologies,
                                  std::vector<_SEQUENCE_octet>& names, std::vector<_SEQUENCE_octet>& annotations) {
  constexpr QORTrail trail{"QORMfGNServices::GetScopeKeys erreur "};
  names.clear();
  annotations.clear();
  const auto fail = [&](int code) {
    if (code) trail.Leave(code);
    topologies.RemoveAll();
    names.clear();
    annotations.clear();
    return 0;
  };
  if (!scope) return fail(5701);
  if (!VisitTopologies(scope, 5702, trail,
                       [&](const QORBrpObject*, const QORBaseUnknown_var& topology) { topologies.Append(topology); }))
    return fail(0);
  names.reserve(topologies.Size());
  annotations.reserve(topologies.Size());
  const bool whole = VisitTopologies(scope, 5704, trail, [&](const QORBrpObject* node, const QORBaseUnknown_var&) {
    names.push_back(KeyBytes(*node));
    annotations.push_back(node->GetAnnotation());
  });
  return whole ? topologies.Size() : fail(0);
}

int QORMfGNServices::GetScopeKeys(const QORBrpScope* scope, QORListValQORBaseUnknown_var& topologies,
                                  QORListValQORUnicodeString& names) {
  constexpr QORTrail trail{"QORMfGNServices::GetScopeKeys erreur "};
  const auto fail = [&] {
    topologies.RemoveAll();
    names.RemoveAll();
    return 0;
  };
  if (!scope) return trail.Leave(5701), fail();
  const bool whole =
      VisitTopologies(scope, 5702, trail, [&](const QORBrpObject* node, const QORBaseUnknown_var& topology) {
        topologies.Append(topology);
        names.Append(QORReportGNAccess::GetName(node));
      });
  return whole ? topologies.Size() : fail();
}

HRESULT QORMfGNServices::FindKey(int code, int largest, QORRawCollint& pairs, int& key) {
  for (int position = 1; position + 1 <= pairs.Size(); position += 2)
    if (pairs[position] == code) {
      key = pairs[position + 1];
      pairs[position] = kConsumedPair;
      return S_OK;
    }
  key = largest + 1;
  return S_OK;
}

void QORMfGNServices::PutBrpeleINOnNode(QORBrpObject* node, int value) {
  if (!node) return QORSysBftier(4701, "QORMfGNServices::PutBrpeleINOnNode erreur ", 0);
  WriteText(node, kInitialNodeKey, value);
}

unsigned int QORMfGNServices::GetBrpeleINOnNode(QORBrpObject* node) {
  if (!node) return QORSysBftier(4705, "QORMfGNServices::GetBrpeleINOnNode erreur ", 0), 0u;
  unsigned int value = 0;
  std::sscanf(ReadText(node, kInitialNodeKey).ConvertToChar().c_str(), "%u", &value);
  return value;
}

void QORMfGNServices::PutDiezeleIFOnNode(QORBrpObject* node, int value) {
  if (node) WriteText(node, kInitialFeatureKey, value);
}

int QORMfGNServices::GetDiezeleIFOnNode(QORBrpObject* node) {
  int value = 0;
  if (node) std::sscanf(ReadText(node, kInitialFeatureKey).ConvertToChar().c_str(), "%d", &value);
  return value;
}

int QORMfGNServices::PutStringAttributeOnNode(QORBrpScope* scope, QORBrpObject* node, const QORUnicodeString& key,
                                              const QORUnicodeString& value) {
  if (!scope || !node) return 0;
  scope->PutDataOnNode(node, UnicodeToSequence(key), UnicodeToSequence(value));
  return 1;
}

int QORMfGNServices::PutStringAttributeOnNodes(QORBrpScope* scope, const QORListPtrQORBrpObject& nodes,
                                               const QORUnicodeString& key, const QORUnicodeString& value) {
  int result = 0;
  if (!scope) return result;
  for (QORBrpObject* node : nodes)
    if (node) result = PutStringAttributeOnNode(scope, node, key, value);
  return result;
}

int QORMfGNServices::GetStringAttributeOnNode(QORBrpScope* scope, QORBrpObject* node, const QORUnicodeString& key,
                                              QORUnicodeString& value) {
  if (!scope || !node) return 0;
  _SEQUENCE_octet bytes;
  if (FAILED(scope->GetDataOnNode(node, UnicodeToSequence(key), bytes))) return 0;
  value = SequenceToUnicode(bytes);
  return 1;
}

int QORMfGNServices::GetNodesOfSameAttributeOnNode(QORBrpScope* scope, const QORUnicodeString& key,
                                                   const QORUnicodeString& value, QORListPtrQORBrpObject& nodes) {
  if (!scope) return nodes.Size();
  const _SEQUENCE_octet keyBytes = UnicodeToSequence(key);
  for (int position = 1; position <= scope->GetNbNodes(QORBrpScope::All); ++position) {
    QORBrpObject* node = scope->GetTheGNNode(position, QORBrpScope::All);
    if (!node) continue;
    _SEQUENCE_octet bytes;
    const QORUnicodeString held =
        SUCCEEDED(scope->GetDataOnNode(node, keyBytes, bytes)) ? SequenceToUnicode(bytes) : QORUnicodeString();
    if (held == value) nodes.Append(node);
  }
  return nodes.Size();
}

QORBrpObject* QORMfGNServices::GetDualNode(QORBrpObject* node) {
  if (!node) return nullptr;
  QORBrpScope* own = node->GetScope();
  QORBrpGraph* graph = node->GetGraph();
  QORBrpScope* partner = nullptr;
  switch (node->GetNodeType()) {
    case 0:
      return node;
    case 1:
      partner = own && graph ? graph->FindScope(own->GetIdentifier()) : nullptr;
      break;
    case 2:
      if (QORBrpBridge* bridge = own ? GetBridge(own, graph) : nullptr) partner = bridge->GetImportedScope();
      break;
    default:
      return nullptr;
  }
  if (!partner || node->GetNbAssociatedObjects() == 0) return nullptr;
  QORListPtrQORBrpObject found;
  partner->FindNodesAssociatedToObject(node->GetAssociatedObject(1), found);
  return found.IsEmpty() ? nullptr : found[1];
}

QORBrpGraph* QORMfGNServices::GetGraph(const QORBaseUnknown_var& object) {
  if (!object) QORMfRaiseNull(QORRaiseSite::ErrorTrace, L"iObject");
  try {
    return QORZvlGNServices::GetGraph(object);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORMfError")) thrown.Rethrow();
    QORMfAnnounce(QORRaiseSite::Error, __FILE__, __LINE__);
    thrown.Rethrow();
  }
}

QORBrpBridge* QORMfGNServices::GetBridge(const QORISpecObject_var& feature) {
  QORBrpScope* scope = GetScope(feature, nullptr, 0);
  QORBrpGraph* graph = scope ? scope->GetGraph() : nullptr;
  return graph ? graph->GetBridge(scope, 0) : nullptr;
}

QORBrpBridge* QORMfGNServices::GetBridge(QORBrpScope* scope, QORBrpGraph* graph) {
  if (!scope) return nullptr;
  if (!graph) graph = scope->GetGraph();
  return graph ? graph->GetBridge(scope, 0) : nullptr;
}

int QORMfGNServices::GetAssociatedObject(const QORBrpObject* node, QORListValQORBaseUnknown_var& objects) {
  if (node)
    for (int position = 1; position <= node->GetNbAssociatedObjects(); ++position)
      if (QORBaseUnknown_var object = node->GetAssociatedObject(position)) objects.Append(object);
  return objects.Size();
}

int QORMfGNServices::GetAssociatedObject(const QORBrpScope* scope, QORListValQORBaseUnknown_var& objects) {
  if (scope)
    for (int position = 1; position <= scope->GetNbAssociatedObjects(); ++position)
      if (QORBaseUnknown_var object = scope->GetAssociatedObject(position)) objects.Append(object);
  return objects.Size();
}

QORMfBRepAccessElementType QORMfGNServices::GetBRepAccessElementType(QORBrpObject* node, QORBrpScope* scope) {
  constexpr QORTrail trail{"QORMfGNServices::GetBRepAccessElementType erreur "};
  if (!node) return trail.Leave(101), MfUndeterminedElement;
  if (!scope) return trail.Leave(102), MfUndeterminedElement;
  const QORBaseUnknown_var first = node->GetNbAssociatedObjects() ? node->GetAssociatedObject(1) : QORBaseUnknown_var();
  const QORTopology_var topology(dynamic_cast<QORTopology*>(first.Get()));
  const QORBody_var body = GetBody(scope);
  if (!topology || !body) return MfUndeterminedElement;
  return QORMfTopoServices::GetBRepAccessElementType(topology, body);
}
