// The copy and paste of 3D geometrical elements: registration, what the element tells a paste, the paths it
// keeps and the spare links to its source's result.

#include "Kivaform/MF0CCP/QORMf3DGeometricalElementCCP.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Structure/QORIFeatureRoles.h"
#include "Host/Modeler/Structure/QORIPrtProceduralView.h"
#include "Host/Modeler/Structure/QORIZviAggregationRules.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0CCP/QORMfCCPServices.h"
#include "Kivaform/MF0CCP/src/QORMf3DGeometricalElementCCPNames.h"

// Supplies the copy-paste behaviour that 3D geometrical elements share: fixed answers to the
// framework's questions, the test of a paste receiver, and the paths and planes remembered from
// the source. It also keeps two spare links on a pasted instance, one to the source's result and
// one to the source feature. KeepLinkWithSpareResultOf writes them, GetSpareResult and
// GetSpareFeatureReference read them, and CleanSpareData takes them off. ForgetSource drops the
// remembered path and planes together.
QOR_REGISTER(QORMf3DGeometricalElementCCP)
    .Kind(2)
    .Component("Kivaform")
    .Base("ObjectCCP_SPEC")
    .Extends("GeometricalElement3D")
    .Answers<QORICutAndPastable, QORIMechanicalCCP>();

using namespace QORMf3DGeometricalElementCCPNames;

// The bases are built afresh rather than copied; only the remembered planes and path pass to the
// new object. A field added to the class must be added here and in the assignment by hand.
QORMf3DGeometricalElementCCP::QORMf3DGeometricalElementCCP(const QORMf3DGeometricalElementCCP& other)
    : QORBaseUnknown(),
      ObjectCCP_SPEC(),
      QORIMechanicalCCP(),
      firstPlane_(other.firstPlane_),
      secondPlane_(other.secondPlane_),
      thirdPlane_(other.thirdPlane_),
      referencePath_(other.referencePath_) {}

// The bases are left as they are, in line with the copy constructor.
QORMf3DGeometricalElementCCP& QORMf3DGeometricalElementCCP::operator=(const QORMf3DGeometricalElementCCP& other) {
  referencePath_ = other.referencePath_;
  firstPlane_ = other.firstPlane_;
  secondPlane_ = other.secondPlane_;
  thirdPlane_ = other.thirdPlane_;
  return *this;
}

QORHandle<QORMf3DGeometricalElementCCP> QORMf3DGeometricalElementCCP::CreateItself() {
  return QORMake<QORMf3DGeometricalElementCCP>();
}

QORListValQORISpecObject_var QORMf3DGeometricalElementCCP::GiveMeYourFavoriteSpecifications() { return {}; }
QORMathPoint QORMf3DGeometricalElementCCP::GetAnchorPoint() { return QORMathPoint(0, 0, 0); }
QORMathDirection QORMf3DGeometricalElementCCP::GetReferenceNormal() { return QORMathDirection(1, 0, 0); }
int QORMf3DGeometricalElementCCP::CanBeDeleted(const QORListValQORISpecObject_var&) { return 1; }
// BoundaryExtract asks this through QORIMechanicalCCP for the kPrtCont format, and an answer of 0
// takes the element out of the copy.
int QORMf3DGeometricalElementCCP::CanBeCopied() { return 1; }
int QORMf3DGeometricalElementCCP::CanBePatterned() { return 0; }

namespace {

/// Receivers that never take pasted geometry, wherever they stand in the path.
bool IsMaskSupportOrGrid(const QORBaseUnknown_var& element) {
  // Null answers false, so the path scan can pass its elements unchecked.
  return element && (As<QORIWFSWorkingSupport>(element) || As<QORIWFSWorkingSupportSet>(element) ||
                     As<QORIWFS3DFurtiveGrid>(element) || As<QORIWFSMask>(element) || As<QORIWFSMaskSet>(element));
}

}  // namespace

