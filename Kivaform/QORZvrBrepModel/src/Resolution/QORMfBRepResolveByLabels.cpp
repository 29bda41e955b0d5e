// Resolution by labels and supports, for callers that hold no stored selector: a label is built from the
// features, keywords, elements or B-rep elements that describe a sub-element, resolved in the scope of the
// feature it speaks of (the footprint) and carried into the caller's final scope; and the sub-elements that
// several supports of one scope share.

#include "Host/Naming/QORBrpScope.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

/// Every label here is built with the builders' option 0.
constexpr int kLabelMode = 0;
/// The resolve mode of a footprint's selector.
constexpr std::uint32_t kResolveMode = 1;
/// The node report type under which the common cells of supports are carried into a feature.
constexpr int kModificationDescendants = 0;

/// Where a label is resolved and carried to, and how its accesses are made.
struct Target {
  QORBrpScope* finalScope;
  QORMfNodeReportType type;
  QORMfBRepSelectInitMode initMode;
  double version;
};

/// How a failure while a single label is resolved leaves: announced to the hook first, or as it stands.
enum class Announce { Yes, No };

/// Appends the accesses of one label resolved through the footprint; nothing for a label without selector.
void ResolveLabel(const QORUnicodeString& label, const QORISpecObject_var& footprint, const Target& target,
                  QORListValQORBaseUnknown_var& accesses) {
  const QORReportSelect_var selector = QORMfBRepResolve::GetSelector(label);
  if (!selector) return;
  QORMfBRepResolve::ResolveBRep(selector.Get(), footprint, target.finalScope, target.type, target.initMode,
                                target.version, accesses);
}

/// Resolves a single label, its errors passed on.
void ResolveSingle(const QORUnicodeString& label, const QORISpecObject_var& footprint, const Target& target,
                   Announce announce, QORListValQORBaseUnknown_var& accesses) {
  try {
    ResolveLabel(label, footprint, target, accesses);
  } catch (const QORThrown&) {
    if (announce == Announce::Yes) QORMfAnnounce(QORRaiseSite::Error, __FILE__, __LINE__);
    throw;
  }
}

/// Resolves each label in turn; a label whose resolution fails is passed over, and the others still count.
void ResolveEach(const QORListValQORUnicodeString& labels, const QORISpecObject_var& footprint, const Target& target,
                 QORListValQORBaseUnknown_var& accesses) {
  for (const QORUnicodeString& label : labels) {
    QORListValQORBaseUnknown_var resolved;
    try {
      ResolveLabel(label, footprint, target, resolved);
    } catch (const QORThrown& thrown) {
      thrown.Flush();
      continue;
    }
    accesses.Append(resolved);
  }
}

bool IsSketchGeometry(const QORISpecObject_var& element) { return static_cast<bool>(As<QORI2DWFGeometry>(element)); }

/// Two elements are named through the sketch builders when both are sketch geometry, or one is and the
/// other is absent.
bool NamedBySketch(const QORISpecObject_var& first, const QORISpecObject_var& second) {
  const bool firstSketch = IsSketchGeometry(first), secondSketch = IsSketchGeometry(second);
  return (firstSketch && secondSketch) || (firstSketch && !second) || (secondSketch && !first);
}

QORListValQORUnicodeString Single(const QORUnicodeString& label) { return QORListValQORUnicodeString{label}; }

/// The access's node: the one of its topology, else its first naming node.
QORBrpObject* AccessNodeOf(const QORIBRepAccess_var& access) {
  if (QORBrpObject* node = access->GetTopologyNode()) return node;
  QORListPtrQORBrpObject nodes;
  access->GetNodes(nodes);
  return nodes.IsEmpty() ? nullptr : nodes[1];
}

/// The cells of supports that lie in one scope and have one dimension.
struct Supports {
  QORBrpScope* scope = nullptr;
  int dimension = -1;
  QORBody_var body;
  QORListValQORBaseUnknown_var cells;

