#pragma once
// The persistency exits of a part's specification container: once its document is made or read, the
// container records its geometry and B-rep containers in the document's table, where its extension, the
// reports of its features and the members of the triple find them.
//
// An extension of the late type "QORPrtCont".

#include "Host/Documents/QORDocPersistencyExits.h"
#include "Host/Runtime/QORMetaClass.h"

class QORPrtContDocPersistencyExits : public QORIDocPersistencyExits {
  QOR_CLASS(QORPrtContDocPersistencyExits);

 public:
  HRESULT AfterLoad() override;
  HRESULT BeforeSave() override { return S_OK; }
  HRESULT AfterSave() override { return S_OK; }
  HRESULT BeforeClose() override { return S_OK; }
  HRESULT AfterNew() override;
};
