// The kernel attributes of exported visualization: the scene-graph link and the exported colour.

#include <memory>

#include "Kivaform/QORZvrPrtCont/QORZvAttributeImpl.h"
#include "Kivaform/QORZvrPrtCont/QORZvRZLAttributeForVisu.h"

namespace {

/// The kernel's base attribute kind, of which both are kinds.
constexpr const char* kBaseAttribute = "QORGeometryAttribute";

}  // namespace

void QORZvRZLAttributeForVisu::Register() {
  QORAttributeIdentifiers::Register("QORZvRZLAttributeForVisu", kIdentifier, kBaseAttribute, [] {
    return std::unique_ptr<QORGeometryAttribute>(std::make_unique<QORZvRZLAttributeForVisu>());
  });
}

void QORZvAttributeImpl::Register() {
  QORAttributeIdentifiers::Register("QORZvAttributeImpl", kIdentifier, kBaseAttribute, [] {
    return std::unique_ptr<QORGeometryAttribute>(std::make_unique<QORZvAttributeImpl>());
  });
}

HRESULT QORZvAttributeImpl::GetColor(std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) const {
  if (!(set_ & ColorSet)) return E_FAIL;
  red = red_;
  green = green_;
  blue = blue_;
  return S_OK;
}

HRESULT QORZvAttributeImpl::GetLayer(std::uint32_t& layer) const {
  if (!(set_ & LayerSet)) return E_FAIL;
  layer = layer_;
  return S_OK;
}

HRESULT QORZvAttributeImpl::GetFeatureNumber(std::uint32_t& number) const {
  if (!(set_ & NumberSet)) return E_FAIL;
  number = featureNumber_;
  return S_OK;
}

int QORZvAttributeImpl::SetColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  red_ = red;
  green_ = green;
  blue_ = blue;
  set_ |= ColorSet;
  return 0;
}

int QORZvAttributeImpl::SetLayer(std::uint32_t layer) {
  layer_ = layer;
  set_ |= LayerSet;
  return 0;
}

int QORZvAttributeImpl::SetFeatureNumber(std::uint32_t number) {
  featureNumber_ = number;
  set_ |= NumberSet;
  return 0;
}
