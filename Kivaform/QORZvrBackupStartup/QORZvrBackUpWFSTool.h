#pragma once
// A back-up geometrical set: it lists its elements and reads its type as any geometrical set, but always
// reports itself private and refuses to change its privacy or its type.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0ROOT/QORMfWFSToolManage.h"

class QORZvrBackUpWFSTool : public QORMfWFSToolManage {
  QOR_CLASS(QORZvrBackUpWFSTool);

 public:
  /// E_FAIL; nothing is written.
  HRESULT SetPrivate(int mode) override;
  /// 1, without reading the set's "_PrivateTool".
  HRESULT GetPrivate(int& mode) override;
  /// E_FAIL; nothing changes.
  HRESULT SetType(int type) override;
};
