#pragma once
// A reference to a face, an edge or a vertex of a part, as a test or an example holds it: a library B-rep
// feature, and what it resolves to in the part's current result, or the update error it carries when its
// element is gone. It follows its part as a Feature does: found again by name once the part is reopened,
// refused with std::invalid_argument once it is closed.

#include <string>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Workbench/Builder/HostError.h"
#include "Workbench/Builder/PartHold.h"

namespace Workbench {

class Reference {
 public:
  Reference() = default;
  /// A handle of the reference, held to the open part that holds it, if any.
  explicit Reference(QORISpecObject_var reference);

  /// The reference; once its part was reopened, the reference of its name there.
  const QORISpecObject_var& Spec() const;
  explicit operator bool() const { return static_cast<bool>(Spec()); }
  std::string Name() const;
  /// The extended label of its selector, which says which feature made the element and from what.
  std::string Label() const;
  /// The cells it resolves to now; throws the naming's error, as a HostError, when its element is gone.
  QORListValQORBaseUnknown_var Cells() const;
  /// The update error it carries since its last update; empty when it resolved.
  QORMfErrUpdate_var Error() const;

 private:
  mutable QORISpecObject_var reference_;
  mutable PartHold hold_;
};

}  // namespace Workbench
