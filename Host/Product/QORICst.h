#pragma once
// A constraint between features of a part or an assembly: the elements it ties, by rank.

#include "Host/Features/QORISpecObject.h"

class QORICst : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORICst);

 public:
  /// The element of that rank (1 to 3); null when the constraint has none there.
  virtual QORISpecObject_var GetElement(int rank) = 0;
};
using QORICst_var = QORHandle<QORICst>;

/// What the modeler asks of a constraint when a copy of it is restored in a new place.
class QORICstInternal : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORICstInternal);

 public:
  /// The block of constraints that holds it; null when none does.
  virtual QORBaseUnknown_var GetBloc() = 0;
  /// Binds the constraint again to the elements it ties.
  virtual HRESULT RestoreLinks() = 0;
};
using QORICstInternal_var = QORHandle<QORICstInternal>;

/// A constraint told that what it constrains changed.
class QORICstChanged : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORICstChanged);

 public:
  /// The argument names what changed; empty for anything.
  virtual HRESULT ConstraintChanged(QORBaseUnknown* what) = 0;
};
using QORICstChanged_var = QORHandle<QORICstChanged>;

/// A dimension constraint: a parameter whose value sets a dimension of the constrained elements.
class QORIDimConstraint : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDimConstraint);

 public:
  virtual QORISpecObject_var GetConstraint() = 0;
};
using QORIDimConstraint_var = QORHandle<QORIDimConstraint>;
