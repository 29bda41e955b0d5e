// The order of a part's features: comparing positions, categorizing features against a group by position,
// scope or procedure, checking consecutiveness, and the cache.

#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"

#include <map>
#include <set>
#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORIDecodeMethod.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Errors/QORZvrErrors.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Naming/QORBrpScopeSorter.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingCache.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

/// The feature an object stands for in a comparison: a B-rep access stands for the master feature of what
/// its feature decodes it into; an error while decoding leaves none.
QORBaseUnknown_var ComparedFeature(const QORBaseUnknown_var& object) {
  const auto access = As<QORIBRepAccess>(object);
  if (!access) return object;
  try {
    const auto decoder = As<QORIDecodeMethod>(access->GetFeature());
    QORBaseUnknown_var decoded;
    if (!decoder || FAILED(decoder->Decode(object, decoded)) || !decoded) return {};
    return QORMfProceduralServices::GetMasterFeature(As<QORISpecObject>(decoded), 0);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return {};
  }
}

/// The part of the object's feature container, and its children.
QORIDescendants_var PartChildren(const QORBaseUnknown_var& object) {
  const auto feature = As<QORISpecObject>(object);
  const auto container = feature ? As<QORIPrtContainer>(feature->GetFeatContainer()) : QORIPrtContainer_var();
  return container ? As<QORIDescendants>(container->GetPart()) : QORIDescendants_var();
}

int PositionInFather(const QORISpecObject_var& father, const QORBaseUnknown_var& object) {
  const auto children = As<QORIDescendants>(father);
  return children ? children->GetPosition(As<QORISpecObject>(object)) : 0;
}

// Consecutivity.

struct Positioned {
  int position;
  QORBaseUnknown_var object;
};

/// Reads the position of each object under the one father they must share.
HRESULT ReadPositions(const QORBaseUnknown_var& root, const QORListValQORBaseUnknown_var& objects,
                      std::map<int, QORBaseUnknown_var>& positions) {
  QORISpecObject_var father;
  for (const QORBaseUnknown_var& object : objects) {
    QORBaseUnknown_var objectRoot;
    if (FAILED(QORZvrSetServices::GetRootSet(object, objectRoot, root)) || !(objectRoot == root))
      return QORZvrErrors::RegisterFailure();
    const auto feature = As<QORISpecObject>(object);
    const QORISpecObject_var objectFather = feature ? feature->GetFather() : QORISpecObject_var();
    if (!objectFather) return QORZvrErrors::RegisterFailure();
    if (!father) {
      if (!As<QORIDescendants>(objectFather)) return QORZvrErrors::RegisterFailure();
      father = objectFather;
    } else if (!(objectFather == father)) {
      return E_FAIL;
    }
    const int position = PositionInFather(father, object);
    if (position == 0 || !positions.emplace(position, object).second) return E_FAIL;
  }
  return S_OK;
}

// Categorisation.

constexpr QORTrail kCategorize{"QORZvrOrderingServices::CategorizeFeaturesVersusGroup"};

/// Where a feature goes against the span of the group: its index in the sorted list (first, last, feature).
enum class Side { Before = 1, Inside = 2, After = 3 };

struct Categories {
  QORListValQORBaseUnknown_var* inside;
  QORListValQORBaseUnknown_var* before;
  QORListValQORBaseUnknown_var* after;

  void Place(int index, const QORBaseUnknown_var& feature) const {
    QORListValQORBaseUnknown_var* list = index == static_cast<int>(Side::Before)   ? before
                                         : index == static_cast<int>(Side::Inside) ? inside
                                         : index == static_cast<int>(Side::After)  ? after
                                                                                   : nullptr;
    if (list) list->Append(feature);
  }
};

bool InGroup(const QORListValQORBaseUnknown_var& group, const QORBaseUnknown_var& feature) {
  return group.Locate(feature) != 0;
}

QORListValQORBaseUnknown_var Triple(const QORBaseUnknown_var& first, const QORBaseUnknown_var& last,
                                    const QORBaseUnknown_var& feature) {
  QORListValQORBaseUnknown_var triple;
  triple.Append(first);
  triple.Append(last);
  triple.Append(feature);
  return triple;
}

