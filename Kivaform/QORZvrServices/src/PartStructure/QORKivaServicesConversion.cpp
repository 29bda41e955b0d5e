// Converting a geometrical set into an ordered one: its components are sorted so that every feature comes
// after what it depends on (nested sets flattened when they stand in the way), the order is written back,
// the sets become ordered, and what happened is told in a message.

#include <memory>

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/Groups/QORIVisuGroupManage.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Host/Visualization/QORIGraphicProperties.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORModify.h"
#include "Host/Visualization/QORVisPropertiesValues.h"
#include "Kivaform/MF0ROOT/QORMfAutoSortFeature.h"
#include "Kivaform/MF0STARTUP/QORZvrConnectedInputs.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

constexpr const char* kCatalog = "QORZvuConvertWFSTool";
// The two modes that are singled out. Any other value also converts, but PlaceOrder then sets
// positions through QORIDescendants instead of moving entries in the feature list.
constexpr int kConvertInList = 2, kOrderOnly = 3;
constexpr int kOrderedType = 1;
constexpr const wchar_t* kLineBreak = L"\n";

QORUnicodeString Text(const char* key) { return QORMsgCatalog::BuildMessage(kCatalog, key, nullptr, 0, {}); }

// An object without descendants gives an empty list, so callers can loop over the result without a
// test.
QORListValQORISpecObject_var SpecChildren(const QORISpecObject_var& set) {
  const auto descendants = As<QORIDescendants>(set);
  return descendants ? descendants->GetDirectChildren(QORISpecObject::InterfaceName()) : QORListValQORISpecObject_var();
}

/// Whether the wireframe tool's own private mode is set (read through QORIWFSTool, not the set services).
bool HasPrivateMode(const QORISpecObject_var& set) {
  // The set must answer QORIWFSTool, as the pointer is used without a test; CollectSetComponents
  // checks that first. A mode that cannot be read counts as not private.
  int privacy = 0;
  return SUCCEEDED(As<QORIWFSTool>(set)->GetPrivate(privacy)) && privacy != 0;
}

// Any missing link on the way from the set to its container, part and body gives false.
bool IsExternalReferencesBody(const QORISpecObject_var& set) {
  const auto container = As<QORIPrtContainer>(set->GetFeatContainer());
  const auto part = container ? As<QORIPrtPart>(container->GetPart()) : QORIPrtPart_var();
  const auto body = part ? part->GetBodyForExternalReferences() : QORISpecObject_var();
  return body && body == set;
}

void SetOrdered(const QORISpecObject_var& set) {
  if (const auto tool = As<QORIWFSTool>(set)) tool->SetType(kOrderedType);
}

// Gathers the leaves below a set. Open sets and mechanical tools are replaced by their contents,
// while a private set or the external references body is kept as one component. Direct children of
// a part that are not opened are left out; the test is made anew at each level, so those deeper
// down are kept.
void CollectSetComponents(const QORISpecObject_var& set, QORListValQORISpecObject_var& components) {
  const bool isPart = static_cast<bool>(As<QORIPrtPart>(set));
  for (const auto& child : SpecChildren(set)) {
    const bool openSet = As<QORIWFSTool>(child) && !HasPrivateMode(child) && !IsExternalReferencesBody(child);
    if (openSet || As<QORIMechanicalTool>(child))
      CollectSetComponents(child, components);
    else if (!isPart)
      components.Append(child);
  }
  // The list is shared by the whole recursion, so this also removes repeats between sibling sets.
  components.RemoveDuplicates();
}

// Empties nested sets from the innermost outwards, each handing its features to the set just
// above. With B inside A inside S, the names are "A/B" and then "S/A", and count grows by 2. A set
// without an alias is counted but not named, so count and the number of names can differ.
HRESULT FlattenSubSets(const QORISpecObject_var& set, int& count, QORListValQORUnicodeString& names) {
  const auto access = As<QORISpecAttrAccess>(set);
  for (const auto& sub : SpecChildren(set)) {
    if (!As<QORIWFSTool>(sub)) continue;
    FlattenSubSets(sub, count, names);
    const auto subAccess = As<QORISpecAttrAccess>(sub);
    const auto key = subAccess ? QORKeySetKivo::GetKeyMechanicalFeature_FtrList(subAccess) : QORISpecAttrKey_var();
    // The key belongs to the set being left, not to the one that receives the feature. Children of
    // type VisGrp are not moved.
    for (const auto& child : As<QORIDescendants>(sub)->GetDirectChildren("QORIMechanicalFeature"))
      if (!child->IsSubTypeOf("VisGrp")) child->ChangeFather(key, set, {});
    const QORUnicodeString setAlias = AliasOf(set), subAlias = AliasOf(sub);
    if (!setAlias.IsEmpty() && !subAlias.IsEmpty()) names.Append(setAlias + QORUnicodeString(L"/") + subAlias);
    // Has to follow the loop above: the features must have their new father before the set that
    // held them is taken out.
    As<QORIDescendants>(set)->RemoveChild(sub);
    ++count;
  }
  return S_OK;
}

