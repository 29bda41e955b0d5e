#pragma once
// Keyed access to the attributes of a feature.
//
// Three states are told apart: no key (GetAttrKey answers empty), a key whose value is not set
// (TestAttributeValue answers 0), and a set value, which may be empty (zero octets, an empty list).
// Single values sit at index 0 (1 is accepted too); list items at 1..n, and a setter at index 0 appends.
// A key taken from one feature may be used on another: it is matched there by its name.

#include <cstdint>
#include <vector>

#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORList.h"

class QORISpecObject;
using QORISpecObject_var = QORHandle<QORISpecObject>;
using QORListValQORISpecAttrKey_var = QORList<QORISpecAttrKey_var>;
using QOROctets = std::vector<std::uint8_t>;

/// An attribute that points at an object: its owner and the key through which it points.
struct QORSpecPointing {
  QORISpecObject_var object;
  QORISpecAttrKey_var key;
};
using QORListOfQORSpecPointing = QORList<QORSpecPointing>;

class QORISpecAttrAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecAttrAccess);

 public:
  /// The key of an attribute by name; empty when the feature has none of that name.
  virtual QORISpecAttrKey_var GetAttrKey(const char* name) = 0;
  /// The keys in the order the attributes were added; quality -1 lists all, 0 to 2 those of that quality.
  virtual QORListValQORISpecAttrKey_var ListAttrKeys(int quality = -1) = 0;
  /// The attribute object behind a key.
  virtual QORISpecAttribute_var GetAttribute(const QORISpecAttrKey_var& key) = 0;

  /// 1 when the value at the index is set (a list: when the list itself is set, for index 0).
  virtual int TestAttributeValue(const QORISpecAttrKey_var& key, int index = 0) = 0;
  /// Unsets the value; index 0 of a list unsets the whole list, 1..n removes one item.
  virtual HRESULT UnsetAttributeValue(const QORISpecAttrKey_var& key, int index = 0) = 0;
  virtual int GetType(const QORISpecAttrKey_var& key) = 0;
  virtual int GetListType(const QORISpecAttrKey_var& key) = 0;
  virtual int GetQuality(const QORISpecAttrKey_var& key) = 0;
  /// The mode word of an attribute, 0 at first; the modeler gives it its meaning. -1 for no attribute.
  virtual int GetAttributeMode(const QORISpecAttrKey_var& key) = 0;
  virtual HRESULT SetAttributeMode(const QORISpecAttrKey_var& key, int mode) = 0;

  // Values. Getters answer the kind's null (0, "", empty) for a value that is not set.
  virtual QORISpecObject_var GetSpecObject(const QORISpecAttrKey_var& key, int index = 0) = 0;
  /// A null object values a single link with null (set, but designating nothing); a list refuses it.
  virtual HRESULT SetSpecObject(const QORISpecAttrKey_var& key, QORBaseUnknown* object, int index = 0) = 0;
  virtual QORBaseUnknown_var GetExternalObject(const QORISpecAttrKey_var& key, int index = 0) = 0;
  virtual HRESULT SetExternalObject(const QORISpecAttrKey_var& key, QORBaseUnknown* object, int index = 0) = 0;
  virtual QORUnicodeString GetString(const QORISpecAttrKey_var& key, int index = 0) = 0;
  virtual HRESULT SetString(const QORISpecAttrKey_var& key, const QORUnicodeString& value, int index = 0) = 0;
  /// 64 bits wherever `long` is shorter, as the file stores them: stamps and epoch seconds pass through whole.
  virtual std::int64_t GetInteger(const QORISpecAttrKey_var& key, int index = 0) = 0;
  virtual HRESULT SetInteger(const QORISpecAttrKey_var& key, std::int64_t value, int index = 0) = 0;
  virtual double GetDouble(const QORISpecAttrKey_var& key, int index = 0) = 0;
  virtual HRESULT SetDouble(const QORISpecAttrKey_var& key, double value, int index = 0) = 0;
  virtual int GetBoolean(const QORISpecAttrKey_var& key, int index = 0) = 0;
  virtual HRESULT SetBoolean(const QORISpecAttrKey_var& key, int value, int index = 0) = 0;
  virtual QOROctets GetOctets(const QORISpecAttrKey_var& key, int index = 0) = 0;
  virtual HRESULT SetOctets(const QORISpecAttrKey_var& key, const QOROctets& value, int index = 0) = 0;
  virtual QORError_var GetError(const QORISpecAttrKey_var& key, int index = 0) = 0;
  virtual HRESULT SetError(const QORISpecAttrKey_var& key, QORError* value, int index = 0) = 0;

  // Whole lists: the getters answer an empty list for an unset one; the setters replace the list.
  virtual QORRawColldouble GetListOfDoubles(const QORISpecAttrKey_var& key) = 0;
  virtual HRESULT SetListOfDoubles(const QORISpecAttrKey_var& key, const QORRawColldouble& values) = 0;
  virtual QORRawCollint GetListOfIntegers(const QORISpecAttrKey_var& key) = 0;
  virtual HRESULT SetListOfIntegers(const QORISpecAttrKey_var& key, const QORRawCollint& values) = 0;
  virtual QORListValQORUnicodeString GetListOfStrings(const QORISpecAttrKey_var& key) = 0;
  virtual HRESULT SetListOfStrings(const QORISpecAttrKey_var& key, const QORListValQORUnicodeString& values) = 0;
  /// The number of items of a list; 0 for an unset list or a key that is no list.
  virtual int GetListSize(const QORISpecAttrKey_var& key) = 0;
  /// The position of an object in a list, from 1; 0 when absent.
  virtual int LocateSpecObject(const QORISpecAttrKey_var& key, QORBaseUnknown* object) = 0;
  /// Moves an object that the list holds to `position` (1..n); E_FAIL when the list does not hold it.
  virtual HRESULT MoveSpecObject(const QORISpecAttrKey_var& key, QORBaseUnknown* object, int position) = 0;

  // Links from attribute to attribute.
  /// Links the value at the index to another attribute (of any feature, this one included).
  virtual HRESULT SetLinkedAttribute(const QORISpecAttrKey_var& key, QORISpecAttribute* target, int index = 0) = 0;
  /// The attribute that the value links to directly (the first link), empty when it is no attribute.
  virtual QORISpecAttribute_var GetLinkedAttribute(const QORISpecAttrKey_var& key, int index = 0) = 0;
  /// The attribute at the end of the chain of links (the attribute itself when it links to none).
  virtual QORISpecAttribute_var GetFinalAttribute(const QORISpecAttrKey_var& key, int index = 0) = 0;

  // Reverse links, from an index: no scan of the document.
  /// Every attribute of any feature that points at this feature or at one of its attributes, with its owner.
  virtual QORListOfQORSpecPointing ListPointing() = 0;
  /// The owners that answer `iid` (any when invalid) and point at this feature through an attribute named
  /// like `key` (any when empty) of `quality` (any when 0).
  virtual QORListValQORBaseUnknown_var ListPointingObjects(const QORIID& iid, int quality,
                                                           const QORISpecAttrKey_var& key) = 0;
};
using QORISpecAttrAccess_var = QORHandle<QORISpecAttrAccess>;

/// The key of the attribute of that name; empty for no access or no attribute of that name.
inline QORISpecAttrKey_var AttributeKeyOf(const QORISpecAttrAccess_var& access, const char* name) {
  return access ? access->GetAttrKey(name) : QORISpecAttrKey_var();
}
/// The key of the object's attribute of that name; empty for no object, an object without attributes or one
/// without that attribute.
inline QORISpecAttrKey_var AttributeKeyOf(const QORBaseUnknown_var& object, const char* name) {
  return AttributeKeyOf(As<QORISpecAttrAccess>(object), name);
}
