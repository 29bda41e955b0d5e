// The inputs of a generic feature read from its construction log: the engine and its name, the feature
// type and main input keys, the modified features and the feature under a key of a child log.

#include "Kivaform/MF0STARTUP/QOREZvrGenericFeaturePrivate.h"

#include "Host/Runtime/QORBreadcrumb.h"

QOR_REGISTER(QOREZvrGenericFeaturePrivate)
    .Kind(4)
    .Base("QORIZviGenericFeaturePrivate")
    .Component("Kivaform")
    .Extends("GenericFeature")
    .Answers<QORIZviGenericFeaturePrivate>();

namespace {

namespace Keys = QORZviLogProtocolKeys;
using FeatureType = QORIInputDescription::FeatureType;

/// No feature type known yet.
constexpr auto kUnsetType = static_cast<FeatureType>(-1);

/// The first child of a log under a key; null when the log has none or cannot tell.
QORIZviLog_var FirstChild(const QORIZviLog_var& log, const QORString& key) {
  QORIZviLog_var child;
  if (!log || FAILED(log->GetChildLog(key, 1, child))) return {};
  return child;
}

std::unique_ptr<QORZviLogValue> ValueOf(const QORIZviLog_var& log) {
  std::unique_ptr<QORZviLogValue> value;
  if (!log || FAILED(log->ReadLogValue(value))) return {};
  return value;
}

}  // namespace

// The engine.

HRESULT QOREZvrGenericFeaturePrivate::GetOperationEngineName(QORString& name) {
  name = QORString();
  const auto engineLog = FirstChild(As<QORIZviLog>(Identity()), Keys::GFLog::_OperationEngine);
  const auto value = ValueOf(engineLog);
  if (!value) return E_FAIL;
  return value->GetString(Keys::Litteral::_Value, name);
}

HRESULT QOREZvrGenericFeaturePrivate::_GetOperationEngine(QORIZviOperationEngine_var& engine) {
  constexpr QORTrail trail{"QOREZvrGenericFeaturePrivate::_GetOperationEngine"};
  engine = nullptr;
  QORString name;
  if (FAILED(GetOperationEngineName(name)) || name.IsEmpty()) return S_OK;
  void* made = nullptr;
  if (FAILED(QORInstantiateComponent(name.c_str(), QORIZviOperationEngine::IID(), &made))) trail.Leave(1000);
  engine = QORIZviOperationEngine_var::Adopt(static_cast<QORIZviOperationEngine*>(made));
  if (!engine) return trail.Fail(100);
  return S_OK;
}

// The feature type and the inputs.

HRESULT QOREZvrGenericFeaturePrivate::GetFeatureTypeAndMainInputKeys(FeatureType& type, QORString& mainInputKey) {
  constexpr QORTrail trail{"QOREZvrGenericFeaturePrivate::GetFeatureTypeAndMainInputKeys"};
  QORIZviOperationEngine_var engine;
  if (FAILED(_GetOperationEngine(engine))) return trail.Fail(100);
  if (!engine) {
    type = QORIInputDescription::FeatureType_Creation;
    return S_OK;
  }
  const auto log = As<QORIZviLog>(Identity());
  if (!log) return trail.Fail(200);
  const auto access = FirstChild(log, Keys::GFLog::_OperationAccess);
  if (!access) return trail.Fail(300);
  if (FAILED(engine->GetInputDescriptionCharacteristics(QORIZviLogElement_var(access), type, mainInputKey)))
    return trail.Fail(400);
  return S_OK;
}

HRESULT QOREZvrGenericFeaturePrivate::GetFeatureType(FeatureType& type) {
  constexpr QORTrail trail{"QOREZvrGenericFeaturePrivate::GetFeatureType"};
  type = kUnsetType;
  QORString key;
  if (FAILED(GetFeatureTypeAndMainInputKeys(type, key))) return trail.Fail(100);
  if (type == kUnsetType) return trail.Fail(200);
  return S_OK;
}

HRESULT QOREZvrGenericFeaturePrivate::GetMainInput(QORBaseUnknown_var& input) {
  constexpr QORTrail trail{"QOREZvrGenericFeaturePrivate::GetMainInput"};
  input = nullptr;
  FeatureType type = kUnsetType;
  QORString key;
  if (FAILED(GetFeatureTypeAndMainInputKeys(type, key))) return trail.Fail(100);
  if (type == QORIInputDescription::FeatureType_Creation) return S_OK;
  if (FAILED(GetFeatureFromKeyInChildLog(Keys::GFLog::_Inputs, key, input)) || !input) return trail.Fail(600);
  return S_OK;
}

HRESULT QOREZvrGenericFeaturePrivate::GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) {
  constexpr QORTrail trail{"QOREZvrGenericFeaturePrivate::GetListOfModifiedFeatures"};
  features.RemoveAll();
  QORIZviOperationEngine_var engine;
  if (FAILED(_GetOperationEngine(engine))) return trail.Fail(100);
  if (!engine) return S_OK;
  if (FAILED(GetAllFeaturesInChildLog(Keys::GFLog::_Inputs, features))) return trail.Fail(300);
  return S_OK;
}

// Reading the inputs log.

HRESULT QOREZvrGenericFeaturePrivate::GetFeatureFromKeyInChildLog(const QORString& childKey, const QORString& key,
                                                                  QORBaseUnknown_var& feature) {
  constexpr QORTrail trail{"QOREZvrGenericFeaturePrivate::GetFeatureFromKeyInChildLog"};
  feature = nullptr;
  const auto log = As<QORIZviLog>(Identity());
  if (!log) return trail.Fail(100);
  const auto child = FirstChild(log, childKey);
  if (!child) return trail.Fail(300);
  const auto keyed = FirstChild(child, key);
  if (!keyed) return trail.Fail(200);
  const auto value = ValueOf(keyed);
  if (!value) return trail.Fail(300);
  if (FAILED(value->GetModelObject(Keys::Spec::_Spec, feature)) || !feature) return trail.Fail(400);
  return S_OK;
}

HRESULT QOREZvrGenericFeaturePrivate::GetAllFeaturesInChildLog(const QORString& childKey,
                                                               QORListValQORBaseUnknown_var& features) {
  constexpr QORTrail trail{"QOREZvrGenericFeaturePrivate::GetAllFeaturesInChildLog"};
  const auto log = As<QORIZviLog>(Identity());
  if (!log) return trail.Fail(100);
  const auto child = FirstChild(log, childKey);
  if (!child) return trail.Fail(120);
  QORList<QORString> keys;
  if (FAILED(child->GetChildrenKeys(keys)) || keys.IsEmpty()) return trail.Fail(140);
  for (const QORString& key : keys) {
    if (key.IsEmpty()) continue;
    const auto entry = FirstChild(child, key);
    if (!entry) return trail.Fail(200);
    const auto value = ValueOf(entry);
    if (!value) return trail.Fail(300);
    QORString type;
    if (FAILED(value->GetType(type))) return trail.Fail(400);
    if (type != Keys::Spec::_Type) continue;
    QORBaseUnknown_var object;
    if (FAILED(value->GetModelObject(Keys::Spec::_Spec, object)) || !object) return trail.Fail(500);
    features.Append(object);
  }
  return S_OK;
}
