// The load-mode listeners of documents: registering them and telling them of mode changes, loaded containers and
// removed documents.

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILoadModeListener.h"
#include "Host/Runtime/QORWeakRef.h"

QOR_REGISTER(QORLoadModeListenerAdapter).Answers<QORILoadModeListener>();

namespace {

using Registered = std::vector<QORWeakRef<QORILoadModeListener>>;

/// By document; a document's entry goes when it is removed.
std::map<QORDocument*, Registered>& Listeners() {
  static std::map<QORDocument*, Registered> listeners;
  return listeners;
}

/// The listeners to tell, held for the time of the sending, so that one may unregister while it hears.
std::vector<QORILoadModeListener_var> Audience(QORDocument* document) {
  std::vector<QORILoadModeListener_var> audience;
  if (!document) return audience;
  for (const QORContainer_var& container : document->Containers())
    if (const auto listener = As<QORILoadModeListener>(container)) audience.push_back(listener);
  if (const auto found = Listeners().find(document); found != Listeners().end())
    for (const QORWeakRef<QORILoadModeListener>& weak : found->second)
      if (QORILoadModeListener_var listener = weak.Get()) audience.push_back(listener);
  return audience;
}

void Send(QORDocument* document, const std::function<void(QORILoadModeListener&)>& event) {
  for (const QORILoadModeListener_var& listener : Audience(document)) event(*listener);
}

}  // namespace

HRESULT QORLoadModeEvents::AddListener(QORDocument* document, QORILoadModeListener* listener) {
  if (!document || !listener) return E_INVALIDARG;
  Registered& registered = Listeners()[document];
  std::erase_if(registered, [](const QORWeakRef<QORILoadModeListener>& weak) { return weak.GetRaw() == nullptr; });
  for (const QORWeakRef<QORILoadModeListener>& weak : registered)
    if (weak.GetRaw() == listener) return S_FALSE;
  registered.emplace_back(listener);
  return S_OK;
}

HRESULT QORLoadModeEvents::RemoveListener(QORDocument* document, QORILoadModeListener* listener) {
  const auto found = Listeners().find(document);
  if (found == Listeners().end()) return S_FALSE;
  const auto erased = std::erase_if(
      found->second, [listener](const QORWeakRef<QORILoadModeListener>& weak) { return weak.GetRaw() == listener; });
  return erased ? S_OK : S_FALSE;
}

int QORLoadModeEvents::CountListeners(QORDocument* document) {
  const auto found = Listeners().find(document);
  if (found == Listeners().end()) return 0;
  return static_cast<int>(
      std::count_if(found->second.begin(), found->second.end(),
                    [](const QORWeakRef<QORILoadModeListener>& weak) { return weak.GetRaw() != nullptr; }));
}

void QORLoadModeEvents::ContainerLoaded(QORDocument* document, QORIContainer* container) {
  Send(document, [&](QORILoadModeListener& listener) { listener.ContainerLoaded(document, container); });
}

void QORLoadModeEvents::ModeChanged(QORDocument* document, const QORUnicodeString& oldMode,
                                    const QORUnicodeString& newMode) {
  Send(document, [&](QORILoadModeListener& listener) { listener.ModeChanged(document, oldMode, newMode); });
}

void QORLoadModeEvents::SpecificChange(QORDocument* document, QORIContainer* container, const char* change) {
  Send(document, [&](QORILoadModeListener& listener) { listener.SpecificChange(document, container, change); });
}

void QORLoadModeEvents::DocumentRemoved(QORDocument* document) {
  Send(document, [&](QORILoadModeListener& listener) { listener.DocumentRemoved(document); });
  Listeners().erase(document);
}
