// The trace stream of a symbols file.

#include "Kivaform/Diagnostics/QORMfTracerSymbolsTrace.h"

QORMfTracerSymbolsTrace::~QORMfTracerSymbolsTrace() {
  if (file_) std::fclose(file_);
}

void QORMfTracerSymbolsTrace::WriteText(const char* text) {
  if (file_ && text) std::fputs(text, file_);
}
