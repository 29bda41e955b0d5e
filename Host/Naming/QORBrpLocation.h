#pragma once
// A location: the history by which a node is named (its label item), as an object. Its feature is the one
// that made the node; its parents are the locations of what the node was made from; its basic locations are
// the faces of every feature met in it.

#include <cstdint>

#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORGNLabel.h"

class QORBrpLocation;
class QORNamingReference;
using QORBrpLocation_var = QORHandle<QORBrpLocation>;

class QORBrpLocation : public QORBaseUnknown {
  QOR_CLASS(QORBrpLocation);

 public:
  explicit QORBrpLocation(QORGNLabel label) : label_(std::move(label)) {}
  /// The location of a node (`mode` is kept for callers).
  static QORBrpLocation_var OfNode(const QORBrpObject* node, int mode = 2);

  const QORGNLabel& GetLabel() const { return label_; }
  /// The naming reference of the location: a labelled list "GNLocation" holding its label as one atom.
  QORHandle<QORNamingReference> GetNamingReference() const;
  /// The location that a reference written by GetNamingReference holds; null for any other reference.
  static QORBrpLocation_var BuildFromReference(QORNamingReference* reference);
  /// 1 when the two locations name the same history (`mode` is kept for callers); 0 when either is null.
  static int IsEqual(const QORBrpLocation* first, const QORBrpLocation* second, int mode);
  /// The number of the feature that made the element, 0 when the item names none.
  std::uint32_t GetFeatureId() const;
  /// The locations of what the element was made from, in order.
  QORList<QORBrpLocation_var> GetParents() const;
  /// Appends the locations in this one (itself included) made by the feature of that number; returns how
  /// many.
  int FindBasicLocations(std::uint32_t featureId, QORList<QORBrpLocation_var>& found) const;
  /// The numbers of every feature met in the location, each once, outermost first.
  QORList<std::uint32_t> GetCreatingFeatures() const;
  QORList<QORGnIdentifier> GetAllIdentifiers() const;
  /// 1 when this location is `other` or one of the locations inside it.
  int IsIncludedIn(const QORBrpLocation& other) const;
  /// The nodes of the location in a scope (empty when its element is gone from there).
  QORListPtrQORBrpObject Locate(const QORBrpScope& scope) const;

 private:
  QORGNLabel label_;
};
