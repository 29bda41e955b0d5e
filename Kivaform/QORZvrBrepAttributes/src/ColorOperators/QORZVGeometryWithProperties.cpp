// A piece of geometry with its graphic property slots: construction, getting and setting properties and
// their buffered values, and owned properties.

#include "Kivaform/QORZvrBrepAttributes/QORZVGeometryWithProperties.h"

#include <algorithm>
#include <memory>

// A negative slot count becomes 0. No slot storage is made here; it appears with the first
// property set.
QORZVGeometryWithProperties::QORZVGeometryWithProperties(const QORBaseUnknown_var& geometry, int slots)
    : geometry_(geometry), count_(std::max(slots, 0)) {}

// Copies property and buffered value slot by slot, counting from 1. Slots without a value answer
// E_FAIL and stay empty in the copy.
QORZVGeometryWithProperties::QORZVGeometryWithProperties(const QORZVGeometryWithProperties& other)
    : geometry_(other.geometry_), count_(other.count_), priority_(other.priority_) {
  // Each copy is a whole private value: its global octets come along with the properties.
  const auto copyOf = [](const void* value) {
    return std::make_unique<QORVisPropertiesPrivateValues>(*static_cast<const QORVisPropertiesPrivateValues*>(value));
  };
  for (int slot = 1; slot <= count_; ++slot) {
    void* value = nullptr;
    if (other.GetProperty(slot, value) == S_OK) SetOwned(values_, slot, copyOf(value));
    if (other.GetPropertyTampon(slot, value) == S_OK) SetOwned(buffered_, slot, copyOf(value));
  }
}

// Two pieces are equal when they hold the same geometry; properties and priority do not count. A
// null pointer is equal to nothing.
bool QORZVGeometryWithProperties::operator==(const QORZVGeometryWithProperties* other) const {
  return other && other->geometry_ == geometry_;
}

// Lends the stored value: it still belongs to this object, and the pointer must not be deleted or
// kept beyond a replacement of the slot.
HRESULT QORZVGeometryWithProperties::GetProperty(unsigned slot, void*& value) const {
  return Get(values_, slot, value);
}

HRESULT QORZVGeometryWithProperties::GetProperty(unsigned slot, QORVisPropertiesValues& values) const {
  void* value = nullptr;
  const HRESULT found = Get(values_, slot, value);
  // The caller's values are left as they were when the slot is empty.
  if (found == S_OK) values = *static_cast<const QORVisPropertiesPrivateValues*>(value);
  return found;
}

// Takes over the pointer on S_OK, so it must point to a QORVisPropertiesPrivateValues made with
// new. On E_FAIL it remains the caller's.
HRESULT QORZVGeometryWithProperties::SetProperty(unsigned slot, const void* value) { return Set(values_, slot, value); }

HRESULT QORZVGeometryWithProperties::SetProperty(unsigned slot, const QORVisPropertiesValues& values) {
  return SetOwned(values_, slot, std::make_unique<QORVisPropertiesPrivateValues>(values));
}

HRESULT QORZVGeometryWithProperties::GetPropertyTampon(unsigned slot, void*& value) const {
  return Get(buffered_, slot, value);
}

HRESULT QORZVGeometryWithProperties::SetPropertyTampon(unsigned slot, const void* value) {
  return Set(buffered_, slot, value);
}

HRESULT QORZVGeometryWithProperties::SetPropertyTampon(unsigned slot, const QORVisPropertiesValues& values) {
  return SetOwned(buffered_, slot, std::make_unique<QORVisPropertiesPrivateValues>(values));
}

HRESULT QORZVGeometryWithProperties::Get(const Slots& slots, unsigned slot, void*& value) const {
  value = nullptr;
  if (!InRange(slot) || slots.empty() || !slots[slot - 1]) return E_FAIL;
  value = slots[slot - 1].get();
  return S_OK;
}

HRESULT QORZVGeometryWithProperties::Set(Slots& slots, unsigned slot, const void* value) {
  if (!value || !InRange(slot)) return E_FAIL;
  // Storage is made for all slots at once on first use. With five slots, setting slot 3 creates
  // five empty entries and fills index 2.
  if (slots.empty()) slots.assign(count_, nullptr);
  slots[slot - 1] = ShareOf(static_cast<QORVisPropertiesPrivateValues*>(const_cast<void*>(value)));
  return S_OK;
}

HRESULT QORZVGeometryWithProperties::SetOwned(Slots& slots, unsigned slot,
                                              std::unique_ptr<QORVisPropertiesPrivateValues> value) {
  const HRESULT stored = Set(slots, slot, value.get());
  // Ownership is given up only once the slot has taken the value; after a refusal the unique_ptr
  // frees it.
  if (stored == S_OK) value.release();
  return stored;
}

// A caller can read a pointer with GetProperty and hand the same one to SetPropertyTampon. Sharing
// the existing holder, looked for in both sets of slots, keeps one value from having two
// independent owners and being deleted twice.
QORZVGeometryWithProperties::Value QORZVGeometryWithProperties::ShareOf(QORVisPropertiesPrivateValues* value) const {
  for (const Slots* slots : {&values_, &buffered_})
    for (const Value& held : *slots)
      if (held.get() == value) return held;
  return Value(value);
}
