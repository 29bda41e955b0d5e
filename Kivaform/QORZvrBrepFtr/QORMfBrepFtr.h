#pragma once
// The base of the B-rep features that resolve their sub-element through contracts. Such a feature holds a
// feature contract (how it keeps its body and whether a failure is an error) and a resolution contract (at
// which level its element is resolved); a derived class obtains the sub-element through a delegate, and this
// base resolves it again at every build into an internal naming scope of its own, records the update error
// of a failed resolution and keeps the feature's subscriptions to events of other objects.
//
// Abstract: only its derived class registers, and the B-rep interfaces answer neutral values here.

#include <cstdint>

#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/Delegation/QORIZviContract.h"
#include "Host/Modeler/Delegation/QORZvrSubscription.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepAccess/QORMfGeom.h"
#include "Kivaform/QORZvrBrepFtr/QORIZviBrepFtrContract.h"

class QORBrpGraph;
class QORBrpScope;
class QORMfErrBRepUpdate;
class QORSoftwareConfiguration;

class QORMfBrepFtr : public QORMfGeom, public virtual QORIMfBRep, public QORIMfBRepPriv {
 public:
  QORMfBrepFtr();
  ~QORMfBrepFtr() override;

  // ---- The spec object -------------------------------------------------------------------------------

  /// Only the derived class builds: E_FAIL here.
  HRESULT Build() override;
  /// "QORBody": the internal body; any other name: what each geometry-access cell answers for it. A
  /// feature in error throws its connexity error instead.
  std::unique_ptr<QORListValQORBaseUnknown_var> GetImplementationValue(const char* className) override;
  /// Mode 0 deletes the internal scope; the contracts and subscriptions go in every mode.
  void remove(int mode) override;

  // ---- QORIMfBRep: the answers of a feature with contract ---------------------------------------------

