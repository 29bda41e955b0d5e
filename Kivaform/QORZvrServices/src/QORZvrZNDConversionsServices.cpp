// Conversions of the lists that the public B-rep interfaces hand out.

#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"

HRESULT QORZvrZNDConversionsServices::ConvertListForZND(const QORListValQORBaseUnknown_var& cells,
                                                        QORListValQORBaseUnknown_var& converted, int keepNulls) {
  // A cell is handed out as the kernel object itself.
  for (const QORBaseUnknown_var& cell : cells)
    if (cell || keepNulls) converted.Append(cell);
  return S_OK;
}

void QORZvrZNDConversionsServices::ReleaseList(QORListValQORBaseUnknown_var& list) { list.RemoveAll(); }
