#pragma once
// The light access to a published result: it wraps the proxy that a publication keeps when only the part's
// geometry-proxy container is loaded, and answers from the proxy's record in that container's B-rep
// container: the target, its geometry and body, its number and scope. Geometry, body and scope are read on
// every request, so they follow the proxy's synchronisation.

#include <cstdint>

#include "Host/Documents/QORDocPersistencyExits.h"
#include "Host/Documents/QORImplementationAdapter.h"
#include "Host/Features/QORIProxyObject.h"
#include "Host/Modeler/GeometricalElements/QORIMfDimResults.h"
#include "Host/Modeler/Naming/QORIMfBrepContainer.h"
#include "Host/Product/QORIPrdContextInput.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAccess/QORIZviAccess.h"

class QORGeoFactory;
class QORZvrAccess;
using QORZvrAccess_var = QORHandle<QORZvrAccess>;

class QORZvrAccess : public QORImplementationAdapter,
                     public QORIZviAccess,
                     public QORILinkableObject,
                     public QORIMfZeroDimResult,
                     public QORIMfMonoDimResult,
                     public QORIMfBiDimResult,
                     public QORIMfTriDimResult {
  QOR_CLASS(QORZvrAccess);

 public:
  /// Reads the target's number and the scope number of its record from the proxy, once.
  QORZvrAccess(const QORBaseUnknown_var& proxy, const QORBaseUnknown_var& publication);
  using QORIZviAccess::IID;
  using QORIZviAccess::InterfaceName;

  HRESULT GetTarget(QORBaseUnknown_var& target, int& status, int mode) override;
  HRESULT GetLinkableTarget(QORILinkableObject_var& target, int& status, int mode) override;
  /// The body of a point access, made in the proxies' geometry container; mode 0 only.
  HRESULT GetBody(QORBody_var& body, int& status, int mode) override;
  HRESULT GetGeometry(QORGeometry_var& geometry, int& status, int mode) override;
  HRESULT GetSpecTarget(QORISpecObject_var& target, int& status, int mode) override;
  HRESULT GetDiezele(std::int32_t& diezele) override;
  HRESULT GetScope(QORBrpScope*& scope) override;
  HRESULT GetReserved1() override { return E_FAIL; }
  HRESULT GetReserved2() override { return E_FAIL; }
  QORIPrdPublication_var GetPublication() override { return publication_; }

  /// The proxy's document and container.
  QORHandle<QORDocument> GetDocument() override;
  QORHandle<QORContainer> GetContainer() override;

  /// True when the access's geometry is a point (0), a curve (1) or a surface (2); never for 3.
  bool IsOfDimension(short dimension);
  std::uint32_t GetOrdinal() const { return ordinal_; }

 private:
  /// 0 when the proxy is in step; with mode 1 an unsynchronized proxy loads its target and synchronizes.
  HRESULT CheckProxyState(int mode);
  QORBaseUnknown_var ProxyContainer();
  QORIMfBrepContainer_var BRepContainer();
  QORHandle<QORGeoFactory> GeometryFactory();

  QORIProxyObject_var proxy_;
  QORIPrdPublication_var publication_;
  std::int32_t diezele_ = 0;
  std::uint32_t ordinal_ = 0;
};

int QORZvrAccessZeroDimResultPreCond(QORBaseUnknown* object, const QORIID& iid);
int QORZvrAccessMonoDimResultPreCond(QORBaseUnknown* object, const QORIID& iid);
int QORZvrAccessBiDimResultPreCond(QORBaseUnknown* object, const QORIID& iid);
int QORZvrAccessTriDimResultPreCond(QORBaseUnknown* object, const QORIID& iid);

/// Makes light accesses from publications.
class QORZvrCreateAccess {
 public:
  QORZvrCreateAccess() = delete;
  /// E_FAIL when the publication keeps no cache, else the cache's status; an access only for a proxy.
  static HRESULT CreateZvrAccessFromPub(const QORIPrdPublication_var& publication, QORIZviAccess_var& access);
  /// Makes nothing: S_OK when the output already holds an access, E_FAIL otherwise.
  static HRESULT CreateZvrAccessFromPub(const QORIPrdContextInput_var& contextInput, QORIZviAccess_var& access);
};

/// The same creation, offered by the geometry-proxy container.
class QORProxyContCreateAccess : public QORICreateAccess {
  QOR_CLASS(QORProxyContCreateAccess);

 public:
  HRESULT CreateZvrAccessFromPub(const QORIPrdPublication_var& publication, QORIZviAccess_var& access) override {
    return QORZvrCreateAccess::CreateZvrAccessFromPub(publication, access);
  }
};

/// The persistency exits of the geometry-proxy container: once it is read, it joins its related containers
/// again.
class QORGeomProxyContDocPersistencyExits : public QORIDocPersistencyExits {
  QOR_CLASS(QORGeomProxyContDocPersistencyExits);

 public:
  HRESULT AfterLoad() override;
  HRESULT BeforeSave() override { return S_OK; }
  HRESULT AfterSave() override { return S_OK; }
  HRESULT BeforeClose() override { return S_OK; }
  HRESULT AfterNew() override { return S_OK; }
};
