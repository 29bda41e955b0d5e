#pragma once
// The parent list of one sub-element: for each master feature that owns ancestors of its naming nodes,
// those nodes, what the feature holds for colours and attributes, and its record of colour and attribute
// B-rep features. The attribute services build it; the B-rep feature manager walks it.

#include <cstdint>
#include <memory>
#include <vector>

#include "Host/Features/QORISpecObject.h"
#include "Host/Naming/QORBrpObject.h"

class QORZvrFtrBrepsAndFeature;
class QORZvrFtrBrepsAndFeatureList;

struct QORZvrNodesAndFeature {
  /// What the feature holds.
  enum Flag : std::uint16_t {
    HasBRepFeatures = 0x1,  // B-rep features among its descendants
    OnNodes = 0x2,          // data on naming nodes
    Colour = 0x4,
    Attributes = 0x8,
    AttributesOnBRep = 0x9,
    ColourOnBRep = 0x5,
    AttributesOnNodes = 0xA,
    ColourOnNodes = 0x6,
  };

  /// The nodes are copied when there are any.
  QORZvrNodesAndFeature(const QORListPtrQORBrpObject& nodes, const QORISpecObject_var& feature);
  /// A null node is left out.
  QORZvrNodesAndFeature(QORBrpObject* node, const QORISpecObject_var& feature);

  /// S_OK when (mask 0 and no flag) or every bit of the mask is set; E_FAIL otherwise.
  HRESULT TestFlag(std::uint16_t mask) const;
  /// Adds the bits; 0 clears them all.
  void SetFlag(std::uint16_t value);

  QORListPtrQORBrpObject nodes;
  QORISpecObject_var feature;
  std::uint16_t flags = 0;
  /// The feature's record in the cache of the call; not owned.
  QORZvrFtrBrepsAndFeature* record = nullptr;
};

class QORZvrNodesAndFeatureList {
 public:
  QORZvrNodesAndFeatureList() = default;
  QORZvrNodesAndFeatureList(const QORZvrNodesAndFeatureList&) = delete;
  QORZvrNodesAndFeatureList& operator=(const QORZvrNodesAndFeatureList&) = delete;
  ~QORZvrNodesAndFeatureList();

  int Size() const { return static_cast<int>(entries_.size()); }
  /// The entry at a position from 1; null outside.
  QORZvrNodesAndFeature* Get(int position) const;
  /// The position of the first entry of the feature; 0 when none.
  int LocateFeature(const QORISpecObject_var& feature) const;
  /// The position of the node in the first entry that holds it; 0 when none.
  int LocateNode(const QORBrpObject* node) const;
  /// Empties the list, deleting its entries.
  void Clear();
  /// Adds an entry of a feature of the search (type 4 colours, otherwise attributes), looking its record up in
  /// the cache. 0 when it was merged into the entry of its feature (`entry` keeps it); 1 or 3 when the list
  /// takes it.
  int AddEntry(std::unique_ptr<QORZvrNodesAndFeature>& entry, QORZvrFtrBrepsAndFeatureList& cache, int type);

 private:
  /// Computes the flags of a new entry from the feature's B-rep descendants and naming scope.
  static bool ComputeFlags(QORZvrNodesAndFeature& entry, QORZvrFtrBrepsAndFeatureList& cache, int type);

  std::vector<std::unique_ptr<QORZvrNodesAndFeature>> entries_;
};
