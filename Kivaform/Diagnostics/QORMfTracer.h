#pragma once
// The profiling tracer: trace points that count, trace and time the passages through a scope.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Host/Runtime/QORTypes.h"
#include "Kivaform/Diagnostics/QORMfTracerFacade.h"

class QORError;
class QORMfTrace;
class QORMfTracerRootTable;
class QORSoftwareConfiguration;
class QORBrpRoot;
class QORBrpScope;
class QORBrpObject;
class QORNamingReference;
class QORPathElement;
class QORISpecObject;
class QORMathLine;
class QORMath3x3Matrix;
class QORMathPlane;
class QORMathPoint;
class QORMathTransformation;
class QORMathVector;

/// One passage through a trace point. A trace point is a scope holding a static `Context` (its file and line)
/// and a local tracer built on it: constructing the tracer enters the point, destroying it leaves it. What
/// entering and leaving do is chosen by the variable QORMfTracer: count only, write indented enter and leave
/// lines on the trace stream, or time the outermost calls ("profiling"). The tracer learns the names of the
/// trace points by reading their source file: a point is named after the nearest line above it that holds
/// "::", usually the head of its function.
///
///     HRESULT QORMyFeature::Build() {
///       MFTRA();
///       ...
class QORMfTracer {
 public:
  /// The trace state of a passage, also the trace mode of a trace point.
  enum TraceStat : std::int32_t { None = 0, EnterLines = 1, LeaveLines = 2, EnterAndLeaveLines = 3, Profiling = 4 };

  class MethodFacade;

  /// A traced source file: its path as the trace macros record it, its macro prefix ("MF" when null) and the
  /// table of its trace points, made on first need.
  struct FileContext {
    const char* file = nullptr;
    const char* prefix = nullptr;
    QORMfTracerRootTable* table = nullptr;

    /// Makes, registers and keeps a new table for the file, even when it has one already.
    QORMfTracerRootTable* set();
    QORMfTracerRootTable* get() const { return table; }
  };

  /// A trace point: its file, its line and, once resolved, the facade that does the work.
  struct Context {
    FileContext* file = nullptr;
    std::int32_t line = 0;
    MethodFacade* facade = nullptr;

    /// Resolves the facade: the point of that line in the file's table, or one that only counts. Null when
    /// the variable QORMfTracer is set to an empty text.
    MethodFacade* set();
    MethodFacade* get() const { return facade; }
  };

  explicit QORMfTracer(Context& context);
  QORMfTracer(const QORMfTracer&) = delete;
  QORMfTracer& operator=(const QORMfTracer&) = delete;
  ~QORMfTracer();

