#pragma once
// Reads and edits the visu group of a geometrical set: its activity, its name and the features it links.

#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIVisuGroupManage : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIVisuGroupManage);

 public:
  /// The set no longer designates its group; the group feature itself stays.
  virtual HRESULT RemoveVisuGroup() = 0;
  /// 1 active, 0 inactive or without a group.
  virtual int GetActivity() = 0;
  virtual HRESULT SetActivity(int activity) = 0;
  /// Empty without a group.
  virtual HRESULT GetName(QORUnicodeString& name) = 0;
  virtual HRESULT SetName(const QORUnicodeString& name) = 0;
  /// The features of the group; null without a group or a list of links.
  virtual std::unique_ptr<QORListValQORISpecObject_var> GetLinks() = 0;
  virtual HRESULT SetLinks(const QORListValQORISpecObject_var& features) = 0;
};
using QORIVisuGroupManage_var = QORHandle<QORIVisuGroupManage>;
