#pragma once
// The name under which a duplicator is shown: its own alias, which renaming replaces.
//
// An extension of the late type "QORZvrDuplicateObject".

#include "Kivaform/MF0STARTUP/QORMfAlias.h"

class QOREZvrDuplicateObjectAlias : public QORMfAlias {
  QOR_CLASS(QOREZvrDuplicateObjectAlias);

 public:
  void SetAlias(const QORUnicodeString& name) override;
  /// Empty when the extension sits on no duplicator.
  QORUnicodeString GetAlias() override;
};
