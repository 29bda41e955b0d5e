// Delegation of an object's geometry interfaces: added, removed and restored through the runtime, with a
// dump of each change under the delegation debug gate.

#include "Kivaform/QORZvrBrepAccess/QORMfDelegServices.h"

#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

// Changes which geometry an object delegates its interfaces to, and can dump each change while the
// delegation debug gate is open. Each change first requires a non-null object, raising otherwise,
// and then asks the runtime through the object itself. Restoring is built from the other two
// operations: it compares the delegated geometry with the wanted one, removes the old and adds the
// new. The state lives in the object's list of delegates; nothing is kept here.
constexpr const char* kSource = "Kivaform/QORZvrBrepAccess/src/QORMfDelegServices";
/// The runtime's answer for a refused change.
constexpr int kRuntimeKO = 1;

void RequireObject(const QORBaseUnknown_var& object, int line) {
  if (!object) QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, kSource, line, QORUnicodeString(L"Impl"));
}

/// What the object answers for geometry: the first geometry it delegates to, or null.
QORBaseUnknown_var CurrentGeometry(const QORBaseUnknown_var& object) {
  for (const auto& delegate : object->ListDelegatedInterface())
    if (As<QORGeometry>(delegate)) return delegate;
  return {};
}

void DumpChange(int answer, const char* failed, const char* done, const QORBaseUnknown_var& object,
                const QORBaseUnknown_var& geometry) {
  if (!QORZvrBrepDump::Debug(ZVRDebug_Delegation)) return;
  // Only an answer equal to kRuntimeKO is dumped as a failure; every other value is dumped as
  // done.
  QORZvrBrepDump::DumpDeleg(answer == kRuntimeKO ? failed : done, object, geometry);
}

int RemoveOne(const QORBaseUnknown_var& object, const QORBaseUnknown_var& geometry) {
  const int answer = object->RemoveDelegatedInterface(geometry.Get(), 0);
  DumpChange(answer, "*** WARNING *** Remove Delegation KO *** ", ">>> Remove Delegation OK <<< ", object, geometry);
  return answer;
}

}  // namespace

int QORMfDelegServices::AddDelegatedGeometry(const QORBaseUnknown_var& object, const QORBaseUnknown_var& geometry) {
  RequireObject(object, __LINE__);
  // A null geometry or a body is never handed to the runtime. The answer is then 0, and no dump is
  // made since nothing changed.
  if (!geometry || As<QORBody>(geometry)) return 0;
  const int answer = object->AddDelegatedInterface(geometry.Get());
  DumpChange(answer, "*** WARNING *** Add Delegation KO *** ", ">>> Add Delegation OK <<< ", object, geometry);
  return answer;
}

int QORMfDelegServices::RemoveDelegatedGeometry(const QORBaseUnknown_var& object, const QORBaseUnknown_var& geometry) {
  RequireObject(object, __LINE__);
  // With a geometry given, the runtime is asked only if the object delegates to some geometry at
  // all. The given one is not compared with it here, so the runtime's answer tells how the removal
  // went.
  if (geometry) return CurrentGeometry(object) ? RemoveOne(object, geometry) : 0;
  for (const auto& delegate : object->ListDelegatedInterface())
    if (As<QORGeometry>(delegate)) RemoveOne(object, delegate);
  // The answers of the single removals reach the dump only; the call answers 0 however many
  // delegates were removed, none included.
  return 0;
}

int QORMfDelegServices::RestoreDelegatedInterfaces(const QORBaseUnknown_var& object,
                                                   const QORBaseUnknown_var& geometry) {
  RequireObject(object, __LINE__);
  // Restoring to nothing means that every geometry delegate goes, not just the first.
  if (!geometry) return RemoveDelegatedGeometry(object, QORBaseUnknown_var());
  const QORBaseUnknown_var current = CurrentGeometry(object);
  if (!current) return AddDelegatedGeometry(object, geometry);
  if (current == geometry) return 0;
  // The old geometry goes before the new one is added, because CurrentGeometry takes the first
  // geometry in the list and would otherwise go on finding the old one.
  RemoveDelegatedGeometry(object, current);
  // When the wanted object is not a geometry, the call ends here with the old one removed and
  // nothing put in its place.
  if (!As<QORGeometry>(geometry)) return 0;
  return AddDelegatedGeometry(object, geometry);
}

QORBaseUnknown_var QORMfDelegServices::GetCellGeometryForDelegation(const QORListValQORBaseUnknown_var& cells,
                                                                    int flag) {
  return QORZvlGNServices::GetCellGeometryForDelegation(cells, flag);
}
