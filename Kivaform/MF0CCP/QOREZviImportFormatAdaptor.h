#pragma once
// The import formats that elements of a part offer when they are pasted as imports. The adaptor offers
// the default format and accepts every format; other libraries derive their own answers from it.

#include "Host/Modeler/Import/QORIZviImportFormat.h"

class QOREZviImportFormatAdaptor : public QORIZviImportFormat {
  QOR_CLASS(QOREZviImportFormatAdaptor);

 public:
  QOREZviImportFormatAdaptor() = default;
  QOREZviImportFormatAdaptor(const QOREZviImportFormatAdaptor&) = default;
  QOREZviImportFormatAdaptor& operator=(const QOREZviImportFormatAdaptor&) = default;

  /// S_OK for every format.
  HRESULT IsFormatAvailable(const QORZviImportFormatData& format, unsigned char flag) override;
  /// Appends the default format; E_FAIL when it could not be made.
  HRESULT GetAvailableFormats(QORListValQORBaseUnknown_var& formats) override;
};

/// A 3D geometrical element adds no import format of its own.
/// An extension of the late type "GeometricalElement3D".
class QOREZviImportFormat3DGeoElem : public QOREZviImportFormatAdaptor {
  QOR_CLASS(QOREZviImportFormat3DGeoElem);

 public:
  HRESULT GetAvailableFormats(QORListValQORBaseUnknown_var& formats) override;
};

/// A body offers the formats that all of its representative children offer, while every view may be
/// pasted; the default format otherwise.
/// An extension of the late types "MechanicalTool" and "HybridBody".
class QOREZviImportFormatBody : public QOREZviImportFormatAdaptor {
  QOR_CLASS(QOREZviImportFormatBody);

 public:
  HRESULT GetAvailableFormats(QORListValQORBaseUnknown_var& formats) override;
};
