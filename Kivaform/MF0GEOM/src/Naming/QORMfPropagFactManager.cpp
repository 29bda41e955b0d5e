// The propagation factories of a feature container.

#include "Kivaform/MF0GEOM/QORMfPropagFactManager.h"

#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0GEOM/QORMfPropagationFactory.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNVocabulary.h"

// Keeps a list of propagation factories for a feature container and creates propagations through
// them, chosen by factory name or by the type they offer. The default factory is added lazily, by
// EnsureDefaultFactory, when a factory is added or removed or a propagation is asked for by type
// alone. Creation passes this object's container to the chosen factory, and an empty handle is
// returned if none fits.
QOR_REGISTER(QORMfPropagFactManager).Kind(2).Extends("QORFeatCont").Answers<QORIMfPropagFactManager>();

namespace {
constexpr const char* kSource = "Kivaform/MF0GEOM/src/QORMfPropagFactManager";
}  // namespace

QORMfPropagFactManager::~QORMfPropagFactManager() { factories_.RemoveAll(); }

QORIContainer_var QORMfPropagFactManager::Container() { return As<QORIContainer>(Identity()); }

void QORMfPropagFactManager::EnsureDefaultFactory() {
  // The lookup by name makes repeated calls harmless: the default is appended only while no
  // factory of that name is present.
  if (GetFactory(strMfPropagationFactory)) return;
  const QORIMfPropagationFactory_var factory = QORMake<QORMfPropagationFactory>();
  factories_.Append(QORBaseUnknown_var(factory));
}

void QORMfPropagFactManager::AddFactory(QORIMfPropagationFactory_var& factory) {
  EnsureDefaultFactory();
  QORMfAssume(bool(factory), "!!factory", kSource, 73);
  // Names are kept unique, since GetFactory returns the first match. A second factory with a known
  // name is ignored without an error.
  if (GetFactory(factory->GetFactoryName())) return;
  factories_.Append(QORBaseUnknown_var(factory));
}

void QORMfPropagFactManager::RemoveFactory(const QORIMfPropagationFactory_var& factory) {
  EnsureDefaultFactory();
  if (factory) factories_.RemoveValue(QORBaseUnknown_var(factory));
}

QORIMfPropagationFactory_var QORMfPropagFactManager::GetFactory(const QORUnicodeString& name) {
  for (const auto& element : factories_) {
    const auto factory = As<QORIMfPropagationFactory>(element);
    if (factory && factory->GetFactoryName() == name) return factory;
  }
  return {};
}

QORIMfPropagation_var QORMfPropagFactManager::CreatePropagation(const QORUnicodeString& type,
                                                                const QORUnicodeString& factoryName) {
  const auto factory = GetFactory(factoryName);
  if (!factory) return {};
  QORIContainer_var container = Container();
  QORUnicodeString wanted = type;
  return factory->CreatePropagation(container, wanted);
}

QORIMfPropagation_var QORMfPropagFactManager::CreatePropagation(const QORUnicodeString& type) {
  EnsureDefaultFactory();
  for (const auto& element : factories_) {
    const auto factory = As<QORIMfPropagationFactory>(element);
    if (!factory) continue;
    QORListValQORUnicodeString types;
    factory->GetPropagationTypes(types);
    // Factories are asked in list order and the first one offering the type is used, so the order
    // of adding settles which factory wins when two offer the same type.
    if (!types.Locate(type)) continue;
    QORIContainer_var container = Container();
    QORUnicodeString wanted = type;
    return factory->CreatePropagation(container, wanted);
  }
  return {};
}
