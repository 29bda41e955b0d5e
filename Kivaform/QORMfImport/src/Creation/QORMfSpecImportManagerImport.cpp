// The check of a planned import and the import of a selection: the selection is trimmed and put in its
// context, then a selected tool imports itself, and anything else is imported, or made a datum, by the
// part's factories.

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Frame/QORIZviPartInfrastructurePreferencesAtt.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORIMfGeometryAccess.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORMfImport/QORMfContextServices.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORMfImport/QORMfSpecImportManager.h"
#include "Kivaform/QORMfImport/src/QORMfSpecImportSelection.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrServices/QORZVPathAnalysis.h"

using namespace QORMfSpecImportSelection;

namespace {

/// The names under which a sub-element is selected, which an associative import could not take before
/// references to references.
constexpr const char* kSubElementInterfaces[] = {"QORIRSur",   "QORIREdge", "QORIWireREdge", "QORIBorderREdge",
                                                 "QORLine",    "QORCurve",  "QORWire",       "QORPlane",
                                                 "QORSurface", "QORFace",   "QORShell"};
/// The error identifiers of an import whose result would be empty or in several pieces.
constexpr std::uint32_t kVoidImport = 0x20003;
constexpr std::uint32_t kNotConnexImport = 0x20004;

// The name must not be null, because a string_view cannot be built from a null pointer;
// CheckWithoutContext tests it first.
bool IsSubElementInterface(const char* interfaceName) {
  if (std::string_view(interfaceName) == QORIBRepAccess::InterfaceName()) return true;
  for (const char* name : kSubElementInterfaces)
    if (std::string_view(interfaceName) == name) return true;
  return false;
}

/// The preference under which a selection is checked without its product context.
bool ContextFreeCheckPreference() {
  // The value counts only if the preference was read with S_OK; otherwise the check keeps its
  // product context.
  int value = 0;
  const auto preferences =
      QORCreateInstance<QORIZviPartInfrastructurePreferencesAtt>("QORZvuPartInfrastructurePreferencesCtrl");
  return preferences && preferences->GetPreference("ContextFreeCheck", value) == S_OK && value != 0;
}

QORUnicodeString AcquisitionMessage(const char* key) {
  return QORMsgCatalog::BuildMessage("QORZvuAcquisition", key, nullptr, 0, {});
}

// The status comes from GetPublicationStatus: 1 says the cell could be selected instead, -1 says
// the feature could.
QORUnicodeString UnpublishedMessage(int status) {
  if (status == 1) return KivoMessage("MfErrUnpublishedImportButCellPublished");
  if (status == -1) return KivoMessage("MfErrUnpublishedImportButFeaturePublished");
  return KivoMessage("MfErrUnpublishedImport");
}

/// The new element takes the name the selected one was given by its user or by a synchronisation, then the
/// name of its publication.
void NameAfterSelection(const QORBaseUnknown_var& made, const QORBaseUnknown_var& selected) {
  const auto attributes = As<QORISpecAttrAccess>(selected);
  const QORISpecAttrKey_var aliasKey = AttributeKeyOf(attributes, "ZVAlias");
  // Having the "ZVAlias" attribute is not enough, it must also hold a value. Otherwise the alias
  // is copied only if the selection carries "ZV_NameFromSynchro".
  const bool aliased = aliasKey && attributes->TestAttributeValue(aliasKey);
  const auto properties = As<QORIProperty>(selected);
  if (aliased || (properties && properties->HasProperty("ZV_NameFromSynchro"))) {
    const auto from = As<QORIAlias>(selected);
    const auto onto = As<QORIAlias>(made);
    if (from && onto) onto->SetAlias(from->GetAlias());
  }
  // This runs whether or not an alias was copied, and after it, so the order of the two steps
  // decides which name remains.
  if (const auto feature = As<QORISpecObject>(made)) QORMfImportServices::InitImportNameWitPubName(feature);
}

/// The sub-element of the new element whose dimension is the lowest of its result; the element itself
/// when none has it.
QORBaseUnknown_var LowestSubElementOf(const QORBaseUnknown_var& made) {
  const auto geometry = As<QORIMfGeometryAccess>(made);
  const auto element = As<QORIGeometricalElement>(made);
  const QORBody_var body = element ? element->GetBodyResult() : QORBody_var();
  if (!geometry || !body) return made;
  QORListValQORBaseUnknown_var accesses;
  QORRawCollint codes;
  geometry->GetBReps(accesses, codes, MfSelectInitReuseForDecode);
  const short lowest = QORMfTopoServices::GetLowDimension(body);
  // The first access of the lowest dimension wins, in the order GetBReps lists them. For a result
  // whose lowest dimension is 1, that is the first edge listed.
  for (const QORBaseUnknown_var& access : accesses)
    if (As<QORIBRepAccess>(access) && QORMfBRepServices::GetDimension(access) == lowest) return access;
  return made;
}

/// The path of a new element under the destination; a sub-element lies below the path of its feature.
QORPathElement_var PathUnder(const QORPathElement* destination, const QORBaseUnknown_var& made) {
  QORPathElement_var path;
  const auto access = As<QORIBRepAccess>(made);
  const QORBaseUnknown_var element = access ? QORBaseUnknown_var(access->GetFeature()) : made;
  // A null element ends here with a null path; this is how a failed creation reaches the caller of
  // ImportSelection.
  if (!element || FAILED(QORZVPathAnalysis::FromElemToPath(element, destination, path)) || !path) return {};
  if (access) path->AddChildElement(made.Get());
  return path;
}

}  // namespace

