// The parking of a shape feature's out plugs: a deactivated feature keeps the link of each out plug in a
// park attribute and lets its input run through the plug; its activation puts the links back.

#include <string>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityCommon.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"

namespace {

constexpr const char* kSource = "Kivaform/QORZvrActivity/src/QORZvrActivityServices";
constexpr int kPlugMismatchLine = 404;
constexpr const char* kParkPrefix = "_KivoInactive";
/// The completed-mode of a result that goes out of the chain.
constexpr int kParkedCompletion = 3;

/// One out plug as its holder keeps it.
struct OutPlug {
  std::string name;
  QORISpecObject_var holder;
  QORISpecAttrAccess_var access;
  QORISpecAttrKey_var key;
};

OutPlug Describe(const QORISpecAttribute_var& plug) {
  OutPlug described{plug->GetName().c_str(), plug->GetOwner(), {}, {}};
  described.access = As<QORISpecAttrAccess>(described.holder);
  described.key = AttributeKeyOf(described.access, described.name.c_str());
  return described;
}

std::string ParkName(const OutPlug& plug) { return kParkPrefix + plug.name; }

/// The feature that a link attribute designates.
QORISpecObject_var Designated(const QORISpecObject_var& feature, const std::string& name) {
  const QORISpecAttribute_var attribute = feature->GetAttribute(name.c_str());
  if (!attribute || !attribute->IsValuated(0)) return {};
  return As<QORISpecObject>(attribute->GetObject(0));
}

void ListPlugs(const QORBaseUnknown_var& feature, QORListValQORISpecAttribute_var& in,
               QORListValQORISpecAttribute_var& out) {
  As<QORIShapeInOutPlugs>(As<QORIShapeFeatureBody>(feature))->GetInOutPlugs(in, out);
}

/// A solid of a part body deactivated with its result kept.
bool KeepsItsResult(const QORBaseUnknown_var& feature, const QORIMf3DBehavior_var& behavior) {
  if (SUCCEEDED(behavior->IsAShape()) || FAILED(behavior->IsASolid())) return false;
  unsigned char kept = 0;
  return SUCCEEDED(QORZvrActivityServices::GetSolidDeactivateWithResult(feature, kept)) && kept;
}

bool SkipsParking(const QORBaseUnknown_var& feature) {
  const auto behavior = As<QORIMf3DBehavior>(feature);
  if (!behavior) return false;
  return SUCCEEDED(behavior->IsAShape()) || KeepsItsResult(feature, behavior);
}

bool SkipsRestoring(const QORBaseUnknown_var& feature) {
  const auto behavior = As<QORIMf3DBehavior>(feature);
  if (!behavior) return false;
  if (KeepsItsResult(feature, behavior)) return true;
  if (FAILED(behavior->IsAShape())) return false;
  int level = 2;
  QORZvrActivityServices::GetActivityLevel(feature, level);
  return level == 2;
}

/// Takes the result out of the chain: its scope goes and it is built again when it comes back, unless
/// it is the slave of another feature.
void ReleaseResult(const QORISpecObject_var& feature, const QORISpecObject_var& result) {
  const auto element = As<QORIGeometricalElement>(result);
  const auto slave = As<QORISlaveGeometry>(result);
  const QORISpecObject_var master = slave ? slave->IsSlaveTo() : QORISpecObject_var();
  if (master && !(master == feature)) return;
  element->DeleteScope();
  element->SetScope(nullptr);
  QORMfBRepServices::Completed(result, kParkedCompletion);
}

/// Keeps what the out plug designates in a new park attribute of the feature.
void Park(const QORISpecObject_var& feature, const OutPlug& plug) {
  // A plug that links to another plug designates no result of its own.
  if (plug.access->GetLinkedAttribute(plug.key)) return;
  const QORISpecObject_var result =
      plug.access->TestAttributeValue(plug.key) ? plug.access->GetSpecObject(plug.key) : QORISpecObject_var();
  if (!result) return;
  const std::string park = ParkName(plug);
  feature->AddAttribute(park.c_str(), QORAttr::Specobject, QORAttr::Neutral);
  if (!As<QORIGeometricalElement>(result)) return;
  ReleaseResult(feature, result);
  const auto access = As<QORISpecAttrAccess>(feature);
  access->SetSpecObject(access->GetAttrKey(park.c_str()), result.Get());
}

/// True when the plug is parked already; a park attribute that designates no child of the holder is stale
/// and goes.
bool IsParked(const OutPlug& plug) {
  const std::string park = ParkName(plug);
  if (!plug.holder->GetAttribute(park.c_str())) return false;
  const QORISpecObject_var parked = Designated(plug.holder, park);
  const QORISpecObject_var father = parked ? parked->GetFather() : QORISpecObject_var();
  if (parked && !(father == plug.holder)) {
    plug.holder->RemoveAttribute(park.c_str());
    return false;
  }
  return true;
}

/// A new result solid for a plug whose parked link was lost, made a child of the feature.
QORISpecObject_var NewResultSolid(const QORISpecObject_var& feature) {
  const QORIContainer_var container = feature->GetFeatContainer();
  const QORISpecObject_var startUp = FindStartUp(QORISpecObject::InterfaceName(), MfSolidGeom, MfSolidGeom, container);
  if (!startUp) return {};
  const QORISpecObject_var solid = startUp->Instanciate(QORUnicodeString(), container, 0);
  return solid;
}

void RestoreParked(const QORISpecObject_var& feature, const OutPlug& plug, const std::string& park) {
  if (const QORISpecObject_var parked = Designated(feature, park)) {
    plug.access->SetSpecObject(plug.key, parked.Get());
  } else {
    plug.access->UnsetAttributeValue(plug.key);
    if (const QORISpecObject_var solid = NewResultSolid(feature)) {
      plug.access->SetSpecObject(plug.key, solid.Get());
      if (const auto children = As<QORIDescendants>(feature)) children->Append(solid);
    }
  }
  feature->RemoveAttribute(park.c_str());
}

/// Re-links a lone ResultOUT bypassed without park attribute to the feature's first result solid.
void RelinkResultSolid(const QORISpecObject_var& feature, const OutPlug& plug) {
  const auto children = As<QORIDescendants>(feature);
  if (!children) return;
  for (const QORISpecObject_var& child : children->GetDirectChildren(QORIGeometricalElement::InterfaceName())) {
    if (!child || !child->IsSubTypeOf(MfSolidGeom)) continue;
    const auto access = As<QORISpecAttrAccess>(feature);
    access->SetSpecObject(access->GetAttrKey(plug.name.c_str()), child.Get());
    return;
  }
}

}  // namespace

