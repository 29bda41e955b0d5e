// The children side of the relations analysis: the children of one element, of a list (by a breadth-first
// walk or recursively), into tables, and the elements that are not up to date.

#include <cstdlib>

#include "Host/Features/QORIDescendants.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrReplace/QORMcoRelationsAnalyse.h"
#include "Kivaform/QORZvrReplace/src/QORMcoRelationsSupport.h"

using namespace QORMcoRelations;

namespace {

// Gathers the children of elements, either straight from the structure analysis of one element or
// for a list, where the results meet in a hash table that removes repeats and stops repeated
// descents. The list query first widens its inputs by their aggregated sub-elements, then takes
// the breadth-first or the recursive route as the environment decides. Optionally the added volume
// inserted by an "Add" feature counts as a child too. The queries on elements that are not up to
// date share the table technique: an object is followed on its first insertion, and an up-to-date
// one ends its branch.
constexpr int kDirect = 1;
// Together with kDirect this is the whole range of depths: AllChildrenFromElement refuses other
// values with E_FAIL.
constexpr int kAll = -1;

/// Whether the one-list children query walks breadth first: unless DISABLE is set, inverted by SWITCH. The
/// ENABLE switch is read and changes nothing.
bool WalksBreadthFirst() {
  // The environment is read on the first call and the answer kept, so changing the variables later
  // in the process has no effect.
  static const bool breadthFirst = [] {
    const bool disabled = std::getenv("DISABLE_ALL_CHILDREN_FROM_LIST_ITERATIVE") != nullptr;
    const bool switched = std::getenv("SWITCH_ALL_CHILDREN_FROM_LIST_ITERATIVE") != nullptr;
    static_cast<void>(std::getenv("ENABLE_ALL_CHILDREN_FROM_LIST_ITERATIVE"));
    // The presence of a variable counts, not its value. With neither or both set the sides are
    // equal and the walk is breadth first; with just one set it is recursive.
    return disabled == switched;
  }();
  return breadthFirst;
}

/// The elements that go with the inputs (each collected with its aggregated sub-elements), in input order.
QORListValQORBaseUnknown_var CollectedElements(const QORListValQORBaseUnknown_var& inputs) {
  // Needed as an argument for the collecting call; the federators themselves are not used here.
  QORListValQORBaseUnknown_var federators;
  QORListValQORBaseUnknown_var elements;
  for (const QORBaseUnknown_var& input : inputs)
    QORMcoRelationsAnalyse::AppendElementsAndFederator(input, federators, elements,
                                                       QORMcoRelationsAnalyse::ElementsOnly);
  return elements;
}

/// The direct children of every element, without duplicates and without the excluded elements.
QORListValQORBaseUnknown_var DirectChildrenOf(const QORListValQORBaseUnknown_var& elements, int withAddedVolumes,
                                              std::initializer_list<const QORListValQORBaseUnknown_var*> excluded) {
  QORListValQORBaseUnknown_var children;
  for (const QORBaseUnknown_var& element : elements)
    QORMcoRelationsAnalyse::AllChildrenFromElement(element, children, kDirect, withAddedVolumes);
  // Two elements may share a child, and one of the elements may be a child of another, hence both
  // clean-ups. The status of the queries is not looked at, so an element whose query fails adds
  // what it delivered and the others still count.
  children.RemoveDuplicates();
  for (const QORListValQORBaseUnknown_var* list : excluded) RemoveEvery(children, *list);
  return children;
}

/// The inserted added volume of an "Add" feature followed by all of its children; nothing otherwise.
QORListValQORBaseUnknown_var AddedVolumeAndItsChildren(const QORBaseUnknown_var& element) {
  QORListValQORBaseUnknown_var found;
  if (!IsOfLateType(element.Get(), "Add")) return found;
  const QORBaseUnknown_var volume = InsertedAddedVolume(element);
  if (!volume) return found;
  found.Append(volume);
  // Asking with added volumes switched on makes "Add" features below this volume contribute their
  // own volumes in turn.
  QORMcoRelationsAnalyse::AllChildrenFromElement(volume, found, kAll, 1);
  return found;
}

/// Inserts into `table` the implementation of every child of `child` not yet in `table` nor in `known`.
void InsertAllChildren(const QORBaseUnknown_var& child, QORSysSimpleHashTable& table, int withAddedVolumes,
                       const QORSysSimpleHashTable* known = nullptr) {
  // The child itself is not inserted unless the query returns it, so callers insert it themselves.
  QORListValQORBaseUnknown_var children;
  QORMcoRelationsAnalyse::AllChildrenFromElement(child, children, kAll, withAddedVolumes);
  for (const QORBaseUnknown_var& each : children)
    if (each && !(known && InTable(*known, each.Get()))) InsertInto(table, each.Get());
}

/// The identifier of an interface name: the dictionary's, else that of a class of that name.
bool IdentifierOf(const char* interfaceName, const QORIID* given, QORIID& iid) {
  // A given identifier wins over the name. The recursive queries pass theirs down, which saves a
  // lookup at each level.
  if (given) {
    iid = *given;
    return true;
  }
  if (!interfaceName) return false;
  iid = QORIID::Find(interfaceName);
  // A name unknown to the dictionary is interned only if a class carries it; otherwise the
  // identifier stays invalid and the answer is false.
  if (!iid.IsValid() && QORMetaClass::Find(interfaceName)) iid = QORIID::Intern(interfaceName);
  return iid.IsValid();
}

}  // namespace