  /// 4: no kind of the B-rep features of the model.
  int GetBRepType() override;
  bool IsBRepType(int brepType) override;
  bool IsSuperBRepMode(std::uint32_t mode) override;
  bool IsSemanticBRep() override;
  int IsSameLabel(const QORUnicodeString& label) override;
  int IsSame(const QORBaseUnknown_var& other) override;
  /// Whether the access's element type is this feature's B-rep type.
  bool IsSelectionCompatible(const QORIBRepAccess_var& selection) override;
  QORListValQORBaseUnknown_var GetCells(const QORISpecObject_var& result) override;
  QORListValQORBaseUnknown_var GetCellGeometries(const QORBaseUnknown_var& context) override;
  int Modify(const QORIBRepAccess_var& selection, const QORISpecObject_var& support,
             std::uint32_t featurizeMode) override;
  int Modify(const QORIBRepAccess_var& selection) override;
  QORISpecObject_var GetSupport() override;
  void GetMasterSupport(QORISpecObject_var& support) override;
  int UpdateSupport(const QORISpecObject_var& support) override;
  int UpdateSupport(const QORISpecObject_var& support, std::uint32_t featurizeMode) override;
  int GetCard() override;
  /// 0: a feature with contract never says it can be solved.
  int IsSolvable(const QORBaseUnknown_var& context) override;
  int GetConnexity(const QORBaseUnknown_var& context) override;
  QORListValQORBaseUnknown_var GetBRep(const QORBaseUnknown_var& context) override;
  QORListValQORBaseUnknown_var GetRSurs(const QORISpecObject_var& feature, int index) override;
  QORListValQORBaseUnknown_var GetRSurs(int index) override;
  /// The feature contract's build type, 0 without contract.
  QORMfBRepBuildType GetBRepBuildType() override;
  QORBody_var CalcBody(int mode) override;
  QORBody_var GetBody() override;
  QORListValQORBaseUnknown_var GetFaces(QORBrpScope* scope, int index) override;
  QORListValQORBaseUnknown_var GetFaces(const QORISpecObject_var& feature, int index) override;
  QORListValQORBaseUnknown_var GetFaces(int index) override;
  QORListValQORBaseUnknown_var GetEdges(const QORISpecObject_var& feature) override;
  int IsImpactedBy(const QORISpecObject_var& feature) override;
  void ListNecessaryFeatures(QORListValQORISpecObject_var& features) override;
  /// The internal body of a sick feature, asked of the derived class when there is none yet.
  void CreateSickBody(QORBody_var& body) override;
  void GetSickBody(QORBody_var& body) override;
  /// The cells of the internal scope's first node of a sick feature.
  void GetSickCells(QORListValQORBaseUnknown_var& cells) override;
  HRESULT GetBrepFtrDimension(int& dimension, int& category) override;
  HRESULT GetBrepFtrCells(int mode, const QORBaseUnknown_var& context, QORListValQORBaseUnknown_var& cells) override;
  int GetBrepFtrInputs(int mode, QORListValQORISpecObject_var& inputs) override;
  void SetSickBody(const QORBody_var& body) override;
  int Init(const QORUnicodeString& label, const QORISpecObject_var& support, int brepType, std::uint32_t featurizeMode,
           double version) override;
  int Init(const QORISpecObject_var& specLabel, const QORISpecObject_var& support, int brepType,
           std::uint32_t featurizeMode, double version) override;
  int Init(const QORIBRepAccess_var& access, const QORISpecObject_var& support, int brepType,
           std::uint32_t featurizeMode, double version) override;
  /// Always the current version.
  double GetBRepVersion() override;
  /// The B-rep type of the designated element (0 vertex to 3 volume); 65535 when it is not known here.
  int GetDimension() override;
  int SetSupport(const QORISpecObject_var& support) override;
  int UnsetSupport() override;
  QORISpecObject_var GetConnectedSupport() override;
  bool IsSupportOnShapeInOut() override;
  QORISpecObject_var GetSpecLabel() override;
  void SetSpecLabel(const QORISpecObject_var& specLabel) override;
  QORHandle<QORReportSelect> GetSelector() override;
  void DeleteSelector(QORHandle<QORReportSelect> selector) override;
  QORUnicodeString GetEtiquette() override;
  void SetEtiquette(const QORUnicodeString& label) override;
  QORISpecObject_var SetSuperBRep(const QORBaseUnknown_var& propagation, std::uint32_t mode) override;
  QORISpecObject_var CreateSuperBRepFeature(const QORBaseUnknown_var& propagation) override;
  QORISpecObject_var GetResolveScopeAccess(const QORBaseUnknown_var& context) override;
  void GetValidFeatureAncestors(QORListValQORISpecObject_var& ancestors) override;
  int UpdateCache() override;
  QORNamingReference_var GetNamingReference() override;

  // ---- QORIMfBRepPriv ----------------------------------------------------------------------------------

