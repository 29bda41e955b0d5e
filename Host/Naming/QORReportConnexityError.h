#pragma once
// The error of a resolution that cannot give its element any more, with a message for each kind of loss:
// the element is gone from the scope asked (deleted, or never reached by the history of what the selector
// names); it lies in several separate chains where one was asked; or it cannot be told apart from another
// element of the result. A resolution never answers with some other element instead.
//
// Every connexity error thrown is kept under an id, so that one recorded on a feature can be thrown again.

#include <cstdint>

#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORList.h"

class QORReportConnexityError : public QORError {
  QOR_CLASS(QORReportConnexityError);

 public:
  /// The message keys of the kinds of loss, as the constructors and Raise take them.
  static constexpr const char* kGone = "ERR_1001";
  static constexpr const char* kSeparateChains = "ERR_1004";
  static constexpr const char* kCannotBeToldApart = "ERR_1005";

  QORReportConnexityError();
  /// `what` tells the user what could not be found.
  explicit QORReportConnexityError(const QORUnicodeString& what);
  /// A connexity error of another message of the catalog: `key` is its number, as "ERR_1002".
  explicit QORReportConnexityError(const char* key);
  /// A connexity error of the message `key` about `what`.
  QORReportConnexityError(const char* key, const QORUnicodeString& what);
  QORReportConnexityError(const QORReportConnexityError& other);
  QORError_var CloneSelf() const override;
  void GetErrorTable(int& rowCount, const QORErrorTableRow*& rows) const override;

  /// Fills the list of what was looked for (the labels of the element) from the parameters given.
  void PutList();
  const QORListValQORUnicodeString& GetList() const { return list_; }
  /// The id under which the error is kept, given when it was made (never 0).
  std::uint32_t GetConnexityId() const { return connexityId_; }

  /// Throws again the connexity error kept under `id`; returns when there is none.
  static void Rethrow_ConnexityError(std::uint32_t id);
  /// Throws a new connexity error for `what` from a source line, after the naming library's raise hook: the
  /// element is gone.
  [[noreturn]] static void Raise(const QORUnicodeString& what, const char* file, int line);
  /// The same for the kind of loss that `key` gives (kGone, kSeparateChains, kCannotBeToldApart).
  [[noreturn]] static void Raise(const char* key, const QORUnicodeString& what, const char* file, int line);

 private:
  std::uint32_t connexityId_ = 0;
  QORListValQORUnicodeString list_;
};
