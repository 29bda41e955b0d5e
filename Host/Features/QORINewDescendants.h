#pragma once
// The children of a father by family: each component attribute of the father is a family, "_FtrList" the
// default one; positions from 1. A family is named by its attribute's name.

#include "Host/Features/QORISpecObject.h"

class QORINewDescendants : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORINewDescendants);

 public:
  virtual HRESULT Append(const QORISpecObject_var& child, const QORUnicodeString& family) = 0;
  virtual HRESULT Append(const QORISpecObject_var& child) = 0;
  virtual HRESULT Prepend(const QORISpecObject_var& child, const QORUnicodeString& family) = 0;
  virtual HRESULT Prepend(const QORISpecObject_var& child) = 0;
  virtual HRESULT AddChild(const QORISpecObject_var& child, int position, const QORUnicodeString& family) = 0;
  virtual HRESULT AddChild(const QORISpecObject_var& child, int position) = 0;
  virtual HRESULT RemoveChild(const QORISpecObject_var& child) = 0;
  virtual int GetPosition(const QORISpecObject_var& child, const QORUnicodeString& family) = 0;
  virtual int GetPosition(const QORISpecObject_var& child) = 0;
  /// Moves a held child within its own family so that it stands at `position` once moved.
  virtual HRESULT SetPosition(const QORISpecObject_var& child, int position) = 0;
  virtual QORISpecObject_var GetChild(int position, const QORUnicodeString& family) = 0;
  virtual QORISpecObject_var GetChild(int position) = 0;
  virtual int GetNumberOfChildren(const QORUnicodeString& family) = 0;
  virtual int GetNumberOfChildren() = 0;
  /// The children of one family that answer the interface of that name, appended.
  virtual void ListChildren(const char* interfaceName, QORListValQORISpecObject_var& children,
                            const QORUnicodeString& family) = 0;
  /// The components of the father that answer the interface, appended.
  virtual void GetDirectChildren(const char* interfaceName, QORListValQORISpecObject_var& children) = 0;
  /// The children of one family and all their descendants, each after its own descendants.
  virtual void GetAllChildren(const char* interfaceName, QORListValQORISpecObject_var& children,
                              const QORUnicodeString& family) = 0;
  virtual void GetAllChildren(const char* interfaceName, QORListValQORISpecObject_var& children) = 0;
  /// The name of the family that holds the child.
  virtual QORUnicodeString GetRole(const QORISpecObject_var& child) = 0;
  virtual void ListFamilies(QORListValQORUnicodeString& families) = 0;
  /// Moves the child to another family of the same father, made when missing.
  virtual void ChangeRole(const QORISpecObject_var& child, const QORUnicodeString& family) = 0;
};
using QORINewDescendants_var = QORHandle<QORINewDescendants>;
