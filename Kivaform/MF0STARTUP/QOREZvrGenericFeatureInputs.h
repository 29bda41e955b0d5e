#pragma once
// The inputs repository of a generic feature as the replace machinery sees it: every input may be
// replaced, every attribute asks for a feature, and replacement is the standard one.
//
// Extensions of the late type "GenericFeatureInputs".

#include "Host/Features/QORIAttrBehavior.h"
#include "Host/Features/QORIReplacable.h"
#include "Host/Modeler/TreeEditing/QORZvrReplaceAdapter.h"

class QOREZvrGenericFeatureInputsReplacable : public QORIReplacable {
  QOR_CLASS(QOREZvrGenericFeatureInputsReplacable);

 public:
  /// Always allowed.
  HRESULT AllowReplace(const QORUnicodeString& role, const QORBaseUnknown_var& element, int& allowed) override;
};

class QOREZvrGenericFeatureInputsAttrBehavior : public QORIAttrBehavior {
  QOR_CLASS(QOREZvrGenericFeatureInputsAttrBehavior);

 public:
  /// One entry naming the feature interface; E_FAIL for an empty name.
  HRESULT GetRequestedBehavior(const QORUnicodeString& attribute,
                               std::unique_ptr<QORAttrBehaviorList>& behavior) override;
};

class QOREZvrGenericFeatureInputsReplace : public QORZvrReplaceAdapter {
  QOR_CLASS(QOREZvrGenericFeatureInputsReplace);

 public:
  /// The standard check; a refusal is a failure.
  HRESULT IsElementValidForReplace(const QORUnicodeString& role, const QORBaseUnknown_var& newElement,
                                   QORUnicodeString& message, int& validity,
                                   const QORBaseUnknown_var& oldElement) override;
  HRESULT Replace(const QORUnicodeString& role, QORBaseUnknown_var& newElement,
                  const QORBaseUnknown_var& oldElement) override;
};
