// The manager of colour and attribute B-rep features: its registration, the task it is given, and the
// owner of the visual properties of its sub-element.

#include "Kivaform/QORZvrBrepAttributes/QOREZvrFtrBRepManagerForZVD.h"

#include "Host/Modeler/Colors/QORIZviVisPropertiesDelegation.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifGP_GN.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifs.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/GeometricalElements/QORIMfDimResults.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/MF0STARTUP/QORZVServicesForVisu.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPGNFeatureHelper.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

QOR_REGISTER(QOREZvrFtrBRepManagerForZVD).Kind(1).Answers<QORIZviFtrBRepManagerForZVD>().Creatable();

namespace {

constexpr const char* kExportTrace = "TRACES_ZVR_GP_EXPORT";
constexpr const char* kPart = "MechanicalPart";
/// The level of colours on naming nodes from which a feature may break the continuity of its sub-elements'
/// colours.
constexpr int kContinuityBreakLevel = 200;
/// Aggregation modes of GetFeatureForVisProperties.
constexpr int kColourMode = 0;
constexpr int kAttributeMode = 1;
constexpr int kDirectMode = 2;

bool IsSolidType(QORZvrBehaviorType type) { return type == 4 || type == 7; }

/// The feature's type for colour; false when it has none.
bool TypeForColor(const QORISpecObject_var& feature, QORZvrBehaviorType& type) {
  QORZvrGPGNFeatureHelper helper{QORBaseUnknown_var(feature)};
  return SUCCEEDED(helper.GetFeatureTypeForColor(type));
}

/// The next link of a feature's boolean chain: its boolean operation when that is a solid, else the first
/// solid set above it, stopping at a surface set and at the part.
QORISpecObject_var NextLink(const QORISpecObject_var& feature) {
  if (const QORISpecObject_var operation = QORZVServicesForVisu::GetBooleanOperation(QORBaseUnknown_var(feature))) {
    const auto behavior = As<QORIMf3DBehavior>(operation);
    return behavior && SUCCEEDED(behavior->IsASolid()) ? operation : QORISpecObject_var();
  }
  for (QORISpecObject_var father = feature->GetFather(); father; father = father->GetFather()) {
    const QORBaseUnknown_var object(father);
    if (QORZvrSetServices::IsASolidSet(object) == S_OK) return father;
    if (QORZvrSetServices::IsASurfaceSet(object, 0) == S_OK || father->GetType() == kPart) break;
  }
  return QORISpecObject_var();
}

QORListValQORISpecObject_var ChainFrom(const QORISpecObject_var& feature) {
  QORListValQORISpecObject_var chain;
  // A chain never loops in a part; the bound keeps a damaged tree from holding the call.
  constexpr int kMaxLinks = 10000;
  for (QORISpecObject_var link = NextLink(feature); link && chain.Size() < kMaxLinks; link = NextLink(link))
    chain.Append(link);
  return chain;
}

/// Whether two features end in the same solid through their boolean operations and sets.
bool ShareABooleanChain(const QORISpecObject_var& first, const QORISpecObject_var& second) {
  if (!first || !second) return false;
  if (first->IsEqual(second.Get())) return true;
  const QORListValQORISpecObject_var chain = ChainFrom(first);
  if (chain.IsEmpty()) return false;
  for (const auto& link : ChainFrom(second))
    if (Holds(chain, link)) return true;
  return false;
}

bool UsesAncestors(const QORISpecObject_var& master) {
  const auto delegation = As<QORIZviVisPropertiesDelegation>(master);
  unsigned char use = 0;
  return delegation && SUCCEEDED(delegation->UseAncestorsForBRepFeatureAgregation(use)) && use;
}

bool BreaksForOtherTypes(const QORISpecObject_var& master) {
  const auto delegation = As<QORIZviVisPropertiesDelegation>(master);
  BreaksGPMode mode = NoGPBreak;
  return delegation && SUCCEEDED(delegation->BreaksGPContinuity(mode)) && mode == BreaksGPForDifferentFeatureType;
}

/// The master of the feature whose result holds the sub-element; none when that feature has no master.
QORISpecObject_var HolderMasterOf(QORIBRepAccess& access) { return access.GetMasterFeature(); }

}  // namespace

