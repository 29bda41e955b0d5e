// The import of a whole body or geometrical set of another part: the check against loops between parts, the
// position and new tool from the destination's import factory, and the finishing of that tool.

#include "Kivaform/QORMfImport/QORMfSpecImportMechanicalTool.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORMfImport/QORIMfContextualPart.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Kivaform/QORMfImport/QORMfContextServices.h"
#include "Kivaform/QORMfImport/src/QORMfImportPlacedCopy.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"

// Imports a whole tool of one part into another by way of the factory found on the destination's
// container. CheckImport refuses tools that export nothing and raises on an import that would
// close a loop between parts. GetImportPosition asks the factory for the placement, and
// GetImportedBody uses it to build a preview. Import has the factory create the new tool, and then
// cleans it, attaches it where needed and gives it its properties. Import does not repeat the
// checks, so a caller that needs them has to run CheckImport first.
QOR_REGISTER(QORMfSpecImportMechanicalTool)
    .Kind(2)
    .Extends("MechanicalTool", "HybridBody")
    .Component("Kivaform")
    .Answers<QORISpecImport>();

namespace {

constexpr const char* kSource = "Kivaform/QORMfImport/src/QORMfSpecImportMechanicalTool";
/// The copy-paste context of a component left to delete.
constexpr std::int32_t kComponentToBeDeleted = 5;

// A null tool or one without exports gives an empty list, so callers test for that before they
// read element 1, the first in these lists.
QORListValQORBaseUnknown_var ExportsOf(const QORBaseUnknown_var& tool) {
  QORListValQORBaseUnknown_var elements;
  if (const auto exports = As<QORIMechanicalExport>(tool)) exports->ListExportedElements(elements);
  return elements;
}

/// Raises when the destination is among the parts that the source part imports from, however indirectly.
void CheckNotSelfDescending(const QORISpecObject_var& sourcePart, const QORISpecObject_var& destinationPart) {
  // The list grows while it is walked, so Size is read again on each turn. If A imports from B and
  // B from C, it goes from A to A, B and then A, B, C, and a destination C raises at index 2, when
  // the sources of B are listed.
  QORListValQORISpecObject_var reached{sourcePart};
  for (int index = 1; index <= reached.Size(); ++index) {
    QORListValQORISpecObject_var sources;
    if (const auto contextual = As<QORIMfContextualPart>(reached[index])) contextual->ListSourceParts(sources);
    // Only the sources of a part are compared with the destination, never the starting part
    // itself. CheckImport has to rule out equal parts beforehand.
    if (sources.Locate(destinationPart) != 0)
      QORMfRaise<QORMfErrSelfDescendingImport>(QORRaiseSite::General, kSource, __LINE__);
    // Duplicates have to go on each turn: two parts reached through each other would otherwise be
    // appended again and again, and the walk would not end.
    reached.Append(sources);
    reached.RemoveDuplicates();
  }
}

/// The import factory of the container of the first feature of the destination.
QORIMfInternalImportFactory_var FactoryOn(const QORPathElement& destination) {
  // The factory is null when the destination holds no feature or when its container answers no
  // import factory; the caller has to test for it.
  const auto feature = As<QORISpecObject>(destination.Search(QORISpecObject::IID()));
  return feature ? As<QORIMfInternalImportFactory>(feature->GetFeatContainer()) : QORIMfInternalImportFactory_var();
}

/// The components that the factory marked for deletion leave the new tool.
void RemoveComponentsToDelete(const QORISpecObject_var& tool) {
  const auto descendants = As<QORIDescendants>(tool);
  if (!descendants) return;
  // The walk goes from the last position to the first, because removing a child moves those after
  // it up by one. Going upwards would skip the child that follows a removed one.
  for (int position = descendants->GetNumberOfChildren(); position >= 1; --position) {
    const QORISpecObject_var child = descendants->GetChildAtPosition(position);
    const auto context = As<QORIIdentifyContext>(child);
    std::int32_t kind = 0;
    // A child without a context, or whose value cannot be read, is kept.
    if (context && SUCCEEDED(context->GetFirstValue(kind)) && kind == kComponentToBeDeleted)
      descendants->RemoveChild(child);
  }
}

/// The new tool's document is saved together with the source tool's.
void SaveSourceDocumentWith(const QORBaseUnknown_var& made, const QORBaseUnknown_var& tool) {
  const auto madeLinkable = As<QORILinkableObject>(made);
  const auto toolLinkable = As<QORILinkableObject>(tool);
  if (!madeLinkable || !toolLinkable) return;
  const QORHandle<QORDocument> madeDocument = madeLinkable->GetDocument();
  const QORHandle<QORDocument> toolDocument = toolLinkable->GetDocument();
  // Nothing is linked unless both tools have a document, and that is not reported as an error.
  if (madeDocument && toolDocument) madeDocument->SetDocumentToSave(toolDocument.Get());
}

void CopyPropertiesOnto(const QORBaseUnknown_var& from, const QORBaseUnknown_var& onto) {
  const auto source = As<QORIProperty>(from);
  const auto target = As<QORIProperty>(onto);
  if (!source || !target) return;
  for (const QORString& name : source->ListProperties()) {
    QORPropertyValue value;
    // A property that cannot be read is skipped and the rest are still copied, so one bad property
    // does not stop the import.
    if (SUCCEEDED(source->GetProperty(name.c_str(), value))) target->SetProperty(name.c_str(), value);
  }
}

}  // namespace

