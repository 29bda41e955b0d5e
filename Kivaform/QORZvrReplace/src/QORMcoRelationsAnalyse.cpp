// The relations of elements of a part: what goes with elements that are removed, replaced or moved, their
// owners and federators, and the tests of aggregation.

#include "Kivaform/QORZvrReplace/QORMcoRelationsAnalyse.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORINavigateObject.h"
#include "Host/Features/QORISpecComponent.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrReplace/src/QORMcoRelationsSupport.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrSpecificationServices.h"

using namespace QORMcoRelations;

namespace QORMcoRelations {

// Works out which elements go along with a given one, and supplies the helpers on tables, lists
// and father chains that the rest of the analysis shares. Type tests and table access first reduce
// an object to its implementation, so that handles on different interfaces of one object meet in
// one entry. AppendElementsAndFederator is the centre: it takes the element, then descends through
// the direct children of a federator, or through the navigation children that pass the aggregation
// test, and is called again for them. GetPotentialDestroyedElements runs it on its inputs and then
// takes those inputs out of the result.
bool IsOfLateType(const QORBaseUnknown* object, const char* lateType) {
  const QORBaseUnknown_var implementation = ImplementationOf(object);
  return implementation && implementation->IsAKindOf(lateType);
}

// An empty handle gives false, so callers can pass the result of an interface query without
// testing it first.
bool IsNotUpToDate(const QORISpecObject_var& object) { return object && !object->IsUpToDate(QORBaseUnknown_var()); }

QORSysSimpleHashTable MakeTable(int size) { return QORSysSimpleHashTable(size, QORSimpleHashIt, QORSimpleHashCompare); }

bool InTable(const QORSysSimpleHashTable& table, const QORBaseUnknown* object) {
  const QORBaseUnknown_var implementation = ImplementationOf(object);
  return implementation && table.Locate(implementation.Get());
}

// Passes on the table's own answer, which callers compare with 1 to learn that the object is new.
// An object without an implementation gives 0 and is not inserted.
int InsertInto(QORSysSimpleHashTable& table, const QORBaseUnknown* object) {
  const QORBaseUnknown_var implementation = ImplementationOf(object);
  return implementation ? table.Insert(implementation.Get()) : 0;
}

void AppendTable(const QORSysSimpleHashTable& table, QORListValQORBaseUnknown_var& list) {
  // Table entries are counted from 0, unlike list positions, which start at 1.
  for (int index = 0; index < table.Size(); ++index)
    list.Append(QORBaseUnknown_var(static_cast<QORBaseUnknown*>(table.Get(index))));
}

void RemoveEvery(QORListValQORBaseUnknown_var& list, const QORListValQORBaseUnknown_var& others) {
  // Going backwards, a removal does not shift the positions still to be visited. With A, B, B, C
  // and B to remove, a forward walk would drop the first B, go on to position 3, now C, and miss
  // the second B.
  for (int position = list.Size(); position >= 1; --position)
    if (others.Locate(list[position])) list.RemovePosition(position);
}

bool FollowsAggregation(const QORBaseUnknown_var& child, const QORBaseUnknown_var& element) {
  const bool qualifies = IsOfLateType(child.Get(), "GeometricalElement") || IsOfLateType(child.Get(), "PRTSketch") ||
                         IsOfLateType(child.Get(), "FunctionalSpecification") ||
                         IsOfLateType(child.Get(), "OutputManager") ||
                         QORMcoRelationsAnalyse::IsAFederator(child.Get());
  // The element may be found anywhere up the child's father chain, not just as its direct father.
  // Below an OutputManager the kind of the child is enough.
  return qualifies &&
         (QORMcoRelationsAnalyse::IsAggregatedBy(child, element) || IsOfLateType(element.Get(), "OutputManager"));
}

QORListValQORBaseUnknown_var NavigationChildren(const QORBaseUnknown* object) {
  const auto navigation = As<QORINavigateObject>(const_cast<QORBaseUnknown*>(object));
  return navigation ? navigation->GetChildren() : QORListValQORBaseUnknown_var();
}

QORBaseUnknown_var InsertedAddedVolume(const QORBaseUnknown_var& element) {
  QORBaseUnknown_var volume;
  // The status is not looked at; callers test the returned handle, which is empty when no volume
  // was delivered.
  QORZvrSpecificationServices::IsInputOfInsertAddedVolume(QORBaseUnknown_var(), element, volume);
  return volume;
}

HRESULT AskStructure(const QORBaseUnknown* object, StructureQuery query, const char* interfaceName,
                     QORListValQORBaseUnknown_var& found) {
  const auto analysis = As<QORIStructureAnalyse>(ImplementationOf(object));
  if (!analysis) return E_FAIL;
  try {
    ((*analysis).*query)(interfaceName, found);
  } catch (const QORThrown& thrown) {
    // What the query had put into found before raising stays there, so a caller can still use it
    // beside the E_FAIL.
    thrown.Flush();
    return E_FAIL;
  }
  return S_OK;
}

}  // namespace QORMcoRelations

