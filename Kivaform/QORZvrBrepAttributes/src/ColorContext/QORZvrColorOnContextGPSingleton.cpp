// The graphic property of one naming node in a context: the colour and opacity it shows there and those stored
// on it, with their default flags, priorities and owners.

#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextGPSingleton.h"

#include <new>

#include "Host/Modeler/Colors/QORZvlColor.h"
#include "Host/Naming/QORBrpObject.h"

namespace {

/// A copy of the attribute with the legacy mapping of its priority; null when it cannot be made.
std::unique_ptr<QORBrpPriorityAndOwnerAttr> MappedCopy(const QORBrpPriorityAndOwnerAttr& attribute) {
  // When memory runs out, new gives null here instead of throwing, and the slot that receives the
  // result then reads as having no attribute.
  return std::unique_ptr<QORBrpPriorityAndOwnerAttr>(new (std::nothrow) QORBrpPriorityAndOwnerAttr(
      attribute.GetOwner(), QORZvlColor::ManagePriorityLegacy(attribute.GetPriority()), attribute.GetType()));
}

/// A copy of the attribute as it stands; null for none.
std::unique_ptr<QORBrpPriorityAndOwnerAttr> PlainCopy(const std::unique_ptr<QORBrpPriorityAndOwnerAttr>& attribute) {
  if (!attribute) return nullptr;
  return std::unique_ptr<QORBrpPriorityAndOwnerAttr>(new (std::nothrow) QORBrpPriorityAndOwnerAttr(*attribute));
}

}  // namespace

QORZvrColorOnContextGPSingleton::QORZvrColorOnContextGPSingleton(QORBrpObject* node)
    : node_(node), key_(node ? node->GetKey() : 0) {}

// Differs from the copy constructor in two ways: both priorities go through the legacy mapping,
// and reservedPAO_ stays empty. A null source leaves the members as their declarations initialise
// them.
QORZvrColorOnContextGPSingleton::QORZvrColorOnContextGPSingleton(const QORZvrColorOnContextGPSingleton* source) {
  if (!source) return;
  node_ = source->node_;
  key_ = source->key_;
  displayed_ = source->displayed_;
  displayedFlags_ = source->displayedFlags_;
  stored_ = source->stored_;
  storedFlags_ = source->storedFlags_;
  if (source->colorPAO_) colorPAO_ = MappedCopy(*source->colorPAO_);
  if (source->opacityPAO_) opacityPAO_ = MappedCopy(*source->opacityPAO_);
}

QORZvrColorOnContextGPSingleton::QORZvrColorOnContextGPSingleton(const QORZvrColorOnContextGPSingleton& other) {
  CopyFrom(other);
}

QORZvrColorOnContextGPSingleton& QORZvrColorOnContextGPSingleton::operator=(
    const QORZvrColorOnContextGPSingleton& other) {
  if (this != &other) CopyFrom(other);
  return *this;
}

QORZvrColorOnContextGPSingleton::~QORZvrColorOnContextGPSingleton() { ResetCache(); }

// Copies the attributes with their priorities untouched, the reserved one included. Each record
// gets attributes of its own, so resetting or destroying one record leaves the other's intact. An
// empty slot in the source empties the slot here.
void QORZvrColorOnContextGPSingleton::CopyFrom(const QORZvrColorOnContextGPSingleton& other) {
  node_ = other.node_;
  key_ = other.key_;
  displayed_ = other.displayed_;
  displayedFlags_ = other.displayedFlags_;
  stored_ = other.stored_;
  storedFlags_ = other.storedFlags_;
  colorPAO_ = PlainCopy(other.colorPAO_);
  opacityPAO_ = PlainCopy(other.opacityPAO_);
  reservedPAO_ = PlainCopy(other.reservedPAO_);
}

QORZvrColorOnContextGPSingleton::Property QORZvrColorOnContextGPSingleton::Of(PAOType type) {
  if (type == QORBrpPriorityAndOwnerAttr::Color) return Property::Color;
  if (type == QORBrpPriorityAndOwnerAttr::Opacity) return Property::Opacity;
  return Property::None;
}

