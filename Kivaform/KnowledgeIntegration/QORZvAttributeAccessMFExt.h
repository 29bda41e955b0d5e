#pragma once
// Reads and writes the five boolean attributes of the package "Kivaform" on features: "Activity" (the only
// one written), "Error", "IsRoot", "IsLeaf" and "IsDatum". Made through its factory, on the late type
// "QORZvAttributeAccessMFExt" that every attribute of the package names.

#include "Host/Knowledge/QORIAttributeAccess.h"
#include "Host/Runtime/QORICreateInstance.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvAttributeAccessMFExt : public QORIAttributeAccess {
  QOR_CLASS(QORZvAttributeAccessMFExt);

 public:
  /// A volatile boolean parameter named after the attribute; null for another name.
  QORIValue_var GetValue(QORIInstance* instance, const QORUnicodeString& name) override;
  /// E_FAIL for the four read-only attributes; S_OK for "Activity" and for any other name.
  HRESULT SetValue(QORIInstance* instance, const QORUnicodeString& name, const QORIValue_var& value) override;

 private:
  static bool HasError(QORIInstance* instance);
  static bool IsActive(QORIInstance* instance);
  static bool IsRoot(QORIInstance* instance);
  static bool IsLeaf(QORIInstance* instance);
  static bool IsDatum(QORIInstance* instance);
  static void SetActivity(QORIInstance* instance, const QORUnicodeString& name, const QORIValue_var& value);
};

class QORAttributeAccessMFFactory : public QORICreateInstance {
  QOR_CLASS(QORAttributeAccessMFFactory);

 public:
  /// A new access object in `object`, and S_OK.
  HRESULT CreateInstance(QORHandle<QORBaseUnknown>& object) override;
};
