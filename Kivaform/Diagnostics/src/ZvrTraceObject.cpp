// The named traces.

#include "Kivaform/Diagnostics/ZvrTraceObject.h"

#include <cstdarg>
#include <string>
#include <string_view>
#include <unordered_set>

#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORIZviModelEventsTrace.h"

namespace {

// Sends the messages of named traces to a component made anew for each message. A trace is
// switched on by an environment variable of its name or by EnableTrace. Trace, TraceMeIn and
// TraceMeOut differ only in the indentation change they give Emit, which gets the component from
// Invoke. Cached decisions let Invoke refuse early when no trace is active or the component cannot
// be made.
constexpr const char* kTraceNames[] = {
    "TRACES_ZVR_VIEWMODELCONSTRUCTION",
    "TRACES_ZVR_MODELEVENTS",
    "TRACES_ZVR_SGCONSCTRUCTION",
    "TRACES_ZVR_AGGRULES",
    "TRACES_ZVR_IMPORT",
    "TRACES_ZVR_APPLICATIVEATTRIBUTES",
    "TRACES_ZVR_GP_EXPORT",
    "TRACES_ZVR_INCONSISTENTBEHAVIOR",
    "TRACES_ZVR_GP_GN_COLOR_ALGO",
    "TRACES_ZVR_VISUTREE",
    "TRACES_ZVR_SG_GP",
    "TRACES_ZVR_MODELCONSISTENCY",
    "TRACES_ZVR_OBJECTS_ADDRESS",
    "TRACES_ZVR_STANDARDS_GPS",
    "TRACES_ZVR_MODEL_GPS",
    "TRACES_ZVR_UNDO_REDO",
    "TRACES_ZVR_UPDATE",
    "TRACES_ZVR_OXQs",
};

constexpr const char* kComponentName = "QOREZvrModelEventsTrace";

// Undecided keeps "not examined yet" apart from a settled No, on which Invoke gives up at once.
enum class Decision : std::int8_t { Undecided, No, Yes };

/// The three flags are constant-initialised, so the inactive path needs no initialisation guard.
constinit Decision anyActive = Decision::Undecided;
// Settled by the first attempt to make the component: if that fails, no other is made in this
// process.
constinit Decision componentAvailable = Decision::Undecided;
constinit bool initialised = false;

QORListValQORUnicodeString& Names() {
  static QORListValQORUnicodeString names;
  return names;
}

std::unordered_set<std::string>& ActiveSet() {
  static std::unordered_set<std::string> active;
  return active;
}

Decision Whether(bool yes) { return yes ? Decision::Yes : Decision::No; }

void Activate(const char* name) {
  ActiveSet().insert(name);
  anyActive = Whether(!ActiveSet().empty());
}

/// Hands one message to a new component bound to the trace; 0 when the trace is not active.
HRESULT Emit(const char* name, const void* format, va_list arguments, int indentationChange) {
  QORIZviModelEventsTrace* raw = nullptr;
  ZvrTraceObject::Invoke(name, raw);
  if (!raw) return 0;
  const auto component = QORHandle<QORIZviModelEventsTrace>::Adopt(raw);
  return component->TraceMessage(format, arguments, indentationChange);
}

}  // namespace

HRESULT ZvrTraceObject::Init() {
  auto& names = Names();
  for (const char* name : kTraceNames) names.Append(QORUnicodeString(name));
  for (const QORUnicodeString& name : names) {
    const std::string text = name.ConvertToChar();
    // The variable's presence is enough; its value is not looked at.
    if (QORGetEnv(text.c_str())) Activate(text.c_str());
  }
  initialised = true;
  return S_OK;
}

// Names outside the table are accepted as well, but do not join the list of traces.
HRESULT ZvrTraceObject::EnableTrace(const char* name) {
  if (name) Activate(name);
  return S_OK;
}

HRESULT ZvrTraceObject::DisableTrace(const char* name) {
  if (name) ActiveSet().erase(name);
  anyActive = Whether(!ActiveSet().empty());
  return S_OK;
}

HRESULT ZvrTraceObject::IsActiveTrace(const char* name) { return name && ActiveSet().contains(name) ? S_OK : E_FAIL; }

// Empty until Init has run, since Init fills the names.
QORListValQORUnicodeString ZvrTraceObject::GetListTraces() { return Names(); }

// On success the caller owns the component, which Emit adopts; on failure the pointer is null.
HRESULT ZvrTraceObject::Invoke(const char* name, QORIZviModelEventsTrace*& component) {
  component = nullptr;
  if (anyActive == Decision::No || componentAvailable == Decision::No) return E_FAIL;
  // Must precede the test of the name, because Init reads the environment.
  if (!initialised) Init();
  // Init settles the flag only when it finds a variable. Otherwise it becomes No here, and later
  // calls stop at the first test until EnableTrace sets it to Yes.
  if (anyActive == Decision::Undecided) anyActive = Whether(!ActiveSet().empty());
  // A null name fails here too, so SetTraceName is not given one.
  if (IsActiveTrace(name) != S_OK) return E_FAIL;

  void* made = nullptr;
  QORInstantiateComponent(kComponentName, QORIZviModelEventsTrace::IID(), &made);
  component = static_cast<QORIZviModelEventsTrace*>(made);
  // A failure after a first success loses only that message, as the flag stays Yes.
  if (componentAvailable == Decision::Undecided) componentAvailable = Whether(component != nullptr);
  if (!component) return E_FAIL;
  component->SetTraceName(name);
  return S_OK;
}

// An inactive trace gives 0, not an error; otherwise the result is the component's. It is held in
// a variable so that va_end runs before the return.
HRESULT ZvrTraceObject::Trace(const char* name, const void* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const HRESULT result = Emit(name, format, arguments, 0);
  va_end(arguments);
  return result;
}

HRESULT ZvrTraceObject::TraceMeIn(const char* name, const void* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const HRESULT result = Emit(name, format, arguments, +1);
  va_end(arguments);
  return result;
}

HRESULT ZvrTraceObject::TraceMeOut(const char* name, const void* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const HRESULT result = Emit(name, format, arguments, -1);
  va_end(arguments);
  return result;
}