QORZvrColorOnContextGPSingleton::Property QORZvrColorOnContextGPSingleton::Of(QORVisPropertyType type) {
  if (type == QORVPColor) return Property::Color;
  if (type == QORVPOpacity) return Property::Opacity;
  return Property::None;
}

// Anything but Color ends up on the opacity slot, so callers must rule out Property::None first,
// as the accessors below do. Without that test an unknown type would read or replace the opacity's
// attribute.
std::unique_ptr<QORBrpPriorityAndOwnerAttr>& QORZvrColorOnContextGPSingleton::Slot(Property property) {
  return property == Property::Color ? colorPAO_ : opacityPAO_;
}

void QORZvrColorOnContextGPSingleton::Store(Property property, const QORBrpPriorityAndOwnerAttr& attribute) {
  // The copy is built before the old attribute is released, so a caller may pass in the pointer
  // that GetPAO gave for this same slot. That pointer dangles afterwards and must be fetched
  // again.
  Slot(property) = MappedCopy(attribute);
}

// Carries over one property and leaves the other in the target alone. A getter result of 0 means
// that the source holds the value; otherwise the target keeps what it had, which is why setters
// reset it first.
void QORZvrColorOnContextGPSingleton::ReadValue(Property property, const QORVisPropertiesValues& from,
                                                QORVisPropertiesValues& to) {
  unsigned int red = 0, green = 0, blue = 0, opacity = 0;
  if (property == Property::Color && from.GetColor(red, green, blue) == 0) to.SetColor(red, green, blue);
  if (property == Property::Opacity && from.GetOpacity(opacity) == 0) to.SetOpacity(opacity);
}

// Gives 0 both for a type that is neither colour nor opacity and for an empty slot, so a caller
// cannot tell the two apart.
std::uint32_t QORZvrColorOnContextGPSingleton::GetOwner(QORVisPropertyType type) {
  const Property property = Of(type);
  if (property == Property::None || !Slot(property)) return 0;
  return Slot(property)->GetOwner();
}

std::uint16_t QORZvrColorOnContextGPSingleton::GetPriority(QORVisPropertyType type) {
  const Property property = Of(type);
  const bool owned = property != Property::None && Slot(property);
  // The priority was mapped when it entered the slot through Store and is mapped again on the way
  // out, so the result matches the slot only where the mapping leaves its own results unchanged.
  // With no attribute, 0 is what gets mapped.
  return QORZvlColor::ManagePriorityLegacy(owned ? Slot(property)->GetPriority() : 0);
}

// The attribute handed out still belongs to the record and lives until its slot is replaced or the
// record is reset. It is null for an empty slot, while a type other than colour or opacity leaves
// the caller's pointer untouched, still with S_OK.
HRESULT QORZvrColorOnContextGPSingleton::GetPAO(PAOType type, QORBrpPriorityAndOwnerAttr*& attribute) {
  if (const Property property = Of(type); property != Property::None) attribute = Slot(property).get();
  return S_OK;
}

HRESULT QORZvrColorOnContextGPSingleton::GetPAO(QORVisPropertyType type, QORBrpPriorityAndOwnerAttr*& attribute) {
  if (const Property property = Of(type); property != Property::None) attribute = Slot(property).get();
  return S_OK;
}

// Common path of the getters that return attribute and value together. The displayed and the
// stored side share one attribute per property, so `stored` only chooses which value and flag are
// read.
HRESULT QORZvrColorOnContextGPSingleton::GetPAOAndValueOf(Property property, QORBrpPriorityAndOwnerAttr*& attribute,
                                                          bool stored, QORVisPropertiesValues& values,
                                                          unsigned char& flag) {
  if (property == Property::None) return S_OK;
  attribute = Slot(property).get();
  return GetValueOf(property, stored, values, flag);
}

