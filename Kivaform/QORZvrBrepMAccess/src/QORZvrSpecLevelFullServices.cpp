// Services on several spec levels: initial and creating levels of a selector, common absorbing levels and their
// comparison.

#include "Kivaform/QORZvrBrepMAccess/QORZvrSpecLevelFullServices.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpScopeSorter.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORListMembership.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

constexpr QORTrail kQuickSortScopesTrail{"QORZvrSpecLevelFullServices::QuickSortScopes erreur "};

/// The bounds of the array being sorted, for the comparator; one sort at a time.
QORZvrSpecLevelFull** sortedFirst = nullptr;
// Inclusive: it points at the last element itself, not one past it, so the comparator tests
// against it with a strict greater-than.
QORZvrSpecLevelFull** sortedLast = nullptr;

// qsort passes the addresses of two array slots, so each argument is a pointer to a level pointer
// and is dereferenced twice before the levels compare their positions.
int CompareVoidSpecLevelFulls(const void* left, const void* right) {
  const auto* first = static_cast<QORZvrSpecLevelFull* const*>(left);
  const auto* second = static_cast<QORZvrSpecLevelFull* const*>(right);
  // Slots outside the announced bounds are reported and answered as equal. The same happens when
  // no bounds are set, so QuickSortSpecLevelFull has to set them before it calls qsort.
  if (first < sortedFirst || first > sortedLast || second < sortedFirst || second > sortedLast) {
    QORSysBftier(666, "QORZvrSpecLevelFullServices CompareVoidSpecLevelFulls erreur ", 0);
    return 0;
  }
  if (!*first || !*second) return 0;
  return (*first)->ComparePositionWith(**second);
}

}  // namespace

// Chooses how GetCommonAbsorbingSpecLevel gets its answer: 3, the default, uses scopes alone; 1
// and 2 also compute the level from features, report a difference in number and keep the scope
// answer; 0 takes the feature answer.
int QORZvrSpecLevelFullFLAGS::ZVR_COMMON_ABSORBING_SPECLEVELFULL_LEVEL() {
  // Whether the variable exists is settled at the first call; its text is asked for again at each
  // call.
  static const bool set = QORGetEnv("ZVR_COMMON_ABSORBING_SPECLEVELFULL_LEVEL") != nullptr;
  // Static so that a text sscanf cannot read as a number leaves the last value in place, at first
  // 3.
  static int value = 3;
  if (set)
    if (const char* text = QORGetEnv("ZVR_COMMON_ABSORBING_SPECLEVELFULL_LEVEL")) std::sscanf(text, "%d", &value);
  return value;
}

// Read once and kept for the whole run. A '1' anywhere in the text gives 1, so "1" and "10" both
// do; other text, or no variable, gives 0. With 1, QuickSortSpecLevelFull declines with E_NOTIMPL.
int QORZvrSpecLevelFullFLAGS::ZVR_QUICKSORT_SPECLEVELFULL_MODE() {
  static const int value = [] {
    const char* text = QORGetEnv("ZVR_QUICKSORT_SPECLEVELFULL_MODE");
    return text && std::strchr(text, '1') ? 1 : 0;
  }();
  return value;
}

// Goes from the plainest match to the widest: the same level, then b as the master of a, then one
// master shared by both, then the same two tests on the result-out level in the main view.
bool QORZvrSpecLevelFullServices::AreSpecLevelsEquivalentForAbsorption(QORZvrSpecLevel& a, QORZvrSpecLevel& b) {
  if (a.Equals(b)) return true;
  QORZvrSpecLevel masterOfA, masterOfB;
  const bool aHasMaster = SUCCEEDED(a.GetMasterFeature(masterOfA));
  if (aHasMaster && masterOfA.Equals(b)) return true;
  // Both lookups must have succeeded before the masters are compared, so two levels without a
  // master do not match through two empty values.
  if (aHasMaster && SUCCEEDED(b.GetMasterFeature(masterOfB)) && masterOfA.Equals(masterOfB)) return true;
  QORZvrSpecLevel outOfA, outOfB;
  if (FAILED(a.GetResultOutSpecLevel(ZvrViewMain, outOfA))) return false;
  if (outOfA.Equals(b)) return true;
  return SUCCEEDED(b.GetResultOutSpecLevel(ZvrViewMain, outOfB)) && outOfA.Equals(outOfB);
}

// Frees the levels from the front. A null entry ends the call with E_FAIL: the entries before it
// are already freed, and the list keeps its length because RemoveAll is not reached.
HRESULT QORZvrSpecLevelFullServices::DeleteListPtrSpecLevelElems(QORListOwnQORZvrSpecLevelFull& levels) {
  for (std::unique_ptr<QORZvrSpecLevelFull>& level : levels) {
    if (!level) {
      QORSysBftier(100, "QORZvrSpecLevelFullServices::DeleteListPtrSpecLevelElems erreur ", 0);
      return E_FAIL;
    }
    level.reset();
  }
  levels.RemoveAll();
  return S_OK;
}

