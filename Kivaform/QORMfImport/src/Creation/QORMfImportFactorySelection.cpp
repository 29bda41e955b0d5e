// The checks a selection passes before it is imported, and the search for an import that already brings
// the selected element into the part.

#include <algorithm>

#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Delegation/QORIFeatureAccess.h"
#include "Host/Modeler/ExternalLinks/QORIConnectable.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Product/QORIPrdContextInput.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfContextualPart.h"
#include "Kivaform/QORMfImport/QORIMfInput.h"
#include "Kivaform/QORMfImport/QORMfContextServices.h"
#include "Kivaform/QORMfImport/QORMfImportFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIZviAccess.h"

namespace {

constexpr const char* kSource = "Kivaform/QORMfImport/src/QORMfImportFactorySelection";
constexpr const char* kContextInputAttribute = "PrdInput";

/// The views under which the leaf of a selection can be imported.
struct LeafViews {
  QORBaseUnknown_var leaf;
  bool geometry = false, element3D = false, basicTool = false;
};

LeafViews ViewsOf(const QORBaseUnknown_var& leaf) {
  LeafViews views{leaf};
  if (!leaf) return views;
  const auto feature = As<QORISpecObject>(leaf);
  // A B-rep access stands for cells of a feature's result: it is imported as their kernel geometry.
  views.geometry = As<QORGeometry>(leaf) || As<QORIBRepAccess>(leaf);
  // Laws are never imported as 3D elements, nor sections as bodies.
  views.element3D = As<QORI3DGeometricalElement>(leaf) && !(feature && feature->IsSubTypeOf("WFSLaw"));
  views.basicTool = As<QORIBasicTool>(leaf) && !(feature && feature->IsSubTypeOf("WFSSection"));
  return views;
}

bool IsImportableLeaf(const LeafViews& views) {
  if (views.geometry || views.element3D || views.basicTool) return true;
  if (QORUILevelManager::BRepModePart() && As<QORIFeatureAccess>(views.leaf)) return true;
  return QORUILevelManager::ZviAccessFromPub() && As<QORIZviAccess>(views.leaf);
}

/// The parts from which the part imports, through its contextual-part extension.
QORListValQORISpecObject_var SourcePartsOf(const QORISpecObject_var& part) {
  QORListValQORISpecObject_var parts;
  if (const auto contextual = As<QORIMfContextualPart>(part)) contextual->ListSourceParts(parts);
  return parts;
}

void AppendMissing(QORListValQORISpecObject_var& into, const QORListValQORISpecObject_var& parts) {
  for (const QORISpecObject_var& part : parts)
    if (part && into.Locate(part) == 0) into.Append(part);
}

/// Raises when the target is among the ancestors, by import, of the parts of the list; the list grows as
/// their own sources are found.
void CheckNotSelfDescending(QORListValQORISpecObject_var parts, const QORISpecObject_var& target) {
  for (int index = 1; index <= parts.Size(); ++index) {
    const QORListValQORISpecObject_var sources = SourcePartsOf(parts[index]);
    if (sources.Locate(target) != 0) QORMfRaise<QORMfErrSelfDescendingImport>(QORRaiseSite::General, kSource, __LINE__);
    AppendMissing(parts, sources);
  }
}

/// Whether the import was made in the target context: the context its input's context input designates.
bool IsInContext(const QORISpecObject_var& import, const QORIProduct_var& context) {
  const QORISpecObject_var input = InputOf(import);
  const QORISpecAttribute_var attribute = input ? input->GetAttribute(kContextInputAttribute) : QORISpecAttribute_var();
  const auto contextInput = As<QORIPrdContextInput>(attribute ? attribute->GetObject() : QORBaseUnknown_var());
  QORBaseUnknown_var designated;
  if (contextInput) contextInput->GetContext(designated);
  return designated == QORBaseUnknown_var(context);
}

/// An object of the source path, seen as a connectable, is the connector's product.
bool PathHoldsProduct(const QORPathElement& source, const QORIConnector_var& connector) {
  const QORIConnectable_var product = connector->GetConnectable();
  if (!product) return false;
  for (int position = source.GetSize(); position >= 1; --position) {
    const auto connectable = As<QORIConnectable>(source.GetElement(position));
    if (connectable && connectable == product) return true;
  }
  return false;
}

/// The accesses a B-rep access stands for: its own list of accesses of its dimension.
QORListValQORBaseUnknown_var AccessesOf(const QORIBRepAccess_var& access) {
  return access->GetBRepsOfDimension(access->GetDimension());
}

}  // namespace

