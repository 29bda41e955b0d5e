#pragma once
// A location: the history by which a node is named (its label item), as an object. Its feature is the one
// that made the node; its parents are the locations of what the node was made from; its basic locations are
// the faces of every feature met in it.
//
// A location is also a node of the tree of its label, for code that edits a label in place: one child
// location for each item below its own, the atoms between them kept as they were read. An element's
// location (a face, wire edge or domain made by a feature) is a modification whose children are its
// parents; any other location (an edge, a vertex, a neighbour group) is identified by its children. An
// element's name is its key atom. The tree is read from the label on first use, or by the location root of
// a feature (QORBrpLocationRoot), which also gives each element its index there.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORGNLabel.h"
#include "Host/Naming/QORSequenceOctet.h"

class QORBrpLocation;
class QORNamingReference;
class QORBrpLocationRoot;
class QORIContainer;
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

  // The tree of the label.
  /// The position of the element's feature in the list its root was read with; 0 for none. Whoever walks
  /// the tree may set it (to -1, say, to mark a location visited).
  int GetIndex() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  /// 1 for an element's location, whose children are parents; 0 for one whose children are identifiers.
  int IsAModification() const;
  int GetNbParents() const;
  /// The child location at `position` (from 1), or null outside.
  QORBrpLocation* GetParent(int position) const;
  int GetNbIdentifiers() const;
  QORBrpLocation* GetIdentifier(int position) const;
  /// The element's key atom as octets, one a character; empty for a location without one.
  _SEQUENCE_octet GetName() const;
  /// Replaces the key atom of an element's location (giving it one when it had none); a location that is
  /// no element has no name, and keeps none.
  void SetName(const _SEQUENCE_octet& name);
  /// The label text of the tree from this location down, names set since included, and the features its
  /// elements name, each once in order of appearance, found by number in the container (when it is a naming
  /// context). E_FAIL when the tree does not write.
  HRESULT GetString(QORString& text, QORListValQORBaseUnknown_var& objects, QORIContainer* container) const;

 private:
  friend class QORBrpLocationRoot;
  /// One item below the location's: a child location, or an atom.
  struct Entry {
    QORBrpLocation_var location;
    std::string atom;
  };
  /// Identical items of one label are read as one location, so that a location met twice is one node.
  using SharedItems = std::map<std::string, QORBrpLocation_var>;
  void ReadTree(SharedItems* shared) const;
  int CountChildren() const;
  QORBrpLocation* ChildAt(int position) const;
  QORGNLabel WriteTree() const;

  QORGNLabel label_;
  int index_ = 0;
  mutable bool treeRead_ = false;
  mutable std::vector<Entry> entries_;
};
