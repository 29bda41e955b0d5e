// Undoable transactions over the feature containers of the edited document.

#include "Host/Frame/QORUndoRequest.h"

#include <memory>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORFeatContSnapshot.h"
#include "Host/Frame/QORApplication.h"
#include "Host/Frame/QOREditor.h"

namespace {

/// The feature containers of the document the current editor shows, as they are now.
std::vector<std::shared_ptr<QORFeatContSnapshot>> SnapshotsOfEditedDocument() {
  std::vector<std::shared_ptr<QORFeatContSnapshot>> snapshots;
  const QOREditor* editor = QOREditor::GetCurrentEditor();
  const auto* document = editor ? dynamic_cast<QORDocument*>(editor->GetDocument()) : nullptr;
  if (!document) return snapshots;
  for (const QORContainer_var& container : document->Containers())
    if (auto* features = dynamic_cast<QORFeatCont*>(container.Get()))
      snapshots.push_back(std::make_shared<QORFeatContSnapshot>(*features));
  return snapshots;
}

}  // namespace

std::int64_t QORAfrNewTransaction(const char* name, int /*mode*/) {
  QORApplication* application = QORApplication::MainApplication();
  if (!application) return 0;
  auto snapshots = SnapshotsOfEditedDocument();
  return application->BeginTransaction(name, [snapshots = std::move(snapshots)] {
    for (const auto& snapshot : snapshots) snapshot->Restore();
  });
}

HRESULT QORAfrExecuteUndo(QORUndoRequest& request) {
  QORApplication* application = QORApplication::MainApplication();
  if (!application || request.GetTransaction() == 0) return E_FAIL;
  return application->RequestUndo(request.GetTransaction());
}
