#pragma once
// Named properties of a feature: a mark without value, or an integer, real, text or octets value. Persistent
// ones are saved with the feature.

#include <cstdint>
#include <variant>
#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

/// The value of a property: none for a mark.
using QORPropertyValue =
    std::variant<std::monostate, std::int64_t, double, QORUnicodeString, std::vector<std::uint8_t>>;

class QORIProperty : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIProperty);

 public:
  /// Sets a property; a persistent one is saved with the feature.
  virtual HRESULT SetProperty(const char* name, const QORPropertyValue& value, int persistent = 1) = 0;
  /// S_OK and the value when the property is set, E_FAIL otherwise.
  virtual HRESULT GetProperty(const char* name, QORPropertyValue& value) = 0;
  /// 1 when the property is set, with or without a value.
  virtual int HasProperty(const char* name) = 0;
  /// S_OK when it was set, S_FALSE when there was none.
  virtual HRESULT RemoveProperty(const char* name) = 0;
  virtual QORList<QORString> ListProperties() = 0;
};
using QORIProperty_var = QORHandle<QORIProperty>;

/// Whether the object answers the property interface and has the property set, with or without a value.
template <class Object>
bool HasProperty(const Object& object, const char* name) {
  const auto properties = As<QORIProperty>(object);
  return properties && properties->HasProperty(name);
}