/// Mode 1: positions across ordered roots.
HRESULT CategorizeByPositions(const QORListValQORBaseUnknown_var& group, const QORListValQORBaseUnknown_var& features,
                              const Categories& categories) {
  QORListValQORBaseUnknown_var sortedGroup;
  const HRESULT sorted = QORZvrOrderingServices::SortAll(group, sortedGroup);
  if (sorted == S_FALSE) return kCategorize.Fail(9011);
  if (FAILED(sorted) || sortedGroup.Size() == 0) return kCategorize.Fail(9012);
  const QORBaseUnknown_var first = sortedGroup[1];
  const QORBaseUnknown_var last = sortedGroup[sortedGroup.Size()];
  for (const QORBaseUnknown_var& feature : features) {
    if (!As<QORISpecObject>(feature)) return kCategorize.Fail(9015);
    if (InGroup(group, feature)) return kCategorize.Fail(9016);
    QORListValQORBaseUnknown_var test;
    const HRESULT testSorted = QORZvrOrderingServices::SortAll(Triple(first, last, feature), test);
    if (testSorted == S_FALSE) return kCategorize.Fail(9017);
    if (FAILED(testSorted)) return kCategorize.Fail(9018);
    const int index = test.Locate(feature);
    if (index == 0) return kCategorize.Fail(9021);
    categories.Place(index, feature);
  }
  return S_OK;
}

/// Mode 2: the order of the naming scopes.
HRESULT CategorizeByScopes(const QORListValQORBaseUnknown_var& group, const QORListValQORBaseUnknown_var& features,
                           const Categories& categories) {
  QORBrpGraph* graph = QORMfGNServices::GetGraph(group[1]);
  if (!graph) return kCategorize.Fail(9051);
  QORListPtrQORBrpScope scopes;
  for (const QORBaseUnknown_var& element : group) {
    QORBrpScope* scope = QORMfGNServices::GetScope(As<QORISpecObject>(element), graph, 0);
    if (!scope) return kCategorize.Fail(9053);
    scopes.Append(scope);
  }
  QORListPtrQORBrpScope sortedScopes;
  QORRawCollint order;
  if (FAILED(QORBrpScopeSorter::SortScopesOfGraph(graph, scopes, sortedScopes, order)) || sortedScopes.Size() == 0)
    return kCategorize.Fail(9055);
  QORBrpScope* first = sortedScopes[1];
  QORBrpScope* last = sortedScopes[sortedScopes.Size()];
  for (const QORBaseUnknown_var& feature : features) {
    const auto spec = As<QORISpecObject>(feature);
    if (!spec) return kCategorize.Fail(9060);
    QORBrpScope* scope = QORMfGNServices::GetScope(spec, graph, 0);
    if (!scope) return kCategorize.Fail(9061);
    if (scopes.Locate(scope)) return kCategorize.Fail(9062);
    QORListPtrQORBrpScope test;
    test.Append(first);
    test.Append(last);
    test.Append(scope);
    QORListPtrQORBrpScope testSorted;
    QORRawCollint testOrder;
    if (FAILED(QORBrpScopeSorter::SortScopesOfGraph(graph, test, testSorted, testOrder))) return kCategorize.Fail(9065);
    const int index = testSorted.Locate(scope);
    if (index == 0) return kCategorize.Fail(9066);
    categories.Place(index, feature);
  }
  return S_OK;
}

QORListValQORISpecObject_var SpecObjects(const QORListValQORBaseUnknown_var& objects) {
  QORListValQORISpecObject_var features;
  for (const QORBaseUnknown_var& object : objects) features.Append(As<QORISpecObject>(object));
  return features;
}

/// Mode 3: the procedural order.
HRESULT CategorizeProcedurally(const QORListValQORBaseUnknown_var& group, const QORListValQORBaseUnknown_var& features,
                               const Categories& categories) {
  QORListValQORISpecObject_var sortedGroup;
  QORMfProceduralServices::QuickSortFeature(SpecObjects(group), sortedGroup, 1);
  if (sortedGroup.Size() == 0) return kCategorize.Fail(9078);
  const QORBaseUnknown_var first = sortedGroup[1];
  const QORBaseUnknown_var last = sortedGroup[sortedGroup.Size()];
  for (const QORBaseUnknown_var& feature : features) {
    const auto spec = As<QORISpecObject>(feature);
    if (!spec) return kCategorize.Fail(9075);
    if (InGroup(group, feature)) return kCategorize.Fail(9076);
    QORListValQORISpecObject_var test;
    QORMfProceduralServices::QuickSortFeature(SpecObjects(Triple(first, last, feature)), test, 1);
    const int index = test.Locate(spec);
    if (index == 0) return kCategorize.Fail(9078);
    categories.Place(index, feature);
  }
  return S_OK;
}

