#pragma once
// What a container of feature extensions adds to the copy and paste of the features it extends.

#include "Host/Features/QORBaseUnknown_Associations.h"
#include "Host/Features/QORFormat.h"
#include "Host/Features/QORISpecObject.h"

class QORICCPProvider : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORICCPProvider);

 public:
  /// Adds to `added` the objects that go along with the feature when `objects` are copied in `format`.
  virtual HRESULT AddObjectsToCopy(const QORISpecObject_var& feature, const QORListValQORBaseUnknown_var& objects,
                                   const QORFormat* format, QORListValQORBaseUnknown_var& added) = 0;
  /// Adds to `added` the objects that go along with the feature when `objects` are removed.
  virtual HRESULT AddObjectsToRemove(const QORISpecObject_var& feature, const QORListValQORBaseUnknown_var& objects,
                                     QORListValQORBaseUnknown_var& added) = 0;
  /// Records in the table the copies of the feature's extensions.
  virtual HRESULT AddAssociations(const QORISpecObject_var& feature, QORBaseUnknown_Associations& associations,
                                  const QORFormat* format) = 0;
};
using QORICCPProvider_var = QORHandle<QORICCPProvider>;
