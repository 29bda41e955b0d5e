#pragma once
// The shown name of a symbolic group: its group name, or the feature's display name while it has none. A
// group is renamed through the operator only, so setting the alias does nothing.
//
// An extension of the late type "SymbolicGroup".

#include "Host/Features/QORIAlias.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZvrAliasSymbolicGroup : public QORIAlias {
  QOR_CLASS(QOREZvrAliasSymbolicGroup);

 public:
  QORUnicodeString GetAlias() override;
  void SetAlias(const QORUnicodeString& alias) override;
};
