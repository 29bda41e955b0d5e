// The dump of a classic contract B-rep feature on the modeler's trace stream: its state and father, its
// definition, the dumps of its contracts and delegate, and its internal scope, cells and body; or the short
// form of a few lines.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepFtr/QORMfBrepFtrClassic.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

using namespace QORMfTraceManip;

// Dump tests its level here and in the next function and ignores what neither accepts, so 2 or 9
// prints nothing. Levels 0 and 1 choose the long form.
bool IsFullLevel(int level) { return level == 0 || level == 1; }
bool IsShortLevel(int level) { return level == 10 || level == 11; }

/// Every internal cell whatever its type.
constexpr int kAnyKindFilter = -2;

using QORMfFamilyErrors::IsFamilyError;

// An empty handle, or an object that does not answer QORIDump, is passed over in silence, so
// DumpFull can hand over its contracts without testing them.
void DumpIfDumpable(const QORBaseUnknown_var& object, int level) {
  if (const auto dump = object ? As<QORIDump>(object) : QORIDump_var()) dump->Dump(level);
}

}  // namespace

// Gathers what both forms need, then goes to DumpShort or DumpFull. A contract that cannot be read
// ends the dump with an error code before any line on the feature is printed. Errors accepted by
// IsFamilyError are reported on the trace and flushed here, so they do not disturb the operation
// that asked for the dump; others go on to the caller.
void QORMfBrepFtrClassic::Dump(int level) {
  if (!IsFullLevel(level) && !IsShortLevel(level)) return;
  try {
    Out().Margin(0);
    // Comes first because DumpFull reads delegate_ directly and does not set it up itself.
    EnsureDelegate();
    QORIZviBrepFtrContract_var featureContract;
    // This read and the next serve as a test: DumpFull fetches both contracts again to print them
    // and does not look at the answers there.
    if (FAILED(QORMfBrepFtr::GetBrepFtrContract(featureContract))) {
      QORSysBftier(9502, "QORMfBrepFtr::Dump en echec", 0);
      return;
    }
    QORIZviContract_var contract;
    if (FAILED(QORMfBrepFtr::GetResolutionContract(contract))) {
      QORSysBftier(9503, "QORMfBrepFtr::Dump en echec", 0);
      return;
    }
    // In QORMfBrepFtr, GetConfiguration raises when the configuration status is invalid; control
    // then goes to the handler below and neither form is printed.
    int storeFlag = 0;
    // Held by a handle, the configuration is given back also when a dump step raises.
    const QORSoftwareConfiguration_var configuration = GetConfiguration(storeFlag);
    const QORISpecObject_var self = Spec();
    // A feature without a specification object counts as not updated and has an empty father, so
    // both forms must cope with a null father.
    const char* status = self && self->IsUpToDate(QORBaseUnknown_var()) ? "Updated" : "** Not Updated **";
    const QORISpecObject_var father = self ? self->GetFather() : QORISpecObject_var();
    if (IsShortLevel(level))
      DumpShort(status, father);
    else
      DumpFull(status, father, configuration.Get(), storeFlag, level);
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    Out() << red << comError << "Dump Feature Brep  (Catchee)" << endl;
    thrown.Flush();
  }
}

void QORMfBrepFtrClassic::DumpShort(const char* status, const QORISpecObject_var& father) {
  const QORISpecObject_var self = Spec();
  Out() << comment << "Feature BRep : ";
  QORZvrBrepDump::DumpFTR(self, 0);
  Out() << " <" << status << "> "
        << "  father ";
  QORZvrBrepDump::DumpFTR(father, 0);
  Out() << endl;
  const auto access = As<QORISpecAttrAccess>(this);
  // The keys are given as pointers to their getters because each one needs the attribute access,
  // which may be null; the test in the loop then skips all three.
  for (const auto key : {&QORKeySetKivo::GetKeyBRepFtrWithContractInitialFeature,
                         &QORKeySetKivo::GetKeyBRepFtrWithContractResolutionFeature,
                         &QORKeySetKivo::GetKeyBRepFtrWithContractResolutionTool})
    if (access) QORZvrBrepDump::DumpAttr(key(access).Get(), self);
  QORZvrBrepDump::DumpLabel(QORBaseUnknown_var(Identity()), 0);
}

