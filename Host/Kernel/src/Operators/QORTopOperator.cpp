// The base of topological operators: running a computation under the kernel guard and handing out its result.

#include "Host/Kernel/QORTopOperator.h"

#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/src/QORKernelGuard.h"

QORTopOperator::QORTopOperator(QORGeoFactory* factory, QORTopData* topData) : factory_(factory), topData_(topData) {
  if (!factory) QORThrowNullHandle("QORGeoFactory");
}

QORTopOperator::~QORTopOperator() = default;

int QORTopOperator::Run() {
  result_ = nullptr;
  result_ = QORKernelGuard([&] { return Compute(); });
  return 0;
}

QORBody_var QORTopOperator::GetResult(QORRZLJournalList* journal) {
  QORTopData* saved = topData_;
  QORTopData local(saved ? saved->GetSoftwareConfiguration() : nullptr, journal);
  topData_ = &local;
  struct Restore {
    QORTopOperator* op;
    QORTopData* saved;
    ~Restore() { op->topData_ = saved; }
  } restore{this, saved};
  if (!result_) Run();
  return result_;
}