  /// How many times the point was entered; 0 for a point without facade or name.
  int Counter() const;
  /// The point's name, or null for a point without facade or name.
  const char* Method() const;
  bool Enabled(TraceStat stat) const { return (stat_ & stat) != 0; }
  /// True when both enter and leave lines are written for this passage.
  bool IsEnabled() const { return stat_ == EnterAndLeaveLines; }
  Context& GetContext() const { return context_; }
  int GetDepth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }

  void SetThis(const QORBaseUnknown* object);
  void SetCatchDepth();
  void SaveRaiseContext();

  /// Writes the coverage of every loaded source file on the trace stream and into its symbols file, and the
  /// total coverage.
  static void TestCoverage();
  /// Writes the begin and end markers of a stack dump on the trace stream.
  static void DumpStack();

  /// @name Labelled values on the trace stream
  ///@{
  void Dump(const char* label);
  void Dump(const char* label, const char* value);
  void Dump(const char* label, short value);
  void Dump(const char* label, int value);
  void Dump(const char* label, unsigned int value);
  void Dump(const char* label, unsigned long value) { Dump(label, static_cast<unsigned int>(value)); }
  void Dump(const char* label, float value);
  void Dump(const char* label, double value);
  /// Only while both enter and leave lines are on for this passage.
  void Dump(const char* label, const QORBaseUnknown* object);
  /// The error's message, then the stack markers; nothing for a null error.
  void Dump(const char* label, QORError* error);
  ///@}

  /// @name Model dumps
  /// The dumps of the modeler's debug tools of the same names, under the label.
  ///@{
  void DumpKNQ(const char* label, const QORBaseUnknown_var& object);
  void DumpConfig(const char* label, QORSoftwareConfiguration* configuration);
  void DumpERR(const char* label, QORError* error);
  void DumpFTR(const char* label, const QORBaseUnknown_var& feature);
  void DumpFTRConfig(const char* label, const QORBaseUnknown_var& feature);
  void DumpFTRS(const char* label, const QORList<QORHandle<QORISpecObject>>& features);
  void DumpFTRSP(const char* label, const QORList<QORHandle<QORISpecObject>>* features);
  void DumpGEO(const char* label, const QORBaseUnknown_var& object);
  void DumpGN(const char* label, QORBrpRoot* object);
  void DumpINTS(const char* label, const QORRawCollint& values);
  void DumpINTSP(const char* label, const QORRawCollint* values);
  void DumpJN(const char* label, QORNamingReference* reference);
  void DumpLine(const char* label, const QORMathLine& line);
  void DumpMatrix(const char* label, const QORMath3x3Matrix& matrix);
  void DumpNODES(const char* label, const QORList<QORBrpObject*>& nodes);
  void DumpNODESP(const char* label, const QORList<QORBrpObject*>* nodes);
  void DumpOBJ(const char* label, const QORBaseUnknown_var& object);
  void DumpOBJPS(const char* label, const QORListPtrQORBaseUnknown& objects);
  void DumpOBJS(const char* label, const QORListValQORBaseUnknown_var& objects);
  void DumpOBJSP(const char* label, const QORListValQORBaseUnknown_var* objects);
  void DumpPATH(const char* label, QORPathElement* path);
  void DumpPlane(const char* label, const QORMathPlane& plane);
  void DumpPoint(const char* label, const QORMathPoint& point);
  void DumpRC(const char* label, HRESULT code);
  void DumpSCOPES(const char* label, const QORList<QORBrpScope*>& scopes);
  void DumpSCOPESP(const char* label, const QORList<QORBrpScope*>* scopes);
  void DumpSTRINGS(const char* label, const QORListValQORUnicodeString& texts);
  void DumpSTRINGSP(const char* label, const QORListValQORUnicodeString* texts);
  void DumpTransfo(const char* label, const QORMathTransformation& transformation);
  void DumpTransfo(const char* label, const QORMathTransformation* transformation);
  void DumpVector(const char* label, const QORMathVector& vector);
  ///@}

 private:
  Context& context_;
  TraceStat stat_ = None;
  std::int32_t depth_ = 0;
};

/// The facade behind a trace point: what entering and leaving do, chosen per point.
class QORMfTracer::MethodFacade : public QORMfTracerFacade {
 public:
  virtual void SetThis(const QORBaseUnknown* object) = 0;
  virtual TraceStat Enter(QORMfTracer& tracer) = 0;
  virtual void Leave(QORMfTracer& tracer) = 0;
  virtual void SetCatchDepth() = 0;
  virtual void SaveRaiseContext() = 0;
  virtual void SetContext(Context* context) = 0;
};

namespace QORMfTracerUnit {
/// The file context of the translation unit that includes this header, made by its first trace point.
[[maybe_unused]] static QORMfTracer::FileContext& File(const char* path) {
  static QORMfTracer::FileContext file{path, nullptr, nullptr};
  return file;
}
}  // namespace QORMfTracerUnit

#define QOR_TRACER_JOIN2(left, right) left##right
#define QOR_TRACER_JOIN(left, right) QOR_TRACER_JOIN2(left, right)

/// A trace point: the enclosing scope, from here to its end. Its tracer is named `mfTracer`.
#define MFTRACE()                                                                                                    \
  static QORMfTracer::Context QOR_TRACER_JOIN(mfTracerContext, __LINE__){&QORMfTracerUnit::File(__FILE__), __LINE__, \
                                                                         nullptr};                                   \
  QORMfTracer mfTracer(QOR_TRACER_JOIN(mfTracerContext, __LINE__))
/// The same trace point.
#define MFTRA() MFTRACE()
/// A trace point that records the object it runs on.
#define MFTRA_S(object) \
  MFTRACE();            \
  mfTracer.SetThis(object)
/// Names the trace identifier that switches the trace points of this file, written at file scope:
/// MFTRA_ID("MyTraces") followed by a comment describing them. Without one a file's points follow
/// "MFDefault".
#define MFTRA_ID(identifier) static_assert(sizeof(identifier) > 1, "a trace identifier is a non-empty text")
