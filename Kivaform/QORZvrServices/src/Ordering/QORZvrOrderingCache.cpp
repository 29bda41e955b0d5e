// The ordering cache: its activation and clearing, and the positions, paths, main inputs and absorptions
// it keeps per feature.

#include "Kivaform/QORZvrServices/QORZvrOrderingCache.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIParentChildrenList.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/Errors/QORZvrErrors.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrTypeServices.h"

namespace {

/// The counts of an entry are 10-bit fields: a list longer than this is not kept, and the services
/// compute it afresh at every request.
constexpr int kMaxKeptCount = 1023;

/// Weak references to features: one inline, more in an owned array.
class WeakFeatures {
 public:
  void Store(const QORListValQORBaseUnknown_var& features) {
    many_.reset();
    single_.Clear();
    if (features.Size() == 1) {
      single_ = QORBaseUnknown_WR(features[1]);
    } else if (features.Size() > 1) {
      many_ = std::make_unique<QORBaseUnknown_WR[]>(static_cast<std::size_t>(features.Size()));
      for (int index = 1; index <= features.Size(); ++index) many_[index - 1] = QORBaseUnknown_WR(features[index]);
    }
  }
  /// The feature at a 0-based index; empty once it has gone.
  QORBaseUnknown_var At(int index, int count) const {
    if (count == 1) return single_.Get();
    return many_ && index < count ? many_[index].Get() : QORBaseUnknown_var();
  }
  /// Appends the features still alive.
  void AppendTo(QORListValQORBaseUnknown_var& features, int count) const {
    for (int index = 0; index < count; ++index)
      if (QORBaseUnknown_var feature = At(index, count)) features.Append(feature);
  }

 private:
  QORBaseUnknown_WR single_;
  std::unique_ptr<QORBaseUnknown_WR[]> many_;
};

/// One position level: the 1-based position among the father's children and their count.
struct Level {
  int position;
  int count;
};

/// The levels of a feature under its root, innermost first; empty when the path is not valid.
using PositionPath = std::vector<Level>;

/// A position written as one bit string, outermost level first, each level in the bit length of its child
/// count: comparing two keys bit by bit orders as comparing their paths level by level.
class PositionKey {
 public:
  bool IsKnown() const { return known_; }
  std::uint32_t Length() const { return length_; }

  void EncodePositionKey(const PositionPath& path) {
    length_ = 0;
    words_.clear();
    inline_ = 0;
    std::uint32_t total = 0;
    for (const Level& level : path)
      total += static_cast<std::uint32_t>(std::bit_width(static_cast<unsigned>(level.count)));
    if (total > 64) words_.assign((total + 31) / 32, 0);
    for (auto level = path.rbegin(); level != path.rend(); ++level) {
      const int width = std::bit_width(static_cast<unsigned>(level->count));
      for (int bit = width - 1; bit >= 0; --bit) Push(((static_cast<unsigned>(level->position) >> bit) & 1u) != 0);
    }
    known_ = true;
  }

  /// -1 or 1 at the first differing bit over the shorter length; 0 when none differs.
  int Compare(const PositionKey& other) const {
    const std::uint32_t shorter = std::min(length_, other.length_);
    for (std::uint32_t bit = 0; bit < shorter; ++bit) {
      const bool mine = Bit(bit);
      if (mine != other.Bit(bit)) return mine ? 1 : -1;
    }
    return 0;
  }

 private:
  void Push(bool value) {
    if (value) {
      if (words_.empty())
        inline_ |= std::uint64_t{1} << (63 - length_);
      else
        words_[length_ / 32] |= 1u << (31 - length_ % 32);
    }
    ++length_;
  }
  bool Bit(std::uint32_t bit) const {
    if (words_.empty()) return ((inline_ >> (63 - bit)) & 1u) != 0;
    return ((words_[bit / 32] >> (31 - bit % 32)) & 1u) != 0;
  }

  bool known_ = false;
  std::uint32_t length_ = 0;
  std::uint64_t inline_ = 0;
  std::vector<std::uint32_t> words_;
};

/// What the cache knows of one feature. It only gains knowledge within one activation.
struct QORZvrOrderingCacheEntry {
  std::uint64_t absorbingKnown : 1 = 0;
  std::uint64_t absorbing : 1 = 0;
  std::uint64_t absorbedKnown : 1 = 0;
  std::uint64_t mainInputIndex : 10 = 0;
  std::uint64_t absorbedCount : 10 = 0;
  std::uint64_t absorbingsKnown : 1 = 0;
  std::uint64_t absorbingsCount : 10 = 0;
  QORBaseUnknown_WR feature;
  QORBaseUnknown_WR root;
  WeakFeatures absorbed;
  WeakFeatures absorbings;
  PositionKey key;
};

const QORBaseUnknown* IdentityOf(const QORBaseUnknown_var& feature) { return feature->GetImpl(0); }

struct LowBitsHash {
  std::size_t operator()(const QORBaseUnknown* object) const {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(object));
  }
};

