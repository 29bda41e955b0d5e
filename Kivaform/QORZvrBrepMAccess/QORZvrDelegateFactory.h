#pragma once
// The delegate factory: it makes the delegates that stand for B-rep accesses and features under resolution
// contracts, keeps them in the delegate manager of the part's feature B-rep container so that a target
// designated again under the same contract gets the same delegate, chooses the best contract for a target
// (a dynamic contract that cannot hold turns selecting), and is the object modeler's factory of delegates as
// function calls. An extension of the late type "DelegateFactory".

#include "Host/Features/QOROmbFunctionAdapter.h"
#include "Host/Modeler/Delegation/QORZvrDelegateObjectManager.h"
#include "Host/Modeler/Delegation/QORZvrSpecLevel.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORICreateInstance.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepMAccess/QORIZviGeomDelegateFactory.h"

class QORZvrDelegateFactory : public QOROmbFunctionCallFactoryAdapter, public QORIZviGeomDelegateFactory {
  QOR_CLASS(QORZvrDelegateFactory);

 public:
  // QORIZviGeomDelegateFactory.
  HRESULT CreateDelegate(QORBaseUnknown_var target, QORIZviContract_var contract, QORIZviGeometryAccess_var& delegate,
                         int noManager) override;
  HRESULT CreateDelegateOnGeometry() override;
  HRESULT CreateDelegateOnTopologyInBody(QORTopology_var topology, QORBody_var body, QORIZviContract_var contract,
                                         QORIZviGeometryAccess_var& delegate) override;
  HRESULT CreateDelegateOnTopologyInGeomElt(QORTopology_var topology, QORIGeometricalElement_var element,
                                            QORIZviContract_var contract, QORIZviGeometryAccess_var& delegate) override;

  // QORIOmbFunctionCallFactory.
  /// The delegate of the target under the function as a call, and the container that keeps it; without
  /// function, the object a delegate target stands for.
  HRESULT CreateFunctionCall(QORBaseUnknown* target, QORBaseUnknown* function, QORIOmbFunctionCall_var& call,
                             QORILinkableObject_var& container) override;
  /// The delegate a document kept under the identifier: the one the manager holds, else a new one that
  /// finds its target on first use.
  HRESULT UnmarshallFunctionCall(QORIOmbMarshalledDataProvider* provider, const std::vector<std::uint8_t>& identifier,
                                 QORBaseUnknown* namingContext, QORIOmbFunctionCall_var& call) override;
  /// The contract its octets name; S_OK with none for empty octets.
  HRESULT UnmarshallFunction(const std::vector<std::uint8_t>& octets, QORIOmbFunction_var& function) override;
  /// The existing delegates of the target under the function, looked up under every modeler level and
  /// selector configuration the manager's delegates were made with.
  HRESULT GetExistingFunctionCalls(QORBaseUnknown* target, QORBaseUnknown* function,
                                   QORListValQORIOmbFunctionCall_var& calls) override;

  /// The factory's creation. `mode` 1 is a call of the object modeler; `noManager` 1 makes a new delegate
  /// that no manager knows. The caller's contract is frozen, never changed: the delegate works on a copy.
  HRESULT CreateDelegate(const QORBaseUnknown_var& target, const QORIZviContract_var& contract,
                         QORIZviGeometryAccess_var& delegate, int noManager, int mode);
  /// Keeps a dynamic contract that holds for the target, else replaces it by the selecting contract it turns
  /// into at the target's level. 0x80040A10 for a dynamic contract in a sheet-metal part shown from its
  /// B-rep data.
  HRESULT GetBestContract(const QORBaseUnknown_var& target, QORIZviContract_var& contract);
  /// The delegate manager of the feature B-rep container of the context; E_FAIL when there is none.
  static HRESULT GetDelegateManager(const QORBaseUnknown_var& context, QORZvrDelegateObjectManager_var& manager);

 private:
  enum class Choice { Keep, Downgrade };
  /// Decides whether the contract holds for the target; fills the level and the designation it is judged
  /// from.
  HRESULT JudgeContract(const QORBaseUnknown_var& target, const QORIZviContract_var& contract, QORZvrSpecLevel& level,
                        QORListPtrQORBrpObject& objects, QORReportSelect_var& selector, Choice& choice);
  /// The selecting contract of the level in place of the contract.
  static HRESULT Downgrade(QORIZviContract_var& contract, const QORZvrSpecLevel& level);
  /// The existing delegate of the target under the function, appended to the calls; the last lookup's answer.
  static HRESULT LookUpExisting(const QORZvrDelegateObjectManager_var& manager, const QORILinkableObject_var& target,
                                const QORBaseUnknown_var& function, QORListValQORIOmbFunctionCall_var& calls);
};

/// Makes the transient objects of the late type "DelegateFactory" through which the factory is reached.
class QORZvrDelegateFactoryCreateInstance : public QORICreateInstance {
  QOR_CLASS(QORZvrDelegateFactoryCreateInstance);

 public:
  HRESULT CreateInstance(QORHandle<QORBaseUnknown>& object) override;
};
