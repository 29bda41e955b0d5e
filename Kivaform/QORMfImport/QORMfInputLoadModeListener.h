#pragma once
// An input that waits for the document of its source: registered with that document's load mode while the
// source cannot be reached, it evaluates the input again once the document is in the edit mode.

#include "Host/Documents/QORILoadModeListener.h"

class QORMfInputLoadModeListener : public QORLoadModeListenerAdapter {
  QOR_CLASS(QORMfInputLoadModeListener);

 public:
  /// S_FALSE for any mode but "EditMode"; S_OK once the input was evaluated again; E_FAIL without input.
  HRESULT ModeChanged(QORDocument* document, const QORUnicodeString& oldMode, const QORUnicodeString& newMode) override;
};
