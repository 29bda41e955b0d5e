// The B-rep types: the one an access of each element type designates, which pairs fit, and the one a
// mono-fond resolution needs.

#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

QORMfBRepType QORMfBRepUtils::GetDefaultBRepType(QORMfBRepAccessElementType type, QORMfBRepType requested) {
  switch (type) {
    case MfRSurElement:
    case MfREdgeElement:
      // Only a functional request is honoured for these two; asking for a border or wire type, for
      // instance, still gives the relimited type.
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

// Accepts other pairs than GetDefaultBRepType produces: a volume or domain defaults to the
// relimited type there, yet that pair gives 0 here, while MfFVertexElement, which defaults to the
// functional type, is accepted as relimited too.
unsigned char QORMfBRepUtils::IsValidBRepType(QORMfBRepType type, QORMfBRepAccessElementType element) {
  switch (type) {
    case MfFunctionalBRepType:
    case MfRelimitedBRepType:
      return element == MfRSurElement || element == MfREdgeElement || element == MfFVertexElement;
    case MfBorderBRepType:
      return element == MfBorderREdgeElement || element == MfBorderFVertexElement;
    case MfWireBRepType:
      return element == MfWireREdgeElement || element == MfWireFVertexElement;
    default:
      return 0;
  }
}

QORMfBRepType QORMfBRepUtils::GetValidBRepTypeForResolution(const QORIBRepAccess_var& access, QORMfBRepType type,
                                                            std::uint32_t mode, QORBrpScope* scope) {
  // Only a functional type in a non-zero mono-fond mode can change; everything else passes through
  // as given, even with a null access.
  if (!access || type != MfFunctionalBRepType || mode == 0 || GetBRepFondType(mode) != MfMonoFondType) return type;
  const auto priv = As<QORIBRepAccessPriv>(access);
  if (!priv) return type;
  QORListValQORCell_var cells;
  QORRawCollint orientations;
  QORListValQORBaseUnknown_var domains;
  priv->GetCells(scope, MfFunctionalBRepType, cells, orientations, domains);
  if (cells.IsEmpty()) return type;
  QORListValQORBaseUnknown_var asObjects;
  for (const QORCell_var& cell : cells) asObjects.Append(cell);
  QORGeometry_var surface;
  // The functional type is kept if WithSameFond accepts its cells taken together, and gives way to
  // the relimited type if not. An empty cell list has already kept the type above.
  return QORMfTopoServices::WithSameFond(asObjects, surface) ? type : MfRelimitedBRepType;
}
