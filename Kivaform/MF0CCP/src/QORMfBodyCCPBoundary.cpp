// What the copy and the cut of a body or geometrical set take along.

#include "Host/Features/QORFormat.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORINavigateObject.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Modeler/Bodies/QORIBodyRequest.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Import/QORIZviImportFormat.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Kivaform/MF0CCP/QORMfBodyCCP.h"
#include "Kivaform/MF0CCP/QORMfCCPServices.h"
#include "Kivaform/MF0CCP/src/QORMfBodyCCPNames.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

using namespace QORMfBodyCCPNames;

namespace {

// Decides which objects go along when a body or geometrical set is copied or cut. The object list
// is both input and output: methods add to it in place and answer 1 to go on or 0 to decline.
// BoundaryExtract sorts the request by format into result, product or specification, and a
// specification asks the children in turn through their own copy and paste interface. Declining
// takes two forms: Refuse empties the whole selection, while RemoveFrom drops a single object and
// leaves the rest.
QORISpecObject_var PartOfBody(const QORISpecObject_var& body) {
  const auto mechanical = As<QORIMechanicalFeature>(body);
  return mechanical ? mechanical->GetPart() : QORISpecObject_var();
}

bool IsBodyOrSolidBody(const QORISpecObject_var& body) {
  const QORBaseUnknown_var object(body);
  return QORZvrSetServices::IsABody(object) == S_OK || QORZvrSetServices::IsASolidBody(object) == S_OK;
}

/// The name code that the body must offer for a copy in the flat view or in all views; 0 for other formats.
QORZviImportFormatName ViewFormatCode(const QORFormat* format) {
  if (QORFormatIs(format, kPrtResultFlat)) return QORZviImportFormatName(kFlatFormatCode);
  // The flat format is recognised above whatever this mode says. With the mode off, the all-views
  // formats yield no code, and BoundaryExtract then skips its view check for them.
  if (!QORUILevelManager::IRD_CCP_ALLVIEWS_MODE()) return QORZviImportFormatNone;
  if (QORFormatIs(format, kPrtResultAllViews)) return QORZviImportFormatName(kAllViewsFormatCode);
  if (QORFormatIs(format, kPrtResultWithLinkAllViews)) return QORZviImportFormatName(kLinkAllViewsFormatCode);
  return QORZviImportFormatNone;
}

// A body without the interface, or whose query fails, counts as not offering the format.
bool OffersImportFormat(const QORISpecObject_var& body, QORZviImportFormatName code) {
  const auto offer = As<QORIZviImportFormat>(body);
  QORListValQORBaseUnknown_var formats;
  if (!offer || FAILED(offer->GetAvailableFormats(formats))) return false;
  for (const QORBaseUnknown_var& entry : formats) {
    const auto data = As<QORZviImportFormatData>(entry);
    QORZviImportFormatName name = QORZviImportFormatNone;
    if (data && SUCCEEDED(data->GetFormatName(name)) && name == code) return true;
  }
  return false;
}

/// The imports that the body holds: those of its user view, else those below a geometrical set.
QORListValQORISpecObject_var ImportsOf(const QORISpecObject_var& body) {
  QORListValQORISpecObject_var imports;
  // The user view takes precedence even when it lists no import. A body that has no view and is no
  // geometrical set gives an empty list.
  if (const auto view = As<QORIUserViewComponents>(body)) {
    view->ListViewComponents("QORIMechanicalImportInternal", imports);
  } else if (QORZvrSetServices::IsAGS(QORBaseUnknown_var(body), 0) == S_OK) {
    if (const auto descendants = As<QORIDescendants>(body))
      imports = descendants->GetAllChildren("QORIMechanicalImportInternal");
  }
  return imports;
}

bool LiesInside(const QORBaseUnknown_var& delimiting, const QORISpecObject_var& feature) {
  return delimiting && QORMfGraphServices::IsInTreeDelimitation(delimiting, QORBaseUnknown_var(feature));
}

// An object that cannot be copied and pasted adds nothing and answers 1, so it does not block the
// copy of what holds it.
int ExtractThrough(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& objects,
                   const QORListValQORBaseUnknown_var& already, const QORFormat* format) {
  const auto ccp = object ? As<QORICutAndPastable>(object) : QORICutAndPastable_var();
  return ccp ? ccp->BoundaryExtract(objects, already, format) : 1;
}

// Also drops what other features of the selection had already put in the list.
int Refuse(QORListValQORBaseUnknown_var& objects) {
  objects.RemoveAll();
  return 0;
}

}  // namespace