/// After a conversion, the features the sort hid are shown again from their chain's initial input, and
/// each feature's pick property is set again.
void ShowAfterConversion(const QORISpecObject_var& set, const QORListPtrQORMfAutoSortFeature& nodes) {
  QORZvrConnectedInputs connected(set);
  for (QORMfAutoSortFeature* node : nodes) {
    const QORBaseUnknown_var feature = node->GiveMyFeature();
    // The show attribute is sent for the chain's initial input, not for the feature. If no input
    // is found, the interfaces come back null and nothing is sent.
    if (node->HasToBeShown()) {
      QORBaseUnknown_var input;
      connected.GetInitialSetInput(feature, input);
      const auto properties = As<QORIGraphicProperties>(input);
      const auto events = As<QORIModelEvents>(input);
      if (properties && events)
        events->Dispatch(*QORMake<QORModifyShowAttribut>(properties.Get(), QORShowAttr, 1u, 0u));
    }
    if (const auto properties = As<QORIVisProperties>(feature)) {
      QORVisPropertiesValues values;
      // The values just read are written back; if the read fails nothing is written, as the values
      // would then not come from the feature.
      if (SUCCEEDED(properties->GetPropertiesAtt(values, QORVPPick, QORVPGlobalType)))
        properties->SetPropertiesAtt(values, QORVPPick, QORVPGlobalType, 0, 0);
    }
  }
}

// Appends to the result only when all components have been sorted, so after a failure the caller's
// list is untouched and the sort can be tried again. A null set succeeds with nothing to sort.
HRESULT AutoSortSetComponents(const QORISpecObject_var& set, int mode, QORListValQORISpecObject_var& sorted) {
  if (!set) return S_OK;
  if (!As<QORIDescendants>(set)) return E_FAIL;
  QORListValQORISpecObject_var components, subSetFeatures;
  // Every conversion sorts the set's own children, whichever way it then places them.
  if (mode == kOrderOnly) {
    // Order-only looks through nested sets and sorts their leaves. A conversion keeps each nested
    // set as one component and passes the features directly inside it separately, so that
    // dependencies running through the set can still be seen.
    CollectSetComponents(set, components);
  } else {
    components = SpecChildren(set);
    for (const auto& child : components)
      if (As<QORIWFSTool>(child)) subSetFeatures.Append(SpecChildren(child));
  }
  QORListValQORISpecObject_var order, datums;
  QORRawCollint orderKeys, datumKeys;
  HRESULT result = S_OK;
  {
    // The run owns the nodes, and List gives plain pointers to them, so everything that uses a
    // node stays within this block. All nodes are added before the first sort because each sort is
    // given the complete list.
    QORMfAutoSortRun owned;
    for (const auto& component : components) owned.Add(std::make_unique<QORMfAutoSortFeature>(component));
    for (QORMfAutoSortFeature* node : owned.List()) {
      result = node->SortAllParents(components, subSetFeatures, owned.List(), mode == kOrderOnly, order, orderKeys,
                                    datums, datumKeys);
      if (result < 0) return result;
    }
    // Reached only when no node failed, so a conversion that has to be tried again has not yet
    // changed what is shown.
    if (mode == kConvertInList) ShowAfterConversion(set, owned.List());
  }
  // Puts the datums in front in their own order: datums d1, d2 and order a, b become d1, a, b and
  // then d1, d2, a, b.
  for (int position = 1; position <= datums.Size(); ++position) order.InsertAt(position, datums[position]);
  sorted.Append(order);
  return result;
}

/// The sets listed after a set in `list` follow it in the order; a set not in the order takes every element
/// of `list` at its own position.
void PlaceListedSets(const QORListValQORISpecObject_var& list, QORListValQORISpecObject_var& order) {
  for (int position = 1; position <= list.Size(); ++position) {
    if (!As<QORIWFSTool>(list[position])) continue;
    const int found = order.Locate(list[position]);
    if (found == 0) {
      // Capping the index at one past the end keeps the insertion valid when the order is shorter
      // than the list.
      for (int index = 1; index <= list.Size(); ++index) order.InsertAt(std::min(index, order.Size() + 1), list[index]);
      continue;
    }
    // With list S1, S2 and order X, S1, Y, S1 is found at 2, so S2 goes in at 3 and gives X, S1,
    // S2, Y. The run ends at the first element that is not a set.
    int at = found + 1;
    for (int next = position + 1; next <= list.Size() && As<QORIWFSTool>(list[next]); ++next)
      order.InsertAt(std::min(at++, order.Size() + 1), list[next]);
  }
}

// The list is both input and output: the sets the caller put in guide the placing and are then
// replaced by the new order. The result is S_OK even when the sort fails, in which case the order
// starts out empty.
HRESULT OrderOnly(const QORISpecObject_var& set, QORListValQORISpecObject_var& list) {
  QORListValQORISpecObject_var order;
  // The set heads its own components, except for a part, which is not a component to be listed.
  if (SUCCEEDED(AutoSortSetComponents(set, kOrderOnly, order)) && !As<QORIPrtPart>(set)) order.InsertAt(1, set);
  if (!list.IsEmpty()) PlaceListedSets(list, order);
  list.RemoveAll();
  list.Append(order);
  return S_OK;
}

