// The children of a kernel object, as listed by a walk down from a body.

#include "Host/Kernel/QORGeometryChildren.h"

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORDomain.h"

QORListPtrQORGeometry QORGeometryChildren::List(const QORGeometry* object) {
  QORListPtrQORGeometry children;
  if (const auto* body = dynamic_cast<const QORBody*>(object)) {
    for (QORDomain* domain : body->GetDomains()) children.Append(domain);
  } else if (const auto* domain = dynamic_cast<const QORDomain*>(object)) {
    for (QORCell* cell : domain->GetCells()) children.Append(cell);
  }
  return children;
}
