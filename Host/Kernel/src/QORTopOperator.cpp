/*
 * Gives operators a common way to run: Run() stores what Compute() returns and turns Open CASCADE
 * exceptions into host errors, and GetResult() runs it on demand with the caller's journal in
 * place.
 */
#include "Host/Kernel/QORTopOperator.h"

#include <Standard_Failure.hxx>

#include "Host/Kernel/QORKernelError.h"

QORTopOperator::QORTopOperator(QORGeoFactory* factory, QORTopData* topData) : factory_(factory), topData_(topData) {
  if (!factory) QORThrowNullHandle("QORGeoFactory");
}

QORTopOperator::~QORTopOperator() = default;

int QORTopOperator::Run() {
  // Cleared first, so that a Compute() that throws leaves no earlier result behind.
  result_ = nullptr;
  try {
    result_ = Compute();
  } catch (const Standard_Failure& failure) {
    // The kernel's own exceptions stop here, as host errors.
    const char* text = failure.GetMessageString();
    QORThrowKernelError(__FILE__, __LINE__, "KernelFailure",
                        {QORUnicodeString(text && *text ? text : failure.DynamicType()->Name())});
  }
  return 0;
}

QORBody_var QORTopOperator::GetResult(QORRZLJournalList* journal) {
  QORTopData* saved = topData_;
  QORTopData local(saved ? saved->GetSoftwareConfiguration() : nullptr, journal);
  topData_ = &local;
  // Puts the old data back on every way out, a throw from Run() included; otherwise topData_ would
  // go on pointing at a local that is gone.
  struct Restore {
    QORTopOperator* op;
    QORTopData* saved;
    ~Restore() { op->topData_ = saved; }
  } restore{this, saved};
  if (!result_) Run();
  return result_;
}
