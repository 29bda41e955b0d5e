#pragma once
// The errors of the symbolic-group operator. The kind says what failed; the parameters are the names of
// the elements concerned (group names for groups, feature names for the others). Kinds 202, 302 and 502
// report a creation, a rename and a deletion that succeeded, and carry the information value 3.

#include <cstdint>
#include <string>

#include "Host/Runtime/QORError.h"

using QORSGErrorKind = std::int32_t;

namespace SGErrorKind {
constexpr QORSGErrorKind CreateFailed = 1;
constexpr QORSGErrorKind RenameFailed = 2;
constexpr QORSGErrorKind AddFailed = 3;
constexpr QORSGErrorKind DeleteFailed = 4;
constexpr QORSGErrorKind RemoveFailed = 5;
constexpr QORSGErrorKind NameClash = 101;
constexpr QORSGErrorKind TargetHeldBelow = 102;
constexpr QORSGErrorKind OwnerBelowChild = 103;
constexpr QORSGErrorKind AlreadyDirectChild = 104;
constexpr QORSGErrorKind TargetHeldAlready = 105;
constexpr QORSGErrorKind SetExists = 201;
constexpr QORSGErrorKind ReferenceCreated = 202;
constexpr QORSGErrorKind SiblingBearsName = 301;
constexpr QORSGErrorKind ReferenceRenamed = 302;
constexpr QORSGErrorKind TargetNotHeld = 401;
constexpr QORSGErrorKind NotDirectChild = 402;
constexpr QORSGErrorKind SetDeleted = 502;
}  // namespace SGErrorKind

/// The information value of the errors that report a success.
constexpr int kSGInformative = 3;

class QORSGError : public QORError {
 public:
  QORSGErrorKind GetKind() const { return kind_; }

 protected:
  QORSGError(QORSGErrorKind kind, std::initializer_list<QORUnicodeString> parameters)
      : QORError(static_cast<std::uint32_t>(kind), Key(kind).c_str(), "QORSGErrors"), kind_(kind) {
    SetNLSParameters(parameters);
  }

 private:
  static std::string Key(QORSGErrorKind kind) { return "SGError_" + std::to_string(kind); }
  QORSGErrorKind kind_;
};
using QORSGError_var = QORHandle<QORSGError>;

class QORSGInternalError : public QORSGError {
 public:
  explicit QORSGInternalError(QORSGErrorKind kind) : QORSGError(kind, {}) {}
};

class QORSGAddError : public QORSGError {
 public:
  QORSGAddError(QORSGErrorKind kind, const QORUnicodeString& owner, const QORUnicodeString& element)
      : QORSGError(kind, {owner, element}) {}
};

class QORSGCreationError : public QORSGError {
 public:
  QORSGCreationError(QORSGErrorKind kind, const QORUnicodeString& type) : QORSGError(kind, {type}) {}
};

class QORSGRenameError : public QORSGError {
 public:
  QORSGRenameError(QORSGErrorKind kind, const QORUnicodeString& name) : QORSGError(kind, {name}) {}
};

class QORSGRemoveError : public QORSGError {
 public:
  QORSGRemoveError(QORSGErrorKind kind, const QORUnicodeString& owner, const QORUnicodeString& element)
      : QORSGError(kind, {owner, element}) {}
};

class QORSGDeleteError : public QORSGError {
 public:
  QORSGDeleteError(QORSGErrorKind kind, const QORUnicodeString& set) : QORSGError(kind, {set}) {}
};
