// What the copy and the cut of a 3D geometrical element take along.

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecObjServices.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Modeler/CopyPaste/QORIMechanicalCCP.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Product/QORICst.h"
#include "Kivaform/MF0CCP/QORMf3DGeometricalElementCCP.h"
#include "Kivaform/MF0CCP/QORMfCCPServices.h"
#include "Kivaform/MF0CCP/src/QORMf3DGeometricalElementCCPNames.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"

using namespace QORMf3DGeometricalElementCCPNames;

namespace {

/// An import is copied as specification only with the feature it selects, or, where imports are copied
/// themselves, when it selects one outside any context.
bool IsImportRefused(const QORIMechanicalImportInternal_var& import, const QORListValQORBaseUnknown_var& objects) {
  // The two settings treat an import without a selected feature in opposite ways: where imports
  // are not copied themselves it is accepted, and where they are it is refused.
  const QORISpecObject_var selected = import->GetSelectedFeatureInSourceProduct();
  // Locate gives 0 for an object not in the list, so an import whose selected feature is not being
  // copied with it is refused.
  if (!QORUILevelManager::IRD_CCPIMPORT()) return selected && objects.Locate(selected) == 0;
  return !selected || import->IsAContextualImport() != 0;
}

/// The number of a tool's children; 0 when it is no father.
int ChildCountOf(const QORISpecObject_var& tool) {
  // RemoveImport relies on this count to see whether an import is the last thing in its tool.
  const auto descendants = tool ? As<QORIDescendants>(tool) : QORIDescendants_var();
  return descendants ? descendants->GetNumberOfChildren() : 0;
}

int RemoveThrough(const QORISpecObject_var& tool, QORListValQORBaseUnknown_var& objects,
                  const QORListValQORBaseUnknown_var& already, const QORFormat* format) {
  // The tool's own copy-paste object decides what leaves with it. A tool without one adds nothing
  // and answers 0.
  const auto ccp = As<QORICutAndPastable>(tool);
  return ccp ? ccp->BoundaryRemove(objects, already, format) : 0;
}

}  // namespace

int QORMf3DGeometricalElementCCP::BoundaryExtract(QORListValQORBaseUnknown_var& objects,
                                                  const QORListValQORBaseUnknown_var& already,
                                                  const QORFormat* format) const {
  // The format decides what is taken: the specification, the result, or the product. An element
  // that cannot follow the format is taken out of the list, so the others can still be copied.
  const QORISpecObject_var feature = GetFeature();
  if (!feature) return 0;
  const QORIContainer_var container = feature->GetFeatContainer();
  // Read once, because elements in the clipboard skip several of the tests below that apply to
  // elements in a part.
  const bool clipboard = IsClipboard(container);
  // A mark left by an earlier paste is never copied along.
  if (!clipboard)
    for (const char* mark : {kToolAggregated, kSetAggregated, kVolume, kOrderedSetAggregated})
      RemoveMark(feature, mark);

  const QORBaseUnknown_var self(feature);
  if (QORFormatIs(format, kPrtCont)) {
    // Asked through the interface of the feature, so a more specific extension can give its own
    // answer instead of the 1 of this class.
    const auto ccp = As<QORIMechanicalCCP>(feature);
    if (ccp && ccp->CanBeCopied() == 0) {
      RemoveFrom(objects, self);
      return 0;
    }
  } else if (IsAZvrPad(self)) {
    // Only formats other than kPrtCont exclude such an object; for kPrtCont, CanBeCopied decides
    // instead.
    RemoveFrom(objects, self);
    return 1;
  }
  if (!format) {
    RemoveFrom(objects, self);
    return 0;
  }
  if (QORFormatIs(format, kPrtCont)) return ExtractAsSpecification(objects, already, format, feature);
  if (QORFormatIs(format, kPrtResult) || QORFormatIs(format, kPrtResultWithOutLink)) {
    // Elements already in the clipboard are not asked again whether their result can be copied.
    if (!clipboard && QORMfCCPServices::CanBeCopiedARorARWL(feature) == 0) {
      RemoveFrom(objects, self);
      return 1;
    }
    return ObjectCCP_SPEC::BoundaryExtract(objects, already, format);
  }
  // From the clipboard the list stays as it is and the answer is 0, because the product is found
  // through the part that holds the element.
  if (QORFormatIs(format, kProdCont)) return clipboard ? 0 : ExtractAsProduct(objects, feature);
  // A format handled by none of the cases above takes nothing of this element.
  RemoveFrom(objects, self);
  return 0;
}

