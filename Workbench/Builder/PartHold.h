#pragma once
// What a handle of an object of a part (a feature, a sketch, a reference, an element) keeps of the part
// that handed it out: the part while it is open, and which of its openings the handle was made in. Once the
// part is reopened, the handle takes the object of the same name and type in it; once the part is closed
// (destroyed, or another part put in its place), every use of the handle is refused.

#include <memory>

#include "Host/Features/QORISpecObject.h"

namespace Workbench {

struct PartTie;

class PartHold {
 public:
  PartHold() = default;
  /// The hold of the open part whose container holds the object; an empty hold when none does.
  static PartHold Of(const QORISpecObject_var& object);

  /// Brings the object held up to date with its part: after a reopen, it becomes the object of the same name
  /// and type in the reopened part. Answers whether it changed. Throws std::invalid_argument, naming the
  /// object, once the part is closed, or when the reopened part holds no such object. An empty hold leaves the
  /// object as it is.
  bool Follow(QORISpecObject_var& object);
  /// Throws as Follow does once the part is closed.
  void CheckOpen(const QORISpecObject_var& object) const;

 private:
  std::shared_ptr<const PartTie> tie_;
  int opening_ = 0;
};

}  // namespace Workbench