HRESULT QORMcoRelationsAnalyse::AllChildrenFromElement(const QORBaseUnknown_var& element,
                                                       QORListValQORBaseUnknown_var& children, int depth,
                                                       int withAddedVolumes) {
  if (!element || (depth != kDirect && depth != kAll)) return E_FAIL;
  QORListValQORBaseUnknown_var found;
  if (depth == kDirect) {
    const HRESULT asked =
        AskStructure(element.Get(), &QORIStructureAnalyse::AnalyseDirectChildren, kEveryObject, found);
    if (withAddedVolumes && IsOfLateType(element.Get(), "Add"))
      if (const QORBaseUnknown_var volume = InsertedAddedVolume(element)) found.Append(volume);
    // Appended whatever the status, so a failed query can still deliver the volume or a part of
    // the children.
    children.Append(found);
    return asked;
  }
  const HRESULT asked = AskStructure(element.Get(), &QORIStructureAnalyse::AnalyseChildren, kEveryObject, found);
  children.Append(found);  // what a query that raised had delivered counts
  if (withAddedVolumes) {
    // The volumes go into a list of their own, so the loop runs over the children of the query and
    // not over what it adds. The element's own volume comes first, then those of its children.
    QORListValQORBaseUnknown_var volumes = AddedVolumeAndItsChildren(element);
    for (const QORBaseUnknown_var& child : found) volumes.Append(AddedVolumeAndItsChildren(child));
    children.Append(volumes);
  }
  return asked;
}

// Added volumes are left out on this route.
HRESULT QORMcoRelationsAnalyse::AllChildren(QORListValQORBaseUnknown_var& children, int depth) {
  if (!element_) return E_FAIL;
  return AllChildrenFromElement(element_, children, depth, 0);
}

HRESULT QORMcoRelationsAnalyse::AllChildrenFromList(const QORListValQORBaseUnknown_var& inputs,
                                                    QORListValQORBaseUnknown_var& children, int depth,
                                                    int withAddedVolumes) {
  if (WalksBreadthFirst()) return AllChildrenFromListIterative(inputs, children, depth, withAddedVolumes);
  // Sub-elements take part as starting points, so children that hang on a sub-element alone are
  // found as well. The same elements are then excluded from the direct children.
  const QORListValQORBaseUnknown_var elements = CollectedElements(inputs);
  const QORListValQORBaseUnknown_var direct = DirectChildrenOf(elements, withAddedVolumes, {&elements});
  QORSysSimpleHashTable table = MakeTable(kTable);
  for (const QORBaseUnknown_var& child : direct) {
    // A child already in the table was reached below an earlier one, and its own children came
    // with it. If C is a child of B and both are direct children, the walk from B brings C and the
    // turn of C is skipped.
    if (InTable(table, child.Get())) continue;
    InsertInto(table, child.Get());
    InsertAllChildren(child, table, withAddedVolumes);
  }
  AppendTable(table, children);
  return S_OK;
}

// Starts from the inputs alone, without their sub-elements, and adds to whatever the table already
// holds.
HRESULT QORMcoRelationsAnalyse::AllChildrenFromList(const QORListValQORBaseUnknown_var& inputs,
                                                    QORSysSimpleHashTable& table, int depth, int withAddedVolumes) {
  const QORListValQORBaseUnknown_var direct = DirectChildrenOf(inputs, withAddedVolumes, {&inputs});
  // The direct children are inserted after this loop on purpose. Here, being in the table means
  // having been reached through another child; inserted beforehand, they would all be found there
  // and none would be descended into.
  if (depth == kAll)
    for (const QORBaseUnknown_var& child : direct)
      if (ImplementationOf(child.Get()) && !InTable(table, child.Get()))
        InsertAllChildren(child, table, withAddedVolumes);
  for (const QORBaseUnknown_var& child : direct) InsertInto(table, child.Get());
  // An input can still come in as a deeper descendant of another input, which the exclusion among
  // the direct children does not catch, so the inputs are taken out at the end.
  for (const QORBaseUnknown_var& input : inputs)
    if (const QORBaseUnknown_var implementation = ImplementationOf(input.Get())) table.Remove(implementation.Get());
  return S_OK;
}