HRESULT QORZvrSpecLevelFullServices::QuickSortScopes(QORListPtrQORBrpScope& scopes, QORListPtrQORBrpScope& sorted,
                                                     int& count, int) {
  // Cleared before `scopes` is read, so the two arguments must be different lists; the same list
  // given twice would be empty by the next line and fail.
  sorted.RemoveAll();
  // The sort takes its graph from the first scope, so an empty list, a null first scope or one
  // without a graph is a failure, not an empty result.
  if (scopes.Size() == 0 || !scopes[1] || !scopes[1]->GetGraph()) return E_FAIL;
  QORRawCollint order;
  if (FAILED(QORBrpScopeSorter::SortScopesOfGraph(scopes[1]->GetGraph(), scopes, sorted, order))) return E_FAIL;
  count = sorted.Size();
  return S_OK;
}

// Sorts in place by way of a second list, so `scopes` keeps its old content and order when the
// sort fails.
HRESULT QORZvrSpecLevelFullServices::QuickSortScopes(QORListPtrQORBrpScope& scopes, int mode) {
  QORListPtrQORBrpScope sorted;
  int count = 0;
  if (FAILED(QuickSortScopes(scopes, sorted, count, mode))) return kQuickSortScopesTrail.Fail(100);
  scopes = sorted;
  return S_OK;
}

// Folds the list from left to right, keeping one candidate that absorbs the scopes seen so far.
// Say A has the descendants C and D, and B has D and E. For A then B, the reach of A is A, C, D; B
// is not in it, so the first descendant of B found there, D, becomes the candidate. For A then C,
// C is in the reach and is taken directly.
HRESULT QORZvrSpecLevelFullServices::GetCommonAbsorbingScope(QORListPtrQORBrpScope& scopes, QORBrpScope*& common) {
  constexpr QORTrail trail{"QORMfGNServices::GetCommonAbsorbingScope erreur "};
  // Reset first, so every failure below leaves the caller with null.
  common = nullptr;
  const int count = scopes.Size();
  if (count < 1) return trail.Fail(9201);
  if (count == 1) {
    common = scopes[1];
    return common ? S_OK : trail.Fail(9202);
  }
  // D: the candidate and the scopes that descend from it, in the sorter's order.
  const auto descendantsOf = [&](QORBrpScope* scope, QORListPtrQORBrpScope& descendants, int failure,
                                 int sortFailure) -> HRESULT {
    descendants.RemoveAll();
    if (FAILED(scope->GetDescendantsScope(descendants))) return trail.Fail(failure);
    if (FAILED(QuickSortScopes(descendants, 0))) return trail.Fail(sortFailure);
    return S_OK;
  };
  QORBrpScope* candidate = scopes[1];
  if (!candidate) return trail.Fail(9207);
  QORListPtrQORBrpScope reach;
  const auto reachOf = [&](QORBrpScope* scope) -> HRESULT {
    if (FAILED(scope->GetDescendantsScope(reach))) return trail.Fail(9208);
    // The scope counts as within its own reach. This lets a later scope resolve to the candidate
    // itself, and it keeps the list from being empty, which QuickSortScopes would refuse.
    reach.Append(scope);
    if (FAILED(QuickSortScopes(reach, 0))) return trail.Fail(9300);
    return S_OK;
  };
  reach.RemoveAll();
  if (FAILED(reachOf(candidate))) return E_FAIL;
  for (int position = 2; position <= count; ++position) {
    QORBrpScope* scope = scopes[position];
    // A scope already below the candidate absorbs it, so it takes over as it is, without a search.
    if (scope && Contains(reach, scope)) {
      candidate = scope;
    } else {
      if (!scope) return trail.Fail(9207);
      QORListPtrQORBrpScope below;
      if (FAILED(descendantsOf(scope, below, 91204, 91300))) return E_FAIL;
      if (below.Size() == 0) return trail.Fail(9206);
      candidate = nullptr;
      // The descendants are sorted, so stopping at the first one shared with the reach makes the
      // sorter's order decide between several common scopes.
      for (QORBrpScope* each : below) {
        if (!each) return trail.Fail(9205);
        if (Contains(reach, each)) {
          candidate = each;
          break;
        }
      }
      if (!candidate) return trail.Fail(9206);
    }
    if (!candidate) return trail.Fail(9207);
    // The reach only serves the next scope in the list, so it is not rebuilt after the last one.
    if (position != count) {
      reach.RemoveAll();
      if (FAILED(reachOf(candidate))) return E_FAIL;
    }
  }
  common = candidate;
  return S_OK;
}

