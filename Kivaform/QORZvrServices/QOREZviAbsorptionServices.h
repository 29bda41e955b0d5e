/*
 * Declares the overrides that answer questions about which features absorb which others, for
 * callers that hold the QORIZviAbsorptionServices interface. Apart from the first query, results
 * come back through output parameters, and the HRESULT tells how the call went. With no data
 * member declared here, no order of calls is imposed by this class.
 */
#pragma once
// The public absorption services, answered by the library's own. An extension of the late type
// "QORZvrImplementServices" that keeps nothing.

#include "Host/Modeler/Services/QORIZviAbsorptionServices.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZviAbsorptionServices : public QORIZviAbsorptionServices {
  QOR_CLASS(QOREZviAbsorptionServices);

 public:
  // The one query without an output parameter: its answer can only be read from the HRESULT.
  HRESULT IsAbsorbing(const QORBaseUnknown_var& feature) override;
  HRESULT GetMainInput(const QORBaseUnknown_var& feature, QORBaseUnknown_var& input) override;
  HRESULT GetAbsorbed(const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var& absorbed) override;
  HRESULT GetAbsorbing(const QORBaseUnknown_var& feature, QORBaseUnknown_var& absorbing) override;
  HRESULT GetAbsorbings(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& root,
                        QORListValQORBaseUnknown_var& absorbings) override;
  // The stop list is passed by pointer, unlike the other lists, so a caller can pass null.
  HRESULT GetFullAbsorbings(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& root,
                            QORListValQORBaseUnknown_var& absorbings,
                            const QORListValQORBaseUnknown_var* stop) override;
  HRESULT GetInitialMainInput(const QORBaseUnknown_var& feature, QORBaseUnknown_var& initial) override;
  HRESULT GetLastAbsorbing(const QORBaseUnknown_var& feature, QORBaseUnknown_var& last,
                           const QORBaseUnknown_var& limit) override;
  HRESULT IsAbsorbedBefore(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& reference,
                           unsigned char inclusive, QORBaseUnknown_var* absorbing) override;
};
