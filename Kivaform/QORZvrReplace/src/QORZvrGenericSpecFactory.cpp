// The building of generic edit specifications with their inputs from features, and of links to objects and
// specifications.

#include "Kivaform/QORZvrReplace/QORZvrGenericSpecFactory.h"

#include <optional>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Kivaform/QORZvrReplace/QORZvrInput.h"
#include "Kivaform/QORZvrReplace/QORZvrLink.h"
#include "Kivaform/QORZvrReplace/QORZvrSpecification.h"
#include "Kivaform/QORZvrReplace/src/QORZvrGenericEditSupport.h"

namespace {

using QORZvrGenericEdit::InputError;
using QORZvrGenericEdit::RaiseInputError;

// Errors carry these fixed values as their position, not that of the call that raises them, so
// moving code in this file does not change what is reported.
constexpr const char* kSourceFile = "Kivaform/QORZvrReplace/src/QORZvrGenericSpecFactory";
constexpr int kSpecificationLine = 95;
constexpr int kLinkLine = 116;

/// The filters of the attribute key collection.
struct KeyFilters {
  // 1 keeps the keys whose quality is Neutral or In; 0 keeps them whatever their quality.
  int excludeOutputs;
  // 0 keeps keys of any type, 1 keeps links to features only, and 2 keeps such links only when the
  // catalog also has a name for them.
  int linkFilter;
  int recurse;
  // Read only when recurse is 1: 0 opens any component that is not a B-rep, 1 opens only those
  // that are hidden or are input features.
  int componentFilter;

  bool AreValid() const {
    // The cast turns a negative value into a very large one, so a single comparison checks both
    // ends of the range: a linkFilter of -1 fails the test just as 3 does.
    return static_cast<unsigned>(excludeOutputs) <= 1 && static_cast<unsigned>(linkFilter) <= 2 &&
           static_cast<unsigned>(recurse) <= 1 && static_cast<unsigned>(componentFilter) <= 1;
  }
};

/// The keys kept, each with the feature that holds it.
struct CollectedKeys {
  // Runs in step with accesses: the key at an index belongs to the feature at the same index, so
  // the two must be appended to together.
  QORListValQORISpecAttrKey_var keys;
  QORList<QORISpecAttrAccess_var> accesses;
};

/// An input error to raise once the build is over: the last failing step's.
struct PreparedError {
  InputError number;
  const char* detailKey;
};

// A key must pass the quality test first and the link test second. With excludeOutputs 1 and
// linkFilter 2, an In key of type Specobject is still dropped when the catalog has no name for it.
bool IsKept(QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key, const KeyFilters& filters) {
  if (filters.excludeOutputs == 1) {
    const int quality = access->GetQuality(key);
    if (quality != QORAttr::Neutral && quality != QORAttr::In) return false;
  }
  if (filters.linkFilter == 0) return true;
  // A link to a feature of another document is a link to a feature all the same.
  if (const int kind = access->GetType(key); kind != QORAttr::Specobject && kind != QORAttr::External) return false;
  return filters.linkFilter != 2 || !QORZvrGenericEdit::NlsNameOf(access, key).IsEmpty();
}

bool IsInputFeature(const QORISpecObject_var& component) {
  QORBaseUnknown* implementation = component->GetImpl(0);
  return implementation && implementation->IsAKindOf("MfInput");
}

// A null component or a B-rep is refused whatever the filter, so the walk does not go below B-rep
// features.
bool QualifiesForRecursion(const QORISpecObject_var& component, int componentFilter) {
  if (!component || As<QORIMfBRep>(component)) return false;
  return componentFilter == 0 || IsHidden(component) || IsInputFeature(component);
}

// Declared ahead because it and CollectFromComponents call each other, once for each level of
// components.
HRESULT CollectAttributeKeys(const QORISpecObject_var& feature, const KeyFilters& filters, CollectedKeys& collected);

/// The components of a feature, its input first when it is an import: the input belongs to the import it
/// serves, though the part is what aggregates it.
QORListValQORISpecObject_var ComponentsInputFirst(const QORISpecObject_var& feature) {
  QORListValQORISpecObject_var components;
  const auto access = As<QORISpecAttrAccess>(feature);
  const QORISpecAttrKey_var key =
      access ? QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access) : QORISpecAttrKey_var();
  // An input whose father is this very feature is left to the component listing below, since
  // adding it here too would collect its keys twice.
  if (const QORISpecObject_var input = key ? access->GetSpecObject(key) : QORISpecObject_var())
    if (input->GetFather() != feature) components.Append(input);
  for (const QORISpecObject_var& component : feature->ListComponents("QORISpecObject")) components.Append(component);
  return components;
}