HRESULT QORZvrColorOnContextGPSingleton::GetValueOf(Property property, bool stored, QORVisPropertiesValues& values,
                                                    unsigned char& flag) {
  if (property == Property::None) return S_OK;
  // If the chosen side holds no value for the property, the caller's values stay as they were, yet
  // the flag is still written and S_OK returned.
  ReadValue(property, stored ? stored_ : displayed_, values);
  flag = (stored ? storedFlags_ : displayedFlags_).Of(property);
  return S_OK;
}

HRESULT QORZvrColorOnContextGPSingleton::SetValueOf(Property property, bool stored,
                                                    const QORVisPropertiesValues& values, unsigned char flag) {
  if (property == Property::None) return S_OK;
  QORVisPropertiesValues& target = stored ? stored_ : displayed_;
  // Resetting first makes the target mirror the input: when `values` carries no colour, ReadValue
  // writes nothing, and without the reset the previous colour would survive under the new flag.
  target.Reset(property == Property::Color ? QORVPColor : QORVPOpacity);
  ReadValue(property, values, target);
  (stored ? storedFlags_ : displayedFlags_).Of(property) = flag;
  return S_OK;
}

// A null attribute never clears a slot: it is either refused with E_FAIL or accepted with no
// effect. The null test comes before the type test, so with refuseNull set, null fails even for a
// type without a slot.
HRESULT QORZvrColorOnContextGPSingleton::SetPAOOf(Property property, const QORBrpPriorityAndOwnerAttr* attribute,
                                                  bool refuseNull) {
  if (!attribute) return refuseNull ? E_FAIL : S_OK;
  if (property != Property::None) Store(property, *attribute);
  return S_OK;
}

HRESULT QORZvrColorOnContextGPSingleton::GetPAOAndValue(PAOType type, QORBrpPriorityAndOwnerAttr*& attribute,
                                                        QORVisPropertiesValues& values, unsigned char& flag) {
  return GetPAOAndValueOf(Of(type), attribute, false, values, flag);
}
HRESULT QORZvrColorOnContextGPSingleton::GetPAOAndValue(QORVisPropertyType type, QORBrpPriorityAndOwnerAttr*& attribute,
                                                        QORVisPropertiesValues& values, unsigned char& flag) {
  return GetPAOAndValueOf(Of(type), attribute, false, values, flag);
}
HRESULT QORZvrColorOnContextGPSingleton::GetStoredPAOAndValue(PAOType type, QORBrpPriorityAndOwnerAttr*& attribute,
                                                              QORVisPropertiesValues& values, unsigned char& flag) {
  return GetPAOAndValueOf(Of(type), attribute, true, values, flag);
}
HRESULT QORZvrColorOnContextGPSingleton::GetStoredPAOAndValue(QORVisPropertyType type,
                                                              QORBrpPriorityAndOwnerAttr*& attribute,
                                                              QORVisPropertiesValues& values, unsigned char& flag) {
  return GetPAOAndValueOf(Of(type), attribute, true, values, flag);
}
HRESULT QORZvrColorOnContextGPSingleton::GetValue(PAOType type, QORVisPropertiesValues& values, unsigned char& flag) {
  return GetValueOf(Of(type), false, values, flag);
}
HRESULT QORZvrColorOnContextGPSingleton::GetValue(QORVisPropertyType type, QORVisPropertiesValues& values,
                                                  unsigned char& flag) {
  return GetValueOf(Of(type), false, values, flag);
}
HRESULT QORZvrColorOnContextGPSingleton::GetStoredValue(PAOType type, QORVisPropertiesValues& values,
                                                        unsigned char& flag) {
  return GetValueOf(Of(type), true, values, flag);
}
HRESULT QORZvrColorOnContextGPSingleton::GetStoredValue(QORVisPropertyType type, QORVisPropertiesValues& values,
                                                        unsigned char& flag) {
  return GetValueOf(Of(type), true, values, flag);
}

