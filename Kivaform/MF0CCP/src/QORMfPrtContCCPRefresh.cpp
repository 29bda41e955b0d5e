// What a pasted feature needs besides its copy: a form feature keeps only the sketches it names, puts its
// sketch back where it was before the copy moved it and takes the sketch the paste gives it; parameters are
// restored, and an import's input registers again.

#include <memory>

#include "Host/Features/QORFormat.h"
#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Knowledge/QORIParmRestore.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Modeler/CopyPaste/QORIMechanicalCCP.h"
#include "Host/Modeler/CopyPaste/QORIMove.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/UserFeatures/QORIUdfFeatureUser.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Product/QORISketch.h"
#include "Host/Visualization/QORIGraphicProperties.h"
#include "Kivaform/MF0CCP/QORMfPrtContCCP.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"

namespace {

/// The offsets of a form feature's sketch along the sketch's horizontal and vertical directions.
constexpr const char* kSketchOffsets = "_TmpTransfo";

QORListValQORISpecObject_var SketchesUnder(const QORISpecObject_var& feature) {
  const auto children = As<QORIDescendants>(feature);
  return children ? children->GetAllChildren(QORISketch::InterfaceName()) : QORListValQORISpecObject_var();
}

/// Moves the sketch back by the offsets that the form feature keeps, when it keeps any.
void UndoSketchOffsets(const QORISpecObject_var& form, const QORISpecObject_var& sketch) {
  const auto access = As<QORISpecAttrAccess>(form);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kSketchOffsets);
  if (!key) return;
  const QORRawColldouble offsets = access->GetListOfDoubles(key);
  if (offsets.Size() < 2) return;
  const auto placed = As<QORISketch>(sketch);
  QORMathPoint origin;
  QORMathDirection horizontal, vertical;
  if (FAILED(placed->GetAbsolutePosition(origin, horizontal, vertical))) return;
  const QORMathVector translation = -(offsets[1] * QORMathVector(horizontal) + offsets[2] * QORMathVector(vertical));
  if (const auto move = As<QORIMove>(placed->GetPositioning())) move->Move(QORMathTransformation(translation));
}

/// The objects of `feature`'s tree, with the feature itself, that are not in `excluded`'s tree.
QORListValQORISpecObject_var TreeOutside(const QORISpecObject_var& feature, const QORISpecObject_var& excluded) {
  const QORListValQORISpecObject_var left = excluded->ListComponentsTree(QORISpecObject::InterfaceName());
  QORListValQORISpecObject_var scope;
  for (const QORISpecObject_var& object : feature->ListComponentsTree(QORISpecObject::InterfaceName()))
    if (object && !left.Locate(object)) scope.Append(object);
  if (!scope.Locate(feature)) scope.Append(feature);
  return scope;
}

/// Whether a feature outside `scope` and outside `sketch`'s own tree still builds on `sketch` (an input
/// points at it); the father's list of children or the part's current feature only designate it.
bool UsedOutside(const QORISpecObject_var& sketch, const QORListValQORISpecObject_var& scope) {
  const QORListValQORISpecObject_var own = sketch->ListComponentsTree(QORISpecObject::InterfaceName());
  for (const QORISpecAttribute_var& attribute : sketch->InverseAttrLink(QORISpecObject::InterfaceName(), "", "")) {
    if (!attribute || attribute->GetQuality() != QORAttr::In) continue;
    const QORISpecObject_var owner = attribute->GetOwner();
    if (owner && owner != sketch && !own.Locate(owner) && !scope.Locate(owner)) return true;
  }
  return false;
}

/// Makes an attribute that points at `from` point at `to`: a single object is replaced, a list of objects
/// loses `from` and gains `to`.
void Repoint(QORISpecAttribute& attribute, const QORISpecObject_var& from, const QORISpecObject_var& to) {
  if (attribute.GetType() == QORAttr::Specobject) {
    attribute.Unset(0);
    attribute.SetObject(to.Get(), 0);
    return;
  }
  if (attribute.GetType() != QORAttr::List || attribute.GetListType() != QORAttr::Specobject) return;
  const QORBaseUnknown_var old = from;
  for (int index = 1;; ++index) {
    if (!attribute.IsValuated(index)) break;
    if (attribute.GetObject(index) != old) continue;
    attribute.Unset(index);
    break;
  }
  attribute.SetObject(to.Get(), 0);
}

