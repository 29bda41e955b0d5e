// Queries on the card list of a selector: how many label groups its support falls into, the faces that
// support an edge or a vertex (whole, by side or by group), whether the edge is sharp, and which feature first
// made the element. With k occurrences of an edge or a vertex every group holds k elements, the j-th of each
// group belonging to occurrence j.

#include <cstring>
#include <memory>
#include <string>

#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportBRedge.h"
#include "Host/Naming/QORReportIRedge.h"
#include "Host/Naming/QORReportRsur.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Naming/QORReportVertex.h"
#include "Host/Naming/QORReportWire.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepModel/src/Resolution/QORMfBRepResolveTraces.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

using Faces = std::unique_ptr<QORListValQORBaseUnknown_var>;
using Nodes = std::unique_ptr<QORListPtrQORBrpObject>;
using Cards = std::unique_ptr<QORRawCollint>;

void CheckArguments(QORReportSelect* selector, QORBrpScope* scope) {
  if (!selector) QORMfRaiseNull(L"Selector");
  if (!scope) QORMfRaiseNull(L"scope");
}

/// The graph a scope lies in; an internal error when it lies in none.
QORBrpGraph* RequiredGraphOf(QORBrpScope* scope) {
  QORBrpGraph* graph = scope->GetGraph();
  if (!graph) QORMfRaiseInternal(L"scope not in graph");
  return graph;
}

template <class Kind>
bool IsSelectorOf(QORReportSelect* selector) {
  return std::strcmp(selector->IsA(), Kind::GetSelectType()) == 0;
}

using QORMfBRepResolveTraces::FailureTraced;
using QORMfBRepResolveTraces::Traced;

void TraceStart(const char* what, QORReportSelect* selector, QORBrpScope* scope) {
  if (!Traced()) return;
  QORMfTrace::trace << "*** Resolution GN *** (" << what << ")";
  QORZvrBrepDump::DumpScope(scope, 0, 1, 0);
  QORZvrBrepDump::DumpSelector(selector, scope, 0);
}

/// How a failure of the selector's call is handled: dumped and thrown on, or thrown on untouched (the caller
/// decides about it).
enum class OnFailure { Dump, Pass };

/// Writes a failed resolution of the host's error class to the trace stream when asked.
void DumpFailure(const QORThrown& thrown, QORReportSelect* selector, QORBrpScope* scope) {
  if (!thrown->IsAKindOf("QORError") || !FailureTraced()) return;
  QORZvrBrepDump::DumpERR("Resolution BRep KO", thrown.Get());
  QORMfTrace::trace << QORMfTraceManip::comError;
  QORZvrBrepDump::DumpScope(scope, 0, 1, 0);
  QORMfTrace::trace << QORMfTraceManip::comError;
  QORZvrBrepDump::DumpSelector(selector, scope, 0);
}

/// Runs one call into the selector under the trace frame of a resolution.
template <class Call>
auto InResolutionFrame(const char* what, QORReportSelect* selector, QORBrpScope* scope, OnFailure onFailure,
                       Call&& call) {
  try {
    TraceStart(what, selector, scope);
    return call();
  } catch (const QORThrown& thrown) {
    if (onFailure == OnFailure::Dump) DumpFailure(thrown, selector, scope);
    thrown.Rethrow();
  }
}

/// The support faces and their card list; no face list when the selector gives none.
struct SupportFaces {
  Faces faces;
  Cards cards;
};

SupportFaces ResolveSupportFaces(QORReportSelect* selector, QORBrpScope* scope, OnFailure onFailure) {
  SupportFaces support;
  support.faces = InResolutionFrame("cells appuis", selector, scope, onFailure, [&] {
    Faces faces = selector->GetRsurBrep(scope, support.cards, 0);
    if (faces && Traced()) QORZvrBrepDump::DumpOBJS("cells appuis", *faces);
    return faces;
  });
  if (support.faces && !support.cards) QORMfRaiseInternal(L"CardList doesn t exist");
  return support;
}