  void Add(const QORIBRepAccess_var& access) {
    QORBrpScope* own = access->GetScope();
    if (!AccessNodeOf(access)) QORMfRaiseInternal(QORRaiseSite::ErrorTrace, L"node not found for this brep");
    const bool first = cells.IsEmpty();
    if (first) scope = own;
    if (own != scope) QORMfRaiseInternal(QORRaiseSite::ErrorTrace, L"not the same selecting scope for breps Appuis");
    const QORCell_var cell = access->GetCell();
    if (!cell) QORMfRaiseNull(QORRaiseSite::ErrorTrace, L"cell");
    const int ownDimension = access->GetDimension();
    if (first) {
      dimension = ownDimension;
      body = access->GetBody();
    }
    if (ownDimension != dimension)
      QORMfRaiseInternal(QORRaiseSite::ErrorTrace, L"not the same dimension for breps Appuis");
    cells.Append(cell);
  }
};

/// Appends the access of each common cell, carried into the feature of `scope` when one is given: a cell
/// that lies in that feature as it stands is appended itself, since it has no descendant there.
void AppendCommonCells(const QORListValQORBaseUnknown_var& common, const Supports& supports, QORBrpScope* scope,
                       QORListValQORBaseUnknown_var& accesses) {
  const QORISpecObject_var feature = FeatureOfScope(scope);
  for (const QORBaseUnknown_var& cell : common) {
    const QORIBRepAccess_var access =
        QORBRepDecode(As<QORCell>(cell), supports.scope, MfDecodeDefault, MfSelectRelimited);
    if (!access) continue;
    if (!scope || access->IsInScope(feature)) {
      accesses.Append(access);
      continue;
    }
    for (const QORIBRepAccess_var& descendant : access->UnGroup(feature, kModificationDescendants))
      if (descendant) accesses.Append(descendant);
  }
}

}  // namespace

// ---- Through a footprint ----------------------------------------------------------------------------------

void QORMfBRepResolve::ResolveBRep(QORReportSelect* selector, const QORISpecObject_var& footprint,
                                   QORBrpScope* finalScope, QORMfNodeReportType type, QORMfBRepSelectInitMode initMode,
                                   double version, QORListValQORBaseUnknown_var& accesses) {
  if (!footprint) QORMfRaiseNull(QORRaiseSite::General, L"Empreinte");
  if (!selector) QORMfRaiseNull(QORRaiseSite::General, L"Selector");
  if (!finalScope) QORMfRaiseNull(QORRaiseSite::General, L"scopeFinal");
  QORBrpScope* footprintScope = QORMfGNServices::GetScope(footprint, nullptr, 0);
  if (!footprintScope) QORMfRaiseNull(QORRaiseSite::General, L"scopeEmpreinte");
  const QORISpecObject_var finalFeature = QORMfFindFeature(finalScope);
  if (footprintScope == finalScope) {
    ResolveBRep(selector, finalScope, kResolveMode, initMode, version, accesses);
    return;
  }
  QORListValQORBaseUnknown_var resolved;
  ResolveBRep(selector, footprintScope, kResolveMode, initMode, version, resolved);
  for (const QORBaseUnknown_var& entry : resolved) {
    const QORIBRepAccess_var access = As<QORIBRepAccess>(entry);
    if (access->IsInScope(finalFeature)) {
      accesses.Append(entry);
      continue;
    }
    // Only what lies in the final feature is carried there: the descendant query may answer the access
    // itself when the final feature's result has no scope of its own.
    for (const QORIBRepAccess_var& descendant : access->UnGroup(finalFeature, type))
      if (descendant && descendant->IsInScope(finalFeature)) accesses.Append(descendant);
  }
}

// ---- Labels of one description ----------------------------------------------------------------------------

void QORMfBRepResolve::ResolveBRep(const QORListValQORISpecObject_var& features,
                                   const QORListValQORUnicodeString& keywords,
                                   const QORListValQORISpecObject_var& profiles, QORBrpScope* finalScope,
                                   QORMfNodeReportType type, QORMfBRepSelectInitMode initMode, double version,
                                   QORListValQORBaseUnknown_var& accesses) {
  // A vertex or an edge has its footprint on the first feature in procedural order.
  int dimension = -1;
  const QORUnicodeString label =
      QOREtiquetteServices::CreateGNExtendedLabel(features, keywords, profiles, dimension, kLabelMode);
  const QORISpecObject_var footprint = dimension == QORCellDimension::Vertex || dimension == QORCellDimension::Edge
                                           ? QORMfProceduralServices::GetInitialFeature(features)
                                           : features[1];
  ResolveSingle(label, footprint, {finalScope, type, initMode, version}, Announce::Yes, accesses);
}

