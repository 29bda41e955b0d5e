#pragma once
// The external links of a part container, for the document framework's management of links: the links of
// every member, those that members gather themselves included. A container whose content was freed lists
// none.

#include "Host/Modeler/Import/QORISynchronize.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZvContExternalLinks : public QORIExternalLinks {
  QOR_CLASS(QOREZvContExternalLinks);

 public:
  HRESULT ListExternalLinks(QORListValQORBaseUnknown_var& links) override;
};