class Cache {
 public:
  Cache() { entries_.reserve(100); }
  ~Cache() { Clear(); }

  bool active = false;

  void Clear() {
    active = false;
    entries_.clear();
  }

  bool InProgress(const QORBaseUnknown_var& feature) const {
    return std::any_of(inProgress_.begin(), inProgress_.end(),
                       [&](const QORBaseUnknown_var& computing) { return computing == feature; });
  }

  /// Keeps the feature on the in-progress stack for the scope: a request for it meanwhile finds no entry
  /// and computes directly instead of waiting on itself.
  class Computing {
   public:
    Computing(Cache& cache, const QORBaseUnknown_var& feature) : cache_(cache) {
      cache_.inProgress_.push_back(feature);
    }
    ~Computing() { cache_.inProgress_.pop_back(); }
    Computing(const Computing&) = delete;
    Computing& operator=(const Computing&) = delete;

   private:
    Cache& cache_;
  };

  QORZvrOrderingCacheEntry* FindEntry(const QORBaseUnknown_var& feature) {
    if (!active || !feature || InProgress(feature)) return nullptr;
    const QORBaseUnknown* identity = IdentityOf(feature);
    if (const auto found = entries_.find(identity); found != entries_.end()) return found->second.get();
    QORBaseUnknown_var root;
    {
      Computing computing(*this, feature);
      root = QORZvrSetServices::GetOrderedRoot(feature);
    }
    auto entry = std::make_unique<QORZvrOrderingCacheEntry>();
    entry->feature = QORBaseUnknown_WR(feature);
    if (root) entry->root = QORBaseUnknown_WR(root);
    QORZvrOrderingCacheEntry* made = entry.get();
    entries_.emplace(identity, std::move(entry));
    return made;
  }

