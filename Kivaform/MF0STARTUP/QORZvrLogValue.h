#pragma once
// The values that the logs of a generic feature read and write: a type name and a content of entries by
// protocol key (a literal under Litteral::_Value, a feature under Spec::_Spec), and the factory that makes
// them.

#include <map>
#include <memory>
#include <variant>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Modeler/QORIZviLog.h"

class QORZvrLogValue : public QORZviLogValue {
 public:
  /// One entry of the content: a literal or a model object.
  using Entry = std::variant<bool, int, double, QORString, QORBaseUnknown_var>;
  using Content = std::map<std::string, Entry>;

  QORZvrLogValue(Content content, QORString type, bool array);

  HRESULT GetType(QORString& type) const override;
  /// The literal under a key of a scalar value, converted to the kind asked for; a text converts to nothing.
  HRESULT GetBoolean(const QORString& key, bool& value) const override;
  HRESULT GetInteger(const QORString& key, int& value) const override;
  HRESULT GetDouble(const QORString& key, double& value) const override;
  /// The text under a key of a scalar value.
  HRESULT GetString(const QORString& key, QORString& text) const override;
  /// The object under a key of a scalar value.
  HRESULT GetModelObject(const QORString& key, QORBaseUnknown_var& object) const override;

 private:
  bool IsScalar() const { return !array_; }
  /// The number under a key, by the getter's name for its breadcrumbs.
  template <class Number>
  HRESULT GetNumber(const char* getter, const QORString& key, Number& value) const;
  Content content_;
  QORString type_;
  bool array_;
};

/// Makes the values of the logs; it keeps no state.
class QORZvrLogValueFactory : public QORZviLogValueFactory {
 public:
  HRESULT CreateLogUndefined(std::unique_ptr<QORZviLogValue>& value) override;
  HRESULT CreateLogLitteral(bool literal, std::unique_ptr<QORZviLogValue>& value) override;
  HRESULT CreateLogLitteral(int literal, std::unique_ptr<QORZviLogValue>& value) override;
  HRESULT CreateLogLitteral(double literal, std::unique_ptr<QORZviLogValue>& value) override;
  /// A string literal.
  HRESULT CreateLogLitteral(const QORUnicodeString& text, std::unique_ptr<QORZviLogValue>& value) override;
  /// A specification: the feature's implementation object; an empty handle is refused.
  HRESULT CreateLogSpec(const QORISpecObject_var& feature, std::unique_ptr<QORZviLogValue>& value) override;
  /// A geometric factory; an empty handle is refused.
  HRESULT CreateLogGeoFactory(const QORGeoFactory_var& factory, std::unique_ptr<QORZviLogValue>& value);
};