/// The support nodes and their card list; no node list when the selector gives none.
struct SupportNodes {
  Nodes nodes;
  Cards cards;
};

SupportNodes ResolveSupportNodes(QORReportSelect* selector, QORBrpScope* scope, OnFailure onFailure) {
  SupportNodes support;
  support.nodes = InResolutionFrame("nodes", selector, scope, onFailure, [&] {
    Nodes nodes = selector->GetRsurNodes(scope, support.cards);
    if (nodes && Traced()) QORZvrBrepDump::DumpNODES("nodes", *nodes);
    return nodes;
  });
  return support;
}

Faces ResolveEdgeCells(QORReportSelect* selector, QORBrpScope* scope, QORBrpGraph* graph) {
  return InResolutionFrame("cells", selector, scope, OnFailure::Dump, [&] {
    Faces cells = selector->GetBrep(scope, graph);
    if (cells && Traced()) QORZvrBrepDump::DumpOBJS("cells", *cells);
    return cells;
  });
}

/// Appends the non-null faces at the positions first to last.
void AppendFaces(const QORListValQORBaseUnknown_var& faces, int first, int last, QORListValQORBaseUnknown_var& out) {
  for (int position = first; position <= last && position <= faces.Size(); ++position)
    if (faces[position]) out.Append(faces[position]);
}

/// Appends the selector's non-null support faces, then every entry of their card list.
void AppendSupportFacesAndCards(QORReportSelect* selector, QORBrpScope* scope, QORListValQORBaseUnknown_var& faces,
                                QORRawCollint& cards) {
  CheckArguments(selector, scope);
  const SupportFaces support = ResolveSupportFaces(selector, scope, OnFailure::Dump);
  if (!support.faces) return;
  AppendFaces(*support.faces, 1, support.faces->Size(), faces);
  cards.Append(*support.cards);
}

/// The number k of occurrences of an edge label: both groups hold k faces, k > 0.
int EdgeOccurrences(const QORRawCollint& cards) {
  if (cards[1] != cards[2]) QORMfRaiseInternal(L"CardList(1)!=CardList1(2) for this edge label");
  if (cards[1] == 0) QORMfRaiseInternal(L"no edge found for this label");
  return cards[1];
}

/// The number k of occurrences of a vertex label: every group holds k nodes, k > 0.
int VertexOccurrences(const QORRawCollint& cards) {
  for (int group = 1; group < cards.Size(); ++group)
    if (cards[group] != cards[group + 1]) QORMfRaiseInternal(L"CardList(i)!=CardList1(i+1) for this vertex label");
  if (cards[1] == 0) QORMfRaiseInternal(L"no vertex found for this label");
  return cards[1];
}

/// The sharpness of one occurrence: its edge between its face of either side; undetermined when one of the
/// three is not of its kind.
QORMfSharpnessType OccurrenceSharpness(const QORBaseUnknown_var& edge, const QORBaseUnknown_var& left,
                                       const QORBaseUnknown_var& right) {
  const auto asEdge = As<QOREdge>(edge);
  const auto leftFace = As<QORFace>(left);
  const auto rightFace = As<QORFace>(right);
  if (!asEdge || !leftFace || !rightFace) return MfUndeterminedSharpness;
  return QORMfTopoServices::GetSharpness(asEdge, leftFace, rightFace);
}

// ---- Initial features --------------------------------------------------------------------------------------

QORISpecObject_var FeatureOfNumber(std::uint32_t number, QORINamingContext_var& context) {
  return As<QORISpecObject>(QORMfBRepServices::FindFeature(number, context, QORMfBRepServices::FindAlways, 0));
}

