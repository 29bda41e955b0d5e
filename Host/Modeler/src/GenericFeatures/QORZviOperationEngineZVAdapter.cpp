// The operation engine adapter: storing and reading a feature's operation resource in its log, and instantiating its
// operation access.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QOROsmSUHandler.h"
#include "Host/Modeler/GenericFeatures/QORIZviOperationEngine.h"
#include "Host/Runtime/QORMetaClass.h"

// Moves an operation's resource text between three places: a log transaction, an operation access
// feature and the virtual machine that runs it. Storing and reading in the log share one path, so
// what StoreOperationResource writes is what GetOperationResource, ParseOperationAccess and
// UpdateLog find. The feature side mirrors this: InstantiateOperationAccessFeature sets the
// resource attribute that ParseOperationAccessFeature later reads back. The machine's name comes
// from GetVirtualMachineName in each case.
QOR_REGISTER(QORZviOperationEngineZVAdapter).Kind(1).LateType("QORNull");

namespace {

namespace Keys = QORZviLogProtocolKeys;

// Joins the two protocol keys with "/" once, on first use; later calls return a reference to the
// same string. Readers and the writer must keep using this one path.
const QORString& ResourcePath() {
  static const QORString path = Keys::GFLog::_OperationAccess.Str() + "/" + Keys::OperationAccess::_Resource.Str();
  return path;
}

/// The value of a child of a log; null when the child or its value is missing.
std::unique_ptr<QORZviLogValue> ChildValue(const QORIZviLog_var& log, const QORString& key) {
  QORIZviLog_var child;
  std::unique_ptr<QORZviLogValue> value;
  if (SUCCEEDED(log->GetChildLog(key, 1, child)) && child) child->ReadLogValue(value);
  return value;
}

}  // namespace

HRESULT QORZviOperationEngineZVAdapter::StoreOperationResource(const QORIZviLogTransaction_var& transaction,
                                                               const QORZviOperationResource& resource) {
  // The factory is borrowed from the transaction and is not deleted here.
  QORZviLogValueFactory* factory = nullptr;
  if (!transaction || FAILED(transaction->GetLogValueFactory(factory)) || !factory) return E_FAIL;
  std::unique_ptr<QORZviLogValue> value;
  // The text has to be wrapped as a literal value first, because the transaction writes log
  // values, not strings.
  if (FAILED(factory->CreateLogLitteral(resource.GetText(), value)) || !value) return E_FAIL;
  return transaction->WriteLogValue(ResourcePath(), *value);
}

HRESULT QORZviOperationEngineZVAdapter::GetOperationResource(const QORIZviLogTransaction_var& transaction,
                                                             QORZviOperationResource& resource) {
  std::unique_ptr<QORZviLogValue> value;
  if (!transaction || FAILED(transaction->ReadLogValue(ResourcePath(), value)) || !value) return E_FAIL;
  QORString text;
  // The text is read under the literal's value key, the counterpart of the literal made when
  // storing. `resource` is changed only after this succeeds.
  if (FAILED(value->GetString(Keys::Litteral::_Value, text))) return E_FAIL;
  resource.SetText(QORUnicodeString(text));
  return S_OK;
}

// Gathers what is needed to run the operation without running it. The outputs are filled in order,
// so a failure at the resource or the machine name can leave `access` already set; use them only
// on S_OK.
HRESULT QORZviOperationEngineZVAdapter::ParseOperationAccess(const QORIZviLogTransaction_var& transaction,
                                                             std::unique_ptr<QORZviLogValue>& access,
                                                             std::unique_ptr<QORZviLogValue>& resource,
                                                             QORString& machine) {
  if (!transaction || FAILED(transaction->ReadLogValue(Keys::GFLog::_OperationAccess, access)) || !access)
    return E_FAIL;
  if (FAILED(transaction->ReadLogValue(ResourcePath(), resource)) || !resource) return E_FAIL;
  QORUnicodeString name;
  if (FAILED(GetVirtualMachineName(name))) return E_FAIL;
  machine = name.ToString();
  return S_OK;
}

// Runs the operation: the resource is read from the log, the machine is instantiated by class
// name, and its Run result is returned unchanged. The other failures, such as a missing resource
// or an unknown machine class, all come back as E_FAIL.
HRESULT QORZviOperationEngineZVAdapter::UpdateLog(const QORIZviLogTransaction_var& transaction) {
  QORZviOperationResource resource;
  if (FAILED(GetOperationResource(transaction, resource))) return E_FAIL;
  QORUnicodeString name;
  if (FAILED(GetVirtualMachineName(name))) return E_FAIL;
  const auto machine = QORCreateInstance<QORIZviVirtualMachine>(name.ToString().Str().c_str());
  if (!machine) return E_FAIL;
  return machine->Run(transaction, resource);
}