/// Restores the parameter that `object` is, when it is one.
void Restore(const QORISpecObject_var& object) {
  if (const auto parameter = object ? As<QORIParmRestore>(object) : QORIParmRestore_var()) parameter->Restore();
}

}  // namespace

HRESULT QORMfPrtContCCP::RefreshFormFeatureAfterPaste(const QORISpecObject_var& formFeature,
                                                      const QORISpecObject_var& newSketch) {
  if (!formFeature) return S_OK;
  const auto ccp = As<QORIMechanicalCCP>(formFeature);
  const QORListValQORISpecObject_var favourites =
      ccp ? ccp->GiveMeYourFavoriteSpecifications() : QORListValQORISpecObject_var();
  const bool inPart = static_cast<bool>(Part());
  for (const QORISpecObject_var& sketch : SketchesUnder(formFeature)) {
    if (!favourites.Locate(sketch)) {
      // In a clipboard the copy keeps only the sketches it names.
      if (!inPart) formFeature->Remove(sketch, 0);
    } else if (inPart) {
      UndoSketchOffsets(formFeature, sketch);
    }
  }
  if (inPart && newSketch && favourites.Size() > 0) SwapSketchAfterPaste(formFeature, newSketch, favourites[1]);
  return S_OK;
}

HRESULT QORMfPrtContCCP::SwapSketchAfterPaste(const QORISpecObject_var& formFeature,
                                              const QORISpecObject_var& newSketch,
                                              const QORISpecObject_var& oldSketch) {
  if (!formFeature || !oldSketch || !As<QORISketch>(oldSketch) || oldSketch == newSketch) return S_OK;
  const QORListValQORISpecObject_var scope = TreeOutside(formFeature, oldSketch);
  for (const QORISpecAttribute_var& attribute : oldSketch->InverseAttrLink(QORISpecObject::InterfaceName(), "", ""))
    if (attribute && scope.Locate(attribute->GetOwner())) Repoint(*attribute, oldSketch, newSketch);
  if (newSketch) {
    if (const auto graphics = As<QORIGraphicProperties>(newSketch)) graphics->SetShowAttr(QORShowAttr);
    // The notifier reports the state the properties now hold: shown.
    if (const auto notifier = As<QORIZVNotifier>(newSketch)) notifier->IChangeHideStatus(0);
  }
  // A feature outside the form feature that still uses the old sketch keeps it.
  if (UsedOutside(oldSketch, scope)) return S_OK;
  const auto cut = As<QORICutAndPastable>(Identity());
  if (!cut) return S_OK;
  const QORFormat* format = QORFormat::GetRegisteredFormat("QORPrtCont");
  QORListValQORBaseUnknown_var removal;
  cut->BoundaryRemove(removal, {oldSketch}, format);
  cut->Remove(removal, format);
  return S_OK;
}

HRESULT QORMfPrtContCCP::RestoreParametersAfterPaste(const QORISpecObject_var& feature) {
  if (!feature) return S_OK;
  if (const auto children = As<QORIDescendants>(feature))
    for (const QORISpecObject_var& descendant : children->GetAllChildren(QORIParmRestore::InterfaceName()))
      Restore(descendant);
  // A user-feature instance also restores the members it does not hold in its own tree.
  std::unique_ptr<QORListValQORISpecObject_var> members;
  if (const auto instance = As<QORIUdfFeatureUser>(feature))
    if (instance->GetMemberFeatures(members) >= 0 && members)
      for (const QORISpecObject_var& member : *members) Restore(member);
  return S_OK;
}

HRESULT QORMfPrtContCCP::RelayAddInObjectOnImportInput(const QORISpecObject_var& feature) {
  if (!feature || !As<QORIMechanicalImportInternal>(feature)) return S_OK;
  const auto access = As<QORISpecAttrAccess>(feature);
  const QORISpecAttrKey_var key =
      access ? QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access) : QORISpecAttrKey_var();
  if (!key || !access->TestAttributeValue(key)) return S_OK;
  if (const QORISpecObject_var input = access->GetSpecObject(key)) input->IsUpToDate(QORBaseUnknown_var());
  return S_OK;
}