// Can compute the common level along two paths, through the scopes and through the features of the
// levels; the flag decides which paths run and which answer is kept. A single level is its own
// answer, whatever the flag.
HRESULT QORZvrSpecLevelFullServices::GetCommonAbsorbingSpecLevel(QORListPtrQORZvrSpecLevelFull& levels,
                                                                 QORZvrSpecLevel& common) {
  constexpr QORTrail trail{"QORZvrSpecLevelFullServices::GetCommonAbsorbingSpecLevel erreur "};
  const int mode = QORZvrSpecLevelFullFLAGS::ZVR_COMMON_ABSORBING_SPECLEVELFULL_LEVEL();
  const int count = levels.Size();
  if (count < 1) return trail.Fail(100);
  QORZvrSpecLevelFull* first = levels[1];
  if (!first) return trail.Fail(200);
  if (count == 1) {
    common = *first;
    return S_OK;
  }
  const QORISpecObject_var firstFeature = first->GetSpecLevelFeature();
  const int firstNumber = first->GetDiezele();
  QORListPtrQORBrpScope scopes;
  for (QORZvrSpecLevelFull* level : levels) {
    if (!level) return trail.Fail(240);
    QORBrpScope* scope = level->GetScope();
    if (!scope) return trail.Fail(250);
    scopes.Append(scope);
  }
  QORZvrSpecLevel fromScopes;
  // The scope path is left out only in mode 0 with a first level numbered 0. Otherwise it runs
  // even in mode 0, and its failure fails the call.
  if (!(firstNumber == 0 && mode == 0)) {
    QORBrpScope* scope = nullptr;
    if (FAILED(GetCommonAbsorbingScope(scopes, scope)) || !scope) return trail.Fail(300);
    if (FAILED(fromScopes.InitFromScope(scope))) return trail.Fail(350);
    QORZvrSpecLevel master;
    // Replaced by its master when it has one. The feature path does the same, so the numbers
    // compared further down are both taken after that step.
    if (SUCCEEDED(fromScopes.GetMasterFeature(master))) fromScopes = master;
    common = fromScopes;
  }
  // In mode 3 the scope answer is final and the features are not consulted.
  if (!firstFeature || mode == 3) return S_OK;
  // Levels without a feature are passed over here, whereas a level without a scope has already
  // failed the call.
  QORListValQORISpecObject_var features;
  for (QORZvrSpecLevelFull* level : levels)
    if (const QORISpecObject_var feature = level->GetSpecLevelFeature()) features.Append(feature);
  QORISpecObject_var absorbing;
  if (FAILED(QORMfGNServices::GetCommonAbsorbingFeature(features, absorbing)) || !absorbing) return trail.Fail(400);
  QORZvrSpecLevel fromFeatures(absorbing);
  QORZvrSpecLevel master;
  if (SUCCEEDED(fromFeatures.GetMasterFeature(master))) fromFeatures = master;
  if (mode >= 1) {
    // Mode 2 asks for a stop when the two differ; here it reports as mode 1 does.
    if (fromFeatures.GetDiezele() != fromScopes.GetDiezele() && (mode == 1 || mode == 2)) {
      QORSysBftier(123456, " !! pas le meme # pour CommonSpecLevelDiezele et CommonSpecLevelFromScopesDiezele", 0);
      QORSysBftier(fromFeatures.GetDiezele(), " # pour CommonSpecLevelDiezele", 0);
      QORSysBftier(fromScopes.GetDiezele(), " # pour CommonSpecLevelFromScopesDiezele", 0);
    }
    common = fromScopes;
  } else {
    common = fromFeatures;
  }
  return S_OK;
}

// Makes one level for each feature number of the selector, appended to `levels` in the selector's
// order. `groupEnds` divides that flat list into groups. The list is not cleared first, and a
// failure midway leaves the levels already made in it.
HRESULT QORZvrSpecLevelFullServices::GetCreatingSpecLevelsFromSelector(QORReportSelect* selector,
                                                                       const QORBaseUnknown_var& context,
                                                                       QORListOwnQORZvrSpecLevelFull& levels,
                                                                       QORRawCollint& groupEnds) {
  const auto linkable = As<QORILinkableObject>(context);
  // Held in a local handle because the loop below hands the raw document pointer to each creation.
  const QORHandle<QORDocument> document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  // The document's graph, as the context that lives in it gives it.
  QORBrpGraph* graph = document ? QORZvlGNServices::GetGraph(context) : nullptr;
  if (!graph || !selector) return E_FAIL;
  QORList<std::uint32_t> numbers;
  selector->GetFeatureNumberGroups(numbers, groupEnds, graph);
  if (numbers.Size() == 0) return E_FAIL;
  HRESULT result = E_FAIL;
  for (const std::uint32_t number : numbers) {
    std::unique_ptr<QORZvrSpecLevelFull> level;
    result = QORZvrSpecLevelFull::CreateSpecLevelFullFromDiezele(static_cast<int>(number), document.Get(), level);
    if (FAILED(result) || !level) return E_FAIL;
    levels.Append(std::move(level));
  }
  return result;
}

