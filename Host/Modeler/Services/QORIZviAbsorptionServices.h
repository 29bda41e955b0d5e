/*
 * Declares the abstract queries by which a caller follows absorption links between features, each
 * returning an HRESULT and handing features or lists back through its parameters. The interface
 * keeps no data of its own, so every call names the feature it is about.
 */
#pragma once
// The public absorption services: which features absorb which, as the library that registered them on the
// late type "QORZvrImplementServices" answers.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIZviAbsorptionServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviAbsorptionServices);

 public:
  // There is no output parameter, so the answer travels in the HRESULT itself and a caller must
  // look at the code returned.
  virtual HRESULT IsAbsorbing(const QORBaseUnknown_var& feature) = 0;
  virtual HRESULT GetMainInput(const QORBaseUnknown_var& feature, QORBaseUnknown_var& input) = 0;
  virtual HRESULT GetAbsorbed(const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var& absorbed) = 0;
  virtual HRESULT GetAbsorbing(const QORBaseUnknown_var& feature, QORBaseUnknown_var& absorbing) = 0;
  virtual HRESULT GetAbsorbings(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& root,
                                QORListValQORBaseUnknown_var& absorbings) = 0;
  // A default argument of a virtual method is taken from the static type of the call, so an
  // override should repeat null here.
  virtual HRESULT GetFullAbsorbings(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& root,
                                    QORListValQORBaseUnknown_var& absorbings,
                                    const QORListValQORBaseUnknown_var* stop = nullptr) = 0;
  virtual HRESULT GetInitialMainInput(const QORBaseUnknown_var& feature, QORBaseUnknown_var& initial) = 0;
  /// The limit is passed on without effect.
  virtual HRESULT GetLastAbsorbing(const QORBaseUnknown_var& feature, QORBaseUnknown_var& last,
                                   const QORBaseUnknown_var& limit) = 0;
  // The absorbing feature comes back through a pointer that may be left null when only the HRESULT
  // is wanted.
  virtual HRESULT IsAbsorbedBefore(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& reference,
                                   unsigned char inclusive, QORBaseUnknown_var* absorbing = nullptr) = 0;
};
using QORIZviAbsorptionServices_var = QORHandle<QORIZviAbsorptionServices>;
