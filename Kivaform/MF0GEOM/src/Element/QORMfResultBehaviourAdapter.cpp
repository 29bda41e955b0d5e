// The default result behaviour of every geometrical element: extended labels through the label services, every
// other answer a refusal that leaves the caller its own default.

#include "Kivaform/MF0GEOM/QORMfResultBehaviourAdapter.h"

#include "Host/Features/QORIProperty.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"

QOR_REGISTER(QORMfResultBehaviourAdapter).Kind(2).Extends("GeometricalElement").Answers<QORIMfResultBehaviour>();

QORMfResultBehaviourAdapter::QORMfResultBehaviourAdapter() : owner_(this) {}

QORMfResultBehaviourAdapter::QORMfResultBehaviourAdapter(QORBaseUnknown* owner) : owner_(owner) {}

QORMfResultBehaviourAdapter::QORMfResultBehaviourAdapter(const QORMfResultBehaviourAdapter& other)
    : QORBaseUnknown(other), QORIMfResultBehaviour(other), owner_(other.owner_) {}

QORMfResultBehaviourAdapter& QORMfResultBehaviourAdapter::operator=(const QORMfResultBehaviourAdapter& other) {
  QORIMfResultBehaviour::operator=(other);
  owner_ = other.owner_;
  return *this;
}

QORMfResultBehaviourAdapter::~QORMfResultBehaviourAdapter() { owner_ = nullptr; }

QORHandle<QORMfResultBehaviourAdapter> QORMfResultBehaviourAdapter::CreateItself() {
  return QORMake<QORMfResultBehaviourAdapter>();
}

QORISpecObject_var QORMfResultBehaviourAdapter::Feature() const { return As<QORISpecObject>(Identity()); }

HRESULT QORMfResultBehaviourAdapter::HasBridge(int& bridge) {
  const auto feature = Feature();
  const auto properties = feature ? As<QORIProperty>(feature->GetImpl(1)) : QORIProperty_var();
  if (!properties || !properties->HasProperty("datum_with_bridge")) return E_FAIL;
  bridge = 1;
  return S_OK;
}

HRESULT QORMfResultBehaviourAdapter::SyntaxeFsur(QORString code, QORUnicodeString& keyword) {
  const auto feature = Feature();
  if (!feature) return E_FAIL;
  keyword = QOREtiquetteServices::SyntaxeFsurKey(feature, code);
  return S_OK;
}

HRESULT QORMfResultBehaviourAdapter::SyntaxeFsur(const QORUnicodeString& keyword, QORString& code) {
  const auto feature = Feature();
  if (!feature) return E_FAIL;
  code = QOREtiquetteServices::SyntaxeFsurKey(feature, keyword);
  return S_OK;
}

HRESULT QORMfResultBehaviourAdapter::GetKey(QORBrpObject* node, QORUnicodeString& key) {
  key = QORUnicodeString();
  const auto feature = Feature();
  if (!feature || !node) return E_FAIL;
  key = QOREtiquetteServices::GetKey(feature, node);
  return S_OK;
}

HRESULT QORMfResultBehaviourAdapter::GetSimilarKeyNodes(QORBrpObject* node, QORListPtrQORBrpObject& nodes) {
  const auto feature = Feature();
  if (!feature || !node) return E_FAIL;
  QOREtiquetteServices::GetSimilarKeyNodes(feature, node, nodes);
  return S_OK;
}

HRESULT QORMfResultBehaviourAdapter::CreateGNExtendedLabel(const QORListValQORISpecObject_var& features,
                                                           const QORListValQORUnicodeString& keys,
                                                           const QORListValQORISpecObject_var& generating, int& kind,
                                                           QORUnicodeString& label) {
  label = QOREtiquetteServices::CreateGNExtendedLabel(features, keys, generating, kind, 0);
  return S_OK;
}

HRESULT QORMfResultBehaviourAdapter::GetAncestorsNodes(QORBrpObject*, QORListPtrQORBrpObject& ancestors) {
  ancestors.RemoveAll();
  return E_FAIL;
}

HRESULT QORMfResultBehaviourAdapter::GetAncestorsFeatures(QORListValQORISpecObject_var& ancestors) {
  ancestors.RemoveAll();
  return E_FAIL;
}

HRESULT QORMfResultBehaviourAdapter::GetAlgoConfigHolder(QORISpecObject_var& holder) {
  holder = Feature();
  return holder ? S_OK : E_FAIL;
}

HRESULT QORMfResultBehaviourAdapter::HasScope(int&) { return E_FAIL; }

HRESULT QORMfResultBehaviourAdapter::HasScopeFromSlave(const QORISpecObject_var&, int&) { return E_FAIL; }

HRESULT QORMfResultBehaviourAdapter::HasScopeFromVisibleChild(const QORISpecObject_var&, int&) { return E_FAIL; }

HRESULT QORMfResultBehaviourAdapter::SearchWithAllNodes(int&) { return E_FAIL; }

HRESULT QORMfResultBehaviourAdapter::GetOperatedFeature(QORISpecObject_var&) { return E_FAIL; }

HRESULT QORMfResultBehaviourAdapter::GetModificationStatus(int&) { return E_FAIL; }

HRESULT QORMfResultBehaviourAdapter::GetExposedFeature(QORISpecObject_var& feature) {
  feature = {};
  return E_FAIL;
}

HRESULT QORMfResultBehaviourAdapter::GetValidInitialFeature(QORISpecObject_var& feature) {
  feature = {};
  return E_FAIL;
}

HRESULT QORMfResultBehaviourAdapter::GetResultFeature(QORISpecObject_var& feature) {
  feature = {};
  return E_FAIL;
}

int QORMfResultServices::CreateResult(const QORISpecObject_var& importFeature, QORISpecObject_var& element,
                                      QORSoftwareConfiguration* configuration) {
  return QORMfImportServices::CreateResult(importFeature, QORBaseUnknown_var(element), QORMathTransformation(),
                                           QORMathBox(), MfImportNotAssociative, configuration);
}
