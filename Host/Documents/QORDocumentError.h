#pragma once
// A document that cannot be saved or opened. The message names the file and what is wrong with it.

#include <string>

#include "Host/Runtime/QORError.h"

class QORDocumentError : public QORError {
  QOR_CLASS(QORDocumentError);

 public:
  /// What went wrong, as the message says it.
  enum class Reason : std::int32_t {
    Unreadable = 1,  // missing or unreadable file
    Foreign = 2,     // no document signature
    Newer = 3,       // written by a newer version
    Truncated = 4,   // shorter than it says
    Altered = 5,     // checksum mismatch
    Malformed = 6,   // content that does not decode
    Unwritable = 7,  // the save could not write or rename
    Refused = 8      // a container's content or payload failed
  };
  QORDocumentError();
  QORDocumentError(Reason reason, const QORUnicodeString& path, const QORUnicodeString& detail);
  QORError_var CloneSelf() const override;
  void GetErrorTable(int& rowCount, const QORErrorTableRow*& rows) const override;

  Reason GetReason() const { return reason_; }
  const QORUnicodeString& GetPath() const { return path_; }

 private:
  Reason reason_ = Reason::Unreadable;
  QORUnicodeString path_;
};
