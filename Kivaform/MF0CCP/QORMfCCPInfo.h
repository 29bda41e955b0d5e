#pragma once
// The copy information of a specification object: whether it is a body or set, a body of shape features,
// or a member of an ordered set.
//
// An extension of the late type "QORSpecObject".

#include "Host/Features/QORICCPInfo.h"

class QORMfCCPInfo : public QORICCPInfoAdapter {
  QOR_CLASS(QORMfCCPInfo);

 public:
  unsigned int IsToolOrInOrderedSet() override;
  HRESULT CheckToolOrInOrderedSet(const QORBaseUnknown_var& object) override;
};
