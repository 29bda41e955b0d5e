// The graphic-property operator that reads the colours of faces and of the cells features coloured, and the
// choice between the node-based and the legacy per-face operator for a part.

#include "Kivaform/QORZvrBrepAttributes/QORZvrGPOperator.h"

#include <new>

#include "Host/Modeler/Colors/QORZvlColor.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPGNOperator.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPLumoLegacyOperator.h"

namespace {
// Chooses the operator that reads colours for a feature and holds the base replies to the
// operations. GetGPOperator does the choosing and hands the result over as an owned base pointer.
// The operations after it answer E_NOTIMPL, so a derived operator supplies the ones it supports.
constexpr QORTrail kOperatorTrail{"QORZvrGPOperator::GetGPOperator"};

}  // namespace

// Operators are deleted through the base pointer that GetGPOperator fills, which requires this
// destructor to be declared virtual.
QORZvrGPOperator::~QORZvrGPOperator() = default;

HRESULT QORZvrGPOperator::GetGPOperator(QORBaseUnknown_var object, std::unique_ptr<QORZvrGPOperator>& op) {
  // An op that is already filled is refused and left as it was, so a caller that tests op instead
  // of the HRESULT must pass it in empty.
  if (!object || op) return kOperatorTrail.Fail(100, E_NOTIMPL);
  const QORISpecObject_var feature = FeatureOf(object);
  if (!feature) return kOperatorTrail.Fail(300, E_NOTIMPL);
  // Exactly 1 selects the node-based operator; any other answer, such as 0 or 2, falls to the
  // legacy one.
  if (QORZvlColor::COLORS_ON_NODES(QORBaseUnknown_var(feature)) == 1)
    op.reset(new (std::nothrow) QORZvrGPGNOperator);
  else
    op.reset(new (std::nothrow) QORZvrGPLumoLegacyOperator);
  // The nothrow allocation leaves op null when memory runs out, which is reported here as a code
  // and not as an exception.
  return op ? S_OK : E_OUTOFMEMORY;
}

HRESULT QORZvrGPOperator::GetColorOnFaces(QORListPtrQORIBRepAccess&, QORRawCollint&, QORRawCollint&, QORRawCollint&,
                                          QORRawCollint&) {
  return E_NOTIMPL;
}
HRESULT QORZvrGPOperator::GetColorOnFacesAndReturnNotFoundCells(QORISpecObject_var, QORListValQORBaseUnknown_var&,
                                                                QORListValQORBaseUnknown_var&, QORZvrGPValuesByTag&,
                                                                int, unsigned char*) {
  return E_NOTIMPL;
}
// Neither the values nor the flag is written here, whereas the legacy operator sets the flag to 0
// first.
HRESULT QORZvrGPOperator::GetLumoColorsOnNodes(const QORISpecObject_var&, const QORISpecObject_var&,
                                               QORListValQORBaseUnknown_var&, std::unique_ptr<QORRawCollPV>&,
                                               unsigned char&, QORZvrUnGroupOperator*) {
  return E_NOTIMPL;
}
// Leaves the cell list as it came; GetColorFromBRepAttributes of the legacy operator then finds no
// cell to add for the node.
HRESULT QORZvrGPOperator::GetCellsToColor(QORListPtrQORBrpObject&, const QORISpecObject_var&,
                                          QORListValQORBaseUnknown_var&, QORListPtrQORBrpObject*, unsigned char) {
  return E_NOTIMPL;
}
HRESULT QORZvrGPOperator::GetCellsForColors(const QORISpecObject_var&, const QORISpecObject_var&,
                                            QORListValQORBaseUnknown_var&, QORZvrUnGroupOperator*) {
  return E_NOTIMPL;
}
// Both output flags stay unwritten, so they mean nothing after E_NOTIMPL.
HRESULT QORZvrGPOperator::IsDefaultGPLumo(const QORISpecObject_var&, unsigned int, unsigned int, unsigned int,
                                          unsigned int, unsigned char&, unsigned char&) {
  return E_NOTIMPL;
}
HRESULT QORZvrGPOperator::GetBRepForCovering(QORIBRepAccess_var face, QORIVisProperties*&, int, unsigned char,
                                             QORIBRepAccess_var&) {
  face = nullptr;
  return E_NOTIMPL;
}
HRESULT QORZvrGPOperator::GetColorFromBRepAttributes(QORISpecObject_var&, QORISpecObject_var&,
                                                     QORListValQORBaseUnknown_var&, std::unique_ptr<QORRawCollPV>*,
                                                     QORZvrUnGroupOperator*) {
  return E_NOTIMPL;
}
HRESULT QORZvrGPOperator::SolveBrepFeatureIfFailed(QORISpecObject*, QORIMfBRep_var&, QORListPtrQORCell&) {
  return E_NOTIMPL;
}
