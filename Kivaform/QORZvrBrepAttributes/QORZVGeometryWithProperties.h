#pragma once
// A piece of geometry with the graphic properties that apply to it: a fixed number of slots, numbered from
// 1, each holding a value of its own and a buffered value, and a priority. The colour and attribute code
// gathers these records to decide which properties a face or an edge shows.

#include <cstdint>
#include <memory>
#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Visualization/QORVisPropertiesValues.h"

class QORZVGeometryWithProperties {
 public:
  QORZVGeometryWithProperties(const QORBaseUnknown_var& geometry, int slots);
  /// Copies every value into a value of its own.
  QORZVGeometryWithProperties(const QORZVGeometryWithProperties& other);
  QORZVGeometryWithProperties& operator=(const QORZVGeometryWithProperties&) = delete;

  /// True when the other record is given and holds the same geometry.
  bool operator==(const QORZVGeometryWithProperties* other) const;

  const QORBaseUnknown_var& GetGeometry() const { return geometry_; }
  std::int16_t GetPriority() const { return priority_; }
  void SetPriority(std::int16_t priority) { priority_ = priority; }

  /// The value of a slot, still owned by the record; E_FAIL (and null) for a slot out of range or empty.
  HRESULT GetProperty(unsigned slot, void*& value) const;
  HRESULT GetProperty(unsigned slot, QORVisPropertiesValues& values) const;
  /// The record takes the value (a QORVisPropertiesPrivateValues) and deletes the one it replaces; E_FAIL,
  /// and the value stays the caller's, for a null value or a slot out of range.
  HRESULT SetProperty(unsigned slot, const void* value);
  HRESULT SetProperty(unsigned slot, const QORVisPropertiesValues& values);

  // The buffered values, kept the same way.
  HRESULT GetPropertyTampon(unsigned slot, void*& value) const;
  HRESULT SetPropertyTampon(unsigned slot, const void* value);
  HRESULT SetPropertyTampon(unsigned slot, const QORVisPropertiesValues& values);

 private:
  /// A value may stand in both arrays and in several slots: the slots share it, and the last one to let it go
  /// deletes it.
  using Value = std::shared_ptr<QORVisPropertiesPrivateValues>;
  using Slots = std::vector<Value>;
  bool InRange(unsigned slot) const { return slot >= 1 && slot <= static_cast<unsigned>(count_); }
  HRESULT Get(const Slots& slots, unsigned slot, void*& value) const;
  HRESULT Set(Slots& slots, unsigned slot, const void* value);
  /// Stores a value that the record takes; the value goes when the slot refuses it.
  HRESULT SetOwned(Slots& slots, unsigned slot, std::unique_ptr<QORVisPropertiesPrivateValues> value);
  /// The share of a value that a slot already holds, or the first share of a value given to the record.
  Value ShareOf(QORVisPropertiesPrivateValues* value) const;

  QORBaseUnknown_var geometry_;
  // Both arrays are empty until their first store, then hold one entry a slot.
  Slots values_;
  Slots buffered_;
  int count_;
  std::int16_t priority_ = 0;
};
