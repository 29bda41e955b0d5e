// Editors and the current one.

#include "Host/Frame/QOREditor.h"

#include <vector>

#include "Host/Visualization/QORViews.h"

// Holds the open editors and which one is current. Open makes an editor current at once, and Close
// takes it off the list. The extension of QORDocument answers its editor through the same search
// as GetEditorOfDocument.
QOR_REGISTER(QOREditor);
QOR_REGISTER(QOREditorOfDocumentExt).Kind(2).Extends("QORDocument").Answers<QORIZviEditorOfDocument>();

namespace {
struct Editors {
  std::vector<QOREditor_var> open;
  // Not owning: it is null or points to an editor in `open`, which SetCurrentEditor and Close both
  // maintain.
  QOREditor* current = nullptr;
};
Editors& State() {
  static Editors editors;
  return editors;
}
}  // namespace

QOREditor_var QOREditor::Open(QORBaseUnknown* document) {
  QOREditor_var editor = QORMake<QOREditor>();
  // Held weakly, so an open editor does not keep its document alive.
  editor->document_ = QORBaseUnknown_WR(document);
  editor->viewer_ = QORMake<QORViewer>(QORGetCurrentViewName().ToString().c_str());
  State().open.push_back(editor);
  State().current = editor.Get();
  return editor;
}

QOREditor* QOREditor::GetCurrentEditor() { return State().current; }

void QOREditor::SetCurrentEditor(QOREditor* editor) {
  // Null is accepted and leaves no current editor; an editor that is not open changes nothing.
  if (editor) {
    bool isOpen = false;
    for (const QOREditor_var& open : State().open) isOpen = isOpen || open.Get() == editor;
    if (!isOpen) return;
  }
  State().current = editor;
}

QOREditor* QOREditor::GetEditorOfDocument(const QORBaseUnknown* document) {
  if (!document) return nullptr;
  // The current editor wins over another editor of the same document.
  QOREditor* current = State().current;
  if (current && current->GetDocument() && current->GetDocument()->Identity() == document->Identity()) return current;
  for (const QOREditor_var& editor : State().open)
    if (editor->GetDocument() && editor->GetDocument()->Identity() == document->Identity()) return editor.Get();
  return nullptr;
}

void QOREditor::Close() {
  // The list may hold the last handle, and erasing it would destroy this editor while the call
  // still runs.
  QOREditor_var self(this);
  if (State().current == this) State().current = nullptr;
  std::erase_if(State().open, [this](const QOREditor_var& editor) { return editor.Get() == this; });
}

QOREditor_var QOREditorOfDocumentExt::GetEditor() { return QOREditor_var(QOREditor::GetEditorOfDocument(GetImpl(0))); }
