#pragma once
// The stamp that a link to an object compares to tell whether what it copied is still what the object holds.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QOROmxAny.h"

class QORIOmbLinkSynchroStamp : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIOmbLinkSynchroStamp);

 public:
  /// The stamp, a UUID, of the object's content that `key` names; key octet 0 names the whole object.
  /// E_INVALIDARG for another key.
  virtual HRESULT GetLinkSynchroStamp(const QOROmxAny& key, QOROmxAny& stamp) = 0;
};
using QORIOmbLinkSynchroStamp_var = QORHandle<QORIOmbLinkSynchroStamp>;

/// Every feature's stamp: it names the feature and the update that made its current result, so it changes
/// with each rebuild and stays through saving and opening.
class QORSpecLinkSynchroStamp : public QORIOmbLinkSynchroStamp {
  QOR_CLASS(QORSpecLinkSynchroStamp);

 public:
  HRESULT GetLinkSynchroStamp(const QOROmxAny& key, QOROmxAny& stamp) override;
};
