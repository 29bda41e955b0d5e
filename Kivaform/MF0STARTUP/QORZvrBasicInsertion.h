#pragma once
// The plain insertion of a mechanical feature inside a target or after it, for the public interface.

#include "Host/Modeler/TreeEditing/QORIZviUseBasicInsertion.h"
#include "Host/Runtime/QORMetaClass.h"

/// Inserts the feature it extends; a host error on the way becomes the answer.
class QORZvrBasicInsertion : public QORIZviUseBasicInsertion {
  QOR_CLASS(QORZvrBasicInsertion);

 public:
  HRESULT InsertInside(const QORBaseUnknown_var& target) override;
  HRESULT InsertAfter(const QORBaseUnknown_var& target) override;
};
