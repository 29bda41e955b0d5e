#pragma once
// The host's generic navigation of specifications, answered for geometry. For a 3D element, the related 3D
// elements among its direct parents and children, and the node and result that stand for it: for a solid
// that is no shape, an object of its root set and that object's output; for a shape, the last feature that
// absorbs it, followed through the boolean operation that consumes it. For a solid that lies directly in a
// body, that body, and the node and result that stand for the solid in it.

#include "Host/Features/QORISpecNavigator.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMf3DGenNavigator : public QORISpecNavigator {
  QOR_CLASS(QORMf3DGenNavigator);

 public:
  /// The related 3D elements among the direct parents; E_NOTIMPL for a shape.
  HRESULT ListInitialSpecs(const QORUnicodeString& view, QORListValQORBaseUnknown_var& specs) override;
  /// The related 3D elements among the direct children; E_NOTIMPL for a shape.
  HRESULT ListFinalSingleSpecs(const QORUnicodeString& view, QORListValQORBaseUnknown_var& specs) override;
  HRESULT GetNextStep(const QORUnicodeString& view, QORBaseUnknown_var& next, QORISpecObject_var& result,
                      const QORBaseUnknown_var& context) override;

 private:
  HRESULT ListRelated(bool parents, QORListValQORBaseUnknown_var& specs);
  HRESULT StepOfShape(const QORUnicodeString& view, QORBaseUnknown_var& next, QORISpecObject_var& result,
                      const QORBaseUnknown_var& context);
};

class QORMfSolidGenNavigator : public QORISpecNavigator {
  QOR_CLASS(QORMfSolidGenNavigator);

 public:
  /// Nothing.
  HRESULT ListInitialSpecs(const QORUnicodeString& view, QORListValQORBaseUnknown_var& specs) override;
  /// The body that holds the solid.
  HRESULT ListFinalSingleSpecs(const QORUnicodeString& view, QORListValQORBaseUnknown_var& specs) override;
  HRESULT GetNextStep(const QORUnicodeString& view, QORBaseUnknown_var& next, QORISpecObject_var& result,
                      const QORBaseUnknown_var& context) override;
};

/// 1 for `QORISpecNavigator` when the object's father is a body (a mechanical tool); 0 otherwise and for any
/// other interface.
int QORMfSolidSpecNavigatorPreCond(QORBaseUnknown* object, const QORIID& iid);
