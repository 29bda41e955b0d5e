#pragma once
// The modeler's errors that keep the body they concern: the update error of a B-rep and the B-rep
// that could not be resolved. Apart so that raising any other error needs nothing of the kernel.

#include <cstdint>

#include "Host/Kernel/QORBody.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"

/// The update error of a B-rep: the body concerned and the id of the error that caused it.
class QORMfErrBRepUpdate : public QORMfErrorClass<QORMfErrBRepUpdate, QORMfErrUpdate> {
  QOR_CLASS(QORMfErrBRepUpdate);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  QORMfErrBRepUpdate() = default;
  QORMfErrBRepUpdate(const QORBody_var& body, std::uint32_t errorId);
  /// The features are not kept.
  explicit QORMfErrBRepUpdate(const QORListValQORISpecObject_var& features);
  static constexpr const char* kKey = nlsMfErrBRepUpdate;
  static QORMfErrorRows DefaultRows();

  QORBody_var GetAssociatedBody() const { return body_; }
  std::uint32_t GetAssociatedErrorID() const { return errorId_; }

 private:
  QORBody_var body_;
  std::uint32_t errorId_ = 0;
};

/// A B-rep that could not be resolved in its body.
class QORMfErrUnresolveBRep : public QORMfErrorClass<QORMfErrUnresolveBRep, QORMfError> {
  QOR_CLASS(QORMfErrUnresolveBRep);

 public:
  using QORMfErrorClass::QORMfErrorClass;
  QORMfErrUnresolveBRep() = default;
  explicit QORMfErrUnresolveBRep(const QORBody_var& body);
  static constexpr const char* kKey = nlsMfErrUnresolveBRep;
  static QORMfErrorRows DefaultRows();

  QORBody_var GetAssociatedBody() const { return body_; }

 private:
  QORBody_var body_;
};
