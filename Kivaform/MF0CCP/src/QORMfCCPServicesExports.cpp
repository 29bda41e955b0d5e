// The published elements of a copied body or geometrical set, pasted as imports into the copy that
// receives them, with their properties, colours, show state and names.

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0CCP/QORMfCCPFunctions.h"
#include "Kivaform/MF0CCP/QORMfCCPServices.h"
#include "Kivaform/MF0CCP/src/QORMf3DGeometricalElementCCPNames.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnFeatureServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

using QORMf3DGeometricalElementCCPNames::ContextOf;
using QORMf3DGeometricalElementCCPNames::kContextKeepNames;
using QORMf3DGeometricalElementCCPNames::KivoMessage;
using QORMf3DGeometricalElementCCPNames::ValuedAliasOf;

namespace {

// Copies the published geometry of a source body or set into a destination as unlinked imports, so
// that the results arrive but not the features that built them. CopyExports drives the work: it
// finds the source on its path, asks ElementsToExport for the list and for whether solids may go,
// filters that list, and creates one import per remaining element. The helpers then dress each
// import from its source element in a fixed sequence: properties, colours, show state, father,
// name. Apart from a refused volume, elements that do not qualify are passed over silently and the
// loop goes on.
constexpr const char* kSource = "Kivaform/MF0CCP/src/QORMfCCPServices";
/// The arguments of an import of a geometrical element: without link, its result computed, left where the
/// paste puts it.
constexpr int kWithoutLink = 0;
constexpr int kComputeResult = 1;
constexpr int kLeftUnplaced = 0;
/// What the import takes over from its source's result, and in which views.
constexpr int kPropertiesAndAttributes = 3;
constexpr int kBothViews = 0;
constexpr unsigned char kWithColours = 1;

/// Whether the element lets itself be copied in the format: its boundary holds at least one object.
bool IsCopyable(const QORBaseUnknown_var& element, const QORFormat* format) {
  // An element without the copy interface counts as not copyable, and so does one whose extraction
  // gives an empty boundary. Only the size of the boundary matters here; its content is dropped.
  const auto ccp = As<QORICutAndPastable>(element);
  QORListValQORBaseUnknown_var boundary;
  return ccp && ccp->BoundaryExtract(boundary, QORListValQORBaseUnknown_var(), format) && boundary.Size() > 0;
}

/// The source's colours go to the import by sub-element or as a whole, as the settings ask.
void CarryColours(const QORIMfInternalImportFactory_var& factory, const QORISpecObject_var& source,
                  const QORISpecObject_var& import) {
  const QORBaseUnknown_var object = import;
  // The two settings are asked separately, so both kinds of transfer can run for one import.
  if (QORZvrColorOnFeatureServices::IsColorSynchroRequieredBySettingsForNodes(object) == S_OK)
    factory->ReportViewProperties(import, source, kPropertiesAndAttributes, 0, 0, kBothViews);
  // The else belongs to this test alone: when the feature setting is off, RemoveColorProperties
  // runs even if the sub-element transfer above has just been done.
  if (QORZvrColorOnFeatureServices::IsColorSynchroRequieredBySettingsForFeature(object) == S_OK)
    QORZvrVisPropServices::ReportGraphicProperties(source, import, kWithColours);
  else
    QORZvrColorOnFeatureServices::RemoveColorProperties(import);
}

/// A hidden source gives a hidden import.
void CarryShowState(const QORISpecObject_var& source, const QORISpecObject_var& import) {
  const auto sourceProperties = As<QORIVisProperties>(source);
  const auto importProperties = As<QORIVisProperties>(import);
  QORVisPropertiesValues values;
  if (!sourceProperties || !importProperties ||
      sourceProperties->GetPropertiesAtt(values, QORVPShow, QORVPGlobalType) != S_OK)
    return;
  // Starting from the shown state means that a read which leaves the variable alone counts as
  // shown.
  QORShowAttribut show = QORShowAttr;
  // Only the hidden state is written. For a shown source the import keeps whatever state it was
  // created with.
  if (values.GetShow(show) == 0 && show == QORNoShowAttr)
    importProperties->SetPropertiesAtt(values, QORVPShow, QORVPGlobalType);
}

// Gives the import its father. An axis system is moved by changing its father through the
// destination's _FtrList attribute, whereas other imports are appended as last child. A
// destination without the descendants interface leaves these others where they were created.
void Aggregate(const QORISpecObject_var& import, const QORISpecObject_var& destination) {
  if (As<QORIMf3DAxisSystem>(import)) {
    const QORISpecAttrKey_var key = AttributeKeyOf(destination, "_FtrList");
    import->ChangeFather(QORISpecAttrKey_var(), destination, key);
  } else if (const auto children = As<QORIDescendants>(destination)) {
    children->Append(import);
  }
}

// Gives the import a name derived from the source's alias, as worked out by
// FindAppropriateNameForNewInstance for this container and format. It is skipped when the source
// has no valued alias or when the paste context asks to keep names.
void NameAfterSource(const QORIContainer_var& container, const QORFormat* format, const QORISpecObject_var& source,
                     const QORISpecObject_var& import) {
  if (ValuedAliasOf(source).IsEmpty() || ContextOf(container) == kContextKeepNames) return;
  const auto sourceAlias = As<QORIAlias>(source);
  QORUnicodeString name;
  FindAppropriateNameForNewInstance(container, format, sourceAlias ? sourceAlias->GetAlias() : QORUnicodeString(), name,
                                    import);
  // An empty proposal leaves the import's present name in place.
  if (const auto alias = As<QORIAlias>(import); alias && !name.IsEmpty()) alias->SetAlias(name);
}

/// The elements to paste, and whether solids are among them.
QORListValQORBaseUnknown_var ElementsToExport(const QORISpecObject_var& source, const QORISpecObject_var& destination,
                                              bool& withSolids) {
  QORListValQORBaseUnknown_var elements;
  // A body as destination has its own way of collecting exports and accepts solids, but a single
  // volume in the list refuses the whole paste. The check runs before CopyExports creates its
  // first import, so a refusal leaves no half-made paste behind.
  if (QORZvrSetServices::IsABody(destination) == S_OK) {
    QORKivaInternalServices::AddExportsForHybridBody(source, elements);
    withSolids = true;
    for (const QORBaseUnknown_var& element : elements)
      if (IsAVolume(element)) QORMfRaiseCCP(kSource, KivoMessage("MfErrVolumeInHybridBody"));
    return elements;
  }
  if (const auto exports = As<QORIMechanicalExport>(source)) exports->ListExportedElements(elements);
  // Outside the body case, solids are kept only when the destination is not a mechanical tool.
  withSolids = !As<QORIMechanicalTool>(destination);
  return elements;
}

}  // namespace

