#pragma once
// The tree of locations of a feature's label, as the feature keeps it: the label text in its "_Label"
// attribute, and the features that the label names in its "_SpecList", so that each element's location
// knows the position of its feature in that list. Identical items of the label are one location.

#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Host/Naming/QORBrpLocation.h"

class QORBrpLocationRoot {
 public:
  /// The tree of the feature's label; null when the feature keeps no label, or one that does not read.
  static std::unique_ptr<QORBrpLocationRoot> FromFeature(const QORISpecObject_var& feature);
  /// Keeps the label on the feature: its text in "_Label", and in "_SpecList" the features whose elements'
  /// locations are to know their position (the others get 0). E_FAIL for a feature without these attributes.
  static HRESULT WriteFeatureLabel(const QORISpecObject_var& feature, const QORGNLabel& label,
                                   const QORListValQORISpecObject_var& features);

  explicit QORBrpLocationRoot(QORBrpLocation_var root) : root_(std::move(root)) {}
  /// The location of the whole label; null once erased.
  QORBrpLocation* GetRoot() const { return root_.Get(); }
  /// Releases the tree.
  void Erase() { root_ = {}; }

 private:
  QORBrpLocation_var root_;
};

/// The tree of locations of the feature's label (QORBrpLocationRoot::FromFeature).
std::unique_ptr<QORBrpLocationRoot> QORBrpLocationFromFeature(const QORISpecObject_var& feature);
/// A new feature of the container that keeps the location as a label does, in "_Label" and "_SpecList",
/// so that QORBrpLocationFromFeature reads the same location back from it. Null without location or
/// container, or when the location does not write.
QORISpecObject_var QORBrpFeatureFromLocation(const QORBrpLocation_var& location, const QORIContainer_var& container);
