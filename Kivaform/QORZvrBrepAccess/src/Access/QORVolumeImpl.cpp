// A volume access: its sub-elements by dimension, its forms in other features' results and the featurizations
// it accepts.

#include "Kivaform/QORZvrBrepAccess/QORVolumeImpl.h"

#include "Host/Kernel/QORDomain.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORDimensionTables.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORZvrGeneaBRepFinder.h"

namespace {

using Objects = QORListValQORBaseUnknown_var;
using Accesses = QORList<QORHandle<QORIBRepAccess>>;

// These two values select the direction in GetGenealogy and are also handed to the genealogy
// finder.
constexpr int kAncestors = 1;
constexpr int kDescendants = 2;
/// The navigation mode of the forms that take none.
constexpr int kDefaultNavigation = 2;

/// The volume cells of a domain's topology, each once, in the kernel's order.
QORListPtrQORCell VolumeCellsOf(QORTopology* topology) {
  // A domain lists its cells of dimension 3; any other topology counts only if it is itself a
  // volume cell.
  if (auto* domain = dynamic_cast<QORDomain*>(topology)) return domain->GetCells(3);
  auto* cell = CellOf(topology);
  return cell && cell->GetDimension() == QORCellDimension::Volume ? QORListPtrQORCell{cell} : QORListPtrQORCell{};
}

}  // namespace

// A volume does not accept this kind of featurization: all three forms answer an empty feature.
QORISpecObject_var QORVolumeImpl::FeaturizeF(int, int) { return {}; }
QORISpecObject_var QORVolumeImpl::FeaturizeF(std::uint32_t) { return {}; }
QORISpecObject_var QORVolumeImpl::FeaturizeF() { return {}; }

// Support on the last feature is granted only to a volume defined by domain name, in line with
// GetBRepLastFeature, which has none to give otherwise; other modes go to the base.
QORISpecObject_var QORVolumeImpl::FeaturizeR(const QORBaseUnknown_var& other, std::uint32_t mode) {
  if (!IsDefinedByDomainName() && mode == MfLastFeatureSupport) return {};
  return QORBRepAccessImpl::FeaturizeR(other, mode);
}

QORISpecObject_var QORVolumeImpl::GetBRepLastFeature() {
  return IsDefinedByDomainName() ? QORBRepAccessImpl::GetBRepLastFeature() : QORISpecObject_var();
}

// Builds one access for each cell the base finds, with the element type given by the caller. Cells
// for which the factory gives no access are left out, so the result can be shorter than the cell
// list.
Objects QORVolumeImpl::CellAccesses(QORBrpScope* resolution, int dimension, QORMfBRepType type,
                                    QORMfBRepAccessElementType element) {
  Objects accesses;
  QORBRepAccessFactory* factory = GetFactory();
  if (!factory) return accesses;
  const double version = GetVersion();
  for (const QORCell_var& cell : QORBRepAccessImpl::GetCellsOfDimension(resolution, dimension, type)) {
    const QORIBRepAccess_var access = factory->GetBRep(QORTopology_var(cell.Get()), resolution, element,
                                                       MfSelectRelimited, MfSelectInitReuse, version);
    if (access) accesses.Append(access);
  }
  return accesses;
}

// Answers an empty list for a null scope, a failed validity check, a missing factory or a
// dimension outside the table. Otherwise the table decides which recipe serves the dimension.
Objects QORVolumeImpl::GetBRepsOfDimension(QORBrpScope* scope, int dimension, QORMfBRepType type) {
  if (!scope) return {};
  QORBrpScope* own = GetScope();
  // Scopes of two different graphs give nothing; if either has no graph, the test does not apply.
  if (own && own->GetGraph() && scope->GetGraph() && own->GetGraph() != scope->GetGraph()) return {};
  if (!CheckValidity() || !GetFactory()) return {};
  QORBrpScope* resolution = GetResolutionScope(scope, 1);
  // Must come before the table is read, as the dimension is its index.
  if (!QORDimensionTables::IsTabled(dimension)) return {};
  using QORDimensionTables::VolumeRecipe;
  const QORDimensionTables::VolumeStep& step = QORDimensionTables::kVolumeSteps[dimension];
  switch (step.recipe) {
    case VolumeRecipe::CellsAs:
      return CellAccesses(resolution, dimension, type, step.element);
    case VolumeRecipe::FacesWhenNamed: {
      // A volume named by its domain finds its faces among the resolved cells; otherwise they come
      // from the node accesses, asked with the caller's scope and not the resolved one.
      int named = 0;
      if (SUCCEEDED(IsDefinedByDomainName(named)) && named)
        return CellAccesses(resolution, dimension, type, step.element);
      return GetNodeBReps(scope, type);
    }
    case VolumeRecipe::OwnInOwnScope:
      // The requested scope gives way here to the access's own.
      return GetBReps(own, type);
    case VolumeRecipe::Empty:
      break;
  }
  return {};
}

