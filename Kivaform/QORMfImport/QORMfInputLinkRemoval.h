#pragma once
// The record an input logs for undo when it stops reading through its link across documents and the link is
// removed. An undo that points the input at the removed link again, without taking the link back into its
// document, gives the input a new link to the same target in its place; the redo removes that new link.

#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecModification.h"
#include "Host/Runtime/QORWeakRef.h"

class QORMfInputLinkRemoval : public QORSpecModification {
  QOR_CLASS(QORMfInputLinkRemoval);

 public:
  QORMfInputLinkRemoval(const QORISpecObject_var& input, const QORISpecObject_var& removed);

  HRESULT WSUndo() override { return S_OK; }
  HRESULT WSAfterUndo() override;
  HRESULT WSAfterRedo() override;

 private:
  /// What the input's "PrdInput" holds now; empty when the input is gone.
  QORBaseUnknown_var Pointed() const;

  QORWeakRef<QORISpecObject> input_;
  QORISpecObject_var removed_;
  QORISpecObject_var restored_;
};
