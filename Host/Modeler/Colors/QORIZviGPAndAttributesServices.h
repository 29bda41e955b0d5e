#pragma once
// The host's services that carry the graphic properties one feature shows onto another, as a paste of
// results or the synchronisation of an import in its own part asks, and their factory.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORMetaClass.h"

class QORIZviGPAndAttributesServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviGPAndAttributesServices);

 public:
  /// What a report carries.
  enum ServiceMode : int { AllProperties = 1, ColorsOnly = 2, WithoutColors = 3 };

  /// Gives the target the graphic properties the source carries, of every geometry type the source
  /// defines: all of them, only colour and opacity, or all but colour and opacity. With `replace` 0 a
  /// property the target carries already is kept. `reportMode` is passed by callers that report views;
  /// every geometry type is reported alike here. E_INVALIDARG for a null object or another service mode,
  /// E_FAIL when either object has no graphic properties.
  virtual HRESULT ReportGraphicPropertiesAndAttributes(const QORBaseUnknown_var& source,
                                                       const QORBaseUnknown_var& target, int serviceMode,
                                                       int reportMode = 0, int replace = 1) = 0;
};
using QORIZviGPAndAttributesServices_var = QORHandle<QORIZviGPAndAttributesServices>;

class QORZviGPAndAttributesServicesFactory {
 public:
  QORZviGPAndAttributesServicesFactory() = delete;
  /// New services, of the class "QORZviGPAndAttributesServices"; E_FAIL, with `services` empty, when none is
  /// registered.
  static HRESULT CreateGPAndAttributesServices(QORIZviGPAndAttributesServices_var& services) {
    services = QORCreateInstance<QORIZviGPAndAttributesServices>("QORZviGPAndAttributesServices");
    return services ? S_OK : E_FAIL;
  }
};
