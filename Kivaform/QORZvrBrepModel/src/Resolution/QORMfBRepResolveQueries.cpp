// Queries on selectors, and the making of selectors from topologies, labels and other selectors.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORDomain.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportBRedge.h"
#include "Host/Naming/QORReportConnexityError.h"
#include "Host/Naming/QORReportFedge.h"
#include "Host/Naming/QORReportFsur.h"
#include "Host/Naming/QORReportIRedge.h"
#include "Host/Naming/QORReportRsur.h"
#include "Host/Naming/QORReportVertex.h"
#include "Host/Naming/QORReportWire.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepModel/src/Resolution/QORMfBRepResolveTraces.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

using Cells = std::unique_ptr<QORListValQORBaseUnknown_var>;

constexpr int kNoBRepType = 4;
constexpr QORTrail kSolvableTrail{"QORMfBRepResolve::IsSolvable"};
constexpr int kSameFondCrumb = 666;

template <class Kind>
bool IsSelectorOf(QORReportSelect* selector) {
  return std::strcmp(selector->IsA(), Kind::GetSelectType()) == 0;
}

using QORMfBRepResolveTraces::FailureTraced;
using QORMfBRepResolveTraces::Traced;

/// The selector's cells, traced as a resolution is; errors are the caller's.
Cells TracedCells(QORReportSelect* selector, QORBrpScope* scope) {
  if (Traced()) {
    QORMfTrace::trace << "*** Resolution GN *** ("
                      << "cells"
                      << ")";
    QORZvrBrepDump::DumpScope(scope, 0, 1, 0);
    QORZvrBrepDump::DumpSelector(selector, scope, 0);
  }
  Cells cells = selector->GetBrep(scope, scope->GetGraph());
  if (cells && Traced()) QORZvrBrepDump::DumpOBJS("cells", *cells);
  return cells;
}

/// The first cell the selector resolves to, or null; failures of the resolution are swallowed.
QORTopology_var FirstCell(QORReportSelect* selector, QORBrpScope* scope) {
  if (!selector) QORMfRaiseNull(QORRaiseSite::General, L"Selector");
  if (!scope) QORMfRaiseNull(QORRaiseSite::General, L"Scope");
  if (!scope->GetGraph()) QORMfRaiseInternal(QORRaiseSite::General, L"scope not in graph");
  try {
    const Cells cells = TracedCells(selector, scope);
    if (cells && cells->Size() > 0) return As<QORTopology>((*cells)[1]);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    if (QORZvrBrepDump::Debug(ZVRDebug_Error)) QORZvrBrepDump::DumpERR("Selector KO", thrown.Get());
    thrown.Flush();
  }
  return {};
}

/// The first cell associated with a node, viewed as a topology.
QORTopology_var NodeCell(QORBrpObject* node) {
  if (!node) QORMfRaiseNull(QORRaiseSite::General, L"node");
  if (node->GetAssociatedObjects().Size() == 0)
    QORMfRaiseInternal(QORRaiseSite::General, L"no cell associated to node");
  return As<QORTopology>(node->GetAssociatedObject(1));
}

bool IsWireVertex(const QORTopology_var& topology, QORBrpScope* scope) {
  return QORMfTopoServices::IsAWireVertex(As<QORCell>(topology), QORMfGNServices::GetBody(scope)) != 0;
}

/// The kind code of the selector that names a topology for a B-rep type.
int KindCode(const QORTopology_var& topology, int brepType) {
  const QORBaseUnknown_var object = topology;
  const QORCell_var cell = As<QORCell>(object);
  if (!cell) {
    if (As<QORDomain>(object)) return QORReportSelect::Volume;
    QORMfRaiseInternal(QORRaiseSite::ErrorTrace, L"not a valid topo");
  }
  const auto invalid = [] { QORMfRaiseInternal(QORRaiseSite::ErrorTrace, L"invalid Brep Type"); };
  switch (cell->GetDimension()) {
    case QORCellDimension::Vertex:
      if (brepType == 0 || brepType == 1 || brepType == 3) return QORReportSelect::Vertex;
      if (brepType == 2) return QORReportSelect::Border;
      break;
    case QORCellDimension::Edge:
      if (brepType == 0) return QORReportSelect::FunctionalEdge;
      if (brepType == 1) return QORReportSelect::RelimitedEdge;
      if (brepType == 2) return QORReportSelect::Border;
      if (brepType == 3) return QORReportSelect::WireEdge;
      break;
    case QORCellDimension::Face:
      if (brepType == 0) return QORReportSelect::FunctionalFace;
      if (brepType == 1) return QORReportSelect::RelimitedFace;
      break;
    case QORCellDimension::Volume:
      if (brepType == 0 || brepType == 1) return QORReportSelect::Volume;
      break;
    default:
      QORMfRaiseInternal(QORRaiseSite::ErrorTrace, L"not a valid topo");
  }
  invalid();
  return 0;
}

}  // namespace

