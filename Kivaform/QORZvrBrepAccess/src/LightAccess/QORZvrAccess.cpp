// The light access to a published result: its proxy's state, B-rep container and geometry factory,
// body, scope, geometry and linkable target, and the check of proxies after load.

#include "Kivaform/QORZvrBrepAccess/QORZvrAccess.h"

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Kernel/QORTopGeometryBodyOperator.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrPrtCont/QORGeomProxyContainers.h"
#include "Kivaform/QORZvrPrtCont/QORITriContRelatives.h"

// Gives access to a published result through its proxy, without needing the target itself for most
// questions. The constructor reads two numbers from the proxy; the ordinal then finds the scope in
// the B-rep container that belongs to the proxy container of the document. Geometry comes from
// that scope, and the dimension and body are in turn derived from the geometry. Target requests go
// to the proxy instead, with a mode that decides whether an unloaded target is refused. A second
// class makes these accesses from a publication's cached proxy.
QOR_REGISTER(QORZvrAccess)
    .Kind(1)
    .Base("QORImplementationAdapter")
    .Component("Kivaform")
    .Answers<QORIZviAccess, QORILinkableObject>()
    .AnswersWhen<QORIMfZeroDimResult>(QORZvrAccessZeroDimResultPreCond)
    .AnswersWhen<QORIMfMonoDimResult>(QORZvrAccessMonoDimResultPreCond)
    .AnswersWhen<QORIMfBiDimResult>(QORZvrAccessBiDimResultPreCond)
    .AnswersWhen<QORIMfTriDimResult>(QORZvrAccessTriDimResultPreCond);
QOR_REGISTER(QORProxyContCreateAccess)
    .Kind(2)
    .Extends("QORCtorProxyCont")
    .Component("Kivaform")
    .Answers<QORICreateAccess>();
QOR_REGISTER(QORGeomProxyContDocPersistencyExits)
    .Kind(2)
    .Extends("QORCtorProxyCont")
    .Component("Kivaform")
    .Answers<QORIDocPersistencyExits>();

namespace {

constexpr const char* kProxyContainer = "QORCtorProxyCont";

int DimensionPreCond(QORBaseUnknown* object, short dimension) {
  auto* access = dynamic_cast<QORZvrAccess*>(object);
  return access && access->IsOfDimension(dimension) ? 1 : 0;
}

/// The kernel family that a geometry of each dimension belongs to.
struct DimensionFamily {
  short dimension;
  QORGeometryType family;
};
// There is no row for dimension 3, so IsOfDimension(3) is false for any geometry and the
// precondition for a three-dimensional result answers 0.
constexpr DimensionFamily kFamilies[] = {
    {2, QORGeometryType::Surface}, {1, QORGeometryType::Curve}, {0, QORGeometryType::Point}};

}  // namespace

int QORZvrAccessZeroDimResultPreCond(QORBaseUnknown* object, const QORIID&) { return DimensionPreCond(object, 0); }
int QORZvrAccessMonoDimResultPreCond(QORBaseUnknown* object, const QORIID&) { return DimensionPreCond(object, 1); }
int QORZvrAccessBiDimResultPreCond(QORBaseUnknown* object, const QORIID&) { return DimensionPreCond(object, 2); }
int QORZvrAccessTriDimResultPreCond(QORBaseUnknown* object, const QORIID&) { return DimensionPreCond(object, 3); }

// Both numbers are read once and not refreshed later. A failed read leaves the member as it was
// initialised instead of storing a partial value, and an ordinal of 0 is treated elsewhere as
// having no scope.
QORZvrAccess::QORZvrAccess(const QORBaseUnknown_var& proxy, const QORBaseUnknown_var& publication)
    : proxy_(As<QORIProxyObject>(proxy)), publication_(As<QORIPrdPublication>(publication)) {
  const auto access = proxy ? As<QORIProxyAccess>(proxy) : QORIProxyAccess_var();
  if (!access) return;
  std::int32_t diezele = 0;
  if (SUCCEEDED(access->GetDiezele(diezele))) diezele_ = diezele;
  std::uint32_t ordinal = 0;
  if (SUCCEEDED(access->GetOrdinal(ordinal))) ordinal_ = ordinal;
}

QORHandle<QORDocument> QORZvrAccess::GetDocument() {
  const auto linkable = proxy_ ? As<QORILinkableObject>(proxy_) : QORILinkableObject_var();
  return linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
}

