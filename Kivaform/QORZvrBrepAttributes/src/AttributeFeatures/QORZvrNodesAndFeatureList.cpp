// The parent list of one sub-element: for each master feature that owns ancestors of its naming nodes, those
// nodes, the flags of what the feature holds for colours and attributes, and its record of B-rep features.

#include "Kivaform/QORZvrBrepAttributes/QORZvrNodesAndFeatureList.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrFtrBrepsAndFeature.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

constexpr int kColours = 4;

// Keeps the order and skips nulls and nodes already held, including repeats within the added list:
// {A, B} with {B, C, C} added becomes {A, B, C}.
void AppendMissing(QORListPtrQORBrpObject& nodes, const QORListPtrQORBrpObject& added) {
  for (QORBrpObject* node : added)
    if (node && nodes.Locate(node) == 0) nodes.Append(node);
}

}  // namespace

QORZvrNodesAndFeature::QORZvrNodesAndFeature(const QORListPtrQORBrpObject& list, const QORISpecObject_var& owner)
    : feature(owner) {
  if (!list.IsEmpty()) nodes = list;
}

// A null node gives an entry with its feature and an empty node list.
QORZvrNodesAndFeature::QORZvrNodesAndFeature(QORBrpObject* node, const QORISpecObject_var& owner) : feature(owner) {
  if (node) nodes.Append(node);
}

// A mask of 0 asks whether no flag is set; any other mask needs all of its bits. With flags 5,
// mask 4 gives S_OK, but mask 6 gives E_FAIL because only one of its two bits is there.
HRESULT QORZvrNodesAndFeature::TestFlag(std::uint16_t mask) const {
  if (mask == 0) return flags == 0 ? S_OK : E_FAIL;
  return (flags & mask) == mask ? S_OK : E_FAIL;
}

// Flags accumulate, and 0 clears them all; a single flag cannot be taken back.
void QORZvrNodesAndFeature::SetFlag(std::uint16_t value) {
  if (value == 0)
    flags = 0;
  else
    flags |= value;
}

QORZvrNodesAndFeatureList::~QORZvrNodesAndFeatureList() = default;

// Position 0 gives null, which lets AddEntry pass the result of LocateFeature without testing it.
QORZvrNodesAndFeature* QORZvrNodesAndFeatureList::Get(int position) const {
  return position >= 1 && position <= Size() ? entries_[position - 1].get() : nullptr;
}

int QORZvrNodesAndFeatureList::LocateFeature(const QORISpecObject_var& feature) const {
  if (!feature) return 0;
  for (int position = 1; position <= Size(); ++position)
    if (const QORISpecObject_var& held = entries_[position - 1]->feature; held && held->IsEqual(feature.Get()))
      return position;
  return 0;
}

int QORZvrNodesAndFeatureList::LocateNode(const QORBrpObject* node) const {
  if (!node) return 0;
  for (const auto& entry : entries_)
    if (const int position = entry->nodes.Locate(const_cast<QORBrpObject*>(node))) return position;
  return 0;
}

void QORZvrNodesAndFeatureList::Clear() { entries_.clear(); }

// Uses one of two sources. With an empty cache it walks the feature's B-rep children; otherwise it
// relies on the cache alone, and a feature without record there counts as not found. The result
// tells AddEntry whether the feature holds anything.
bool QORZvrNodesAndFeatureList::ComputeFlags(QORZvrNodesAndFeature& entry, QORZvrFtrBrepsAndFeatureList& cache,
                                             int type) {
  bool found = false;
  if (cache.Size() == 0) {
    const auto descendants = As<QORIDescendants>(entry.feature);
    const QORListValQORISpecObject_var breps =
        descendants ? descendants->GetAllChildren(QORIMfBRep::InterfaceName()) : QORListValQORISpecObject_var();
    if (!breps.IsEmpty()) {
      found = true;
      entry.SetFlag(QORZvrNodesAndFeature::HasBRepFeatures);
      const char* key = type == kColours ? "FeatureForColor" : "FeatureForAttributes";
      // One child with the key settles the flag, so the walk stops at the first.
      for (const QORISpecObject_var& brep : breps)
        if (HasProperty(brep, key)) {
          entry.SetFlag(type == kColours ? QORZvrNodesAndFeature::ColourOnBRep
                                         : QORZvrNodesAndFeature::AttributesOnBRep);
          break;
        }
    }
  } else if (QORZvrFtrBrepsAndFeature* record = cache.GetRecord(cache.Locate(entry.feature))) {
    found = true;
    // The entry only borrows the record: the cache has to outlive it and must not be emptied while
    // the entry is in use.
    entry.record = record;
    if (record->GetAttributeCount() > 0) entry.SetFlag(QORZvrNodesAndFeature::AttributesOnBRep);
  }
  return found;
}

// Returns 0 when nothing was added, 1 when the entry was added without its nodes and 3 when it was
// added as it stands. After 1 or 3 the list owns the entry and the caller's pointer is null; after
// 0 the caller still holds it.
int QORZvrNodesAndFeatureList::AddEntry(std::unique_ptr<QORZvrNodesAndFeature>& entry,
                                        QORZvrFtrBrepsAndFeatureList& cache, int type) {
  if (!entry) return 0;
  // A feature has one entry at most, so a second one only passes its nodes on to the first.
  if (QORZvrNodesAndFeature* same = Get(LocateFeature(entry->feature))) {
    // An entry kept without flags takes no further nodes; for colours its own were dropped when it
    // was added, and merging would bring some back.
    if (same->flags != 0) AppendMissing(same->nodes, entry->nodes);
    // The cache may have gained the record since the first entry was added, so a missing one is
    // looked up again.
    if (!same->record)
      if (QORZvrFtrBrepsAndFeature* record = cache.GetRecord(cache.Locate(same->feature))) {
        same->record = record;
        if (record->GetAttributeCount() > 0) same->SetFlag(QORZvrNodesAndFeature::AttributesOnBRep);
      }
    return 0;
  }
  bool found = ComputeFlags(*entry, cache, type);
  if (QORBrpScope* scope = QORMfGNServices::GetScope(entry->feature, nullptr, 0)) {
    if (scope->HasKNQ()) {
      found = true;
      entry->SetFlag(QORZvrNodesAndFeature::AttributesOnNodes);
    }
    // A visual property on the scope is enough to keep the entry with its nodes, whatever
    // ComputeFlags found.
    if (scope->HasVisualProperty()) {
      entry->SetFlag(QORZvrNodesAndFeature::ColourOnNodes);
      entries_.push_back(std::move(entry));
      return 3;
    }
  }
  if (found) {
    entries_.push_back(std::move(entry));
    return 3;
  }
  // Nothing was found on the feature, so flags the caller may have set on the entry are cleared
  // too.
  entry->SetFlag(0);
  // For colours the entry stays as a marker of the feature only: it keeps its place in the order
  // of the parents, without nodes. For attributes the nodes are kept.
  if (type == kColours) {
    entry->nodes.RemoveAll();
    entries_.push_back(std::move(entry));
    return 1;
  }
  entries_.push_back(std::move(entry));
  return 3;
}
