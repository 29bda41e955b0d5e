#pragma once
// The tops of the paths of documents that gather products without being one: a collection of documents
// shown together, and a process document whose products are resources of a process.

#include "Host/Runtime/QORBaseUnknown.h"

class QORI3DDCollection : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORI3DDCollection);
};
using QORI3DDCollection_var = QORHandle<QORI3DDCollection>;

class VELOXProcessDocument : public virtual QORBaseUnknown {
  QOR_INTERFACE(VELOXProcessDocument);
};
using VELOXProcessDocument_var = QORHandle<VELOXProcessDocument>;
