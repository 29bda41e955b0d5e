// The copy of one element of a part into another part: with a link, an import kept in step with its source;
// without one, an isolated copy; with its options, checks and placement in a set.

#include "Kivaform/QORMfImport/QORZvrInterPartCopy.h"
#include "Host/Features/QORSpecServices.h"

#include "Host/Features/QORICutAndPastable.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Import/QORISpecImportManager.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Structure/QORIZviAggregationRules.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Kivaform/QORMfImport/QORMfContextServices.h"
#include "Kivaform/QORMfImport/QORMfImportApplicativeServices.h"
#include "Kivaform/QORMfImport/QORMfImportFactory.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"

namespace {

constexpr const char* kSource = "Kivaform/QORMfImport/src/QORZvrInterPartCopy";
constexpr int kErrorSeverity = 2;
/// The colour option of a copy whose colours follow the source's sub-elements.
constexpr int kSubElementColourOption = 60;

// A null object gives an empty path, not a null one, so the null tests on paths in Run and in the
// instance setters let it through.
QORPathElement_var PathHolding(QORBaseUnknown* object) {
  auto path = QORMake<QORPathElement>();
  if (object) path->AddChildElement(object);
  return path;
}

/// The container of the first geometrical element of the path, else of its part.
QORIContainer_var TargetContainerOf(const QORPathElement* target) {
  if (!target) return {};
  if (const auto element = As<QORISpecObject>(target->Search(QORIGeometricalElement::IID())))
    return element->GetFeatContainer();
  return ContainerOf(As<QORISpecObject>(target->Search(QORIPrtPart::IID())));
}

// The message serves twice: as a copy for the caller, who may pass null to go without it, and as
// the parameter of the catalogue text that the key selects. CheckInputs returns the result at
// once, which ends the run before anything is created.
HRESULT ReturnInputError(std::uint32_t id, const char* key, const QORUnicodeString& message,
                         QORUnicodeString* callerMessage) {
  if (callerMessage) *callerMessage = message;
  const auto error = QORMake<QORInputError>(id, key, "KivoError");
  error->SetNLSParameters({message});
  return QORError::GetReturn(kErrorSeverity, error.Get(), nullptr, kSource);
}

/// Adds the instance and its product above the top of the path.
void Prefix(QORPathElement& path, QORIProduct* instance, bool withShape) {
  if (withShape) {
    // The shape goes in before the instance because each call adds above the current top: a path
    // holding E becomes shape, E and then instance, shape, E. When no shape is found under this
    // name, the instance sits directly above E.
    QORBaseUnknown_var shape;
    const QORUnicodeString name(L"Default");
    if (SUCCEEDED(instance->GetShapeRepresentation(shape, &name)) && shape) path.AddFatherElement(shape.Get());
  }
  // The products of this host have no father product: the instance is the root.
  path.AddFatherElement(instance);
}

}  // namespace

// The state that the constructors and setters fill and Run reads, so options must be set before
// Run. Run writes back result and creationStatus, and CreateWithoutLink may overwrite colourMode,
// so a second run on the same object need not start from the same options.
struct QORZvrInterPartCopy::Record {
  QORISpecObject_var result;
  QORPathElement_var source, target;
  QORIContainer_var targetContainer;
  // -1 means that SetLinkMode was not called; the setter stores just 0 or 1. The raw value goes to
  // the context services, which settle whether the copy has a link.
  int linkMode = -1;
  // 0 until SetTypeOfCreatedSolidSet is called, then 1 or 2; it is handed to the import factory as
  // it is.
  int solidSetType = 0;
  int attributeMode = 0;
  // E_FAIL before a run and after a failed creation, 0 when a copy was made, 1 when the factory
  // reported that it created no new import.
  HRESULT creationStatus = E_FAIL;
  // A null identifier means that none was asked for, and StoreApplicativeId then does nothing.
  GUID applicativeId{};
  unsigned char brepAttributeMode = 0;
  int colourMode = 0;
};

/// What the source context path holds.
struct QORZvrInterPartCopy::Sources {
  // Each handle comes from its own search of the same path, so several can be set at once. The
  // order of the tests in Create decides which one counts: parameter, sketch, B-rep access,
  // geometrical element, then tool.
  QORISpecObject_var element, sketch, tool;
  QORIBRepAccess_var access;
  QORBaseUnknown_var parameter;
};

QORZvrInterPartCopy::QORZvrInterPartCopy(const QORIBRepAccess_var& source, const QORISpecObject_var& target)
    : record_(std::make_unique<Record>()) {
  // The container is worked out here from the target object itself; an instance added later by
  // SetTargetInstance changes the path but not the container.
  record_->source = PathHolding(source.Get());
  record_->target = PathHolding(target.Get());
  record_->targetContainer = ContainerOf(target);
}