HRESULT QORMfSpecImportMechanicalTool::CheckImport(const QORPathElement* source, const QORPathElement* destination,
                                                   const char*, int, QORUnicodeString&) {
  if (!source || !destination) return E_FAIL;
  const QORBaseUnknown_var tool = source->Search(QORIMechanicalTool::IID());
  // A path without a tool is outside this check and passes, whereas a tool that exports nothing is
  // refused, since there would be nothing to import.
  if (!tool) return S_OK;
  if (ExportsOf(tool).IsEmpty()) return E_FAIL;
  const QORISpecObject_var sourcePart = PartOn(*source);
  const QORISpecObject_var destinationPart = PartOn(*destination);
  if (!sourcePart) return S_OK;
  // Equal parts get an error of their own, and this test has to come before the walk, which does
  // not look at the starting part.
  if (sourcePart == destinationPart)
    QORMfRaise<QORMfErrSelfExternalizeImport>(QORRaiseSite::General, kSource, __LINE__);
  CheckNotSelfDescending(sourcePart, destinationPart);
  return S_OK;
}

HRESULT QORMfSpecImportMechanicalTool::GetImportPosition(const QORPathElement* source,
                                                         const QORPathElement* destination,
                                                         QORMathTransformation& transformation) {
  if (!source || !destination) return E_FAIL;
  // Without a factory the transformation stays as the caller passed it and the answer is still
  // S_OK, so it must hold a usable value before the call.
  if (const auto factory = FactoryOn(*destination)) transformation = factory->ComputePositioning(source, destination);
  return S_OK;
}

QORBody_var QORMfSpecImportMechanicalTool::GetImportedBody(const QORPathElement* source,
                                                           const QORPathElement* destination) {
  if (!source || !destination) return {};
  QORMathTransformation placement;
  GetImportPosition(source, destination, placement);
  const QORListValQORBaseUnknown_var exports = ExportsOf(source->Search(QORIMechanicalTool::IID()));
  // The preview shows only the first exported element, even when the tool exports several. Without
  // one, the result body is null.
  const auto element = exports.IsEmpty() ? QORIGeometricalElement_var() : As<QORIGeometricalElement>(exports[1]);
  const QORBody_var result = element ? element->GetBodyResult() : QORBody_var();
  // The preview goes into the geometry of the part that receives the import, where it is shown.
  return QORMfImportPlacedCopy(QORMfBRepServices::GetGeoFactory(PartOn(*destination)), result, placement);
}

QORBaseUnknown_var QORMfSpecImportMechanicalTool::Import(const QORPathElement* source,
                                                         const QORPathElement* destination, const char*, int linkMode,
                                                         QORUnicodeString&, int* created) {
  if (!source || !destination) return {};
  const QORISpecObject_var part = PartOn(*destination);
  const QORIContainer_var container = part ? part->GetFeatContainer() : QORIContainer_var();
  const auto factory = As<QORIMfInternalImportFactory>(container);
  if (!factory) return {};
  // The container takes part in this decision: the link mode asked for is passed on together with
  // it, and the factory gets the outcome.
  const int withLink = QORMfContextServices::IsLinkWithContext(QORBaseUnknown_var(container), linkMode);
  const QORISpecObject_var made = factory->CreateImportFromTool(source, withLink, 1, destination);
  if (!made) return {};
  // The count is written only when a tool was made. On the earlier returns it keeps its old value,
  // so callers have to set it beforehand.
  if (created) *created = 1;
  const QORBaseUnknown_var tool(Identity());
  RemoveComponentsToDelete(made);
  SaveSourceDocumentWith(QORBaseUnknown_var(made), tool);
  // A tool that the factory already placed under a father stays there. Only one without a father
  // is appended to the part, which avoids giving it a second place in the tree.
  if (!made->GetFather())
    if (const auto descendants = As<QORIDescendants>(part)) descendants->Append(made);
  CopyPropertiesOnto(tool, QORBaseUnknown_var(made));
  return QORBaseUnknown_var(made);
}
