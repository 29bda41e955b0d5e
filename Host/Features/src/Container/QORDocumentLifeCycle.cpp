// The removal of a document from the session, as a life-cycle object.

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/LifeCycleObject.h"
#include "Host/Runtime/QORMetaClass.h"

/// Removing a document closes it.
class QORDocumentLifeCycle : public LifeCycleObject {
  QOR_CLASS(QORDocumentLifeCycle);

 public:
  void remove(int) override {
    if (auto* document = dynamic_cast<QORDocument*>(Identity())) QORDocumentServices::Close(QORDocument_var(document));
  }
};
QOR_REGISTER(QORDocumentLifeCycle).Kind(2).Extends("QORDocument").Answers<LifeCycleObject>();
