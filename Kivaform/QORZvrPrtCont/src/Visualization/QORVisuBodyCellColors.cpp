// The reader of the colours that a document shows on the cells of the bodies its visu-body container
// records: the bodies come by tag from the document's kernel objects, and each face's colour from the
// document's exported visual properties, which know the faces the scene graph draws.

#include <memory>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrPackedColor.h"
#include "Kivaform/QORZvrPrtCont/QORVisuBodyCont.h"

namespace {

class QORVisuBodyCellColors : public QORVisuBodyColorReader {
 public:
  QORVisuBodyCellColors(const QORHandle<QORDocument>& document, QORRawCollQORULONG32 tags) : tags_(std::move(tags)) {
    if (!document) return;
    factory_ = As<QORGeoFactory>(document->Container("RZLGeom"));
    exported_ = As<QORIZviExportVisProperties>(document.Get());
  }

  const QORRawCollQORULONG32& GetBodyTags() const override { return tags_; }

  HRESULT Begin() override {
    next_ = 1;
    return exported_ ? exported_->Init() : E_FAIL;
  }
  HRESULT End() override { return exported_ ? exported_->Reset() : E_FAIL; }

  QORGeometry_var FirstBody() override {
    next_ = 1;
    return NextBody();
  }
  /// A tag that finds no kernel object is passed over.
  QORGeometry_var NextBody() override {
    while (factory_ && next_ <= tags_.Size())
      if (QORGeometry_var body = factory_->FindObjectFromTag(static_cast<std::int32_t>(tags_[next_++]))) return body;
    return {};
  }

  /// The faces of the body that the scene graph draws, each with its colour in the second word of its
  /// record.
  HRESULT QueryBody(std::int32_t tag, std::vector<std::int32_t>& cellTags,
                    std::vector<std::uint64_t>& records) override {
    if (!exported_ || !factory_) return E_FAIL;
    const QORBody_var body = As<QORBody>(factory_->FindObjectFromTag(tag));
    if (!body) return E_FAIL;
    for (QORCell* face : body->GetAllCells(2)) {
      std::uint32_t layer = 0;
      QORGraphicAttributeSet attributes;
      int hidden = 0;
      QOR3DRep* found = nullptr;
      QOR3DRep* feature = nullptr;
      if (!face || FAILED(exported_->GetGraphicAttributes(face, layer, attributes, hidden, found, feature))) continue;
      std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
      attributes.GetColor(red, green, blue, alpha);
      cellTags.push_back(face->GetPersistentTag());
      records.push_back(static_cast<std::uint64_t>(QORZvrPackedColor(red, green, blue, alpha).Packed()) << 32);
    }
    return S_OK;
  }

 private:
  QORRawCollQORULONG32 tags_;
  QORGeoFactory_var factory_;
  QORIZviExportVisProperties_var exported_;
  int next_ = 1;
};

}  // namespace

HRESULT QORVisuBodyCont::GetColorReader(std::unique_ptr<QORVisuBodyColorReader>& reader) {
  QORRawCollQORULONG32 tags;
  for (const QORRawCollQORULONG32& list : lists_)
    for (std::uint32_t tag : list)
      if (!tags.Locate(tag)) tags.Append(tag);
  const auto linkable = As<QORILinkableObject>(this);
  reader = std::make_unique<QORVisuBodyCellColors>(linkable ? linkable->GetDocument() : QORHandle<QORDocument>(),
                                                   std::move(tags));
  return S_OK;
}
