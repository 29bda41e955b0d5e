#pragma once
// The procedural report around one build of a workbench feature: opened on the feature's inputs before
// its kernel operation, told which result cells carry which key, and stored on the result, so that the
// part's naming graph learns where each cell came from. A report that was not stored is discarded when
// the build leaves.

#include <vector>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Modeler/Naming/QORIMfProcReport.h"

namespace Workbench {

class WbReport {
 public:
  /// Opens the report of `feature` on its inputs (features or cells), each under its key.
  WbReport(const QORISpecObject_var& feature, const QORListValQORBaseUnknown_var& inputs,
           const QORListValQORUnicodeString& keys);
  ~WbReport();
  WbReport(const WbReport&) = delete;
  WbReport& operator=(const WbReport&) = delete;

  /// The data a kernel operation journals into.
  QORTopData& Data() { return data_; }
  QORGeoFactory* Factory() const { return factory_; }
  /// The faces that the operation journalled as created from one face each: the caps of a sweep of a
  /// profile face, in the journal's order.
  std::vector<QORCell*> CapsOf();
  /// Names a cell of the result by a key when the report is stored.
  void Name(QORCell* cell, const QORUnicodeString& key);
  /// Stores the report on the result; the feature has built, and carries no update error any more.
  void Store(const QORBody_var& result);

 private:
  QORISpecObject_var feature_;
  QORIMfProcReport_var report_;
  QORGeoFactory* factory_ = nullptr;
  QORTopData data_;
  QORListValQORBaseUnknown_var inputs_;
  QORListValQORUnicodeString keys_;
  bool open_ = false;
};

}  // namespace Workbench