// Does nothing when an argument is null, when the container has no import factory, or when no
// exporting tool lies on the source path. The caller gets no return value to tell these cases from
// a paste of zero elements.
void QORMfCCPServices::CopyExports(const QORPathElement* sourcePath, const QORPathElement* targetPath,
                                   const QORIContainer_var& container, const QORFormat* format,
                                   const QORISpecObject_var& destination) {
  if (!sourcePath || !targetPath || !container || !format || !destination) return;
  const auto factory = As<QORIMfInternalImportFactory>(container);
  const QORISpecObject_var source = As<QORISpecObject>(sourcePath->Search(QORIBasicTool::IID()));
  if (!factory || !source || !As<QORIMechanicalExport>(source)) return;
  bool withSolids = false;
  const QORListValQORBaseUnknown_var elements = ElementsToExport(source, destination, withSolids);
  for (const QORBaseUnknown_var& element : elements) {
    if (!element || (!withSolids && IsASolid(element)) || !IsCopyable(element, format)) continue;
    if (!As<QORI3DGeometricalElement>(element) || IsInactive(element)) continue;
    // Each element needs a path of its own that ends in it, so the source path is cloned for each
    // turn of the loop and the caller's path stays unchanged.
    QORPathElement_var path = sourcePath->Clone();
    path->InitToTopElement();
    path->AddChildElement(element.Get());
    const QORISpecObject_var import = factory->CreateImportFromGeometricalElement(
        path.Get(), kWithoutLink, kComputeResult, targetPath, kLeftUnplaced);
    // A failed import drops this element only; imports made in earlier turns stay.
    if (!import) continue;
    const QORISpecObject_var feature = As<QORISpecObject>(element);
    // A second, non-const handle on the same import for CopyProperties. The later steps go on
    // using import.
    QORISpecObject_var copy = import;
    CopyProperties(feature, copy);
    CarryColours(factory, feature, import);
    CarryShowState(feature, import);
    Aggregate(import, destination);
    NameAfterSource(container, format, feature, import);
  }
}
