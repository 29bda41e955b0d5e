// Imports of what is smaller or other than a whole geometrical element: a selected face, edge or vertex of
// another result, a feature access, a public access, bare kernel geometry; the positioned copy of a source
// body, and the relinking of an import to a new source.

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Delegation/QORIFeatureAccess.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Import/QORIMfBodyFactory.h"
#include "Host/Modeler/Naming/QORIMfScopeAccess.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORMfImport/QORMfImportFactory.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORMfImport/QORZvrImportCreationServices.h"
#include "Kivaform/QORMfImport/src/QORMfImportAccessOfRelay.h"
#include "Kivaform/QORMfImport/src/QORMfImportConfiguration.h"
#include "Kivaform/QORMfImport/src/QORMfImportPlacedCopy.h"
#include "Kivaform/QORZvrBrepAccess/QORIZviAccess.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

/// The positioning matrix of an import: the three vectors of its linear part, then its translation.
constexpr int kPositioningSize = 12;

bool IsEmpty(const QORPathElement* path) { return !path || path->IsEmpty(); }

using QORMfFamilyErrors::IsFamilyError;

/// The selected sub-element: the B-rep access the path ends with, else the linkable object on it.
QORBaseUnknown_var SelectedElement(const QORPathElement& source) {
  // Only the leaf is tried as an access, so one lying higher on the path is passed over. The
  // answer is null when the path holds no linkable object either.
  if (const auto access = As<QORIBRepAccess>(source.GetLeaf())) return access;
  return source.Search(QORILinkableObject::IID());
}

/// The transformation that the import's attribute "PositioningMatrix" stores; the identity when unset.
QORMathTransformation StoredPositioning(const QORISpecObject_var& import) {
  const auto access = As<QORISpecAttrAccess>(import);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, "PositioningMatrix");
  // A list that does not hold exactly 12 values is treated as unset: with 9, the linear part alone
  // is not applied and the default transformation comes back.
  if (!key || access->GetListSize(key) != kPositioningSize) return {};
  const QORRawColldouble values = access->GetListOfDoubles(key);
  const QORMathVector first(values[1], values[2], values[3]), second(values[4], values[5], values[6]),
      third(values[7], values[8], values[9]);
  return QORMathTransformation(QORMath3x3Matrix(first, second, third),
                               QORMathVector(values[10], values[11], values[12]));
}

}  // namespace

// Walks the path from its leaf up to position 1 and stops at the first kernel geometry, so the
// deepest one wins: on a path of three elements the order is 3, 2, 1. Null means the path holds
// none.
QORBaseUnknown_var QORMfImportFactory::KernelGeometryOn(const QORPathElement& path) {
  for (int position = path.GetSize(); position >= 1; --position)
    if (const auto geometry = As<QORGeometry>(path.GetElement(position))) return geometry;
  return {};
}

// Links a finished import to what was selected, through an input that is either direct or
// contextual. A null input is not reported: the import then keeps its result without a link.
void QORMfImportFactory::LinkSelection(const QORISpecObject_var& feature, const QORPathElement* source,
                                       const QORPathElement* target, bool contextualOnly) {
  QORISpecObject_var input;
  // With contextualOnly set, neither the preference nor the products are consulted. Otherwise the
  // contextual input is chosen only when the direct preference is off and both paths share a root
  // product.
  if (!contextualOnly && (DirectLinkPreferenceIsSet() || !GetCommonRootProduct(source, target)))
    input = CreateDirectInput(source, target);
  else
    input = CreateContextualInput(source, target, QORBaseUnknown_var());
  // The last argument is the flat-view flag, which LinkToSourceBody sets to 1 for an unfolded
  // view; a selection passes 0.
  if (input) AttachInputToImport(feature, input, source, 0);
}

// Makes the feature first, fills it with a positioned copy of the selection, links it and inserts
// it last. A linkMode of 0 gives a non-associative copy without input; any other value gives an
// associative one and attempts the link. An empty path or a refused feature returns null, while a
// failed copy is thrown on to the caller.
QORISpecObject_var QORMfImportFactory::CreateImportFromBRep(const QORPathElement* source, int linkMode,
                                                            const QORPathElement* target) {
  if (IsEmpty(source)) return {};
  const QORBaseUnknown_var selected = SelectedElement(*source);
  const QORISpecObject_var feature = QORZvrImportCreationServices::CreateFeature(Container(), QORBody_var(), selected);
  if (!feature) return {};
  const QORMathTransformation transformation = ComputePositioning(source, target);
  QORMfImportConfiguration configuration(feature);
  try {
    QORListValQORBaseUnknown_var elements;
    elements.Append(selected);
    QORMfImportServices::CreateResult(feature, elements, transformation,
                                      linkMode == 0 ? MfImportNotAssociative : MfImportAssociative,
                                      configuration.Get());
    configuration.StoreAndRelease();
  } catch (const QORThrown& thrown) {
    // Only a family error undoes the work here: the configuration is let go before the feature it
    // was opened on is removed. Other errors are passed on with no such step.
    if (IsFamilyError(thrown)) {
      configuration.Release();
      RemoveHalfMade(feature);
    }
    throw;
  }
  if (linkMode != 0) LinkSelection(feature, source, target, false);
  Insert(feature);
  return feature;
}

