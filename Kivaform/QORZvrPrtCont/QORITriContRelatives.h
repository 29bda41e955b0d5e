#pragma once
// A container's place in its document's table of container triples: registered, found, forgotten, dumped.

#include "Host/Documents/QORIContainer.h"

class QORITriContRelatives : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORITriContRelatives);

 public:
  /// Adds the container's triple to its document's table; S_OK also when the table knew it already.
  virtual HRESULT Register() = 0;
  /// The three containers of the first triple holding this container; E_FAIL when there is none.
  virtual HRESULT GetRelatives(QORIContainer_var& specification, QORIContainer_var& geometry,
                               QORIContainer_var& brep) = 0;
  /// Forgets the container's first triple, or with `all` every triple of the document.
  virtual HRESULT Unregister(int all) = 0;
  /// Writes the container's triples, or with `all` every triple of the document, to the trace stream.
  virtual HRESULT Dump(int all) = 0;
};
using QORITriContRelatives_var = QORHandle<QORITriContRelatives>;
