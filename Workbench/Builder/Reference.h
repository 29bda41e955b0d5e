#pragma once
// A reference to a face, an edge or a vertex of a part, as a test or an example holds it: a library B-rep
// feature, and what it resolves to in the part's current result, or the update error it carries when its
// element is gone.

#include <string>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"

namespace Workbench {

class Reference {
 public:
  Reference() = default;
  explicit Reference(QORISpecObject_var reference) : reference_(std::move(reference)) {}

  const QORISpecObject_var& Spec() const { return reference_; }
  explicit operator bool() const { return static_cast<bool>(reference_); }
  std::string Name() const;
  /// The extended label of its selector, which says which feature made the element and from what.
  std::string Label() const;
  /// The cells it resolves to now; throws the naming's error when its element is gone.
  QORListValQORBaseUnknown_var Cells() const;
  /// The update error it carries since its last update; empty when it resolved.
  QORMfErrUpdate_var Error() const;

 private:
  QORISpecObject_var reference_;
};

}  // namespace Workbench