QORMfBRepAccessElementType QORMfBRepResolve::GetBRepAccessElementType(const QORTopology_var& topology,
                                                                      QORReportSelect* selector, QORBrpScope* scope) {
  if (!topology) QORMfRaiseNull(QORRaiseSite::General, L"Topology");
  if (!selector) QORMfRaiseNull(QORRaiseSite::General, L"Selector");
  const QORBaseUnknown_var object = topology;
  const bool isCell = !!As<QORCell>(object);
  const bool isDomain = !!As<QORDomain>(object);
  const short dimension = QORZvlTopoServices::GetTopoDimension(object);
  if (dimension == QORCellDimension::Vertex) {
    if (IsSelectorOf<QORReportVertex>(selector))
      return IsWireVertex(topology, scope) ? MfWireFVertexElement : MfFVertexElement;
    if (IsSelectorOf<QORReportBRedge>(selector)) return MfBorderFVertexElement;
    if (IsSelectorOf<QORReportIRedge>(selector)) return MfWireFVertexElement;
    return MfUndeterminedElement;
  }
  if (dimension < QORCellDimension::Edge || dimension > QORCellDimension::Volume)
    QORMfRaiseInternal(QORRaiseSite::General, L"not a valid topology");
  if (isCell) {
    if (dimension == QORCellDimension::Face) return MfRSurElement;
    if (dimension == QORCellDimension::Volume) return MfVolumeElement;
    if (IsSelectorOf<QORReportFedge>(selector) || IsSelectorOf<QORReportIRedge>(selector)) return MfREdgeElement;
    if (IsSelectorOf<QORReportBRedge>(selector)) return MfBorderREdgeElement;
    if (IsSelectorOf<QORReportRsur>(selector) || IsSelectorOf<QORReportWire>(selector)) return MfWireREdgeElement;
    return MfUndeterminedElement;
  }
  return isDomain ? MfDomainElement : MfUndeterminedElement;
}

QORMfBRepAccessElementType QORMfBRepResolve::GetBRepAccessElementType(QORBrpObject* node, QORReportSelect* selector,
                                                                      QORBrpScope* scope) {
  if (!node) QORMfRaiseNull(QORRaiseSite::General, L"node");
  if (!selector) QORMfRaiseNull(QORRaiseSite::General, L"Selector");
  return GetBRepAccessElementType(NodeCell(node), selector, scope);
}

QORMfBRepAccessElementType QORMfBRepResolve::GetBRepAccessElementType(QORReportSelect* selector, QORBrpScope* scope) {
  const QORTopology_var cell = FirstCell(selector, scope);
  return cell ? GetBRepAccessElementType(cell, selector, scope) : MfUndeterminedElement;
}

int QORMfBRepResolve::GetBRepType(const QORTopology_var& topology, QORReportSelect* selector, QORBrpScope* scope) {
  if (!topology) QORMfRaiseNull(QORRaiseSite::General, L"Topology");
  if (!selector) QORMfRaiseNull(QORRaiseSite::General, L"Selector");
  switch (QORZvlTopoServices::GetTopoDimension(topology)) {
    case QORCellDimension::Vertex:
      if (IsSelectorOf<QORReportVertex>(selector)) return IsWireVertex(topology, scope) ? 3 : 0;
      if (IsSelectorOf<QORReportBRedge>(selector)) return 2;
      if (IsSelectorOf<QORReportIRedge>(selector)) return 3;
      return kNoBRepType;
    case QORCellDimension::Edge:
      if (IsSelectorOf<QORReportFedge>(selector)) return 0;
      if (IsSelectorOf<QORReportIRedge>(selector)) return 1;
      if (IsSelectorOf<QORReportBRedge>(selector)) return 2;
      if (IsSelectorOf<QORReportRsur>(selector) || IsSelectorOf<QORReportWire>(selector)) return 3;
      return kNoBRepType;
    case QORCellDimension::Face:
      if (IsSelectorOf<QORReportFsur>(selector) || IsSelectorOf<QORReportFedge>(selector) ||
          IsSelectorOf<QORReportVertex>(selector))
        return 0;
      if (IsSelectorOf<QORReportRsur>(selector) || IsSelectorOf<QORReportIRedge>(selector)) return 1;
      return kNoBRepType;
    default:
      QORMfRaiseInternal(QORRaiseSite::General, L"not a valid topology");
  }
}

