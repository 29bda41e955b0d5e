// The link synchronisation stamp of a feature, made from its document, identifier and update stamp.

#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIOmbLinkSynchroStamp.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORSpecLinkSynchroStamp).Kind(2).Extends("QORSpecObject").Answers<QORIOmbLinkSynchroStamp>();

HRESULT QORSpecLinkSynchroStamp::GetLinkSynchroStamp(const QOROmxAny& key, QOROmxAny& stamp) {
  unsigned char whole = 1;
  // A sequence of keys names what its first key names.
  const QOROmxAny& named = key.Size() > 0 ? *key.At(1) : key;
  if (named.GetOctet(whole) != S_OK || whole != 0) return E_INVALIDARG;
  const auto feature = As<QORISpecObject>(Identity());
  const auto linkable = As<QORILinkableObject>(Identity());
  const QORHandle<QORDocument> document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  if (!feature || !document) return E_FAIL;
  const std::string name = document->GetDocId() + "#" + std::to_string(feature->GetUniqueIdentifier()) + "@" +
                           std::to_string(feature->GetUpdateStamp());
  stamp = QOROmxAny(QORUuid::FromName(name));
  return S_OK;
}