int QORMf3DGeometricalElementCCP::IsElementValidForPaste(const QORPathElement_var& path) {
  // No path means that no receiver was picked, and nothing speaks against the paste.
  if (!path || path->IsEmpty()) return 1;
  const QORBaseUnknown_var leaf = path->GetLeaf();
  QORBaseUnknown_var receiver;
  // A tool receives the paste itself. For another feature the receiver is its father, since the
  // element would be pasted beside it. A leaf that is neither is accepted without further tests.
  if (leaf && As<QORIBasicTool>(leaf)) {
    receiver = leaf;
  } else if (const auto feature = leaf ? As<QORISpecObject>(leaf) : QORISpecObject_var()) {
    receiver = feature->GetFather();
  } else {
    return 1;
  }
  int valid = 0;
  const auto rules = receiver ? As<QORIZviAggregationRules>(receiver) : QORIZviAggregationRules_var();
  // A receiver that is missing or has no aggregation rules leaves valid at 0, so the paste is
  // refused rather than assumed possible.
  if (rules && rules->CanAggregate(QORBaseUnknown_var(this), 1) == S_OK) valid = 1;
  if (!valid) return 0;
  // The father of a reference plane may well accept the element, so the picked plane itself has to
  // be refused separately.
  if (IsAReferencePlaneOfItsPart(As<QORISpecObject>(leaf))) return 0;
  // Positions count from 1, so a path of size 4 is read as 4, 3, 2, 1, from the leaf to the root.
  for (int position = path->GetSize(); position >= 1; --position)
    if (IsMaskSupportOrGrid(path->GetElement(position))) return 0;
  return 1;
}

HRESULT QORMf3DGeometricalElementCCP::SetReferencePath(QORPathElement* path, const QORISpecObject_var& feature) {
  // A null path succeeds and keeps the path remembered before; ForgetSource is the way to clear
  // it.
  if (!path) return S_OK;
  referencePath_ = PathEndingAt(*path, feature);
  return S_OK;
}

void QORMf3DGeometricalElementCCP::ForgetSource() {
  // Emptying the handles also releases this object's hold on the source's features.
  referencePath_ = QORPathElement_var();
  firstPlane_ = secondPlane_ = thirdPlane_ = QORISpecObject_var();
}

QORPathElement_var QORMf3DGeometricalElementCCP::GetSelectionPath(const QORISpecObject_var& feature) const {
  const QORIZviCCPEditorManagement_var management = QORMfCCPServices::GetCCPEditorManagement();
  if (!management) return {};
  int position = 0;
  // GetPath takes the feature and the position as arguments it may change, so it gets local copies
  // and the caller's feature stays untouched.
  QORISpecObject_var asked = feature;
  return management->GetPath(kEditorPathOfFeature, "QORI3DGeometricalElement", QORIContainer_var(), position, asked);
}

QORPathElement_var QORMf3DGeometricalElementCCP::GetTargetPath(const QORIContainer_var& container) const {
  return QORMfCCPServices::GetTargetPath(container);
}

HRESULT QORMf3DGeometricalElementCCP::InsertAfterCurrent(const QORISpecObject_var& feature,
                                                         const QORIContainer_var& container,
                                                         const QORISpecObject_var& target,
                                                         unsigned char allowClimb) const {
  return QORMfCCPServices::InsertAfterCurrent(feature, container, target, allowClimb);
}

int QORMf3DGeometricalElementCCP::IsShapeBodyAllowedForPaste(const QORISpecObject_var& feature,
                                                             const QORISpecObject_var& set,
                                                             const QORIContainer_var& container,
                                                             const QORFormat* format) const {
  return QORMfCCPServices::IsShapeBodyAllowedForPaste(feature, set, container, format);
}

int QORMf3DGeometricalElementCCP::IsADatum(const QORISpecObject_var& feature) const {
  if (!feature) return 0;
  // The leading :: is needed: without it the name would find this method again and recurse. The
  // conditional covers both tests, so either the mark or the global function is enough for 1.
  return HasMark(feature, kDatumToBeDeleted) || ::IsADatum(feature) ? 1 : 0;
}

unsigned char QORMf3DGeometricalElementCCP::IsAZvrPad(const QORBaseUnknown_var& object) const {
  // Shape plugs alone are not enough, because a procedural view can have them too and must not
  // count. Null gives 0.
  return object && !As<QORIPrtProceduralView>(object) && As<QORIShapeInOutPlugs>(object) ? 1 : 0;
}

// Spare links.