// The two overloads treat null differently: this one, by attribute type, answers E_FAIL, and the
// one by visual property type answers S_OK. The slot is unchanged in both cases.
HRESULT QORZvrColorOnContextGPSingleton::SetPAO(PAOType type, const QORBrpPriorityAndOwnerAttr* attribute) {
  return SetPAOOf(Of(type), attribute, true);
}
HRESULT QORZvrColorOnContextGPSingleton::SetPAO(QORVisPropertyType type, const QORBrpPriorityAndOwnerAttr* attribute) {
  return SetPAOOf(Of(type), attribute, false);
}

// With a null attribute the displayed value and flag are still written and the slot keeps its
// earlier owner and priority, so the value can be changed without touching the ownership.
HRESULT QORZvrColorOnContextGPSingleton::SetPAOAndValue(PAOType type, const QORBrpPriorityAndOwnerAttr* attribute,
                                                        const QORVisPropertiesValues& values, unsigned char flag) {
  SetPAOOf(Of(type), attribute, false);
  return SetValueOf(Of(type), false, values, flag);
}
HRESULT QORZvrColorOnContextGPSingleton::SetPAOAndValue(QORVisPropertyType type,
                                                        const QORBrpPriorityAndOwnerAttr* attribute,
                                                        const QORVisPropertiesValues& values, unsigned char flag) {
  SetPAOOf(Of(type), attribute, false);
  return SetValueOf(Of(type), false, values, flag);
}

HRESULT QORZvrColorOnContextGPSingleton::SetStoredPAOAndValue(PAOType type, const QORBrpPriorityAndOwnerAttr* attribute,
                                                              const QORVisPropertiesValues& values,
                                                              unsigned char flag) {
  // Here, unlike in SetPAOAndValue, a null attribute stops the call before the value and flag are
  // touched. On success the new attribute also applies to the displayed side, since both sides use
  // the same slot.
  if (!attribute) return E_FAIL;
  SetPAOOf(Of(type), attribute, true);
  return SetValueOf(Of(type), true, values, flag);
}
HRESULT QORZvrColorOnContextGPSingleton::SetStoredPAOAndValue(QORVisPropertyType type,
                                                              const QORBrpPriorityAndOwnerAttr* attribute,
                                                              const QORVisPropertiesValues& values,
                                                              unsigned char flag) {
  if (!attribute) return E_FAIL;
  SetPAOOf(Of(type), attribute, true);
  return SetValueOf(Of(type), true, values, flag);
}

HRESULT QORZvrColorOnContextGPSingleton::SetValue(PAOType type, const QORVisPropertiesValues& values,
                                                  unsigned char flag) {
  return SetValueOf(Of(type), false, values, flag);
}
HRESULT QORZvrColorOnContextGPSingleton::SetValue(QORVisPropertyType type, const QORVisPropertiesValues& values,
                                                  unsigned char flag) {
  return SetValueOf(Of(type), false, values, flag);
}

// Brings the displayed side in line with the stored one, each property by itself. With a stored
// colour flag of 0 and a stored opacity flag of 1, both flags are copied, but only the colour
// value is; the displayed opacity value stays.
HRESULT QORZvrColorOnContextGPSingleton::ReportStoredToDisplayed() {
  for (const Property property : {Property::Color, Property::Opacity}) {
    displayedFlags_.Of(property) = storedFlags_.Of(property);
    if (storedFlags_.Of(property) == 0) {
      // After the reset, a stored side without a value leaves the displayed property unset instead
      // of showing its former value.
      displayed_.Reset(property == Property::Color ? QORVPColor : QORVPOpacity);
      ReadValue(property, stored_, displayed_);
    }
  }
  return S_OK;
}

// Detaches the record from its node and frees its attributes, which ends the life of the pointers
// given out by GetPAO. It may run twice on one record: the cache calls it before destroying its
// records, and the destructor calls it again.
HRESULT QORZvrColorOnContextGPSingleton::ResetCache() {
  displayedFlags_ = Flags{};
  storedFlags_ = Flags{};
  node_ = nullptr;
  key_ = 0;
  colorPAO_.reset();
  opacityPAO_.reset();
  reservedPAO_.reset();
  return S_OK;
}
