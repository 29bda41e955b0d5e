#pragma once
// The internal copy with link of a 3D geometrical element: an import whose source lies in the same part.
// Through it a caller reaches the feature that relays the source, and points the copy at another source
// through the generic edit of its input. It answers only for internal imports.
//
// An extension of the late type "GeometricalElement3D"; it keeps no data of its own.

#include "Host/Modeler/Import/QORIZviInternalCopyWithLink.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrInternalCopyWithLink : public QORIZviInternalCopyWithLink, public QORIZviInternalCopyWithLinkEdition {
  QOR_CLASS(QORZvrInternalCopyWithLink);

 public:
  /// E_FAIL when the element is no import or its import has no relay feature.
  HRESULT GetRelayInterface(const QORIID& iid, void** out) override;
  /// The failures go through the host's error return: input errors 101 (no source), 102 (a copy without 3D
  /// behaviour) and 103 (a frozen copy), then those of the generic edit.
  HRESULT SetCopySource(const QORBaseUnknown_var& source, unsigned char propagate) override;
};

/// 1 when `iid` is that of QORIZviInternalCopyWithLink and the object is an import of its own part.
int QORZvrInternalCopyWithLinkPreCond(QORBaseUnknown* object, const QORIID& iid);