int QORMf3DGeometricalElementCCP::ExtractAsSpecification(QORListValQORBaseUnknown_var& objects,
                                                         const QORListValQORBaseUnknown_var& already,
                                                         const QORFormat* format,
                                                         const QORISpecObject_var& feature) const {
  const QORIContainer_var container = feature->GetFeatContainer();
  // The clipboard's content skips the tests below, which concern an element still standing in its
  // part.
  if (IsClipboard(container)) return ObjectCCP_SPEC::BoundaryExtract(objects, already, format);
  const QORBaseUnknown_var self(feature);
  // Reference planes exist in each part by themselves, and slave geometry depends on its master,
  // so neither is copied alone. The cut treats a slave differently: BoundaryRemove brings in the
  // master.
  if (IsReferencePlaneOf(feature, PartOfContainer(container)) || As<QORISlaveGeometry>(feature)) {
    RemoveFrom(objects, self);
    return 1;
  }
  if (const auto import = As<QORIMechanicalImportInternal>(feature); import && IsImportRefused(import, objects)) {
    RemoveFrom(objects, self);
    return 1;
  }
  return ObjectCCP_SPEC::BoundaryExtract(objects, already, format);
}

int QORMf3DGeometricalElementCCP::ExtractAsProduct(QORListValQORBaseUnknown_var& objects,
                                                   const QORISpecObject_var& feature) const {
  const QORISpecObject_var part = PartOfContainer(feature->GetFeatContainer());
  const auto product = part ? QORZvrGetProductsFromPart(As<QORIPrtPart>(part)) : QORIProduct_var();
  const auto asFeature = product ? As<QORISpecObject>(product) : QORISpecObject_var();
  // Tested before the list is emptied, so a part without a product leaves the selection intact.
  if (!asFeature) return 0;
  // The product replaces the whole selection, not just this element: a list of three elements ends
  // with one entry.
  objects.RemoveAll();
  objects.Append(asFeature);
  return 1;
}

int QORMf3DGeometricalElementCCP::BoundaryRemove(QORListValQORBaseUnknown_var& objects,
                                                 const QORListValQORBaseUnknown_var& already,
                                                 const QORFormat* format) const {
  const QORISpecObject_var feature = GetFeature();
  if (!feature) return 0;
  const QORBaseUnknown_var self(feature);
  // Several exits come before the framework's own removal, so the order of the tests counts:
  // reference planes, aggregated elements, slaves, imports, and then ordinary geometry.
  const QORISpecObject_var part = PartOfContainer(feature->GetFeatContainer());
  // Reference planes are never removed.
  if (IsReferencePlaneOf(feature, part)) {
    RemoveFrom(objects, self);
    return 0;
  }
  // An element aggregated under another element goes only with it.
  const QORISpecObject_var father = feature->GetFather();
  // If the father is in the list, the element stays and leaves with it. If only the element was
  // picked, Locate gives 0 for the father and the element is taken out of the cut.
  if (As<QORIGeometricalElement>(feature) && father && As<QORIGeometricalElement>(father) &&
      objects.Locate(QORBaseUnknown_var(father)) == 0) {
    RemoveFrom(objects, self);
    return 0;
  }
  if (const auto slave = As<QORISlaveGeometry>(feature)) {
    // The master is added so that the slave does not go without it. A slave that names no master
    // goes on as ordinary geometry.
    if (const QORISpecObject_var master = slave->IsSlaveTo()) {
      objects.Append(master);
      return 1;
    }
  }
  const auto import = As<QORIMechanicalImportInternal>(feature);
  // Only an import that is really imported takes the separate way; another is removed like
  // ordinary geometry, including the constraints below.
  if (import && import->IsImported()) return RemoveImport(objects, already, format, feature, part);

  // The constraints are added after this call, so they are not part of the list the framework
  // works on here.
  const int answer = ObjectCCP_SPEC::BoundaryRemove(objects, already, format);
  // Constraints built on the removed geometry go with it.
  if (const auto element = As<QORIGeometricalElement>(feature))
    for (const QORISpecObject_var& brep : element->GetBRepFeatures(""))
      if (const QORISpecObject_var constraint = brep ? brep->GetFather() : QORISpecObject_var();
          constraint && As<QORICst>(constraint))
        objects.Append(constraint);
  return answer;
}