// Splits the result by origin: children reached from the inputs go to the first list, those
// reached through sub-elements alone to the second. Say input A has sub-element S, X is a child of
// A, Y a child of S, and Z a child of both X and Y. At full depth, children receives X and Z, and
// otherChildren receives Y.
HRESULT QORMcoRelationsAnalyse::AllChildrenFromList(const QORListValQORBaseUnknown_var& inputs,
                                                    QORListValQORBaseUnknown_var& children,
                                                    QORListValQORBaseUnknown_var& otherChildren, int depth,
                                                    int withAddedVolumes) {
  QORSysSimpleHashTable ofInputs = MakeTable(kLargeTable);
  AllChildrenFromList(inputs, ofInputs, depth, withAddedVolumes);

  QORListValQORBaseUnknown_var subElements = CollectedElements(inputs);
  // Without this the inputs would count as their own sub-elements and their children would be
  // asked for a second time.
  RemoveEvery(subElements, inputs);
  QORSysSimpleHashTable ofSubElements = MakeTable(kTable);
  for (const QORBaseUnknown_var& child : DirectChildrenOf(subElements, withAddedVolumes, {&inputs, &subElements})) {
    if (InTable(ofInputs, child.Get())) continue;
    InsertInto(ofSubElements, child.Get());
    InsertAllChildren(child, ofSubElements, withAddedVolumes, &ofInputs);
  }
  AppendTable(ofInputs, children);
  AppendTable(ofSubElements, otherChildren);
  return S_OK;
}

HRESULT QORMcoRelationsAnalyse::AllChildrenFromListIterative(const QORListValQORBaseUnknown_var& inputs,
                                                             QORListValQORBaseUnknown_var& children, int,
                                                             int withAddedVolumes) {
  // The inputs and their sub-elements all become starting points, and a completed walk leaves none
  // of them in the result.
  const QORListValQORBaseUnknown_var elements = CollectedElements(inputs);
  QORSysSimpleHashTable visited = MakeTable(kTable);
  // What the table holds is delivered, but a walk that stopped early still holds the inputs: the caller
  // is told so rather than handed them as their own children.
  const HRESULT walked = AllChildrenFromListIterative(elements, visited, withAddedVolumes);
  AppendTable(visited, children);
  return FAILED(walked) ? E_FAIL : S_OK;
}

HRESULT QORMcoRelationsAnalyse::AllChildrenFromListIterative(const QORListValQORBaseUnknown_var& start,
                                                             QORSysSimpleHashTable& visited, int withAddedVolumes) {
  constexpr QORTrail trail{"QORMcoRelationsAnalyse::AllChildrenFromListIterative"};
  QORListValQORBaseUnknown_var queue = start;
  HRESULT result = S_OK;
  // The queue grows while it is walked, because each visit appends new children. The size must
  // therefore be read again on each pass.
  for (int position = 1; position <= queue.Size(); ++position) {
    const QORBaseUnknown_var element = queue[position];
    // An empty handle among the starting elements ends the walk, and the elements visited so far
    // stay in the table.
    if (!element) return trail.Fail(200);
    result = AllChildrenFromElementIteration(element, visited, queue, withAddedVolumes);
    if (FAILED(result)) return trail.Fail(300);
  }
  // The starting elements must stay in the table until the walk is over, or a cycle would bring
  // them back. With A to B, B to C and B to A, visiting A, B and C fills the table with all three;
  // A is not queued again, and removing it here leaves B and C.
  for (const QORBaseUnknown_var& element : start)
    if (const QORBaseUnknown_var implementation = ImplementationOf(element.Get())) visited.Remove(implementation.Get());
  return result;
}

HRESULT QORMcoRelationsAnalyse::AllChildrenFromElementIteration(const QORBaseUnknown_var& element,
                                                                QORSysSimpleHashTable& visited,
                                                                QORListValQORBaseUnknown_var& queue,
                                                                int withAddedVolumes) {
  constexpr QORTrail trail{"QORMcoRelationsAnalyse::AllChildrenFromElementIteration"};
  const QORBaseUnknown_var implementation = ImplementationOf(element.Get());
  if (!implementation) return trail.Fail(100);
  // The same element can be queued twice before its first visit: if B and C share the child D,
  // both append it while it is still unvisited. The second visit ends here without asking for
  // children again.
  if (visited.Insert(implementation.Get()) != 1) return S_OK;
  QORListValQORBaseUnknown_var children;
  // An element without structure analysis is treated as having no children, not as a failure.
  if (const auto analysis = As<QORIStructureAnalyse>(implementation)) {
    try {
      analysis->AnalyseDirectChildren(kEveryObject, children);
    } catch (const QORThrown& thrown) {
      thrown.Flush();
      return trail.Fail(200);
    }
  }
  if (withAddedVolumes && implementation->IsAKindOf("Add"))
    if (const QORBaseUnknown_var volume = InsertedAddedVolume(element)) children.Append(volume);
  // This test just keeps the queue short; the insertion at the start of the visit is what prevents
  // double work.
  for (const QORBaseUnknown_var& child : children)
    if (child && !InTable(visited, child.Get())) queue.Append(child);
  return S_OK;
}

