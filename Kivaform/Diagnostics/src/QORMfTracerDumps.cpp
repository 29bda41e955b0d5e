// The tracer's labelled dumps on the trace stream.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/Diagnostics/QORMfTracer.h"

namespace manip = QORMfTraceManip;

namespace {
// Writes labelled values, object identities and errors as comment lines on the shared trace
// stream. The scalar overloads go through one template, so they share the form "label: value". The
// object overload tests IsEnabled first, and the error overload ends with a call to DumpStack.
template <class Value>
void DumpValue(const char* label, Value value) {
  QORMfTrace::trace << manip::comment << label << ": " << value << manip::endl;
}

// Falls back on IsA() when the object gives no metaobject, so a name is still asked for.
const char* ClassNameOf(QORBaseUnknown& object) {
  const QORMetaClass* meta = object.GetMetaObject();
  return meta ? meta->GetName() : object.IsA();
}
}  // namespace

void QORMfTracer::Dump(const char* label) { QORMfTrace::trace << manip::comment << label << manip::endl; }

void QORMfTracer::Dump(const char* label, const char* value) { DumpValue(label, value); }
void QORMfTracer::Dump(const char* label, short value) { DumpValue(label, value); }
void QORMfTracer::Dump(const char* label, int value) { DumpValue(label, value); }
void QORMfTracer::Dump(const char* label, unsigned int value) { DumpValue(label, value); }
void QORMfTracer::Dump(const char* label, float value) { DumpValue(label, value); }
void QORMfTracer::Dump(const char* label, double value) { DumpValue(label, value); }

void QORMfTracer::Dump(const char* label, const QORBaseUnknown* object) {
  if (!IsEnabled()) return;
  QORMfTrace& trace = QORMfTrace::trace;
  trace << manip::comment << label << ": ";
  if (!object) {
    trace << manip::red << " *** Null Pointer *** " << manip::endl;
    return;
  }
  auto* target = const_cast<QORBaseUnknown*>(object);
  QORBaseUnknown* implementation = target->GetImpl(0);
  if (!implementation) return;  // the line stays open, as the implementation has nothing to show
  // An object whose IsA() is "A" and whose implementation has the class name "B" shows as "<A,B>
  // {address}". The address is the implementation's, not that of the pointer passed in.
  trace << manip::blue << "<" << target->IsA() << "," << ClassNameOf(*implementation) << "> {"
        << static_cast<const void*>(implementation) << "}" << manip::endl;
}

// A null error writes nothing, not even the label, whereas a null object gets a line of its own.
void QORMfTracer::Dump(const char* label, QORError* error) {
  if (!error) return;
  QORMfTrace::trace << manip::comment << label << ": " << error->GetNLSMessage() << manip::endl;
  DumpStack();
}
