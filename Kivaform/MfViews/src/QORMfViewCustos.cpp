// The labels and visualization interfaces of the two views this library customizes: the default 3D view and
// the unfolded view.

#include "Kivaform/MfViews/QORMfViewCustos.h"

#include "Host/Runtime/QORMsgCatalog.h"
#include "Host/Visualization/QORI3DGeoVisu.h"
#include "Kivaform/MfViews/QORIUnfoldedGeoVisu.h"

QOR_REGISTER(QORMfDefault3DView).Kind(2).Extends("MfDefault3DView").Answers<QORIMfViewCusto>();
QOR_REGISTER(QORMfUnfoldedView).Kind(2).Extends("MfUnfoldedView").Answers<QORIMfViewCusto>();

namespace {
constexpr const char* kLabelCatalog = "KivoNLS";

QORUnicodeString Label(const char* key) {
  return QORMsgCatalog::BuildMessage(kLabelCatalog, key, nullptr, 0, QORUnicodeString());
}
}  // namespace

QORUnicodeString QORMfDefault3DView::GetViewLabel() { return Label("ViewName3D"); }
QORIID QORMfDefault3DView::GetVisuInterfaceId() { return QORI3DGeoVisu::IID(); }

QORUnicodeString QORMfUnfoldedView::GetViewLabel() { return Label("ViewNameFlat"); }
QORIID QORMfUnfoldedView::GetVisuInterfaceId() { return QORIUnfoldedGeoVisu::IID(); }
