#pragma once
// The knowledge platform's publisher of a feature: the features below it and the parameters it publishes.
// Every feature answers it unless a library gives its late type a publisher of its own, which may derive
// from this one and replace only what differs. It is also the base of the platform's other adapters of a
// feature (its knowledge type, its instance, the instances it holds), which answer only what their
// library binds.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Knowledge/QORIAllowUserInfo.h"
#include "Host/Knowledge/QORIAttributesDescription.h"
#include "Host/Knowledge/QORIInstancesProvider.h"
#include "Host/Knowledge/QORIParmPublisher.h"

class QORKnqBasicAdapter : public QORIParmPublisher,
                           public QORIInstancesProvider,
                           public QORIAllowUserInfo,
                           public QORIAttributesDescription,
                           public QORIDynamicAttributes {
  QOR_CLASS(QORKnqBasicAdapter);

 public:
  void Append(const QORBaseUnknown_var& child) override;
  void RemoveChild(const QORBaseUnknown_var& child) override;
  void GetDirectChildren(const char* interfaceName, QORListValQORISpecObject_var& children) override;
  void GetAllChildren(const char* interfaceName, QORListValQORISpecObject_var& children) override;
  int AllowUserAppend() override { return 1; }
  QORBaseUnknown_var GetContainer() override;
  void VisitChildren(const QORIVisitor_var& visitor, int recursive) override;

  /// The published parameters, each an instance.
  void FindInstances(const QORIInstancesVisitor_var& visitor) override;

  HRESULT GetComment(QORUnicodeString& comment) override;
  HRESULT SetComment(const QORUnicodeString& comment) override;
  HRESULT GetURLs(QORListValQORUnicodeString& urls) override;
  HRESULT GetNameOfURLs(QORListValQORUnicodeString& names) override;
  HRESULT GetNameOfURL(int position, QORUnicodeString& name) override;
  HRESULT GetURL(int position, QORUnicodeString& url) override;
  HRESULT SetURL(const QORUnicodeString& url, const QORUnicodeString& name) override;
  HRESULT RemoveURL(int position) override;
  HRESULT RemoveURL(const QORUnicodeString& url) override;
  HRESULT RemoveURLByName(const QORUnicodeString& name) override;

  HRESULT List(QORListOfAttributeInfos& attributes) override;
  HRESULT FindByName(const std::string& name, QORAttributeInfos& attribute) override;
  HRESULT FindByNLSName(const QORUnicodeString& label, QORAttributeInfos& attribute) override;

  HRESULT Add(const QORUnicodeString& name, const QORKnqType* type) override;
  HRESULT Remove(const QORUnicodeString& name) override;
  HRESULT Rename(const QORUnicodeString& name, const QORUnicodeString& newName) override;
  HRESULT AddTypeSupport(const QORIType_var& type) override;
  HRESULT RemoveTypeSupport(const QORIType_var& type) override;

 protected:
  /// The list attribute that holds the published features. None, the default, publishes every component
  /// of the feature, and features are then appended to no list.
  virtual QORISpecAttrKey_var CompAttrKey();

 private:
  QORListValQORISpecObject_var PublishedFeatures();
};
