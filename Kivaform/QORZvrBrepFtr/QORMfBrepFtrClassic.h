#pragma once
// The B-rep feature with contract that the library creates and stores, of late type "BRepFtrWithContract".
// Its definition is six attributes: the identifiers of its feature and resolution contracts and four
// features (label, resolution tool, resolution feature, initial feature). From them it rebuilds, whenever
// they are missing, its contracts and its delegate, the host object that answers the geometry of the
// designated sub-element; for that geometry the feature is a proxy of its delegate. A build first checks the
// stored features against the levels the resolution contract now computes, then resolves the delegate's
// topology into the internal scope, with one recovery by geometric mapping when that fails.

#include <cstdint>
#include <memory>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/CopyPaste/QORIMove.h"
#include "Host/Modeler/Delegation/QORIZviDelegateDispatcher.h"
#include "Host/Modeler/Delegation/QORIZviDelegateListener.h"
#include "Host/Modeler/Delegation/QORIZviGeometryAccess.h"
#include "Host/Modeler/Errors/QORIDump.h"
#include "Kivaform/QORZvrBrepFtr/QORIZvrBrepFtrClassicPrivate.h"
#include "Kivaform/QORZvrBrepFtr/QORMfBrepFtr.h"

class QORIZvrContractPrivate;
class QORNotification;
class QORZvrSpecLevel;

/// The geometry access and the private interface both name an operation GetResolutionFeature: the first is
/// the delegate's answer, the second the stored definition's. Each reaches its own operation.
class QORMfBrepFtrGeometryAccessPart : public virtual QORIZviGeometryAccess {
 public:
  HRESULT GetResolutionFeature(QORISpecObject_var& feature) final { return GetDelegateResolutionFeature(feature); }
  virtual HRESULT GetDelegateResolutionFeature(QORISpecObject_var& feature) = 0;
};

class QORMfBrepFtrClassicPrivatePart : public virtual QORIZvrBrepFtrClassicPrivate {
 public:
  HRESULT GetResolutionFeature(QORISpecObject_var& feature) final { return GetStoredResolutionFeature(feature); }
  /// The stored resolution feature as its result-out in the resolution contract's view.
  virtual HRESULT GetStoredResolutionFeature(QORISpecObject_var& feature) = 0;
};

