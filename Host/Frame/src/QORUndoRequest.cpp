// Undoable transactions over the feature containers of the edited document.

#include "Host/Frame/QORUndoRequest.h"

#include <memory>
#include <utility>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORFeatContSnapshot.h"
#include "Host/Frame/QORApplication.h"
#include "Host/Frame/QOREditor.h"

namespace {

using Snapshots = std::vector<std::shared_ptr<QORFeatContSnapshot>>;

/// The feature containers of the document the current editor shows, as they are now.
Snapshots SnapshotsOfEditedDocument() {
  Snapshots snapshots;
  const QOREditor* editor = QOREditor::GetCurrentEditor();
  const auto* document = editor ? dynamic_cast<QORDocument*>(editor->GetDocument()) : nullptr;
  if (!document) return snapshots;
  for (const QORContainer_var& container : document->Containers())
    if (auto* features = dynamic_cast<QORFeatCont*>(container.Get()))
      snapshots.push_back(std::make_shared<QORFeatContSnapshot>(*features));
  return snapshots;
}

/// The same containers as they are now.
Snapshots Retake(const Snapshots& taken) {
  Snapshots snapshots;
  for (const auto& snapshot : taken) snapshots.push_back(std::make_shared<QORFeatContSnapshot>(snapshot->Container()));
  return snapshots;
}

void RestoreAll(const Snapshots& snapshots) {
  for (const auto& snapshot : snapshots) snapshot->Restore();
}

bool AnyEdited(const Snapshots& snapshots) {
  for (const auto& snapshot : snapshots)
    if (snapshot->EditedSince()) return true;
  return false;
}

}  // namespace

std::int64_t QORAfrNewTransaction(const char* name, int /*mode*/) {
  QORApplication* application = QORApplication::MainApplication();
  if (!application) return 0;
  // The undo keeps the state it found, so that the redo can put it back, and the state it leaves, so that
  // the redo can tell an edit made since, which putting back would take back; what the step made is taken
  // out only once every container got its values back, and the redo takes it back in with the values kept.
  const auto before = std::make_shared<Snapshots>(SnapshotsOfEditedDocument());
  const auto after = std::make_shared<Snapshots>();
  const auto left = std::make_shared<Snapshots>();
  return application->BeginTransaction(
      name,
      [before, after, left] {
        *after = Retake(*before);
        RestoreAll(*before);
        for (const auto& snapshot : *before) snapshot->TakeOutMadeSince();
        *left = Retake(*before);
      },
      [after, left] {
        if (AnyEdited(*left)) return E_FAIL;
        left->clear();
        RestoreAll(std::exchange(*after, {}));
        return S_OK;
      });
}

HRESULT QORAfrExecuteUndo(QORUndoRequest& request) {
  QORApplication* application = QORApplication::MainApplication();
  if (!application || request.GetTransaction() == 0) return E_FAIL;
  return application->RequestUndo(request.GetTransaction(), request.IsRedoable() != 0);
}
