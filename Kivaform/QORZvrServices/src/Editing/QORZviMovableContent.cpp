// One group of features that moves together: its list, its direct parent and destination, and the
// checks of aggregation, consecutiveness and parent.

#include "Kivaform/QORZvrServices/QORZviMovableContent.h"

#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"

QOR_REGISTER(QORZviMovableContent).Component("Kivaform");

QORZviMovableContent::QORZviMovableContent(const QORListValQORBaseUnknown_var& features,
                                           const QORZviMovableContent* directParent,
                                           const QORZviMovableContent* referenceParent,
                                           const QORZviDestination* destination) {
  SetDirectParent(directParent);
  referenceParent_ = CopyOf(referenceParent);
  AddToMovableList(features);
  if (destination) destination_ = *destination;
}

QORZviMovableContent::QORZviMovableContent(const QORZviMovableContent& other)
    : QORBaseUnknown(),
      features_(other.features_),
      directParentValid_(other.directParentValid_),
      directParent_(CopyOf(other.directParent_.get())),
      referenceParent_(CopyOf(other.referenceParent_.get())),
      destination_(other.destination_) {}

QORZviMovableContent& QORZviMovableContent::operator=(const QORZviMovableContent& other) {
  if (this == &other) return *this;
  features_ = other.features_;
  directParentValid_ = other.directParentValid_;
  directParent_ = CopyOf(other.directParent_.get());
  referenceParent_ = CopyOf(other.referenceParent_.get());
  destination_ = other.destination_;
  return *this;
}

QORZviMovableContent::~QORZviMovableContent() = default;

std::unique_ptr<QORZviMovableContent> QORZviMovableContent::CopyOf(const QORZviMovableContent* content) {
  return content ? std::make_unique<QORZviMovableContent>(*content) : nullptr;
}

QORBaseUnknown_var QORZviMovableContent::FirstOf(const QORZviMovableContent* content) {
  return content && !content->features_.IsEmpty() ? content->features_[1] : QORBaseUnknown_var();
}

HRESULT QORZviMovableContent::CheckAggregation(const QORListValQORBaseUnknown_var& features,
                                               QORListValQORBaseUnknown_var& aggregated,
                                               QORListValQORBaseUnknown_var& unaggregated) {
  aggregated.RemoveAll();
  unaggregated.RemoveAll();
  if (features.IsEmpty()) return E_FAIL;
  for (const auto& feature : features) {
    if (!feature) continue;
    (FatherOf(feature) ? aggregated : unaggregated).Append(feature);
  }
  if (aggregated.Size() == features.Size()) return S_OK;
  if (unaggregated.Size() == features.Size()) return S_FALSE;
  return E_FAIL;
}

HRESULT QORZviMovableContent::CheckConsecutivity(const QORListValQORBaseUnknown_var& features,
                                                 QORListValQORBaseUnknown_var& ordered, QORISpecObject_var& father) {
  ordered.RemoveAll();
  father = {};
  const QORISpecObject_var first = features.IsEmpty() ? QORISpecObject_var() : FatherOf(features[1]);
  if (!first) return E_FAIL;
  if (!As<QORIPrtPart>(first)) {
    const HRESULT result = QORZvrOrderingServices::CheckConsecutivity(first, features, ordered);
    if (SUCCEEDED(result)) father = first;
    return result;
  }
  for (const auto& feature : features)
    if (As<QORISpecObject>(feature) && FatherOf(feature) != first) return E_FAIL;
  ordered = features;
  father = first;
  return S_OK;
}

HRESULT QORZviMovableContent::CheckDirectParent(const QORISpecObject_var& father) const {
  const QORBaseUnknown_var first = FirstOf(directParent_.get());
  return first && father && first == father ? S_OK : E_FAIL;
}

HRESULT QORZviMovableContent::AddToMovableList(const QORListValQORBaseUnknown_var& features) {
  if (features.IsEmpty()) return E_FAIL;
  QORListValQORBaseUnknown_var candidates = features_;
  candidates.Append(features);
  candidates.RemoveDuplicates();
  QORListValQORBaseUnknown_var aggregated, unaggregated;
  const HRESULT aggregation = CheckAggregation(candidates, aggregated, unaggregated);
  if (aggregation == S_OK) {
    QORListValQORBaseUnknown_var ordered;
    QORISpecObject_var father;
    if (FAILED(CheckConsecutivity(candidates, ordered, father))) return E_FAIL;
    features_ = ordered;
    if (CheckDirectParent(father) == S_OK) directParentValid_ = true;
    return S_OK;
  }
  if (aggregation == S_FALSE) {
    features_ = candidates;
    directParentValid_ = false;
    return S_FALSE;
  }
  return E_FAIL;
}

HRESULT QORZviMovableContent::SetMovableList(const QORListValQORBaseUnknown_var& features) {
  features_.RemoveAll();
  return AddToMovableList(features);
}

HRESULT QORZviMovableContent::GetMovableList(QORListValQORBaseUnknown_var& features) const {
  features = features_;
  return S_OK;
}

HRESULT QORZviMovableContent::SetDirectParent(const QORZviMovableContent* parent) {
  directParent_.reset();
  const QORBaseUnknown_var parentFirst = FirstOf(parent);
  if (features_.IsEmpty()) {
    directParentValid_ = false;
    directParent_ = CopyOf(parent);
    return S_FALSE;
  }
  QORListValQORBaseUnknown_var aggregated, unaggregated;
  const HRESULT aggregation = CheckAggregation(features_, aggregated, unaggregated);
  if (aggregation == S_OK) {
    const QORISpecObject_var father = FatherOf(features_[1]);
    if (parentFirst && parentFirst == father) {
      directParentValid_ = true;
      directParent_ = CopyOf(parent);
    }
    return S_OK;
  }
  if (aggregation == S_FALSE) {
    directParentValid_ = false;
    directParent_ = CopyOf(parent);
    return S_FALSE;
  }
  return E_FAIL;
}

HRESULT QORZviMovableContent::GetDirectParent(const QORZviMovableContent*& parent) const {
  parent = directParentValid_ ? directParent_.get() : nullptr;
  return S_OK;
}

HRESULT QORZviMovableContent::SetReferenceParent(const QORZviMovableContent* parent) {
  referenceParent_ = CopyOf(parent);
  return S_OK;
}

HRESULT QORZviMovableContent::GetReferenceParent(const QORZviMovableContent*& parent) const {
  parent = referenceParent_.get();
  return S_OK;
}

HRESULT QORZviMovableContent::GetDestination(QORZviDestination& destination) const {
  destination = destination_;
  return S_OK;
}

HRESULT QORZviMovableContent::SetDestination(const QORZviDestination& destination) {
  destination_ = destination;
  return S_OK;
}

HRESULT QORZviMovableContent::CreateCompatibleDestination(QORZviDestination& destination) const {
  destination = QORZviDestination();
  return S_OK;
}
