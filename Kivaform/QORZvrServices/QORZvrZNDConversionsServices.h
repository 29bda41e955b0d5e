#pragma once
// Conversions of lists between the internal and the public interfaces of features.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/QORIZviUseMfBRep.h"

class QORZvrZNDConversionsServices {
 public:
  QORZvrZNDConversionsServices() = delete;
  /// Appends to `converted` each feature of `features` as its public B-rep interface; with `dropNulls` 1,
  /// features that do not answer it are left out.
  static HRESULT ConvertListForZND(const QORListValQORISpecObject_var& features,
                                   QORListValQORIZviUseMfBRep_var& converted, int dropNulls);
  /// Appends the cells as the public interfaces hand them out; with `keepNulls` 0, empty entries are left out.
  static HRESULT ConvertListForZND(const QORListValQORBaseUnknown_var& cells, QORListValQORBaseUnknown_var& converted,
                                   int keepNulls);
  /// Empties a list that was handed out.
  static void ReleaseList(QORListValQORBaseUnknown_var& list);
};
