#pragma once
// The public set services: the sets and bodies above an object and what kind of set an object is, as the
// library that registered them on the late type "QORZvrImplementServices" answers. Tests answer S_OK for
// yes and S_FALSE for no.

#include "Host/Runtime/QORBaseUnknown.h"

/// How a set is asked for: 0 any, 1 public only, 2 private only.
using QORZviSetStatus = int;

class QORIZviSetServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviSetServices);

 public:
  virtual HRESULT GetRootSet(const QORBaseUnknown_var& object, QORBaseUnknown_var& root,
                             const QORBaseUnknown_var& reference) = 0;
  virtual HRESULT IsARootSet(const QORBaseUnknown_var& object) = 0;
  virtual HRESULT GetDirectSet(const QORBaseUnknown_var& object, QORBaseUnknown_var& set) = 0;
  virtual HRESULT IsUnderSet(const QORBaseUnknown_var& object, const QORBaseUnknown_var& set) = 0;
  virtual HRESULT IsAGS(const QORBaseUnknown_var& object, QORZviSetStatus status) = 0;
  virtual HRESULT IsAnOGS(const QORBaseUnknown_var& object, QORZviSetStatus status) = 0;
  virtual HRESULT IsAGSOrAnOGS(const QORBaseUnknown_var& object, QORZviSetStatus status) = 0;
  virtual HRESULT IsASurfaceSet(const QORBaseUnknown_var& object, QORZviSetStatus status) = 0;
  virtual HRESULT IsASolidSet(const QORBaseUnknown_var& object) = 0;
  virtual HRESULT IsASolidBody(const QORBaseUnknown_var& object) = 0;
  virtual HRESULT IsABody(const QORBaseUnknown_var& object) = 0;
  virtual HRESULT IsAPrivateSet(const QORBaseUnknown_var& object) = 0;
  /// The outermost hybrid body or ordered geometrical set above the object; empty when there is none.
  virtual QORBaseUnknown_var GetOrderedRoot(const QORBaseUnknown_var& object) = 0;
  virtual HRESULT IsInsideOrderedRoot(const QORBaseUnknown_var& object) = 0;
  virtual HRESULT IsAnOrderedSet(const QORBaseUnknown_var& object, QORZviSetStatus status) = 0;
  /// The feature that aggregates the object in the user's view; empty when the object is no feature.
  virtual QORBaseUnknown_var GetFederator(const QORBaseUnknown_var& object) = 0;
  /// The solid body that holds the object; empty when none.
  virtual QORBaseUnknown_var GetSolidRoot(const QORBaseUnknown_var& object) = 0;
};
using QORIZviSetServices_var = QORHandle<QORIZviSetServices>;
