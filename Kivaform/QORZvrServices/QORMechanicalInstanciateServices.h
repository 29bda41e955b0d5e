#pragma once
// The feature modeler's copy, instantiation, reset and synchronisation, followed by telling every mechanical
// feature involved who its partner object is.

#include <memory>

#include "Host/Features/QORBaseUnknown_Associations.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Visualization/QORNotification.h"

/// Copies and instantiations. Afterwards each object made that answers QORIMechanicalInstanciate is told
/// the object it was made from. An empty input raises a null-pointer error.
class QORMechanicalInstanciateServices {
 public:
  std::unique_ptr<QORListValQORISpecObject_var> MechanicalCloneByList(QORListValQORISpecObject_var* initialList,
                                                                      const QORIContainer_var& destination,
                                                                      QORBaseUnknown_Associations* associations);
  std::unique_ptr<QORListValQORISpecObject_var> MechanicalInstanciateByList(QORListValQORISpecObject_var* initialList,
                                                                            const QORIContainer_var& destination,
                                                                            QORBaseUnknown_Associations* associations);
  QORBaseUnknown_var MechanicalInstanciateForCopy(const QORISpecObject_var& instance, const QORUnicodeString& name,
                                                  const QORIContainer_var& destination, const char* mode,
                                                  QORBaseUnknown_Associations* associations);
};

/// Resets; afterwards each feature reset that answers QORIMechanicalInstanciate is told the reference it
/// was reset with.
class QORMechanicalResetServices {
 public:
  void MechanicalResetByList(QORListValQORISpecObject_var* list, QORListValQORISpecObject_var* references);
};

/// Synchronisation with references; afterwards each descendant of the feature that has a reference and
/// answers QORIMechanicalInstanciate is told that reference.
class QORMechanicalSmartSynchroServices {
 public:
  void QORMechanicalSmartSynchro(const QORISpecObject* feature, QORListValQORISpecAttribute_var* attributes,
                                 int descendants, QORListValQORISpecAttribute_var* kept, int add, int rebuild);
};

/// A notification that carries one object, held for as long as the notification lives.
class QORMechanicalNotification : public QORNotification {
 public:
  explicit QORMechanicalNotification(QORBaseUnknown_var object);
  QORMechanicalNotification(const QORMechanicalNotification& other);
  QORMechanicalNotification& operator=(const QORMechanicalNotification& other);
  ~QORMechanicalNotification() override;

  QORBaseUnknown_var GetInterfaceObject() const { return object_; }

 private:
  QORBaseUnknown_var object_;
};
