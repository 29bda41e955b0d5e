// The lowest-tool contract: its tool level, behaviour and dump.

#include "Kivaform/QORZvrBrepMAccess/QORZvrContractLowestTool.h"

#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrSpecLevelFull.h"

// Computes the tool level of a contract from the full form of a given level and keeps it in the
// cache reached through the accessors of its base. Muting goes over the cached levels one by one
// and changes those that are not in the mode of the given context. The behaviour query sets this
// class's bit and then hands the same integer to the dynamic base.
QOR_REGISTER(QORZvrContractLowestTool)
    .Kind(1)
    .LateType("ZvrContractLowestTool")
    .Component("Kivaform")
    .Creatable()
    .Answers<QORIOmbFunction, QORIDump, QORIZviContract, QORIZvrContractPrivate, QORIZviContractDynamic>();

using namespace QORMfTraceManip;

QORZvrContractLowestTool::QORZvrContractLowestTool() { SetContractType(ZvrContractLowestToolType); }

HRESULT QORZvrContractLowestTool::GetInternalBehaviour(int& behaviour) {
  behaviour |= kLowestToolBit;
  return QORZvrContractDynamic::GetInternalBehaviour(behaviour);
}

HRESULT QORZvrContractLowestTool::ComputeToolLevel(QORZvrSpecLevel* level) {
  // A filled cache or a null level gives S_OK without any computation, so success alone does not
  // prove that a tool level is cached.
  if (CachedTool().HasInformation() || !level) return S_OK;
  QORZvrSpecLevel tool;
  const HRESULT computed = QORZvrSpecLevelFull(*level).GetDirectToolLevel(tool);
  // Only a successful result is cached; after a failure the next call computes again.
  if (SUCCEEDED(computed)) SetCacheTool(tool);
  return computed;
}

HRESULT QORZvrContractLowestTool::Mute(QORINamingContext_var context) {
  QORBaseUnknown* namingContext = context ? context->Identity() : nullptr;
  QORZvrSpecLevel tool = CachedTool();
  if (!IsInModeOf(tool, context)) {
    tool.Mute(namingContext);
    SetCacheTool(tool);
  }
  QORZvrSpecLevel initial = CachedInitial();
  if (!IsInModeOf(initial, context)) {
    initial.Mute(namingContext);
    SetCacheInitial(initial);
  }
  // The resolution is not muted like the two others but replaced by an empty level.
  if (!IsInModeOf(CachedResolution(), context)) SetCacheResolutionLevel(QORZvrSpecLevel());
  return S_OK;
}

void QORZvrContractLowestTool::Dump(int level) {
  QORMfTrace& out = QORMfTrace::trace;
  const bool full = level == 0 || level == 1;
  if (full) {
    out.Margin(0);
    out << endl << comment << red << enter << red << "--- Dump QORZvrContractLowestTool -----------------" << endl;
  }
  // Level 1 reaches the base as 11, which no longer passes the test for 0 or 1 used here.
  QORZvrContractDynamic::Dump(level + 10);
  if (full) out << comment << red << leave << red << "--- Dump QORZvrContractLowestTool -----------------" << endl;
}