int QORMfBRepResolve::GetBRepType(QORBrpObject* node, QORReportSelect* selector, QORBrpScope* scope) {
  return GetBRepType(NodeCell(node), selector, scope);
}

int QORMfBRepResolve::GetBRepType(QORReportSelect* selector, QORBrpScope* scope) {
  const QORTopology_var cell = FirstCell(selector, scope);
  return cell ? GetBRepType(cell, selector, scope) : kNoBRepType;
}

QORReportSelect_var QORMfBRepResolve::GetSelectorForTopology(QORBrpScope* scope, const QORTopology_var& topology,
                                                             int brepType, int option) {
  if (!scope) QORMfRaiseNull(QORRaiseSite::ErrorTrace, L"scope");
  if (!topology) QORMfRaiseNull(QORRaiseSite::ErrorTrace, L"topo");
  const int kind = KindCode(topology, brepType);
  QORReportSelect_var selector;
  try {
    selector = QORReportSelect::GetSelect(scope, topology, kind, option);
  } catch (const QORThrown& thrown) {
    if (thrown->IsAKindOf("QORError") && !thrown->IsAKindOf("QORReportConnexityError")) {
      if (QORZvrBrepDump::Debug(ZVRDebug_Error)) QORZvrBrepDump::DumpERR("Selector KO", thrown.Get());
      QORMfAnnounce(QORRaiseSite::Error, __FILE__, __LINE__);
    }
    thrown.Rethrow();
  }
  if (!selector) QORMfRaiseInternal(QORRaiseSite::ErrorTrace, L"selector not found");
  return selector;
}

QORReportSelect_var QORMfBRepResolve::GetSelector(QORBrpScope* scope, const QORTopology_var& topology, int brepType) {
  return GetSelectorForTopology(scope, topology, brepType, -1);
}

namespace {

/// The length that a label text records of itself after "V.", or -1 when it records none.
long StoredLength(const std::string& text) {
  const std::size_t mark = text.find("V.");
  if (mark == std::string::npos) return -1;
  const std::size_t start = mark + 2;
  const std::size_t end = text.find('.', start);
  if (end == std::string::npos || end == start) return -1;
  const std::string digits = text.substr(start, end - start);
  if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) return -1;
  try {
    return std::stol(digits);
  } catch (...) {
    return -1;
  }
}

}  // namespace

QORReportSelect_var QORMfBRepResolve::GetSelector(const QORUnicodeString& label) {
  const std::string text = label.ToString().c_str();
  const long stored = StoredLength(text);
  const long length = static_cast<long>(text.size());
  if (stored > length) {
    QORMfTrace::trace << " Attention: lien tronqué. (Longueur du lien en char: " << length
                      << " et longueur du lien stocké par GN: " << stored << ")" << QORMfTraceManip::endl;
    QORMfTrace::trace << " On sort donc de QORMfBRepResolve::GetSelector sans sélecteur... " << QORMfTraceManip::endl;
    return {};
  }
  QORReportSelect_var selector;
  try {
    selector = QORReportSelect::GetSelect(text.c_str());
  } catch (const QORThrown& thrown) {
    if (thrown->IsAKindOf("QORError")) {
      selector = nullptr;
      QORMfAnnounce(QORRaiseSite::Error, __FILE__, __LINE__);
    }
    thrown.Rethrow();
  }
  if (!selector) QORMfRaiseInternal(QORRaiseSite::ErrorTrace, L"selector not found");
  return selector;
}

QORReportSelect_var QORMfBRepResolve::GetSelector(QORReportSelect* selector) {
  if (!selector) QORMfRaiseNull(QORRaiseSite::General, L"selector");
  return selector->Duplicate();
}

QORReportSelect_var QORMfBRepResolve::GetSelector(QORReportSelect* selector, int brepType) {
  if (!selector) QORMfRaiseNull(QORRaiseSite::General, L"selector");
  if (brepType == 0) return selector->DuplicateF(1);
  if (brepType >= 1 && brepType <= 3) return selector->Duplicate();
  return {};
}

