// The dump of a characteristic sub-element feature: its state, its father and support, its delegated
// geometry, its internal scope, cells and body, and the cells of its implementation value.

#include <cstdint>

#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORScopeGuard.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepSubElem.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

constexpr int kKindDimension = -2;

QORMfTrace& Trace() { return QORMfTrace::trace; }

void TraceTag(const QORBaseUnknown_var& object) { Trace() << QORMfTopoServices::GetTag(object); }

}  // namespace

void QORMfBRepSubElem::Dump(int) {
  // The indentation goes back on every way out, an error thrown on included.
  Trace().Indent(1);
  const QORScopeGuard outdent([] { Trace().Indent(-1); });
  try {
    Trace() << "--- Dump Feature BrepSubElem -----------------" << QORMfTraceManip::endl;
    const QORISpecObject_var self = Self();
    const bool sick = HasUpdateError() != 0;
    const char* state =
        sick ? "*** Unresolve ***" : (self && self->IsUpToDate(QORBaseUnknown_var()) ? "Updated" : "** Not Updated **");
    QORZvrBrepDump::DumpOBJ(QORBaseUnknown_var(Identity()), 0);
    Trace() << "  [" << state << "] "
            << " {" << GetMetaObject()->GetName() << ","
            << "," << static_cast<long>(reinterpret_cast<std::intptr_t>(this)) << "}" << QORMfTraceManip::endl;
    if (sick) {
      QORBody_var body;
      CreateSickBody(body);
      Trace() << " associated sick Body :";
      TraceTag(body);
      Trace() << QORMfTraceManip::endl;
    }
    QORZvrBrepDump::DumpOBJ("father       : ", QORBaseUnknown_var(self ? self->GetFather().Get() : nullptr), 0);
    const QORISpecObject_var support = GetSubElemSupport();
    QORZvrBrepDump::DumpOBJ("brep support : ", support, 0);
    QORZvrBrepDump::DumpOBJ(
        " ,  father brep support : ", QORBaseUnknown_var(support ? support->GetFather().Get() : nullptr), 0);
    QORZvrBrepDump::DumpDelegatedGeometry(QORBaseUnknown_var(Identity()), QORBaseUnknown_var());
    DumpInternalScope();
    Trace() << "--- Dump Feature BrepSubElem ----------------- " << QORMfTraceManip::endl;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    Trace() << "*** ERROR *** Dump Feature BrepSubElem  (Catchee)" << QORMfTraceManip::endl;
    thrown.Flush();
  }
}

void QORMfBRepSubElem::DumpInternalScope() {
  try {
    Trace() << "--- scope interne -------------------------" << QORMfTraceManip::endl;
    if (QORBrpScope* scope = GetInternalScope())
      Trace() << "scope interne : *" << static_cast<long>(scope->GetKey()) << "  nbnodes : " << scope->GetNbNodes()
              << QORMfTraceManip::endl;
    else
      Trace() << "*** WARNING *** pas de scope interne  associe " << QORMfTraceManip::endl;
    QORListValQORBaseUnknown_var cells;
    GetInternalCells(cells, kKindDimension);
    Trace() << "cell internes : ";
    for (const QORBaseUnknown_var& cell : cells) {
      TraceTag(cell);
      Trace() << " ";
    }
    Trace() << QORMfTraceManip::endl;
    if (const QORBody_var body = GetInternalBody()) {
      Trace() << "body interne : ";
      TraceTag(body);
      Trace() << QORMfTraceManip::endl;
    } else {
      Trace() << "*** WARNING *** pas de body associe " << QORMfTraceManip::endl;
    }
    Trace() << "--- implementation value --------------" << QORMfTraceManip::endl;
    const auto values = GetImplementationValue("QORCell");
    if (values) {
      Trace() << "nbcells       : " << values->Size() << QORMfTraceManip::endl;
      for (const QORBaseUnknown_var& cell : *values) {
        Trace() << "cell : ";
        TraceTag(cell);
        Trace() << QORMfTraceManip::endl;
      }
    } else {
      Trace() << "*** WARNING *** "
              << " pas de result ascocie" << QORMfTraceManip::endl;
    }
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORReportConnexityError")) thrown.Rethrow();
    Trace() << "***Warning*** "
            << " Connexity Error GenericNaming " << QORMfTraceManip::endl;
    thrown.Flush();
  }
}

void QORMfBRepSubElem::FramedDump(const KindData& kind, int level) {
  Trace().Indent(1);
  Trace() << kind.frame << QORMfTraceManip::endl;
  QORMfBRepSubElem::Dump(level);
  Trace().Indent(-1);
  Trace() << kind.frame << QORMfTraceManip::endl;
}