/// The text that tells which nested sets were flattened.
QORUnicodeString FlatteningText(QORUnicodeString& message, const QORListValQORUnicodeString& names) {
  // Each level of nesting may add its own text, so the question is cut out of the message here and
  // put back at the end of the new text, to be asked once. The caller has to append the returned
  // text to the message, which is changed in place.
  const QORUnicodeString question = Text("Question");
  QORUnicodeString addition;
  if (!message.IsEmpty()) {
    std::wstring text = message.Str();
    if (const auto at = text.find(question.Str()); at != std::wstring::npos) text.erase(at, question.Str().size());
    message = QORUnicodeString(text);
  } else {
    addition = Text("RemoveBody") + QORUnicodeString(kLineBreak);
  }
  for (const auto& name : names) addition += QORUnicodeString(kLineBreak) + name;
  return addition + QORUnicodeString(kLineBreak) + question;
}

void PlaceOrder(const QORISpecObject_var& set, int mode, const QORListValQORISpecObject_var& order,
                QORUnicodeString& message) {
  if (mode != kConvertInList) {
    const auto descendants = As<QORIDescendants>(set);
    // The caller has already checked that the set answers QORIDescendants. Positions are filled
    // upwards from 1, so each feature lands behind those already placed.
    for (int position = 1; position <= order.Size(); ++position) descendants->SetPosition(order[position], position);
    return;
  }
  const auto access = As<QORISpecAttrAccess>(set);
  const auto key = access ? QORKeySetKivo::GetKeyMechanicalFeature_FtrList(access) : QORISpecAttrKey_var();
  if (key)
    for (int position = 1; position <= order.Size(); ++position)
      access->MoveSpecObject(key, order[position].Get(), position);
  if (const auto groups = As<QORIVisuGroupManage>(set)) {
    // The set's groups do not survive the conversion, and the message tells the user so, on a new
    // line if it already holds text.
    groups->RemoveVisuGroup();
    if (!message.IsEmpty()) message += QORUnicodeString(kLineBreak);
    message += Text("GroupDeleted");
  }
  SetOrdered(set);
}

}  // namespace

// Converts nested sets first, then sorts the set itself, flattens what is nested if that sort
// fails, places the order and checks the outcome. Several outcomes return S_OK with a text in the
// message, so a caller has to read the message as well as the status.
HRESULT QORKivaServices::SortListOfComponentsFor(const QORISpecObject_var& set, int mode,
                                                 QORListValQORISpecObject_var& list, QORUnicodeString& message) {
  if (!set) return S_OK;
  if (QORZvrSetServices::IsAGSOrAnOGS(set, 2) == S_OK) {
    message = Text("NotOnPrivate");
    return S_OK;
  }
  if (mode == kOrderOnly) return OrderOnly(set, list);
  // May change the part: when several sets qualify, GetWFSToolFromPart gathers them under a new
  // one. The 0 leaves ordered sets out of the choice when a part is given.
  const auto converted = GetWFSToolFromPart(set, 0);
  if (!converted || !As<QORIDescendants>(converted)) return E_FAIL;
  SetOrdered(converted);
  for (const auto& sub : SpecChildren(converted)) {
    if (!As<QORIWFSTool>(sub)) continue;
    // The message is shared with the nested calls. Text left after a nested call that succeeded is
    // dropped and that set is marked as ordered, so it does not reach the message of the outer
    // set.
    if (SUCCEEDED(SortListOfComponentsFor(sub, mode, list, message)) && !message.IsEmpty()) {
      message = QORUnicodeString();
      SetOrdered(sub);
    }
  }
  QORListValQORISpecObject_var order;
  bool sorted = SUCCEEDED(AutoSortSetComponents(converted, mode, order));
  // Second attempt: with the nested sets dissolved, their features become direct components and
  // can be sorted among the others. Names and count are collected on the way for the message.
  if (!sorted) {
    int count = 0;
    QORListValQORUnicodeString names;
    FlattenSubSets(converted, count, names);
    QORUnicodeString addition;
    if (count != 0) addition = FlatteningText(message, names);
    order.RemoveAll();
    sorted = SUCCEEDED(AutoSortSetComponents(converted, mode, order));
    message += addition;
  }
  if (sorted) PlaceOrder(converted, mode, order, message);
  // Checked after placing, because it judges the set as it now stands. S_FALSE replaces whatever
  // the message held and still returns S_OK; only negative codes are passed on as failures.
  const HRESULT validity = QORZvrOrderingServices::CheckValidity(converted, 1, nullptr);
  if (validity == S_FALSE) {
    message = Text("NotLiearAfterConvert");
    return S_OK;
  }
  return validity < 0 ? validity : S_OK;
}
