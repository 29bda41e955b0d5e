#pragma once
// The default result behaviour of every geometrical element, and the base that other libraries derive from
// to change single answers. What needs real work goes to the extended-label services; every other answer
// is a refusal that leaves the caller its own default.

#include "Host/Modeler/Naming/QORIMfResultBehaviour.h"
#include "Host/Runtime/QORMetaClass.h"

class QORSoftwareConfiguration;

class QORMfResultBehaviourAdapter : public QORIMfResultBehaviour {
  QOR_CLASS(QORMfResultBehaviourAdapter);

 public:
  QORMfResultBehaviourAdapter();
  /// A behaviour that answers for `owner`.
  explicit QORMfResultBehaviourAdapter(QORBaseUnknown* owner);
  QORMfResultBehaviourAdapter(const QORMfResultBehaviourAdapter& other);
  QORMfResultBehaviourAdapter& operator=(const QORMfResultBehaviourAdapter& other);
  ~QORMfResultBehaviourAdapter() override;

  /// The factory of the extension.
  static QORHandle<QORMfResultBehaviourAdapter> CreateItself();

  HRESULT HasBridge(int& bridge) override;
  HRESULT SyntaxeFsur(QORString code, QORUnicodeString& keyword) override;
  HRESULT SyntaxeFsur(const QORUnicodeString& keyword, QORString& code) override;
  HRESULT GetKey(QORBrpObject* node, QORUnicodeString& key) override;
  HRESULT GetSimilarKeyNodes(QORBrpObject* node, QORListPtrQORBrpObject& nodes) override;
  HRESULT CreateGNExtendedLabel(const QORListValQORISpecObject_var& features, const QORListValQORUnicodeString& keys,
                                const QORListValQORISpecObject_var& generating, int& kind,
                                QORUnicodeString& label) override;
  HRESULT GetAncestorsNodes(QORBrpObject* node, QORListPtrQORBrpObject& ancestors) override;
  HRESULT GetAncestorsFeatures(QORListValQORISpecObject_var& ancestors) override;
  HRESULT GetAlgoConfigHolder(QORISpecObject_var& holder) override;
  HRESULT HasScope(int& scope) override;
  HRESULT HasScopeFromSlave(const QORISpecObject_var& slave, int& scope) override;
  HRESULT HasScopeFromVisibleChild(const QORISpecObject_var& child, int& scope) override;
  HRESULT SearchWithAllNodes(int& all) override;
  HRESULT GetOperatedFeature(QORISpecObject_var& feature) override;
  HRESULT GetValidInitialFeature(QORISpecObject_var& feature) override;
  HRESULT GetExposedFeature(QORISpecObject_var& feature) override;
  HRESULT GetResultFeature(QORISpecObject_var& feature) override;
  HRESULT GetModificationStatus(int& modified) override;

 protected:
  /// The object whose behaviour is answered; no operation here reads it, derived behaviours may.
  QORBaseUnknown* owner_ = nullptr;

 private:
  /// The extended object as a feature; empty when it is none.
  QORISpecObject_var Feature() const;
};

/// Creation of the result of an import feature from a single element.
class QORMfResultServices {
 public:
  /// The import service's answer for the element, untransformed, unlimited, not associative.
  static int CreateResult(const QORISpecObject_var& importFeature, QORISpecObject_var& element,
                          QORSoftwareConfiguration* configuration);
};