// With the setting on, the finder does all the work. Otherwise only a volume defined by domain
// name has a genealogy: the base gives the related domains, and these are turned into volumes.
Accesses QORVolumeImpl::GetGenealogy(const QORISpecObject_var& feature, int reportType, int navigationMode,
                                     int genealogyMode) {
  Accesses found;
  if (QORMfBRepFLAGS::ZVR_USE_GENEABREPFINDER_ON_VOLUMES()) {
    QORZvrGeneaBRepFinder finder;
    finder.FindGenea(found, QORIBRepAccess_var(static_cast<QORIBRepAccess*>(this)), feature,
                     static_cast<QORMfNodeReportType>(reportType), navigationMode, genealogyMode);
    return found;
  }
  if (!IsDefinedByDomainName()) return found;
  const Accesses domains = genealogyMode == kAncestors
                               ? QORBRepAccessImpl::GetBRepAncestors(feature, reportType, navigationMode)
                               : QORBRepAccessImpl::UnGroup(feature, reportType, navigationMode);
  if (FAILED(GetBAVolumesFromBADomains(domains, found))) found = {};
  return found;
}

Accesses QORVolumeImpl::GetBRepAncestors(const QORISpecObject_var& feature, int reportType, int navigationMode) {
  return GetGenealogy(feature, reportType, navigationMode, kAncestors);
}

Accesses QORVolumeImpl::GetBRepAncestors(const QORISpecObject_var& feature, int reportType) {
  return GetGenealogy(feature, reportType, kDefaultNavigation, kAncestors);
}

Accesses QORVolumeImpl::UnGroup(const QORISpecObject_var& feature, int reportType, int navigationMode) {
  return GetGenealogy(feature, reportType, navigationMode, kDescendants);
}

Accesses QORVolumeImpl::UnGroup(const QORISpecObject_var& feature, int reportType) {
  return GetGenealogy(feature, reportType, kDefaultNavigation, kDescendants);
}

// All or nothing: a domain without an access, a feature or a topology, or a cell whose decoding
// throws, empties the volumes and reports a code. A domain with three volume cells can add three
// accesses.
HRESULT QORVolumeImpl::GetBAVolumesFromBADomains(const Accesses& domains, Accesses& volumes) {
  constexpr QORTrail trail{"QORVolumeImpl::GetBAVolumesFromBADomains"};
  volumes = {};
  const auto fail = [&](int code) {
    volumes = {};
    return trail.Fail(code);
  };
  for (const QORHandle<QORIBRepAccess>& entry : domains) {
    const QORIBRepAccess_var domain = As<QORIBRepAccess>(entry);
    if (!domain) return fail(100);
    const QORISpecObject_var feature = domain->GetFeature();
    if (!feature) return fail(150);
    const QORTopology_var topology = domain->GetTopology();
    if (!topology) return fail(200);
    const QORIGeometricalElement_var element = As<QORIGeometricalElement>(feature);
    for (QORCell* cell : VolumeCellsOf(topology.Get())) {
      if (!cell) return fail(400);
      try {
        // A cell that decodes to nothing is skipped without failing, while a thrown error ends the
        // whole conversion.
        if (const QORIBRepAccess_var volume = QORBRepDecode(QORCell_var(cell), element)) volumes.Append(volume);
      } catch (const QORThrown& thrown) {
        thrown.Flush();
        return fail(9999);
      }
    }
  }
  return S_OK;
}