// Interesting features.

constexpr QORTrail kInteresting{"QORZvrOrderingServices::GetAllFeaturesInteresting"};

bool IsInteresting(const QORBaseUnknown_var& object, int filter) {
  if (filter != 0 && filter != 1) return false;
  if (As<QORIGeometricalElement>(object)) return true;
  return filter == 1 && As<QORIMfBRep>(object);
}

HRESULT ListMembers(const QORIContainer_var& container, QORListValQORISpecObject_var& features, int filter,
                    int sortMode) {
  QORListValQORISpecObject_var kept;
  for (const QORBaseUnknown_var& member : container->ListMembers(QORISpecObject::InterfaceName()))
    if (const auto feature = As<QORISpecObject>(member); feature && IsInteresting(member, filter)) kept.Append(feature);
  if (sortMode == 0)
    features.Append(kept);
  else
    QORMfProceduralServices::QuickSortFeature(kept, features, 1);
  return S_OK;
}

HRESULT ListInScopeOrder(const QORIContainer_var& container, QORListValQORISpecObject_var& features, int filter) {
  QORBrpGraph* graph = QORMfGNServices::GetGraph(container);
  if (!graph) return kInteresting.Fail(9421);
  QORListPtrQORBrpScope scopes;
  if (FAILED(QORBrpScopeSorter::SortScopesOfGraph(graph, scopes))) return kInteresting.Fail(9425);
  for (QORBrpScope* scope : scopes) {
    if (!scope) return kInteresting.Fail(9433);
    // Here every filter keeps the geometrical elements.
    const QORBaseUnknown_var feature = QORMfBRepServices::FindFeature(scope, 0);
    if (feature && (As<QORIGeometricalElement>(feature) || (filter == 1 && As<QORIMfBRep>(feature))))
      features.Append(As<QORISpecObject>(feature));
  }
  return S_OK;
}

}  // namespace

HRESULT QORZvrOrderingServices::ActivateCache() { return QORZvrOrderingCache::Activate(); }

HRESULT QORZvrOrderingServices::DeactivateCache() { return QORZvrOrderingCache::Clear(); }

HRESULT QORZvrOrderingServices::ComparePosition(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second,
                                                int& order, unsigned char* holds) {
  return _ComparePosition(first, second, order, holds);
}

HRESULT QORZvrOrderingServices::_ComparePosition(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second,
                                                 int& order, unsigned char* holds) {
  const QORBaseUnknown_var firstFeature = ComparedFeature(first);
  const QORBaseUnknown_var secondFeature = ComparedFeature(second);
  if (!firstFeature || !secondFeature) return QORZvrErrors::RegisterFailure();
  return QORZvrOrderingCache::ComparePositions(firstFeature, secondFeature, order, holds);
}

int QORZvrOrderingServices::PFCompare(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second) {
  if (first == second) return 0;
  int order = 0;
  unsigned char holds = 0;
  QORZvrOrderingCache::ComparePositions(first, second, order, &holds);
  if (order < 0) return -1;
  if (order > 0) return 1;
  return holds ? -1 : 1;
}

HRESULT QORZvrOrderingServices::Sort(QORListValQORBaseUnknown_var& objects) {
  if (objects.Size() < 2) return S_OK;
  const QORBaseUnknown_var root = QORZvrSetServices::GetOrderedRoot(objects[1]);
  if (!root) return S_FALSE;
  for (int index = 2; index <= objects.Size(); ++index)
    if (!(QORZvrSetServices::GetOrderedRoot(objects[index]) == root)) return S_FALSE;
  // The comparison is no strict order: the host list's sort tolerates that.
  objects.Sort(&QORZvrOrderingServices::PFCompare);
  return S_OK;
}

