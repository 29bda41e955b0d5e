// The logs over a repository of inputs or outputs: creating, getting and setting the repository,
// adding and removing its logs, and the inputs branch that makes the feature's inputs repository.

#include "Kivaform/MF0STARTUP/QORZvrInputsLog.h"

#include "Host/Features/QOROsmSUHandler.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Runtime/QORBreadcrumb.h"

QOR_REGISTER(QORZvrIOsLogAdapter).Base("QORZvrSpecObjectLog").Answers<QORIZviLog>();
QOR_REGISTER(QORZvrInputsLog).Base("QORZvrIOsLogAdapter").Answers<QORIZviLog>();

namespace {
constexpr const char* kDynamicKeys = "_DynamicKeys";
constexpr const char* kInputsStartUp = "GenericFeatureInputs";
constexpr const char* kInputsCatalog = "GenericFeatureInputs.feat";
constexpr const char* kRepositoryStartUp = "QORSpecObject";
constexpr const char* kRepositoryCatalog = "ObjectSpecsModeler.feat";

/// A new feature of the start-up in the container, with a name of its own; empty when none could be made.
QORISpecObject_var NewRepository(const char* startUp, const char* catalog, const QORIContainer_var& container) {
  const QOROsmSUHandler handler(startUp, "", catalog);
  QORISpecObject_var repository;
  if (!handler.IsValid() || FAILED(handler.Instanciate(repository, container, QORUnicodeString()))) return {};
  return repository;
}
}  // namespace

// The repository.

HRESULT QORZvrIOsLogAdapter::GetChildrenKeys(QORList<QORString>& keys) {
  keys.RemoveAll();
  if (!BoundAccess() || !dynamicKeys_) return S_OK;
  for (const QORUnicodeString& key : BoundAccess()->GetListOfStrings(dynamicKeys_)) keys.Append(key.ToString());
  return S_OK;
}

HRESULT QORZvrIOsLogAdapter::CreateRepository(const QORIContainer_var& container) {
  constexpr QORTrail trail{"QORZvrIOsLogAdapter::CreateRepository"};
  QORISpecObject_var bound;
  if (FAILED(GetRepository(bound)) || bound) return trail.Fail(1000);
  if (!container) return trail.Fail(2000);
  const QORISpecObject_var repository = NewRepository(kRepositoryStartUp, kRepositoryCatalog, container);
  if (!repository || FAILED(SetSpecObject(repository))) return trail.Fail(3000);
  if (FAILED(repository->AddAttribute(kDynamicKeys, QORAttr::List, QORAttr::String, QORAttr::Neutral)))
    return trail.Fail(4000);
  if (!BoundAccess()) return trail.Fail(5000);
  dynamicKeys_ = BoundAccess()->GetAttrKey(kDynamicKeys);
  if (!dynamicKeys_) return trail.Fail(6000);
  return S_OK;
}

HRESULT QORZvrIOsLogAdapter::GetRepository(QORISpecObject_var& repository) { return GetSpecObject(repository); }

HRESULT QORZvrIOsLogAdapter::SetRepository(const QORISpecObject_var& repository) {
  constexpr QORTrail trail{"QORZvrIOsLogAdapter::SetRepository"};
  const auto access = repository ? As<QORISpecAttrAccess>(repository) : QORISpecAttrAccess_var();
  if (!access) return trail.Fail(1000);
  const auto keys = access->GetAttrKey(kDynamicKeys);
  if (!keys) return trail.Fail(2000);
  dynamicKeys_ = keys;
  if (FAILED(SetSpecObject(repository))) return trail.Fail(3000);
  return S_OK;
}

HRESULT QORZvrIOsLogAdapter::_AddLog(const QORString& key, const QORIZviLog_var&) {
  constexpr QORTrail trail{"QORZvrIOsLogAdapter::_AddLog"};
  if (!BoundAccess() || !dynamicKeys_) return trail.Fail(1000);
  return BoundAccess()->SetString(dynamicKeys_, QORUnicodeString(key), 0);
}

HRESULT QORZvrIOsLogAdapter::_RemoveLog(const QORString& key, const QORIZviLog_var& child) {
  constexpr QORTrail trail{"QORZvrIOsLogAdapter::_RemoveLog"};
  if (!BoundAccess() || !dynamicKeys_) return trail.Fail(1000);
  if (!child) return trail.Fail(2000);
  const QORListValQORUnicodeString keys = BoundAccess()->GetListOfStrings(dynamicKeys_);
  if (keys.IsEmpty()) return trail.Fail(6000);
  for (int position = 1; position <= keys.Size(); ++position)
    if (keys[position] == QORUnicodeString(key)) return BoundAccess()->UnsetAttributeValue(dynamicKeys_, position);
  return trail.Fail(7000);
}

// The inputs.

QORZvrInputsLog::QORZvrInputsLog(QORIZviLog* root, QORIZviLog* parent)
    : QORZvrIOsLogAdapter(root, parent, QORZviLogProtocolKeys::GFLog::_Inputs) {}

HRESULT QORZvrInputsLog::CreateInputsRepository(const QORIContainer_var& container) {
  constexpr QORTrail trail{"QORZvrInputsLog::CreateInputsRepository"};
  if (!container) return trail.Fail(1000);
  QORISpecObject_var bound;
  if (FAILED(GetRepository(bound)) || bound) return trail.Fail(2000);
  const QORISpecObject_var repository = NewRepository(kInputsStartUp, kInputsCatalog, container);
  if (!repository) return trail.Fail(3000);
  const auto access = As<QORISpecAttrAccess>(repository);
  if (!access) return trail.Fail(4000);
  if (!access->GetAttrKey(kDynamicKeys)) return trail.Fail(5000);
  if (FAILED(SetRepository(repository))) return trail.Fail(6000);
  return S_OK;
}
