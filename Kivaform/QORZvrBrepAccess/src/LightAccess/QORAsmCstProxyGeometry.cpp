// The geometry of assembly-constraint proxies: its publication into the proxy container, the scope that
// records it, the temporary geometry handed to constraints, and the factory that makes the proxies.

#include <algorithm>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCloneManager.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORGeoPublishOperator.h"
#include "Host/Kernel/QORGeoTemporary.h"
#include "Host/Modeler/BRepAccess/QORIMfGeometryAccess.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/GeometricalElements/QORIMfGeom.h"
#include "Host/Modeler/Naming/QORIMfBrepContainer.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepAccess/QORAsmCstProxy.h"
#include "Kivaform/QORZvrBrepAccess/QORICharacteristicAxis.h"
#include "Kivaform/QORZvrBrepAccess/QORICharacteristicExtremity.h"
#include "Kivaform/QORZvrBrepAccess/QORICharacteristicPlanarSubElement.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfDelegServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfGeom.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrPrtCont/QORGeomProxyContainers.h"

QOR_REGISTER(QORBRepAccessProxyFactory)
    .Kind(2)
    .Base("QORBaseUnknown")
    .Extends("QORBRepAccessImpl", "QORBRepAccessSubElemImpl", "WFSPoint", "WFSLine", "WFSPlane", "AxisSystem",
             "WFSAxisLine")
    .Component("Kivaform")
    .Answers<QORIProxyFactory>();

namespace {

/// The geometry of the access's last cell, and how many cells gave one. A host error raised while listing
/// them counts as no cell.
QORGeometry_var LastCellGeometry(const QORIBRepAccess_var& access, int& count) {
  QORListValQORBaseUnknown_var geometries;
  count = 0;
  try {
    count = access->GetGeometries(geometries);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    count = 0;
  }
  if (count < 1 || geometries.Size() < 1) return {};
  return QORMfKernelCast<QORGeometry>(geometries[geometries.Size()]);
}

/// The geometry of a characteristic axis, extremity or planar sub-element, built in the factory; empty for
/// another access.
QORGeometry_var CharacteristicGeometry(const QORGeoFactory_var& factory, const QORBaseUnknown_var& access) {
  if (As<QORICharacteristicAxis>(access)) return QORMfTopoServices::CreateAxis(factory, access);
  if (As<QORICharacteristicExtremity>(access)) return QORMfTopoServices::CreateExtremity(factory, access);
  if (As<QORICharacteristicPlanarSubElement>(access)) return QORMfTopoServices::CreatePlanarSubElem(factory, access);
  return {};
}

/// An axis system is published as a duplicate of the body of its scope: 1 and nothing without a scope.
HRESULT PublishAxisSystem(const QORGeoFactory_var& factory, const QORBaseUnknown_var& target,
                          QORGeometry_var& geometry) {
  QORBrpScope* scope = QORMfGNServices::FindScope(As<QORISpecObject>(target), QORMfGNServices::GetGraph(target));
  if (!scope) return S_FALSE;
  const QORBody_var body = AssociatedBodyOf(scope);
  QORListValQORBaseUnknown_var accesses;
  QORListPtrQORCell inputs;
  if (const auto result = As<QORIMfGeometryAccess>(target)) {
    QORRawCollint codes;
    result->GetBReps(accesses, codes, MfSelectInitNew);
    for (const QORBaseUnknown_var& brep : accesses)
      if (const auto access = As<QORIBRepAccess>(brep))
        if (const QORCell_var cell = access->GetCell()) inputs.Append(cell.Get());
  }
  QORListPtrQORCell outputs;
  const QORMathTransformation identity;
  const auto configuration = QORMake<QORSoftwareConfiguration>();
  geometry = QORMfTopoServices::DuplicateBodyAxisSystem(body, &inputs, &identity, factory, &outputs, nullptr, 0,
                                                        configuration.Get());
  return S_OK;
}

/// The published copy of the kernel object in the factory: the publish operator's, else a plain copy.
QORGeometry_var PublishedCopy(const QORGeoFactory_var& factory, const QORGeometry_var& object) {
  const auto configuration = QORMake<QORSoftwareConfiguration>();
  const auto publish = QORCreateGeoPublishOperator(factory.Get(), configuration.Get(), object.Get());
  publish->Run();
  if (QORGeometry_var published = publish->GetResult()) return published;
  QORCloneManager copies(factory.Get(), 1);
  copies.Add(object.Get());
  copies.Run();
  return copies.ReadImage(object.Get());
}

/// A temporary object of the recorded body, moved by the transformation, appended when one was made.
void AppendTemporaryBody(QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& body,
                         const QORMathTransformation* transformation) {
  const auto configuration = QORMake<QORSoftwareConfiguration>();
  const QORGeometry_var geometry = QORMfKernelCast<QORGeometry>(body);
  if (auto temporary = QORGeoTemporary::Create(configuration.Get(), body, geometry, transformation, 0))
    list.Append(temporary);
}

/// The factory of the proxy container's geometry container, made with the container when needed. The
/// geometry container answers the factory of the B-rep container beside it once that one has made it: a new
/// structure gets both, and the geometry container is asked again, so that it takes the target's settings.
QORGeoFactory_var ProxyGeometryFactory(const QORIContainer_var& container, QORBaseUnknown* target) {
  QORIContainer_var geometry;
  GetGeomProxyGeomCont(container.Get(), 1, geometry, target);
  if (!geometry) return {};
  if (const auto factory = As<QORGeoFactory>(geometry)) return factory;
  QORIContainer_var brep;
  const auto graphs = SUCCEEDED(GetGeomProxyBRepCont(container.Get(), 1, brep)) ? As<QORIBrpGraphAccess>(brep)
                                                                                : QORIBrpGraphAccess_var();
  if (!graphs || !graphs->GetGeoFactory()) return {};
  GetGeomProxyGeomCont(container.Get(), 1, geometry, target);
  return geometry ? As<QORGeoFactory>(geometry) : QORGeoFactory_var();
}

/// A coordinate system is the body of an axis system.
bool IsCoordinateSystem(const QORBaseUnknown_var& object) {
  const QORBody_var body = QORMfKernelCast<QORBody>(object);
  return body && QORMfTopoServices::IsAxisSystem(body);
}

}  // namespace