 private:
  std::unordered_map<const QORBaseUnknown*, std::unique_ptr<QORZvrOrderingCacheEntry>, LowBitsHash> entries_;
  std::vector<QORBaseUnknown_var> inProgress_;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

/// An entry with an ordered root: the only kind whose lists and flags the cache answers.
QORZvrOrderingCacheEntry* RootedEntry(const QORBaseUnknown_var& feature) {
  QORZvrOrderingCacheEntry* entry = TheCache().FindEntry(feature);
  return entry && !entry->root.IsEmpty() ? entry : nullptr;
}

/// Computes the absorbed list and main input of an entry once. S_FALSE when the list is too long to keep.
HRESULT FillAbsorbed(QORZvrOrderingCacheEntry& entry) {
  if (entry.absorbedKnown) return S_OK;
  const QORBaseUnknown_var feature = entry.feature.Get();
  const QORBaseUnknown_var root = entry.root.Get();
  if (!feature || !root) return E_FAIL;
  QORBaseUnknown_var mainInput;
  QORListValQORBaseUnknown_var absorbed;
  {
    Cache::Computing computing(TheCache(), feature);
    const HRESULT main = QORZvrAbsorptionServices::GetMainInput(feature, mainInput);
    if (FAILED(main)) return main;
    const HRESULT all = QORZvrAbsorptionServices::GetAbsorbed(feature, absorbed);
    if (FAILED(all)) return all;
    for (int index = absorbed.Size(); index >= 1; --index)
      if (!(QORZvrSetServices::GetOrderedRoot(absorbed[index]) == root)) absorbed.RemovePosition(index);
  }
  if (absorbed.Size() > kMaxKeptCount) return S_FALSE;
  int mainIndex = 0;
  if (absorbed.Size() > 1)
    for (int index = 1; index <= absorbed.Size(); ++index)
      if (absorbed[index] == mainInput) {
        mainIndex = index - 1;
        break;
      }
  entry.absorbed.Store(absorbed);
  entry.absorbedCount = static_cast<std::uint64_t>(absorbed.Size());
  entry.mainInputIndex = static_cast<std::uint64_t>(mainIndex);
  entry.absorbedKnown = 1;
  return S_OK;
}

HRESULT FillAbsorbings(QORZvrOrderingCacheEntry& entry) {
  if (entry.absorbingsKnown) return S_OK;
  const QORBaseUnknown_var feature = entry.feature.Get();
  const QORBaseUnknown_var root = entry.root.Get();
  if (!feature || !root) return E_FAIL;
  QORListValQORBaseUnknown_var absorbings;
  HRESULT status = S_OK;
  {
    Cache::Computing computing(TheCache(), feature);
    status = QORZvrAbsorptionServices::GetAbsorbings(feature, root, absorbings, 0);
  }
  if (FAILED(status)) return status;
  if (absorbings.Size() > kMaxKeptCount) return S_FALSE;
  entry.absorbings.Store(absorbings);
  entry.absorbingsCount = static_cast<std::uint64_t>(absorbings.Size());
  entry.absorbingsKnown = 1;
  return S_OK;
}

// Positions.

/// A kind by late type or, for features, by feature type: start-up types need not be late types.
bool IsPositionFather(const QORISpecObject_var& father) {
  return IsKindOrSubType(father, "MechanicalRoot") && !IsKindOrSubType(father, "WFSMultiSel") &&
         !IsKindOrSubType(father, "WFSGridSubset");
}

/// The levels from the feature up to its root, at each father that orders its children; empty when the
/// outermost position read is 0.
PositionPath ComputePositionPath(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& root) {
  PositionPath path;
  int lastRead = 0;
  QORISpecObject_var current = As<QORISpecObject>(feature);
  while (current && !(current == root)) {
    const QORISpecObject_var father = current->GetFather();
    if (!father) break;
    if (IsPositionFather(father)) {
      const auto children = As<QORIDescendants>(father);
      const int count = children ? children->GetNumberOfChildren() : 0;
      if (count != 0) {
        lastRead = children->GetPosition(current);
        if (lastRead != 0) path.push_back({lastRead, count});
      }
    }
    current = father;
  }
  if (lastRead == 0) path.clear();
  return path;
}

bool IsASetOrABody(const QORBaseUnknown_var& object) {
  return As<QORIWFSTool>(object) || As<QORIMechanicalTool>(object);
}

bool ListsAmongChildren(const QORBaseUnknown_var& parent, const QORBaseUnknown_var& child) {
  const auto list = As<QORIParentChildrenList>(parent);
  QORListValQORBaseUnknown_var children;
  if (!list || FAILED(list->GetChildren(children))) return false;
  for (int index = children.Size(); index >= 1; --index)
    if (children[index] && children[index]->IsEqual(child.Get())) return true;
  return false;
}

/// Whether `first` still counts as the holder of `second` when their paths are equal: not when the second
/// lists the first among its children and sits, below a set or a body, outside the first.
bool FirstStillHolds(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second) {
  if (!ListsAmongChildren(second, first)) return true;
  if (IsASetOrABody(second)) return true;
  const auto feature = As<QORISpecObject>(second);
  for (QORISpecObject_var father = feature ? feature->GetFather() : QORISpecObject_var();;
       father = father->GetFather()) {
    if (!father) return false;
    const QORBaseUnknown_var up = father;
    if (up == first) return true;
    if (IsASetOrABody(up)) return false;
  }
}

void SetTie(unsigned char* tie, bool value) {
  if (tie) *tie = value ? 1 : 0;
}

/// By the cached keys: the feature with the 0 bit at the first difference comes first.
HRESULT CompareKeys(QORZvrOrderingCacheEntry& first, QORZvrOrderingCacheEntry& second, const QORBaseUnknown_var& root,
                    int& order, unsigned char* tie) {
  for (QORZvrOrderingCacheEntry* entry : {&first, &second}) {
    if (entry->key.IsKnown()) continue;
    const PositionPath path = ComputePositionPath(entry->feature.Get(), root);
    if (path.empty()) return S_FALSE;
    entry->key.EncodePositionKey(path);
  }
  order = first.key.Compare(second.key);
  if (order == 0) SetTie(tie, first.key.Length() <= second.key.Length());
  return S_OK;
}

/// By the paths, outermost level first.
HRESULT ComparePaths(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second, const QORBaseUnknown_var& root,
                     int& order, unsigned char* tie) {
  const PositionPath firstPath = ComputePositionPath(first, root);
  const PositionPath secondPath = ComputePositionPath(second, root);
  if (firstPath.empty() || secondPath.empty()) return S_FALSE;
  const std::size_t shorter = std::min(firstPath.size(), secondPath.size());
  for (std::size_t level = 0; level < shorter; ++level) {
    const int mine = firstPath[firstPath.size() - 1 - level].position;
    const int theirs = secondPath[secondPath.size() - 1 - level].position;
    if (mine != theirs) {
      order = mine < theirs ? -1 : 1;
      return S_OK;
    }
  }
  order = 0;
  if (firstPath.size() != secondPath.size())
    SetTie(tie, firstPath.size() < secondPath.size());
  else
    SetTie(tie, FirstStillHolds(first, second));
  return S_OK;
}

}  // namespace