// linkFlag decides on the link alone: the copy is made with the non-associative option even when
// an input gets attached.
QORISpecObject_var QORMfImportFactory::CreateImportFromFeatureAccess(const QORPathElement* source,
                                                                     const QORPathElement* target, int linkFlag) {
  if (IsEmpty(source)) return {};
  const auto access = As<QORIFeatureAccess>(source->Search(QORIFeatureAccess::IID()));
  if (!access) return {};
  const QORBody_var body = access->GetBody();
  const QORISpecObject_var feature =
      QORZvrImportCreationServices::CreateFeature(Container(), body, QORMfTopoServices::GetBodyGeometry(body, 1, -1));
  return CompleteAccessImport(feature, access, source, target, MfImportNotAssociative, linkFlag);
}

// In contrast to the feature access, the copy is associative whatever linkFlag says. Geometry and
// body are both read before the feature is created, so a refusal by the access leaves no feature
// to remove.
QORISpecObject_var QORMfImportFactory::CreateImportFromAccess(const QORPathElement* source,
                                                              const QORPathElement* target, int linkFlag) {
  if (IsEmpty(source)) return {};
  const auto access = As<QORIZviAccess>(source->Search(QORIZviAccess::IID()));
  if (!access) return {};
  QORGeometry_var geometry;
  QORBody_var body;
  int code = 0;
  // Both signals have to agree: a succeeding HRESULT with a code of 3 is still a refusal.
  if (FAILED(access->GetGeometry(geometry, code, 0)) || code != 0) return {};
  if (FAILED(access->GetBody(body, code, 0)) || code != 0) return {};
  const QORISpecObject_var feature = QORZvrImportCreationServices::CreateFeature(Container(), body, geometry);
  return CompleteAccessImport(feature, access, source, target, MfImportAssociative, linkFlag);
}

// Common end of the two access imports, which also tests the feature for null on their behalf.
// When a link is wanted, LinkSelection gets contextualOnly as true, so the direct-link preference
// has no say here as it does in CreateImportFromBRep.
QORISpecObject_var QORMfImportFactory::CompleteAccessImport(const QORISpecObject_var& feature,
                                                            const QORBaseUnknown_var& access,
                                                            const QORPathElement* source, const QORPathElement* target,
                                                            QORMfImportOptions option, int linkFlag) {
  if (!feature) return {};
  const QORMathTransformation transformation = ComputePositioning(source, target);
  QORMfImportConfiguration configuration(feature);
  try {
    QORMfImportServices::CreateResult(feature, access, transformation, QORMathBox(), option, configuration.Get());
    configuration.StoreAndRelease();
  } catch (const QORThrown& thrown) {
    // The feature stays in the part: only this reference to it is dropped.
    if (IsFamilyError(thrown)) configuration.Release();
    throw;
  }
  if (linkFlag != 0) LinkSelection(feature, source, target, true);
  Insert(feature);
  return feature;
}

// The body factory gets the placement together with the geometry, so neither CreateResult nor a
// configuration is involved. The body is made before the feature, and a container that cannot make
// it leaves no feature behind.
QORISpecObject_var QORMfImportFactory::CreateImportFromGeometry(const QORPathElement* source, int linkMode,
                                                                const QORPathElement* target) {
  if (IsEmpty(source)) return {};
  const QORBaseUnknown_var geometry = KernelGeometryOn(*source);
  if (!geometry) return {};
  const QORMathTransformation placement = ComputePositioning(source, target);
  const auto bodies = As<QORIMfBodyFactory>(Container());
  const QORBody_var body = bodies ? bodies->CreateBodyFromGeometry(geometry, placement) : QORBody_var();
  if (!body) return {};
  QORBaseUnknown_var selected = source->SearchObject("QORISolidComponent");
  if (!selected) selected = geometry;
  const QORISpecObject_var feature = QORZvrImportCreationServices::CreateFeature(Container(), body, selected);
  if (!feature) return {};
  // Only linkMode 1 links here; a value of 2, which CreateImportFromBRep would link, gives a copy
  // without input.
  if (linkMode == 1) LinkSelection(feature, source, target, true);
  Insert(feature);
  QORZvrImportCreationServices::NameGeometryCopy(feature, body);
  return feature;
}

