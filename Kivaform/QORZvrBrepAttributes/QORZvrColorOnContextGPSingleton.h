#pragma once
// The graphic property of one naming node in a context: the colour and opacity the node shows there and
// those stored on the node itself, each with a flag (1 while the value is a default, 0 once valuated), and,
// for each property, the priority and owner of whoever set it. The record owns its priority-and-owner
// attributes: each one given to it is copied.

#include <cstdint>
#include <memory>

#include "Host/Naming/QORBrpPriorityAndOwnerAttr.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Visualization/QORVisPropertiesValues.h"
#include "Host/Visualization/QORVisTypes.h"

class QORBrpObject;

class QORZvrColorOnContextGPSingleton {
 public:
  using PAOType = QORBrpPriorityAndOwnerAttr::QORBrpPAOType;

  explicit QORZvrColorOnContextGPSingleton(QORBrpObject* node);
  /// A deep copy whose attributes carry the legacy mapping of the source's priorities; the source's third
  /// slot is not copied. A null source gives an empty record.
  explicit QORZvrColorOnContextGPSingleton(const QORZvrColorOnContextGPSingleton* source);
  /// Copies every field; the copy owns copies of the source's attributes, priorities unchanged.
  QORZvrColorOnContextGPSingleton(const QORZvrColorOnContextGPSingleton& other);
  QORZvrColorOnContextGPSingleton& operator=(const QORZvrColorOnContextGPSingleton& other);
  ~QORZvrColorOnContextGPSingleton();

  std::uint32_t GetKey() const { return key_; }
  QORBrpObject* GetObject() const { return node_; }

  /// The owner of the colour (0) or opacity (1); 0 when nobody owns it or for another type.
  std::uint32_t GetOwner(QORVisPropertyType type);
  /// The legacy mapping of the priority of the colour (0) or opacity (1), of 0 when nobody owns it.
  std::uint16_t GetPriority(QORVisPropertyType type);

  /// The record's own attribute (not a copy); other types leave `attribute` as it was.
  HRESULT GetPAO(PAOType type, QORBrpPriorityAndOwnerAttr*& attribute);
  HRESULT GetPAO(QORVisPropertyType type, QORBrpPriorityAndOwnerAttr*& attribute);
  /// The attribute, the shown value written into `values` and its flag.
  HRESULT GetPAOAndValue(PAOType type, QORBrpPriorityAndOwnerAttr*& attribute, QORVisPropertiesValues& values,
                         unsigned char& flag);
  HRESULT GetPAOAndValue(QORVisPropertyType type, QORBrpPriorityAndOwnerAttr*& attribute,
                         QORVisPropertiesValues& values, unsigned char& flag);
  /// The same from the values stored on the node.
  HRESULT GetStoredPAOAndValue(PAOType type, QORBrpPriorityAndOwnerAttr*& attribute, QORVisPropertiesValues& values,
                               unsigned char& flag);
  HRESULT GetStoredPAOAndValue(QORVisPropertyType type, QORBrpPriorityAndOwnerAttr*& attribute,
                               QORVisPropertiesValues& values, unsigned char& flag);
  HRESULT GetValue(PAOType type, QORVisPropertiesValues& values, unsigned char& flag);
  HRESULT GetValue(QORVisPropertyType type, QORVisPropertiesValues& values, unsigned char& flag);
  HRESULT GetStoredValue(PAOType type, QORVisPropertiesValues& values, unsigned char& flag);
  HRESULT GetStoredValue(QORVisPropertyType type, QORVisPropertiesValues& values, unsigned char& flag);

  /// Keeps a copy of the attribute (priority mapped). E_FAIL for a null attribute.
  HRESULT SetPAO(PAOType type, const QORBrpPriorityAndOwnerAttr* attribute);
  /// The same, a null attribute being ignored.
  HRESULT SetPAO(QORVisPropertyType type, const QORBrpPriorityAndOwnerAttr* attribute);
  /// The shown value and flag; a non-null attribute is copied into the slot.
  HRESULT SetPAOAndValue(PAOType type, const QORBrpPriorityAndOwnerAttr* attribute,
                         const QORVisPropertiesValues& values, unsigned char flag);
  HRESULT SetPAOAndValue(QORVisPropertyType type, const QORBrpPriorityAndOwnerAttr* attribute,
                         const QORVisPropertiesValues& values, unsigned char flag);
  /// The attribute copy, the stored value and flag; E_FAIL, nothing changed, for a null attribute.
  HRESULT SetStoredPAOAndValue(PAOType type, const QORBrpPriorityAndOwnerAttr* attribute,
                               const QORVisPropertiesValues& values, unsigned char flag);
  HRESULT SetStoredPAOAndValue(QORVisPropertyType type, const QORBrpPriorityAndOwnerAttr* attribute,
                               const QORVisPropertiesValues& values, unsigned char flag);
  HRESULT SetValue(PAOType type, const QORVisPropertiesValues& values, unsigned char flag);
  HRESULT SetValue(QORVisPropertyType type, const QORVisPropertiesValues& values, unsigned char flag);

  /// Shows what the node stores: each stored flag becomes the shown one, and a valuated stored value the
  /// shown value.
  HRESULT ReportStoredToDisplayed();
  /// Flags back to 1, node and key cleared, attributes released.
  HRESULT ResetCache();

 private:
  /// The two properties a record describes; anything else selects nothing.
  enum class Property { Color, Opacity, None };
  static Property Of(PAOType type);
  static Property Of(QORVisPropertyType type);
  /// Flags by property, the third reserved.
  struct Flags {
    unsigned char color = 1;
    unsigned char opacity = 1;
    unsigned char reserved = 1;
    unsigned char& Of(Property property) { return property == Property::Color ? color : opacity; }
  };
  std::unique_ptr<QORBrpPriorityAndOwnerAttr>& Slot(Property property);
  void Store(Property property, const QORBrpPriorityAndOwnerAttr& attribute);
  void CopyFrom(const QORZvrColorOnContextGPSingleton& other);
  static void ReadValue(Property property, const QORVisPropertiesValues& from, QORVisPropertiesValues& to);
  HRESULT GetPAOAndValueOf(Property property, QORBrpPriorityAndOwnerAttr*& attribute, bool stored,
                           QORVisPropertiesValues& values, unsigned char& flag);
  HRESULT GetValueOf(Property property, bool stored, QORVisPropertiesValues& values, unsigned char& flag);
  HRESULT SetValueOf(Property property, bool stored, const QORVisPropertiesValues& values, unsigned char flag);
  HRESULT SetPAOOf(Property property, const QORBrpPriorityAndOwnerAttr* attribute, bool refuseNull);

  QORBrpObject* node_ = nullptr;
  std::uint32_t key_ = 0;
  QORVisPropertiesValues displayed_;
  Flags displayedFlags_;
  QORVisPropertiesValues stored_;
  Flags storedFlags_;
  std::unique_ptr<QORBrpPriorityAndOwnerAttr> colorPAO_;
  std::unique_ptr<QORBrpPriorityAndOwnerAttr> opacityPAO_;
  std::unique_ptr<QORBrpPriorityAndOwnerAttr> reservedPAO_;
};
