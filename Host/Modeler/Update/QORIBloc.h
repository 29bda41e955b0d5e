#pragma once
// A feature that carries a block of constraints, solved before the features that read them are rebuilt.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIBloc : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIBloc);

 public:
  /// Solves the block; errors are thrown.
  virtual int UpdateBloc(QORBaseUnknown_var argument) = 0;
  /// The elements the block constrains, and those it positions them on; `context` may be null.
  virtual HRESULT ListElements(QORBaseUnknown_var context, QORListValQORBaseUnknown_var& constrained,
                               QORListValQORBaseUnknown_var& references) = 0;
  /// Appends the constraints of the block to `constraints`; `context` may be null. E_NOTIMPL for a block
  /// that holds none of its own.
  virtual HRESULT ListConstraints(QORListValQORBaseUnknown_var& /*constraints*/, QORBaseUnknown_var /*context*/) {
    return E_NOTIMPL;
  }
  /// Takes a constraint into the block; E_NOTIMPL for a block that takes none.
  virtual HRESULT AddConstraint(const QORBaseUnknown_var&) { return E_NOTIMPL; }
};
using QORIBloc_var = QORHandle<QORIBloc>;
