#pragma once
// What the notifiers of a workbench part send: a listener on the model events of one object records the
// class of each notification it hears, with a copy of it.

#include <string>
#include <vector>

#include "Host/Modeler/Visualization/QORMuiGeomVisu.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIModelEvents.h"

class NotifierTestListener : public QORBaseUnknown {
  QOR_CLASS(NotifierTestListener);
};

/// Stands for the visualization that the application would give the workbench's features.
class NotifierTestVisu : public QORMuiGeomVisu {
  QOR_CLASS(NotifierTestVisu);
};

namespace NotifierTest {

/// Records what reaches the model events of one object while it lives.
class Heard {
 public:
  explicit Heard(QORBaseUnknown* object) : listener_(QORMake<NotifierTestListener>()) {
    As<QORIModelEvents>(object)->GetDispatcher()->AddCallback(
        listener_.Get(), [this](const char*, QORNotificationDispatcher*, QORNotification& notification) {
          names_.push_back(notification.GetMetaObject()->GetName());
          copies_.push_back(notification.Clone());
        });
  }
  explicit Heard(const QORBaseUnknown_var& object) : Heard(object.Get()) {}
  template <class T>
  explicit Heard(const QORHandle<T>& object) : Heard(As<QORBaseUnknown>(object.Get()).Get()) {}

  const std::vector<std::string>& Names() const { return names_; }
  int Count(const char* className) const {
    int count = 0;
    for (const auto& name : names_) count += name == className;
    return count;
  }
  /// The last notification of that class, null when none came.
  template <class T>
  T* Last() const {
    for (auto it = copies_.rbegin(); it != copies_.rend(); ++it)
      if (auto* found = dynamic_cast<T*>(it->Get()); found && (*it)->IsExactly(T::MetaObject()->GetName()))
        return found;
    return nullptr;
  }
  void Clear() {
    names_.clear();
    copies_.clear();
  }

 private:
  QORHandle<NotifierTestListener> listener_;
  std::vector<std::string> names_;
  std::vector<QORNotification_var> copies_;
};

}  // namespace NotifierTest