HRESULT QORMcoRelationsAnalyse::GetNotUpdatedAggregatedElements(const QORBaseUnknown_var& element,
                                                                QORSysSimpleHashTable& table) {
  const auto feature = As<QORISpecObject>(element);
  if (!feature) return E_INVALIDARG;
  // The order matters: an up-to-date element must not reach the table, and one inserted before is
  // not descended into again. Elements below an up-to-date one are not examined through it.
  if (!IsNotUpToDate(feature) || InsertInto(table, element.Get()) != 1) return S_OK;
  if (IsAFederator(element.Get())) {
    // For a federator the direct children are taken without an aggregation test; whether they are
    // up to date is decided in the nested call.
    if (const auto descendants = As<QORIDescendants>(element))
      for (const QORISpecObject_var& child : descendants->GetDirectChildren(QORISpecObject::InterfaceName()))
        GetNotUpdatedAggregatedElements(child, table);
    return S_OK;
  }
  for (const QORBaseUnknown_var& child : NavigationChildren(element.Get())) {
    const auto childFeature = As<QORISpecObject>(child);
    if (IsNotUpToDate(childFeature) && !InTable(table, child.Get()) && FollowsAggregation(child, element))
      GetNotUpdatedAggregatedElements(child, table);
  }
  return S_OK;
}

HRESULT QORMcoRelationsAnalyse::GetAllNotUpdatedChildren(const QORBaseUnknown_var& element, const char* interfaceName,
                                                         QORSysSimpleHashTable& table, const QORIID* interfaceId) {
  const auto descendants = As<QORIDescendants>(element);
  if (!descendants) return E_INVALIDARG;
  const QORListValQORISpecObject_var children = descendants->GetDirectChildren(QORISpecObject::InterfaceName());
  // Comes before the name is resolved, so an element without children succeeds even with an
  // unknown interface name.
  if (children.IsEmpty()) return S_OK;
  QORIID iid;
  if (!IdentifierOf(interfaceName, interfaceId, iid)) return E_FAIL;
  for (const QORISpecObject_var& child : children) {
    if (!IsNotUpToDate(child)) continue;
    const QORBaseUnknown_var object = child;
    // A child that does not answer the interface is left out of the table but still descended
    // into, so matching objects below it are found. One that answers is followed on its first
    // insertion only.
    if (Answers(object.Get(), iid) && (InTable(table, object.Get()) || InsertInto(table, object.Get()) != 1)) continue;
    GetAllNotUpdatedChildren(object, interfaceName, table, &iid);
  }
  return S_OK;
}

// The climbing counterpart of GetAllNotUpdatedChildren, with a stricter rule: a parent that is up
// to date or does not answer the interface ends its branch, and nothing above it is reached that
// way. The starting element is not inserted by its own call.
HRESULT QORMcoRelationsAnalyse::GetAllNotUpdatedParents(const QORBaseUnknown_var& element, const char* interfaceName,
                                                        QORSysSimpleHashTable& table, const QORIID* interfaceId) {
  const auto analysis = As<QORIStructureAnalyse>(element);
  if (!analysis) return E_INVALIDARG;
  QORListValQORBaseUnknown_var parents;
  try {
    analysis->AnalyseDirectParents(interfaceName, parents);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return E_FAIL;
  }
  if (parents.IsEmpty()) return S_OK;
  QORIID iid;
  if (!IdentifierOf(interfaceName, interfaceId, iid)) return E_FAIL;
  for (const QORBaseUnknown_var& parent : parents) {
    if (!IsNotUpToDate(As<QORISpecObject>(parent)) || !Answers(parent.Get(), iid)) continue;
    // The status of the nested call is dropped, so a query that fails higher up leaves the parents
    // found so far and does not fail the whole.
    if (!InTable(table, parent.Get()) && InsertInto(table, parent.Get()) == 1)
      GetAllNotUpdatedParents(parent, interfaceName, table, &iid);
  }
  return S_OK;
}