int QORMfBodyCCP::BoundaryExtract(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                                  const QORFormat* format) const {
  const QORISpecObject_var body = GetFeature();
  if (!body) return 0;
  const QORBaseUnknown_var self(body);
  // The framework may ask a body more than once for one selection: it is listed once.
  if (objects.Locate(self) == 0) objects.Append(self);
  const QORISpecObject_var part = PartOfBody(body);
  // A view format concerns sheet metal bodies that offer it; any other body of a part cancels the
  // copy. The format is tested for null first because the null case is handled further down.
  if (part && format && ViewFormatCode(format) != QORZviImportFormatNone && !IsViewFormatAllowed(body, part, format))
    return Refuse(objects);

  const bool clipboard = IsClipboard(body->GetFeatContainer());
  // The body that the part reserves for external references cannot be copied out of the part. Its
  // clipboard copies are not tested.
  if (!clipboard && As<QORIWFSTool>(body)) {
    const auto prt = part ? As<QORIPrtPart>(part) : QORIPrtPart_var();
    const QORISpecObject_var external = prt ? prt->GetBodyForExternalReferences() : QORISpecObject_var();
    if (external && external == body) return Refuse(objects);
  }
  // Without a format the body alone is withdrawn and the rest of the selection stands. This must
  // precede the format comparisons below.
  if (!format) {
    RemoveFrom(objects, self);
    return 0;
  }
  if (IsResultFormat(format)) return ExtractAsResult(objects, already, format, body, clipboard);
  if (QORFormatIs(format, kProdCont)) return part ? ExtractAsProduct(objects, part) : 0;
  if (!QORFormatIs(format, kPrtCont)) {
    RemoveFrom(objects, self);
    return 0;
  }
  return ExtractAsSpecification(objects, already, format, body);
}

bool QORMfBodyCCP::IsViewFormatAllowed(const QORISpecObject_var& body, const QORISpecObject_var& part,
                                       const QORFormat* format) const {
  return QORKivaInternalServices::SheetMetal(QORBaseUnknown_var(part)) && IsBodyOrSolidBody(body) &&
         OffersImportFormat(body, ViewFormatCode(format));
}

// The product stands for the whole part, so it replaces everything gathered so far instead of
// joining it. When no product is found, the list is left as it was.
int QORMfBodyCCP::ExtractAsProduct(QORListValQORBaseUnknown_var& objects, const QORISpecObject_var& part) const {
  const auto product = QORZvrGetProductsFromPart(As<QORIPrtPart>(part));
  const auto asFeature = product ? As<QORISpecObject>(product) : QORISpecObject_var();
  if (!asFeature) return 0;
  objects.RemoveAll();
  objects.Append(QORBaseUnknown_var(asFeature));
  return 1;
}

// Checks the body and its direct children, lets the children add what they need, and ends with the
// base extraction. Children may already have added objects when a later one refuses, which is why
// refusal empties the list.
int QORMfBodyCCP::ExtractAsSpecification(QORListValQORBaseUnknown_var& objects,
                                         const QORListValQORBaseUnknown_var& already, const QORFormat* format,
                                         const QORISpecObject_var& body) const {
  // An instance of a feature that is itself an instance is not copied as specification. A clipboard copy is
  // by its making an instance of its source, which is checked when it is copied from its part.
  const QORISpecObject_var reference = body->GetReference();
  // If the body is an instance of B and B is an instance of C, the copy is refused; if B has no
  // reference of its own, it goes on.
  if (!IsClipboard(body->GetFeatContainer()) && reference && reference->GetReference()) return Refuse(objects);
  if (const auto descendants = As<QORIDescendants>(body)) {
    // Tested before the loop, so nothing is gathered for a body whose imports rule the copy out.
    if (!AreImportsCopyable(body)) return Refuse(objects);
    // With the import mode on, AreImportsCopyable has already judged the imports. With it off,
    // each import not yet listed must find its selected feature among what is being copied.
    const bool importsFollow = !QORUILevelManager::IRD_CCPIMPORT();
    for (const QORISpecObject_var& child : descendants->GetDirectChildren("QORISpecObject")) {
      if (!child) continue;
      const QORBaseUnknown_var asObject(child);
      if (As<QORIPrtBooleanOperation>(child)) {
        // Returns 0 without calling Refuse because the operand method has already adjusted the
        // list, and in one case keeps the rest of the selection.
        if (ExtractBooleanOperand(objects, already, format, body, child) == 0) return 0;
        continue;
      }
      const auto import = As<QORIMechanicalImportInternal>(child);
      if (importsFollow && import && objects.Locate(asObject) == 0) {
        const QORISpecObject_var selected = import->GetSelectedFeatureInSourceProduct();
        bool inside = selected && LiesInside(QORBaseUnknown_var(body), selected);
        // Objects listed earlier count as well. If the import selects a feature of body T, the
        // copy passes when T is already in the list at this moment and is refused when T would be
        // added later.
        for (int i = 1; selected && !inside && i <= objects.Size(); ++i) inside = LiesInside(objects[i], selected);
        if (!inside) return Refuse(objects);
        continue;
      }
      if (As<QORICutAndPastable>(child) && ExtractThrough(asObject, objects, already, format) == 0)
        return Refuse(objects);
    }
  }
  return ObjectCCP_SPEC::BoundaryExtract(objects, already, format);
}

