// The inputs repository of a generic feature for the replace machinery: replaceable inputs, the asked
// attribute behaviour, and the check and replace of an element.

#include "Kivaform/MF0STARTUP/QOREZvrGenericFeatureInputs.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QOREZvrGenericFeatureInputsReplacable)
    .Kind(5)
    .Component("Kivaform")
    .Extends("GenericFeatureInputs")
    .Answers<QORIReplacable>();
QOR_REGISTER(QOREZvrGenericFeatureInputsAttrBehavior)
    .Kind(5)
    .Component("Kivaform")
    .Extends("GenericFeatureInputs")
    .Answers<QORIAttrBehavior>();
QOR_REGISTER(QOREZvrGenericFeatureInputsReplace)
    .Kind(5)
    .Base("QORZvrReplaceAdapter")
    .Component("Kivaform")
    .Extends("GenericFeatureInputs")
    .Answers<QORIReplace>();

HRESULT QOREZvrGenericFeatureInputsReplacable::AllowReplace(const QORUnicodeString&, const QORBaseUnknown_var&,
                                                            int& allowed) {
  allowed = 1;
  return S_OK;
}

HRESULT QOREZvrGenericFeatureInputsAttrBehavior::GetRequestedBehavior(const QORUnicodeString& attribute,
                                                                      std::unique_ptr<QORAttrBehaviorList>& behavior) {
  if (attribute.IsEmpty()) return E_FAIL;
  QORList<QORIID> feature;
  feature.Append(QORISpecObject::IID());
  behavior = std::make_unique<QORAttrBehaviorList>();
  behavior->Append(feature);
  return S_OK;
}

HRESULT QOREZvrGenericFeatureInputsReplace::IsElementValidForReplace(const QORUnicodeString& role,
                                                                     const QORBaseUnknown_var& newElement,
                                                                     QORUnicodeString& message, int& validity,
                                                                     const QORBaseUnknown_var& oldElement) {
  constexpr QORTrail trail{"QOREZvrGenericFeatureInputsReplace::IsElementValidForReplace"};
  const HRESULT checked =
      QORZvrReplaceAdapter::IsElementValidForReplace(role, newElement, message, validity, oldElement);
  if (FAILED(checked) || validity == 0) return trail.Fail(9101);
  return S_OK;
}

HRESULT QOREZvrGenericFeatureInputsReplace::Replace(const QORUnicodeString& role, QORBaseUnknown_var& newElement,
                                                    const QORBaseUnknown_var& oldElement) {
  constexpr QORTrail trail{"QOREZvrGenericFeatureInputsReplace::Replace"};
  if (FAILED(QORZvrReplaceAdapter::Replace(role, newElement, oldElement))) return trail.Fail(9101);
  return S_OK;
}
