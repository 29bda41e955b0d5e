#pragma once
// The intersection services, made by late type through the create-instance interface of their type.

#include "Host/Runtime/QORICreateInstance.h"
#include "Kivaform/QORZvrBrepAccess/QORIZvrIntersectionServices.h"

class QOREZvrIntersectionServices : public QORIZvrIntersectionServices {
  QOR_CLASS(QOREZvrIntersectionServices);

 public:
  HRESULT IntersectionEdgesFromFeatures(const QORListValQORISpecObject_var& first,
                                        const QORListValQORISpecObject_var& second, const QORISpecObject_var& feature,
                                        int& mode, QORListValQORBaseUnknown_var& cells, unsigned int version) override;
};

/// Makes new intersection services for their late type.
class QOREZvrCreateInstanceIntersectionServices : public QORICreateInstance {
  QOR_CLASS(QOREZvrCreateInstanceIntersectionServices);

 public:
  HRESULT CreateInstance(QORHandle<QORBaseUnknown>& object) override;
};
