#pragma once
// What a document tells of how it is loaded: a container read, a container let go, a change of load mode
// ("EditMode" once its features are at hand), its removal and changes peculiar to one kind of container.
// Every container of the document that answers the interface hears of its own document; other objects
// register with the document's load mode (QORILoadMode) and hear until they unregister or it is removed.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORDocument;
class QORIContainer;

class QORILoadModeListener : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORILoadModeListener);

 public:
  virtual HRESULT ContainerLoaded(QORDocument* document, QORIContainer* container) = 0;
  virtual HRESULT ContainerLoaded(QORIContainer* container) = 0;
  virtual HRESULT ContainerUnloaded(QORDocument* document, QORIContainer* container) = 0;
  virtual HRESULT ModeChanged(QORDocument* document, const QORUnicodeString& oldMode,
                              const QORUnicodeString& newMode) = 0;
  virtual HRESULT DocumentRemoved(QORDocument* document) = 0;
  /// `change` names what happened, in the words of the container's kind.
  virtual HRESULT SpecificChange(QORDocument* document, QORIContainer* container, const char* change) = 0;
};
using QORILoadModeListener_var = QORHandle<QORILoadModeListener>;

/// The listener that does nothing, for listeners that hear only some events.
class QORLoadModeListenerAdapter : public QORILoadModeListener {
  QOR_CLASS(QORLoadModeListenerAdapter);

 public:
  HRESULT ContainerLoaded(QORDocument*, QORIContainer*) override { return S_OK; }
  HRESULT ContainerLoaded(QORIContainer*) override { return S_OK; }
  HRESULT ContainerUnloaded(QORDocument*, QORIContainer*) override { return S_OK; }
  HRESULT ModeChanged(QORDocument*, const QORUnicodeString&, const QORUnicodeString&) override { return S_OK; }
  HRESULT DocumentRemoved(QORDocument*) override { return S_OK; }
  HRESULT SpecificChange(QORDocument*, QORIContainer*, const char*) override { return S_OK; }
};

/// The listeners of each document and the sending of its load events: first to its containers' own
/// listeners, in document order, then to the registered ones, in order of registration. Registered
/// listeners are held weakly.
class QORLoadModeEvents {
 public:
  QORLoadModeEvents() = delete;

  /// S_FALSE when the listener is registered already, E_INVALIDARG without document or listener.
  static HRESULT AddListener(QORDocument* document, QORILoadModeListener* listener);
  /// S_FALSE when it was not registered.
  static HRESULT RemoveListener(QORDocument* document, QORILoadModeListener* listener);
  /// How many live listeners are registered with the document.
  static int CountListeners(QORDocument* document);

  static void ContainerLoaded(QORDocument* document, QORIContainer* container);
  static void ModeChanged(QORDocument* document, const QORUnicodeString& oldMode, const QORUnicodeString& newMode);
  static void SpecificChange(QORDocument* document, QORIContainer* container, const char* change);
  /// Tells every listener of the document that it goes, then forgets the registered ones.
  static void DocumentRemoved(QORDocument* document);
};