// The three paths of one import: trimmed is the shortened copy of the selection, source is the
// path the import reads from, and target is the path it is created under. Source may be null, and
// callers choose their route on that.
struct QORMfSpecImportManager::Contexts {
  QORPathElement_var trimmed, source, target;
};

QORMfSpecImportManager::Contexts QORMfSpecImportManager::ComputeContexts(const QORPathElement* selection,
                                                                         const QORPathElement* destination,
                                                                         const char* interfaceName, int linkMode,
                                                                         QORUnicodeString& message) {
  Contexts contexts;
  contexts.trimmed = CloneAndTrimSelection(selection, interfaceName);
  int flag = 0;
  contexts.source = QORMfContextServices::ComputeContextPath(Container(), contexts.trimmed.Get(), destination, linkMode,
                                                             flag, contexts.target, message);
  // When the context computation gives no usable target, the destination itself is the target. It
  // is cloned, so the contexts do not share the caller's path.
  if ((!contexts.target || contexts.target->IsEmpty()) && destination) contexts.target = destination->Clone();
  return contexts;
}

// Checks without creating. A null or non-importable selection fails with no message set. After
// that, a source path leads to the check in context, unless the preference asks for the
// context-free one.
HRESULT QORMfSpecImportManager::CheckImport(const QORPathElement* selection, const QORPathElement* destination,
                                            const char* interfaceName, int linkMode, QORUnicodeString& message) {
  if (!selection || !IsImportable(selection, destination)) return E_FAIL;
  const Contexts contexts = ComputeContexts(selection, destination, interfaceName, linkMode, message);
  if (contexts.source && contexts.trimmed && !ContextFreeCheckPreference())
    return CheckInContext(contexts, interfaceName, linkMode, message);
  return CheckWithoutContext(contexts, selection, interfaceName, linkMode, message);
}

// Publication is tested before the dry run, so an unpublished selection is refused with its own
// message and neither the tool nor the factory is asked.
HRESULT QORMfSpecImportManager::CheckInContext(const Contexts& contexts, const char* interfaceName, int linkMode,
                                               QORUnicodeString& message) {
  const QORBaseUnknown_var selected = contexts.trimmed->GetLeaf();
  int publicationMode = -1, status = 0;
  if (!GetPublicationStatus(selected, linkMode, contexts.trimmed.Get(), publicationMode, status)) {
    message = UnpublishedMessage(status);
    return E_FAIL;
  }
  return DryRun(contexts, selected, interfaceName, linkMode, message);
}

