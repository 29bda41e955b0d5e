#pragma once
// A resolution contract: at which feature of the part a delegated sub-element is resolved, and how the
// delegate that works under it behaves.

#include "Host/Modeler/Delegation/QORZvrViewEnum.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIZviContract : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviContract);

 public:
  /// How the delegate limits the cells it answers (0: it does not).
  virtual HRESULT SetLimitationManagement(int mode) = 0;
  virtual HRESULT GetLimitationManagement(int& mode) = 0;
  /// The B-rep type asked of the designated element (0 vertex, 1 edge, 2 face, 3 volume; -1 any).
  virtual HRESULT SetBrepType(int type) = 0;
  virtual HRESULT GetBrepType(int& type) = 0;
  /// Whether the element may be absorbed by a later feature and followed into it.
  virtual HRESULT SetAbsorptionMode(int absorbent) = 0;
  virtual HRESULT IsAbsorbent(int& absorbent) = 0;
  /// Whether the delegate's listeners are told of modifications (0: they are not).
  virtual HRESULT SetNotificationMode(int mode) = 0;
  virtual HRESULT GetNotificationMode(int& mode) = 0;
  /// Which event refreshes the delegate: 0 the update stamp of its features, 1 their update.
  virtual HRESULT SetUpdateStatusMode(int mode) = 0;
  virtual HRESULT GetUpdateStatusMode(int& mode) = 0;
  virtual HRESULT SetProxyMode(int mode) = 0;
  virtual HRESULT GetProxyMode(int& mode) = 0;
  /// The view the element is resolved in (`QORZvrViewEnum`; 4: the current view of the levels).
  virtual HRESULT SetResolutionView(QORZvrViewEnum view) = 0;
  virtual HRESULT GetResolutionView(QORZvrViewEnum& view) = 0;
  /// Whether the contract also applies to whole features, not only to their sub-elements.
  virtual HRESULT SetAvailabilityOnFeatures(int available) = 0;
  virtual HRESULT GetAvailabilityOnFeatures(int& available) = 0;
  /// The applicative filter of the feature contract: empty for none.
  virtual HRESULT SetFCApplicativeFilter(const QORUnicodeString& filter) = 0;
  virtual HRESULT GetFCApplicativeFilter(QORUnicodeString& filter) = 0;
};
using QORIZviContract_var = QORHandle<QORIZviContract>;
using QORListPtrQORIZviContract = QORList<QORIZviContract_var>;

/// A contract whose resolution feature is computed from an initial feature and a tool feature, and that
/// may follow Boolean operations, 3D changes, the view and the result-out level of what it resolves.
class QORIZviContractDynamic : public virtual QORIZviContract {
  QOR_INTERFACE(QORIZviContractDynamic);

 public:
  virtual HRESULT SetBooleanSensitive(unsigned char sensitive) = 0;
  virtual HRESULT GetBooleanSensitive(unsigned char& sensitive) = 0;
  virtual HRESULT Set3DSensitive(unsigned char sensitive) = 0;
  virtual HRESULT Get3DSensitive(unsigned char& sensitive) = 0;
  virtual HRESULT SetViewSensitive(unsigned char sensitive) = 0;
  virtual HRESULT GetViewSensitive(unsigned char& sensitive) = 0;
  virtual HRESULT SetResultOutSensitive(unsigned char sensitive) = 0;
  virtual HRESULT GetResultOutSensitive(unsigned char& sensitive) = 0;
};
using QORIZviContractDynamic_var = QORHandle<QORIZviContractDynamic>;
