#pragma once
// A ghost of the product structure: an element that stands in its product but whose link to what it shows
// is switched off, so that it is kept without following its source.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIPrdGhost : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrdGhost);

 public:
  /// Makes the element a ghost.
  virtual HRESULT SetGhost() = 0;
  /// Makes the element an ordinary one again.
  virtual HRESULT UnsetGhost() = 0;
  /// True when the element is shown as a ghost.
  virtual bool IsGhostElement() = 0;
  /// True when the element is a ghost.
  virtual bool IsGhost() = 0;
  /// Room for later operations: each takes a flag and two further arguments.
  virtual HRESULT GhostExtension1(int flag, const QORBaseUnknown_var& first, const QORBaseUnknown_var& second) = 0;
  virtual HRESULT GhostExtension2(int flag, const QORBaseUnknown_var& first, const QORBaseUnknown_var& second) = 0;
};
using QORIPrdGhost_var = QORHandle<QORIPrdGhost>;
