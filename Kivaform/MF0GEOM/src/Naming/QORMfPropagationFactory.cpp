// The modeler's propagation factory: each kind is an instance of its start-up, found in the container or
// through the container's start-ups factory.

#include "Kivaform/MF0GEOM/QORMfPropagationFactory.h"

#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/StartUps/QORIMechanicalStartUpsFactory.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNVocabulary.h"

// Makes propagations from the name of their type. The table kKinds ties each name to a start-up
// and to the factory method that supplies it; CreatePropagation scans the table, and CreateKind
// finds the start-up, instantiates it in the container and initialises the result.
// GetPropagationTypes lists the same table, so a row added there is both offered and creatable.
QOR_REGISTER(QORMfPropagationFactory)
    .Kind(1)
    .Base("QORImplementationAdapter")
    .LateType("QORNull")
    .Answers<QORIMfPropagationFactory>();

namespace {

constexpr const char* kSource = "Kivaform/MF0GEOM/src/QORMfPropagationFactory";

/// How one kind is made, with the lines its assertions report. A line of 0: the kind asserts nothing there.
struct PropagationKind {
  // Held by reference, so the table copies no string and the name is read when a type is compared
  // or listed.
  const QORUnicodeString& type;
  const char* startUp;
  // A pointer to member, which lets one search function serve all the rows of the table.
  QORISpecObject_var (QORIMechanicalStartUpsFactory::*startUpOf)(const QORIContainer_var&);
  int factoryLine;
  int startUpLine;
  int instanceLine;
};

/// In the order the type names are compared.
const PropagationKind kKinds[] = {
    {strMfTangencyPropagation, MfTangencyPropagation, &QORIMechanicalStartUpsFactory::GetTangencyPropagationStartUp,
     152, 156, 164},
    {strMfAdjacentPropagation, MfAdjacentPropagation, &QORIMechanicalStartUpsFactory::GetAdjacentPropagationStartUp, 0,
     191, 198},
    {strMfNonePropagation, MfPropagation, &QORIMechanicalStartUpsFactory::GetPropagationStartUp, 0, 120, 128},
};

QORISpecObject_var FindKindStartUp(const PropagationKind& kind, const QORIContainer_var& container) {
  // The start-up's name is tried in the container first; the start-ups factory is asked when that
  // finds nothing.
  if (QORISpecObject_var found = FindStartUp(QORISpecObject::InterfaceName(), kind.startUp, kind.startUp, container))
    return found;
  const auto startUps = As<QORIMechanicalStartUpsFactory>(container);
  if (kind.factoryLine) QORMfAssume(bool(startUps), "!!factory", kSource, kind.factoryLine);
  return ((*startUps).*kind.startUpOf)(container);
}

QORIMfPropagation_var CreateKind(const PropagationKind& kind, const QORIContainer_var& container) {
  const QORISpecObject_var startUp = FindKindStartUp(kind, container);
  QORMfAssume(bool(startUp), "!!PropagationStartUp", kSource, kind.startUpLine);
  auto propagation = As<QORIMfPropagation>(startUp->Instanciate(QORUnicodeString(), container, 0));
  QORMfAssume(bool(propagation), "!!MfPropagation", kSource, kind.instanceLine);
  // Init runs after the instance has been checked and before a caller sees it.
  propagation->Init();
  return propagation;
}

}  // namespace

QORIMfPropagation_var QORMfPropagationFactory::CreatePropagation(QORIContainer_var& container, QORUnicodeString& type) {
  for (const auto& kind : kKinds)
    if (type == kind.type) return CreateKind(kind, container);
  // A type that matches no row gives an empty handle and raises nothing.
  return {};
}

int QORMfPropagationFactory::GetPropagationTypes(QORListValQORUnicodeString& types) {
  // Clearing first makes the returned size the number of kinds, 3 with the present table, whatever
  // the list held before.
  types.RemoveAll();
  for (const auto& kind : kKinds) types.Append(kind.type);
  return types.Size();
}

QORUnicodeString QORMfPropagationFactory::GetFactoryName() { return strMfPropagationFactory; }
