// Which feature owns the visual properties of a feature: a solid shows the properties of the first solid
// under its visualization parent; a surfacic feature those of the main input that it modifies, followed down
// a chain of modifications while they are shown in one visualization object.

#include <string>

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Services/QORZvrInfoAbsoptionManager.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIZviServicesForVisu.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"
#include "Kivaform/QORZvrPrtCont/QORMuiCheckRecursion.h"
#include "Kivaform/QORZvrPrtCont/QORMuiVisuTree.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

constexpr const char* kGPTrace = "TRACES_ZVR_MODEL_GPS";
constexpr QORTrail kLoopTrail{"QORZvrVisPropServices::GetSurfacicOwnerForVisPropertiesLoop"};
/// The build option of the visualization services under which a body shows its aggregated sets as a bag.
constexpr QORZvrBuildRepMode kBagForAggregatedSets = 0x80;
/// The kinds of owner asked for.
constexpr int kByBehaviour = -1;
constexpr int kSurfacic = 0;
constexpr int kSolid = 1;

std::string TraceName(const QORBaseUnknown_var& object) {
  if (!object) return "NULL";
  return std::string(object->IsA()) + " #" + std::to_string(QORZvlGNServices::GetDiezele(object));
}

/// The walk of the surfacic owner: the services and the visualization object of its start, made at its
/// first pass, and one recursion checker for the whole walk.
class SurfacicWalk {
 public:
  SurfacicWalk(const QORBaseUnknown_var& object, QORBaseUnknown_var& owner, int& flag,
               QORZvrInfoAbsoptionManager* manager)
      : object_(object), owner_(owner), flag_(flag), manager_(manager) {}

  HRESULT Run(QORIInputDescription_var description) {
    for (bool first = true; description; first = false) {
      QORIInputDescription::FeatureType type = QORIInputDescription::FeatureType_Creation;
      if (FAILED(description->GetFeatureType(type))) return Failed(kLoopTrail.Fail(200));
      if (type != QORIInputDescription::FeatureType_Modification) return S_OK;
      if (TakeAbsorbingFeature()) return S_OK;
      if (first) {
        if (const HRESULT started = Start(); started != S_OK) return started;
        if (!shown_) return S_OK;
      }
      QORBaseUnknown_var input;
      if (FAILED(description->GetMainInput(input))) return Failed(E_FAIL);
      if (!input || !shown_->IsEqual(services_->GetTopShapeBodyAndPath(input.Get(), nullptr).Get())) return S_OK;
      if (FAILED(recursion_.AreDataValid(input))) return Failed(kLoopTrail.Fail(500));
      owner_ = input;
      description = As<QORIInputDescription>(input);
    }
    return S_OK;
  }

 private:
  HRESULT Failed(HRESULT status) {
    owner_ = QORBaseUnknown_var();
    flag_ = 1;
    return status;
  }

  /// An owner recorded as absorbed ends the walk on the feature that absorbs it.
  bool TakeAbsorbingFeature() {
    if (!manager_ || !owner_) return false;
    QORZvrInfoAbsoptionFeature record;
    if (FAILED(manager_->RetrieveQORZvrInfoAbsoptionFeature(QORZvlGNServices::GetDiezele(owner_), record)))
      return false;
    owner_ = record.feature.Get();
    flag_ = record.flag;
    return true;
  }

  /// The services and the visualization object of the start; S_OK without one, which ends the walk.
  HRESULT Start() {
    if (FAILED(QORZviServicesForVisuFactory::CreateZvrServicesForVisuFactory(services_)) || !services_)
      return kLoopTrail.Fail(300);
    if (QORZvrVisPropServices::IsBagRepForAggregatedOGSActivated(As<QORISpecObject>(object_)) == 1)
      services_->SetBuildRepMode(kBagForAggregatedSets);
    shown_ = services_->GetTopShapeBodyAndPath(object_.Get(), nullptr);
    return S_OK;
  }

  const QORBaseUnknown_var& object_;
  QORBaseUnknown_var& owner_;
  int& flag_;
  QORZvrInfoAbsoptionManager* manager_;
  QORIZviServicesForVisu_var services_;
  QORBaseUnknown_var shown_;
  QORMuiCheckRecursion recursion_;
};

}  // namespace

HRESULT QORZvrVisPropServices::GetOwnerForVisProperties(QORBaseUnknown_var& object, QORBaseUnknown_var& owner,
                                                        int kind) {
  if (!object) return E_FAIL;
  if (kind == kByBehaviour) {
    const auto behaviour = As<QORIMf3DBehavior>(object);
    if (!behaviour) return E_FAIL;
    kind = SUCCEEDED(behaviour->IsASolid()) ? kSolid : kSurfacic;
  }
  return kind == kSurfacic ? GetSurfacicOwnerForVisProperties(object, owner)
                           : GetSolidOwnerForVisProperties(object, owner);
}

HRESULT QORZvrVisPropServices::GetSolidOwnerForVisProperties(QORBaseUnknown_var& object, QORBaseUnknown_var& owner) {
  owner = QORBaseUnknown_var();
  if (!object) return E_FAIL;
  QORISpecObject_var parent;
  if (FAILED(QORMuiVisuTree::GetVisuParent(object.Get(), parent, MfUnsetView, nullptr))) return E_FAIL;
  if (!parent || QORZvrSetServices::IsASolidSet(QORBaseUnknown_var(parent)) == S_FALSE) return E_FAIL;
  const auto descendants = As<QORIDescendants>(parent);
  const QORListValQORISpecObject_var children =
      descendants ? descendants->GetDirectChildren(QORISpecObject::InterfaceName()) : QORListValQORISpecObject_var();
  for (const QORISpecObject_var& child : children) {
    if (!IsASolid(QORBaseUnknown_var(child))) continue;
    owner = QORBaseUnknown_var(child);
    break;
  }
  if (!owner) return E_FAIL;
  if (!owner->IsEqual(object.Get())) return S_OK;
  owner = QORBaseUnknown_var();
  return S_FALSE;
}

HRESULT QORZvrVisPropServices::GetSurfacicOwnerForVisProperties(QORBaseUnknown_var& object, QORBaseUnknown_var& owner) {
  owner = QORBaseUnknown_var();
  if (!object) return E_FAIL;
  ZvrTraceObject::TraceMeIn(kGPTrace, "QORZvrVisPropServices::GetSurfacicOwnerForVisProperties for %s",
                            TraceName(object).c_str());
  int flag = 0;
  if (auto description = As<QORIInputDescription>(object))
    GetSurfacicOwnerForVisPropertiesLoop(object, owner, flag, nullptr, description);
  HRESULT result = flag ? E_FAIL : S_FALSE;
  if (owner) {
    ZvrTraceObject::Trace(kGPTrace, " o %s has for property owner: %s", TraceName(object).c_str(),
                          TraceName(owner).c_str());
    result = S_OK;
  }
  ZvrTraceObject::TraceMeOut(kGPTrace, "");
  return result;
}

HRESULT QORZvrVisPropServices::GetSurfacicOwnerForVisPropertiesLoop(QORBaseUnknown_var& object,
                                                                    QORBaseUnknown_var& owner, int& flag,
                                                                    QORZvrInfoAbsoptionManager* manager,
                                                                    QORIInputDescription_var& description) {
  if (!object) return kLoopTrail.Fail(100);
  return SurfacicWalk(object, owner, flag, manager).Run(description);
}
