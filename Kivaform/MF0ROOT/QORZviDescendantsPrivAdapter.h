#pragma once
// Answers the insertions without rules through a children manager: each one is the manager's core insertion
// in the mode that leaves the father's rules out. The manager's own operations of like names keep their
// checks; only this interface skips them.

#include "Kivaform/MF0ROOT/QORIZviDescendantsPriv.h"
#include "Kivaform/MF0ROOT/QORMfRootDescendants.h"

class QORZviDescendantsPrivAdapter : public QORIZviDescendantsPriv {
 public:
  HRESULT AddChild(const QORISpecObject_var& child, int position) override;
  HRESULT AddChild(const QORISpecObject_var& child, int position, const QORUnicodeString& family) override;
  HRESULT Prepend(const QORISpecObject_var& child, const QORUnicodeString& family) override;
  HRESULT Prepend(const QORISpecObject_var& child) override;
  HRESULT Append(const QORISpecObject_var& child, const QORUnicodeString& family) override;
  HRESULT Append(const QORISpecObject_var& child) override;

 protected:
  /// The manager that stores the children.
  virtual QORMfRootDescendants& Manager() = 0;
};
