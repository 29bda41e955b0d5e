#pragma once
// The label of a named element: a tree of history written as one line of text. Each item of the tree is
//
//     <mode> "." <type> "." <length> "." <content> <count> "." <child>...
//
// where the content is exactly <length> characters (so it needs no escaping) and <count> children follow.
// A whole label adds its own length in front, "V." <length> "." <item>, so that a label cut short in storage
// is noticed before it is read. Types:
//   S  face, by the feature that made it (content: the feature's number): first child the key atom, then the
//      labels or names of what it was made from (a profile element, the faces a fillet rolls between)
//   F  functional face, same children
//   E  edge between two faces (content: the building flag): the two face items, then at most one neighbour
//      group that tells apart several edges between the same faces
//   G  functional edge, same children
//   B  border edge: its face item, then at most one neighbour group
//   X  vertex: the face items around it, or, for a corner on the border they do not tell apart, the
//      border-edge items around it; then at most one neighbour group
//   W  wire edge, D domain: like a face
//   N  neighbour group: the items of the elements at the ends of an edge, or around a piece of a split face
//   T  twins: where neither the faces nor the neighbours tell apart several edges or vertices of a result (two
//      arcs where a strip's floor meets a round pad), one atom per twin with the point the kernel gives as its
//      centre, "x y z", the element's own first; it comes last
//   A  atom: a key or a name (content: its text)
// No position, tag or address appears in a label, and no coordinate but the points of twins: features, keys
// and history name an element, and only twins that nothing else tells apart are told apart by where they lay.

#include <string>
#include <vector>

#include "Host/Runtime/QORString.h"

class QORGNLabel {
 public:
  /// Items nest at most this deep; deeper text is refused as malformed.
  static constexpr int kMaxDepth = 32;

  QORGNLabel() = default;
  QORGNLabel(char type, std::string content, int mode = 0) : type_(type), mode_(mode), content_(std::move(content)) {}
  static QORGNLabel Atom(std::string text) { return QORGNLabel('A', std::move(text)); }

  char GetType() const { return type_; }
  int GetMode() const { return mode_; }
  void SetMode(int mode) { mode_ = mode; }
  const std::string& GetContent() const { return content_; }
  const std::vector<QORGNLabel>& GetChildren() const { return children_; }
  std::vector<QORGNLabel>& Children() { return children_; }
  QORGNLabel& Add(QORGNLabel child) {
    children_.push_back(std::move(child));
    return *this;
  }
  bool IsAtom() const { return type_ == 'A'; }
  /// Whether the item tells the element from its siblings (a neighbour group, twins) rather than naming what
  /// it lies on or was made from.
  bool TellsApart() const { return type_ == 'N' || type_ == 'T'; }
  /// The depth of the tree: 1 for an item without children.
  int Depth() const;

  /// The item alone, without the length in front.
  std::string WriteItem() const;
  /// The whole label: "V." <length> "." <item>.
  std::string Write() const;
  /// Reads a whole label; false (and `why`) for any text that is not exactly one well-formed label.
  static bool Read(const std::string& text, QORGNLabel& label, std::string* why = nullptr);
  /// Reads an item without the length in front.
  static bool ReadItem(const std::string& text, QORGNLabel& label, std::string* why = nullptr);

  /// The form in which two labels of one element are equal: modes set to 0, the supports of an edge or a
  /// vertex and the members of a neighbour group in the order of their text, then the neighbour group, then
  /// the twins in their own order (the element's own first).
  QORGNLabel Canonical() const;

  bool operator==(const QORGNLabel&) const = default;

 private:
  char type_ = 'A';
  int mode_ = 0;
  std::string content_;
  std::vector<QORGNLabel> children_;
};