/// The number of the feature that made the face a face selector names; a border edge, named by its one face,
/// has the number of that face.
std::uint32_t ScopeNumber(QORReportSelect* selector) {
  if (const auto* face = dynamic_cast<QORReportFaceSelect*>(selector)) return face->GetIDScope();
  if (const auto* edge = dynamic_cast<QORReportEdgeSelect*>(selector)) {
    const QORList<QORString> labels = edge->GetSupportLabel();
    if (labels.Size() >= 1)
      if (const auto face = QORReportRsur::CreateFromExtendedLabel(labels[1], 0)) return face->GetIDScope();
  }
  return 0;
}

QORList<QORString> SupportLabels(QORReportSelect* selector) {
  QORList<QORString> labels = static_cast<QORReportEdgeSelect*>(selector)->GetSupportLabel();
  if (labels.IsEmpty()) QORMfRaiseNull(L"SupportLabels");
  return labels;
}

QORISpecObject_var EdgeInitialFeature(QORReportSelect* selector, QORINamingContext_var& context) {
  const QORList<QORString> labels = SupportLabels(selector);
  const auto left = QORReportRsur::CreateFromExtendedLabel(labels[1], 0);
  if (!left) QORMfRaiseNull(L"LeftReportRsur");
  const auto right =
      labels.Size() >= 2 ? QORReportRsur::CreateFromExtendedLabel(labels[2], 0) : QORHandle<QORReportRsur>();
  if (!right) QORMfRaiseNull(L"RightReportRsur");
  const QORISpecObject_var first = FeatureOfNumber(left->GetIDScope(), context);
  const QORISpecObject_var second = FeatureOfNumber(right->GetIDScope(), context);
  if (!first || !second) return {};
  return QORMfProceduralServices::GetInitialFeature(first, second);
}

/// The number of the feature of one support label of a vertex: a border edge ("B") or a face ("S"); 0 for
/// any other kind.
std::uint32_t VertexLabelNumber(const QORString& label) {
  const QORString type = QORReportSelect::ExtendedLabelType(label);
  if (type == QORString(std::string(1, QORReportBRedge::kLabelType))) {
    const auto edge = QORReportBRedge::CreateBRedgeFromExtendedLabel(label, -1);
    if (!edge) QORMfRaiseNull(L"ReportRsur");
    return ScopeNumber(edge.Get());
  }
  if (type == QORString(std::string(1, QORReportRsur::kLabelType))) {
    const auto face = QORReportRsur::CreateFromExtendedLabel(label, 0);
    return face ? face->GetIDScope() : 0;
  }
  return 0;
}

QORISpecObject_var VertexInitialFeature(QORReportSelect* selector, QORINamingContext_var& context) {
  QORListValQORISpecObject_var features;
  for (const QORString& label : SupportLabels(selector)) {
    if (label.IsEmpty()) continue;
    const std::uint32_t number = VertexLabelNumber(label);
    if (number == 0) continue;
    if (const QORISpecObject_var feature = FeatureOfNumber(number, context)) features.Append(feature);
  }
  return QORMfProceduralServices::GetInitialFeature(features);
}

/// The initial feature of a face label: that of the last non-null node of its one group.
QORISpecObject_var FaceNodesInitialFeature(const QORListPtrQORBrpObject& nodes, const QORRawCollint& cards,
                                           QORMfNodeReportType type) {
  QORISpecObject_var answer;
  for (int position = 1; position <= cards[1] && position <= nodes.Size(); ++position)
    if (QORBrpObject* node = nodes[position])
      answer = QORMfGNServices::GetInitialFeature(node, type, MfFathersOrSons_InitialOnly);
  return answer;
}

/// The initial feature of an edge label: its two faces' nodes, occurrence by occurrence, with the selector's
/// functional form; the last occurrence's answer stands.
QORISpecObject_var EdgeNodesInitialFeature(QORReportSelect* selector, const QORListPtrQORBrpObject& nodes,
                                           const QORRawCollint& cards, QORMfNodeReportType type) {
  const int occurrences = EdgeOccurrences(cards);
  QORISpecObject_var answer;
  for (int occurrence = 1; occurrence <= occurrences; ++occurrence) {
    QORBrpObject* left = occurrence <= nodes.Size() ? nodes[occurrence] : nullptr;
    QORBrpObject* right = occurrences + occurrence <= nodes.Size() ? nodes[occurrences + occurrence] : nullptr;
    if (!left || !right) continue;
    QORListPtrQORBrpObject pair{left, right};
    const QORReportSelect_var functional = QORMfBRepResolve::GetSelector(selector, MfFunctionalBRepType);
    answer = QORMfGNServices::GetInitialFeature(pair, functional.Get(), type, MfFathersOrSons_InitialOnly,
                                                MfRelimitedBRepType);
  }
  return answer;
}

