#pragma once
// The copy of a feature's body result into a geometrical element when a user feature is instantiated, for
// the library only: the instance and the copy mode are given first, then the copy is made.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"

class QORSoftwareConfiguration;

/// The copy modes of a user-feature copy.
namespace QORMfUserFeatureCopyMode {
/// The copy is stored through the report, bridged to the nodes made inside the user feature.
inline constexpr int PartialBridge = 1;
}  // namespace QORMfUserFeatureCopyMode

class QORIGeometricalElementPriv : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIGeometricalElementPriv);

 public:
  virtual HRESULT SetUserFeatureInstance(const QORISpecObject_var& instance) = 0;
  virtual HRESULT SetUserFeatureCopyMode(int mode) = 0;
  /// Copies the source's body result into the element; S_OK or E_FAIL.
  virtual HRESULT CopyBodyResultUDF(const QORBaseUnknown_var& source, QORMfStoreProcReportNamingType namingType,
                                    QORSoftwareConfiguration* configuration) = 0;
};
using QORIGeometricalElementPriv_var = QORHandle<QORIGeometricalElementPriv>;
