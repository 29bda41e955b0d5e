// Documents that cannot be saved or opened.

#include "Host/Documents/QORDocumentError.h"

#include "Host/Runtime/QORMetaClass.h"

// Carries a reason, a file path and a detail as one error, whose texts come from a fixed table.
// The reason's number is handed to the base error, and the path and detail become the parameters
// that the table's messages refer to.
QOR_REGISTER(QORDocumentError).Base("QORError");

namespace {
// The row of each reason: the request names the file, the diagnostic says what is wrong with it.
const QORErrorTableRow* Rows() {
  using Piece = QORMessagePiece;
  // Built on the first call and kept until the process ends, so the pointer given out stays valid.
  static const QORErrorTableRow rows[] = {
      {1, "DocumentUnreadable", QORComposeMessage({"The document ", Piece::Text(1), " cannot be read."}),
       QORComposeMessage({Piece::Text(2)})},
      {2, "DocumentForeign", QORComposeMessage({"The file ", Piece::Text(1), " is no document."}),
       QORComposeMessage({"It does not begin with the document signature."})},
      {3, "DocumentNewer", QORComposeMessage({"The document ", Piece::Text(1), " was written by a newer version."}),
       QORComposeMessage({Piece::Text(2)})},
      {4, "DocumentTruncated", QORComposeMessage({"The document ", Piece::Text(1), " is truncated."}),
       QORComposeMessage({Piece::Text(2)})},
      {5, "DocumentAltered", QORComposeMessage({"The document ", Piece::Text(1), " was altered or damaged."}),
       QORComposeMessage({Piece::Text(2)})},
      {6, "DocumentMalformed", QORComposeMessage({"The document ", Piece::Text(1), " cannot be decoded."}),
       QORComposeMessage({Piece::Text(2)})},
      {7, "DocumentUnwritable", QORComposeMessage({"The document ", Piece::Text(1), " cannot be saved."}),
       QORComposeMessage({Piece::Text(2)})},
      {8, "DocumentRefused", QORComposeMessage({"The document ", Piece::Text(1), " cannot be opened."}),
       QORComposeMessage({Piece::Text(2)})}};
  return rows;
}
}  // namespace

QORDocumentError::QORDocumentError() : QORError(1, "DocumentUnreadable", "") {}

QORDocumentError::QORDocumentError(Reason reason, const QORUnicodeString& path, const QORUnicodeString& detail)
    : QORError(static_cast<std::uint32_t>(reason), "", ""), reason_(reason), path_(path) {
  // The order matters: Text(1) in the rows is the path and Text(2) the detail. Row 2 has no
  // Text(2), so a detail given with it is not shown.
  SetNLSParameters({path, detail});
}

QORError_var QORDocumentError::CloneSelf() const { return QORMake<QORDocumentError>(*this); }

void QORDocumentError::GetErrorTable(int& rowCount, const QORErrorTableRow*& rows) const {
  // Must equal the number of entries in Rows(), because the bare pointer carries no length.
  rowCount = 8;
  rows = Rows();
}