HRESULT QORAsmCstProxy::PublishGeometry(QORBaseUnknown* target, const QORIContainer_var& container,
                                        QORGeometry_var& geometry, std::int32_t& diezele) {
  geometry = {};
  QORIContainer_var geometryContainer;
  const QORGeoFactory_var factory = ProxyGeometryFactory(container, target);
  if (!factory || !target) return E_FAIL;
  diezele = -1;
  const QORBaseUnknown_var object(target);
  QORGeometry_var kernelObject;
  QORGeometry_var built;
  if (const auto access = As<QORIBRepAccess>(object)) {
    int count = 0;
    kernelObject = LastCellGeometry(access, count);
    if (count >= 1) {
      if (kernelObject) built = CharacteristicGeometry(factory, object);
      if (built) kernelObject = built;
      diezele = 0;
    }
  } else if (!As<QORIMf3DAxisSystem>(object)) {
    if (const auto geometrical = As<QORIMfGeom>(object)) kernelObject = geometrical->GetQORGeometry();
    diezele = static_cast<std::int32_t>(QORMfBRepServices::GetDiezele(object));
  } else {
    const HRESULT published = PublishAxisSystem(factory, object, geometry);
    diezele = static_cast<std::int32_t>(QORMfBRepServices::GetDiezele(object));
    return published;
  }
  HRESULT result = E_FAIL;
  if (kernelObject) {
    geometry = PublishedCopy(factory, kernelObject);
    result = geometry ? S_OK : E_FAIL;
  }
  // A characteristic geometry served only to be copied.
  if (built) factory->Remove(built.Get());
  return result;
}