// An import can follow when it knows its selected feature and depends on no context; a single one
// that fails blocks the body. With the mode off the answer is true, as the loop over the children
// does the check.
bool QORMfBodyCCP::AreImportsCopyable(const QORISpecObject_var& body) const {
  if (!QORUILevelManager::IRD_CCPIMPORT()) return true;
  for (const QORISpecObject_var& feature : ImportsOf(body)) {
    const auto import = As<QORIMechanicalImportInternal>(feature);
    if (import && (!import->GetSelectedFeatureInSourceProduct() || import->IsAContextualImport() != 0)) return false;
  }
  return true;
}

// The caller has already established that `operation` is a Boolean operation. An answer of 0 means
// that the list has been emptied or the body taken out of it; 1 lets the caller go on to the next
// child, whether or not the operand was added.
int QORMfBodyCCP::ExtractBooleanOperand(QORListValQORBaseUnknown_var& objects,
                                        const QORListValQORBaseUnknown_var& already, const QORFormat* format,
                                        const QORISpecObject_var& body, const QORISpecObject_var& operation) const {
  const QORISpecObject_var operand = As<QORIPrtBooleanOperation>(operation)->GetBody();
  const auto tool = operand ? As<QORIMechanicalTool>(operand) : QORIMechanicalTool_var();
  if (!tool) return 1;
  const QORISpecObject_var first = tool->GetFirstShapeFeature();
  const auto import = first ? As<QORIMechanicalImportInternal>(first) : QORIMechanicalImportInternal_var();
  const QORBaseUnknown_var asOperand(operand);
  // From here on the first shape feature tells two kinds of operand apart: one built in place, and
  // one that begins with an import and depends on where that import points.
  if (!import) {
    // A volume operation whose navigation does not show the operand does not take it along.
    const auto behavior = As<QORIMf3DBehavior2>(operation);
    if (behavior && behavior->IsAVolume() == S_OK) {
      const auto navigation = As<QORINavigateObject>(operation);
      if (!navigation || navigation->GetChildren().Locate(asOperand) == 0) return 1;
    }
    ExtractThrough(asOperand, objects, already, format);
    return 1;
  }
  const QORISpecObject_var selected = import->GetSelectedFeatureInSourceProduct();
  if (QORUILevelManager::IRD_CCPIMPORT()) {
    if (!selected || import->IsAContextualImport() != 0) return Refuse(objects);
    ExtractThrough(asOperand, objects, already, format);
    return 1;
  }
  // An external link takes out this body alone, so other selected objects can still be copied.
  if (As<QORIExternalLink>(first)) {
    RemoveFrom(objects, QORBaseUnknown_var(body));
    return 0;
  }
  if (!selected) return 1;
  // The operand's import must select something within the copied body itself; unlike the check on
  // direct children, objects listed earlier do not help.
  if (!LiesInside(QORBaseUnknown_var(body), selected)) return Refuse(objects);
  const QORBaseUnknown_var asImport(first);
  // The import is listed ahead of its operand, and once at most.
  if (objects.Locate(asImport) == 0) objects.Append(asImport);
  ExtractThrough(asOperand, objects, already, format);
  return 1;
}

// Outside the clipboard a body must export something to be copied as result. The exports are
// merely counted here: what is added to the list is left to the base extraction.
int QORMfBodyCCP::ExtractAsResult(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                                  const QORFormat* format, const QORISpecObject_var& body, bool clipboard) const {
  if (!clipboard) {
    QORListValQORBaseUnknown_var exports;
    if (const auto published = As<QORIMechanicalExport>(body)) published->ListExportedElements(exports);
    // A body pasted without link may also count the exports of its hybrid content, so it can pass
    // where its published ones alone are empty.
    if (QORZvrSetServices::IsABody(QORBaseUnknown_var(body)) == S_OK && QORFormatIs(format, kPrtResultWithOutLink))
      QORKivaInternalServices::AddExportsForHybridBody(body, exports);
    if (exports.Size() == 0) return Refuse(objects);
  }
  return ObjectCCP_SPEC::BoundaryExtract(objects, already, format);
}

// The part's main body cannot be cut: it is withdrawn and the rest of the selection stays.
int QORMfBodyCCP::BoundaryRemove(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                                 const QORFormat* format) const {
  const QORISpecObject_var body = GetFeature();
  if (!body) return 0;
  const QORBaseUnknown_var self(body);
  const QORISpecObject_var part = PartOfBody(body);
  const auto prt = part ? As<QORIPrtPart>(part) : QORIPrtPart_var();
  const QORIBasicTool_var main = prt ? prt->GetMainTool() : QORIBasicTool_var();
  if (main && As<QORISpecObject>(main) == body) {
    RemoveFrom(objects, self);
    return 0;
  }
  if (const auto tool = As<QORIMechanicalTool>(body)) {
    // For a body used by a Boolean operation, the operation is listed for removal and the base
    // removal is not run, so this method does not add the body itself.
    if (const QORISpecObject_var operation = QORMfCCPServices::GetBooleanOperationOfSolidTool(tool)) {
      objects.Append(QORBaseUnknown_var(operation));
      return 1;
    }
  }
  return ObjectCCP_SPEC::BoundaryRemove(objects, already, format);
}
