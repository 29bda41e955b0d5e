#pragma once
// The propagation factories of a feature container, in the order they were added. The modeler's own factory
// is always among them: it is added first, and again after it was removed, by every operation that needs it.
//
// A data extension of the late type "QORFeatCont".

#include "Host/Modeler/BRepFeatures/QORIMfPropagFactManager.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfPropagFactManager : public QORIMfPropagFactManager {
  QOR_CLASS(QORMfPropagFactManager);

 public:
  ~QORMfPropagFactManager() override;

  /// Adds the factory unless one of the same name is listed already. A null factory is an assertion failure.
  void AddFactory(QORIMfPropagationFactory_var& factory) override;
  void RemoveFactory(const QORIMfPropagationFactory_var& factory) override;
  QORIMfPropagationFactory_var GetFactory(const QORUnicodeString& name) override;
  QORIMfPropagation_var CreatePropagation(const QORUnicodeString& type, const QORUnicodeString& factoryName) override;
  QORIMfPropagation_var CreatePropagation(const QORUnicodeString& type) override;

 private:
  /// Appends the modeler's factory when no factory of its name is listed.
  void EnsureDefaultFactory();
  QORIContainer_var Container();

  QORListValQORBaseUnknown_var factories_;
};
