// The tracking stamp of a cell: setting and reading it.

#include "Host/Kernel/QORBrpInternalCellAttribute.h"

#include "Host/Runtime/QORMetaClass.h"

/// The stamp as an attachment of its cell.
class QORBrpCellStamp : public QORBaseUnknown {
  QOR_CLASS(QORBrpCellStamp);

 public:
  explicit QORBrpCellStamp(const QORUuid& identifier) : identifier(identifier) {}
  QORUuid identifier;
};
QOR_REGISTER(QORBrpCellStamp);

namespace {
// Serves as the attachment key by its address alone; its value is not read. Setting, removing and
// reading must all use this one object.
const char kStamp = 0;
}  // namespace

// A `remove` of 1 clears the stamp and needs no identifier. Any other value sets the stamp, and a
// null identifier is then refused.
HRESULT QORBrpInternalCellAttribute::SetQORBrpInternalCellAttribute(QORGeoFactory*, QORCell* cell,
                                                                    const QORUuid* identifier, int remove) {
  if (!cell) return E_INVALIDARG;
  if (remove == 1) {
    cell->SetAttachment(&kStamp, nullptr);
    return S_OK;
  }
  if (!identifier) return E_INVALIDARG;
  auto stamp = QORMake<QORBrpCellStamp>(*identifier);
  cell->SetAttachment(&kStamp, stamp.Get());
  return S_OK;
}

// A cell without a stamp is no error: the answer is S_OK with a null identifier, so the caller
// must test the pointer too. What it gets is a copy of the stamp's identifier.
HRESULT QORBrpInternalCellAttribute::GetQORBrpInternalCellAttribute(const QORCell* cell,
                                                                    std::unique_ptr<QORUuid>& identifier) {
  identifier.reset();
  if (!cell) return E_INVALIDARG;
  if (const auto* stamp = dynamic_cast<const QORBrpCellStamp*>(cell->GetAttachment(&kStamp)))
    identifier = std::make_unique<QORUuid>(stamp->identifier);
  return S_OK;
}
