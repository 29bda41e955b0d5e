#pragma once
// A geometrical set: a set of wireframe and surface features, ordered or not, public or private.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIWFSTool : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIWFSTool);

 public:
  /// Appends the set's 3D elements that depend on nothing.
  virtual HRESULT ListElementsWithoutParents(QORListValQORISpecObject_var& elements) = 0;
  /// Appends the set's 3D elements that nothing depends on.
  virtual HRESULT ListElementsWithoutChildren(QORListValQORISpecObject_var& elements) = 0;
  /// Stores the privacy: 0 public, 2 the second private mode, any other value private.
  virtual HRESULT SetPrivate(int mode) = 0;
  /// The stored privacy; S_OK only when the set is private.
  virtual HRESULT GetPrivate(int& mode) = 0;
  /// 0 unordered, any other value ordered; -1 reads the stored type again.
  virtual HRESULT SetType(int type) = 0;
  /// 0 unordered, 1 ordered; a hybrid body is ordered.
  virtual HRESULT GetType(int& type) = 0;
  /// Sorts the set's features after the features they depend on. Mode 0 by #id where the dependencies
  /// leave the choice, 1 the same but the rules of an ordered set for one, 2 moving the features in the
  /// feature list and showing again what a hidden modification hid, 3 computing the order only. 1 when
  /// nothing was sorted, negative on failure.
  virtual HRESULT Sort(int mode) = 0;
};
using QORIWFSTool_var = QORHandle<QORIWFSTool>;