  /// 1 when the feature answers QORIUpdateError and carries an update error.
  int HasUpdateError() override;
  QORBrpScope* GetResolutionScope(const QORBaseUnknown_var& context) override;
  /// Deletes the internal scope; a host error on the way is flushed.
  void DeleteScope() override;
  /// The internal naming graph; null when there is none.
  QORBrpGraph* GetGraph() override;
  QORBrpScope* GetValidInternalScope(QORBrpScope* resolutionScope, int mode) override;
  void SetBRepBuildType(QORMfBRepBuildType type) override;
  QORMfBRepBuildError GetBRepBuildError() override;
  void SetSuperBRepMode(std::uint32_t mode) override;
  std::uint32_t GetSuperBRepMode() override;
  int ModifySupport(const QORISpecObject_var& support, int mode) override;
  int ModifySelect(const QORIBRepAccess_var& selection, const QORBaseUnknown_var& support, std::uint32_t featurizeMode,
                   int checkMode, int invert) override;
  std::uint32_t GetFeaturizeMode() override;
  bool IsMultiFond() override;
  QORISpecObject_var GetFatherShapeFeature() override;
  /// The display name, its generic text replaced by the name of the element's B-rep type when the alias
  /// switch is on.
  QORUnicodeString GetBRepAlias() override;
  QORBaseUnknown_var GetSuperBRepFeature() override;
  int GNResolveBReps(QORBrpScope* scope, QORSoftwareConfiguration* configuration,
                     QORListValQORBaseUnknown_var& accesses, std::uint32_t flags, int mode) override;
  int GNResolveNodes(QORBrpScope* scope, QORSoftwareConfiguration* configuration, int cardIndex,
                     QORListValQORBaseUnknown_var& accesses, std::uint32_t flags, int mode) override;
  int Resolve(const QORBaseUnknown_var& context, QORListValQORBaseUnknown_var& resolved, int mode) override;
  HRESULT ResolveBRepWithParameters(const QORBaseUnknown_var& context, int dimension, int fondMode, int connexity,
                                    int modeFlag, QORListValQORBaseUnknown_var& resolved,
                                    QORRawCollint& counts) override;
  QORHandle<QORReportSelect> GetSelector(QORBrpScope* scope) override;
  /// The feature's algorithm configuration, or null; a counted reference that the caller releases.
  QORSoftwareConfiguration_var GetConfiguration(int& storeFlag) override;
  /// Forces the configuration's B-rep modification level to the module's maximum.
  HRESULT UpgradeBRepVersion() override;
  int GNResolve(QORBrpScope* scope, QORSoftwareConfiguration* configuration, QORListValQORBaseUnknown_var& cells,
                QORListValQORReportSelect_var& selectors, QORRawCollint& flags, int mode) override;
  QORReportSelect* GetCacheCurrentSelector() override;
  QORBrpScope* GetCacheScope() override;
  void SetCacheRerouteSelector(QORReportSelect* selector) override;
  QORReportSelect* GetCacheRerouteSelector() override;
  void ReleaseCacheRerouteSelector() override;
  /// Releases both contracts; the derived class drops its delegate instead.
  void ReleaseSelectorCache() override;
  bool IsGeometricRerouteAuthorized() override;
  void Inverse(int mode) override;
  QORMfBRepInverseMode GetBRepInverseMode() override;
  void AuthorizeGeomReroute() override;
  bool IsAllowGeomReroute() override;
  void ConsumeGeomRerouteAllowed() override;
  void ForbidGeomReroute() override;
  bool IsAFeatureOfOtherKind() override;
  HRESULT RefusedPrivOperation(const QORBaseUnknown_var& argument) override;
  /// A feature with contract has no object support: it leaves a breadcrumb and hands back a null handle.
  void GetObjSupport(QORBaseUnknown_var& support) override;
  HRESULT ManagePropertySelectingFeatureForColorDiezele(int action, int& value) override;
  HRESULT ManagePropertySelectingFeatureForColorUuid(int action, QORMfColorUuid& value) override;
  HRESULT GetBrepFtrTopologies(QORListValQORBaseUnknown_var& topologies, const QORBaseUnknown_var& element) override;
  void ComputeOrientation() override;
  HRESULT InitBrepFtr(const QORBaseUnknown_var& featureContract, QORBaseUnknown_var& resolutionContract,
                      const QORBaseUnknown_var& target) override;

  // ---- What the derived class provides ----------------------------------------------------------------

  virtual void Dump(int level);
  /// The resolved body and the scope it was resolved in; a null body and E_FAIL here.
  virtual HRESULT CreateInternalBody(QORBody_var& body, QORBrpScope*& resolutionScope);
  /// A second chance after a failed resolution; E_FAIL here. `cause` may be replaced by a new one.
  virtual HRESULT RecoverBrepFtrDuringUpdateError(QORError_var& cause);
  /// The cells of the internal scope's first node, when the type filter (-1 or -2: any) allows them.
  virtual HRESULT GetInternalCells(QORListValQORBaseUnknown_var& cells, int unused, int typeFilter, int unusedToo);
  /// -1: no type filter of its own.
  virtual int GetInternalCellsType();
  /// The feature contract's own subscription of the feature, once.
  virtual HRESULT SubscribeToContract();
  /// The geometry-access cells that an implementation value other than the body is taken from.
  virtual HRESULT GetGeometryAccessCells(QORListValQORBaseUnknown_var& cells);