HRESULT QORAsmCstProxy::FindProxyScope(const QORIContainer_var& brep, QORBrpScope*& scope,
                                       QORListValQORBaseUnknown_var& geometries) {
  scope = nullptr;
  if (!brep) return E_POINTER;
  const auto container = As<QORIMfBrepContainer>(brep);
  QORBrpGraph* graph = container ? container->GetNamingGraph() : nullptr;
  if (!graph) return E_FAIL;
  const std::uint32_t ordinal = GetOrdinal();
  QORBrpScope* native = graph->FindScope(ordinal);
  if (version_ < 11) {
    // An old record may have written its ordinal in the other byte order; when both orders name a scope
    // the record is ambiguous and names none.
    const std::uint32_t reversedOrdinal = ReversedOrdinal(ordinal);
    QORBrpScope* reversed = reversedOrdinal == ordinal ? nullptr : graph->FindScope(reversedOrdinal);
    if (native && reversed) return E_FAIL;
    if (reversed) {
      native = reversed;
    } else if (native) {
      swappedPoint_ = true;
    }
  }
  if (!native) return E_FAIL;
  scope = native;
  HRESULT status = E_FAIL;
  const int count = scope->GetNbNodes(QORBrpScope::All);
  for (int position = 1; position <= count; ++position) {
    QORBrpObject* node = scope->GetNode(position, QORBrpScope::All);
    if (!node || node->GetNbAssociatedObjects() < 1) continue;
    const QORGeometry_var geometry = QORMfKernelCast<QORGeometry>(node->GetAssociatedObject(1));
    status = geometry ? S_OK : E_FAIL;
    if (geometry) geometries.Append(geometry);
  }
  return status;
}

QORListValQORBaseUnknown_var& QORAsmCstProxy::Evaluate(QORListValQORBaseUnknown_var& list, const QORUnicodeString& name,
                                                       const QORMathTransformation* transformation) {
  list = QORListValQORBaseUnknown_var();
  const QORIContainer_var container = GetFeatContainer();
  if (!container) return list;
  QORIContainer_var geometryContainer;
  QORIContainer_var brep;
  GetGeomProxyGeomCont(container.Get(), 0, geometryContainer, nullptr);
  GetGeomProxyBRepCont(container.Get(), 0, brep);
  if (!geometryContainer || !brep || GetOrdinal() == 0) return list;
  QORBrpScope* scope = nullptr;
  QORListValQORBaseUnknown_var geometries;
  if (FAILED(FindProxyScope(brep, scope, geometries)) || !scope) return list;
  const QORBaseUnknown_var recorded = scope->GetAssociatedObject(1);
  if (IsCoordinateSystem(recorded)) {
    AppendTemporaryBody(list, recorded, transformation);
    return list;
  }
  const QORBaseUnknown_var self(static_cast<QORSpecProxy*>(this));
  QORGeometry_var delegated = As<QORGeometry>(self);
  if (!delegated && geometries.Size() >= 1) {
    QORMfDelegServices::AddDelegatedGeometry(self, geometries[1]);
    delegated = As<QORGeometry>(self);
  }
  if (!delegated) {
    // A body is never delegated to: a recorded body (a wire, a skin) is handed out as a moved copy of itself.
    if (geometries.Size() >= 1 && QORMfKernelCast<QORBody>(geometries[1]))
      AppendTemporaryBody(list, geometries[1], transformation);
    return list;
  }
  QORBaseUnknown_var temporary;
  if (QORMfTopoServices::CreateTemporaryGeo(self, delegated, nullptr, name, transformation, temporary) == 1)
    list.Append(temporary);
  return list;
}

HRESULT QORBRepAccessProxyFactory::CreateProxy(const QORBaseUnknown_var& container, QORIProxyObject_var* proxy) {
  if (!container || !proxy) return E_POINTER;
  *proxy = {};
  // The object extended: a B-rep access, which is no linkable object here, stands for itself.
  QORBaseUnknown* target = Identity();
  if (SUCCEEDED(QORSpecProxy::IsProxyAlreadyThere(target, container, *proxy))) return E_FAIL;
  const auto made = QORMake<QORAsmCstProxy>(target, container);
  QORGeometry_var geometry;
  std::int32_t diezele = -1;
  QORAsmCstProxy::PublishGeometry(target, As<QORIContainer>(container), geometry, diezele);
  if (geometry && SUCCEEDED(made->Record(target, geometry, diezele)))
    *proxy = QORIProxyObject_var(static_cast<QORIProxyObject*>(made.Get()));
  if (*proxy) return S_OK;
  if (const auto lifeCycle = As<LifeCycleObject>(QORBaseUnknown_var(static_cast<QORSpecProxy*>(made.Get()))))
    lifeCycle->remove(0);
  return E_FAIL;
}
