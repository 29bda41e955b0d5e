#pragma once
// What the copy of features asks of an object before it copies it.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORICCPInfo : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORICCPInfo);

 public:
  /// Appends to `objects` what has to be copied with the object.
  virtual HRESULT AddObjectsToCopy(QORListValQORBaseUnknown_var& objects) = 0;
  /// 1 when a copy takes another object in the object's place, which is then given in `replicated`; else 0,
  /// with `replicated` empty.
  virtual int IsComponentToReplicate(QORBaseUnknown_var& replicated) = 0;
  /// 1 when the object is a body or set, a body of shape features, or lies in an ordered set; else 0.
  virtual unsigned int IsToolOrInOrderedSet() = 0;
  /// S_OK when IsToolOrInOrderedSet answers 1, else E_FAIL; the argument is not consulted.
  virtual HRESULT CheckToolOrInOrderedSet(const QORBaseUnknown_var& object) = 0;
};
using QORICCPInfo_var = QORHandle<QORICCPInfo>;

/// The base of copy information: nothing more to copy, and the object copied as itself.
class QORICCPInfoAdapter : public QORICCPInfo {
 public:
  HRESULT AddObjectsToCopy(QORListValQORBaseUnknown_var&) override { return S_OK; }
  int IsComponentToReplicate(QORBaseUnknown_var& replicated) override {
    replicated = nullptr;
    return 0;
  }
};
