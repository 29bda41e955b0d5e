#pragma once
// The copy-paste state of the interactive frame: whether a paste runs in an editor, and the object that the
// user pastes onto.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Visualization/QORPathElement.h"

class QORIZviCCPEditorManagement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviCCPEditorManagement);

 public:
  /// 1 while an editor shows, so that a copy or paste runs in it; 0 in a batch.
  virtual int IsEditorActive() = 0;
  /// A new path of the object pasted onto, for a paste into `container` (any container when empty); null
  /// when the user pastes onto nothing. `mode`, `position` and `feature` are the caller's.
  virtual QORPathElement_var GetPasteTargetPath(int mode, const QORIContainer_var& container, int& position,
                                                QORISpecObject_var& feature) = 0;
};
using QORIZviCCPEditorManagement_var = QORHandle<QORIZviCCPEditorManagement>;

/// The frame's record of the paste target: a command that pastes onto an object records its path here, and
/// clears it after the paste.
class QORZviCCPEditorManagement : public QORIZviCCPEditorManagement {
  QOR_CLASS(QORZviCCPEditorManagement);

 public:
  int IsEditorActive() override;
  QORPathElement_var GetPasteTargetPath(int mode, const QORIContainer_var& container, int& position,
                                        QORISpecObject_var& feature) override;

  /// Records the path pasted onto; null clears it.
  static void SetPasteTargetPath(const QORPathElement* path);
};