HRESULT QORZvrOrderingServices::SortAll(const QORListValQORBaseUnknown_var& objects,
                                        QORListValQORBaseUnknown_var& sorted) {
  struct Group {
    QORBaseUnknown_var root;
    QORListValQORBaseUnknown_var members;
  };
  std::vector<Group> groups;
  for (const QORBaseUnknown_var& object : objects) {
    const QORBaseUnknown_var root = QORZvrSetServices::GetOrderedRoot(object);
    auto group = groups.begin();
    while (group != groups.end() && !(group->root == root)) ++group;
    if (group == groups.end()) group = groups.insert(groups.end(), Group{root, {}});
    group->members.Append(object);
  }
  if (groups.empty()) return S_OK;
  const QORIDescendants_var partChildren = PartChildren(objects[1]);
  HRESULT result = S_OK;
  std::map<int, const Group*> byPosition;
  for (Group& group : groups) {
    Sort(group.members);
    const int position = partChildren && group.root ? partChildren->GetPosition(As<QORISpecObject>(group.root)) : 0;
    if (position == 0) {
      result = QORZvrErrors::RegisterFailure();
      break;
    }
    byPosition.emplace(position, &group);
  }
  for (const auto& [position, group] : byPosition) sorted.Append(group->members);
  return result;
}

HRESULT QORZvrOrderingServices::CheckConsecutivity(const QORBaseUnknown_var& root,
                                                   const QORListValQORBaseUnknown_var& objects,
                                                   QORListValQORBaseUnknown_var& ordered) {
  if (!root || objects.Size() == 0) return E_INVALIDARG;
  ordered = QORListValQORBaseUnknown_var();
  if (objects.Size() == 1) {
    ordered.Append(objects[1]);
    return S_OK;
  }
  std::map<int, QORBaseUnknown_var> positions;
  if (const HRESULT read = ReadPositions(root, objects, positions); read != S_OK) return read;
  const int smallest = positions.begin()->first;
  const int largest = positions.rbegin()->first;
  if (largest - smallest != objects.Size() - 1) return E_FAIL;
  bool reordered = false;
  int index = 1;
  for (const auto& [position, object] : positions) {
    reordered = reordered || !(objects[index++] == object);
    ordered.Append(object);
  }
  return reordered ? S_FALSE : S_OK;
}

HRESULT QORZvrOrderingServices::CategorizeFeaturesVersusGroup(int mode, const QORListValQORBaseUnknown_var& group,
                                                              const QORListValQORBaseUnknown_var& features,
                                                              QORListValQORBaseUnknown_var* inside,
                                                              QORListValQORBaseUnknown_var* before,
                                                              QORListValQORBaseUnknown_var* after) {
  for (QORListValQORBaseUnknown_var* list : {inside, before, after})
    if (list) list->RemoveAll();
  try {
    if (!inside && !before && !after) return kCategorize.Fail(9001);
    if (group.Size() == 0) return kCategorize.Fail(9002);
    if (features.Size() == 0) return kCategorize.Fail(9003);
    const Categories categories{inside, before, after};
    switch (mode) {
      case 0:
        if (inside) inside->Append(features);
        return S_OK;
      case 1:
        return CategorizeByPositions(group, features, categories);
      case 2:
        return CategorizeByScopes(group, features, categories);
      case 3:
        return CategorizeProcedurally(group, features, categories);
      default:
        return kCategorize.Fail(9091);
    }
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kCategorize.Fail(9099);
  }
}

HRESULT QORZvrOrderingServices::GetAllFeaturesInteresting(const QORIContainer_var& container,
                                                          QORListValQORISpecObject_var& features, int filter,
                                                          int sortMode) {
  features = QORListValQORISpecObject_var();
  if (!container) return kInteresting.Fail(9401);
  HRESULT result = S_OK;
  try {
    if (sortMode == 0 || sortMode == 1)
      result = ListMembers(container, features, filter, sortMode);
    else if (sortMode == 2)
      result = ListInScopeOrder(container, features, filter);
    features.RemoveDuplicates();
  } catch (const QORThrown& thrown) {
    // A caught error is a failure, not the success the listing had so far.
    features = QORListValQORISpecObject_var();
    thrown.Flush();
    result = E_FAIL;
  }
  return result;
}

HRESULT QORZvrOrderingServices::IsInsideLimits(const QORBaseUnknown_var& object, const QORBaseUnknown_var& low,
                                               unsigned char lowIncluded, const QORBaseUnknown_var& high,
                                               unsigned char highIncluded) {
  int order = 0;
  if (low) {
    if (ComparePosition(object, low, order) != S_OK) return QORZvrErrors::RegisterFailure();
    if (order < 0 || (order == 0 && !lowIncluded)) return S_FALSE;
  }
  if (high) {
    if (ComparePosition(object, high, order) != S_OK) return QORZvrErrors::RegisterFailure();
    if (order > 0 || (order == 0 && !highIncluded)) return S_FALSE;
  }
  return S_OK;
}