QORZvrInterPartCopy::QORZvrInterPartCopy(const QORIKnqParm_var& source, const QORISpecObject_var& target)
    : record_(std::make_unique<Record>()) {
  record_->source = PathHolding(source.Get());
  record_->target = PathHolding(target.Get());
  record_->targetContainer = ContainerOf(target);
}

QORZvrInterPartCopy::QORZvrInterPartCopy(const QORISpecObject_var& source, const QORISpecObject_var& target)
    : record_(std::make_unique<Record>()) {
  record_->source = PathHolding(source.Get());
  record_->target = PathHolding(target.Get());
  record_->targetContainer = ContainerOf(target);
}

QORZvrInterPartCopy::QORZvrInterPartCopy(QORPathElement* source, QORPathElement* target)
    : record_(std::make_unique<Record>()) {
  // The paths are used as given, with no new path built around them. A null target leaves the
  // container null as well, and Run then refuses with E_FAIL.
  record_->source = QORPathElement_var(source);
  record_->target = QORPathElement_var(target);
  record_->targetContainer = TargetContainerOf(target);
}

QORZvrInterPartCopy::~QORZvrInterPartCopy() = default;

HRESULT QORZvrInterPartCopy::SetLinkMode(unsigned char mode) {
  if (!record_) return E_FAIL;
  // Any nonzero mode becomes 1, so after this call the value can no longer be the unset -1.
  record_->linkMode = mode ? 1 : 0;
  return S_OK;
}

HRESULT QORZvrInterPartCopy::SetAttributeMode(int mode) {
  record_->attributeMode = mode;
  return S_OK;
}

HRESULT QORZvrInterPartCopy::SetBRepAttributeMode(unsigned char mode) {
  if (!record_) return E_FAIL;
  record_->brepAttributeMode = mode;
  return S_OK;
}

HRESULT QORZvrInterPartCopy::SetColorMode(QORZvrGraphicPropertiesModes::ZvrGraphicPropertiesReportMode mode) {
  if (!record_) return E_FAIL;
  record_->colourMode = mode;
  return S_OK;
}

HRESULT QORZvrInterPartCopy::SetImportApplicativeId(const GUID& identifier) {
  record_->applicativeId = identifier;
  return S_OK;
}

HRESULT QORZvrInterPartCopy::SetTypeOfCreatedSolidSet(unsigned char type) {
  // The flag is mapped, not stored: nonzero gives 1 and zero gives 2, which keeps 0 for "not set".
  record_->solidSetType = type ? 1 : 2;
  return S_OK;
}

// Call this before Run, and once for each path: the instance is added to the recorded path at
// every call, so a second call would stack another one on top.
HRESULT QORZvrInterPartCopy::SetSourceInstance(QORIProduct* instance) {
  if (!instance || !record_ || !record_->source) return E_FAIL;
  Prefix(*record_->source, instance, static_cast<bool>(record_->target));
  return S_OK;
}

HRESULT QORZvrInterPartCopy::SetTargetInstance(QORIProduct* instance) {
  if (!instance || !record_ || !record_->target) return E_FAIL;
  Prefix(*record_->target, instance, true);
  return S_OK;
}

// Hands the result over and empties the record, so a second call without a new run answers E_FAIL.
// After a failed run it can still give a copy, namely one made before the error.
HRESULT QORZvrInterPartCopy::GetResult(QORISpecObject_var& result) {
  if (!record_ || !record_->result) return E_FAIL;
  result = record_->result;
  record_->result = QORISpecObject_var();
  return S_OK;
}

HRESULT QORZvrInterPartCopy::GetCreationStatus() const { return record_ ? record_->creationStatus : E_FAIL; }

