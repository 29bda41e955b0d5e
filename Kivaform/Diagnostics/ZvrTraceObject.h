#pragma once
// The named traces: debug messages switched on one by one by environment variables.

#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Host/Runtime/QORTypes.h"

class QORIZviModelEventsTrace;

/// Eighteen named traces, each active when the environment variable of its name is set, or when enabled
/// here. A message of an active trace goes to a new event-trace component made by name for it; an inactive
/// trace costs a few flag tests and one lookup. All state is process-wide; the environment is read once, on
/// the first message.
class ZvrTraceObject {
 public:
  enum TypeOfZvrTraceObject : int {};

  /// Does nothing; the library makes no instance.
  ZvrTraceObject(void* /*object*/, TypeOfZvrTraceObject /*type*/) {}
  ~ZvrTraceObject() = default;

  /// Appends the eighteen names to the list and takes as active those whose variable is set. A second call
  /// appends them again.
  static HRESULT Init();
  static HRESULT EnableTrace(const char* name);
  static HRESULT DisableTrace(const char* name);
  /// S_OK when the name is active, E_FAIL otherwise. Does not read the environment.
  static HRESULT IsActiveTrace(const char* name);
  static QORListValQORUnicodeString GetListTraces();
  /// S_OK and an add-referenced component bound to the trace when the trace is active and the component can
  /// be made; E_FAIL and null otherwise. Once the component could not be made, it is not tried again.
  static HRESULT Invoke(const char* name, QORIZviModelEventsTrace*& component);

  /// Hand one message to the component: the component's result, or 0 when the trace is not active.
  /// `TraceMeIn` indents the messages after it by one step, `TraceMeOut` by one step less.
  static HRESULT Trace(const char* name, const void* format, ...);
  static HRESULT TraceMeIn(const char* name, const void* format, ...);
  static HRESULT TraceMeOut(const char* name, const void* format, ...);
};