/// The initial feature of a vertex label: the nodes of all its faces, occurrence by occurrence.
QORISpecObject_var VertexNodesInitialFeature(const QORListPtrQORBrpObject& nodes, const QORRawCollint& cards,
                                             QORMfNodeReportType type) {
  const int occurrences = VertexOccurrences(cards);
  QORISpecObject_var answer;
  for (int occurrence = 1; occurrence <= occurrences; ++occurrence) {
    QORListPtrQORBrpObject around;
    for (int group = 0; group < cards.Size(); ++group) {
      const int position = occurrence + group * occurrences;
      around.Append(position <= nodes.Size() ? nodes[position] : nullptr);
    }
    answer =
        QORMfGNServices::GetInitialFeature(around, nullptr, type, MfFathersOrSons_InitialOnly, MfRelimitedBRepType);
  }
  return answer;
}

}  // namespace

int QORMfBRepResolve::GetCard(QORReportSelect* selector, QORBrpScope* scope) {
  CheckArguments(selector, scope);
  const SupportNodes support = ResolveSupportNodes(selector, scope, OnFailure::Dump);
  if (!support.nodes) return 0;
  if (!support.cards) QORMfRaiseInternal(L"CardList doesn t exist");
  return support.cards->Size();
}

void QORMfBRepResolve::GetFacesToEdge(QORReportSelect* selector, QORBrpScope* scope,
                                      QORListValQORBaseUnknown_var& faces, QORRawCollint& cards) {
  AppendSupportFacesAndCards(selector, scope, faces, cards);
}

void QORMfBRepResolve::GetFacesToVertex(QORReportSelect* selector, QORBrpScope* scope,
                                        QORListValQORBaseUnknown_var& faces, QORRawCollint& cards) {
  AppendSupportFacesAndCards(selector, scope, faces, cards);
}

void QORMfBRepResolve::GetFacesToEdge(QORReportSelect* selector, QORBrpScope* scope, int side,
                                      QORListValQORBaseUnknown_var& faces) {
  CheckArguments(selector, scope);
  const SupportFaces support = ResolveSupportFaces(selector, scope, OnFailure::Dump);
  if (!support.faces) return;
  const QORRawCollint& cards = *support.cards;
  if (cards.Size() != 2) QORMfRaiseInternal(L"invalid CardList");
  switch (side) {
    case 0:
      return AppendFaces(*support.faces, 1, support.faces->Size(), faces);
    case 1:
      return AppendFaces(*support.faces, 1, cards[1], faces);
    case 2:
      return AppendFaces(*support.faces, cards[1] + 1, cards[1] + cards[2], faces);
    default:
      QORMfRaise<QORMfErrOutOfRange>(QORRaiseSite::General, __FILE__, __LINE__, QORUnicodeString(L"numSur"), side, 1,
                                     2);
  }
}

void QORMfBRepResolve::GetFacesToVertex(QORReportSelect* selector, QORBrpScope* scope, int card,
                                        QORListValQORBaseUnknown_var& faces) {
  CheckArguments(selector, scope);
  const SupportFaces support = ResolveSupportFaces(selector, scope, OnFailure::Dump);
  if (!support.faces) return;
  const QORRawCollint& cards = *support.cards;
  if (cards.Size() < 3) QORMfRaiseInternal(L"invalid CardList");
  // A negative index would start the group before the list: it is out of range as well.
  if (card < 0 || card > cards.Size())
    QORMfRaise<QORMfErrOutOfRange>(QORRaiseSite::General, __FILE__, __LINE__, QORUnicodeString(L"nCard"), card, 0,
                                   cards.Size());
  if (card == 0) return AppendFaces(*support.faces, 1, support.faces->Size(), faces);
  int first = 1;
  for (int group = 1; group < card; ++group) first += cards[group];
  AppendFaces(*support.faces, first, first + cards[card] - 1, faces);
}