void QORMfBrepFtrClassic::DumpFull(const char* status, const QORISpecObject_var& father,
                                   QORSoftwareConfiguration* configuration, int storeFlag, int level) {
  const QORISpecObject_var self = Spec();
  Out() << endl << red << enter << red << "--- Dump Feature Brep -----------------";
  Out() << comment;
  QORZvrBrepDump::DumpFTR(self, 0);
  Out() << " >"
        << "Unknown"
        << "< [" << status << "] " << red << " {" << GetMetaObject()->GetName() << ","
        << static_cast<const void*>(Identity()) << "}";
  // A missing father is printed as a warning rather than ending the dump, since the attributes and
  // internal data below do not depend on it.
  if (!father) {
    Out() << comment << red << "*** WARNING ***    father : NULL  ";
  } else {
    Out() << comment << "father : ";
    QORZvrBrepDump::DumpFTR(father, 0);
    if (const QORISpecObject_var grandfather = father->GetFather()) {
      Out() << " --> Granfather : ";
      QORZvrBrepDump::DumpFTR(grandfather, 0);
    }
    Out() << endl << comment << "aggregation : ";
    QORZvrBrepDump::DumpFTR(self, 1);
  }
  Out() << comment << red << "--- Attributs -----------------------------------";
  // The configuration is null for a status that GetConfiguration does not handle by name; the
  // whole block is then left out. A nonzero storeFlag marks a configuration still to be stored.
  if (configuration) {
    Out() << comment << " Config <" << static_cast<const void*>(configuration) << "> : ("
          << QORZvrBrepDump::DumpSoftwareModificationLevel(configuration, 1);
    if (storeFlag) Out() << ",<ConfigToStore>";
    Out() << ") ";
  }
  QORIZviBrepFtrContract_var featureContract;
  QORMfBrepFtr::GetBrepFtrContract(featureContract);
  DumpIfDumpable(featureContract, level);
  QORIZviContract_var contract;
  QORMfBrepFtr::GetResolutionContract(contract);
  DumpIfDumpable(contract, level);
  // The label is printed in place of a delegate that is absent or cannot dump itself, so the
  // reader still sees what the feature refers to.
  if (delegate_ && As<QORIDump>(delegate_)) {
    DumpIfDumpable(delegate_, level);
  } else {
    QORISpecObject_var label;
    if (SUCCEEDED(GetLabel(label))) {
      Out() << comment << "label    : ";
      QORZvrBrepDump::DumpFTR(label, 0);
    } else {
      Out() << comment << red << "*** WARNING ***  Label    : NULL ";
    }
  }
  DumpInternalData();
}

// Has its own handler so that an error in the scope, cells or body is reported as one of internal
// data, and what DumpFull has already printed stays valid. The steps run from scope to body, and
// an error in one skips those after it.
void QORMfBrepFtrClassic::DumpInternalData() {
  try {
    if (QORZvrBrepDump::FullMode()) {
      QORBrpScope* scope = nullptr;
      if (SUCCEEDED(GetInternalScope(scope)))
        Out() << comment << "scope interne : *" << scope->GetKey() << " <Stockage> "
              << "  nbnodes : " << scope->GetNbNodes();
      else
        Out() << comment << red << "*** WARNING *** pas de scope interne  associe ";
    }
    // The answer is not tested: without a scope the list stays empty and the line is omitted. The
    // list is also empty when the first node holds an object that is not a cell.
    QORListValQORBaseUnknown_var cells;
    GetInternalCells(cells, 0, kAnyKindFilter, 0);
    if (!cells.IsEmpty()) {
      Out() << comment << "cell internes (" << cells.Size() << ") : [";
      // The list is indexed from 1, so the comma goes before every tag but the one at index 1.
      for (int index = 1; index <= cells.Size(); ++index)
        Out() << (index > 1 ? "," : "") << QORMfTopoServices::GetTag(cells[index]);
      Out() << "]";
    }
    QORBody_var body;
    // The handle is tested, not the answer, because GetInternalBody can succeed and still leave
    // the body empty.
    GetInternalBody(body);
    if (body)
      Out() << comment << "body interne : " << QORMfTopoServices::GetTag(body);
    else
      Out() << comment << red << "*** WARNING *** pas de body associe ";
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    Out() << red << comError << "Dump donnee interne (Catchee)";
    thrown.Flush();
  }
}