// Runs in a fixed order: settle the link, check the inputs, compute the context paths, sort the
// source, then create, place and stamp the copy. A refusal by the checks returns before
// creationStatus is touched.
HRESULT QORZvrInterPartCopy::Run(QORUnicodeString* callerMessage) {
  if (!record_ || !record_->targetContainer || !record_->source || !record_->target) return E_FAIL;
  const QORIContainer_var container = record_->targetContainer;
  // This answer, not the recorded mode, decides between import and isolated copy from here on. The
  // recorded mode, which may still be -1, is what ComputeContextPath and CheckImport receive.
  const bool withLink = QORMfContextServices::IsLinkWithContext(QORBaseUnknown_var(container), record_->linkMode);
  QORUnicodeString message;
  if (const HRESULT checked = CheckInputs(record_->source, record_->target, withLink, message, callerMessage);
      FAILED(checked))
    return checked;

  int flag = 0;
  QORPathElement_var targetContext;
  QORPathElement_var sourceContext = QORMfContextServices::ComputeContextPath(
      container, record_->source.Get(), record_->target.Get(), record_->linkMode, flag, targetContext, message);
  // Without a computed context the recorded path stands in. It is cloned so that the steps below
  // work on a path of their own and the record keeps the one it was given.
  if (!sourceContext) sourceContext = record_->source->Clone();
  if (!targetContext || targetContext->IsEmpty()) targetContext = record_->target->Clone();

  Sources sources;
  sources.element = As<QORISpecObject>(sourceContext->Search(QORIGeometricalElement::IID()));
  sources.sketch = As<QORISpecObject>(sourceContext->Search(QORISketch::IID()));
  sources.tool = As<QORISpecObject>(sourceContext->Search(QORIBasicTool::IID()));
  sources.access = As<QORIBRepAccess>(sourceContext->Search(QORIBRepAccess::IID()));
  sources.parameter = sourceContext->Search(QORIKnqParm::IID());
  // Set to 0 before creation because Create may raise it to 1; resetting it afterwards would lose
  // that answer.
  record_->creationStatus = 0;

  QORError_var held;
  QORISpecObject_var copy;
  try {
    QORISpecObject_var set;
    const auto prtContainer = As<QORIPrtContainer>(container);
    const auto part = As<QORIPrtPart>(prtContainer ? prtContainer->GetPart() : QORISpecObject_var());
    // This must be read before Create, which may itself make the body for external references.
    // PlaceInSet uses the answer to tell a body that was there before from one that came with the
    // copy.
    const bool hadExternalReferences = part && part->GetBodyForExternalReferences();
    // Create fills in the set as well. It stays null for parameters and sketches, so those copies
    // are never moved by PlaceInSet.
    copy = Create(sources, sourceContext, targetContext, withLink, message, set);
    if (set && copy) PlaceInSet(copy, set, hadExternalReferences);
    if (copy) StoreApplicativeId(copy);
  } catch (const QORThrown& thrown) {
    // The error and its text are taken before Flush, since both are still needed for the return
    // value and the caller's message.
    held = thrown.Error();
    message = thrown->GetMessageText();
    thrown.Flush();
  }
  // A copy made before the error stays in the record, where the caller finds what to clean up, but the run
  // failed all the same.
  if (copy) record_->result = copy;
  // Both conditions count. If PlaceInSet throws, copy is already assigned and goes into the
  // record, yet the run ends below with E_FAIL as its creation status.
  if (copy && !held) return S_OK;
  // With no copy and nothing thrown, held is null and the message is whatever the context or
  // import services wrote into it.
  if (callerMessage) *callerMessage = message;
  record_->creationStatus = E_FAIL;
  return QORError::GetReturn(kErrorSeverity, held.Get(), nullptr, kSource);
}

HRESULT QORZvrInterPartCopy::CheckInputs(const QORPathElement_var& source, const QORPathElement_var& target,
                                         bool withLink, QORUnicodeString& message, QORUnicodeString* callerMessage) {
  const auto prtContainer = As<QORIPrtContainer>(record_->targetContainer);
  const auto manager = As<QORISpecImportManager>(prtContainer ? prtContainer->GetPart() : QORISpecObject_var());
  // The checks apply to a linked copy whose part has an import manager that answers exactly 1 for
  // this pair; in every other case the inputs pass unchecked.
  if (!withLink || !manager || manager->IsImportable(source.Get(), target.Get()) != 1) return S_OK;
  int flag = 0;
  // The context is tested before the general import check, so a pair that fails both is reported
  // as 1001, not 1009.
  if (!QORMfContextServices::IsValidElemForCtx(target.Get(), source.Get(), flag, message))
    return ReturnInputError(1001, "MfErrInterPartCopyValidContext", message, callerMessage);
  if (FAILED(manager->CheckImport(source.Get(), target.Get(), QORIMechanicalFeature::InterfaceName(), record_->linkMode,
                                  message)))
    return ReturnInputError(1009, "MfErrInterPartCopyOtherError", message, callerMessage);
  return S_OK;
}

