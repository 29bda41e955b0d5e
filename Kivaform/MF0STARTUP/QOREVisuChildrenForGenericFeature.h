#pragma once
// What a generic feature shows beside its own representation: nothing before it, its secondary results
// after it.
//
// An extension of the late type "GenericFeature".

#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIZviExportVisu.h"

class QOREVisuChildrenForGenericFeature : public QORIVisuChildren {
  QOR_CLASS(QOREVisuChildrenForGenericFeature);

 public:
  /// Always S_OK: a feature whose results cannot be read shows none after it.
  HRESULT GetChildrenToVisualizeBeforeAndAfterMyRep(const QORUnicodeString& view, QORListValQORBaseUnknown_var& before,
                                                    QORListValQORBaseUnknown_var& after) override;
};
