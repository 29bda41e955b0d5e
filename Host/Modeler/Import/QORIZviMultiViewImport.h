#pragma once
// What an import of several views of a part answers about a copy of a body result: it records the copy
// of each view and gives the journal and the feature of the view the copy is to be named on.

#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Math/QORMathTransformation.h"

/// The journal of one view's copy.
class QORIZviMultiViewJournal : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviMultiViewJournal);

 public:
  /// Hands over the journal list of the copy; the caller owns it from then on.
  virtual std::unique_ptr<QORRZLJournalList> GetJournalList() = 0;
};
using QORIZviMultiViewJournal_var = QORHandle<QORIZviMultiViewJournal>;

class QORIZviMultiViewImport : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviMultiViewImport);

 public:
  /// Records the copy of `body` into `copy`, reported into `journal` and moved by the transformation.
  virtual HRESULT RecordViewCopy(const QORISpecObject_var& reference, const QORBody_var& body, const QORBody_var& copy,
                                 QORRZLJournalList* journal, const QORMathTransformation& transformation) = 0;
  /// The journal and the feature of the view on which the copy is named; 1 when the copy is named as it
  /// stands.
  virtual int GetViewJournal(const QORISpecObject_var& reference, QORIZviMultiViewJournal_var& journal,
                             QORISpecObject_var& viewFeature) = 0;
};
using QORIZviMultiViewImport_var = QORHandle<QORIZviMultiViewImport>;