// Asks a tool that imports itself first, then the factory. A tool's refusal is final, and its
// success is final too unless it is also a 3D element. Exceptions become E_FAIL with their text as
// the message.
HRESULT QORMfSpecImportManager::DryRun(const Contexts& contexts, const QORBaseUnknown_var& selected,
                                       const char* interfaceName, int linkMode, QORUnicodeString& message) {
  HRESULT result = E_FAIL;
  const auto specImport = As<QORISpecImport>(selected);
  if (specImport) {
    try {
      result = specImport->CheckImport(contexts.source.Get(), contexts.target.Get(), interfaceName, linkMode, message);
    } catch (const QORThrown& thrown) {
      message = thrown->GetMessageText();
      thrown.Flush();
      result = E_FAIL;
    }
  }
  // A tool that is also a 3D element must pass the factory's check too.
  if (specImport && (FAILED(result) || !As<QORI3DGeometricalElement>(selected))) return result;
  const auto factory = ImportFactory();
  if (!factory) return E_FAIL;
  try {
    if (FAILED(factory->CheckSelection(contexts.source.Get(), contexts.target.Get(), linkMode))) return E_FAIL;
  } catch (const QORThrown& thrown) {
    message = thrown->GetMessageText();
    thrown.Flush();
    return E_FAIL;
  }
  // A QORIWFSTool that got this far is refused even though the factory accepted it.
  return As<QORIWFSTool>(selected) ? E_FAIL : S_OK;
}

// Applies when no source path could be computed or the preference asks for it. The tests go from
// the kind of element asked, through where the selection lives, to its publication.
HRESULT QORMfSpecImportManager::CheckWithoutContext(const Contexts& contexts, const QORPathElement* selection,
                                                    const char* interfaceName, int linkMode,
                                                    QORUnicodeString& message) {
  // The null test must come first, as IsSubElementInterface needs a name. At level 2 or above
  // sub-elements are allowed and this refusal is skipped.
  if (interfaceName && QORUILevelManager::IRD_NEWREFREF() < 2 && IsSubElementInterface(interfaceName)) {
    message = KivoMessage("MfErrAssociativeImportCreation");
    return E_FAIL;
  }
  if (!contexts.trimmed) return E_FAIL;
  // Without the preference, only a selection under a 3DD collection may do without context.
  if (!contexts.trimmed->SearchObject("QORI3DDCollection") && !ContextFreeCheckPreference()) return E_FAIL;
  const QORBaseUnknown_var part = selection->Search(QORIPrtPart::IID());
  // Outside a part there are no publications to compare with, so the selection is accepted as it
  // is.
  if (!part) return S_OK;
  // An element of this same part needs no import.
  if (part == QORBaseUnknown_var(Part())) return E_FAIL;
  const QORPathElement_var fresh = CloneAndTrimSelection(selection, interfaceName);
  int publicationMode = -1;
  if (!IsPublishedForLink(fresh->GetLeaf(), linkMode, fresh.Get(), publicationMode)) {
    message = KivoMessage("MfErrUnpublishedImport");
    return E_FAIL;
  }
  return S_OK;
}