// Sorts each group in descending position and keeps its first level. With one group that level is
// the answer; with several, the kept levels go to GetCommonAbsorbingSpecLevel.
HRESULT QORZvrSpecLevelFullServices::GetInitialSpecLevelFromSelector(QORReportSelect* selector,
                                                                     const QORBaseUnknown_var& context,
                                                                     QORZvrSpecLevel& initial) {
  constexpr QORTrail trail{"QORZvrSpecLevelFullServices::GetInitialSpecLevelFromSelector erreur "};
  // The levels made here go with the list, on every way out.
  QORListOwnQORZvrSpecLevelFull created;
  QORRawCollint groupEnds;
  if (FAILED(GetCreatingSpecLevelsFromSelector(selector, context, created, groupEnds))) return trail.Fail(100);
  if (created.Size() == 0 || groupEnds.Size() == 0) return trail.Fail(200);
  if (groupEnds.Size() == 1) {
    // These lists only borrow pointers from `created`, which must therefore stay unchanged while
    // they are in use.
    QORListPtrQORZvrSpecLevelFull all, sorted;
    for (const std::unique_ptr<QORZvrSpecLevelFull>& level : created) all.Append(level.get());
    int count = 0;
    if (FAILED(QuickSortSpecLevelFull(all, sorted, count, 1)) || count < 1) return trail.Fail(300);
    initial = *sorted[1];
    return S_OK;
  }
  QORListPtrQORZvrSpecLevelFull firsts;
  int start = 1;
  // Each entry is the 1-based position of the last level of its group. Ends of 2 and 5 give the
  // groups 1 to 2 and 3 to 5, with `start` moving from 1 to 3 to 6.
  for (const int end : groupEnds) {
    QORListPtrQORZvrSpecLevelFull group;
    for (int position = start; position <= end && position <= created.Size(); ++position) {
      if (!created[position]) return trail.Fail(400);
      group.Append(created[position].get());
    }
    start = end + 1;
    QORListPtrQORZvrSpecLevelFull sorted;
    int count = 0;
    // An empty group sorts with success into an empty list, so the size is tested as well.
    if (FAILED(QuickSortSpecLevelFull(group, sorted, count, 1)) || sorted.Size() == 0) return trail.Fail(500);
    if (!sorted[1]) return trail.Fail(600);
    firsts.Append(sorted[1]);
  }
  if (FAILED(GetCommonAbsorbingSpecLevel(firsts, initial))) return trail.Fail(700);
  return S_OK;
}

// The mode sets direction and duplicates: 0 and 10 sort ascending, other values descending; below
// 10 a repeated pointer is kept once, from 10 on each occurrence stays. Mode 1 on x, y, x gives
// two entries in descending order, mode 11 gives three.
HRESULT QORZvrSpecLevelFullServices::QuickSortSpecLevelFull(QORListPtrQORZvrSpecLevelFull& in,
                                                            QORListPtrQORZvrSpecLevelFull& out, int& count, int mode) {
  out.RemoveAll();
  const int switchValue = QORZvrSpecLevelFullFLAGS::ZVR_QUICKSORT_SPECLEVELFULL_MODE();
  if (switchValue == 1) return E_NOTIMPL;
  // For an empty input `out` is empty and `count` is not written, so a caller that reads `count`
  // must initialise it.
  if (switchValue != 0 || in.Size() == 0) return S_OK;
  if (in.Size() == 1) {
    out.Append(in[1]);
    count = 1;
    return S_OK;
  }
  std::vector<QORZvrSpecLevelFull*> array;
  for (QORZvrSpecLevelFull* level : in)
    if (mode >= 10 || std::find(array.begin(), array.end(), level) == array.end()) array.push_back(level);
  count = static_cast<int>(array.size());
  // The comparator has no argument for the array, so its bounds travel through the file's two
  // variables, set just before the sort and cleared right after it.
  sortedFirst = array.data();
  sortedLast = array.data() + array.size() - 1;
  std::qsort(array.data(), array.size(), sizeof(QORZvrSpecLevelFull*), &CompareVoidSpecLevelFulls);
  sortedFirst = sortedLast = nullptr;
  // The array itself is always sorted ascending; a descending result comes from reading it
  // backwards.
  const bool ascending = mode == 0 || mode == 10;
  if (ascending)
    for (QORZvrSpecLevelFull* level : array) out.Append(level);
  else
    for (auto level = array.rbegin(); level != array.rend(); ++level) out.Append(*level);
  return S_OK;
}
