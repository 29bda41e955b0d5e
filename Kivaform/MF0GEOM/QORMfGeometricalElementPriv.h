#pragma once
// The copy of a feature's body result into a geometrical element when a user feature is instantiated. In
// the partial-bridge mode the copy goes to the report's partial bridge, which stores none, so the copy is
// refused and the element keeps its result; otherwise the element's scope is rebuilt on the copy with the
// source's nodes.
//
// An extension of the late type "GeometricalElement"; its object is the element that receives the copy.

#include "Host/Kernel/QORBody.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0GEOM/QORIGeometricalElementPriv.h"

class QORMfGeometricalElementPriv : public QORIGeometricalElementPriv {
  QOR_CLASS(QORMfGeometricalElementPriv);

 public:
  HRESULT SetUserFeatureInstance(const QORISpecObject_var& instance) override;
  HRESULT SetUserFeatureCopyMode(int mode) override;
  HRESULT CopyBodyResultUDF(const QORBaseUnknown_var& source, QORMfStoreProcReportNamingType namingType,
                            QORSoftwareConfiguration* configuration) override;

 private:
  HRESULT CopyThroughPartialBridge(const QORISpecObject_var& element, const QORBaseUnknown_var& source,
                                   const QORBody_var& sourceBody, QORMfStoreProcReportNamingType namingType,
                                   QORSoftwareConfiguration* configuration, QORListPtrQORBrpObject& inside,
                                   QORListPtrQORBrpObject& outside);
  HRESULT RebuildScope(const QORISpecObject_var& element, class QORBrpScope* sourceScope, const QORBody_var& copy);

  std::int32_t mode_ = 0;
  QORISpecObject_var userFeatureInstance_;
};
