#pragma once
// An internal copy with link: a copy of an element of the same part that keeps following it. Through it a
// caller reaches the feature that relays the copy's source, and points the copy at another source.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviInternalCopyWithLink : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviInternalCopyWithLink);

 public:
  /// The relay feature of the copy's source, asked for the interface `iid`.
  virtual HRESULT GetRelayInterface(const QORIID& iid, void** out) = 0;
  /// Points the copy at `source`; `propagate` is handed to the re-pointing of its input.
  virtual HRESULT SetCopySource(const QORBaseUnknown_var& source, unsigned char propagate) = 0;
};
using QORIZviInternalCopyWithLink_var = QORHandle<QORIZviInternalCopyWithLink>;

/// The edition of an internal copy's source alone.
class QORIZviInternalCopyWithLinkEdition : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviInternalCopyWithLinkEdition);

 public:
  virtual HRESULT SetCopySource(const QORBaseUnknown_var& source, unsigned char propagate) = 0;
};
using QORIZviInternalCopyWithLinkEdition_var = QORHandle<QORIZviInternalCopyWithLinkEdition>;
