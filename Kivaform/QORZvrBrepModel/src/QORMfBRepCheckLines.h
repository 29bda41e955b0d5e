#pragma once
// The finding lines that the naming-data checks and the clean write to the trace stream.

#include <string>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORMfBRepAccessTypes.h"
#include "Host/Runtime/QORMarkup.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace QORMfBRepCheckLines {

/// The message as the stream takes it: escaped when the stream lands in an HTML page, since the names of
/// features and classes may hold markup.
inline std::string Shown(const std::string& message) {
  return QORMfTrace::trace.WritesMarkup() ? QOREscapeMarkup(message) : message;
}

inline void Finding(QORMfTrace::Manipulator kind, const QORISpecObject_var& feature, const std::string& message) {
  QORMfTrace& out = QORMfTrace::trace;
  out << kind << " ";
  QORZvrBrepDump::DumpFTR(feature, 0);
  out << " *** " << Shown(message).c_str() << QORMfTraceManip::endl;
}

inline void Error(const QORISpecObject_var& feature, const std::string& message) {
  Finding(QORMfTraceManip::comError, feature, message);
}
inline void Warning(const QORISpecObject_var& feature, const std::string& message) {
  Finding(QORMfTraceManip::comWarning, feature, message);
}
inline void Information(const QORISpecObject_var& feature, const std::string& message) {
  QORMfTrace& out = QORMfTrace::trace;
  out << " --- INFO --- ";
  QORZvrBrepDump::DumpFTR(feature, 0);
  out << " --- " << Shown(message).c_str() << QORMfTraceManip::endl;
}

/// The name of the class behind an object; empty for none.
inline std::string ClassName(const QORBaseUnknown_var& object) {
  if (!object) return std::string();
  QORBaseUnknown* implementation = object->GetImpl(1);
  return (implementation ? implementation : object.Get())->GetMetaObject()->GetName();
}

/// The word that names cells of an access element type; empty beyond the wire vertex.
inline std::string ElementTypeWord(QORMfBRepAccessElementType type) {
  static const char* const kWords[] = {"RSur",          "REdge",     "FVertex",    "BorderREdge",
                                       "BorderFVertex", "WireREdge", "WireFVertex"};
  return type >= 0 && type <= 6 ? kWords[type] : "";
}

}  // namespace QORMfBRepCheckLines