  // ---- Subscriptions ------------------------------------------------------------------------------------

  /// A null publisher or callback: E_FAIL. A subscription equal to a present one: S_OK, nothing added.
  HRESULT AddSubscription(QORBaseUnknown* publisher, const char* event, QORZvrSubscriptionCallback callback);
  HRESULT RemoveAllSubscriptions();
  /// All subscriptions removed, then the contract's made again; S_OK.
  HRESULT RefreshSubscriptions();
  bool IsSubscribed() const { return subscribed_ == 1; }

  // ---- Contracts ----------------------------------------------------------------------------------------

  HRESULT GetBrepFtrContract(QORIZviBrepFtrContract_var& contract) const;
  HRESULT SetBrepFtrContract(QORIZviBrepFtrContract_var contract);
  HRESULT GetResolutionContract(QORIZviContract_var& contract) const;
  HRESULT SetResolutionContract(QORIZviContract_var contract);
  HRESULT ResetContracts();

  // ---- Resolution -------------------------------------------------------------------------------------

  /// The resolution step of a build: S_OK, or the feature's new update error thrown unless the feature
  /// contract says "MfWithoutError".
  HRESULT ResolveBrepFtr();
  /// Resolves the derived class's body into a fresh internal scope.
  HRESULT GNResolve();
  /// Replaces the feature's internal scope by one made for the body.
  HRESULT UpdateInternalScope(QORBody_var body, QORBrpScope* resolutionScope, QORBrpScope*& scope);
  /// The update error that `cause` (null allowed) gives the feature; null without QORIUpdateError.
  QORMfErrBRepUpdate* SetBRepUpdateError(QORError* cause);

  // ---- Internal data ------------------------------------------------------------------------------------

  HRESULT GetInternalGraph(QORBrpGraph*& graph);
  HRESULT GetInternalScope(QORBrpScope*& scope);
  HRESULT GetInternalBody(QORBody_var& body);
  /// Stores the configuration when the store flag says so.
  void StoreConfiguration(QORSoftwareConfiguration* configuration, int storeFlag);

 protected:
  /// Throws the connexity error that the feature's update error makes, when it carries one.
  void QORMfThrowIfUnresolved();
  /// Whether the feature is in error or cannot be solved: both outputs 1 then.
  void IsSick(int& sick, int& sickToo);
  /// Whether this feature's B-rep type is the element type of the access.
  bool IsSameTypeAs(const QORIBRepAccess_var& access);
  /// Runs GNResolve, keeping invalid-feature and connexity errors aside as the cause of a failure.
  HRESULT GNResolveKeepingCause(QORError_var& cause);
  /// A failure without scope: the update error, thrown unless the contract says "MfWithoutError".
  HRESULT FailResolution(QORError_var& cause);
  /// The feature is resolved in the scope: its update error cleared and its configuration stored.
  void CompleteResolution();
  /// The internal scope of the feature's #id in the graph; null when none.
  QORBrpScope* FindInternalScope(QORBrpGraph* graph);
  /// The feature contract's error type, -1 without contract.
  std::int32_t ContractErrorType();
  /// The feature as a spec object.
  QORISpecObject_var Spec();

  std::uint8_t notifyPending_ = 0;

 private:
  std::unique_ptr<QORListValQORBaseUnknown_var> ImplementationFromCells(const char* className, int& failure);

  QORIZviBrepFtrContract_var featureContract_;
  QORIZviContract_var resolutionContract_;
  QORListPtrQORZvrSubscription subscriptions_;
  std::int32_t subscribed_ = 0;
};
