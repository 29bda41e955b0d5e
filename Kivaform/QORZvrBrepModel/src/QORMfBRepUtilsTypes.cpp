// The B-rep type an access of each element type designates.

#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"

// The requested type matters only for surface and edge elements; for the others the element type
// alone decides.
QORMfBRepType QORMfBRepUtils::GetDefaultBRepType(QORMfBRepAccessElementType type, QORMfBRepType requested) {
  switch (type) {
    case MfRSurElement:
    case MfREdgeElement:
      // Only a functional request is kept: a border or wire request on an edge still gives the
      // relimited type.
      return requested != MfFunctionalBRepType ? MfRelimitedBRepType : MfFunctionalBRepType;
    case MfFVertexElement:
      return MfFunctionalBRepType;
    case MfBorderREdgeElement:
    case MfBorderFVertexElement:
      return MfBorderBRepType;
    case MfWireREdgeElement:
    case MfWireFVertexElement:
      return MfWireBRepType;
    case MfVolumeElement:
    case MfDomainElement:
      return MfRelimitedBRepType;
    default:
      return MfNoBRepType;
  }
}