HRESULT QORMfImportFactory::CheckSelection(const QORPathElement* source, const QORPathElement* target, int linkMode) {
  if (!source || !target || source->IsEmpty() || target->IsEmpty()) return E_FAIL;
  const QORPathElement_var copy = source->Clone();
  const LeafViews views = ViewsOf(copy->GetLeaf());
  const bool withLink = QORMfContextServices::IsLinkWithContext(QORBaseUnknown_var(Container()), linkMode) != 0;
  HRESULT status = IsImportableLeaf(views) ? S_OK : E_FAIL;
  const bool linkable = As<QORILinkableObject>(views.leaf) || As<QORIBRepAccess>(views.leaf);
  if (SUCCEEDED(status) && withLink && !linkable) status = E_FAIL;
  if (FAILED(status)) {
    const auto error = QORMake<QORMfErrImportCreation>();
    error->SetNLSParameters({QORUnicodeString(QORFromUtf8(views.leaf ? views.leaf->IsA() : ""))});
    QORMfRaise(QORRaiseSite::General, kSource, __LINE__, *error);
  }

  const QORISpecObject_var sourcePart = PartOn(*source);
  const QORISpecObject_var targetPart = PartOn(*target);
  if (!sourcePart) return S_OK;
  if (targetPart && sourcePart == targetPart)
    QORMfRaise<QORMfErrSelfExternalizeImport>(QORRaiseSite::General, kSource, __LINE__);
  if (withLink && targetPart) {
    QORListValQORISpecObject_var parts;
    parts.Append(sourcePart);
    CheckNotSelfDescending(parts, targetPart);
  }
  if (targetPart && !QORZvrGetProductsFromPart(As<QORIPrtPart>(targetPart)) && !views.element3D)
    QORMfRaise(QORRaiseSite::General, kSource, __LINE__, *QORMake<QORMfErrImportQORShape>());
  return S_OK;
}

QORISpecObject_var QORMfImportFactory::FindExistingImport(const QORPathElement* source, const QORPathElement* target) {
  const auto container = As<QORIPrtContainer>(Container());
  const QORISpecObject_var part = container ? container->GetPart() : QORISpecObject_var();
  const auto contextual = As<QORIMfContextualPart>(part);
  QORListValQORISpecObject_var imports;
  if (!contextual || !source || source->IsEmpty()) return {};
  contextual->ListContextualImports(imports);
  if (imports.Size() == 0) return {};

  const QORBaseUnknown_var leaf = source->GetLeaf();
  QORIBRepAccess_var selectedAccess = As<QORIBRepAccess>(leaf);
  const QORBaseUnknown_var selected3D = As<QORI3DGeometricalElement>(leaf);
  if (selectedAccess) {
    const QORListValQORBaseUnknown_var accesses = AccessesOf(selectedAccess);
    if (accesses.Size() > 0)
      if (const auto first = As<QORIBRepAccess>(accesses[1])) selectedAccess = first;
  }
  const QORIProduct_var context = target && !target->IsEmpty() ? GetSpareProduct(target) : QORIProduct_var();

  for (const QORISpecObject_var& import : imports) {
    if (!import) continue;
    const bool inContext = IsInContext(import, context);
    const auto internal = As<QORIMechanicalImportInternal>(import);
    const auto connector = As<QORIConnector>(internal ? internal->GetRelayFeature() : QORBaseUnknown_var());
    if (!connector) continue;
    const QORBaseUnknown_var pointed = connector->GetConnectedObject();
    if (const auto pointedAccess = As<QORIBRepAccess>(pointed)) {
      if (!selectedAccess || pointedAccess->IsElementType(MfAxisElement)) continue;
      QORListValQORBaseUnknown_var candidates = AccessesOf(pointedAccess);
      candidates.Append(pointed);
      const bool same = std::any_of(candidates.begin(), candidates.end(), [&](const QORBaseUnknown_var& candidate) {
        return candidate == QORBaseUnknown_var(selectedAccess);
      });
      if (same && PathHoldsProduct(*source, connector)) return import;
      continue;
    }
    const bool matches =
        (pointed && selected3D && pointed == selected3D) || (pointed && As<QORGeometry>(pointed) && pointed == leaf);
    if (!matches || !inContext || !PathHoldsProduct(*source, connector)) continue;
    // An import that points at a publication is the answer; so is one whose selected product has no
    // publisher, which is every product of this host.
    return import;
  }
  return {};
}
