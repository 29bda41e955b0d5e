#pragma once
// The private side of a persistent B-rep feature: its resolution scope and internal scope, its selectors
// and their caches, the fields of its flag word, its configuration and version, and the geometric-reroute
// permission.

#include <cstdint>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepFieldTypes.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORBrpGraph;
class QORBrpScope;

/// Selectors of a resolution.
using QORListValQORReportSelect_var = QORList<QORReportSelect_var>;

/// What the modeller itself asks of a B-rep feature. Declaration order is the interface order.
class QORIMfBRepPriv : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfBRepPriv);

 public:
  /// 1 when the feature carries an update error, else 0.
  virtual int HasUpdateError() = 0;
  virtual QORBrpScope* GetResolutionScope(const QORBaseUnknown_var& context) = 0;
  virtual void DeleteScope() = 0;
  virtual QORBrpGraph* GetGraph() = 0;
  virtual QORBrpScope* GetValidInternalScope(QORBrpScope* resolutionScope, int mode) = 0;
  virtual void SetBRepBuildType(QORMfBRepBuildType type) = 0;
  virtual QORMfBRepBuildError GetBRepBuildError() = 0;
  virtual void SetSuperBRepMode(std::uint32_t mode) = 0;
  virtual std::uint32_t GetSuperBRepMode() = 0;
  virtual int ModifySupport(const QORISpecObject_var& support, int mode) = 0;
  virtual int ModifySelect(const QORIBRepAccess_var& selection, const QORBaseUnknown_var& support,
                           std::uint32_t featurizeMode, int checkMode, int invert) = 0;
  virtual std::uint32_t GetFeaturizeMode() = 0;
  virtual bool IsMultiFond() = 0;
  virtual int GetDimension() = 0;
  virtual QORISpecObject_var GetFatherShapeFeature() = 0;
  virtual QORUnicodeString GetBRepAlias() = 0;
  virtual QORBaseUnknown_var GetSuperBRepFeature() = 0;
  virtual int GNResolveBReps(QORBrpScope* scope, QORSoftwareConfiguration* configuration,
                             QORListValQORBaseUnknown_var& accesses, std::uint32_t flags, int mode) = 0;
  virtual int GNResolveNodes(QORBrpScope* scope, QORSoftwareConfiguration* configuration, int cardIndex,
                             QORListValQORBaseUnknown_var& accesses, std::uint32_t flags, int mode) = 0;
  virtual int Resolve(const QORBaseUnknown_var& context, QORListValQORBaseUnknown_var& resolved, int mode) = 0;
  virtual HRESULT ResolveBRepWithParameters(const QORBaseUnknown_var& context, int dimension, int fondMode,
                                            int connexity, int modeFlag, QORListValQORBaseUnknown_var& resolved,
                                            QORRawCollint& counts) = 0;
  /// A new selector; the caller gives it back through DeleteSelector.
  virtual QORHandle<QORReportSelect> GetSelector() = 0;
  virtual QORHandle<QORReportSelect> GetSelector(QORBrpScope* scope) = 0;
  /// The feature's configuration, or null.
  virtual QORSoftwareConfiguration_var GetConfiguration(int& storeFlag) = 0;
  virtual HRESULT UpgradeBRepVersion() = 0;
  virtual int GNResolve(QORBrpScope* scope, QORSoftwareConfiguration* configuration,
                        QORListValQORBaseUnknown_var& cells, QORListValQORReportSelect_var& selectors,
                        QORRawCollint& flags, int mode) = 0;
  virtual QORReportSelect* GetCacheCurrentSelector() = 0;
  virtual QORBrpScope* GetCacheScope() = 0;
  virtual void SetCacheRerouteSelector(QORReportSelect* selector) = 0;
  virtual QORReportSelect* GetCacheRerouteSelector() = 0;
  virtual void ReleaseCacheRerouteSelector() = 0;
  virtual void ReleaseSelectorCache() = 0;
  virtual bool IsGeometricRerouteAuthorized() = 0;
  virtual void Inverse(int mode) = 0;
  virtual QORMfBRepInverseMode GetBRepInverseMode() = 0;
  /// Allows geometric reroute for the next build and records the feature's reference direction.
  virtual void AuthorizeGeomReroute() = 0;
  virtual bool IsAllowGeomReroute() = 0;
  virtual void ConsumeGeomRerouteAllowed() = 0;
  virtual void ForbidGeomReroute() = 0;
  virtual bool IsAFeatureOfOtherKind() = 0;
  virtual bool IsSupportOnShapeInOut() = 0;
  virtual QORISpecObject_var GetSpecLabel() = 0;
  virtual void SetSpecLabel(const QORISpecObject_var& specLabel) = 0;
  virtual void SetEtiquette(const QORUnicodeString& label) = 0;
  virtual void GetValidFeatureAncestors(QORListValQORISpecObject_var& ancestors) = 0;
  virtual int UpdateCache() = 0;
  virtual QORISpecObject_var GetResolveScopeAccess(const QORBaseUnknown_var& context) = 0;
  virtual void DeleteSelector(QORHandle<QORReportSelect> selector) = 0;
  virtual HRESULT RefusedPrivOperation(const QORBaseUnknown_var& argument) = 0;
  virtual void GetObjSupport(QORBaseUnknown_var& support) = 0;
  /// @name Colour-selection properties: action 0 removes, 1 reads, 2 writes.
  ///@{
  virtual HRESULT ManagePropertySelectingFeatureForColorDiezele(int action, int& value) = 0;
  virtual HRESULT ManagePropertySelectingFeatureForColorUuid(int action, QORMfColorUuid& value) = 0;
  ///@}
  /// Appends the topologies of the feature's element, in the given geometrical element's result or at its
  /// resolution level (empty element).
  virtual HRESULT GetBrepFtrTopologies(QORListValQORBaseUnknown_var& topologies, const QORBaseUnknown_var& element) = 0;
  /// Computes, once, the direction of the feature's first cell as its naming orients it, and keeps it.
  virtual void ComputeOrientation() = 0;
  /// Initialises a new B-rep feature with contract from its feature contract, its resolution contract (given
  /// back as the one its element resolves with) and its target, a B-rep access or a delegate access: S_OK,
  /// 1 when a dynamic resolution contract became a static one, or a failure. Other B-rep features refuse.
  virtual HRESULT InitBrepFtr(const QORBaseUnknown_var& featureContract, QORBaseUnknown_var& resolutionContract,
                              const QORBaseUnknown_var& target) = 0;
};
using QORIMfBRepPriv_var = QORHandle<QORIMfBRepPriv>;