namespace {

// Climbs from the father upwards, so the element itself is not put to the test at the start. The
// fathers already passed are remembered, and a chain such as A, B, A ends with 0 once B comes up a
// second time.
template <class Accept>
int AnyFatherIs(const QORBaseUnknown_var& element, Accept accept) {
  QORListValQORBaseUnknown_var walked;
  for (QORISpecObject_var father = FatherOf(element.Get()); father; father = father->GetFather()) {
    const QORBaseUnknown_var fatherObject = father;
    if (accept(fatherObject)) return 1;
    if (walked.Locate(fatherObject)) break;  // a father chain that loops ends here
    walked.Append(fatherObject);
  }
  return 0;
}

void CollectFederator(const QORBaseUnknown_var& element, QORListValQORBaseUnknown_var& federators,
                      QORListValQORBaseUnknown_var& elements) {
  // A federator enters both lists. Its direct children follow without the aggregation test that
  // CollectAggregating applies, and a federator among them enters both lists in its turn.
  federators.Append(element);
  elements.Append(element);
  const auto descendants = As<QORIDescendants>(element);
  if (!descendants) return;
  for (const QORISpecObject_var& child : descendants->GetDirectChildren(kEveryObject))
    QORMcoRelationsAnalyse::AppendElementsAndFederator(child, federators, elements,
                                                       QORMcoRelationsAnalyse::ElementsOnly);
}

void CollectAggregating(const QORBaseUnknown_var& element, QORListValQORBaseUnknown_var& federators,
                        QORListValQORBaseUnknown_var& elements, QORMcoRelationsAnalyse::QORMcoElementFilter filter) {
  elements.Append(element);
  for (const QORBaseUnknown_var& child : NavigationChildren(element.Get()))
    if (child && FollowsAggregation(child, element))
      QORMcoRelationsAnalyse::AppendElementsAndFederator(child, federators, elements,
                                                         QORMcoRelationsAnalyse::ElementsOnly);
  // Components need both the filter and the setting. The calls for the children pass ElementsOnly,
  // so components are added for the starting element alone.
  if (filter != QORMcoRelationsAnalyse::ElementsAndComponents ||
      !QORZvrLevelManagerCommon::ZVR_AGGPRIV_DELETE_USELESS())
    return;
  if (const auto feature = As<QORISpecObject>(element))
    for (const QORISpecObject_var& component : feature->ListComponents(kEveryObject)) elements.Append(component);
}

}  // namespace

QORMcoRelationsAnalyse::QORMcoRelationsAnalyse(const QORBaseUnknown* element) : element_(ImplementationOf(element)) {}

// Goes by the kind of the object: whatever the set services recognise as a set, and a
// FunctionalBody besides. No object gives 0.
int QORMcoRelationsAnalyse::IsAFederator(const QORBaseUnknown* object) {
  const QORBaseUnknown_var implementation = ImplementationOf(object);
  if (!implementation) return 0;
  if (QORZvrSetServices::IsASet(implementation) == S_OK) return 1;
  return implementation->IsAKindOf("FunctionalBody") ? 1 : 0;
}

