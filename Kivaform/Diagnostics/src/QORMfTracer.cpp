// The profiling tracer: passages through trace points and the resolution of their facades.

#include "Kivaform/Diagnostics/QORMfTracer.h"

#include <memory>

#include "Kivaform/Diagnostics/QORMfTracerFileTable.h"
#include "Kivaform/Diagnostics/QORMfTracerMethodFacadeBase.h"
#include "Kivaform/Diagnostics/QORMfTracerRootTable.h"
#include "Kivaform/Diagnostics/QORMfTracerSettings.h"

namespace {

// Records each passage through a trace point: the constructor enters the point's facade and the
// destructor leaves it. On the first passage Context::set finds the file's table, registering it
// if needed, and looks the point up by line. The facade is kept in the context, so later passages
// skip the search. It can stay null when the settings hold no prototype, hence the test before
// each use.
QORMfTracerRootTable* MakeAndRegisterTable(const QORMfTracer::FileContext& file) {
  auto& files = QORMfTracerFileTable::Get();
  return files.Register(files.Keep(std::make_unique<QORMfTracerRootTable>(file.file, file.prefix)));
}

/// A facade for a point that its file does not list: it counts, under the file's name, and never writes.
QORMfTracerMethodFacadeBase* MakeUnlistedFacade(QORMfTracerRootTable* table, int line) {
  QORMfTracerMethodFacadeBase* prototype = QORMfTracerSettings::Get().Prototype();
  if (!prototype) return nullptr;
  QORMfTracerMethodFacadeBase* facade = prototype->Clone();
  facade->Init(table ? table->GetName() : "", line);
  return facade;
}

}  // namespace

// Registers a new table on each call, so callers test for an existing one first.
QORMfTracerRootTable* QORMfTracer::FileContext::set() {
  table = MakeAndRegisterTable(*this);
  return table;
}

QORMfTracer::MethodFacade* QORMfTracer::Context::set() {
  if (file && !file->table) file->table = MakeAndRegisterTable(*file);
  QORMfTracerRootTable* table = file ? file->table : nullptr;
  QORMfTracerMethodFacadeBase* found = table ? table->FindPoint(line) : nullptr;
  // A point missing from the table still gets a facade, and its passages are counted.
  if (!found) found = MakeUnlistedFacade(table, line);
  facade = found;
  if (facade) facade->SetContext(this);
  return facade;
}

QORMfTracer::QORMfTracer(Context& context) : context_(context) {
  if (!context_.facade) context_.set();
  if (context_.facade) stat_ = context_.facade->Enter(*this);
}

QORMfTracer::~QORMfTracer() {
  if (context_.facade) context_.facade->Leave(*this);
}

int QORMfTracer::Counter() const {
  MethodFacade* facade = context_.facade;
  // An empty name, as an unlisted point without a file table receives, counts as no facade: the
  // counter is 0 and the method name null.
  if (!facade || !*facade->GetName()) return 0;
  return facade->GetCount();
}

const char* QORMfTracer::Method() const {
  MethodFacade* facade = context_.facade;
  if (!facade || !*facade->GetName()) return nullptr;
  return facade->GetName();
}

void QORMfTracer::SetThis(const QORBaseUnknown* object) {
  if (context_.facade) context_.facade->SetThis(object);
}

void QORMfTracer::SetCatchDepth() {
  if (context_.facade) context_.facade->SetCatchDepth();
}

void QORMfTracer::SaveRaiseContext() {
  if (context_.facade) context_.facade->SaveRaiseContext();
}