// The first component that fails ends the walk; what was gathered before it stays in the collected
// lists.
HRESULT CollectFromComponents(const QORISpecObject_var& feature, const KeyFilters& filters, CollectedKeys& collected) {
  for (const QORISpecObject_var& component : ComponentsInputFirst(feature)) {
    if (!QualifiesForRecursion(component, filters.componentFilter)) continue;
    if (const HRESULT result = CollectAttributeKeys(component, filters, collected); FAILED(result)) return result;
  }
  return S_OK;
}

// The walk is depth first: a feature's own keys come before those of its components, and this
// order becomes the order of the inputs. A null feature or a filter out of range fails, while a
// feature without attribute access adds nothing, succeeds and is not descended into.
HRESULT CollectAttributeKeys(const QORISpecObject_var& feature, const KeyFilters& filters, CollectedKeys& collected) {
  if (!feature || !filters.AreValid()) return E_FAIL;
  auto access = As<QORISpecAttrAccess>(feature);
  if (!access) return S_OK;
  const QORListValQORISpecAttrKey_var keys = access->ListAttrKeys();
  for (const QORISpecAttrKey_var& key : keys) {
    if (!IsKept(access, key, filters)) continue;
    collected.keys.Append(key);
    collected.accesses.Append(access);
  }
  HRESULT result = S_OK;
  // The test counts the keys listed, not those kept: a feature whose keys were all filtered out is
  // still descended into, but one that lists no key is not.
  if (keys.Size() > 0 && filters.recurse == 1) result = CollectFromComponents(feature, filters, collected);
  if (FAILED(result) || collected.keys.Size() != collected.accesses.Size()) return E_FAIL;
  return S_OK;
}

// The lists are indexed from 1. An input that cannot be made is left out, so the result can be
// shorter than the list of keys.
QORListValQORBaseUnknown_var MakeInputs(QORZvrSpecification& specification, const CollectedKeys& collected) {
  QORListValQORBaseUnknown_var inputs;
  for (int index = 1; index <= collected.keys.Size(); ++index) {
    const auto input = QORMake<QORZvrInput>(&specification, collected.accesses[index], collected.keys[index]);
    if (input) inputs.Append(input);
  }
  return inputs;
}

}  // namespace

HRESULT QORZvrGenericSpecFactory::CreateSpecAndInputsFromFeature(const QORISpecObject_var& feature, int iExcludeOutputs,
                                                                 int iLinkFilter, int iRecurse, int iComponentFilter,
                                                                 QORIZviSpecification_var& specification) {
  if (!feature)
    return RaiseInputError(QORZvrGenericEdit::InputNull, "MfErrGenericEditInputNull", kSourceFile, kSpecificationLine);
  // A failed key collection does not stop the build: the specification is still made from the keys
  // gathered so far, and the error is raised at the end. The caller can thus receive a failure
  // code together with a usable specification pointer.
  std::optional<PreparedError> prepared;
  CollectedKeys collected;
  if (FAILED(CollectAttributeKeys(feature, {iExcludeOutputs, iLinkFilter, iRecurse, iComponentFilter}, collected)))
    prepared = PreparedError{QORZvrGenericEdit::AttributeKeys, "MfErrGenericEditAttrAccKey"};

  const auto made = QORMake<QORZvrSpecification>(feature);
  // Assigned before the test, so the caller's pointer is null when the creation fails.
  specification = made;
  if (!made)
    return RaiseInputError(QORZvrGenericEdit::SpecificationCreation, "MfErrGenericEditSpecCreation", kSourceFile,
                           kSpecificationLine);
  // A failure here replaces one prepared by the key collection, so when both steps fail the caller
  // sees InputCreation and not AttributeKeys.
  if (FAILED(made->SetListOfInputs(MakeInputs(*made, collected))))
    prepared = PreparedError{QORZvrGenericEdit::InputCreation, "MfErrGenericEditInputCreation"};

  if (!prepared) return S_OK;
  return RaiseInputError(prepared->number, prepared->detailKey, kSourceFile, kSpecificationLine);
}

HRESULT QORZvrGenericSpecFactory::CreateLinkFromPointedObject(const QORBaseUnknown_var& object, QORIZviLink_var& link) {
  if (!object)
    return RaiseInputError(QORZvrGenericEdit::ObjectForLinkNull, "MfErrGenericEditObjectForLinkNull", kSourceFile,
                           kLinkLine);
  // The caller's previous link is overwritten even when the creation fails, and is null then.
  link = QORMake<QORZvrLink>(object);
  if (!link)
    return RaiseInputError(QORZvrGenericEdit::LinkCreation, "MfErrGenericEditLinkCreation", kSourceFile, kLinkLine);
  return S_OK;
}

// Unlike the link from an object, this one answers a bare E_FAIL on a null specification or a
// failed creation and records no input error.
HRESULT QORZvrGenericSpecFactory::CreateLinkFromPointedSpecification(const QORIZviSpecification_var& specification,
                                                                     QORIZviLink_var& link) {
  if (!specification) return E_FAIL;
  link = QORMake<QORZvrLink>(specification);
  return link ? S_OK : E_FAIL;
}
