#pragma once
// The break of a contextual parameter: a parameter of a part valuated from parameters of other documents
// keeps its value and follows them no more. Only a contextual parameter answers it.

#include "Host/Modeler/ExternalLinks/QORIBreak.h"
#include "Host/Runtime/QORMetaClass.h"

class QORKnqParmBreakExt : public QORIBreak {
  QOR_CLASS(QORKnqParmBreakExt);

 public:
  /// 2: the break ends no link of an import.
  HRESULT GetBreakKind(int& kind) override;
  HRESULT BreakExternalLink() override;
};