QORMfConnexityType QORMfBRepResolve::GetConnexity(QORReportSelect* selector, QORBrpScope* scope) {
  if (!selector) QORMfRaiseNull(QORRaiseSite::General, L"Selector");
  try {
    if (scope) {
      if (!scope->GetGraph()) QORMfRaiseInternal(QORRaiseSite::General, L"scope not in graph");
      TracedCells(selector, scope);
    }
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORReportConnexityError")) thrown.Rethrow();
    thrown.Flush();
    return MfConnexityNotFound;
  }
  const int connexity = selector->GetConnexity();
  if (connexity == 1) return MfConnex;
  return connexity == 0 ? MfNotConnex : MfConnexityNotFound;
}

QORUnicodeString QORMfBRepResolve::GetExtendedLabel(QORReportSelect* selector) {
  return GetExtendedLabel(selector, nullptr);
}

QORUnicodeString QORMfBRepResolve::GetExtendedLabel(QORReportSelect* selector, QORBrpScope* scope) {
  if (!selector) QORMfRaiseNull(QORRaiseSite::General, L"selector");
  const QORString text = selector->GetExtendedLabel(scope);
  return QORUnicodeString(text.c_str());
}

void QORMfBRepResolve::GetNecessaryFeatures(QORReportSelect* selector, const QORINamingContext_var& context,
                                            QORListValQORBaseUnknown_var& features) {
  if (!selector) return;
  QORRawCollint numbers = selector->GetNecessarySpec();
  QORMfTrace::trace << " GetNecessaryFeatures " << numbers.Size() << QORMfTraceManip::endl;
  RemoveDuplicateNumbers(numbers);
  QORMfTrace::trace << " GetNecessaryFeatures " << numbers.Size() << QORMfTraceManip::endl;
  for (int i = 1; i <= numbers.Size(); ++i)
    if (QORBaseUnknown_var feature =
            QORMfBRepServices::FindFeature(static_cast<std::uint32_t>(numbers[i]), context, 1, 0))
      features.Append(feature);
}

void QORMfBRepResolve::RemoveDuplicateNumbers(QORRawCollint& numbers) {
  // A list without repeats keeps its order; one with repeats comes out sorted.
  const QORRawCollint incoming = numbers;
  if (numbers.RemoveDuplicates() == 0) return;
  std::vector<int> values;
  for (int i = 1; i <= incoming.Size(); ++i) values.push_back(incoming[i]);
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  numbers = QORRawCollint();
  for (int value : values) numbers.Append(value);
}

int QORMfBRepResolve::IsImpactedBy(QORReportSelect* selector, const QORISpecObject_var& feature) {
  if (!selector) return 0;
  return selector->IsImpactedBy(QORMfBRepServices::GetDiezele(feature));
}

int QORMfBRepResolve::IsSolvable(QORReportSelect* selector, QORBrpScope* scope, std::uint32_t mode) {
  const bool monoFond = QORMfBRepUtils::GetBRepFondType(mode) == MfMonoFondType;
  if (!selector) QORMfRaiseNull(QORRaiseSite::General, L"Selector");
  if (!scope) QORMfRaiseNull(QORRaiseSite::General, L"scope");
  if (!scope->GetGraph()) QORMfRaiseInternal(QORRaiseSite::General, L"scope not in graph");
  bool solvable = true;
  try {
    const Cells cells = TracedCells(selector, scope);
    if (monoFond) {
      kSolvableTrail.Leave(kSameFondCrumb);
      QORGeometry_var fond;
      // A resolution that gives no cell list has nothing on one fond.
      solvable = cells && QORMfTopoServices::WithSameFond(*cells, fond) != 0;
    }
  } catch (const QORThrown& thrown) {
    if (thrown->IsAKindOf("QORReportConnexityError")) {
      thrown.Flush();
      return 0;
    }
    if (thrown->IsAKindOf("QORError") && FailureTraced()) {
      QORZvrBrepDump::DumpERR("Resolution BRep KO", thrown.Get());
      QORMfTrace::trace << QORMfTraceManip::comError;
      QORZvrBrepDump::DumpScope(scope, 0, 1, 0);
      QORMfTrace::trace << QORMfTraceManip::comError;
      QORZvrBrepDump::DumpSelector(selector, scope, 0);
    }
    thrown.Rethrow();
  }
  return solvable ? 1 : 0;
}