QORISpecObject_var QORZvrInterPartCopy::Create(const Sources& sources, const QORPathElement_var& source,
                                               const QORPathElement_var& target, bool withLink,
                                               QORUnicodeString& message, QORISpecObject_var& set) {
  // A parameter that offers no import interface falls through to the cases below, whereas a sketch
  // without one throws. The parameter and sketch branches return before set is assigned.
  if (const auto parameterImport = As<QORISpecImport>(sources.parameter))
    return As<QORISpecObject>(parameterImport->Import(source.Get(), target.Get(), QORIKnqParm::InterfaceName(),
                                                      withLink ? 1 : 0, message, nullptr));
  if (sources.sketch) {
    const auto sketchImport = As<QORISpecImport>(sources.sketch);
    // Run catches this error and turns it into a failed return, so it does not reach the caller as
    // an exception.
    if (!sketchImport)
      QORThrowError<QORInternalError>(kSource, __LINE__, 0x20001u, "MfErrInterPartCopyOtherError", "KivoError");
    return As<QORISpecObject>(sketchImport->Import(source.Get(), target.Get(), QORISketch::InterfaceName(),
                                                   withLink ? 1 : 0, message, nullptr));
  }
  set = As<QORISpecObject>(target->Search(QORIWFSTool::IID()));
  const char* interfaceName = QORIGeometricalElement::InterfaceName();
  // The access comes first because a path to a face or edge can also hold the feature that carries
  // it: with both present, the copy is of the accessed element. The tool counts when neither
  // access nor element was found.
  if (sources.access)
    interfaceName = QORIBRepAccess::InterfaceName();
  else if (!sources.element && sources.tool)
    interfaceName = QORIBasicTool::InterfaceName();

  // CreateWithoutLink receives set by reference and may replace a null one with the part's current
  // set; the linked copy uses just the set found in the target path.
  if (!withLink) return CreateWithoutLink(sources, source, target, interfaceName, set);
  const auto factory = As<QORIMfInternalImportFactory>(record_->targetContainer);
  if (!factory) return {};
  // Starts at 1 so that a factory that leaves the flag alone counts as having created the import.
  // A 0 sets the creation status to 1, while the import returned is still placed and stamped like
  // a new one.
  int created = 1;
  const QORISpecObject_var import =
      factory->CreateImport(source.Get(), interfaceName, record_->solidSetType, target.Get(), &created);
  if (created == 0) record_->creationStatus = 1;
  return import;
}

QORISpecObject_var QORZvrInterPartCopy::CreateWithoutLink(const Sources& sources, const QORPathElement_var& source,
                                                          const QORPathElement_var& target, const char* interfaceName,
                                                          QORISpecObject_var& set) {
  // The comparison is of the text, not the pointers, so it does not depend on InterfaceName
  // returning the same address each time.
  const bool asTool = std::string_view(interfaceName) == QORIBasicTool::InterfaceName();
  const QORISpecObject_var sourceFeature = asTool ? sources.tool : sources.element;
  const int colourMode = record_->colourMode;
  // Modes 1, 3 and 4 select the sub-element treatment. Of these, 3 and 4 also set the colour
  // option below, and 1 leaves it at 0.
  const bool colourOnSubElements = colourMode == 1 || colourMode == 3 || colourMode == 4;
  int copyMode = 0, colourOption = 0;
  // An explicit attribute mode overrides the B-rep and colour settings. The recorded colour mode
  // is changed too, because CreateImportFromTool reads it from the record and not from the local
  // value.
  if (record_->attributeMode != 0) {
    copyMode = record_->attributeMode;
    record_->colourMode = QORZvrGraphicPropertiesModes::OnFeatureMode;
  } else {
    // Worked cases: B-rep mode 1 with colour mode 3 gives copyMode 3 and option 60; B-rep mode 0
    // with colour mode 1 gives 1 and 0; B-rep mode 1 with colour mode 2 gives 2 and 0; B-rep mode
    // 0 with colour mode 0 leaves both at 0, so ReportViewProperties is not called.
    const bool brep = record_->brepAttributeMode == 1;
    if (brep && colourOnSubElements)
      copyMode = 3;
    else if (!brep && colourOnSubElements)
      copyMode = 1;
    else if (brep && (colourMode == 0 || colourMode == 2))
      copyMode = 2;
    colourOption = colourMode == 3 || colourMode == 4 ? kSubElementColourOption : 0;
  }

  const auto prtContainer = As<QORIPrtContainer>(record_->targetContainer);
  const auto part = As<QORIPrtPart>(prtContainer ? prtContainer->GetPart() : QORISpecObject_var());
  const QORISpecObject_var current = part ? As<QORISpecObject>(part->GetCurrentTool()) : QORISpecObject_var();
  // The current tool counts just when it is a wireframe set. If it is a body, currentSet stays
  // null and an element takes the mechanical factory's branch.
  const QORISpecObject_var currentSet = As<QORIWFSTool>(current) ? current : QORISpecObject_var();

  const auto internal = As<QORIMfInternalImportFactory>(record_->targetContainer);
  const auto mechanical = As<QORIMechanicalImportFactory>(record_->targetContainer);
  QORISpecObject_var copy;
  // The order matters: a tool needs its own call even when a set is current, and a B-rep access
  // must skip the second branch, which copies whole geometrical elements. When none of the three
  // fits, copy stays null and Run reports the failure.
  if (asTool && internal) {
    copy = internal->CreateImportFromTool(source.Get(), 0, 1, target.Get(), record_->solidSetType, record_->colourMode,
                                          colourOption, copyMode, 0);
  } else if (!sources.access && currentSet && internal) {
    copy = internal->CreateImportFromGeometricalElement(source.Get(), 0, 1, target.Get(), 1);
    // A set named in the target path keeps priority; the current set fills in when the path holds
    // none, and PlaceInSet then moves the copy there.
    if (!set) set = currentSet;
  } else if (mechanical) {
    copy = mechanical->CreateImportWithoutLink(source.Get(), interfaceName, target.Get(), nullptr);
  }
  if (!copy) return copy;
  if (copyMode != 0 && internal) internal->ReportViewProperties(copy, sourceFeature, copyMode, colourOption, 0, 0);
  if (record_->attributeMode == 0 && sourceFeature) {
    const auto behaviour = As<QORIMf3DBehavior>(sourceFeature);
    // Only the plain "no" reports properties: a source its behaviour cannot read answers another failure.
    if (!behaviour || behaviour->IsASolid() == E_FAIL) {
      const int mode = record_->colourMode;
      // The flag is true for colour modes 1, 2 and 4 and false for the others, such as 0 and 3.
      // With an explicit attribute mode this step is skipped altogether, so that mode alone
      // governs the attributes.
      QORZvrVisPropServices::ReportGraphicProperties(sourceFeature, copy, mode == 1 || mode == 2 || mode == 4);
    }
  }
  return copy;
}

