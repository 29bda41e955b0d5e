// The iterator over a visu-body container's tags: the next object, and the graphic and scene-graph
// attributes of each tag and object.

#include "Kivaform/QORZvrPrtCont/QORVisuBodyIterator.h"

#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Kivaform/QORZvrPrtCont/QOREPartExportVisProperties.h"
#include "Kivaform/QORZvrPrtCont/QORZvAttributeImpl.h"

// Steps through a list of kernel tags and finds the object of each in the document's geometry
// container. NextObject only moves on, while Next also stamps the object with the colour, layer
// and number taken from its feature. The attribute queries do not move the position: they go to
// the document's exported visual properties, which InitVisProperties and ResetVisProperties start
// and reset. Without a document both sources stay empty, so the iteration ends at once and the
// queries answer E_FAIL.
std::unique_ptr<QORVisuBodyIteratorBase> QORVisuBodyIterator::Make(const QORHandle<QORDocument>& document,
                                                                   const QORRawCollQORULONG32& tags) {
  return std::make_unique<QORVisuBodyIterator>(document, tags);
}

QORVisuBodyIterator::QORVisuBodyIterator(const QORHandle<QORDocument>& document, const QORRawCollQORULONG32& tags)
    : document_(document) {
  if (document_) {
    factory_ = As<QORGeoFactory>(document_->Container("RZLGeom"));
    visProperties_ = As<QORIZviExportVisProperties>(document_.Get());
  }
  // The tags are copied, so a later refresh of the container does not change an iteration already
  // under way.
  for (std::uint32_t tag : tags) tags_.Append(static_cast<int>(tag));
}

QORGeometry_var QORVisuBodyIterator::Find(std::uint32_t tag) const {
  return factory_ ? factory_->FindObjectFromTag(static_cast<std::int32_t>(tag)) : QORGeometry_var();
}

QORGeometry_var QORVisuBodyIterator::NextObject() {
  // An empty handle comes back at the end of the list and also for a tag with no kernel object. In
  // the second case the position has moved, and the next call takes the following tag.
  if (!factory_ || position_ >= tags_.Size()) return {};
  // The list counts from 1 and position_ is the place of the last tag taken, so it is raised
  // before the read.
  ++position_;
  return Find(static_cast<std::uint32_t>(tags_[position_]));
}

QORGeometry_var QORVisuBodyIterator::Next() {
  QORGeometry_var object = NextObject();
  if (object) Stamp(*object);
  return object;
}

void QORVisuBodyIterator::Stamp(QORGeometry& object) const {
  // The cast gives null when the object has no such attribute, and an existing stamp is used
  // again.
  auto* stamp = dynamic_cast<QORZvAttributeImpl*>(object.GetAttribute(QORZvAttributeImpl::kIdentifier));
  if (!stamp) {
    QORZvAttributeImpl::Register();
    auto made = std::make_unique<QORZvAttributeImpl>();
    // The plain pointer is taken before the move, because ownership passes to the object and made
    // is empty afterwards.
    stamp = made.get();
    object.PutAttribute(std::move(made));
  }
  // The feature is looked up in the naming graph of the object's own factory: that of the document.
  if (object.GetFactory() != factory_.Get()) return;
  const QORISpecObject_var feature = QOREPartExportVisProperties::FindFeatureOf(document_.Get(), &object);
  // An object without a feature keeps its stamp, with no values set in this call.
  if (!feature) return;
  std::uint8_t red = 0, green = 0, blue = 0;
  // Colour and layer are set independently, each only when the feature gives one. On a stamp used
  // again, a value that cannot be read leaves the earlier one in place.
  if (QOREPartExportVisProperties::ReadFeatureColor(feature, red, green, blue)) stamp->SetColor(red, green, blue);
  std::uint32_t layer = 0;
  if (QOREPartExportVisProperties::ReadFeatureLayer(feature, layer)) stamp->SetLayer(layer);
  // The number comes from the feature's father, not from the feature itself.
  if (const QORISpecObject_var father = feature->GetFather())
    stamp->SetFeatureNumber(QORZvlGNServices::GetDiezele(As<QORBaseUnknown>(father)));
}

HRESULT QORVisuBodyIterator::InitVisProperties() { return visProperties_ ? visProperties_->Init() : E_FAIL; }

HRESULT QORVisuBodyIterator::ResetVisProperties() { return visProperties_ ? visProperties_->Reset() : E_FAIL; }

HRESULT QORVisuBodyIterator::GetObjectGraphicAttributes(QORGeometry* object, std::uint32_t& layer,
                                                        QORGraphicAttributeSet& attributes, int& hidden,
                                                        QOR3DRep*& found, QOR3DRep*& feature) {
  return visProperties_ ? visProperties_->GetGraphicAttributes(object, layer, attributes, hidden, found, feature)
                        : E_FAIL;
}

HRESULT QORVisuBodyIterator::GetTagGraphicAttributes(std::uint32_t tag, std::uint32_t& layer,
                                                     QORGraphicAttributeSet& attributes, int& hidden, QOR3DRep*& found,
                                                     QOR3DRep*& feature) {
  if (!visProperties_ || !factory_) return E_FAIL;
  const QORGeometry_var object = Find(tag);
  // From here a tag is treated like an object handed in directly, so both ways give the same
  // attributes.
  return GetObjectGraphicAttributes(object.Get(), layer, attributes, hidden, found, feature);
}

// The unnamed argument has no influence on the answer.
HRESULT QORVisuBodyIterator::GetTagSceneGraphAttributes(std::uint32_t tag, int, int& hidden, QOR3DRep*& found,
                                                        QOR3DRep*& feature) {
  if (!visProperties_ || !factory_) return E_FAIL;
  const QORGeometry_var object = Find(tag);
  return visProperties_->GetSceneGraphAttributes(object.Get(), hidden, found, feature);
}
