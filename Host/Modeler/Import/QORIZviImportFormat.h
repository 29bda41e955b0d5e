#pragma once
// The import formats that an element offers when it is pasted as an import.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORMetaClass.h"

/// The name codes of import formats.
enum QORZviImportFormatName : std::int32_t {
  QORZviImportFormatNone = 0,
  /// The result in the element's own view, as every element may be imported.
  QORZviImportFormatDefault = 16
};

/// One import format: its name code and a flag of its own. Two formats are the same when their name codes
/// are; the flag is not compared.
class QORZviImportFormatData : public QORBaseUnknown {
  QOR_CLASS(QORZviImportFormatData);

 public:
  /// S_OK; E_INVALIDARG for a negative code.
  HRESULT SetFormatData(QORZviImportFormatName name, unsigned char flag);
  /// S_OK with the name code; E_FAIL before the data was set.
  HRESULT GetFormatName(QORZviImportFormatName& name) const;
  unsigned char GetFlag() const { return flag_; }
  bool IsSameFormat(const QORZviImportFormatData& other) const { return set_ && other.set_ && name_ == other.name_; }

 private:
  QORZviImportFormatName name_ = QORZviImportFormatNone;
  unsigned char flag_ = 0;
  bool set_ = false;
};
using QORZviImportFormatData_var = QORHandle<QORZviImportFormatData>;

class QORIZviImportFormat : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviImportFormat);

 public:
  /// S_OK when the element can be imported in the format.
  virtual HRESULT IsFormatAvailable(const QORZviImportFormatData& format, unsigned char flag) = 0;
  /// Appends to `formats` a `QORZviImportFormatData` for each format the element offers.
  virtual HRESULT GetAvailableFormats(QORListValQORBaseUnknown_var& formats) = 0;
};
using QORIZviImportFormat_var = QORHandle<QORIZviImportFormat>;
