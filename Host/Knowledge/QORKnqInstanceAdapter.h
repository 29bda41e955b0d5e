#pragma once
// The platform's knowledge instance of a feature. An extension derives from it and replaces what differs,
// usually the type alone: the attributes its type declares are read and written through the access object
// that each attribute names, the parameters that the feature publishes are its other attributes, and the
// listeners are kept here.

#include "Host/Knowledge/QORIAttributeAccess.h"
#include "Host/Knowledge/QORIInstance.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Knowledge/QORKnqFeature.h"

class QORKnqInstanceAdapter : public QORKnqFeature, public QORIInstance {
  QOR_CLASS(QORKnqInstanceAdapter);

 public:
  /// None: an adapter that knows its object's type says it.
  QORIType_var Type() override { return {}; }
  /// The instance's own type, then the types users added (QORIDynamicAttributes).
  HRESULT ListSupportedTypes(QORListValQORIType_var& types) override;
  int IsSupporting(const QORIType_var& type) override;
  QORIValue_var GetValue(const QORUnicodeString& name) override;
  /// E_INVALIDARG for no value; E_FAIL for a name that is neither an attribute of the type nor a published
  /// parameter.
  HRESULT SetValue(const QORUnicodeString& name, const QORIValue_var& value) override;

  void AddListener(const QORIInstanceListener_var& listener) override { listeners_.Add(listener); }
  void RemoveListener(const QORIInstanceListener_var& listener) override { listeners_.Remove(listener); }
  void AdviseRemoved() override;
  void AdviseAttributeChanged(const QORUnicodeString& name, const QORIValue_var& value) override;
  void AdviseDynamicAttributeAdded(const QORUnicodeString& name, const QORIValue_var& value) override;
  void AdviseDynamicAttributeRemoved(const QORUnicodeString& name, const QORIValue_var& value) override;

  /// The knowledge type is the instance's.
  QORIKnqType_var GetType() override;

 private:
  /// The access object of an attribute that the type declares; null when it declares none of that name.
  QORIAttributeAccess_var AccessOf(const std::string& name);
  /// The parameter of that name that the object publishes; null when none.
  QORIKnqParm_var PublishedParameter(const QORUnicodeString& name);

  QORKnqInstanceListeners listeners_;
};
