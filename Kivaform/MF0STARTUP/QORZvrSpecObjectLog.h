#pragma once
// A log node over one feature: its children are the feature's attributes, each an attribute-access log
// that reads the attribute as a log value. The node is unbound until it is given its feature.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Kivaform/MF0STARTUP/QORZvrGenericFeatureLogAdapter.h"

class QORZvrSpecObjectLog : public QORZvrGenericFeatureLogAdapter {
  QOR_CLASS(QORZvrSpecObjectLog);

 public:
  using QORZvrGenericFeatureLogAdapter::QORZvrGenericFeatureLogAdapter;

  /// The child of the key among those made so far; S_OK and none when there is none. Index 1 only.
  HRESULT GetChildLog(const QORString& key, unsigned int index, QORIZviLog_var& child) override;
  /// The bound feature's attribute names; none while unbound.
  HRESULT GetChildrenKeys(QORList<QORString>& keys) override;
  /// A new child for a key that has none yet. Index 1 only.
  HRESULT CreateChildLog(const QORString& key, unsigned int index, QORIZviLog_var& child) override;
  /// Writes an undefined value into the child, which unsets its attribute, and forgets the child.
  HRESULT RemoveChildLog(const QORString& key, unsigned int index) override;

  /// Binds the feature and makes one child per key that GetChildrenKeys lists.
  HRESULT SetSpecObject(const QORISpecObject_var& feature);
  HRESULT GetSpecObject(QORISpecObject_var& feature);
  HRESULT _AddChild(const QORString& key, const QORIZviLog_var& child);
  HRESULT _RemoveChild(const QORString& key, const QORIZviLog_var& child);

  /// The hash of a key in the table of children: h = 37 h + c over the key's bytes, or over every
  /// (length / 64)-th byte of a key of 400 characters or more, kept to 31 bits.
  static std::uint32_t HashKey(const std::string& key);

 protected:
  /// An attribute-access log for the key.
  virtual HRESULT _CreateLog(const QORString& key, QORIZviLog_var& child);
  /// What a derived log records of a child that comes or goes: nothing here.
  virtual HRESULT _AddLog(const QORString& key, const QORIZviLog_var& child);
  virtual HRESULT _RemoveLog(const QORString& key, const QORIZviLog_var& child);
  const QORISpecObject_var& BoundFeature() const { return feature_; }
  const QORISpecAttrAccess_var& BoundAccess() const { return access_; }

 private:
  QORISpecObject_var feature_;
  QORISpecAttrAccess_var access_;
  static constexpr std::size_t kChildrenBuckets = 5;
  struct KeyHash {
    std::size_t operator()(const std::string& key) const { return HashKey(key); }
  };
  std::unordered_map<std::string, QORIZviLog_var, KeyHash> children_{kChildrenBuckets};
};

/// One attribute of a feature, read as the log value of its kind.
class QORZvrAttrAccessLog : public QORZvrGenericFeatureLogAdapter {
  QOR_CLASS(QORZvrAttrAccessLog);

 public:
  /// The key is the attribute's name.
  QORZvrAttrAccessLog(QORIZviLog* root, QORIZviLog* parent, const QORString& key, const QORISpecObject_var& feature);

  /// S_OK and no value when the feature has no such attribute.
  HRESULT ReadLogValue(std::unique_ptr<QORZviLogValue>& value) override;
  /// Creates the attribute, or makes it again of the value's kind, and sets it; an undefined value unsets it.
  HRESULT WriteLogValue(const QORZviLogValue& value) override;

 private:
  HRESULT _GetAttributeAccess(QORISpecAttrAccess_var& access, QORISpecAttrKey_var& key);
  HRESULT _IsWellTyped(const QORZviLogValue& value, bool& fits);
  HRESULT _CreateAttribute(const QORZviLogValue& value);
  HRESULT _RecreateAttribute(const QORZviLogValue& value);
  HRESULT _UnsetAttribute();
  HRESULT _SetSpecAttribute(const QORZviLogValue& value);
  HRESULT _SetDoubleAttribute(const QORZviLogValue& value);
  HRESULT _SetIntegerAttribute(const QORZviLogValue& value);
  HRESULT _SetBooleanAttribute(const QORZviLogValue& value);
  HRESULT _SetStringAttribute(const QORZviLogValue& value);
  HRESULT _GetSpecAttribute(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key,
                            QORZvrLogValueFactory& factory, std::unique_ptr<QORZviLogValue>& value);
  HRESULT _GetDoubleAttribute(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key,
                              QORZvrLogValueFactory& factory, std::unique_ptr<QORZviLogValue>& value);
  HRESULT _GetIntegerAttribute(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key,
                               QORZvrLogValueFactory& factory, std::unique_ptr<QORZviLogValue>& value);
  HRESULT _GetBooleanAttribute(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key,
                               QORZvrLogValueFactory& factory, std::unique_ptr<QORZviLogValue>& value);
  HRESULT _GetStringAttribute(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key,
                              QORZvrLogValueFactory& factory, std::unique_ptr<QORZviLogValue>& value);
  QORString name_;
  QORISpecObject_var feature_;
};