QORHandle<QORContainer> QORZvrAccess::GetContainer() {
  const auto linkable = proxy_ ? As<QORILinkableObject>(proxy_) : QORILinkableObject_var();
  return linkable ? linkable->GetContainer() : QORHandle<QORContainer>();
}

HRESULT QORZvrAccess::CheckProxyState(int mode) {
  if (!proxy_) return E_FAIL;
  const HRESULT synchronized = proxy_->IsSynchronized();
  // 0 means synchronized. Any mode other than 1 only reports the state, so the target is neither
  // fetched nor the proxy changed.
  if (synchronized == 0 || mode != 1) return synchronized;
  QORBaseUnknown_var target;
  // The outcome of Synchronize is not used; the state asked for again at the end decides. That
  // state is also returned when the target cannot be fetched.
  if (SUCCEEDED(proxy_->GetTarget(QORILinkableObject::IID(), target, 1))) {
    proxy_->Synchronize();
    // Drops the handle on the target before the state is asked for again.
    target = {};
  }
  return proxy_->IsSynchronized();
}

QORBaseUnknown_var QORZvrAccess::ProxyContainer() {
  const QORHandle<QORDocument> document = GetDocument();
  QORBaseUnknown_var container;
  if (document) QORGetApplicativeContainer(document.Get(), kProxyContainer, QORIContainer::InterfaceName(), container);
  return container;
}

QORIMfBrepContainer_var QORZvrAccess::BRepContainer() {
  const auto container = As<QORIContainer>(ProxyContainer());
  QORIContainer_var brep;
  // The null test must stay first, as the calls after it use container.Get(). Each failure along
  // the way gives the same null result.
  if (!container || FAILED(GetGeomProxyBRepCont(container.Get(), 0, brep)) || !brep) return {};
  return As<QORIMfBrepContainer>(brep);
}

QORHandle<QORGeoFactory> QORZvrAccess::GeometryFactory() {
  const auto container = As<QORIContainer>(ProxyContainer());
  QORIContainer_var geometry;
  if (!container || FAILED(GetGeomProxyGeomCont(container.Get(), 0, geometry, nullptr)) || !geometry) return {};
  return As<QORGeoFactory>(geometry);
}

// Both the HRESULT and the status matter: an object that is not a geometry gives E_FAIL while the
// status stays Done, whereas an unsynchronized proxy or a missing scope gives NoTarget. Only mode
// 1 may synchronize the proxy first.
HRESULT QORZvrAccess::GetGeometry(QORGeometry_var& geometry, int& status, int mode) {
  status = Done;
  if (CheckProxyState(mode) == 0) {
    const QORIMfBrepContainer_var brep = BRepContainer();
    QORBrpGraph* graph = brep ? brep->GetNamingGraph() : nullptr;
    // An ordinal of 0 is never looked up.
    QORBrpScope* scope = graph && ordinal_ ? graph->FindScope(ordinal_) : nullptr;
    if (scope && scope->GetNbAssociatedObjects() >= 1) {
      // Associated objects count from 1; only the first is considered, even if the scope has
      // several.
      geometry = QORGeometry_var(dynamic_cast<QORGeometry*>(scope->GetAssociatedObject(1).Get()));
      return geometry ? S_OK : E_FAIL;
    }
  }
  status = NoTarget;
  return E_FAIL;
}

HRESULT QORZvrAccess::GetBody(QORBody_var& body, int& status, int mode) {
  status = Done;
  // A body is made only for a point and only in mode 0. Curves, surfaces and other modes fall
  // through to NoTarget.
  if (mode == 0 && IsOfDimension(0)) {
    const QORHandle<QORGeoFactory> factory = GeometryFactory();
    QORGeometry_var geometry;
    int pointStatus = Done;
    auto* point =
        factory && SUCCEEDED(GetGeometry(geometry, pointStatus, 0)) ? dynamic_cast<QORPoint*>(geometry.Get()) : nullptr;
    if (point) {
      QORSoftwareConfiguration_var configuration = QORMake<QORSoftwareConfiguration>();
      QORTopData data(configuration.Get());
      // The point has no topology of its own, so an operator wraps it in a vertex body. The
      // configuration and data it works with are locals of this block and must outlive the run.
      auto operation = QORPGMCreateTopVertex(factory.Get(), &data, point);
      operation->Run();
      body = operation->GetResult();
      if (body) return S_OK;
    }
  }
  status = NoTarget;
  return E_FAIL;
}

