// The insertion point of pasted features: computed from the part's current feature on first demand, then
// moved to each feature placed after it, so that successive pasted features follow one another.

#include "Host/Features/QORIDescendants.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Knowledge/QORIKnqRelation.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/MF0CCP/QORMfPrtContCCP.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

constexpr const char* kSource = "Kivaform/MF0CCP/src/QORMfPrtContCCP";
constexpr QORZviSetStatus kAnySet = 0;
constexpr QORZviSetStatus kPrivateSet = 2;
/// The insertion mode that puts the next feature inside a geometrical set rather than after it.
constexpr int kInside = 2;

/// What may be placed after another feature: a mechanical feature, a knowledge parameter or relation.
bool IsPlaceable(const QORISpecObject_var& feature) {
  return feature && (As<QORIMechanicalFeature>(feature) || As<QORIKnqParm>(feature) || As<QORIKnqRelation>(feature));
}

/// The position of the last direct child of `set` that answers the interface, 0 when none does.
int LastChildPosition(QORIDescendants& set, const char* interfaceName) {
  const QORListValQORISpecObject_var children = set.GetDirectChildren(interfaceName);
  return children.Size() == 0 ? 0 : set.GetPosition(children[children.Size()]);
}

/// Adds `feature` to `father` right after `previous`.
void AddAfter(QORIDescendants& father, const QORISpecObject_var& previous, const QORISpecObject_var& feature) {
  father.AddChild(feature, father.GetPosition(previous) + 1);
}

}  // namespace

void QORMfPrtContCCP::GetCurrentForInsertion(QORISpecObject_var& feature, int& mode) {
  if (!insertionPoint_) ComputeInsertionPoint();
  feature = insertionPoint_;
  mode = insertionMode_;
}

QORISpecObject_var QORMfPrtContCCP::GetCurrentForInsertion() {
  QORISpecObject_var feature;
  int mode = 0;
  GetCurrentForInsertion(feature, mode);
  return feature;
}

void QORMfPrtContCCP::ComputeInsertionPoint() {
  const QORIPrtPart_var part = Part();
  const QORISpecObject_var current = part ? part->GetCurrentFeature() : QORISpecObject_var();
  if (!current) return;
  SetCurrentForInsertion(current, 0);
  // In a current ordered set that is no private set, what is pasted goes after its last geometry.
  if (QORZvrSetServices::IsAnOrderedSet(current, kAnySet) != S_OK ||
      QORZvrSetServices::IsAGSOrAnOGS(current, kPrivateSet) != S_FALSE)
    return;
  const auto set = As<QORIDescendants>(current);
  if (!set) return;
  const int position = std::max(LastChildPosition(*set, QORI3DGeometricalElement::InterfaceName()),
                                LastChildPosition(*set, QORIWFSTool::InterfaceName()));
  if (position > 0) SetCurrentForInsertion(set->GetChildAtPosition(position), 0);
}

HRESULT QORMfPrtContCCP::InsertAfterCurrentForInsertion(const QORISpecObject_var& feature, int) {
  QORISpecObject_var point;
  int mode = 0;
  GetCurrentForInsertion(point, mode);
  if (!IsPlaceable(feature)) return E_FAIL;
  if (!point) return S_OK;
  if (As<QORIBasicTool>(point)) {
    InsertRelativeToTool(feature, point, mode);
    return S_OK;
  }
  if (IsPlaceable(point)) {
    const QORISpecObject_var father = point->GetFather();
    if (const auto children = father ? As<QORIDescendants>(father) : QORIDescendants_var())
      AddAfter(*children, point, feature);
    SetCurrentForInsertion(feature, 0);
  }
  return S_OK;
}

void QORMfPrtContCCP::InsertRelativeToTool(const QORISpecObject_var& feature, const QORISpecObject_var& tool,
                                           int mode) {
  const QORIPrtPart_var part = Part();
  const QORISpecObject_var current = part ? part->GetCurrentFeature() : QORISpecObject_var();
  const bool isPrivate = QORZvrSetServices::IsAGSOrAnOGS(tool, kPrivateSet) == S_OK;
  if (!isPrivate && tool == current) {
    if (const auto children = As<QORIDescendants>(tool)) children->Append(feature);
    SetCurrentForInsertion(feature, 0);
    return;
  }
  const bool inside = mode == kInside && QORZvrSetServices::IsAGSOrAnOGS(tool, kAnySet) == S_OK;
  const QORISpecObject_var father = inside ? tool : tool->GetFather();
  if (father && As<QORIPrtPart>(father)) {
    const QORUnicodeString message = QORMsgCatalog::BuildMessage("KivoError", "MfErrDestPrivateTool", nullptr, 0, {});
    QORThrowError<QORMfErrCCP>(kSource, __LINE__, message);
  }
  const auto children = father ? As<QORIDescendants>(father) : QORIDescendants_var();
  if (!children) return;
  if (inside)
    children->Append(feature);
  else
    AddAfter(*children, tool, feature);
  SetCurrentForInsertion(feature, 0);
}
