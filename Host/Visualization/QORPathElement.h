#pragma once
// A path of the visualization tree: the objects from a top element (a root, a product instance) down to a
// leaf (a feature, a face), each with the brothers it stands for, and a cursor that walks it either way.
//
//   path->InitToLeafElement();
//   while (QORBaseUnknown_var object = path->NextFatherElement()) ...   // the leaf first, then upwards
//
// The cursor sits on one element. The walks yield the element next to it in their direction, so after
// `InitToLeafElement` the first `NextFatherElement` is the leaf, after `InitToTopElement` the first
// `NextChildElement` is the top, and after `FindElement` they yield the elements above and below the one
// found.

#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORMetaClass.h"

class QORPathElement;
using QORPathElement_var = QORHandle<QORPathElement>;
using QORListPtrQORPathElement = QORList<QORPathElement*>;
using QORListValQORPathElement_var = QORList<QORPathElement_var>;

class QORPathElement : public QORBaseUnknown {
  QOR_CLASS(QORPathElement);

 public:
  QORPathElement() = default;
  /// A path of one element.
  explicit QORPathElement(QORBaseUnknown* object);
  QORPathElement(const QORPathElement& other);
  QORPathElement& operator=(const QORPathElement&) = delete;

  /// A copy of the path, its brothers and its cursor.
  virtual QORPathElement_var Clone() const;

  int GetSize() const { return static_cast<int>(elements_.size()); }
  bool IsEmpty() const { return elements_.empty(); }
  /// The element at a position, 1 being the top; empty outside the path.
  QORBaseUnknown_var GetElement(int position) const;
  QORBaseUnknown_var GetTop() const { return GetElement(1); }
  QORBaseUnknown_var GetLeaf() const { return GetElement(GetSize()); }

  // Walking.
  void InitToTopElement() { cursor_ = 0; }
  void InitToLeafElement() { cursor_ = GetSize() + 1; }
  void InitToLeafObject() { InitToLeafElement(); }
  /// The element below the cursor, which moves onto it; empty past the leaf.
  QORBaseUnknown_var NextChildElement();
  /// The element above the cursor, which moves onto it; empty past the top.
  QORBaseUnknown_var NextFatherElement();
  QORBaseUnknown_var NextFatherObject() { return NextFatherElement(); }
  /// The same walk as `NextFatherElement`, the one used to compose names from the leaf up.
  QORBaseUnknown_var NextLeftElement() { return NextFatherElement(); }
  /// Non-zero when the object is an element of the path; the cursor then sits on it. Otherwise the cursor
  /// does not move.
  int FindElement(const QORBaseUnknown* object);
  /// The position of an element (1 the top), 0 when absent.
  int Locate(const QORBaseUnknown* object) const;

  // Editing.
  /// Adds an element above the top, standing also for the given brothers.
  void AddFatherElement(QORBaseUnknown* object, const QORListValQORBaseUnknown_var* brothers = nullptr);
  /// Adds an element below the leaf, standing also for the given brothers.
  void AddChildElement(QORBaseUnknown* object, const QORListValQORBaseUnknown_var* brothers = nullptr);
  /// Removes the element; 1 when it was there.
  int RemoveElement(const QORBaseUnknown* object);
  /// Removes the leaf; 1 when there was one.
  int RemoveLeafElement();
  /// The brothers recorded for an element (empty when none or absent).
  QORListValQORBaseUnknown_var BrotherList(const QORBaseUnknown* object) const;

  // Searching, from the leaf up.
  /// The first element that answers the interface.
  virtual QORBaseUnknown_var Search(const QORIID& iid) const;
  /// The first element that answers the interface of this name, or is of the class of this name, as that
  /// element.
  QORBaseUnknown_var SearchObject(const char* interfaceName) const;

  /// 1 when both paths hold the same objects in the same order.
  int IsSamePath(const QORPathElement& other) const;

 private:
  struct Element {
    QORBaseUnknown_var object;
    QORListValQORBaseUnknown_var brothers;
  };
  static bool Same(const QORBaseUnknown* left, const QORBaseUnknown* right);
  std::vector<Element> elements_;
  // The position of the element the cursor sits on: 0 above the top, size + 1 below the leaf.
  int cursor_ = 0;
};
