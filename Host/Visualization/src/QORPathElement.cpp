// Paths of the visualization tree.

#include "Host/Visualization/QORPathElement.h"

#include "Host/Runtime/QORAnswerer.h"

// Keeps an ordered chain of objects from the root at the front to the leaf at the back, with a
// cursor for walking it. Positions count from 1. The cursor runs from 0, above the root, to
// GetSize() + 1, below the leaf, and every insertion or removal adjusts it together with
// elements_. Lookups compare objects by Identity() through Same, so two pointers to one object
// match.
QOR_REGISTER(QORPathElement);

QORPathElement::QORPathElement(QORBaseUnknown* object) {
  if (object) AddChildElement(object);
}

QORPathElement::QORPathElement(const QORPathElement& other)
    : QORBaseUnknown(other), elements_(other.elements_), cursor_(other.cursor_) {}

QORPathElement_var QORPathElement::Clone() const { return QORMake<QORPathElement>(*this); }

bool QORPathElement::Same(const QORBaseUnknown* left, const QORBaseUnknown* right) {
  return left && right && left->Identity() == right->Identity();
}

QORBaseUnknown_var QORPathElement::GetElement(int position) const {
  if (position < 1 || position > GetSize()) return {};
  return elements_[position - 1].object;
}

// Steps first and then answers. With three elements and the cursor at 0, the calls give elements
// 1, 2 and 3, then an empty result with the cursor at 4, from where NextFatherElement gives
// element 3 again.
QORBaseUnknown_var QORPathElement::NextChildElement() {
  if (cursor_ >= GetSize()) {
    cursor_ = GetSize() + 1;
    return {};
  }
  ++cursor_;
  return elements_[cursor_ - 1].object;
}

QORBaseUnknown_var QORPathElement::NextFatherElement() {
  if (cursor_ <= 1) {
    cursor_ = 0;
    return {};
  }
  --cursor_;
  return elements_[cursor_ - 1].object;
}

// Gives the first matching position, or 0, which callers can test as false because positions start
// at 1. A null object matches nothing.
int QORPathElement::Locate(const QORBaseUnknown* object) const {
  for (int position = 1; position <= GetSize(); ++position)
    if (Same(elements_[position - 1].object.Get(), object)) return position;
  return 0;
}

int QORPathElement::FindElement(const QORBaseUnknown* object) {
  const int position = Locate(object);
  // A failed search leaves the cursor where it was.
  if (position) cursor_ = position;
  return position != 0;
}

// The new element becomes position 1. A cursor at 0 stays above the root, so a walk down begins
// with the new father.
void QORPathElement::AddFatherElement(QORBaseUnknown* object, const QORListValQORBaseUnknown_var* brothers) {
  if (!object) return;
  elements_.insert(elements_.begin(),
                   Element{QORBaseUnknown_var(object), brothers ? *brothers : QORListValQORBaseUnknown_var()});
  // The cursor stays on the element it sat on.
  if (cursor_ > 0) ++cursor_;
}

void QORPathElement::AddChildElement(QORBaseUnknown* object, const QORListValQORBaseUnknown_var* brothers) {
  if (!object) return;
  // Must be read before the insertion raises GetSize(). A cursor at 3 in a path of two lies below
  // the leaf and moves to 4, otherwise it would suddenly sit on the new element.
  const bool belowLeaf = cursor_ > GetSize();
  elements_.push_back(Element{QORBaseUnknown_var(object), brothers ? *brothers : QORListValQORBaseUnknown_var()});
  if (belowLeaf) cursor_ = GetSize() + 1;
}

int QORPathElement::RemoveElement(const QORBaseUnknown* object) {
  const int position = Locate(object);
  if (!position) return 0;
  elements_.erase(elements_.begin() + (position - 1));
  // A cursor below the removed element moves with the elements below it; one on it stays, so that the
  // walk upwards goes on with the element above.
  if (cursor_ > position) --cursor_;
  return 1;
}

int QORPathElement::RemoveLeafElement() {
  if (elements_.empty()) return 0;
  return RemoveElement(elements_.back().object.Get());
}

QORListValQORBaseUnknown_var QORPathElement::BrotherList(const QORBaseUnknown* object) const {
  const int position = Locate(object);
  return position ? elements_[position - 1].brothers : QORListValQORBaseUnknown_var();
}

// Goes from the leaf up, so the answering element nearest the leaf wins.
QORBaseUnknown_var QORPathElement::Search(const QORIID& iid) const {
  for (auto element = elements_.rbegin(); element != elements_.rend(); ++element) {
    if (Answers(element->object.Get(), iid)) return element->object;
  }
  return {};
}

QORBaseUnknown_var QORPathElement::SearchObject(const char* interfaceName) const {
  // A name is that of an interface or of a class: geometry, which answers no interface of its own, is
  // searched for by its class ("QORGeometry").
  for (auto element = elements_.rbegin(); element != elements_.rend(); ++element) {
    if (Answers(element->object.Get(), interfaceName)) return element->object;
  }
  return {};
}

int QORPathElement::IsSamePath(const QORPathElement& other) const {
  if (GetSize() != other.GetSize()) return 0;
  for (int position = 1; position <= GetSize(); ++position)
    if (!Same(elements_[position - 1].object.Get(), other.elements_[position - 1].object.Get())) return 0;
  return 1;
}
