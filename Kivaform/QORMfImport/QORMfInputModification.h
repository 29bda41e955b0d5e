#pragma once
// The record an input logs for undo when its source is disconnected. The input's own bookkeeping of its
// source is made again by its next evaluation, so the record has nothing to take back or to make again:
// it tells the undo that the input's container changed in that step.

#include "Host/Features/QORSpecModification.h"

class QORMfInputModification : public QORSpecModification {
  QOR_CLASS(QORMfInputModification);

 public:
  /// The kind of the records of inputs.
  static constexpr int kInputKind = 1;

  QORMfInputModification() : QORSpecModification(kInputKind) {}

  HRESULT WSUndo() override { return S_OK; }
  HRESULT WSAfterUndo() override { return S_OK; }
  HRESULT WSAfterRedo() override { return S_OK; }
};