// Imports the selection and returns the path of the new element under the destination, or null
// when nothing was made. The output message carries the text of a QORThrown caught during
// creation.
QORPathElement_var QORMfSpecImportManager::ImportSelection(const QORPathElement* selection,
                                                           const QORPathElement* destination, const char* interfaceName,
                                                           int linkMode, QORUnicodeString& message, int* created) {
  if (!selection) return {};
  const auto part = As<QORIPrtPart>(destination ? destination->Search(QORIPrtPart::IID()) : QORBaseUnknown_var());
  // Creating an element can move the part's current feature, so it is noted here and put back once
  // the path is built. A QORThrown from the creation calls is caught in CreateImported, which lets
  // that step run.
  const QORISpecObject_var current = part ? part->GetCurrentFeature() : QORISpecObject_var();

  QORBaseUnknown_var made;
  if (IsImportable(selection, destination)) {
    Contexts contexts = ComputeContexts(selection, destination, interfaceName, linkMode, message);
    // A selection from a 3DD collection may have no context path; its trimmed path then serves as
    // the source. At level 0 the link mode is also reset to 0 for it.
    if (!contexts.source && contexts.trimmed && contexts.trimmed->SearchObject("QORI3DDCollection")) {
      contexts.source = contexts.trimmed;
      if (!QORUILevelManager::IRD_NEWREFREF()) linkMode = 0;
    }
    if (contexts.source) made = CreateImported(contexts, interfaceName, linkMode, message, created);
  }

  const QORPathElement_var path = PathUnder(destination, made);
  if (part && current) part->SetCurrentFeature(current);
  return path;
}

// A tool does its own import, with no publication test here; for anything else the publication
// test comes before the datum factory. A QORThrown from either import is flushed and leaves its
// text in the message, with null returned.
QORBaseUnknown_var QORMfSpecImportManager::CreateImported(const Contexts& contexts, const char* interfaceName,
                                                          int linkMode, QORUnicodeString& message, int* created) {
  const QORBaseUnknown_var selected = contexts.trimmed->GetLeaf();
  QORBaseUnknown_var made;
  if (const auto specImport = As<QORISpecImport>(selected)) {
    try {
      made =
          specImport->Import(contexts.source.Get(), contexts.target.Get(), interfaceName, linkMode, message, created);
    } catch (const QORThrown& thrown) {
      message = thrown->GetMessageText();
      thrown.Flush();
    }
  } else {
    int publicationMode = -1;
    const bool published = IsPublishedForLink(selected, linkMode, contexts.trimmed.Get(), publicationMode);
    try {
      // Both an import factory and a published selection are required, although the element itself
      // is made by the datum factory.
      if (ImportFactory() && published)
        made = CreateByDatumFactory(contexts, selected, interfaceName, linkMode, created);
    } catch (const QORThrown& thrown) {
      const std::uint32_t id = thrown->GetId();
      // Two identifiers get a message of their own: 0x20003 gives "VoidImportCreation" and 0x20004
      // "NotConnexImportCreation". Others keep the text they were thrown with.
      message = id == kVoidImport        ? AcquisitionMessage("VoidImportCreation")
                : id == kNotConnexImport ? AcquisitionMessage("NotConnexImportCreation")
                                         : thrown->GetMessageText();
      thrown.Flush();
    }
  }
  // Naming applies to both routes, once an element exists.
  if (made) NameAfterSelection(made, selected);
  return made;
}

// Creates the external reference, then decides whether the caller gets the new element or a
// sub-element of it. A null reference is returned as it is.
QORBaseUnknown_var QORMfSpecImportManager::CreateByDatumFactory(const Contexts& contexts,
                                                                const QORBaseUnknown_var& selected,
                                                                const char* interfaceName, int linkMode, int* created) {
  const auto datums = DatumFactory();
  if (!datums) return {};
  const QORBaseUnknown_var made(
      datums->CreateExternalReference(contexts.target.Get(), contexts.source.Get(), created, linkMode).Get());
  if (!made) return made;
  // A sketch or profile request keeps the whole element even when it does not answer that
  // interface; reducing it to a sub-element would lose the profile.
  const bool profile = interfaceName && (std::string_view(interfaceName) == "QORISketch" ||
                                         std::string_view(interfaceName) == "QORI2DProfile");
  // Asked for "QORLine", an element that does not answer it is replaced by its lowest sub-element.
  // The same happens when a sub-element was selected and only the base interface was asked, so
  // that a selected edge is not answered with a whole feature.
  const bool offered = Answers(made.Get(), interfaceName);
  // An element asked as a face, edge or vertex is answered by its sub-element.
  if ((!offered && !profile) || (As<QORIBRepAccess>(selected) && IsAnyInterface(interfaceName)))
    return LowestSubElementOf(made);
  return made;
}