HRESULT QORZvrOrderingCache::Activate() {
  TheCache().active = true;
  return S_OK;
}

HRESULT QORZvrOrderingCache::Clear() {
  TheCache().Clear();
  return S_OK;
}

bool QORZvrOrderingCache::IsActive() { return TheCache().active; }

HRESULT QORZvrOrderingCache::GetOrderedRoot(const QORBaseUnknown_var& feature, QORBaseUnknown_var& root) {
  QORZvrOrderingCacheEntry* entry = TheCache().FindEntry(feature);
  if (!entry) return S_FALSE;
  root = entry->root.Get();
  return S_OK;
}

HRESULT QORZvrOrderingCache::GetAbsorbed(const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var& absorbed) {
  QORZvrOrderingCacheEntry* entry = RootedEntry(feature);
  if (!entry) return S_FALSE;
  if (const HRESULT filled = FillAbsorbed(*entry); filled != S_OK) return filled;
  entry->absorbed.AppendTo(absorbed, static_cast<int>(entry->absorbedCount));
  return S_OK;
}

HRESULT QORZvrOrderingCache::GetMainInput(const QORBaseUnknown_var& feature, QORBaseUnknown_var& input) {
  QORZvrOrderingCacheEntry* entry = RootedEntry(feature);
  if (!entry) return S_FALSE;
  if (const HRESULT filled = FillAbsorbed(*entry); filled != S_OK) return filled;
  const int count = static_cast<int>(entry->absorbedCount);
  const int index = static_cast<int>(entry->mainInputIndex);
  if (count == 0) {
    input = {};
    return S_OK;
  }
  if (index >= count) return E_FAIL;
  input = entry->absorbed.At(index, count);
  return S_OK;
}

HRESULT QORZvrOrderingCache::IsAbsorbing(const QORBaseUnknown_var& feature, int& absorbing) {
  QORZvrOrderingCacheEntry* entry = RootedEntry(feature);
  if (!entry) return S_FALSE;
  if (!entry->absorbingKnown) {
    HRESULT status = S_OK;
    {
      Cache::Computing computing(TheCache(), feature);
      status = QORZvrAbsorptionServices::IsAbsorbing(feature);
    }
    if (FAILED(status)) return status;
    entry->absorbingKnown = 1;
    entry->absorbing = status == S_OK ? 1 : 0;
  }
  absorbing = entry->absorbing ? 1 : 0;
  return S_OK;
}

HRESULT QORZvrOrderingCache::GetAbsorbings(const QORBaseUnknown_var& feature,
                                           QORListValQORBaseUnknown_var& absorbings) {
  QORZvrOrderingCacheEntry* entry = RootedEntry(feature);
  if (!entry) return S_FALSE;
  if (const HRESULT filled = FillAbsorbings(*entry); filled != S_OK) return filled;
  entry->absorbings.AppendTo(absorbings, static_cast<int>(entry->absorbingsCount));
  return S_OK;
}

HRESULT QORZvrOrderingCache::ComparePositions(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second,
                                              int& order, unsigned char* firstHolds) {
  if (!first || !second) return E_FAIL;
  if (SameObject(first, second)) {
    order = 0;
    SetTie(firstHolds, true);
    return S_OK;
  }
  QORZvrOrderingCacheEntry* firstEntry = nullptr;
  QORZvrOrderingCacheEntry* secondEntry = nullptr;
  QORBaseUnknown_var root;
  if (TheCache().active) {
    firstEntry = TheCache().FindEntry(first);
    secondEntry = TheCache().FindEntry(second);
    if (!firstEntry || !secondEntry) return S_FALSE;
    root = firstEntry->root.Get();
    if (!root || !(root == secondEntry->root.Get())) return S_FALSE;
  } else {
    root = QORZvrSetServices::GetOrderedRoot(first);
    if (!root || !(root == QORZvrSetServices::GetOrderedRoot(second))) return S_FALSE;
  }
  if (first == root || second == root) {
    order = 0;
    SetTie(firstHolds, first == root);
    return S_OK;
  }
  const HRESULT status = firstEntry ? CompareKeys(*firstEntry, *secondEntry, root, order, firstHolds)
                                    : ComparePaths(first, second, root, order, firstHolds);
  return QORZvrErrors::RegisterCode(status);
}