bool QORZvrAccess::IsOfDimension(short dimension) {
  QORGeometry_var geometry;
  int status = Done;
  // Asked in mode 0, so a test of dimension does not synchronize the proxy; an outdated proxy
  // simply has no dimension. For a curve, only the row with 1 can match.
  if (GetGeometry(geometry, status, 0) != S_OK || status != Done) return false;
  try {
    for (const DimensionFamily& family : kFamilies)
      if (family.dimension == dimension && geometry->IsATypeOf(family.family)) return true;
    return false;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return false;
  }
}

HRESULT QORZvrAccess::GetTarget(QORBaseUnknown_var& target, int& status, int mode) {
  if (!proxy_) return E_FAIL;
  // Mode 0 refuses a target that is not loaded, before the proxy is asked for it. This is the only
  // path here that writes the status, so callers set it themselves for other failures.
  if (mode == 0 && FAILED(proxy_->IsTargetLoaded())) {
    status = NoTarget;
    return E_FAIL;
  }
  // A local handle takes the result, so the caller's target is replaced only on success.
  QORBaseUnknown_var found;
  const HRESULT result = proxy_->GetTarget(QORBaseUnknown::IID(), found, mode);
  if (FAILED(result)) return result;
  target = found;
  return result;
}

HRESULT QORZvrAccess::GetLinkableTarget(QORILinkableObject_var& target, int& status, int mode) {
  QORBaseUnknown_var found;
  const HRESULT result = GetTarget(found, status, mode);
  if (FAILED(result)) {
    status = NoTarget;
    return result;
  }
  target = As<QORILinkableObject>(found);
  // The call still succeeds when the target exists but is not linkable: the handle is null and the
  // status says why. Callers must check one of these as well as the HRESULT.
  if (!target) status = NotLinkable;
  return result;
}

HRESULT QORZvrAccess::GetSpecTarget(QORISpecObject_var& target, int& status, int mode) {
  QORBaseUnknown_var found;
  const HRESULT result = GetTarget(found, status, mode);
  if (FAILED(result)) {
    status = NoTarget;
    return result;
  }
  target = As<QORISpecObject>(found);
  // As with the linkable target, success with a null handle means that a target was found but is
  // of the wrong kind.
  if (!target) status = NotASpecification;
  return result;
}

HRESULT QORZvrAccess::GetDiezele(std::int32_t& diezele) {
  diezele = diezele_;
  return S_OK;
}

HRESULT QORZvrAccess::GetScope(QORBrpScope*& scope) {
  scope = nullptr;
  const QORIMfBrepContainer_var brep = BRepContainer();
  QORBrpGraph* graph = brep ? brep->GetNamingGraph() : nullptr;
  // Unlike GetGeometry, this does not check that the proxy is synchronized, so a scope may be
  // returned for an outdated proxy.
  if (graph && ordinal_) scope = graph->FindScope(ordinal_);
  return scope ? S_OK : E_FAIL;
}

HRESULT QORZvrCreateAccess::CreateZvrAccessFromPub(const QORIPrdPublication_var& publication,
                                                   QORIZviAccess_var& access) {
  const auto cache = publication ? As<QORIObjectCacheAccess>(publication) : QORIObjectCacheAccess_var();
  if (!cache) return E_FAIL;
  QORBaseUnknown_var cached;
  const HRESULT result = cache->GetCachedObject(cached, 0, 0);
  // A cached object gets an access only if it is itself a proxy.
  if (SUCCEEDED(result) && cached && As<QORIProxyObject>(cached))
    access = As<QORIZviAccess>(QORMake<QORZvrAccess>(cached, publication));
  return access ? S_OK : result;
}

HRESULT QORZvrCreateAccess::CreateZvrAccessFromPub(const QORIPrdContextInput_var&, QORIZviAccess_var& access) {
  return access ? S_OK : E_FAIL;
}

HRESULT QORGeomProxyContDocPersistencyExits::AfterLoad() {
  // A container without relatives has nothing to register, and loading goes on with S_OK all the
  // same.
  if (const auto relatives = As<QORITriContRelatives>(Identity())) relatives->Register();
  return S_OK;
}
