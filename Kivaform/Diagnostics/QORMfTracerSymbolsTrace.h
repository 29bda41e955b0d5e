#pragma once
// The trace stream that writes a symbols file of the coverage report.

#include <cstdio>

#include "Kivaform/Diagnostics/QORMfTrace.h"

/// A plain-text trace stream into an open file, which it closes when it is destroyed.
class QORMfTracerSymbolsTrace : public QORMfTrace {
 public:
  explicit QORMfTracerSymbolsTrace(std::FILE* file) : file_(file) {}
  QORMfTracerSymbolsTrace(const QORMfTracerSymbolsTrace&) = delete;
  QORMfTracerSymbolsTrace& operator=(const QORMfTracerSymbolsTrace&) = delete;
  ~QORMfTracerSymbolsTrace() override;

  void WriteText(const char* text) override;
  bool InHtml() override { return false; }

 private:
  std::FILE* file_;
};
