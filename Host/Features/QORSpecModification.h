#pragma once
// Records of modifications that a feature container keeps for the undo of its document. The features'
// attributes are put back by the undo step itself; a record carries what they do not hold, and is told
// when its step is undone and when it is redone.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORMetaClass.h"

class QORSpecModification;
using QORSpecModification_var = QORHandle<QORSpecModification>;

/// One modification of a container's features, logged while an undo step keeps the container's state.
class QORSpecModification : public QORBaseUnknown {
  QOR_CLASS(QORSpecModification);

 public:
  /// `kind` tells the modifications of one owner from those of another.
  explicit QORSpecModification(int kind) : kind_(kind) {}
  QORSpecModification(const QORSpecModification&) = delete;
  QORSpecModification& operator=(const QORSpecModification&) = delete;

  int GetKind() const { return kind_; }

  /// Makes the modification again as its step is redone, before the records are told the step is over. The
  /// base has nothing to make: what lies in the attributes comes back with them.
  virtual HRESULT WSRedo() { return S_OK; }
  /// Takes the modification back as its step is undone, latest record first.
  virtual HRESULT WSUndo() = 0;
  /// Told once the undone step has put every attribute and record back.
  virtual HRESULT WSAfterUndo() = 0;
  /// Told once the redone step has put every attribute and record back.
  virtual HRESULT WSAfterRedo() = 0;
  /// What the log keeps of a record given to it; the base keeps the record itself, which does not change
  /// once it is logged.
  virtual QORSpecModification_var CopyForRecord() { return QORSpecModification_var(this); }

 private:
  int kind_;
};

class QORSpecPubServices {
 public:
  /// Logs the record on the feature container, for the undo steps that keep the container's state.
  /// E_INVALIDARG without a container or a record; E_FAIL when the container is no feature container, or
  /// when no undo step keeps its state, since nothing could then take the modification back.
  static HRESULT LogForUndoRedo(QORBaseUnknown* container, QORSpecModification* record);
};
