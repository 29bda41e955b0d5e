#pragma once
// The public children of a father (part, body, set), held in its "_FtrList", positions from 1.

#include "Host/Features/QORISpecObject.h"

class QORIDescendants : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDescendants);

 public:
  /// Appends a child: it leaves its former father and this one becomes its father.
  virtual HRESULT Append(const QORISpecObject_var& child) = 0;
  /// Adds a child so that it lands at `position` (1 to size + 1).
  virtual HRESULT AddChild(const QORISpecObject_var& child, int position) = 0;
  /// The position of a child, from 1; 0 when it is no child here.
  virtual int GetPosition(const QORISpecObject_var& child) = 0;
  /// Moves a held child so that it stands at `position` once moved, as AddChild places a new one: the
  /// children between its old place and that one shift by one. Past the last place it goes to the end, 1 or
  /// less to the front.
  virtual HRESULT SetPosition(const QORISpecObject_var& child, int position) = 0;
  /// The child at a position, empty outside 1..size.
  virtual QORISpecObject_var GetChildAtPosition(int position) = 0;
  virtual int GetNumberOfChildren() = 0;
  /// The direct children that answer the interface of that name, in order.
  virtual QORListValQORISpecObject_var GetDirectChildren(const char* interfaceName) = 0;
  /// Every descendant through "_FtrList" that answers it, depth first, fathers before their children.
  virtual QORListValQORISpecObject_var GetAllChildren(const char* interfaceName) = 0;
  /// Takes a child out of the list; it keeps living without a father.
  virtual HRESULT RemoveChild(const QORISpecObject_var& child) = 0;
};
using QORIDescendants_var = QORHandle<QORIDescendants>;

/// The direct children of a father that answer the interface of that name, in order; empty when the object is
/// no father.
inline QORListValQORISpecObject_var DirectChildren(const QORBaseUnknown_var& father, const char* interfaceName) {
  const auto descendants = As<QORIDescendants>(father);
  return descendants ? descendants->GetDirectChildren(interfaceName) : QORListValQORISpecObject_var();
}