HRESULT QORZviOperationEngineZVAdapter::GetInputDescriptionCharacteristics(const QORIZviLogElement_var& operationAccess,
                                                                           QORIInputDescription::FeatureType& type,
                                                                           QORString& mainInputKey) {
  const auto log = As<QORIZviLog>(operationAccess);
  std::unique_ptr<QORZviLogValue> access;
  if (!log || FAILED(log->ReadLogValue(access)) || !access) return E_FAIL;  // binds the log to the access
  // The default when the log has no feature type child, so a missing type is not an error.
  int number = QORIInputDescription::FeatureType_Other;
  if (const auto value = ChildValue(log, Keys::OperationAccess::_FeatureType))
    value->GetInteger(Keys::Litteral::_Value, number);
  // The number comes from stored data, so it is checked before the cast to the enumeration. Both
  // bounds are accepted; anything outside fails and leaves `type` and `mainInputKey` untouched.
  if (number < QORIInputDescription::FeatureType_Creation || number > QORIInputDescription::FeatureType_Other)
    return E_FAIL;
  type = static_cast<QORIInputDescription::FeatureType>(number);
  // Cleared first, so that an empty key tells the caller there is no main input; that case still
  // returns S_OK.
  mainInputKey = QORString();
  if (const auto value = ChildValue(log, Keys::OperationAccess::_MainInput))
    value->GetString(Keys::Litteral::_Value, mainInputKey);
  return S_OK;
}

// Creates the feature in the container from its start-up and stores the resource text on it.
// `feature` is assigned last, so the caller sees an instance only when its resource was set.
HRESULT QORZviOperationEngineZVAdapter::InstantiateOperationAccessFeature(const QORZviOperationResource& resource,
                                                                          const QORIContainer_var& container,
                                                                          QORISpecObject_var& feature) {
  if (!container) return E_FAIL;
  const QOROsmSUHandler handler("GenericFeatureOperationAccess", "", "GenericFeatureOperationAccess.feat");
  QORISpecObject_var made;
  if (!handler.IsValid() || FAILED(handler.Instanciate(made, container, QORUnicodeString())) || !made) return E_FAIL;
  const auto access = As<QORISpecAttrAccess>(made);
  if (!access ||
      FAILED(access->SetString(access->GetAttrKey(Keys::OperationAccess::_Resource.Str().c_str()), resource.GetText())))
    return E_FAIL;
  feature = made;
  return S_OK;
}

// The counterpart of ParseOperationAccess for a feature that is not read through a log: the
// factory turns the feature into a spec value and its resource text into a literal, giving the
// caller the same three outputs.
HRESULT QORZviOperationEngineZVAdapter::ParseOperationAccessFeature(QORZviLogValueFactory* factory,
                                                                    const QORISpecObject_var& feature,
                                                                    std::unique_ptr<QORZviLogValue>& access,
                                                                    std::unique_ptr<QORZviLogValue>& resource,
                                                                    QORString& machine) {
  if (!factory || FAILED(factory->CreateLogSpec(feature, access)) || !access) return E_FAIL;
  QORZviOperationResource text;
  if (FAILED(GetOperationResourceFromFeature(feature, text))) return E_FAIL;
  if (FAILED(factory->CreateLogLitteral(text.GetText(), resource)) || !resource) return E_FAIL;
  QORUnicodeString name;
  if (FAILED(GetVirtualMachineName(name))) return E_FAIL;
  machine = name.ToString();
  return S_OK;
}

HRESULT QORZviOperationEngineZVAdapter::GetOperationResourceFromFeature(const QORISpecObject_var& feature,
                                                                        QORZviOperationResource& resource) {
  const auto access = feature ? As<QORISpecAttrAccess>(feature) : QORISpecAttrAccess_var();
  const auto key = AttributeKeyOf(access, Keys::OperationAccess::_Resource.Str().c_str());
  // The key test comes first because it also guards `access`, which is null for a null feature. An
  // attribute without a value is a failure, not an empty resource.
  if (!key || !access->TestAttributeValue(key)) return E_FAIL;
  resource.SetText(access->GetString(key));
  return S_OK;
}
