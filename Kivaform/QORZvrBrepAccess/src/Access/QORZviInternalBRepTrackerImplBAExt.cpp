// The tracking identifier of a face, edge or vertex access: stamping its cells, reading it back and
// removing it.

#include "Kivaform/QORZvrBrepAccess/QORZviInternalBRepTrackerImplBAExt.h"

#include "Host/Kernel/QORBrpInternalCellAttribute.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"

// Stores a tracking identifier on the cells an access designates, not on the access itself, so it
// is found again through the cells. Each operation casts this extension to the access, walks the
// cells that CellsOf gathers and hands each one to the cell attribute. A failure returns at once
// with the code of the step that stopped it.
QOR_REGISTER(QORZviInternalBRepTrackerImplBAExt)
    .Kind(4)
    .Component("Kivaform")
    .Extends("QORBorderFVertexImpl", "QORBorderREdgeImpl", "QORFVertexImpl", "QORREdgeImpl", "QORRSurImpl",
             "QORWireFVertexImpl", "QORWireREdgeImpl")
    .Answers<QORIZviInternalBRepTracker>();

namespace {

constexpr QORTrail kSet{"QORZviInternalBRepTrackerImplBAExt::SetInternalBRepTrackingUuid"};
constexpr QORTrail kGet{"QORZviInternalBRepTrackerImplBAExt::GetInternalBRepTrackingUuid"};
constexpr QORTrail kRemove{"QORZviInternalBRepTrackerImplBAExt::RemoveInternalBRepTrackingUuid"};

/// The cells the access designates in its own scope; entries that are no cells are skipped.
QORListPtrQORCell CellsOf(const QORIBRepAccess_var& access) {
  QORListPtrQORCell cells;
  for (const QORCell_var& cell : access->GetBRepCells())
    if (cell) cells.Append(cell.Get());
  return cells;
}

/// Whether two stamps agree: both absent, or both present and equal; the code of the disagreement else.
int Disagreement(const std::unique_ptr<QORUuid>& reference, const std::unique_ptr<QORUuid>& stamp) {
  // The two negations compare presence only: one stamp without the other gives 9204, while two
  // absent stamps pass both tests and give 0.
  if (!reference != !stamp) return 9204;
  if (reference && !(*reference == *stamp)) return 9205;
  return 0;
}

}  // namespace

HRESULT QORZviInternalBRepTrackerImplBAExt::SetInternalBRepTrackingUuid(const QORUuid* identifier) {
  // Null is refused here because RemoveInternalBRepTrackingUuid passes a null identifier to the
  // same attribute call to take a stamp away.
  if (!identifier) return kSet.Fail(9101, E_INVALIDARG);
  return kSet.Guard(9199, [&] {
    const auto access = As<QORIBRepAccess>(this);
    if (!access) return kSet.Fail(9102);
    QORGeoFactory* factory = QORMfBRepServices::GetGeoFactory(access->GetFeature());
    if (!factory) return kSet.Fail(9103);
    for (QORCell* cell : CellsOf(access))
      if (FAILED(QORBrpInternalCellAttribute::SetQORBrpInternalCellAttribute(factory, cell, identifier, 0)))
        return kSet.Fail(9104);
    return S_OK;
  });
}

HRESULT QORZviInternalBRepTrackerImplBAExt::GetInternalBRepTrackingUuid(std::unique_ptr<QORUuid>& identifier) {
  // The caller must pass an empty pointer; one that already holds an identifier is refused and
  // left untouched.
  if (identifier) return kGet.Fail(9201, E_INVALIDARG);
  return kGet.Guard(9299, [&] {
    const auto access = As<QORIBRepAccess>(this);
    if (!access) return kGet.Fail(9202);
    std::unique_ptr<QORUuid> reference;
    bool first = true;
    for (QORCell* cell : CellsOf(access)) {
      std::unique_ptr<QORUuid> stamp;
      if (FAILED(QORBrpInternalCellAttribute::GetQORBrpInternalCellAttribute(cell, stamp))) return kGet.Fail(9203);
      // A flag marks the first cell, since its stamp may be absent: with no stamp on the first
      // cell and one on the second, the answer must be 9204.
      if (first) {
        reference = std::move(stamp);
        first = false;
      } else if (const int code = Disagreement(reference, stamp)) {
        return kGet.Fail(code);
      }
    }
    // Written only once all cells agree. With no cells, or none stamped, the result is S_OK and a
    // null identifier.
    identifier = std::move(reference);
    return S_OK;
  });
}

HRESULT QORZviInternalBRepTrackerImplBAExt::RemoveInternalBRepTrackingUuid() {
  return kRemove.Guard(9399, [&] {
    const auto access = As<QORIBRepAccess>(this);
    if (!access) return kRemove.Fail(9301);
    for (QORCell* cell : CellsOf(access))
      if (FAILED(QORBrpInternalCellAttribute::SetQORBrpInternalCellAttribute(nullptr, cell, nullptr, 1)))
        return kRemove.Fail(9302);
    return S_OK;
  });
}
