// Sorting features in procedural order, and the table of a part's independent tools that orders features
// lying in different top-level bodies. The table is built once per sort and emptied around it; a comparison
// made outside a sort builds it for itself and empties it again, so that it never outlives a change of the
// part's structure.

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

constexpr const char* kSource = "Kivaform/QORZvrBrepModel/src/QORMfProceduralServices";

/// Modes 0 and 10 give the latest feature first.
bool LatestFirst(int mode) { return mode == 0 || mode == 10; }
/// Modes from 10 on keep duplicates.
bool DropsDuplicates(int mode) { return mode < 10; }

struct ToolsCache {
  QORIPrtPart_var part;
  QORListValQORISpecObject_var tools;
  int sorting = 0;
};

ToolsCache& Cache() {
  static ToolsCache cache;
  return cache;
}

void Empty(ToolsCache& cache) {
  cache.tools.RemoveAll();
  cache.part = QORIPrtPart_var();
}

/// Empties the cache when a sort starts and again when it ends, however it ends.
class SortFrame {
 public:
  SortFrame() {
    Empty(Cache());
    ++Cache().sorting;
  }
  ~SortFrame() {
    --Cache().sorting;
    Empty(Cache());
  }
  SortFrame(const SortFrame&) = delete;
  SortFrame& operator=(const SortFrame&) = delete;
};

bool IsConsumedTool(const QORISpecObject_var& descendant) {
  const auto tool = As<QORIMechanicalTool>(descendant);
  return tool && tool->GetBooleanOperation();
}

}  // namespace

HRESULT QORMfProceduralServices::SetIndependentToolsCacheTable(const QORIPrtPart_var& part) {
  if (!part) return E_FAIL;
  ToolsCache& cache = Cache();
  if (cache.part == part) return S_OK;
  const auto descendants = As<QORIDescendants>(part);
  QORListValQORISpecObject_var tools;
  if (descendants) {
    for (const auto& descendant : descendants->GetAllChildren("QORISpecObject"))
      if (!IsConsumedTool(descendant)) tools.Append(descendant);
  }
  cache.tools = std::move(tools);
  cache.part = part;
  return S_OK;
}

int QORMfProceduralServices::LocateInIndependentToolsCacheTable(const QORIPrtPart_var& part,
                                                                const QORISpecObject_var& tool) {
  if (!part) QORMfRaiseNull(kSource, L"iPart");
  const ToolsCache& cache = Cache();
  if (!(cache.part == part)) return 0;
  return cache.tools.Locate(tool);
}

void QORMfProceduralServices::RazCacheTable() { Empty(Cache()); }

int QORMfProceduralServices::IsSorting() { return Cache().sorting > 0 ? 1 : 0; }

int QORMfProceduralServices::QuickSortFeature(const QORListValQORISpecObject_var& features,
                                              QORListValQORISpecObject_var& sorted, int mode) {
  if (features.Size() == 0) {
    RazCacheTable();
    return 0;
  }
  if (features.Size() == 1) {
    sorted.Append(features[1]);
    RazCacheTable();
    return 1;
  }
  SortFrame frame;
  QORListValQORISpecObject_var work = features;
  if (DropsDuplicates(mode)) work.RemoveDuplicates();
  // The comparison is no strict order: the list's own sort keeps what it cannot compare in place. A later
  // feature compares negative and so comes first.
  work.Sort([](const QORISpecObject_var& first, const QORISpecObject_var& second) {
    if (!first || !second) return 0;
    try {
      return CompareFeature_New(first, second, 0);
    } catch (const QORThrown& thrown) {
      if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
      thrown.Flush();
      return 0;
    }
  });
  if (LatestFirst(mode)) {
    for (int i = 1; i <= work.Size(); ++i) sorted.Append(work[i]);
  } else {
    for (int i = work.Size(); i >= 1; --i) sorted.Append(work[i]);
  }
  return work.Size();
}

QORISpecObject_var QORMfProceduralServices::GetLastFeature(const QORListValQORISpecObject_var& features) {
  QORMfAssume(features.Size() >= 1, "nbFeatures >= 1", kSource, __LINE__);
  QORListValQORISpecObject_var distinct = features;
  distinct.RemoveDuplicates();
  if (distinct.Size() == 1) return GetFeatResultOut(distinct[1], 0);
  QORListValQORISpecObject_var sorted;
  if (!QuickSortFeature(distinct, sorted, 0)) return {};
  return GetFeatResultOut(sorted[1], 0);
}

int QORMfProceduralServices::GetAncestorFeature(const QORListValQORISpecObject_var& features,
                                                QORISpecObject_var& earliest) {
  QORListValQORISpecObject_var sorted;
  QuickSortFeature(features, sorted, 1);
  earliest = sorted.Size() ? sorted[1] : QORISpecObject_var();
  return features.Locate(earliest);
}