QOREZvrFtrBRepManagerForZVD::QOREZvrFtrBRepManagerForZVD() : connexity_(QORMake<QORZvrConnexityChangeOperator>()) {}

QOREZvrFtrBRepManagerForZVD::~QOREZvrFtrBRepManagerForZVD() = default;

HRESULT QOREZvrFtrBRepManagerForZVD::SetConfiguration(QORSoftwareConfiguration* configuration) {
  if (configuration == configuration_.Get()) return S_OK;
  configuration_ = QORSoftwareConfiguration_var(configuration);
  cacheValid_ = false;
  return S_OK;
}

void QOREZvrFtrBRepManagerForZVD::SetBRepAccess(const QORBaseUnknown_var& object) {
  access_ = QORBaseUnknown_WR(object);
  cacheValid_ = false;
}

void QOREZvrFtrBRepManagerForZVD::GetBRepAccess(QORIBRepAccess_var& access) {
  access = As<QORIBRepAccess>(access_.Get());
}

int QOREZvrFtrBRepManagerForZVD::InfrastructureLevel() const {
  return configuration_ ? QORZvlSoftModifGPAndAttrInfra::GetZvrSoftModifValueInConfig(*configuration_) : -1;
}

HRESULT QOREZvrFtrBRepManagerForZVD::GetFeatureForVisProperties(QORZvrVisPropOwner& owner, int mode, int flag) {
  if (!cacheValid_) {
    ZvrTraceObject::Trace(kExportTrace, "isStr",
                          "QOREZvrFtrBRepManagerForZVD::GetFeatureForVisProperties, outch pas de cache, appel a "
                          "ComputeFeatureForVisProperties.");
    if (FAILED(ComputeFeatureForVisProperties(mode, flag))) {
      QORSysBftier(100, "QOREZvrFtrBRepManagerForZVD::GetFeatureForVisProperties", 0);
      return E_FAIL;
    }
  } else {
    ZvrTraceObject::Trace(kExportTrace, "isStr",
                          "QOREZvrFtrBRepManagerForZVD::GetFeatureForVisProperties, on a un cache, youpi !");
  }
  owner = owner_;
  return S_OK;
}

HRESULT QOREZvrFtrBRepManagerForZVD::OwnedDirectly(const QORISpecObject_var& master, QORZvrBehaviorType type) {
  owner_.ownerType = type;
  owner_.aggregationType = QORZvrVisPropOwner::Direct;
  owner_.faceOwner = master;
  owner_.access = As<QORIBRepAccess>(access_.Get());
  return S_OK;
}

/// What the owner search learns of the current sub-element: the feature that selects it and its master,
/// then the last feature of its connexity and that feature's initial master, with their types for colour.
struct QOREZvrFtrBRepManagerForZVD::OwnerSearch {
  QORISpecObject_var master;
  QORISpecObject_var holder;
  QORZvrBehaviorType holderType = 0;
  QORISpecObject_var last;
  QORISpecObject_var initialMaster;
  QORIBRepAccess_var lastAccess;
  QORZvrBehaviorType initialType = 0;
};

