#pragma once
// Moving a solid in the part's tree: reordering it after a feature, or inserting it into a body.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORMetaClass.h"

class QORIZviUseSolidInsertion : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseSolidInsertion);

 public:
  virtual HRESULT ReorderSolid(const QORBaseUnknown_var& feature) = 0;
  virtual HRESULT InsertSolid(const QORBaseUnknown_var& feature) = 0;
};
using QORIZviUseSolidInsertion_var = QORHandle<QORIZviUseSolidInsertion>;

/// The base of the solid insertions of a type: by default a solid can be neither reordered nor inserted.
class QORZvrUseSolidInsertionAdapt : public QORIZviUseSolidInsertion {
  QOR_CLASS(QORZvrUseSolidInsertionAdapt);

 public:
  HRESULT ReorderSolid(const QORBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT InsertSolid(const QORBaseUnknown_var&) override { return E_NOTIMPL; }
};