class QORMfBrepFtrClassic : public QORMfBrepFtr,
                            public QORMfBrepFtrGeometryAccessPart,
                            public QORMfBrepFtrClassicPrivatePart,
                            public QORIZviDelegateDispatcher,
                            public QORIZviDelegateListener,
                            public virtual QORIDump,
                            public QORIMove {
  QOR_CLASS(QORMfBrepFtrClassic);

 public:
  QORMfBrepFtrClassic();
  ~QORMfBrepFtrClassic() override;

  using QORMfBrepFtr::GetBRepType;
  using QORMfBrepFtr::GetCells;
  using QORMfBrepFtr::GetDimension;
  using QORMfBrepFtr::GetUpdateStamp;

  // ---- The spec object, its dump and removal ----------------------------------------------------------

  /// Checks, then resolves; answers 0 and throws the feature's update error as its contract says.
  HRESULT Build() override;
  int SetImplementationValue(QORListValQORBaseUnknown_var* values) override;
  void Dump(int level) override;
  /// The delegate goes, then the base's removal.
  void remove(int mode) override;

  // ---- Definition (the private interface) -------------------------------------------------------------

  HRESULT Check(int& changeCount) override;
  HRESULT BuildBrepFtrFromSpec() override;
  /// The delegate becomes null.
  void ReleaseSelectorCache() override;
  HRESULT ResetContractsAndDelegate() override;
  HRESULT NotifyListenersOnModify() override;
  HRESULT UpdateDelegate() override;
  HRESULT BuildBrepFtrContractFromSpecAndModifyDelegate() override;
  HRESULT GetLabel(QORISpecObject_var& label) override;
  HRESULT GetInitialFeature(QORISpecObject_var& feature) override;
  HRESULT GetStoredResolutionFeature(QORISpecObject_var& feature) override;
  HRESULT GetResolutionTool(QORISpecObject_var& tool) override;
  HRESULT GetContractResolutionInfo(int& identifier) override;
  HRESULT GetContractFeatureInfo(int& identifier) override;
  HRESULT SetLabel(QORBaseUnknown_var label) override;
  HRESULT SetInitialFeature(QORBaseUnknown_var feature) override;
  HRESULT SetResolutionFeature(QORBaseUnknown_var feature) override;
  HRESULT SetResolutionTool(QORBaseUnknown_var tool) override;
  HRESULT SetContractResolutionInfo(int identifier) override;
  HRESULT SetContractFeatureInfo(int identifier) override;
  HRESULT GetDelegate(QORIZviGeometryAccess_var& delegate) override;
  HRESULT SetDelegate(QORBaseUnknown_var delegate) override;
  HRESULT GetBrepFtrContract(QORIZviBrepFtrContract_var& contract) override;
  HRESULT SetBrepFtrContract(QORBaseUnknown_var contract) override;
  HRESULT GetResolutionContract(QORIZviContract_var& contract) override;
  HRESULT SetResolutionContract(QORBaseUnknown_var contract) override;
  HRESULT GetNotifyFlag(std::uint8_t& flag) override;
  HRESULT SetNotifyFlag(std::uint8_t flag) override;
  HRESULT SetContractLabel(QORBaseUnknown_var label) override;
  HRESULT SetContract(QORIZviContract_var contract) override;
  /// Both contracts released, then the feature contract taken again from its stored identifier and the
  /// resolution contract from the delegate, when there is one (else the next rebuild of the delegate makes
  /// both).
  HRESULT ResetContract() override;
  HRESULT SetDelegateRefreshRequest(std::uint8_t flag) override;

  /// Rebuilds both contracts from the stored identifiers and features.
  HRESULT BuildBrepFtrContractFromSpec();

  // ---- Creation and change of the designated element --------------------------------------------------

  /// S_OK, 1 when a dynamic resolution contract became a static one, or a failure.
  HRESULT InitBrepFtr(const QORBaseUnknown_var& featureContract, QORBaseUnknown_var& resolutionContract,
                      const QORBaseUnknown_var& target) override;
  /// 1 when the feature now designates the target, 0 when it does not.
  int Modify(const QORIBRepAccess_var& selection) override;

  // ---- Build, check and recovery ----------------------------------------------------------------------

  HRESULT CreateInternalBody(QORBody_var& body, QORBrpScope*& resolutionScope) override;
  HRESULT RecoverBrepFtrDuringUpdateError(QORError_var& cause) override;
  HRESULT SubscribeToContract() override;
  /// The callback of the subscription to the resolution tool's update: the subscriber checks itself.
  static void OnResolutionToolUpdate(QORBaseUnknown* subscriber, const char* event, void* clientData,
                                     QORNotification* notification, void* sender, int flag);

  // ---- Geometry access: forwarded to the delegate -----------------------------------------------------

  HRESULT GetContract(QORIZviContract_var& contract) override;
  HRESULT GetAccessType(int& type) override;
  HRESULT GetFeature(QORISpecObject_var& feature) override;
  HRESULT GetBRepType(int& type, int& category) override;
  HRESULT GetBRepAccess(QORIBRepAccess_var& access) override;
  HRESULT GetDelegateResolutionFeature(QORISpecObject_var& feature) override;
  HRESULT GetCells(const QORIGeometricalElement_var& element, QORListValQORBaseUnknown_var& cells) override;
  HRESULT GetCells(QORListValQORBaseUnknown_var& cells) override;
  HRESULT GetDimension(int& dimension) override;
  HRESULT GetUpdateStamp(int& stamp) override;
  HRESULT GetTopologies(const QORIGeometricalElement_var& element, QORListValQORBaseUnknown_var& topologies) override;
  HRESULT GetTopologies(QORListValQORBaseUnknown_var& topologies) override;

  // ---- Delegate listeners -----------------------------------------------------------------------------

  HRESULT AddDelegateListener(const QORBaseUnknown_var& listener) override;
  HRESULT RemoveDelegateListener(const QORBaseUnknown_var& listener) override;
  /// The feature stops listening to its delegate.
  HRESULT OnDelegateRemove() override;
  /// A full check.
  HRESULT OnDelegateModify() override;
  HRESULT OnDelegateUpdate() override;

  // ---- B-rep feature queries answered from the delegate -----------------------------------------------

  /// The B-rep type of the delegate's element; 65535 when there is no delegate.
  int GetDimension() override;
  QORListValQORBaseUnknown_var GetCells(const QORISpecObject_var& result) override;
  QORISpecObject_var GetSupport() override;
  void GetMasterSupport(QORISpecObject_var& support) override;
  QORHandle<QORReportSelect> GetSelector() override;
  QORListValQORBaseUnknown_var GetBRep(const QORBaseUnknown_var& context) override;
  HRESULT GetBrepFtrCells(int mode, const QORBaseUnknown_var& context, QORListValQORBaseUnknown_var& cells) override;
  HRESULT GetBrepFtrTopologies(QORListValQORBaseUnknown_var& topologies, const QORBaseUnknown_var& element) override;
  HRESULT ResolveBRepWithParameters(const QORBaseUnknown_var& context, int dimension, int fondMode, int connexity,
                                    int modeFlag, QORListValQORBaseUnknown_var& resolved,
                                    QORRawCollint& counts) override;
  QORMfBRepInverseMode GetBRepInverseMode() override;
  HRESULT GetGeometryAccessCells(QORListValQORBaseUnknown_var& cells) override;

  // ---- QORIMove -----------------------------------------------------------------------------------------

  void Move(const QORMathTransformation& transformation) override;
  QORListValQORBaseUnknown_var GetMovable() override;

 private:
  /// The feature that stands for `feature`'s result in the view; empty when none.
  static QORISpecObject_var ResultOutInView(const QORISpecObject_var& feature, QORZvrViewEnum view);
  /// The delegate, rebuilt from the definition when there is none: the rebuild's status, S_OK without one.
  HRESULT EnsureDelegate();
  /// Passes a geometry-access call to the delegate, rebuilt when missing; S_OK without a delegate.
  template <class Call>
  HRESULT ForwardToDelegate(Call&& call) {
    if (const HRESULT ensured = EnsureDelegate(); FAILED(ensured)) return ensured;
    return delegate_ ? call(*delegate_) : S_OK;
  }
  /// The steps of ResolveBRepWithParameters: 0, or the code of the step that failed.
  int ResolveWithParameters(const QORBaseUnknown_var& context, int dimension, int fondMode, int connexity, int modeFlag,
                            QORListValQORBaseUnknown_var& resolved, QORRawCollint& counts);
  /// Hands the pending listeners to the dispatcher and deletes their list; the first failure stops.
  HRESULT HandOverPendingListeners(QORIZviDelegateDispatcher& dispatcher);
  /// The stored feature of the key; S_OK with a null handle when not valued, E_FAIL for a null value.
  HRESULT GetRawFeature(QORISpecAttrKey_var (*key)(const QORISpecAttrAccess_var&), QORISpecObject_var& feature);
  HRESULT SetRawFeature(QORISpecAttrKey_var (*key)(const QORISpecAttrAccess_var&), const QORBaseUnknown_var& feature);
  HRESULT GetInteger(QORISpecAttrKey_var (*key)(const QORISpecAttrAccess_var&), int& value);
  HRESULT SetInteger(QORISpecAttrKey_var (*key)(const QORISpecAttrAccess_var&), int value);
  /// The stored feature of the key as its result-out in the resolution contract's view.
  HRESULT GetFeatureInView(QORISpecAttrKey_var (*key)(const QORISpecAttrAccess_var&), const char* text, int base,
                           QORISpecObject_var& feature);
  /// Stores the feature's master instead of the feature when the feature is that master's result-out.
  HRESULT SetMasterSubstitute(QORISpecAttrKey_var (*key)(const QORISpecAttrAccess_var&), const char* text, int base,
                              const QORBaseUnknown_var& feature);
  /// The contract's cached levels taken into the stored tool, resolution and initial features.
  HRESULT StoreCachedLevels(QORZvrSpecLevel& level, int& failure);
  /// The delegate's contract replaces the resolution contract and the listeners go to its dispatcher.
  HRESULT AdoptDelegate(int& failure);
  /// Compares the stored levels with the contract's and takes over those that changed, then refreshes the
  /// delegate when any did.
  HRESULT CompareWithContractLevels(int& changeCount, int& failure);
  struct CachedFeatures;
  /// The private side of the resolution contract, the delegate's when the feature has none.
  HRESULT PrivateResolutionContract(QORHandle<QORIZvrContractPrivate>& priv, int& failure);
  /// The contract's cached tool, resolution and initial levels, as features of its resolution view.
  static HRESULT ReadCachedLevels(QORIZvrContractPrivate& contract, CachedFeatures& cached, int& failure);
  /// Stores each cached level that differs from the stored one in the same container, counting the changes.
  HRESULT TakeOverCachedLevels(const CachedFeatures& cached, int& changeCount, int& failure);
  /// The delegate is asked for its label, and refreshed when a level changed.
  HRESULT RefreshDelegateOnChange(int changeCount, int& failure);
  /// The steps of InitBrepFtr once the contracts are checked.
  HRESULT InitFromTarget(const QORBaseUnknown_var& target, QORBaseUnknown_var& resolutionContract, int& failure,
                         bool& madeStatic);
  /// The delegate that the target stands for, made for the resolution contract from a B-rep access: 0, or
  /// the failure's code.
  static int DelegateOfTarget(const QORBaseUnknown_var& target, const QORBaseUnknown_var& resolutionContract,
                              QORIZviDelegateAccess_var& delegateAccess, QORIZviGeometryAccess_var& geometry,
                              bool& dynamicGiven);
  /// Keeps the contract the delegate resolves with, and its identifier: 0, or the failure's code.
  int StoreResolutionContract(const QORIZviContract_var& contract, const QORBaseUnknown_var& resolutionContract);
  /// Stores the delegate's label feature: 0, or the failure's code.
  int StoreDelegateLabel();
  /// Adds the feature to the delegate's listeners: 0, or the failure's code.
  int ListenToDelegate();
  /// @name The sections of Dump
  ///@{
  void DumpShort(const char* status, const QORISpecObject_var& father);
  void DumpFull(const char* status, const QORISpecObject_var& father, QORSoftwareConfiguration* configuration,
                int storeFlag, int level);
  void DumpInternalData();
  ///@}

  /// The refresh of the delegate's levels that a replace asks of the next build.
  void ConsumeDelegateRefreshRequest();

  QORIZviGeometryAccess_var delegate_;
  std::unique_ptr<QORListValQORBaseUnknown_var> pendingListeners_;
  std::uint8_t delegateRefreshRequest_ = 0;
};