HRESULT QOREZvrFtrBRepManagerForZVD::ComputeFeatureForVisProperties(int mode, int flag) {
  const QORIBRepAccess_var access = As<QORIBRepAccess>(access_.Get());
  if (!access) return FailToCompute(100);
  // Each outcome sets only some fields: what an earlier sub-element left must not be read as this one's.
  owner_ = QORZvrVisPropOwner();
  cacheValid_ = true;
  OwnerSearch search;
  if (const int code = FindMasterAndHolder(*access, search)) return FailToCompute(code);

  if (!IsSolidType(search.holderType) && mode == kColourMode && UsesAncestors(search.master)) mode = kAttributeMode;
  if (mode == kDirectMode || (!IsSolidType(search.holderType) && mode == kColourMode)) {
    if (As<QORIMfInfiniteResult>(search.master)) return FailToCompute(600);
    return OwnedDirectly(search.master, search.holderType);
  }

  if (const int code = FindLastConnexity(search)) return FailToCompute(code);
  if (BreaksContinuity(search)) return OwnedDirectly(search.master, search.holderType);
  if (QORZvrColorOnNodeServices::COLORS_ON_NODES(search.master)) TakeAggregatingFeature(search);
  return TakeOwner(search, mode, flag);
}

HRESULT QOREZvrFtrBRepManagerForZVD::FailToCompute(int code) {
  QORSysBftier(code, "QOREZvrFtrBRepManagerForZVD::ComputeFeatureForVisProperties", 0);
  cacheValid_ = false;
  return E_FAIL;
}

int QOREZvrFtrBRepManagerForZVD::FindMasterAndHolder(QORIBRepAccess& access, OwnerSearch& search) {
  try {
    search.master = HolderMasterOf(access);
  } catch (const QORThrown& error) {
    if (!QORMfFamilyErrors::IsFamilyError(error)) throw;
    error.Flush();
    return 200;
  }
  if (!search.master) return 300;
  search.holder = access.GetFeature();
  if (!search.holder) return 400;
  owner_.selectingFeature = search.holder;
  if (!TypeForColor(search.holder, search.holderType)) return 450;
  return 0;
}

int QOREZvrFtrBRepManagerForZVD::FindLastConnexity(OwnerSearch& search) {
  try {
    if (FAILED(GetLastConnexityFeature(search.last, search.initialMaster, search.lastAccess))) return 700;
  } catch (const QORThrown& error) {
    if (!QORMfFamilyErrors::IsFamilyError(error)) throw;
    error.Flush();
    return 800;
  }
  if (!search.last) return 900;
  if (!search.initialMaster) return 1000;
  if (!TypeForColor(search.initialMaster, search.initialType)) return 1050;
  return 0;
}

bool QOREZvrFtrBRepManagerForZVD::BreaksContinuity(const OwnerSearch& search) const {
  return configuration_ &&
         QORZvlSoftModifGP_GN::GetZvrSoftModifValueInConfig(*configuration_) >= kContinuityBreakLevel &&
         BreaksForOtherTypes(search.master) && search.holderType != search.initialType;
}

void QOREZvrFtrBRepManagerForZVD::TakeAggregatingFeature(OwnerSearch& search) {
  const auto delegation = As<QORIZviVisPropertiesDelegation>(search.last);
  if (!delegation) return;
  delegation->SetConfiguration(configuration_.Get());
  QORBaseUnknown_var aggregating;
  if (SUCCEEDED(delegation->GetFeatureForSubElementAgregation(aggregating)) && aggregating)
    search.last = As<QORISpecObject>(aggregating);
}

HRESULT QOREZvrFtrBRepManagerForZVD::TakeOwner(const OwnerSearch& search, int mode, int flag) {
  // In colour mode the history owns the sub-element only when the initial master is a solid that shares a
  // boolean chain with the last feature; otherwise the master does, when the caller allows it.
  if (mode == kColourMode && !(IsSolidType(search.initialType) && ShareABooleanChain(search.master, search.last))) {
    if (!flag) return S_FALSE;
    owner_.ownerType = search.holderType;
    owner_.aggregationType = QORZvrVisPropOwner::Direct;
    owner_.faceOwner = search.master;
    return S_OK;
  }
  owner_.ownerType = search.initialType;
  owner_.aggregationType = QORZvrVisPropOwner::ThroughHistory;
  owner_.faceOwner = search.last;
  owner_.globalOwner = search.initialMaster;
  owner_.access = search.lastAccess;
  return S_OK;
}
