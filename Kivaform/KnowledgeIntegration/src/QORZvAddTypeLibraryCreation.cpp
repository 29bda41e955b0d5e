// The functions that make instances of the package's types for knowledge scripts.

#include "Host/Documents/QORIContainerOfDocument.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Frame/QORIZviPartInfrastructurePreferencesAtt.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Knowledge/QORIInstance.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/Part/QORIPrtManagement.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Kivaform/KnowledgeIntegration/QORZvAddTypeLibrary.h"

namespace {

/// The host's factories append at position 0.
constexpr std::uint32_t kAppend = 0;
/// The part-infrastructure preference that an axis system is made without.
constexpr const char* kContextPreference = "NoContext";

// Gives null both for a null object and for a container that does not answer the factory
// interface, so callers need a single test for either case.
QORIMechanicalRootFactory_var RootFactoryOf(const QORISpecObject_var& object) {
  return object ? As<QORIMechanicalRootFactory>(object->GetFeatContainer()) : QORIMechanicalRootFactory_var();
}

/// A new body or set becomes the tool the part works in.
void HandToPartManagement(const QORBaseUnknown_var& object, const QORISpecObject_var& tool) {
  if (const auto management = As<QORIPrtManagement>(object)) management->SetCurrentTool(As<QORIBasicTool>(tool));
}

/// The new set or body as the instance made, S_OK, when it is one.
HRESULT TakeInstance(const QORBaseUnknown_var& object, const QORISpecObject_var& made, const QORUnicodeString* alias,
                     QORIInstance_var& instance) {
  // The factories' own return codes are not looked at. A null object ends here as E_FAIL, and so
  // does one that cannot serve as an instance.
  const auto created = made ? As<QORIInstance>(made) : QORIInstance_var();
  if (!created) return E_FAIL;
  // A null alias means that the name given to the factory is enough. When a pointer is given, the
  // alias is set even if the text is empty.
  if (alias)
    if (const auto named = As<QORIAlias>(made)) named->SetAlias(*alias);
  // This comes after the instance test, so an object that is turned down never becomes the current
  // tool.
  HandToPartManagement(object, made);
  instance = created;
  return S_OK;
}

}  // namespace

HRESULT QORZvAddTypeLibrary::CreateAxisSystem(const QORBaseUnknown_var& object, const QORUnicodeString& name,
                                              QORIInstance_var& instance) {
  // Cleared first, so that the early returns below leave the caller a null instance and not an old
  // one.
  instance = QORIInstance_var();
  if (!object) return E_INVALIDARG;
  QORIContainer_var container;
  // Two kinds of object are accepted: a document, which names its specification container, or a
  // feature, whose own container is used. Anything else is an invalid argument.
  if (const auto document = As<QORIContainerOfDocument>(object)) {
    document->GetSpecContainer(container);
    if (!container) return E_INVALIDARG;
  } else {
    const auto spec = As<QORISpecObject>(object);
    if (!spec) return E_INVALIDARG;
    container = spec->GetFeatContainer();
  }
  const auto factory = container ? As<QORIMf3DAxisSystemFactory>(container) : QORIMf3DAxisSystemFactory_var();
  if (!factory) return E_FAIL;
  void* made = nullptr;
  if (const HRESULT instantiated = QORInstantiateComponent("QORZvuPartInfrastructurePreferencesCtrl",
                                                           QORIZviPartInfrastructurePreferencesAtt::IID(), &made);
      FAILED(instantiated))
    return instantiated;
  const auto preferences =
      QORIZviPartInfrastructurePreferencesAtt_var::Adopt(static_cast<QORIZviPartInfrastructurePreferencesAtt*>(made));
  // A success code alone is not enough; a null pointer is turned down as well, because the
  // preference is needed on the lines that follow.
  if (!preferences) return E_FAIL;
  // The axis system is made outside any context; the user's preference comes back after.
  int noContext = 1;
  // The value must be read before 0 is written, since it is what gets restored at the end. Should
  // the read leave noContext untouched, its starting value 1 is restored.
  preferences->GetPreference(kContextPreference, noContext);
  preferences->SetPreference(kContextPreference, 0, 1);
  // From here to the restoring call there must be no return: leaving early would keep the
  // preference at 0 for whatever is created next. A failed creation is therefore noted in result
  // and returned only at the end.
  const QORISpecObject_var axisSystem = factory->CreateAxisSystem();
  const HRESULT result = axisSystem ? S_OK : E_FAIL;
  // An empty name leaves the alias as the factory made it.
  if (axisSystem && !name.IsEmpty())
    if (const auto named = As<QORIAlias>(axisSystem)) named->SetAlias(name);
  instance = axisSystem ? As<QORIInstance>(axisSystem) : QORIInstance_var();
  preferences->SetPreference(kContextPreference, noContext, 1);
  return result;
}

HRESULT QORZvAddTypeLibrary::CreateBody(const QORBaseUnknown_var& object, const QORUnicodeString& name,
                                        QORIInstance_var& instance) {
  instance = QORIInstance_var();
  const auto spec = As<QORISpecObject>(object);
  const auto factory = RootFactoryOf(spec);
  if (!factory) return E_FAIL;
  // The body is created inside the given feature itself, and the name is used twice: by the
  // factory and then as the alias.
  return TakeInstance(object, factory->CreateToolInDestination(name, spec, kAppend), &name, instance);
}

HRESULT QORZvAddTypeLibrary::CreateOrderedGeometricalSet(const QORBaseUnknown_var& object, const QORUnicodeString& name,
                                                         QORIInstance_var& instance) {
  instance = QORIInstance_var();
  const auto factory = RootFactoryOf(As<QORISpecObject>(object));
  const auto part = As<QORISpecObject>(As<QORIPrtPart>(object));
  // Only the factory is required. The part is null when the object does not answer the part
  // interface, and it goes to the factory in that state.
  if (!factory) return E_FAIL;
  QORISpecObject_var set;
  factory->CreateOrderedGeometricalSet(name, part, set, kAppend);
  // No alias is passed, so the name given to the factory is the only naming step, unlike for
  // bodies and geometrical sets.
  return TakeInstance(object, set, nullptr, instance);
}

HRESULT QORZvAddTypeLibrary::CreateGeometricalSet(const QORBaseUnknown_var& object, const QORUnicodeString& name,
                                                  QORIInstance_var& instance) {
  instance = QORIInstance_var();
  const auto factory = RootFactoryOf(As<QORISpecObject>(object));
  const auto part = As<QORISpecObject>(As<QORIPrtPart>(object));
  if (!factory) return E_FAIL;
  QORISpecObject_var set;
  // One call fills the handle and the other returns it. Both branches leave their outcome in set,
  // so the null test in TakeInstance covers either way.
  if (QORZvrLevelManagerCommon::GEOMETRICAL_SET_RENAME())
    factory->CreateGeometricalSet(name, part, set, kAppend);
  else
    set = factory->CreateGeometricalSetInDestination(name, part, kAppend);
  return TakeInstance(object, set, &name, instance);
}
