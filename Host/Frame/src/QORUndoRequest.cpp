// Undoable transactions over the feature containers of the edited document.

#include "Host/Frame/QORUndoRequest.h"

#include <memory>
#include <utility>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORFeatContSnapshot.h"
#include "Host/Frame/QORApplication.h"
#include "Host/Frame/QOREditor.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Runtime/QORWeakRef.h"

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

/// What a transaction keeps of its document. The document's close lets it go, and the application forgets
/// the transaction: the steps of a closed document are no longer undone or redone, and do not keep it alive.
struct Step {
  Snapshots before;
  Snapshots after;
  Snapshots left;
  QORWeakRef<QORApplication> application;
  std::int64_t transaction = 0;
  std::vector<std::pair<QORWeakRef<QORFeatCont>, std::int64_t>> closeWatches;

  Step(const Step&) = delete;
  Step& operator=(const Step&) = delete;
  Step() = default;
  ~Step() {
    for (const auto& [container, cookie] : closeWatches)
      if (QORFeatCont* watched = container.GetRaw()) GetDefaultCallbackManager(watched)->RemoveCallback(cookie);
  }

  static void WatchClose(const std::shared_ptr<Step>& step) {
    const std::weak_ptr<Step> watcher = step;
    for (const auto& snapshot : step->before) {
      QORFeatCont& container = snapshot->Container();
      const std::int64_t cookie = GetDefaultCallbackManager(&container)
                                      ->AddCallback(QORContainer::kEvtRemoveContainer, nullptr,
                                                    [watcher](const char*, QORBaseUnknown*, QORBaseUnknown*) {
                                                      if (const std::shared_ptr<Step> closing = watcher.lock())
                                                        closing->Close();
                                                    });
      step->closeWatches.emplace_back(QORWeakRef<QORFeatCont>(&container), cookie);
    }
  }

  void Close() {
    before.clear();
    after.clear();
    left.clear();
    if (const QORApplication_var owner = application.Get()) owner->ForgetTransaction(transaction);
  }
};

}  // namespace

std::int64_t QORAfrNewTransaction(const char* name, int /*mode*/) {
  QORApplication* application = QORApplication::MainApplication();
  if (!application) return 0;
  // The undo keeps the state it found, so that the redo can put it back, and the state it leaves, so that
  // the redo can tell an edit made since, which putting back would take back; what the step made is taken
  // out only once every container got its values back, and the redo takes it back in with the values kept.
  const auto step = std::make_shared<Step>();
  step->before = SnapshotsOfEditedDocument();
  step->application = QORWeakRef<QORApplication>(application);
  step->transaction = application->BeginTransaction(
      name,
      [step] {
        step->after = Retake(step->before);
        RestoreAll(step->before);
        for (const auto& snapshot : step->before) snapshot->TakeOutMadeSince();
        step->left = Retake(step->before);
      },
      [step] {
        if (AnyEdited(step->left)) return E_FAIL;
        step->left.clear();
        RestoreAll(std::exchange(step->after, {}));
        return S_OK;
      });
  Step::WatchClose(step);
  return step->transaction;
}

HRESULT QORAfrExecuteUndo(QORUndoRequest& request) {
  QORApplication* application = QORApplication::MainApplication();
  if (!application || request.GetTransaction() == 0) return E_FAIL;
  return application->RequestUndo(request.GetTransaction(), request.IsRedoable() != 0);
}
