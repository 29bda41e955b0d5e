// The automatic sort of a geometrical set's features.

#include <memory>

#include "Host/Features/QORINewDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Visualization/QORIGraphicProperties.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORIRedrawEvent.h"
#include "Host/Visualization/QORModify.h"
#include "Kivaform/MF0ROOT/QORMfAutoSortFeature.h"
#include "Kivaform/MF0ROOT/QORMfWFSToolManage.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

constexpr const char* kFeatureList = "_FtrList";
/// The answer of a sort that sorted nothing.
constexpr HRESULT kNothingSorted = 1;
/// The sort kinds handed to the nodes: by #id, and the variant of an ordered set.
constexpr int kGeneralSort = 0, kOrderedSort = 2;
/// The modes of Sort.
constexpr int kOrderedRulesMode = 1, kMoveInListMode = 2, kComputeOnlyMode = 3;

QORListValQORISpecObject_var FeatureList(const QORINewDescendants_var& descendants) {
  QORListValQORISpecObject_var features;
  descendants->ListChildren(QORISpecObject::InterfaceName(), features, kFeatureList);
  return features;
}

void ShowAgain(const QORListPtrQORMfAutoSortFeature& nodes) {
  for (QORMfAutoSortFeature* node : nodes) {
    if (!node->HasToBeShown()) continue;
    const QORISpecObject_var feature = node->GiveMyFeature();
    const auto properties = As<QORIGraphicProperties>(feature);
    const auto events = As<QORIModelEvents>(feature);
    if (!properties || !events) continue;
    const auto modify = QORMake<QORModifyShowAttribut>(properties.Get(), QORShowAttr, 1u, 0u);
    events->Dispatch(*modify);
  }
}

}  // namespace

HRESULT QORMfWFSToolManage::Sort(int mode) {
  const auto set = As<QORISpecObject>(Identity());
  if (!set || !As<QORINewDescendants>(Identity())) return kNothingSorted;
  QORListValQORISpecObject_var sorted;
  const HRESULT result = ComputeOrder(mode, sorted);
  if (result < 0 || mode == kComputeOnlyMode) return result;
  ApplyOrder(mode, sorted);
  Redraw(result);
  if (mode == kOrderedRulesMode && IsOrderedSet(Identity()) &&
      QORZvrOrderingServices::CheckValidity(QORBaseUnknown_var(Identity()), 1, nullptr) != S_OK)
    return E_FAIL;
  return result;
}

// The order: one node per feature, each sorted in turn, the datums put in front.
HRESULT QORMfWFSToolManage::ComputeOrder(int mode, QORListValQORISpecObject_var& sorted) {
  const auto descendants = As<QORINewDescendants>(Identity());
  QORListValQORISpecObject_var children = FeatureList(descendants);
  QORListValQORISpecObject_var subSetFeatures;
  for (const auto& child : children)
    if (const auto inner = As<QORINewDescendants>(child); inner && As<QORIWFSTool>(child))
      subSetFeatures.Append(FeatureList(inner));
  QORListValQORISpecObject_var datums;
  QORRawCollint sortedKeys, datumKeys;
  HRESULT result = kNothingSorted;
  {
    QORMfAutoSortRun owned;
    for (const auto& child : children) owned.Add(std::make_unique<QORMfAutoSortFeature>(child));
    QORListPtrQORMfAutoSortFeature& nodes = owned.List();
    const int kind = mode == kOrderedRulesMode && IsOrderedSet(Identity()) ? kOrderedSort : kGeneralSort;
    for (QORMfAutoSortFeature* node : nodes) {
      result = kind == kOrderedSort
                   ? node->NewSortParents(children, subSetFeatures, nodes, kind, sorted, sortedKeys, datums, datumKeys)
                   : node->SortAllParents(children, subSetFeatures, nodes, kind, sorted, sortedKeys, datums, datumKeys);
      if (result < 0) {
        sorted.RemoveAll();
        return result;
      }
    }
    if (mode == kMoveInListMode) ShowAgain(nodes);
  }
  for (int position = 1; position <= datums.Size(); ++position) sorted.InsertAt(position, datums[position]);
  return result;
}

// The features take their new positions.
void QORMfWFSToolManage::ApplyOrder(int mode, const QORListValQORISpecObject_var& sorted) {
  if (mode == kMoveInListMode) {
    const auto access = As<QORISpecAttrAccess>(Identity());
    const auto key = AttributeKeyOf(access, kFeatureList);
    if (!key) return;
    for (int position = 1; position <= sorted.Size(); ++position)
      access->MoveSpecObject(key, sorted[position].Get(), position);
    return;
  }
  const auto descendants = As<QORINewDescendants>(Identity());
  for (int position = 1; position <= sorted.Size(); ++position) descendants->SetPosition(sorted[position], position);
}

// The set is redrawn, or the functional set that shows it.
void QORMfWFSToolManage::Redraw(HRESULT result) {
  QORISpecObject_var target = As<QORISpecObject>(Identity());
  if (target->IsSubTypeOf("RootFunctionalSet"))
    if (const QORISpecObject_var father = target->GetFather())
      if (father->IsSubTypeOf("MainFunctionalSetSolid") || father->IsSubTypeOf("MainFunctionalSetWFSGeom"))
        target = father;
  if (const auto redraw = As<QORIRedrawEvent>(target)) redraw->Redraw();
  if (result >= 0 && IsOrderedSet(Identity()))
    if (const auto notifier = As<QORIZVNotifier>(target)) notifier->IAmModified(1);
}
