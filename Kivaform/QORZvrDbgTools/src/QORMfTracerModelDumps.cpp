// The tracer's model dumps: the modeler's debug dumps under a label.

#include "Kivaform/Diagnostics/QORMfTracer.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {
/// The mode of the dumps that take one: the plain form.
constexpr int kPlainDump = 0;
}  // namespace

// The methods from here on hand their arguments to the QORZvrBrepDump function of the same name.
// Nothing is tested, stored or released on the way, so what happens on a null object or an empty
// list is decided there, and the caller keeps ownership of what it passes.
void QORMfTracer::DumpKNQ(const char* label, const QORBaseUnknown_var& object) {
  QORZvrBrepDump::DumpKNQ(label, object);
}
// The configuration is passed on as a plain pointer and is not tested for null here.
void QORMfTracer::DumpConfig(const char* label, QORSoftwareConfiguration* configuration) {
  QORZvrBrepDump::DumpConfig(label, configuration);
}
void QORMfTracer::DumpERR(const char* label, QORError* error) { QORZvrBrepDump::DumpERR(label, error); }
// The dump behind this one takes a mode as well. It is fixed to the plain form here, so callers of
// the tracer can't choose another; the same goes for DumpJN, DumpOBJ, DumpSCOPES and DumpSCOPESP.
void QORMfTracer::DumpFTR(const char* label, const QORBaseUnknown_var& feature) {
  QORZvrBrepDump::DumpFTR(label, feature, kPlainDump);
}
void QORMfTracer::DumpFTRConfig(const char* label, const QORBaseUnknown_var& feature) {
  QORZvrBrepDump::DumpFTRConfig(label, feature);
}
void QORMfTracer::DumpFTRS(const char* label, const QORListValQORISpecObject_var& features) {
  QORZvrBrepDump::DumpFTRS(label, features);
}
// Takes the list by pointer where DumpFTRS takes a reference, for callers that may have no list at
// all. The pointer goes on without being dereferenced.
void QORMfTracer::DumpFTRSP(const char* label, const QORListValQORISpecObject_var* features) {
  QORZvrBrepDump::DumpFTRSP(label, features);
}
void QORMfTracer::DumpGEO(const char* label, const QORBaseUnknown_var& object) {
  QORZvrBrepDump::DumpGEO(label, object);
}
void QORMfTracer::DumpGN(const char* label, QORBrpRoot* object) { QORZvrBrepDump::DumpGN(label, object); }
void QORMfTracer::DumpINTS(const char* label, const QORRawCollint& values) { QORZvrBrepDump::DumpINTS(label, values); }
// The pointer form of DumpINTS; as with the other pairs, the two go to separate dump functions, so
// a change to one does not reach the other.
void QORMfTracer::DumpINTSP(const char* label, const QORRawCollint* values) {
  QORZvrBrepDump::DumpINTSP(label, values);
}
// The mode is supplied here, as in DumpFTR.
void QORMfTracer::DumpJN(const char* label, QORNamingReference* reference) {
  QORZvrBrepDump::DumpJN(label, reference, kPlainDump);
}
void QORMfTracer::DumpLine(const char* label, const QORMathLine& line) { QORZvrBrepDump::DumpLine(label, line); }
void QORMfTracer::DumpMatrix(const char* label, const QORMath3x3Matrix& matrix) {
  QORZvrBrepDump::DumpMatrix(label, matrix);
}
void QORMfTracer::DumpNODES(const char* label, const QORListPtrQORBrpObject& nodes) {
  QORZvrBrepDump::DumpNODES(label, nodes);
}
void QORMfTracer::DumpNODESP(const char* label, const QORListPtrQORBrpObject* nodes) {
  QORZvrBrepDump::DumpNODESP(label, nodes);
}
void QORMfTracer::DumpOBJ(const char* label, const QORBaseUnknown_var& object) {
  QORZvrBrepDump::DumpOBJ(label, object, kPlainDump);
}
// This list holds plain pointers, while DumpOBJS takes a list of QORBaseUnknown_var; the element
// type decides which of the two fits.
void QORMfTracer::DumpOBJPS(const char* label, const QORListPtrQORBaseUnknown& objects) {
  QORZvrBrepDump::DumpOBJPS(label, objects);
}
void QORMfTracer::DumpOBJS(const char* label, const QORListValQORBaseUnknown_var& objects) {
  QORZvrBrepDump::DumpOBJS(label, objects);
}
void QORMfTracer::DumpOBJSP(const char* label, const QORListValQORBaseUnknown_var* objects) {
  QORZvrBrepDump::DumpOBJSP(label, objects);
}
void QORMfTracer::DumpPATH(const char* label, QORPathElement* path) { QORZvrBrepDump::DumpPATH(label, path); }
void QORMfTracer::DumpPlane(const char* label, const QORMathPlane& plane) { QORZvrBrepDump::DumpPlane(label, plane); }
void QORMfTracer::DumpPoint(const char* label, const QORMathPoint& point) { QORZvrBrepDump::DumpPoint(label, point); }
void QORMfTracer::DumpRC(const char* label, HRESULT code) { QORZvrBrepDump::DumpRC(label, code); }
void QORMfTracer::DumpSCOPES(const char* label, const QORListPtrQORBrpScope& scopes) {
  QORZvrBrepDump::DumpSCOPES(label, scopes, kPlainDump);
}
// Passes the pointer and the plain mode together, so its output form stays in step with DumpSCOPES
// as long as both use kPlainDump.
void QORMfTracer::DumpSCOPESP(const char* label, const QORListPtrQORBrpScope* scopes) {
  QORZvrBrepDump::DumpSCOPESP(label, scopes, kPlainDump);
}
void QORMfTracer::DumpSTRINGS(const char* label, const QORListValQORUnicodeString& texts) {
  QORZvrBrepDump::DumpSTRINGS(label, texts);
}
void QORMfTracer::DumpSTRINGSP(const char* label, const QORListValQORUnicodeString* texts) {
  QORZvrBrepDump::DumpSTRINGSP(label, texts);
}
void QORMfTracer::DumpTransfo(const char* label, const QORMathTransformation& transformation) {
  QORZvrBrepDump::DumpTransfo(label, transformation);
}
// An overload rather than a separate name: the argument's type picks the version, and a literal
// nullptr selects this one.
void QORMfTracer::DumpTransfo(const char* label, const QORMathTransformation* transformation) {
  QORZvrBrepDump::DumpTransfo(label, transformation);
}
void QORMfTracer::DumpVector(const char* label, const QORMathVector& vector) {
  QORZvrBrepDump::DumpVector(label, vector);
}
