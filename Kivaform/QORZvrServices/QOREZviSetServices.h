#pragma once
// The public set services, answered by the library's own. An extension of the late type
// "QORZvrImplementServices" that keeps nothing.

#include "Host/Modeler/Bodies/QORIZviSetServices.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZviSetServices : public QORIZviSetServices {
  QOR_CLASS(QOREZviSetServices);

 public:
  HRESULT GetRootSet(const QORBaseUnknown_var& object, QORBaseUnknown_var& root,
                     const QORBaseUnknown_var& reference) override;
  HRESULT IsARootSet(const QORBaseUnknown_var& object) override;
  HRESULT GetDirectSet(const QORBaseUnknown_var& object, QORBaseUnknown_var& set) override;
  HRESULT IsUnderSet(const QORBaseUnknown_var& object, const QORBaseUnknown_var& set) override;
  HRESULT IsAGS(const QORBaseUnknown_var& object, QORZviSetStatus status) override;
  HRESULT IsAnOGS(const QORBaseUnknown_var& object, QORZviSetStatus status) override;
  HRESULT IsAGSOrAnOGS(const QORBaseUnknown_var& object, QORZviSetStatus status) override;
  HRESULT IsASurfaceSet(const QORBaseUnknown_var& object, QORZviSetStatus status) override;
  HRESULT IsASolidSet(const QORBaseUnknown_var& object) override;
  HRESULT IsASolidBody(const QORBaseUnknown_var& object) override;
  HRESULT IsABody(const QORBaseUnknown_var& object) override;
  HRESULT IsAPrivateSet(const QORBaseUnknown_var& object) override;
  QORBaseUnknown_var GetOrderedRoot(const QORBaseUnknown_var& object) override;
  HRESULT IsInsideOrderedRoot(const QORBaseUnknown_var& object) override;
  HRESULT IsAnOrderedSet(const QORBaseUnknown_var& object, QORZviSetStatus status) override;
  QORBaseUnknown_var GetFederator(const QORBaseUnknown_var& object) override;
  QORBaseUnknown_var GetSolidRoot(const QORBaseUnknown_var& object) override;
};