// Gives a body and creates no import feature. The leaf decides first, as an access or else as a
// geometrical element; only a leaf that is neither sends the search over the whole path for kernel
// geometry.
QORBody_var QORMfImportFactory::CreatePositionedBody(const QORPathElement* source, const QORPathElement* target) {
  if (IsEmpty(source)) return {};
  const QORMathTransformation placement = ComputePositioning(source, target);
  const QORBaseUnknown_var leaf = source->GetLeaf();
  const auto bodies = As<QORIMfBodyFactory>(Container());
  if (As<QORIBRepAccess>(leaf)) return bodies ? bodies->CreateBodyFromAccess(leaf, placement) : QORBody_var();
  if (As<QORIGeometricalElement>(leaf)) {
    const auto element = As<QORIGeometricalElement>(source->Search(QORIGeometricalElement::IID()));
    const QORBody_var result = element ? element->GetBodyResult() : QORBody_var();
    return QORMfImportPlacedCopy(QORMfBRepServices::GetGeoFactory(Part()), result, placement);
  }
  if (const QORBaseUnknown_var geometry = KernelGeometryOn(*source))
    return bodies ? bodies->CreateBodyFromGeometry(geometry, placement) : QORBody_var();
  return {};
}

// Works in a fixed order: new input, new result, then the switch from one input to the other.
// Until that last step the import's attribute still names the former input, so the two failure
// exits after the input is made need only discard the new one.
HRESULT QORMfImportFactory::ReplaceImportSource(const QORISpecObject_var& import, const QORBaseUnknown_var& source,
                                                int replaceFlag) {
  auto sourcePath = QORMake<QORPathElement>();
  sourcePath->AddChildElement(source.Get());
  auto targetPath = QORMake<QORPathElement>();
  targetPath->AddChildElement(Part().Get());
  // The import keeps its former input until the new one exists and the result was made from the new source.
  const QORISpecObject_var input = CreateDirectInput(sourcePath.Get(), targetPath.Get());
  if (!input) return E_FAIL;
  const auto discard = [&input] {
    if (const auto unused = As<LifeCycleObject>(input)) unused->remove(0);
  };
  int built = 0;
  try {
    built = CopyFromReplacingSource(import, source, replaceFlag);
  } catch (const QORThrown&) {
    discard();
    throw;
  }
  if (!built) {
    discard();
    return E_FAIL;
  }
  const auto access = As<QORISpecAttrAccess>(import);
  const QORISpecAttrKey_var inputKey = QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access);
  // The former input gives up its own link value before the import lets go of it, because after
  // the next assignment inputKey no longer leads to it.
  if (const auto old = As<QORISpecAttrAccess>(access->GetSpecObject(inputKey)))
    old->UnsetAttributeValue(QORKeySetKivo::GetKeyMfInputPrdInput(old));
  access->SetSpecObject(inputKey, input.Get());
  return S_OK;
}

// Rebuilds the result on the existing import and returns what CreateResult reports; the caller
// takes 0 as a failure and keeps the former input.
int QORMfImportFactory::CopyFromReplacingSource(const QORISpecObject_var& import, const QORBaseUnknown_var& source,
                                                int replaceFlag) {
  QORBaseUnknown_var element = source;
  // A source that publishes elements stands for the first of them: a body listing three uses
  // results[1] and ignores the other two. One that lists none is used itself.
  if (const auto published = As<QORIMechanicalExport>(source)) {
    QORListValQORBaseUnknown_var results;
    published->ListExportedElements(results);
    if (results.Size() > 0) element = results[1];
  }
  // The relay of a sub-element import is the B-rep feature made from its selection, which nothing builds and
  // so holds no result of its own: the copy is made from the cell it designates in its support's result.
  if (As<QORIMfBRep>(element))
    if (const QORIBRepAccess_var designated = QORMfImportAccessOfRelay(element))
      element = QORBaseUnknown_var(designated);
  QORMfImportConfiguration configuration(import);
  const QORMfImportOptions option = replaceFlag ? MfImportReplace : MfImportAssociative;
  int built = 0;
  try {
    // The placement comes from what the import has stored and is not computed from paths, so the
    // new copy gets the positioning already recorded there.
    const QORMathTransformation transformation = StoredPositioning(import);
    if (As<QORIBRepAccess>(element)) {
      QORListValQORBaseUnknown_var elements;
      elements.Append(element);
      built = QORMfImportServices::CreateResult(import, elements, transformation, option, configuration.Get());
    } else {
      built =
          QORMfImportServices::CreateResult(import, element, transformation, QORMathBox(), option, configuration.Get());
    }
    configuration.StoreAndRelease();
  } catch (const QORThrown& thrown) {
    // Nothing is removed here, in contrast to CreateImportFromBRep: the import existed before the
    // call and has to outlive a failed replacement.
    if (IsFamilyError(thrown)) configuration.Release();
    throw;
  }
  return built;
}