void QORMfBRepResolve::ResolveBRep(const QORISpecObject_var& feature, const QORIBRepAccess_var& access,
                                   const QORUnicodeString& keyword, QORBrpScope* finalScope, QORMfNodeReportType type,
                                   QORMfBRepSelectInitMode initMode, double version,
                                   QORListValQORBaseUnknown_var& accesses) {
  const QORUnicodeString label =
      QOREtiquetteServices::CreateGNExtendedLabelContextual(feature, access->GetExtendedLabel(), keyword, kLabelMode);
  ResolveSingle(label, feature, {finalScope, type, initMode, version}, Announce::No, accesses);
}

void QORMfBRepResolve::ResolveBRep(const QORISpecObject_var& feature, const QORIBRepAccess_var& access,
                                   QORBrpScope* finalScope, QORMfNodeReportType type, QORMfBRepSelectInitMode initMode,
                                   double version, QORListValQORBaseUnknown_var& accesses) {
  const QORUnicodeString label =
      QOREtiquetteServices::CreateGNExtendedLabelContextual(feature, access->GetExtendedLabel(), kLabelMode);
  ResolveSingle(label, feature, {finalScope, type, initMode, version}, Announce::No, accesses);
}

void QORMfBRepResolve::ResolveBRep(const QORISpecObject_var& feature, const QORIMfBRep_var& brep,
                                   const QORUnicodeString& keyword, QORBrpScope* finalScope, QORMfNodeReportType type,
                                   QORMfBRepSelectInitMode initMode, double version,
                                   QORListValQORBaseUnknown_var& accesses) {
  const QORUnicodeString label =
      QOREtiquetteServices::CreateGNExtendedLabelContextual(feature, brep->GetEtiquette(), keyword, kLabelMode);
  ResolveSingle(label, feature, {finalScope, type, initMode, version}, Announce::No, accesses);
}

void QORMfBRepResolve::ResolveBRep(const QORISpecObject_var& feature, const QORIMfBRep_var& brep,
                                   QORBrpScope* finalScope, QORMfNodeReportType type, QORMfBRepSelectInitMode initMode,
                                   double version, QORListValQORBaseUnknown_var& accesses) {
  const QORUnicodeString label =
      QOREtiquetteServices::CreateGNExtendedLabelContextual(feature, brep->GetEtiquette(), kLabelMode);
  ResolveSingle(label, feature, {finalScope, type, initMode, version}, Announce::No, accesses);
}

void QORMfBRepResolve::ResolveBRep(const QORISpecObject_var& feature, const QORIMfRsur_var& face1,
                                   const QORIMfRsur_var& face2, QORBrpScope* finalScope, QORMfNodeReportType type,
                                   QORMfBRepSelectInitMode initMode, double version,
                                   QORListValQORBaseUnknown_var& accesses) {
  const QORUnicodeString label = QOREtiquetteServices::CreateGNExtendedLabelContextualFaceFace(
      feature, face1->GetEtiquette(), face2->GetEtiquette(), kLabelMode);
  ResolveSingle(label, feature, {finalScope, type, initMode, version}, Announce::No, accesses);
}

void QORMfBRepResolve::ResolveBRep(const QORISpecObject_var& feature, const QORIRSur_var& face1,
                                   const QORIRSur_var& face2, QORBrpScope* finalScope, QORMfNodeReportType type,
                                   QORMfBRepSelectInitMode initMode, double version,
                                   QORListValQORBaseUnknown_var& accesses) {
  const QORUnicodeString label = QOREtiquetteServices::CreateGNExtendedLabelContextualFaceFace(
      feature, face1->GetExtendedLabel(), face2->GetExtendedLabel(), kLabelMode);
  ResolveSingle(label, feature, {finalScope, type, initMode, version}, Announce::No, accesses);
}

void QORMfBRepResolve::ResolveBRep(const QORISpecObject_var& feature, const QORUnicodeString& keyword,
                                   QORBrpScope* finalScope, QORMfNodeReportType type, QORMfBRepSelectInitMode initMode,
                                   double version, QORListValQORBaseUnknown_var& accesses) {
  const QORUnicodeString label = QOREtiquetteServices::CreateGNExtendedLabel(feature, keyword, kLabelMode);
  ResolveSingle(label, feature, {finalScope, type, initMode, version}, Announce::Yes, accesses);
}

