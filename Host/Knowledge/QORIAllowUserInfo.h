#pragma once
// What users add to a feature for other users: a comment, and links to documents (URLs) by name. They are
// kept in the feature, so that they go to disk and come back with it.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIAllowUserInfo : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIAllowUserInfo);

 public:
  /// An empty comment when none was given.
  virtual HRESULT GetComment(QORUnicodeString& comment) = 0;
  virtual HRESULT SetComment(const QORUnicodeString& comment) = 0;
  /// The links and their names, item for item, in the order they were first set.
  virtual HRESULT GetURLs(QORListValQORUnicodeString& urls) = 0;
  virtual HRESULT GetNameOfURLs(QORListValQORUnicodeString& names) = 0;
  /// The name or the link at a position counted from 1; E_INVALIDARG outside the list.
  virtual HRESULT GetNameOfURL(int position, QORUnicodeString& name) = 0;
  virtual HRESULT GetURL(int position, QORUnicodeString& url) = 0;
  /// Sets the link of a name, which is added when the feature has no link of that name.
  virtual HRESULT SetURL(const QORUnicodeString& url, const QORUnicodeString& name) = 0;
  /// S_FALSE when there is no such link.
  virtual HRESULT RemoveURL(int position) = 0;
  virtual HRESULT RemoveURL(const QORUnicodeString& url) = 0;
  virtual HRESULT RemoveURLByName(const QORUnicodeString& name) = 0;
};
using QORIAllowUserInfo_var = QORHandle<QORIAllowUserInfo>;
