#pragma once
// Editors of the interactive frame: the window in which a document is edited, with its 3D viewer. A batch
// process, or a document that no window shows, has none, so the current editor may be null.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Host/Visualization/QORViewer.h"

class QOREditor;
using QOREditor_var = QORHandle<QOREditor>;

class QOREditor : public QORBaseUnknown {
  QOR_CLASS(QOREditor);

 public:
  /// An editor of a document, made current. It stays the document's editor until it is closed.
  static QOREditor_var Open(QORBaseUnknown* document);
  /// The editor that shows now, or null.
  static QOREditor* GetCurrentEditor();
  /// Makes an open editor current; null leaves no editor current.
  static void SetCurrentEditor(QOREditor* editor);
  /// The open editor of a document, or null.
  static QOREditor* GetEditorOfDocument(const QORBaseUnknown* document);

  QOREditor() = default;
  QOREditor(const QOREditor&) = delete;
  QOREditor& operator=(const QOREditor&) = delete;

  QORBaseUnknown* GetDocument() const { return document_.GetRaw(); }
  /// The 3D viewer of the editor's window, showing the current view of the moment the editor opened.
  QORViewer* GetViewer() const { return viewer_.Get(); }
  /// The editor's flag word: non-zero while the edition asks that features below an inactive feature
  /// skip their builds.
  int GetFlag() const { return flag_; }
  void SetFlag(int flag) { flag_ = flag; }
  /// Closes the editor: it is no longer current nor its document's editor.
  void Close();

 private:
  QORBaseUnknown_WR document_;
  QORViewer_var viewer_;
  int flag_ = 0;
};

/// The editor of a document, asked of the document.
class QORIZviEditorOfDocument : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviEditorOfDocument);

 public:
  /// The document's open editor, or null.
  virtual QOREditor_var GetEditor() = 0;
};
using QORIZviEditorOfDocument_var = QORHandle<QORIZviEditorOfDocument>;

/// The frame's answer for documents: the open editor that shows the document.
class QOREditorOfDocumentExt : public QORIZviEditorOfDocument {
  QOR_CLASS(QOREditorOfDocumentExt);

 public:
  QOREditor_var GetEditor() override;
};
