#pragma once
// The visu group of a geometrical set: a small feature held by the set's "VisGrp", that names a group of
// features ("VisGrpLinks"), carries its activity ("VisGrpActi") and is shown or hidden as one. This class
// creates it and reads and edits it.
//
// A code extension of the late type "WFSTool".

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Groups/QORIVisuGroup.h"
#include "Host/Modeler/Groups/QORIVisuGroupManage.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfVisuGroupExt : public QORIVisuGroup, public QORIVisuGroupManage {
  QOR_CLASS(QORMfVisuGroupExt);

 public:
  HRESULT CreateVisuGroup(const QORUnicodeString& name, const QORListValQORISpecObject_var& features) override;
  HRESULT RemoveVisuGroup() override;
  int GetActivity() override;
  HRESULT SetActivity(int activity) override;
  HRESULT GetName(QORUnicodeString& name) override;
  HRESULT SetName(const QORUnicodeString& name) override;
  std::unique_ptr<QORListValQORISpecObject_var> GetLinks() override;
  HRESULT SetLinks(const QORListValQORISpecObject_var& features) override;

 private:
  /// The feature the set's "VisGrp" holds; null when it holds none.
  QORISpecObject_var Group();
  QORISpecObject_var NewGroupFeature();
  void HoldAsGroup(const QORISpecObject_var& group);
};

/// 1 when the object is a feature whose "VisGrp" holds a visu group, else 0.
int QORZvrIsAVisuGroup(const QORBaseUnknown_var& object);