namespace {

/// The key of the attribute, added first when the feature has none.
QORISpecAttrKey_var EnsuredKeyOf(const QORISpecObject_var& feature, const char* name) {
  // The key is asked for again after the attribute is added, since the first lookup had none to
  // return.
  if (!AttributeKeyOf(feature, name)) feature->AddAttribute(name, QORAttr::External, QORAttr::Neutral);
  return AttributeKeyOf(feature, name);
}

QORBaseUnknown_var ExternalObjectHeldBy(const QORISpecObject_var& feature, const QORISpecAttrKey_var& key) {
  // The key must belong to this same feature; callers get it from AttributeKeyOf or EnsuredKeyOf
  // on that feature.
  return As<QORISpecAttrAccess>(feature)->GetExternalObject(key);
}

/// The first object of the feature's computed result, as the interface asked.
template <class Interface>
QORHandle<Interface> FirstResultOf(const QORISpecObject_var& feature, const char* className) {
  // The value list counts from 1. No list, an empty one and a null first entry all give an empty
  // handle.
  const auto values = feature->GetImplementationValue(className);
  if (!values || values->Size() == 0 || !(*values)[1]) return {};
  return As<Interface>((*values)[1]);
}

}  // namespace

void QORMf3DGeometricalElementCCP::KeepLinkWithSpareResultOf(const QORISpecObject_var& reference,
                                                             const QORISpecObject_var& instance) {
  // Both links are written on the instance and read from the reference, so the reference must
  // still be reachable when this runs.
  const QORISpecAttrKey_var resultKey = EnsuredKeyOf(instance, kSpareResult);
  QORBaseUnknown_var result;
  const QORISpecAttrKey_var referenceResult = AttributeKeyOf(reference, kSpareResult);
  if (referenceResult) result = ExternalObjectHeldBy(reference, referenceResult);
  // The computed result is used when the reference has no spare link, or when its link is empty
  // and both features are datums. If the link is empty and one of them is no datum, the instance
  // gets an empty link too.
  if (!referenceResult || (!result && IsADatum(reference) == 1 && IsADatum(instance) == 1))
    result = FirstResultOf<QORILinkableObject>(reference, "QORILinkableObject");
  As<QORISpecAttrAccess>(instance)->SetExternalObject(resultKey, result.Get());

  const QORISpecAttrKey_var featureKey = EnsuredKeyOf(instance, kSpareFeature);
  // A copy of a copy still points at the first source.
  const QORISpecAttrKey_var referenceFeature = AttributeKeyOf(reference, kSpareFeature);
  // When B is copied from A, B points at A; when C is copied from B, it takes A from B's link.
  // Only a reference without the attribute is pointed at directly.
  const QORBaseUnknown_var spare =
      referenceFeature ? ExternalObjectHeldBy(reference, referenceFeature) : QORBaseUnknown_var(reference);
  As<QORISpecAttrAccess>(instance)->SetExternalObject(featureKey, spare.Get());
}

void QORMf3DGeometricalElementCCP::GetSpareResult(const QORISpecObject_var& feature, QORILinkableObject_var& result) {
  // A kept link wins over the computed geometry even when it is empty, and the result is then
  // emptied as well.
  if (const QORISpecAttrKey_var key = AttributeKeyOf(feature, kSpareResult)) {
    const QORBaseUnknown_var held = ExternalObjectHeldBy(feature, key);
    result = held ? As<QORILinkableObject>(held) : QORILinkableObject_var();
    return;
  }
  const auto values = feature->GetImplementationValue("QORGeometry");
  // Without a value the caller's handle is left unchanged, so it should be empty before the call.
  if (!values || values->Size() == 0) return;
  result = (*values)[1] ? As<QORILinkableObject>((*values)[1]) : QORILinkableObject_var();
}

void QORMf3DGeometricalElementCCP::GetSpareFeatureReference(const QORISpecObject_var& feature,
                                                            QORISpecObject_var& reference) {
  const QORIContainer_var container = feature->GetFeatContainer();
  // Outside the clipboard the feature stands for itself. In the clipboard, or without a container,
  // the kept link leads back to the source, and without that link the reference is left unchanged.
  if (container && !IsClipboard(container)) {
    reference = feature;
    return;
  }
  if (const QORISpecAttrKey_var key = AttributeKeyOf(feature, kSpareFeature)) {
    const QORBaseUnknown_var held = ExternalObjectHeldBy(feature, key);
    reference = held ? As<QORISpecObject>(held) : QORISpecObject_var();
  }
}

void QORMf3DGeometricalElementCCP::CleanSpareData(const QORISpecObject_var& feature) {
  // Each attribute is looked up first, so the call may be repeated or made on a feature that has
  // only one of the two.
  for (const char* name : {kSpareResult, kSpareFeature})
    if (AttributeKeyOf(feature, name)) feature->RemoveAttribute(name);
}