QORMfSharpnessType QORMfBRepResolve::IsSharp(QORReportSelect* selector, QORBrpScope* scope) {
  CheckArguments(selector, scope);
  SupportFaces support;
  try {
    support = ResolveSupportFaces(selector, scope, OnFailure::Pass);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORReportConnexityError")) thrown.Rethrow();
    thrown.Flush();
    return MfUndeterminedSharpness;
  }
  if (!support.faces || support.cards->Size() != 2) return MfUndeterminedSharpness;
  QORBrpGraph* graph = RequiredGraphOf(scope);
  const int occurrences = EdgeOccurrences(*support.cards);
  const Faces edges = ResolveEdgeCells(selector, scope, graph);
  if (!edges) QORMfRaiseNull(L"edges");
  if (edges->Size() != occurrences) QORMfRaiseInternal(L"invalid CardList for this edge");

  const QORListValQORBaseUnknown_var& faces = *support.faces;
  const auto face = [&](int position) { return position <= faces.Size() ? faces[position] : QORBaseUnknown_var(); };
  int sharp = 0, smooth = 0;
  for (int occurrence = 1; occurrence <= occurrences; ++occurrence) {
    const QORMfSharpnessType answer =
        OccurrenceSharpness((*edges)[occurrence], face(occurrence), face(occurrences + occurrence));
    if (answer == MfSharpEdge) ++sharp;
    if (answer == MfSmoothEdge) ++smooth;
  }
  if (sharp == occurrences) return MfSharpEdge;
  if (smooth == occurrences) return MfSmoothEdge;
  return MfUndeterminedSharpness;
}

QORISpecObject_var QORMfBRepResolve::GetInitialFeature(QORReportSelect* selector, QORINamingContext_var& context) {
  if (!selector) QORMfRaiseNull(L"Selector");
  if (!context) QORMfRaiseNull(L"namingContext");
  if (IsSelectorOf<QORReportRsur>(selector) || IsSelectorOf<QORReportBRedge>(selector) ||
      IsSelectorOf<QORReportWire>(selector))
    return FeatureOfNumber(ScopeNumber(selector), context);
  if (IsSelectorOf<QORReportIRedge>(selector)) return EdgeInitialFeature(selector, context);
  if (IsSelectorOf<QORReportVertex>(selector)) return VertexInitialFeature(selector, context);
  return {};
}

QORISpecObject_var QORMfBRepResolve::GetInitialFeature(QORReportSelect* selector, QORBrpScope* scope,
                                                       QORMfNodeReportType type) {
  CheckArguments(selector, scope);
  RequiredGraphOf(scope);
  SupportNodes support;
  try {
    support = ResolveSupportNodes(selector, scope, OnFailure::Pass);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORReportConnexityError")) thrown.Rethrow();
    thrown.Flush();
    return {};
  }
  if (!support.nodes) return {};
  if (support.nodes->IsEmpty()) QORMfRaiseInternal(L"nodes not found");
  if (!support.cards) QORMfRaiseInternal(L"CardList doesn t exist");
  const QORRawCollint& cards = *support.cards;
  switch (cards.Size()) {
    case 0:
      QORMfRaiseInternal(L"invalid CardList");
    case 1:
      return FaceNodesInitialFeature(*support.nodes, cards, type);
    case 2:
      return EdgeNodesInitialFeature(selector, *support.nodes, cards, type);
    default:
      return VertexNodesInitialFeature(*support.nodes, cards, type);
  }
}
