// The insertion of features into the ordered content of a body: the shown features are put against the
// target, the shape chain is plugged again around the first and last solids they bring, the branches
// they cut are re-pointed, and the last of them may become the in-work object.

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrTokenPerfoManager.h"
#include "Kivaform/Reorder/QORMfOrderedOperation.h"
#include "Kivaform/Reorder/QORZvrReorderGraphServices.h"

using List = QORListValQORBaseUnknown_var;

namespace {

constexpr int kNoReplug = 1;

/// Whether the object is a feature that another one stands for in the tree (its visible feature is another).
bool IsShownThroughAnother(const QORBaseUnknown_var& object) {
  const auto feature = As<QORISpecObject>(object);
  const QORISpecObject_var visible = feature ? QORKivaServices::GetVisibleFeature(feature) : QORISpecObject_var();
  return visible && visible != feature;
}

/// The features without those shown through another object, the rest in its order. A list holding one
/// feature twice has no token list, so it is filtered by a plain walk.
List ShownFeatures(const List& objects) {
  List hidden;
  for (const auto& object : objects)
    if (IsShownThroughAnother(object)) hidden.Append(object);
  if (hidden.IsEmpty()) return objects;
  List shown;
  QORZvrTokenPerfoManager tokens;
  if (tokens.InitializePerfoBoosterForList(objects) == S_OK) {
    double token = 0.0;
    for (const auto& object : hidden) tokens.Remove(object.Get(), token);
    tokens.RestoreList(shown);
    return shown;
  }
  for (const auto& object : objects)
    if (!hidden.Locate(object)) shown.Append(object);
  return shown;
}

bool IsShapeBody(const QORBaseUnknown_var& object) { return static_cast<bool>(As<QORIShapeFeatureBody>(object)); }

/// The nearest shape body of the list from `from` by `step`, skipping the inserted features.
QORBaseUnknown_var NearestShape(const List& list, int from, int step, const List& inserted) {
  for (int index = from; index >= 1 && index <= list.Size(); index += step)
    if (!inserted.Locate(list[index]) && IsShapeBody(list[index])) return list[index];
  return QORBaseUnknown_var();
}

/// Joins `earlier`'s output to `later`'s input: through the plugs `earlier` pairs with `later`, or by
/// valuating every input plug of `later` with `earlier` when `earlier` has no plugs to pair.
void JoinOutputToInput(const QORBaseUnknown_var& earlier, const QORBaseUnknown_var& later) {
  const auto earlierPlugs = As<QORIShapeInOutPlugs>(earlier);
  if (!earlierPlugs || !As<QORIShapeInOutAccess>(earlier)) {
    const auto laterPlugs = As<QORIShapeInOutPlugs>(later);
    QORListValQORISpecAttribute_var in;
    if (laterPlugs) laterPlugs->GetInPlugs(in);
    for (const auto& plug : in) plug->SetObject(earlier.Get(), 0);
    return;
  }
  QORListValQORISpecAttribute_var first;
  QORListValQORISpecAttribute_var second;
  earlierPlugs->GetInOutPlugsWith(As<QORISpecObject>(later), first, second);
  for (int index = 1; index <= first.Size() && index <= second.Size(); ++index)
    first[index]->SetAttribute(second[index].Get(), 0);
}

}  // namespace

HRESULT QORMfOrderedOperation::Insert(const List& objects, const QORBaseUnknown_var& target,
                                      QORListValQORUnicodeString& messages, unsigned char inWork, int* replugMode,
                                      unsigned char aggregate, int* position, unsigned char replace) {
  if (objects.IsEmpty()) return E_INVALIDARG;
  const List features = ShownFeatures(objects);
  if (features.IsEmpty()) return S_OK;
  if (aggregate && target) AggregateIntoBody(features, target, position ? *position : AfterTarget);
  if (!(replugMode && *replugMode == kNoReplug)) ReplugShapeChain(features, target, aggregate != 0);

  HRESULT result = S_OK;
  List lastFeatures;
  List outsideInputs;
  if (const HRESULT isolated =
          QORKivaInternalServices::IsolateBranchesForInsertion(features, lastFeatures, outsideInputs);
      isolated >= 0) {
    if (isolated == S_FALSE) result = S_FALSE;
    QORListValQORUnicodeString texts;
    if (QORKivaInternalServices::ReplaceListByList(lastFeatures, outsideInputs, texts, replace) == S_FALSE) {
      messages.Append(texts);
      return E_FAIL;
    }
  }
  if (inWork) {
    QORISpecObject_var candidate = As<QORISpecObject>(features[features.Size()]);
    QORISpecObject_var instead;
    const HRESULT settable = QORMfGraphServices::CanBeSetInWork(candidate, instead);
    if (settable == S_FALSE) candidate = instead;
    if (settable >= 0)
      if (const auto part = As<QORIPrtPart>(part_.Get())) part->SetCurrentFeature(candidate);
  }
  return result;
}

void QORMfOrderedOperation::AggregateIntoBody(const List& features, const QORBaseUnknown_var& target, int position) {
  const auto body = As<QORIDescendants>(Body());
  if (!body) return;
  if (QORZvrSetServices::IsAnOrderedSet(target, 1) == S_OK) {
    if (position == HeadOfContainer)
      for (int index = features.Size(); index >= 1; --index) body->AddChild(As<QORISpecObject>(features[index]), 1);
    else if (position == TailOfContainer)
      for (const auto& feature : features) body->Append(As<QORISpecObject>(feature));
    return;
  }
  const int at = body->GetPosition(As<QORISpecObject>(target));
  for (int index = 1; index <= features.Size(); ++index)
    body->AddChild(As<QORISpecObject>(features[index]), at + index);
}

void QORMfOrderedOperation::ReplugShapeChain(const List& features, const QORBaseUnknown_var& target, bool aggregated) {
  QORISpecObject_var first;
  QORISpecObject_var firstInput;
  QORISpecObject_var last;
  QORISpecObject_var lastNext;
  if (FAILED(QORKivaInternalServices::FindKeyShapeFeatures(features, first, firstInput, last, lastNext))) return;
  QORBaseUnknown_var previous;
  QORBaseUnknown_var next;
  if (aggregated) {
    List content;
    QORZvrReorderGraphServices::GetAllContent(Body(), content);
    const int at = target ? content.Locate(target) : 0;
    if (at == 0) return;
    previous = NearestShape(content, at, -1, features);
    next = NearestShape(content, at + 1, 1, features);
  } else {
    List children;
    if (const auto body = As<QORIDescendants>(Body()))
      for (const auto& child : body->GetDirectChildren("QORISpecObject")) children.Append(child);
    previous = NearestShape(children, children.Locate(first) - 1, -1, List());
    const int lastAt = children.Locate(last);
    next = lastAt ? NearestShape(children, lastAt + 1, 1, List()) : QORBaseUnknown_var();
  }
  if (previous) JoinOutputToInput(previous, first);
  if (next) JoinOutputToInput(last, next);
}