int QORMf3DGeometricalElementCCP::RemoveImport(QORListValQORBaseUnknown_var& objects,
                                               const QORListValQORBaseUnknown_var& already, const QORFormat* format,
                                               const QORISpecObject_var& feature,
                                               const QORISpecObject_var& part) const {
  // The framework's answer stands unless the removal passes on to the tool, whose answer then
  // replaces it.
  int answer = ObjectCCP_SPEC::BoundaryRemove(objects, already, format);
  const QORBaseUnknown_var self(feature);
  // Searches backwards for the lists of imports that hold this feature; the owner of such a list
  // is the tool it was imported into.
  const auto listing = feature->InverseAttrLink("QORIMechanicalExport", "ListOfImports", nullptr);
  const auto prt = part ? As<QORIPrtPart>(part) : QORIPrtPart_var();
  if (listing.Size() == 0) {
    // The only import of the body for external references: the body goes instead.
    const QORISpecObject_var body = prt ? prt->GetBodyForExternalReferences() : QORISpecObject_var();
    const QORISpecObject_var father = feature->GetFather();
    // The last test matters when the body is already being removed: it would otherwise be asked a
    // second time. With two children in the body, only the import goes.
    if (body && father == body && ChildCountOf(body) == 1 && objects.Locate(QORBaseUnknown_var(body)) == 0) {
      RemoveFrom(objects, self);
      return RemoveThrough(body, objects, already, format);
    }
    return 1;
  }
  // The list counts from 1, and only the first owner found is handled.
  const QORISpecObject_var tool = listing[1]->GetOwner();
  const auto mainTool = prt ? prt->GetMainTool() : QORIBasicTool_var();
  const int children = ChildCountOf(tool);
  // A tool whose single child is this import would be left empty, so it is removed in its place.
  // The part's main tool must stay, and then neither branch applies and the framework's answer
  // holds.
  if (children == 1 && !(mainTool && As<QORISpecObject>(mainTool) == tool)) {
    RemoveFrom(objects, self);
    answer = RemoveThrough(tool, objects, already, format);
    // RemoveThrough works out what leaves with the tool; the tool itself is added to the list
    // afterwards.
    objects.Append(tool);
  } else if (children > 1) {
    // The tool has other children and stays, so the import has to be taken out of its list by
    // hand.
    const auto access = As<QORISpecAttrAccess>(tool);
    const QORISpecAttrKey_var key = access->GetAttrKey("ListOfImports");
    if (const int position = access->LocateSpecObject(key, feature.Get()); position > 0)
      access->UnsetAttributeValue(key, position);
    // The tool's children and its imports are counted apart. With three children and one import,
    // the list drops from 1 to 0 and the tool stops being a receiver of imports; with two imports,
    // one remains and the attribute is kept.
    if (access->GetListSize(key) == 0) {
      tool->RemoveAttribute("ListOfImports");
      // The old reference is cleared before the tool is plugged back onto its own start-up, so it
      // does not stay tied to both.
      QORSpecObjServices::ChangeReference(tool, QORISpecObject_var(), 1);
      QORSpecObjServices::PlugInstanceToReference(tool, tool->GetStartUp(), -1);
    }
  }
  return answer;
}