HRESULT QORZvrActivityServices::ReactWhenInActivated(const QORBaseUnknown_var& feature) {
  if (!SkipsParking(feature)) {
    QORListValQORISpecAttribute_var in, out;
    ListPlugs(feature, in, out);
    if (in.Size() != out.Size())
      QORMfRaise<QORMfErrInternalError>(QORRaiseSite::General, kSource, kPlugMismatchLine,
                                        L"Software Error : please check the implementation of method GetInOutPlugs ");
    const auto spec = As<QORISpecObject>(feature);
    for (int position = 1; position <= out.Size(); ++position) {
      const OutPlug plug = Describe(out[position]);
      if (!plug.access || !plug.key) continue;
      if (IsParked(plug)) break;
      Park(spec, plug);
      plug.access->SetLinkedAttribute(plug.key, in[position].Get(), 0);
    }
  }
  QORZvrActivity::NotifyActivity(feature, 0);
  return S_OK;
}

HRESULT QORZvrActivityServices::ReactWhenActivated(const QORBaseUnknown_var& feature) {
  if (!SkipsRestoring(feature)) {
    QORListValQORISpecAttribute_var in, out;
    ListPlugs(feature, in, out);
    const auto spec = As<QORISpecObject>(feature);
    for (int position = 1; position <= out.Size(); ++position) {
      const OutPlug plug = Describe(out[position]);
      if (!plug.access || !plug.key) continue;
      const std::string park = ParkName(plug);
      if (spec->GetAttribute(park.c_str())) {
        RestoreParked(spec, plug, park);
      } else if (plug.name == MaResultOUT && out.Size() == 1) {
        RelinkResultSolid(spec, plug);
      } else if (out.Size() > 1 && position <= in.Size()) {
        const QORISpecAttribute_var linked = plug.access->GetLinkedAttribute(plug.key);
        if (linked && linked == in[position]) plug.access->UnsetAttributeValue(plug.key);
      }
    }
  }
  QORZvrActivity::NotifyActivity(feature, 1);
  return S_OK;
}
