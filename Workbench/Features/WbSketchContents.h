#pragma once
// The elements of a sketch as its attributes keep them: each under a lasting name made of its kind and a
// number ("Arc.2"), which no later element of the sketch is given again, even after it is removed.

#include <optional>
#include <string>
#include <vector>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Workbench/Features/WbSketchElement.h"

namespace Workbench {

class WbSketchContents {
 public:
  struct Named {
    std::string name;
    WbSketchElement element;
    /// The key the sketch's result names the element's edge by: its name, unless it is a piece of a split.
    std::string key;
    const std::string& Key() const { return key.empty() ? name : key; }
  };

  static WbSketchContents Read(const QORISpecAttrAccess_var& sketch);
  void Write(const QORISpecAttrAccess_var& sketch) const;

  /// Adds an element under a new name, and answers the name.
  std::string Add(const WbSketchElement& element);
  /// Adds the second piece of the named element, which keeps the first: both are keyed as pieces of what the
  /// element was keyed by, so that what named the whole element finds both. Answers the piece's name; empty
  /// when the sketch has no element of that name.
  std::string AddPiece(const std::string& of, const WbSketchElement& piece);
  /// Joins the piece `piece` back into `into`, a piece of the same split element that it goes on from end to
  /// end along their line or circle: `into` takes both under its name and key, and `piece` goes. False when
  /// either is missing or they are not such pieces.
  bool Merge(const std::string& piece, const std::string& into);
  /// The element of that name; none when the sketch has none of that name.
  WbSketchElement* Find(const std::string& name);
  bool Remove(const std::string& name);
  const std::vector<Named>& Elements() const { return elements_; }

 private:
  std::vector<Named> elements_;
  /// The last number given to each kind, line first.
  std::vector<long> counters_ = std::vector<long>(3, 0);
};

}  // namespace Workbench
