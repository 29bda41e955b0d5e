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

#include "Kivaform/QORZvrBrepAccess/QORIMfBRepOverrides.inc"

  // ---- QORIMfBRepPriv ----------------------------------------------------------------------------------

#include "Kivaform/QORZvrBrepAccess/QORIMfBRepPrivOverrides.inc"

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
  QORHandle<QORMfErrBRepUpdate> SetBRepUpdateError(QORError* cause);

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
