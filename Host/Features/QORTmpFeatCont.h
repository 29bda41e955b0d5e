#pragma once
// The container of a document's temporary features. Its features are never saved: what the document keeps of
// it is only what its stream (QORIStream, answered by an extension of its kind) writes.

#include "Host/Features/QORFeatCont.h"

class QORTmpFeatCont : public QORFeatCont {
  QOR_CLASS(QORTmpFeatCont);

 public:
  QORTmpFeatCont();
  explicit QORTmpFeatCont(const char* name);

  /// Nothing of the features: they are temporary.
  HRESULT WriteContent(QORStreamWriter& out) override;
  HRESULT ReadContent(QORStreamReader& in) override;
};
using QORTmpFeatCont_var = QORHandle<QORTmpFeatCont>;