// ---- Labels that sketch elements may multiply -------------------------------------------------------------

void QORMfBRepResolve::ResolveBRep(const QORISpecObject_var& feature1, const QORUnicodeString& keyword1,
                                   const QORISpecObject_var& element1, const QORISpecObject_var& feature2,
                                   const QORUnicodeString& keyword2, const QORISpecObject_var& element2,
                                   QORBrpScope* finalScope, QORMfNodeReportType type, QORMfBRepSelectInitMode initMode,
                                   double version, QORListValQORBaseUnknown_var& accesses) {
  QORListValQORUnicodeString labels;
  if (NamedBySketch(element1, element2))
    QOREtiquetteServices::CreateGNExtendedLabelsSketch(feature1, keyword1, element1, feature2, keyword2, element2,
                                                       labels, kLabelMode);
  else
    labels = Single(QOREtiquetteServices::CreateGNExtendedLabel(feature1, keyword1, element1, feature2, keyword2,
                                                                element2, kLabelMode));
  if (labels.IsEmpty()) return;
  const QORISpecObject_var footprint = QORMfProceduralServices::GetInitialFeature(feature1, feature2);
  ResolveEach(labels, footprint, {finalScope, type, initMode, version}, accesses);
}

void QORMfBRepResolve::ResolveBRep(const QORISpecObject_var& feature, const QORUnicodeString& keyword,
                                   const QORISpecObject_var& element1, const QORISpecObject_var& element2,
                                   QORBrpScope* finalScope, QORMfNodeReportType type, QORMfBRepSelectInitMode initMode,
                                   double version, QORListValQORBaseUnknown_var& accesses) {
  QORListValQORUnicodeString labels;
  if (NamedBySketch(element1, element2))
    QOREtiquetteServices::CreateGNExtendedLabelsSketch(feature, keyword, element1, element2, labels, kLabelMode);
  else
    labels = Single(QOREtiquetteServices::CreateGNExtendedLabel(feature, keyword, element1, element2, kLabelMode));
  if (labels.IsEmpty()) return;
  ResolveEach(labels, feature, {finalScope, type, initMode, version}, accesses);
}

void QORMfBRepResolve::ResolveBRep(const QORISpecObject_var& feature, const QORUnicodeString& keyword,
                                   const QORISpecObject_var& element, QORBrpScope* finalScope, QORMfNodeReportType type,
                                   QORMfBRepSelectInitMode initMode, double version,
                                   QORListValQORBaseUnknown_var& accesses) {
  QORListValQORUnicodeString labels;
  if (IsSketchGeometry(element))
    QOREtiquetteServices::CreateGNExtendedLabelsSketch(feature, keyword, element, labels, kLabelMode);
  else
    labels = Single(QOREtiquetteServices::CreateGNExtendedLabel(feature, keyword, element, kLabelMode));
  if (labels.IsEmpty()) return;
  ResolveEach(labels, feature, {finalScope, type, initMode, version}, accesses);
}

// ---- Common sub-elements of supports ----------------------------------------------------------------------

void QORMfBRepResolve::ResolveBRep(const QORListValQORBaseUnknown_var& supports, QORBrpScope* scope, int dimension,
                                   QORMfBRepSelectInitMode, double, QORListValQORBaseUnknown_var& accesses) {
  Supports collected;
  for (const QORBaseUnknown_var& entry : supports)
    if (const QORIBRepAccess_var access = As<QORIBRepAccess>(entry)) collected.Add(access);
  if (dimension >= collected.dimension) QORMfRaiseInternal(QORRaiseSite::ErrorTrace, L"invalid Entry dimension ");
  const QORListValQORBaseUnknown_var common = QORMfTopoServices::GetCommonNeighbors(collected.cells, collected.body);
  if (common.IsEmpty()) QORMfRaiseInternal(QORRaiseSite::ErrorTrace, L"Intersction Cell not found for breps Appuis");
  if (dimension == collected.dimension - 1) {
    AppendCommonCells(common, collected, scope, accesses);
  } else if (dimension == collected.dimension - 2) {
    QORMfRaise<QORMfErrNotYetImplemented>(QORRaiseSite::ErrorTrace, __FILE__, __LINE__,
                                          QORUnicodeString(L"impossible vertex creation with rsurs appuis"));
  }
}
