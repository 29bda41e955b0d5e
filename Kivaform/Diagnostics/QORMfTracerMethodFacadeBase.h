#pragma once
// What the facades of trace points share.

#include <cstdint>
#include <memory>

#include "Host/Runtime/QORString.h"
#include "Kivaform/Diagnostics/QORMfTracer.h"

class QORMfTrace;

/// The state common to the facades of a trace point: its name, line, mode and entry count, the context that
/// uses it, and the state of the trace identifier that switches it (by default one that is never active).
class QORMfTracerMethodFacadeBase : public QORMfTracer::MethodFacade {
 public:
  QORMfTracerMethodFacadeBase();

  const char* GetName() override { return name_.c_str(); }
  int GetLine() override { return line_; }
  int GetCount() override { return count_; }
  /// A point used by a context and asked for another mode hands the context a new facade of the kind that
  /// mode asks for; this one stays where the file table holds it, and leads to the new one (`GetCurrent`).
  void SetMode(std::int32_t mode) override;
  std::int32_t GetMode() override { return mode_; }
  /// Mode 0 for an empty text, "0" or "1"; otherwise 3 when the name holds the text, else 0.
  void Filter(const char* text) override;
  void SetContext(QORMfTracer::Context* context) override { context_ = context; }
  void SetThis(const QORBaseUnknown* /*object*/) override {}
  void SetCatchDepth() override {}
  void SaveRaiseContext() override {}

  virtual void Init(const char* name, int line);
  /// Writes the point's line of a symbols file.
  virtual void Dump(QORMfTrace& stream) = 0;
  /// A new facade of the same kind and mode, not yet initialised; kept by the tracer's file table.
  virtual QORMfTracerMethodFacadeBase* Clone() = 0;
  /// The facade that the point's context now uses, or this one.
  virtual QORMfTracerMethodFacadeBase* GetCurrent();
  virtual void AddTime(std::int32_t /*time*/) {}

  void SetIdentifier(const std::int32_t* identifier) { identifier_ = identifier; }
  bool IdentifierActive() const { return *identifier_ != 0; }

 protected:
  /// The word of a mode in the symbols files.
  static const char* ModeWord(std::int32_t mode);

  QORString name_;
  std::int32_t line_ = 0;
  std::int32_t mode_ = QORMfTracer::None;
  std::int32_t count_ = 0;
  QORMfTracer::Context* context_ = nullptr;
  const std::int32_t* identifier_;
};
