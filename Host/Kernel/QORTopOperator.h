#pragma once
// The base of the kernel's topological operators. An operator is made by its creation function with a
// factory and a top data, run once, and then gives its result body; it reports into the top data's
// journal what became of the cells of its operands, every face of the result being accounted for (kept,
// modified from, or created from cells of the operands). Operands are never changed.
//
// A failure throws a QORKernelError whose sentence says what to change; no invalid body is handed out.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORTopData.h"

class QORTopOperator {
 public:
  virtual ~QORTopOperator();
  QORTopOperator(const QORTopOperator&) = delete;
  QORTopOperator& operator=(const QORTopOperator&) = delete;

  /// Computes the result; 0 on success. Errors are thrown.
  int Run();
  /// The result of the last run, or an empty handle before.
  QORBody_var GetResult() const { return result_; }
  /// The result, reported into `journal` instead of the top data's.
  QORBody_var GetResult(QORRZLJournalList* journal);
  QORGeoFactory* GetFactory() const { return factory_.Get(); }
  QORTopData* GetTopData() const { return topData_; }

 protected:
  QORTopOperator(QORGeoFactory* factory, QORTopData* topData);
  /// Computes and wraps the result; called by Run.
  virtual QORBody_var Compute() = 0;

  QORGeoFactory_var factory_;
  QORTopData* topData_;

 private:
  QORBody_var result_;
};
