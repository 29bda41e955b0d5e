#pragma once
// The journaling name of a geometrical element: the name its results carry in kernel journals and report
// traces, made of its own name and the names of the feature that owns it.

#include "Host/Features/QORIJournalingSpec.h"
#include "Host/Features/QORISpecObject.h"

class QORMfGeomElemJournaling : public QORIJournalingSpec {
  QOR_CLASS(QORMfGeomElemJournaling);

 public:
  using QORIJournalingSpec::GetJournalingName;
  /// E_FAIL, with a trace line and `name` untouched, when a host error stops the naming.
  HRESULT GetJournalingName(QORUnicodeString& name) override;

 private:
  QORISpecObject_var Feature();
  /// The name before its owner's prefix, and the feature whose owner gives that prefix.
  void BaseNameAndReference(const QORISpecObject_var& feature, QORUnicodeString& base, QORISpecObject_var& reference);
  /// The base under the name of the reference's master, for the automatic names of user features.
  static QORUnicodeString NameUnderMaster(const QORISpecObject_var& reference, const QORUnicodeString& base);
  /// The base under the name of the reference's final master when the reference is hidden.
  static QORUnicodeString NameUnderFinalMaster(const QORISpecObject_var& reference, const QORUnicodeString& base);
};
