#pragma once
// A part configuration with the identifier of its kind, and the short text in which the identifier is
// stored in the part document. The text reads back the same on every platform, and identifiers that older
// releases wrote in other forms are still recognised.

#include <vector>

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Naming/QORSequenceOctet.h"
#include "Host/Runtime/QORGuid.h"

/// The kind of the configurations that live design tools store on a part.
inline constexpr GUID IID_PXNLIVE_SOFT_CONFIGURATION = {
    0xfc945bd6, 0xe28b, 0x4da1, {0x82, 0x6f, 0xa2, 0x52, 0xcc, 0x4a, 0xb5, 0xa5}};

/// The byte sequence in which an identifier is stored.
using QORRawBytes = _SEQUENCE_octet;

class QORConfigOnPart {
 public:
  /// The length of an identifier's stored form: its text, padded with NUL bytes.
  static constexpr int kStoredLength = 36;

  QORConfigOnPart();
  QORConfigOnPart(GUID id, QORSoftwareConfiguration_var configuration);
  QORConfigOnPart(const QORConfigOnPart& other);
  QORConfigOnPart& operator=(const QORConfigOnPart& other);
  virtual ~QORConfigOnPart();

  GUID getIID() const { return id_; }
  void setIId(const GUID& id) { id_ = id; }
  /// The configuration, no reference added.
  QORSoftwareConfiguration* getQORSoftwareConfiguration() const { return configuration_.Get(); }
  void setQORSoftwareConfiguration(QORSoftwareConfiguration_var configuration);

  /// Writes the 36-byte stored form of the identifier: 0, 100 when the text fails, 200 without storage.
  int streamIID(QORRawBytes& out) const;
  /// Reads the identifier from its stored form: 0, or 100.
  int unstreamIID(const QORRawBytes& in);

 private:
  /// Writes the text, NUL-terminated, into a buffer of at least 36 bytes: 0, or 100 for no buffer.
  int streamIID(char* out) const;
  /// Reads the identifier from its text: 0, or 100 for no text.
  int unstreamIID(const char* in);
  /// S_OK and the identifier set when the text is one of the forms older releases wrote; S_FALSE when it
  /// is none; E_INVALIDARG for no text.
  int manageStreamLegacy(const char* in);

  QORSoftwareConfiguration_var configuration_;
  GUID id_{};
};