void QORZvrInterPartCopy::PlaceInSet(const QORISpecObject_var& copy, const QORISpecObject_var& set,
                                     bool hadExternalReferences) {
  const auto rules = As<QORIZviAggregationRules>(set);
  // One of three grounds is enough: a subtype of the wireframe type, the exact 3D geometry type,
  // or the set's own rules. The middle test compares the type's name, so a subtype of MfGeom3D
  // does not pass by it.
  const bool accepted = copy->IsSubTypeOf(MfGeom3DWF) || std::string_view(copy->GetType().c_str()) == MfGeom3D ||
                        (rules && rules->CanAggregate(QORBaseUnknown_var(copy), 0) == S_OK);
  const auto feature = As<QORIMechanicalFeature>(copy);
  // A refused or failed move leaves the copy where it was created and also skips the clean-up
  // below, since the body may then still hold it.
  if (!accepted || !feature || FAILED(feature->ChangeMechanicalFather(As<QORIMechanicalFeature>(set)))) return;
  if (hadExternalReferences) return;
  // The copy left the body for external references that its creation made: that body goes again.
  const auto prtContainer = As<QORIPrtContainer>(record_->targetContainer);
  const auto part = As<QORIPrtPart>(prtContainer ? prtContainer->GetPart() : QORISpecObject_var());
  const QORISpecObject_var externals = part ? part->GetBodyForExternalReferences() : QORISpecObject_var();
  const auto removal = As<QORICutAndPastable>(record_->targetContainer);
  if (!externals || !removal) return;
  QORListValQORBaseUnknown_var objects, boundary;
  objects.Append(QORBaseUnknown_var(externals));
  // BoundaryRemove turns the one body into the list of objects that must go with it, and Remove
  // takes that list, not the body alone.
  removal->BoundaryRemove(boundary, objects, nullptr);
  removal->Remove(boundary, nullptr);
}

void QORZvrInterPartCopy::StoreApplicativeId(const QORISpecObject_var& copy) {
  if (QORGuidIsNull(record_->applicativeId)) return;
  QORListValQORISpecObject_var imports;
  // The copy may be an import itself or a feature that holds imports. In the second case its whole
  // component tree is searched, so one identifier can end up on several imports.
  if (As<QORIMechanicalImportInternal>(copy))
    imports.Append(copy);
  else
    for (const QORISpecObject_var& child : copy->ListComponentsTree(QORIMechanicalImportInternal::InterfaceName()))
      imports.Append(child);
  for (const QORISpecObject_var& import : imports)
    if (As<QORIExternalLink>(import)) QORMfImportApplicativeServices::StoreApplId(import, record_->applicativeId);
}