int QORMcoRelationsAnalyse::IsAggregatedBy(QORBaseUnknown_var element, QORBaseUnknown_var owner) {
  return AnyFatherIs(element, [&](const QORBaseUnknown_var& father) { return father == owner; });
}

// One match between the fathers and the list is enough. A null list gives 0, as an empty one does.
int QORMcoRelationsAnalyse::IsAggregatedBy(QORBaseUnknown_var element, const QORListValQORBaseUnknown_var* owners) {
  if (!owners) return 0;
  return AnyFatherIs(element, [&](const QORBaseUnknown_var& father) { return owners->Locate(father) != 0; });
}

int QORMcoRelationsAnalyse::IsFatherOfElement(QORISpecObject_var father, QORISpecObject_var element) {
  return IsAggregatedBy(element, father);
}

int QORMcoRelationsAnalyse::IsVisible(QORBaseUnknown_var object) { return IsHidden(object) ? 0 : 1; }

int QORMcoRelationsAnalyse::IsABRepAccess(QORBaseUnknown_var object) {
  return object && QORQueryAnswerer(object.Get(), "QORIBRepAccess") ? 1 : 0;
}

// The filter matters just for an element that is not a federator; the federator branch does not
// receive it.
HRESULT QORMcoRelationsAnalyse::AppendElementsAndFederator(const QORBaseUnknown_var& element,
                                                           QORListValQORBaseUnknown_var& federators,
                                                           QORListValQORBaseUnknown_var& elements,
                                                           QORMcoElementFilter filter) {
  if (IsAFederator(element.Get()))
    CollectFederator(element, federators, elements);
  else
    CollectAggregating(element, federators, elements, filter);
  return S_OK;
}

HRESULT QORMcoRelationsAnalyse::GetPotentialDestroyedElements(const QORListValQORBaseUnknown_var& inputs,
                                                              QORListValQORBaseUnknown_var& destroyed) {
  if (inputs.IsEmpty()) return S_OK;
  for (const QORBaseUnknown_var& input : inputs) {
    QORListValQORBaseUnknown_var federators;
    QORListValQORBaseUnknown_var elements;
    AppendElementsAndFederator(input, federators, elements, ElementsOnly);
    destroyed.Append(elements);
  }
  // Done after the loop because one input may be a sub-element of another. If A holds B and B
  // holds C, inputs A and B collect A, B, C, B, C, and what is left is C, C: repeats are not
  // removed here. Inputs that the caller's list already held go as well.
  RemoveEvery(destroyed, inputs);
  return S_OK;
}

HRESULT QORMcoRelationsAnalyse::Append(const QORListValQORBaseUnknown_var& list, QORSysSimpleHashTable& table) {
  for (const QORBaseUnknown_var& entry : list)
    if (entry) InsertInto(table, entry.Get());
  return S_OK;
}

HRESULT QORMcoRelationsAnalyse::AppendComponents(const QORListValQORBaseUnknown_var& list,
                                                 QORSysSimpleHashTable& table) {
  for (const QORBaseUnknown_var& entry : list) {
    if (!entry) continue;
    const auto component = As<QORISpecComponent>(entry);
    // The first entry without the component interface ends the work; components of the entries
    // before it stay in the table.
    if (!component) return E_FAIL;
    if (const auto components = component->ListComponents())
      for (const QORBaseUnknown_var& each : *components)
        if (each) InsertInto(table, each.Get());
  }
  return S_OK;
}

HRESULT QORMcoRelationsAnalyse::Remove(const QORSysSimpleHashTable& table, QORListValQORBaseUnknown_var& list) {
  // Walks backwards for the same reason as RemoveEvery, but compares implementations through the
  // table instead of looking handles up in a list.
  for (int position = list.Size(); position >= 1; --position)
    if (InTable(table, list[position].Get())) list.RemovePosition(position);
  return S_OK;
}
