#pragma once
// The inputs branch of a generic feature's log: a log over the feature's inputs repository, whose
// attributes are the inputs. The repository lists its keys in its string list "_DynamicKeys", in the order
// they were added; each key is a child of the branch.

#include "Kivaform/MF0STARTUP/QORZvrSpecObjectLog.h"

/// A log over a repository that keeps the keys of its children.
class QORZvrIOsLogAdapter : public QORZvrSpecObjectLog {
  QOR_CLASS(QORZvrIOsLogAdapter);

 public:
  using QORZvrSpecObjectLog::QORZvrSpecObjectLog;

  /// The keys of "_DynamicKeys"; none while unbound.
  HRESULT GetChildrenKeys(QORList<QORString>& keys) override;

 protected:
  /// Makes a plain repository ("QORSpecObject") in the container, binds it and gives it its "_DynamicKeys".
  HRESULT CreateRepository(const QORIContainer_var& container);
  HRESULT GetRepository(QORISpecObject_var& repository);
  /// Binds a repository that has its "_DynamicKeys".
  HRESULT SetRepository(const QORISpecObject_var& repository);
  /// Adds the key to "_DynamicKeys".
  HRESULT _AddLog(const QORString& key, const QORIZviLog_var& child) override;
  /// Takes the key out of "_DynamicKeys".
  HRESULT _RemoveLog(const QORString& key, const QORIZviLog_var& child) override;

 private:
  QORISpecAttrKey_var dynamicKeys_;
};

class QORZvrInputsLog : public QORZvrIOsLogAdapter {
  QOR_CLASS(QORZvrInputsLog);

 public:
  QORZvrInputsLog(QORIZviLog* root, QORIZviLog* parent);

  /// Makes a repository of the start-up "GenericFeatureInputs" in the container and binds it.
  HRESULT CreateInputsRepository(const QORIContainer_var& container);
  HRESULT GetInputsRepository(QORISpecObject_var& repository) { return GetRepository(repository); }
  HRESULT SetInputsRepository(const QORISpecObject_var& repository) { return SetRepository(repository); }
};
