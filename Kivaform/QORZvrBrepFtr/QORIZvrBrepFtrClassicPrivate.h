#pragma once
// The private face of a B-rep feature with contract: its check, the rebuilding of its contracts and delegate
// from its stored definition, the attributes of that definition, its delegate and contracts, and the flags
// that ask its next build to update or to refresh the delegate.

#include <cstdint>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Delegation/QORIZviContract.h"
#include "Host/Modeler/Delegation/QORIZviGeometryAccess.h"
#include "Kivaform/QORZvrBrepFtr/QORIZviBrepFtrContract.h"

class QORIZvrBrepFtrClassicPrivate : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvrBrepFtrClassicPrivate);

 public:
  /// Takes over the tool, resolution and initial features that the resolution contract now computes; the
  /// change count's units, tens and hundreds say which were replaced.
  virtual HRESULT Check(int& changeCount) = 0;
  virtual HRESULT BuildBrepFtrFromSpec() = 0;
  /// The delegate becomes null (the B-rep feature interface names the same operation).
  virtual void ReleaseSelectorCache() = 0;
  virtual HRESULT ResetContractsAndDelegate() = 0;
  virtual HRESULT NotifyListenersOnModify() = 0;
  virtual HRESULT UpdateDelegate() = 0;
  virtual HRESULT BuildBrepFtrContractFromSpecAndModifyDelegate() = 0;
  virtual HRESULT GetLabel(QORISpecObject_var& label) = 0;
  virtual HRESULT GetInitialFeature(QORISpecObject_var& feature) = 0;
  virtual HRESULT GetResolutionFeature(QORISpecObject_var& feature) = 0;
  virtual HRESULT GetResolutionTool(QORISpecObject_var& tool) = 0;
  virtual HRESULT GetContractResolutionInfo(int& identifier) = 0;
  virtual HRESULT GetContractFeatureInfo(int& identifier) = 0;
  virtual HRESULT SetLabel(QORBaseUnknown_var label) = 0;
  virtual HRESULT SetInitialFeature(QORBaseUnknown_var feature) = 0;
  virtual HRESULT SetResolutionFeature(QORBaseUnknown_var feature) = 0;
  virtual HRESULT SetResolutionTool(QORBaseUnknown_var tool) = 0;
  virtual HRESULT SetContractResolutionInfo(int identifier) = 0;
  virtual HRESULT SetContractFeatureInfo(int identifier) = 0;
  /// The delegate, rebuilt from the definition when there is none.
  virtual HRESULT GetDelegate(QORIZviGeometryAccess_var& delegate) = 0;
  virtual HRESULT SetDelegate(QORBaseUnknown_var delegate) = 0;
  virtual HRESULT GetBrepFtrContract(QORIZviBrepFtrContract_var& contract) = 0;
  virtual HRESULT SetBrepFtrContract(QORBaseUnknown_var contract) = 0;
  virtual HRESULT GetResolutionContract(QORIZviContract_var& contract) = 0;
  virtual HRESULT SetResolutionContract(QORBaseUnknown_var contract) = 0;
  virtual HRESULT GetNotifyFlag(std::uint8_t& flag) = 0;
  virtual HRESULT SetNotifyFlag(std::uint8_t flag) = 0;
  /// Stores the feature as the label of the definition; E_FAIL when this feature has no attribute access.
  virtual HRESULT SetContractLabel(QORBaseUnknown_var label) = 0;
  /// The resolution contract the feature works with from now on.
  virtual HRESULT SetContract(QORIZviContract_var contract) = 0;
  /// Forgets the contracts the feature holds: they are taken again from the definition and the delegate.
  virtual HRESULT ResetContract() = 0;
  /// With a flag of 1, the next build has the delegate refresh its contract's levels first, once.
  virtual HRESULT SetDelegateRefreshRequest(std::uint8_t flag) = 0;
};
using QORIZvrBrepFtrClassicPrivate_var = QORHandle<QORIZvrBrepFtrClassicPrivate>;
